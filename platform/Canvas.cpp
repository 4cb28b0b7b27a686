/*
 * Implements the Canvas drawing state (pen, brush, font, pen position) over a QImage. One-pixel
 * lines, rectangles and one-pixel round rectangles are set pixel by pixel for exact edges. Wide
 * pens, ellipses, pictures and text go through QPainter, with shapes drawn aliased and text
 * antialiased. Each drawing call returns without effect when the target is missing or null, and
 * fills replace pixels rather than blend with them.
 */
#include "platform/Canvas.h"

#include "platform/Fonts.h"
#include "platform/PngPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

void Font::setSize(int points)
{
    // Points become pixels at 96 dpi: 12 gives 16, 18 gives 24 and 24 gives 32.
    height = int(std::lround(points * 96.0 / 72.0));
}

namespace {

QRgb toRgb(Color c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

// A painter on the target with the canvas rules: exact (non-antialiased) shapes, antialiased text.
void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPen makeQPen(const Pen& pen)
{
    if (pen.style == PenStyle::Clear)
        return QPen(Qt::NoPen);
    QPen q(toQColor(pen.color));
    // A pen width of 0 or 1 both draw one pixel wide.
    q.setWidth(pen.width <= 1 ? 1 : pen.width);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

QBrush makeQBrush(const Brush& brush)
{
    if (brush.style == BrushStyle::Clear)
        return QBrush(Qt::NoBrush);
    return QBrush(toQColor(brush.color));
}

} // namespace

Canvas::Canvas(QImage* target) : target_(target) {}

void Canvas::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void Canvas::lineTo(int x, int y)
{
    // The pen position moves even when nothing is drawn, so the next lineTo starts from here.
    const int x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
    if (!target_ || target_->isNull() || pen.style == PenStyle::Clear)
        return;
    if (pen.width > 1) {
        QPainter p(target_);
        prepare(p);
        p.setPen(makeQPen(pen));
        p.drawLine(x0, y0, x, y);
        return;
    }
    // Bresenham from (x0, y0) towards (x, y), the end pixel left out.
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    int cx = x0, cy = y0;
    while (!(cx == x && cy == y)) {
        setPixel(cx, cy, pen.color);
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

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!target_ || target_->isNull())
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const bool hasPen = pen.style != PenStyle::Clear;
    const int w = hasPen ? (pen.width < 1 ? 1 : pen.width) : 0;
    // With a pen, the brush fills only inside the border, and the border strips below paint the
    // rest.
    if (brush.style == BrushStyle::Solid) {
        if (hasPen)
            fillRect({x1 + w, y1 + w, x2 - w, y2 - w});
        else
            fillRect({x1, y1, x2 - 1, y2 - 1});
    }
    if (hasPen) {
        // The border lies inside Left..Right-1, Top..Bottom-1, w pixels thick.
        const Brush saved = brush;
        brush.color = pen.color;
        fillRect({x1, y1, x2, std::min(y1 + w, y2)});
        fillRect({x1, std::max(y2 - w, y1), x2, y2});
        fillRect({x1, y1, std::min(x1 + w, x2), y2});
        fillRect({std::max(x2 - w, x1), y1, x2, y2});
        brush = saved;
    }
}

void Canvas::fillRect(const Rect& r)
{
    if (!target_ || target_->isNull() || r.right <= r.left || r.bottom <= r.top)
        return;
    const QRect q = QRect(r.left, r.top, r.width(), r.height()).intersected(target_->rect());
    if (q.isEmpty())
        return;
    const QRgb c = toRgb(brush.color);
    // Other formats go through QPainter in Source mode, which also replaces pixels instead of
    // blending.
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
void paintShape(QImage* target, const Pen& pen, const Brush& brush, int x1, int y1, int x2, int y2, Shape shape)
{
    QPainter p(target);
    prepare(p);
    p.setPen(makeQPen(pen));
    p.setBrush(makeQBrush(brush));
    shape(p, QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// How far row r of a corner (0 on the outer edge) lies inside the side edge: a round rectangle's
// corners are the four quarters of a cw x ch ellipse, the same in every corner.
int cornerInset(int r, int cw, int ch)
{
    // Rows at or beyond half the ellipse height lie on the straight side. For cw = ch = 8 the
    // insets of rows 0, 1, 2 and 3 come out as 2, 1, 0 and 0. The 1e-9 stops floating-point error
    // from rounding an exact integer up.
    if (2 * r >= ch)
        return 0;
    const double a = cw / 2.0, b = ch / 2.0;
    const double dy = (b - 0.5 - r) / b;
    const double halfWidth = a * std::sqrt(1.0 - dy * dy);
    return std::max(0, int(std::ceil(a - 0.5 - halfWidth - 1e-9)));
}

} // namespace

void Canvas::roundRect(int x1, int y1, int x2, int y2, int cw, int ch)
{
    if (!target_ || target_->isNull() || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    // Wide pens leave the pixel rules and use QPainter's rounded rectangle with radii cw/2 and
    // ch/2.
    if (pen.style != PenStyle::Clear && pen.width > 1) {
        paintShape(target_, pen, brush, x1, y1, x2, y2, [cw, ch](QPainter& p, const QRect& r) {
            p.drawRoundedRect(r, cw / 2.0, ch / 2.0, Qt::AbsoluteSize);
        });
        return;
    }
    // One pixel exactly, with the four corners alike: the outline covers Left..Right-1 and
    // Top..Bottom-1; with a clear pen the brush fills one pixel less, as Rectangle does.
    const bool hasPen = pen.style != PenStyle::Clear;
    const bool hasBrush = brush.style == BrushStyle::Solid;
    const int L = x1, T = y1, R = hasPen ? x2 - 1 : x2 - 2, B = hasPen ? y2 - 1 : y2 - 2;
    if (R < L || B < T)
        return;
    // Clamping keeps the corner ellipse within the box, so opposite corners cannot cross.
    cw = std::clamp(cw, 0, R - L + 1);
    ch = std::clamp(ch, 0, B - T + 1);
    // Each row's inset is taken from the nearer of the top and bottom edges, so upper and lower
    // corners mirror each other.
    const auto left = [&](int y) { return L + cornerInset(std::min(y - T, B - y), cw, ch); };
    const auto right = [&](int y) { return R - cornerInset(std::min(y - T, B - y), cw, ch); };
    const auto span = [this](int y, int from, int to, Color c) {
        for (int x = from; x <= to; ++x)
            setPixel(x, y, c);
    };
    for (int y = T; y <= B; ++y) {
        if (!hasPen) {
            if (hasBrush)
                span(y, left(y), right(y), brush.color);
            continue;
        }
        if (y == T || y == B) {
            span(y, left(y), right(y), pen.color);
            continue;
        }
        // The inside of a row: what lies within the rows above and below too; the rest is outline.
        const int in0 = std::max({left(y) + 1, left(y - 1), left(y + 1)});
        const int in1 = std::min({right(y) - 1, right(y - 1), right(y + 1)});
        // A row too narrow to have an inside is drawn wholly in the pen colour.
        if (in0 > in1) {
            span(y, left(y), right(y), pen.color);
            continue;
        }
        span(y, left(y), in0 - 1, pen.color);
        span(y, in1 + 1, right(y), pen.color);
        if (hasBrush)
            span(y, in0, in1, brush.color);
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (!target_ || target_->isNull() || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    paintShape(target_, pen, brush, x1, y1, x2, y2, [](QPainter& p, const QRect& r) { p.drawEllipse(r); });
}

void Canvas::draw(int x, int y, const QImage& picture)
{
    if (!target_ || target_->isNull() || picture.isNull())
        return;
    QPainter p(target_);
    prepare(p);
    p.drawImage(x, y, picture);
}

void Canvas::draw(int x, int y, const PngPicture& picture)
{
    if (picture.empty())
        return;
    draw(x, y, picture.toImage());
}

void Canvas::stretchDraw(const Rect& r, const QImage& picture)
{
    if (!target_ || target_->isNull() || picture.isNull() || r.width() <= 0 || r.height() <= 0)
        return;
    QPainter p(target_);
    prepare(p);
    p.drawImage(QRect(r.left, r.top, r.width(), r.height()), picture);
}

void Canvas::copyRect(const Rect& dest, const Canvas& source, const Rect& srcRect)
{
    if (!target_ || target_->isNull() || !source.target_ || source.target_->isNull())
        return;
    if (dest.width() <= 0 || dest.height() <= 0 || srcRect.width() <= 0 || srcRect.height() <= 0)
        return;
    // Copy through a detached piece so that a canvas may copy within its own picture.
    const QImage piece = source.target_->copy(srcRect.left, srcRect.top, srcRect.width(), srcRect.height());
    QPainter p(target_);
    prepare(p);
    // Source mode copies the alpha as well instead of blending the piece over the destination.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(dest.left, dest.top, dest.width(), dest.height()), piece);
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (!target_ || target_->isNull() || text.isEmpty())
        return;
    const QFont f = makeQFont(font);
    const QFontMetrics fm(f);
    // A solid brush first paints the text's box, as wide as its advance and as tall as the font.
    if (brush.style == BrushStyle::Solid)
        fillRect({x, y, x + fm.horizontalAdvance(text), y + fm.height()});
    QPainter p(target_);
    prepare(p);
    p.setFont(f);
    p.setPen(toQColor(font.color));
    // The baseline sits at y plus the ascent, so y is the top of the text.
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

void Canvas::textRect(const Rect& r, const QString& text, unsigned format)
{
    if (!target_ || target_->isNull() || r.width() <= 0 || r.height() <= 0)
        return;
    if (brush.style == BrushStyle::Solid)
        fillRect(r);
    if (text.isEmpty())
        return;
    const QFont f = makeQFont(font);
    const QFontMetrics fm(f);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    int x = r.left;
    // DT_CENTER wins over DT_RIGHT; with no vertical flag the text starts at the top, and the clip
    // below keeps it inside r.
    if (format & DT_CENTER)
        x = r.left + (r.width() - tw) / 2;
    else if (format & DT_RIGHT)
        x = r.right - tw;
    int y = r.top;
    if (format & DT_VCENTER)
        y = r.top + (r.height() - th) / 2;
    QPainter p(target_);
    prepare(p);
    p.setClipRect(QRect(r.left, r.top, r.width(), r.height()));
    p.setFont(f);
    p.setPen(toQColor(font.color));
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

int Canvas::textWidth(const QString& text) const
{
    return QFontMetrics(makeQFont(font)).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& text) const
{
    (void)text;
    // The height comes from the font alone, whatever the text.
    return QFontMetrics(makeQFont(font)).height();
}

Color Canvas::pixel(int x, int y) const
{
    // Points outside the picture read as 0.
    if (!target_ || !target_->valid(x, y))
        return 0;
    return fromQColor(QColor(target_->pixel(x, y)));
}

void Canvas::setPixel(int x, int y, Color c)
{
    if (!target_ || !target_->valid(x, y))
        return;
    const QImage::Format f = target_->format();
    // 32-bit formats are written straight into the scan line with an opaque qRgb; other formats
    // use QImage::setPixel.
    if (f == QImage::Format_ARGB32 || f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied)
        reinterpret_cast<QRgb*>(target_->scanLine(y))[x] = toRgb(c);
    else
        target_->setPixel(x, y, toRgb(c));
}
