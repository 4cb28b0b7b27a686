// The club currency: the Zors coin (128 x 128), the coin-plate on which the club window
// writes the balance (128 x 128, its dark field centred where the number stands), and
// the circular-arrows glyph of the refresh buttons (20 x 20).
#include "ArtKit.h"
#include "Artworks.h"

#include <QRadialGradient>
#include <QtMath>

namespace Art {
namespace {

// Both 128 x 128 pictures are drawn about this centre.
const QPointF kCentre(64, 64);

// The milled gold rim shared by the coin and the plate.
void goldRim(QPainter& p, qreal outer, qreal inner)
{
    // Seventy-two small dots, one every 5 degrees, mill the edge. They sit on a circle 1.2 pixels
    // inside the outer radius, so with outer 64 they lie on radius 62.8.
    QPainterPath teeth;
    for (int i = 0; i < 72; ++i) {
        const qreal a = qDegreesToRadians(i * 5.0);
        teeth.addEllipse(kCentre + QPointF(std::cos(a), std::sin(a)) * (outer - 1.2), 1.6, 1.6);
    }
    // The highlight is set off to the upper left, matching the light on the other gold parts.
    QRadialGradient edge(kCentre + QPointF(-18, -22), outer * 1.5);
    edge.setColorAt(0, QColor(255, 240, 150));
    edge.setColorAt(0.5, QColor(225, 160, 30));
    edge.setColorAt(1, QColor(140, 80, 0));
    p.setPen(QPen(QColor(110, 60, 0), 1.0));
    p.setBrush(edge);
    p.drawEllipse(kCentre, outer - 1.5, outer - 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 90, 0, 140));
    // The teeth are drawn after the rim disc so that they show on it as darker marks.
    p.drawPath(teeth);
    QLinearGradient bevel(QPointF(0, kCentre.y() - inner), QPointF(0, kCentre.y() + inner));
    bevel.setColorAt(0, QColor(150, 90, 10));
    bevel.setColorAt(1, QColor(255, 235, 140));
    p.setPen(QPen(bevel, 2.5));
    p.setBrush(Qt::NoBrush);
    // The bevel ring sits 1.2 pixels outside the inner radius. Each caller then fills the inner
    // disc, which covers the ring's inner edge.
    p.drawEllipse(kCentre, inner + 1.2, inner + 1.2);
}

// Raised letters: a dark edge below right, a light edge above left, then the face.
void embossed(QPainter& p, const QPainterPath& shape, QColor face)
{
    // Order matters: first the dark copy offset down and right, then the light copy up and left,
    // then the face on top, so only the edges of the two copies stay visible.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 0, 200));
    p.drawPath(shape.translated(1.6, 1.8));
    p.setBrush(QColor(255, 250, 210, 230));
    p.drawPath(shape.translated(-1.0, -1.0));
    p.setBrush(face);
    p.drawPath(shape);
}

void star(QPainter& p, QPointF c, qreal r, QColor colour)
{
    QPolygonF star;
    // The ten points alternate between the full radius and 0.45 of it, starting straight up at -90
    // degrees; for r 6 the inner points lie at 2.7.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal rr = i % 2 ? r * 0.45 : r;
        star << c + QPointF(std::cos(a), std::sin(a)) * rr;
    }
    QPainterPath path;
    path.addPolygon(star);
    embossed(p, path, colour);
}

QFont coinFont(qreal px)
{
    QFont f("DejaVu Serif");
    f.setPixelSize(qRound(px));
    f.setBold(true);
    return f;
}

// Paints the rim first, then the field disc of radius 51 over its inside, then the embossed sign,
// the name and the three stars.
QImage coin()
{
    return render(128, 128, [](QPainter& p) {
        goldRim(p, 64, 51);
        QRadialGradient field(kCentre + QPointF(-16, -20), 80);
        field.setColorAt(0, QColor(255, 230, 120));
        field.setColorAt(0.6, QColor(235, 175, 40));
        field.setColorAt(1, QColor(190, 120, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(field);
        p.drawEllipse(kCentre, 51, 51);
        // The currency sign: a Z crossed by a bar.
        QPainterPath sign = centredTextPath("Z", coinFont(66), QPointF(64, 60));
        // The bar crosses the Z from y 57 to 64. It is united with the Z so the emboss edges fall
        // once around the whole sign.
        QPainterPath bar;
        bar.addRoundedRect(QRectF(42, 57, 44, 7), 2, 2);
        embossed(p, sign.united(bar), QColor(240, 180, 40));
        embossed(p, centredTextPath("ZORS", coinFont(13), QPointF(64, 100)), QColor(235, 170, 35));
        star(p, QPointF(64, 22), 6, QColor(240, 180, 40));
        star(p, QPointF(28, 64), 4.5, QColor(240, 180, 40));
        star(p, QPointF(100, 64), 4.5, QColor(240, 180, 40));
    });
}

QImage plate()
{
    return render(128, 128, [](QPainter& p) {
        // The plate's rim is thinner than the coin's (inner radius 53 against 51), which leaves a
        // larger dark enamel field for the number.
        goldRim(p, 64, 53);
        QRadialGradient enamel(QPointF(56, 40), 80);
        enamel.setColorAt(0, QColor(60, 80, 190));
        enamel.setColorAt(0.7, QColor(25, 35, 110));
        enamel.setColorAt(1, QColor(10, 15, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(enamel);
        p.drawEllipse(kCentre, 53, 53);
        // Gloss over the upper half of the enamel.
        QLinearGradient gloss(QPointF(0, 12), QPointF(0, 50));
        gloss.setColorAt(0, QColor(255, 255, 255, 70));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        // The gloss ellipse covers y 13 to 53, but its gradient fades to clear by y 50, so only
        // the upper part brightens.
        p.drawEllipse(QRectF(24, 13, 80, 40));
        // A gold ribbon with the currency's name under the number.
        QPainterPath ribbon;
        ribbon.moveTo(30, 94);
        ribbon.quadTo(64, 102, 98, 94);
        ribbon.lineTo(96, 110);
        ribbon.quadTo(64, 118, 32, 110);
        ribbon.closeSubpath();
        QLinearGradient gold(QPointF(0, 94), QPointF(0, 114));
        gold.setColorAt(0, QColor(255, 230, 130));
        gold.setColorAt(1, QColor(200, 130, 20));
        p.setPen(QPen(QColor(110, 60, 0), 0.8));
        p.setBrush(gold);
        p.drawPath(ribbon);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 30, 10));
        // The name is printed flat in dark red, centred at y 104 within the ribbon's span of 94 to
        // 118.
        p.drawPath(centredTextPath("ZORS", coinFont(11), QPointF(64, 104)));
        star(p, QPointF(64, 18.5), 4.5, QColor(255, 210, 70));
    });
}

// Two arrows chasing each other round a circle.
QImage refreshGlyph()
{
    return render(20, 20, [](QPainter& p) {
        const QPointF c(10, 10);
        const qreal r = 6.4;
        QPainterPath arrows;
        QPainterPathStroker stroker;
        stroker.setWidth(3.1);
        stroker.setCapStyle(Qt::FlatCap);
        for (int half = 0; half < 2; ++half) {
            // The two halves start 180 degrees apart, at 200 and 380, and each sweeps 125 degrees
            // clockwise. The first therefore ends at 75 degrees and the second at 255.
            const qreal start = 200 + half * 180;
            QPainterPath arc;
            // arcMoveTo places the path at the arc's start, so no line is drawn from the origin.
            arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start);
            arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start, -125);
            arrows = arrows.united(stroker.createStroke(arc));
            const qreal end = qDegreesToRadians(start - 125);
            // The sine is negated because y grows downwards; for an end of 75 degrees the tip
            // lands at about (11.7, 3.8).
            const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r;
            const QPointF along(std::sin(end), std::cos(end)); // the direction of travel
            const QPointF out(std::cos(end), -std::sin(end));
            QPainterPath head;
            // The head's point lies 4 pixels ahead in the direction of travel. Its base spans 3.8
            // pixels on each side of the radius through the tip.
            head.moveTo(tip + along * 4.0);
            head.lineTo(tip - out * 3.8);
            head.lineTo(tip + out * 3.8);
            head.closeSubpath();
            arrows = arrows.united(head);
        }
        // The outline is stroked first and the fill drawn over it, so only the outer half of the
        // 1.3 pen shows as a dark border.
        p.setPen(QPen(QColor(70, 30, 0), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrows);
        QLinearGradient fill(QPointF(0, 3), QPointF(0, 17));
        fill.setColorAt(0, QColor(255, 255, 140));
        fill.setColorAt(1, QColor(255, 190, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(arrows);
    }, Qt::transparent, 8);
}

} // namespace

// Writes the coin, the plate and the refresh glyph.
void makeZorsArt()
{
    savePng("GZors128", coin());
    savePng("GZorsT128", plate());
    savePng("GRefresh", refreshGlyph());
}

} // namespace Art
