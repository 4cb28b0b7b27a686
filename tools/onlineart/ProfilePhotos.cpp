// The photo place of a profile card: the pictures shown when a member has no photo (a
// man's and a woman's silhouette, 200 x 250) and the gilded frame (240 x 290) laid over
// the photo, whose window starts 20 pixels in from its top left corner.
#include "ArtKit.h"
#include "Artworks.h"

#include <QRadialGradient>

namespace Art {
namespace {

constexpr int kPhotoW = 200, kPhotoH = 250, kBorder = 20;

// A silhouette: the head and shoulders, and the hair drawn over them in a deeper tone.
struct Silhouette {
    QPainterPath figure;
    QPainterPath hair;
};

QPainterPath shoulders(qreal neckY)
{
    QPainterPath body;
    body.moveTo(18, 250);
    body.cubicTo(20, neckY + 30, 50, neckY + 4, 100, neckY);
    body.cubicTo(150, neckY + 4, 180, neckY + 30, 182, 250);
    body.closeSubpath();
    QPainterPath neck;
    neck.addRect(QRectF(85, neckY - 30, 30, 34));
    return body.united(neck);
}

Silhouette man()
{
    QPainterPath head;
    head.addEllipse(QPointF(100, 100), 37, 45);
    QPainterPath hair;
    hair.moveTo(62, 100);
    hair.cubicTo(56, 52, 88, 44, 104, 46);
    hair.cubicTo(132, 46, 146, 62, 138, 100);
    hair.cubicTo(134, 82, 124, 76, 112, 74);
    hair.cubicTo(100, 80, 80, 76, 72, 78);
    hair.cubicTo(66, 84, 64, 90, 62, 100);
    hair.closeSubpath();
    return {head.united(shoulders(160)), hair};
}

Silhouette woman()
{
    QPainterPath head;
    head.addEllipse(QPointF(100, 104), 33, 42);
    QPainterPath hair;
    hair.moveTo(100, 44);
    hair.cubicTo(146, 44, 152, 86, 148, 126);
    hair.cubicTo(146, 150, 150, 164, 160, 174);
    hair.cubicTo(146, 180, 134, 176, 128, 166);
    hair.cubicTo(134, 140, 134, 100, 126, 86);
    hair.cubicTo(110, 84, 92, 76, 84, 68);
    hair.cubicTo(76, 82, 68, 96, 70, 120);
    hair.cubicTo(70, 146, 70, 160, 72, 166);
    hair.cubicTo(66, 176, 54, 180, 40, 174);
    hair.cubicTo(50, 164, 54, 150, 52, 126);
    hair.cubicTo(48, 86, 54, 44, 100, 44);
    hair.closeSubpath();
    return {head.united(shoulders(166)), hair};
}

// A small camera with a slash: this member has not put up a photo yet.
void noCameraSign(QPainter& p, QPointF c, QColor ink)
{
    p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c, 19, 19);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(c.x() - 11, c.y() - 6, 22, 14), 3, 3);
    p.drawRect(QRectF(c.x() - 4, c.y() - 9, 8, 3));
    p.drawEllipse(c + QPointF(0, 1), 4, 4);
    p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-13, 13), c + QPointF(13, -13));
}

QImage noPhoto(bool isWoman)
{
    const QColor light = isWoman ? QColor(255, 225, 240) : QColor(220, 235, 255);
    const QColor deep = isWoman ? QColor(235, 130, 180) : QColor(110, 150, 230);
    const QColor figure = isWoman ? QColor(200, 80, 140) : QColor(60, 100, 190);
    return render(kPhotoW, kPhotoH, [&](QPainter& p) {
        QRadialGradient bg(QPointF(100, 95), 190);
        bg.setColorAt(0, light);
        bg.setColorAt(1, deep);
        p.fillRect(QRectF(0, 0, kPhotoW, kPhotoH), bg);
        QLinearGradient fig(QPointF(0, 40), QPointF(0, 250));
        fig.setColorAt(0, figure.lighter(125));
        fig.setColorAt(1, figure.darker(130));
        const Silhouette who = isWoman ? woman() : man();
        p.setPen(QPen(figure.darker(160), 1.5));
        p.setBrush(fig);
        p.drawPath(who.figure);
        p.setBrush(figure.darker(150));
        p.drawPath(who.hair);
        noCameraSign(p, QPointF(165, 215), figure.darker(150));
    }, Qt::white, 2);
}

QImage frame()
{
    const QRectF outer(0, 0, kPhotoW + 2 * kBorder, kPhotoH + 2 * kBorder);
    const QRectF window(kBorder, kBorder, kPhotoW, kPhotoH);
    return render(int(outer.width()), int(outer.height()), [&](QPainter& p) {
        QPainterPath band;
        band.addRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
        QPainterPath hole;
        hole.addRect(window.adjusted(2, 2, -2, -2));
        band = band.subtracted(hole);
        // Gilded moulding: light from the top left.
        QLinearGradient gold(outer.topLeft(), outer.bottomRight());
        gold.setColorAt(0.0, QColor(255, 240, 160));
        gold.setColorAt(0.3, QColor(220, 160, 40));
        gold.setColorAt(0.55, QColor(255, 220, 110));
        gold.setColorAt(0.8, QColor(180, 110, 20));
        gold.setColorAt(1.0, QColor(240, 190, 80));
        p.setPen(QPen(QColor(110, 60, 0), 1.2));
        p.setBrush(gold);
        p.drawPath(band);
        // A darker groove in the middle of the band and a bright bead on the inner edge.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(140, 80, 10, 200), 2.0));
        p.drawRoundedRect(outer.adjusted(9, 9, -9, -9), 4, 4);
        p.setPen(QPen(QColor(255, 245, 200, 220), 1.0));
        p.drawRoundedRect(outer.adjusted(7.5, 7.5, -7.5, -7.5), 4, 4);
        p.setPen(QPen(QColor(255, 235, 150), 2.2));
        p.drawRect(window.adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(90, 50, 0), 1.0));
        p.drawRect(window.adjusted(2.5, 2.5, -2.5, -2.5));
        // Rosettes on the corners.
        const QPointF corners[4] = {{10, 10}, {outer.width() - 10, 10}, {10, outer.height() - 10},
                                    {outer.width() - 10, outer.height() - 10}};
        for (const QPointF& c : corners) {
            glossyBall(p, c, 6.5, QColor(230, 170, 40));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 30, 40));
            p.drawEllipse(c, 2.4, 2.4);
        }
        // A soft inner shadow falls on the photo's edge.
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(QColor(0, 0, 0, 60 - 14 * i), 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(window.adjusted(3.5 + i, 3.5 + i, -3.5 - i, -3.5 - i));
        }
    }, Qt::transparent, 2);
}

} // namespace

void makeProfilePhotos()
{
    savePng("GAcNoM", noPhoto(false));
    savePng("GAcNoF", noPhoto(true));
    savePng("GAcFrame", frame());
}

} // namespace Art
