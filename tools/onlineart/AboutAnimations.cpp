// The small animations of the about window's light panel (#D2F0F0): the "Welcome"
// banner (130 x 28), whose letters ride a wave in turn, and the spinning at sign of the
// mail link (35 x 35).
#include "ArtKit.h"
#include "Artworks.h"

#include <QtMath>
#include <cmath>

namespace Art {
namespace {

const QColor kPanel(210, 240, 240);

void outlinedText(QPainter& p, const QPainterPath& shape, QColor fill, QColor ink, qreal width)
{
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);
}

std::vector<QImage> welcomeBanner()
{
    const QString word = "Welcome";
    const QColor colours[] = {QColor(240, 40, 40), QColor(255, 140, 0), QColor(240, 200, 0), QColor(40, 190, 60),
                              QColor(0, 170, 220), QColor(40, 90, 240), QColor(170, 60, 220)};
    const QFont font = latinFont(25, true);
    // Letter positions from the word's own advance widths, centred in the banner.
    const QFontMetricsF metrics(font);
    const qreal total = metrics.horizontalAdvance(word);
    std::vector<qreal> xs;
    qreal x = (130 - total) / 2;
    for (const QChar ch : word) {
        xs.push_back(x);
        x += metrics.horizontalAdvance(ch);
    }
    const int count = 20;
    std::vector<QImage> frames;
    for (int f = 0; f < count; ++f) {
        frames.push_back(render(130, 28, [&](QPainter& p) {
            for (int i = 0; i < word.size(); ++i) {
                // A hump runs along the word once per loop; the letters it passes jump.
                const qreal d = std::fmod(f * (word.size() + 3.0) / count - i + 10 * (word.size() + 3.0),
                                          word.size() + 3.0);
                const qreal lift = d < 2 ? 4.0 * std::sin(M_PI * d / 2) : 0;
                const QPainterPath letter = textPath(word.mid(i, 1), font, xs[i], 21 - lift);
                outlinedText(p, letter, colours[i % 7], colours[i % 7].darker(220), 2.2);
            }
        }, kPanel));
    }
    return frames;
}

std::vector<QImage> spinningAt()
{
    const QFont font = latinFont(34, true);
    const QPainterPath at = centredTextPath("@", font, QPointF(0, 0));
    const int spin = 16, rest = 8;
    std::vector<QImage> frames;
    for (int f = 0; f < spin + rest; ++f) {
        const qreal angle = f < spin ? 2 * M_PI * f / spin : 0;
        frames.push_back(render(35, 35, [&](QPainter& p) {
            const qreal squeeze = std::cos(angle);
            p.translate(17.5, 17.5);
            // Seen from behind, the sign shows mirrored.
            p.scale(std::abs(squeeze) < 0.08 ? std::copysign(0.08, squeeze) : squeeze, 1.0);
            QLinearGradient g(QPointF(0, -14), QPointF(0, 14));
            const bool front = squeeze >= 0;
            g.setColorAt(0, front ? QColor(255, 120, 60) : QColor(230, 80, 40));
            g.setColorAt(1, front ? QColor(210, 20, 40) : QColor(150, 10, 30));
            outlinedText(p, at, QColor(0, 0, 0), QColor(110, 0, 20), 1.5);
            p.setBrush(g);
            p.drawPath(at);
        }, kPanel));
    }
    return frames;
}

} // namespace

void makeAboutAnimations()
{
    saveGif("Welcome", welcomeBanner(), 7);
    saveGif("MailAt", spinningAt(), 6);
}

} // namespace Art
