#include "platform/Canvas.h"

#include "platform/Fonts.h"
#include "platform/PngPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

void TFont::SetSize(int points)
{
    Height = int(std::lround(points * 96.0 / 72.0));
}

namespace {

QRgb ToRgb(TColor c)
{
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// A painter on the target with the canvas rules: exact (non-antialiased) shapes, antialiased text.
void Prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPen MakeQPen(const TPen& pen)
{
    if (pen.Style == PenStyle::Clear)
        return QPen(Qt::NoPen);
    QPen q(ToQColor(pen.Color));
    q.setWidth(pen.Width <= 1 ? 1 : pen.Width);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

QBrush MakeQBrush(const TBrush& brush)
{
    if (brush.Style == BrushStyle::Clear)
        return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(brush.Color));
}

} // namespace

Canvas::Canvas(QImage* target) : target_(target) {}

void Canvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y)
{
    const int x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
    if (!target_ || target_->isNull() || Pen.Style == PenStyle::Clear)
        return;
    if (Pen.Width > 1) {
        QPainter p(target_);
        Prepare(p);
        p.setPen(MakeQPen(Pen));
        p.drawLine(x0, y0, x, y);
        return;
    }
    // Bresenham from (x0, y0) towards (x, y), the end pixel left out.
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    int cx = x0, cy = y0;
    while (!(cx == x && cy == y)) {
        SetPixel(cx, cy, Pen.Color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!target_ || target_->isNull())
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const bool pen = Pen.Style != PenStyle::Clear;
    const int w = pen ? (Pen.Width < 1 ? 1 : Pen.Width) : 0;
    if (Brush.Style == BrushStyle::Solid) {
        if (pen)
            FillRect({x1 + w, y1 + w, x2 - w, y2 - w});
        else
            FillRect({x1, y1, x2 - 1, y2 - 1});
    }
    if (pen) {
        // The border lies inside Left..Right-1, Top..Bottom-1, w pixels thick.
        const TBrush saved = Brush;
        Brush.Color = Pen.Color;
        FillRect({x1, y1, x2, std::min(y1 + w, y2)});
        FillRect({x1, std::max(y2 - w, y1), x2, y2});
        FillRect({x1, y1, std::min(x1 + w, x2), y2});
        FillRect({std::max(x2 - w, x1), y1, x2, y2});
        Brush = saved;
    }
}

void Canvas::FillRect(const TRect& r)
{
    if (!target_ || target_->isNull() || r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    const QRect q = QRect(r.Left, r.Top, r.Width(), r.Height()).intersected(target_->rect());
    if (q.isEmpty())
        return;
    const QRgb c = ToRgb(Brush.Color);
    const bool argb = target_->format() == QImage::Format_ARGB32 || target_->format() == QImage::Format_RGB32;
    if (!argb) {
        QPainter p(target_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(q, QColor(c));
        return;
    }
    for (int y = q.top(); y <= q.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(target_->scanLine(y));
        for (int x = q.left(); x <= q.right(); ++x)
            line[x] = c;
    }
}

namespace {

// Draws a shape through QPainter with the canvas's pen and brush, on the bounding box x1..x2-1,
// y1..y2-1 (a cosmetic 1-pixel pen on QRect(x, y, w, h) covers x..x+w).
template <class Shape>
void PaintShape(QImage* target, const TPen& pen, const TBrush& brush, int x1, int y1, int x2, int y2, Shape shape)
{
    QPainter p(target);
    Prepare(p);
    p.setPen(MakeQPen(pen));
    p.setBrush(MakeQBrush(brush));
    shape(p, QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// How far row r of a corner (0 on the outer edge) lies inside the side edge: a round rectangle's
// corners are the four quarters of a cw x ch ellipse, the same in every corner.
int CornerInset(int r, int cw, int ch)
{
    if (2 * r >= ch)
        return 0;
    const double a = cw / 2.0, b = ch / 2.0;
    const double dy = (b - 0.5 - r) / b;
    const double halfWidth = a * std::sqrt(1.0 - dy * dy);
    return std::max(0, int(std::ceil(a - 0.5 - halfWidth - 1e-9)));
}

} // namespace

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cw, int ch)
{
    if (!target_ || target_->isNull() || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    if (Pen.Style != PenStyle::Clear && Pen.Width > 1) {
        PaintShape(target_, Pen, Brush, x1, y1, x2, y2, [cw, ch](QPainter& p, const QRect& r) {
            p.drawRoundedRect(r, cw / 2.0, ch / 2.0, Qt::AbsoluteSize);
        });
        return;
    }
    // One pixel exactly, with the four corners alike: the outline covers Left..Right-1 and
    // Top..Bottom-1; with a clear pen the brush fills one pixel less, as Rectangle does.
    const bool pen = Pen.Style != PenStyle::Clear;
    const bool brush = Brush.Style == BrushStyle::Solid;
    const int L = x1, T = y1, R = pen ? x2 - 1 : x2 - 2, B = pen ? y2 - 1 : y2 - 2;
    if (R < L || B < T)
        return;
    cw = std::clamp(cw, 0, R - L + 1);
    ch = std::clamp(ch, 0, B - T + 1);
    const auto left = [&](int y) { return L + CornerInset(std::min(y - T, B - y), cw, ch); };
    const auto right = [&](int y) { return R - CornerInset(std::min(y - T, B - y), cw, ch); };
    const auto span = [this](int y, int from, int to, TColor c) {
        for (int x = from; x <= to; ++x)
            SetPixel(x, y, c);
    };
    for (int y = T; y <= B; ++y) {
        if (!pen) {
            if (brush)
                span(y, left(y), right(y), Brush.Color);
            continue;
        }
        if (y == T || y == B) {
            span(y, left(y), right(y), Pen.Color);
            continue;
        }
        // The inside of a row: what lies within the rows above and below too; the rest is outline.
        const int in0 = std::max({left(y) + 1, left(y - 1), left(y + 1)});
        const int in1 = std::min({right(y) - 1, right(y - 1), right(y + 1)});
        if (in0 > in1) {
            span(y, left(y), right(y), Pen.Color);
            continue;
        }
        span(y, left(y), in0 - 1, Pen.Color);
        span(y, in1 + 1, right(y), Pen.Color);
        if (brush)
            span(y, in0, in1, Brush.Color);
    }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!target_ || target_->isNull() || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    PaintShape(target_, Pen, Brush, x1, y1, x2, y2, [](QPainter& p, const QRect& r) { p.drawEllipse(r); });
}

void Canvas::Draw(int x, int y, const QImage& picture)
{
    if (!target_ || target_->isNull() || picture.isNull())
        return;
    QPainter p(target_);
    Prepare(p);
    p.drawImage(x, y, picture);
}

void Canvas::Draw(int x, int y, const PngPicture& picture)
{
    if (picture.Empty())
        return;
    Draw(x, y, picture.ToImage());
}

void Canvas::StretchDraw(const TRect& r, const QImage& picture)
{
    if (!target_ || target_->isNull() || picture.isNull() || r.Width() <= 0 || r.Height() <= 0)
        return;
    QPainter p(target_);
    Prepare(p);
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), picture);
}

void Canvas::CopyRect(const TRect& dest, const Canvas& source, const TRect& srcRect)
{
    if (!target_ || target_->isNull() || !source.target_ || source.target_->isNull())
        return;
    if (dest.Width() <= 0 || dest.Height() <= 0 || srcRect.Width() <= 0 || srcRect.Height() <= 0)
        return;
    // Copy through a detached piece so that a canvas may copy within its own picture.
    const QImage piece = source.target_->copy(srcRect.Left, srcRect.Top, srcRect.Width(), srcRect.Height());
    QPainter p(target_);
    Prepare(p);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), piece);
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (!target_ || target_->isNull() || text.isEmpty())
        return;
    const QFont f = MakeQFont(Font);
    const QFontMetrics fm(f);
    if (Brush.Style == BrushStyle::Solid)
        FillRect({x, y, x + fm.horizontalAdvance(text), y + fm.height()});
    QPainter p(target_);
    Prepare(p);
    p.setFont(f);
    p.setPen(ToQColor(Font.Color));
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

void Canvas::TextRect(const TRect& r, const QString& text, unsigned format)
{
    if (!target_ || target_->isNull() || r.Width() <= 0 || r.Height() <= 0)
        return;
    if (Brush.Style == BrushStyle::Solid)
        FillRect(r);
    if (text.isEmpty())
        return;
    const QFont f = MakeQFont(Font);
    const QFontMetrics fm(f);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    int x = r.Left;
    if (format & DT_CENTER)
        x = r.Left + (r.Width() - tw) / 2;
    else if (format & DT_RIGHT)
        x = r.Right - tw;
    int y = r.Top;
    if (format & DT_VCENTER)
        y = r.Top + (r.Height() - th) / 2;
    QPainter p(target_);
    Prepare(p);
    p.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
    p.setFont(f);
    p.setPen(ToQColor(Font.Color));
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

int Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(MakeQFont(Font)).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) const
{
    (void)text;
    return QFontMetrics(MakeQFont(Font)).height();
}

TColor Canvas::Pixel(int x, int y) const
{
    if (!target_ || !target_->valid(x, y))
        return 0;
    return FromQColor(QColor(target_->pixel(x, y)));
}

void Canvas::SetPixel(int x, int y, TColor c)
{
    if (!target_ || !target_->valid(x, y))
        return;
    const QImage::Format f = target_->format();
    if (f == QImage::Format_ARGB32 || f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied)
        reinterpret_cast<QRgb*>(target_->scanLine(y))[x] = ToRgb(c);
    else
        target_->setPixel(x, y, ToRgb(c));
}
