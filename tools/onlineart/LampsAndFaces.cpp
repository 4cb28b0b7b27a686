// The small status pictures: the three 24 x 24 lamps beside checked fields and on the
// account icon, and the 16 x 16 faces that mark a man or a woman in the tables.
#include "ArtKit.h"
#include "Artworks.h"

#include <QRadialGradient>

namespace Art {
namespace {

// Glow, chrome socket and glass ball, drawn in that order so that each covers the middle of the
// previous one.
QImage lamp(QColor colour)
{
    return render(24, 24, [colour](QPainter& p) {
        const QPointF c(12, 12);
        // A soft glow, a chrome socket, then the glass.
        QRadialGradient glow(c, 12);
        // Below the 0.7 stop the gradient keeps the first stop's colour. The glow is thus a solid
        // half-transparent disc of radius 8.4 that the socket covers, leaving a fading ring
        // between radius 10.3 and 12.
        glow.setColorAt(0.7, QColor(colour.red(), colour.green(), colour.blue(), 120));
        glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 12, 12);
        QLinearGradient chrome(QPointF(0, 2), QPointF(0, 22));
        chrome.setColorAt(0, QColor(250, 250, 250));
        chrome.setColorAt(0.5, QColor(150, 150, 160));
        chrome.setColorAt(1, QColor(60, 60, 70));
        p.setPen(QPen(QColor(40, 40, 50), 0.7));
        p.setBrush(chrome);
        // The socket's radius of 10.3 leaves a 2.1-pixel chrome ring around the 8.2-radius glass.
        p.drawEllipse(c, 10.3, 10.3);
        glossyBall(p, c, 8.2, colour);
    });
}

// Coordinates are those of the 16 x 16 face. The order is back hair, face, fringe, bow, features,
// so the fringe lies over the forehead and the long hair shows only beside the face.
void drawFace(QPainter& p, bool woman)
{
    const QColor skin(255, 214, 170), line(110, 60, 30);
    const QColor hair = woman ? QColor(230, 130, 40) : QColor(90, 55, 25);
    p.setPen(QPen(hair.darker(150), 0.5));
    p.setBrush(hair);
    if (woman) {
        // Long hair falling behind the face to the shoulders.
        QPainterPath back;
        back.addRoundedRect(QRectF(1.6, 2.0, 12.8, 13.5), 5.5, 5.5);
        p.drawPath(back);
    }
    p.setPen(QPen(line, 0.6));
    p.setBrush(skin);
    p.drawEllipse(QPointF(8, 8.8), 5.6, 6.0);
    p.setPen(QPen(hair.darker(150), 0.5));
    p.setBrush(hair);
    QPainterPath fringe;
    if (woman) {
        // The fringe's upper curve runs over the crown; the lower curves cut back in to leave the
        // forehead bare. The woman's fringe ends lower, at 8.5 instead of 7.5.
        fringe.moveTo(2.6, 8.5);
        fringe.cubicTo(2.0, 1.0, 14.0, 1.0, 13.4, 8.5);
        fringe.cubicTo(11.5, 4.8, 7.0, 6.2, 5.4, 4.8);
        fringe.cubicTo(4.5, 6.0, 3.5, 7.0, 2.6, 8.5);
    } else {
        fringe.moveTo(2.3, 7.5);
        fringe.cubicTo(1.8, 1.0, 14.2, 1.0, 13.7, 7.5);
        fringe.cubicTo(12.0, 5.0, 9.0, 4.8, 8.0, 4.0);
        fringe.cubicTo(6.5, 5.2, 4.0, 5.0, 2.3, 7.5);
    }
    p.drawPath(fringe);
    if (woman) {
        // A bow on the hair.
        p.setPen(QPen(QColor(150, 0, 60), 0.4));
        p.setBrush(QColor(255, 60, 140));
        // Two triangles meeting at (10.5, 2) form the bow's loops.
        p.drawPolygon(QPolygonF{QPointF(10.5, 2.0), QPointF(14.8, 0.6), QPointF(14.8, 4.6)});
        p.drawPolygon(QPolygonF{QPointF(10.5, 2.0), QPointF(8.8, -0.6), QPointF(7.6, 3.2)});
    }
    // Eyes, cheeks and a smile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(6.0, 9.0), 0.85, 1.0);
    p.drawEllipse(QPointF(10.0, 9.0), 0.85, 1.0);
    p.setBrush(QColor(255, 120, 120, 130));
    p.drawEllipse(QPointF(4.8, 11.2), 1.1, 0.8);
    p.drawEllipse(QPointF(11.2, 11.2), 1.1, 0.8);
    p.setPen(QPen(QColor(170, 40, 40), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The sweep of 140 from 200 covers only the lower part
    // of the ellipse, which reads as a smile.
    p.drawArc(QRectF(5.8, 9.6, 4.4, 3.2), 200 * 16, 140 * 16);
}

} // namespace

void makeLampsAndFaces()
{
    savePng("LampR24", lamp(QColor(235, 30, 30)));
    savePng("LampY24", lamp(QColor(255, 200, 0)));
    savePng("LampG24", lamp(QColor(30, 200, 40)));
    // Factor 8 draws the faces on a 128 x 128 canvas, finer than the default 4, for their tiny
    // details.
    savePng("FaceMan16", render(16, 16, [](QPainter& p) { drawFace(p, false); }, Qt::transparent, 8));
    savePng("FaceWoman16", render(16, 16, [](QPainter& p) { drawFace(p, true); }, Qt::transparent, 8));
}

} // namespace Art
