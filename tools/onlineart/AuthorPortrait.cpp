// The about window's portrait of the game's maker (170 x 210): a cheerful cartoon fellow
// with glasses and an orange hoodie who waves from a sky-blue card with floating game
// figures. The still picture is the animation's first frame. The card leaves the picture's top
// rows clear: the window's town line hangs over them.
#include "ArtKit.h"
#include "Artworks.h"

#include <QtMath>

namespace Art {
namespace {

constexpr int kW = 170, kH = 210, kFrames = 16;
constexpr int kCardTop = 10; // the clear rows above the card
const QColor kInk(70, 35, 20);
const QColor kSkin(255, 212, 170);
const QColor kHoodie(255, 120, 40);

QPen inkPen(qreal width = 1.6)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath card()
{
    QPainterPath card;
    card.addRoundedRect(QRectF(1, kCardTop, kW - 2, kH - 1 - kCardTop), 16, 16);
    return card;
}

// The sky and the game's figures floating in it; bob moves them up and down.
void backdrop(QPainter& p, qreal bob)
{
    QLinearGradient sky(QPointF(0, 0), QPointF(0, kH));
    sky.setColorAt(0, QColor(120, 200, 255));
    sky.setColorAt(1, QColor(210, 245, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(card());
    struct Ball { QPointF c; qreal r; QColor colour; qreal phase; };
    const Ball balls[] = {{{24, 30}, 10, QColor(240, 60, 60), 0.0},   {{146, 26}, 8, QColor(255, 200, 0), 1.5},
                          {{18, 128}, 7, QColor(60, 200, 80), 3.0},   {{150, 58}, 6, QColor(60, 140, 255), 4.2},
                          {{40, 62}, 5, QColor(190, 80, 230), 2.2}};
    for (const Ball& b : balls)
        glossyBall(p, b.c + QPointF(0, 3 * std::sin(bob + b.phase)), b.r, b.colour);
}

void body(QPainter& p)
{
    QPainterPath neck;
    neck.addRoundedRect(QRectF(70, 120, 26, 34), 6, 6);
    p.setPen(inkPen());
    p.setBrush(kSkin.darker(108));
    p.drawPath(neck);
    QPainterPath hoodie;
    hoodie.moveTo(14, kH);
    hoodie.cubicTo(16, 168, 44, 148, 83, 146);
    hoodie.cubicTo(122, 148, 150, 168, 152, kH);
    hoodie.closeSubpath();
    QLinearGradient cloth(QPointF(0, 146), QPointF(0, kH));
    cloth.setColorAt(0, kHoodie.lighter(115));
    cloth.setColorAt(1, kHoodie.darker(125));
    p.setBrush(cloth);
    p.drawPath(hoodie.intersected(card()));
    // The hood's collar and its strings.
    p.setBrush(kHoodie.darker(115));
    p.drawChord(QRectF(58, 136, 50, 26), 180 * 16, 180 * 16);
    p.setPen(inkPen(1.8));
    p.drawLine(QPointF(74, 160), QPointF(72, 182));
    p.drawLine(QPointF(92, 160), QPointF(94, 182));
    // The game's four figures as a badge on the chest.
    const QColor figures[] = {QColor(240, 50, 50), QColor(255, 200, 0), QColor(50, 190, 70), QColor(40, 120, 255)};
    for (int i = 0; i < 4; ++i)
        glossyBall(p, QPointF(110 + (i % 2) * 11, 180 + (i / 2) * 11), 5, figures[i]);
}

// The waving arm turns about the shoulder by angle degrees.
void wavingArm(QPainter& p, qreal angle)
{
    p.save();
    p.translate(136, 176);
    p.rotate(angle);
    QPainterPath sleeve;
    sleeve.moveTo(-11, 6);
    sleeve.cubicTo(-10, -20, 4, -48, 8, -58);
    sleeve.lineTo(24, -54);
    sleeve.cubicTo(20, -36, 14, -10, 13, 8);
    sleeve.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(kHoodie);
    p.drawPath(sleeve);
    p.setBrush(kHoodie.darker(120));
    p.drawRoundedRect(QRectF(5, -64, 22, 10), 4, 4);
    // An open hand: palm, four fingers and a thumb.
    p.setBrush(kSkin);
    p.translate(16, -74);
    p.scale(1.25, 1.25);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(-24 + i * 16);
        p.drawRoundedRect(QRectF(-2.8, -20, 5.6, 14), 2.8, 2.8);
        p.restore();
    }
    p.save();
    p.rotate(-80);
    p.drawRoundedRect(QRectF(-2.8, -16, 5.8, 12), 2.9, 2.9);
    p.restore();
    p.drawEllipse(QPointF(0, 0), 9.5, 10);
    p.restore();
}

void head(QPainter& p, bool blink)
{
    p.setPen(inkPen());
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(45, 92), 8, 10);
    p.drawEllipse(QPointF(121, 92), 8, 10);
    p.drawEllipse(QPointF(83, 88), 38, 43);
    // Tousled hair with a cheeky tuft.
    QPainterPath hair;
    hair.moveTo(45, 88);
    hair.cubicTo(38, 52, 60, 38, 84, 40);
    hair.cubicTo(92, 30, 104, 30, 104, 38);
    hair.cubicTo(122, 46, 128, 64, 121, 88);
    hair.cubicTo(118, 72, 114, 66, 108, 62);
    hair.lineTo(100, 70);
    hair.lineTo(96, 60);
    hair.lineTo(84, 68);
    hair.lineTo(80, 58);
    hair.lineTo(66, 66);
    hair.lineTo(64, 58);
    hair.cubicTo(54, 64, 48, 72, 45, 88);
    hair.closeSubpath();
    QLinearGradient brown(QPointF(0, 34), QPointF(0, 90));
    brown.setColorAt(0, QColor(150, 90, 40));
    brown.setColorAt(1, QColor(95, 55, 25));
    p.setBrush(brown);
    p.drawPath(hair);
    // Eyebrows, eyes, glasses.
    p.setPen(inkPen(2.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(58, 70, 20, 10), 30 * 16, 120 * 16);
    p.drawArc(QRectF(88, 70, 20, 10), 30 * 16, 120 * 16);
    for (const qreal x : {68.0, 98.0}) {
        if (blink) {
            p.setPen(inkPen(2.2));
            p.drawArc(QRectF(x - 5, 88, 10, 6), 200 * 16, 140 * 16);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(50, 30, 20));
            p.drawEllipse(QPointF(x, 92), 4, 5);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(x + 1.4, 90), 1.4, 1.6);
        }
        p.setPen(inkPen(2.6));
        p.setBrush(QColor(200, 235, 255, 70));
        p.drawRoundedRect(QRectF(x - 13, 80, 26, 23), 10, 10);
    }
    p.drawLine(QPointF(81, 89), QPointF(85, 89));
    // Nose, cheeks and a wide smile.
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(78, 100, 10, 8), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120, 110));
    p.drawEllipse(QPointF(56, 110), 7, 4.5);
    p.drawEllipse(QPointF(110, 110), 7, 4.5);
    QPainterPath mouth;
    mouth.moveTo(66, 113);
    mouth.cubicTo(72, 117, 94, 117, 100, 113);
    mouth.cubicTo(98, 128, 68, 128, 66, 113);
    mouth.closeSubpath();
    p.setPen(inkPen(1.6));
    p.setBrush(QColor(150, 30, 40));
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(66, 112, 34, 5.5));
    p.setBrush(QColor(255, 110, 120));
    p.drawEllipse(QPointF(83, 127), 9, 6);
    p.restore();
}

QImage portraitFrame(int f)
{
    const qreal t = 2 * M_PI * f / kFrames;
    return render(kW, kH, [&](QPainter& p) {
        backdrop(p, t);
        p.save();
        p.setClipPath(card());
        body(p);
        wavingArm(p, 14 * std::sin(2 * t));
        head(p, f == 11 || f == 12);
        p.restore();
        p.setPen(QPen(QColor(30, 60, 140), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(card());
    }, Qt::transparent, 3);
}

} // namespace

void makeAuthorPortrait()
{
    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f)
        frames.push_back(portraitFrame(f));
    savePng("Author", frames.front());
    saveGif("Author", frames, 9);
}

} // namespace Art
