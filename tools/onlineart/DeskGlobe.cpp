// The turning desk globe of the club window's Zors tab (60 x 75): the Earth on a brass
// half meridian and stand. The GIF is opaque, painted on the rows of the tab's gradient
// that lie behind it, so its soft edges need no transparency.
#include "ArtKit.h"
#include "Artworks.h"
#include "GlobePainter.h"

namespace Art {
namespace {

constexpr int kGlobeW = 60, kGlobeH = 75, kGlobeFrames = 24;
const QPointF kGlobeCentre(30, 28);
constexpr qreal kGlobeR = 21.5, kAxisLean = 23.5;

void brass(QPainter& p, const QPainterPath& shape)
{
    QLinearGradient g(shape.boundingRect().topLeft(), shape.boundingRect().topRight());
    g.setColorAt(0, QColor(150, 90, 10));
    g.setColorAt(0.4, QColor(255, 225, 120));
    g.setColorAt(1, QColor(170, 100, 10));
    p.setPen(QPen(QColor(90, 50, 0), 0.7));
    p.setBrush(g);
    p.drawPath(shape);
}

void stand(QPainter& p)
{
    QPainterPath stem;
    stem.moveTo(28, 52);
    stem.lineTo(32, 52);
    stem.lineTo(33.5, 64);
    stem.lineTo(26.5, 64);
    stem.closeSubpath();
    brass(p, stem);
    QPainterPath base;
    base.addEllipse(QRectF(13, 62, 34, 10));
    QPainterPath top;
    top.addEllipse(QRectF(15, 61, 30, 7));
    brass(p, base);
    p.setPen(QPen(QColor(110, 60, 0, 150), 0.6));
    p.setBrush(QColor(255, 230, 140, 120));
    p.drawPath(top);
}

void meridian(QPainter& p)
{
    const qreal r = kGlobeR + 3;
    const QRectF box(kGlobeCentre.x() - r, kGlobeCentre.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    // From the north pin round the right side to the south pin.
    arc.arcMoveTo(box, 90 - kAxisLean);
    arc.arcTo(box, 90 - kAxisLean, -180);
    QPainterPathStroker stroker;
    stroker.setWidth(3.2);
    stroker.setCapStyle(Qt::RoundCap);
    brass(p, stroker.createStroke(arc));
    for (qreal a : {90 - kAxisLean, -90 - kAxisLean}) {
        const QPointF pin = polar(kGlobeCentre, r, -a);
        p.setPen(QPen(QColor(90, 50, 0), 0.6));
        p.setBrush(QColor(255, 220, 120));
        p.drawEllipse(pin, 2.0, 2.0);
    }
}

std::vector<QImage> globeAnimation()
{
    std::vector<QImage> frames;
    for (int f = 0; f < kGlobeFrames; ++f) {
        const QImage earth = renderGlobe(int(2 * kGlobeR * 4), -f * 360.0 / kGlobeFrames, 15.0);
        QImage frame(kGlobeW, kGlobeH, QImage::Format_ARGB32);
        for (int y = 0; y < kGlobeH; ++y)
            for (int x = 0; x < kGlobeW; ++x)
                frame.setPixelColor(x, y, clubTabColor(365 + y));
        const QImage art = render(kGlobeW, kGlobeH, [&](QPainter& p) {
            shadow(p, QRectF(10, 66, 40, 9), 0.3);
            stand(p);
            p.save();
            p.translate(kGlobeCentre);
            p.rotate(kAxisLean);
            p.drawImage(QRectF(-kGlobeR, -kGlobeR, 2 * kGlobeR, 2 * kGlobeR), earth);
            p.restore();
            meridian(p);
        });
        QPainter(&frame).drawImage(0, 0, art);
        frames.push_back(frame);
    }
    return frames;
}

} // namespace

void makeDeskGlobe()
{
    saveGif("GGlobusD", globeAnimation(), 10);
}

} // namespace Art
