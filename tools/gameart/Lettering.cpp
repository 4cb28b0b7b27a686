#include "Lettering.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Palette.h"
#include "Raster.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <vector>

using ColorMath::hex;

namespace Lettering {

namespace {

bool hasCyrillic(const QString &text)
{
    for (QChar ch : text) {
        if (ch.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

QPainterPath rawText(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// The uniform scaling that fits `bounds` into `box`, centred.
QTransform fitting(const QRectF &bounds, const QRectF &box)
{
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t;
}

// A soft shadow of `path`, offset and blurred, as a picture of `size`.
QImage shadowOf(const QPainterPath &path, QSize size, QPointF offset, int radius, double opacity)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    painter.fillPath(path, QColor(0, 0, 0, int(255 * opacity)));
    painter.end();
    return Raster::blur(image, radius);
}

// Fills one letter with a glossy body of colour `base`: light top, deep bottom, and a glass
// highlight over its upper half.
void glossyFill(QPainter &painter, const QPainterPath &letter, const QColor &base)
{
    const QRectF box = letter.boundingRect();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, base.lighter(150));
    body.setColorAt(0.45, base);
    body.setColorAt(1.0, base.darker(190));
    painter.fillPath(letter, body);

    painter.save();
    painter.setClipPath(letter);
    QPainterPath glass;
    glass.addEllipse(QRectF(box.left() - box.width() * 0.3, box.top() - box.height() * 0.55,
                            box.width() * 1.6, box.height() * 0.98));
    QLinearGradient shine(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.45));
    shine.setColorAt(0.0, QColor(255, 255, 255, 190));
    shine.setColorAt(1.0, QColor(255, 255, 255, 30));
    painter.fillPath(glass, shine);
    painter.restore();
}

// The picture digit: glossy red figures with a dark edge, on the panel's parchment.
QImage digit(int value, const QPainterPath &shape)
{
    QImage image(20, 25, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, shadowOf(shape, image.size(), QPointF(0.8, 1.0), 1, 0.55));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(shape, QPen(hex(0x3A0800), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    glossyFill(painter, shape, hex(0xD81E10));
    painter.end();
    (void)value;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A panel heading: dark blue-black ink letters with a pale edge, centred in 100 x 30.
QImage heading(const QString &word)
{
    QImage image(100, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // One letter height for all headings, whatever their descenders: capitals 18 pixels tall on
    // a common baseline, narrowed only if the word would not fit the width.
    const QFont font = boldFontFor(word, 100);
    const QString capital = hasCyrillic(word) ? QStringLiteral("Х") : QStringLiteral("H");
    const double capHeight = rawText(capital, font).boundingRect().height();
    const QPainterPath raw = rawText(word, font);
    const QRectF bounds = raw.boundingRect();
    const double scale = std::min(18.0 / capHeight, 92.0 / bounds.width());
    QTransform t;
    t.translate(50 - bounds.center().x() * scale, 22);
    t.scale(scale, scale);
    const QPainterPath shape = t.map(raw);
    QPainter painter(&image);
    painter.drawImage(0, 0, shadowOf(shape, image.size(), QPointF(1, 1.3), 1, 0.45));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(shape, QPen(QColor(255, 236, 190, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient ink(0, 3, 0, 27);
    ink.setColorAt(0.0, hex(0x2453B0));
    ink.setColorAt(1.0, hex(0x0C1F5C));
    painter.fillPath(shape, ink);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QFont boldFontFor(const QString &text, double pixelSize)
{
    QFont font(hasCyrillic(text) ? QStringLiteral("Comfortaa") : QStringLiteral("Comic Neue"));
    font.setPixelSize(int(pixelSize));
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QImage caption(const QString &title, QSize size)
{
    // Each letter in its own path, so each can take a figure colour.
    const QFont font = boldFontFor(title, 100);
    const QFontMetricsF metrics(font);
    QPainterPath whole;
    std::vector<QPainterPath> letters;
    double x = 0;
    for (QChar ch : title) {
        QPainterPath letter;
        letter.addText(x, 0, font, QString(ch));
        letters.push_back(letter);
        whole.addPath(letter);
        x += metrics.horizontalAdvance(ch) + 4;
    }
    const QTransform t = fitting(whole.boundingRect(), QRectF(8, 6, size.width() - 16, size.height() - 14));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, shadowOf(t.map(whole), size, QPointF(2.5, 3.5), 3, 0.6));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(t.map(whole), QPen(hex(0x0A1430), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Red, orange, yellow, lime, green, aqua, blue, violet: a rainbow of the figure colours.
    static const char order[] = {'R', 'O', 'Y', 'L', 'G', 'A', 'N', 'V'};
    for (size_t i = 0; i < letters.size(); ++i) {
        unsigned base = 0;
        for (const Palette::FigureColour &colour : Palette::figureColours()) {
            if (colour.letter == order[i % 8])
                base = colour.base;
        }
        glossyFill(painter, t.map(letters[i]), hex(base));
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void paint(ArtSink &sink)
{
    // All digits share one scale and baseline, so a number reads as one line.
    const QFont font = boldFontFor(QStringLiteral("0"), 100);
    const QRectF zero = rawText(QStringLiteral("0"), font).boundingRect();
    const double scale = 21.0 / zero.height();
    for (int d = 0; d <= 9; ++d) {
        const QPainterPath path = rawText(QString::number(d), font);
        const QRectF bounds = path.boundingRect();
        QTransform t;
        t.translate(10 - bounds.center().x() * scale, 23 - zero.bottom() * scale);
        t.scale(scale, scale);
        sink.png(QStringLiteral("N%1").arg(d), digit(d, t.map(path)), {20, 25});
    }
    sink.png(QStringLiteral("MOVESE"), heading(QStringLiteral("Moves")), {100, 30});
    sink.png(QStringLiteral("MOVESR"), heading(QStringLiteral("Ходы")), {100, 30});
    sink.png(QStringLiteral("SCOREE"), heading(QStringLiteral("Score")), {100, 30});
    sink.png(QStringLiteral("SCORER"), heading(QStringLiteral("Очки")), {100, 30});
    sink.png(QStringLiteral("CAPTIONE"), caption(QStringLiteral("MOXALINE"), {400, 70}), {400, 70});
    sink.png(QStringLiteral("CAPTIONR"), caption(QStringLiteral("МОКСАЛИН"), {400, 70}), {400, 70});
}

} // namespace Lettering
