// The club window's background (730 x 610 JPEG): a deep evening blue with soft lights in
// the colours of the game's figures, dark enough for the yellow club name on top.
#include "ArtKit.h"
#include "Artworks.h"

#include <QRadialGradient>
#include <QRandomGenerator>

namespace Art {
namespace {

constexpr int kW = 730, kH = 610;

void sky(QPainter& p)
{
    QLinearGradient sky(QPointF(0, 0), QPointF(0, kH));
    sky.setColorAt(0.0, QColor(40, 30, 110));
    sky.setColorAt(0.45, QColor(55, 25, 120));
    sky.setColorAt(1.0, QColor(15, 15, 60));
    p.fillRect(QRectF(0, 0, kW, kH), sky);
    // A glow behind the club's name.
    QRadialGradient glow(QPointF(kW / 2.0, 28), 330);
    glow.setColorAt(0, QColor(120, 110, 255, 150));
    glow.setColorAt(1, QColor(120, 110, 255, 0));
    p.save();
    p.translate(kW / 2.0, 28);
    p.scale(1.0, 0.35);
    p.translate(-kW / 2.0, -28);
    p.fillRect(QRectF(0, -400, kW, 900), glow);
    p.restore();
}

// Soft round lights in the figures' colours, as if out of focus.
void lights(QPainter& p, QRandomGenerator& rng)
{
    const QColor colours[] = {QColor(255, 60, 60), QColor(255, 200, 0), QColor(60, 220, 90), QColor(40, 150, 255),
                              QColor(200, 80, 255), QColor(0, 220, 220)};
    for (int i = 0; i < 46; ++i) {
        const QPointF c(rng.bounded(kW), rng.bounded(kH));
        const qreal r = 12 + rng.bounded(60);
        QColor col = colours[rng.bounded(6)];
        QRadialGradient g(c, r);
        col.setAlpha(30 + rng.bounded(40));
        g.setColorAt(0, col);
        g.setColorAt(0.75, QColor(col.red(), col.green(), col.blue(), col.alpha() / 2));
        g.setColorAt(1, QColor(col.red(), col.green(), col.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// A faint lattice of diagonal lines, like a woven club banner.
void lattice(QPainter& p)
{
    p.setPen(QPen(QColor(255, 255, 255, 14), 1.0));
    for (int x = -kH; x < kW + kH; x += 24) {
        p.drawLine(QPointF(x, 0), QPointF(x + kH, kH));
        p.drawLine(QPointF(x, 0), QPointF(x - kH, kH));
    }
}

void sparkles(QPainter& p, QRandomGenerator& rng)
{
    for (int i = 0; i < 140; ++i) {
        const QPointF c(rng.bounded(kW), rng.bounded(kH));
        const qreal r = 0.5 + rng.bounded(1.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230, 60 + rng.bounded(150)));
        p.drawEllipse(c, r, r);
    }
}

} // namespace

void makeClubBackground()
{
    QRandomGenerator rng(1710);
    saveJpeg("BGAccount", render(kW, kH, [&](QPainter& p) {
        sky(p);
        lattice(p);
        lights(p, rng);
        sparkles(p, rng);
    }, Qt::black, 2));
}

} // namespace Art
