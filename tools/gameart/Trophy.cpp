/*
 * Paints the 250 × 250 trophy for a won game with QPainter on a transparent premultiplied canvas.
 * It draws the ray burst, then the handles, bowl, rim, star, stem, knot, foot, plinth, figure
 * discs and twinkles, each later shape covering the earlier ones. goldAcross gives every gold part
 * a horizontal gradient spanning that part's own width, so all parts show the same banding. The
 * result is converted to straight ARGB32 and written as Win.
 */
#include "Trophy.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Figures.h"
#include "Palette.h"
#include "Raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using ColorMath::hex;

namespace Trophy {

namespace {

constexpr double Pi = 3.14159265358979;
// Both the canvas size and the size passed to the sink.
constexpr int Side = 250;

// Polished gold across a shape's width: bands of light and shade like a turned cup.
QLinearGradient goldAcross(double left, double right)
{
    // The gradient runs along x in picture coordinates from left to right, so it must be given the
    // extent of the shape it fills.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, hex(0x8A5A10));
    g.setColorAt(0.18, hex(0xF5D66A));
    g.setColorAt(0.30, hex(0xFFF8D0));
    g.setColorAt(0.45, hex(0xE0A830));
    g.setColorAt(0.75, hex(0xB07818));
    g.setColorAt(0.90, hex(0xE8C050));
    g.setColorAt(1.00, hex(0x704608));
    return g;
}

// Rays of soft light behind the cup, fading outward.
QImage burst()
{
    return Raster::render(QSize(Side, Side), [](double x, double y) {
        // The centre (125, 105) sits behind the bowl, and r reaches 1 at 120 px from it.
        const double dx = x - 125, dy = y - 105;
        const double r = std::hypot(dx, dy) / 120;
        const double angle = std::atan2(dy, dx);
        // cos(14·angle) makes 14 bright rays, and cubing narrows them.
        const double ray = std::pow(0.5 + 0.5 * std::cos(angle * 14), 3);
        const double fade = 1 - ColorMath::smoothstep(0.15, 1.0, r);
        const double glow = std::exp(-r * r / 0.12);
        // Only the alpha varies, so the light keeps one warm colour while it fades.
        return ColorMath::Rgba{1.0, 0.86, 0.4, ColorMath::clamp01(fade * (0.35 * ray + 0.55 * glow))};
    }, 2);
}

QPainterPath bowl()
{
    QPainterPath p;
    // Runs from the rim at y = 42 across x 62..188 down to a narrow base at x 114..136, y = 146,
    // where the stem begins.
    p.moveTo(62, 42);
    p.lineTo(188, 42);
    p.cubicTo(188, 110, 160, 138, 136, 146);
    p.lineTo(114, 146);
    p.cubicTo(90, 138, 62, 110, 62, 42);
    p.closeSubpath();
    return p;
}

QPainterPath handle(bool right)
{
    // A loop from the rim down to the bowl's side, drawn as a thick stroke.
    QPainterPath p;
    // m mirrors the curve. The left handle bulges out to x = 24 and ends inside the bowl at 76,
    // while the right one reaches 226 and ends at 174.
    const double m = right ? -1 : 1;
    const double x0 = right ? 188 : 62;
    p.moveTo(x0, 52);
    p.cubicTo(x0 - m * 38, 50, x0 - m * 42, 100, x0 + m * 14, 112);
    // Turns the curve into a filled outline 9 px wide, so it can take a gradient fill and an edge
    // stroke like the other parts.
    QPainterPathStroker stroker;
    stroker.setWidth(9);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(p);
}

void drawStar(QPainter &painter, QPointF centre, double outer, double inner, const QBrush &brush)
{
    QPainterPath star;
    // Ten points 36° apart, alternating outer and inner radius and starting straight up at −π/2,
    // make a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -Pi / 2 + i * Pi / 5;
        const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.fillPath(star, brush);
    painter.strokePath(star, QPen(hex(0x7A4A08), 1.2));
}

void drawTwinkle(QPainter &painter, QPointF c, double size)
{
    QPainterPath p;
    p.moveTo(c.x(), c.y() - size);
    // Each quadratic curve uses the centre as its control point, which pulls the sides inward into
    // a four-pointed sparkle.
    p.quadTo(c, QPointF(c.x() + size, c.y()));
    p.quadTo(c, QPointF(c.x(), c.y() + size));
    p.quadTo(c, QPointF(c.x() - size, c.y()));
    p.quadTo(c, QPointF(c.x(), c.y() - size));
    painter.fillPath(p, QColor(255, 255, 235, 230));
}

} // namespace

QImage trophy()
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Drawn first, so everything else covers it.
    painter.drawImage(0, 0, burst());

    const QPen edge(hex(0x5A3406), 1.6);
    // Handles behind the bowl.
    for (bool right : {false, true}) {
        const QPainterPath h = handle(right);
        // Each handle's gradient spans 40 px around its own position, not the whole cup.
        painter.fillPath(h, goldAcross(right ? 180 : 30, right ? 220 : 70));
        painter.strokePath(h, edge);
    }
    // The bowl with its rim and a star on its side.
    const QPainterPath cup = bowl();
    painter.fillPath(cup, goldAcross(62, 188));
    painter.strokePath(cup, edge);
    // Drawn after the bowl, so the ellipse with its light pen covers the bowl's straight top edge.
    QRectF rim(58, 34, 134, 16);
    QLinearGradient inside(0, 34, 0, 50);
    inside.setColorAt(0.0, hex(0x6A4008));
    inside.setColorAt(1.0, hex(0xC89028));
    painter.setBrush(inside);
    painter.setPen(QPen(hex(0xFFF0B0), 2.5));
    painter.drawEllipse(rim);
    // The gradient's centre lies up and left of the star's centre, which puts the brightest spot
    // off-centre.
    QRadialGradient starGold(QPointF(120, 84), 22);
    starGold.setColorAt(0.0, hex(0xFFFBE0));
    starGold.setColorAt(1.0, hex(0xF0B830));
    drawStar(painter, QPointF(125, 88), 24, 10, starGold);

    // Stem, knot and foot.
    QPainterPath stem;
    stem.moveTo(116, 146);
    stem.cubicTo(118, 160, 118, 170, 110, 182);
    stem.lineTo(140, 182);
    stem.cubicTo(132, 170, 132, 160, 134, 146);
    stem.closeSubpath();
    painter.fillPath(stem, goldAcross(108, 142));
    painter.strokePath(stem, edge);
    // drawEllipse uses the painter's current pen and brush, unlike fillPath and strokePath, so
    // both are set here.
    painter.setPen(edge);
    painter.setBrush(goldAcross(108, 142));
    painter.drawEllipse(QRectF(109, 156, 32, 10));
    QPainterPath foot;
    foot.moveTo(104, 182);
    foot.lineTo(146, 182);
    foot.cubicTo(160, 188, 170, 194, 172, 202);
    foot.lineTo(78, 202);
    foot.cubicTo(80, 194, 90, 188, 104, 182);
    foot.closeSubpath();
    painter.fillPath(foot, goldAcross(78, 172));
    painter.strokePath(foot, edge);

    // A dark wooden plinth with a gold plate.
    QLinearGradient plinth(0, 202, 0, 228);
    plinth.setColorAt(0.0, hex(0x7A3A16));
    plinth.setColorAt(1.0, hex(0x3A1606));
    painter.setPen(QPen(hex(0x200A02), 1.2));
    painter.setBrush(plinth);
    painter.drawRoundedRect(QRectF(80, 202, 90, 26), 4, 4);
    painter.setBrush(goldAcross(100, 150));
    painter.drawRoundedRect(QRectF(100, 208, 50, 13), 2, 2);

    // The nine figures piled up on both sides of the plinth.
    const auto &colours = Palette::figureColours();
    // Five positions on the left and four on the right, with a lower row at y = 235 and an upper
    // one at y = 214.
    const QPointF piles[9] = {{17, 235}, {41, 235}, {65, 235}, {29, 214}, {53, 214},
                              {185, 235}, {209, 235}, {233, 235}, {197, 214}};
    for (int i = 0; i < 9; ++i)
        painter.drawImage(QRectF(piles[i].x() - 12, piles[i].y() - 12, 24, 24), Figures::disc(colours[i].base, 48));
    for (QPointF at : {QPointF(40, 40), QPointF(212, 30), QPointF(205, 128), QPointF(34, 132), QPointF(150, 22)})
        drawTwinkle(painter, at, 9);
    // The painter must end before the image is converted.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void paint(ArtSink &sink)
{
    sink.png(QStringLiteral("Win"), trophy(), {Side, Side});
}

} // namespace Trophy
