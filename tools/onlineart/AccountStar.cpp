// The account star of the club window: red, yellow or green by the account state, turning
// a little, pulsing and glinting in the frame RamkaAc. The GIF is opaque, painted on the
// frame's own navy plate, so its soft edges need no transparency.
#include "ArtKit.h"
#include "Artworks.h"

#include <QRadialGradient>
#include <QtMath>

namespace Art {
namespace {


// The star plays in a 55 x 45 box that stands 14 pixels right and 5 down inside the
// frame, on the frame's navy plate.
const QColor kPlate(20, 26, 74);
constexpr int kStarW = 55, kStarH = 45, kFrameW = 75, kFrameH = 55;
const QPointF kStarOffset(14, 5);
// The star's centre inside its box: the middle of the frame, not of the box.
const QPointF kStarCentre(kFrameW / 2.0 - 14, kStarH / 2.0);
constexpr int kStarFrames = 20;

QImage starFrame()
{
    return render(kFrameW, kFrameH, [](QPainter& p) {
        const QRectF outer(0.5, 0.5, kFrameW - 1, kFrameH - 1);
        QLinearGradient gold(outer.topLeft(), outer.bottomLeft());
        gold.setColorAt(0, QColor(255, 240, 150));
        gold.setColorAt(0.5, QColor(215, 150, 30));
        gold.setColorAt(1, QColor(150, 90, 0));
        p.setPen(QPen(QColor(90, 50, 0), 1.0));
        p.setBrush(gold);
        p.drawRoundedRect(outer, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(kPlate);
        p.drawRoundedRect(QRectF(4, 4, kFrameW - 8, kFrameH - 8), 5, 5);
        p.setPen(QPen(QColor(255, 245, 200, 160), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.6, 1.6, kFrameW - 3.2, kFrameH - 3.2), 7, 7);
    });
}

// A faceted five-pointed star: each arm has a lit half and a shaded half.
void facetedStar(QPainter& p, QPointF c, qreal r, qreal turn, QColor colour)
{
    const qreal inner = r * 0.46;
    QPolygonF outline;
    for (int i = 0; i < 10; ++i)
        outline << polar(c, i % 2 ? inner : r, -90 + turn + i * 36);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const QPolygonF facet{c, outline[i], outline[(i + 1) % 10]};
        const qreal mid = -90 + turn + i * 36 + 18;
        // Facets facing the light (upper left) are lighter.
        const qreal light = std::cos(qDegreesToRadians(mid - 225));
        p.setBrush(light > 0 ? colour.lighter(100 + int(60 * light)) : colour.darker(100 - int(70 * light)));
        p.drawPolygon(facet);
    }
    p.setPen(QPen(colour.darker(250), r * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
}

// A four-pointed glint.
void glint(QPainter& p, QPointF c, qreal size, qreal alpha)
{
    if (alpha <= 0)
        return;
    QPainterPath g;
    g.moveTo(c + QPointF(0, -size));
    g.quadTo(c, c + QPointF(size, 0));
    g.quadTo(c, c + QPointF(0, size));
    g.quadTo(c, c + QPointF(-size, 0));
    g.quadTo(c, c + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, int(255 * alpha)));
    p.drawPath(g);
}

std::vector<QImage> starAnimation(QColor colour)
{
    std::vector<QImage> frames;
    for (int f = 0; f < kStarFrames; ++f) {
        const qreal phase = 2 * M_PI * f / kStarFrames;
        frames.push_back(render(kStarW, kStarH, [&](QPainter& p) {
            const qreal pulse = 0.5 + 0.5 * std::sin(phase);
            QRadialGradient halo(kStarCentre, 22);
            halo.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), int(90 + 80 * pulse)));
            halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(kStarCentre, 22, 22);
            facetedStar(p, kStarCentre, 17 + 2 * pulse, 8 * std::sin(phase), colour);
            // A glint travels round the star's points.
            const qreal glintPhase = std::fmod(f * 2.0 / kStarFrames, 1.0);
            const int point = (f * 5 / kStarFrames) % 5;
            glint(p, polar(kStarCentre, 16, -90 + point * 72), 6 * std::sin(M_PI * glintPhase),
                  std::sin(M_PI * glintPhase));
        }, kPlate));
    }
    return frames;
}

} // namespace

void makeAccountStar()
{
    savePng("RamkaAc", starFrame());
    saveGif("StarR0", starAnimation(QColor(240, 40, 40)), 6);
    saveGif("StarY0", starAnimation(QColor(255, 200, 0)), 6);
    saveGif("StarG0", starAnimation(QColor(40, 210, 60)), 6);
}

} // namespace Art
