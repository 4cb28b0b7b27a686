// The 48 x 48 picture buttons of the main window's top row, and the platform icons that
// the tournament tables and the club tabs show under their tables.
#include "ArtKit.h"
#include "Artworks.h"
#include "GlobePainter.h"

#include <QRadialGradient>

namespace Art {
namespace {

QImage earth()
{
    // The picture is drawn on a 192 x 192 canvas (factor 4), where the 42-unit globe spot covers
    // 168 pixels. That is why renderGlobe is asked for exactly 168, with longitude 20 facing the
    // viewer.
    return render(48, 48, [](QPainter& p) {
        shadow(p, QRectF(8, 40, 34, 7), 0.35);
        QRadialGradient halo(QPointF(24, 23), 23);
        // The halo stays solid up to 0.86 x 23 ≈ 19.8 and fades beyond it. With the globe's radius
        // of 21 over it, only a soft blue ring from 21 to 23 shows.
        halo.setColorAt(0.86, QColor(120, 200, 255, 150));
        halo.setColorAt(1.0, QColor(120, 200, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(24, 23), 23, 23);
        p.drawImage(QRectF(3, 2, 42, 42), renderGlobe(168, 20.0));
        p.setPen(QPen(QColor(10, 50, 120, 200), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 2, 42, 42));
    });
}

// Four panes of a window seen slightly from the side, in sky blue.
QImage windowsLogo()
{
    return render(48, 48, [](QPainter& p) {
        const auto pane = [&](QPointF a, QPointF b, QPointF c, QPointF d) {
            QLinearGradient g(a, c);
            g.setColorAt(0, QColor(80, 200, 255));
            g.setColorAt(1, QColor(0, 110, 215));
            p.setPen(QPen(QColor(0, 70, 150), 0.9));
            p.setBrush(g);
            p.drawPolygon(QPolygonF{a, b, c, d});
        };
        // The pane grid leans back: the left edge is taller than the right.
        const auto at = [](qreal fx, qreal fy) {
            // at maps pane fractions (0..1) to points: x runs from 5 to 43, the top edge falls
            // from 9 to 4, and the bottom edge drops from 41 to 44. For example, at(0, 0) = (5, 9)
            // and at(1, 1) = (43, 44).
            const qreal x = 5 + 38 * fx;
            const qreal top = 9 - 5 * fx, bottom = 41 + 3 * fx;
            return QPointF(x, top + (bottom - top) * fy);
        };
        // Each pane stops 0.04 short of the middle, leaving a cross-shaped gap of about 3 pixels
        // across the 38-pixel width.
        const qreal gap = 0.04;
        pane(at(0, 0), at(0.5 - gap, 0), at(0.5 - gap, 0.5 - gap), at(0, 0.5 - gap));
        pane(at(0.5 + gap, 0), at(1, 0), at(1, 0.5 - gap), at(0.5 + gap, 0.5 - gap));
        pane(at(0, 0.5 + gap), at(0.5 - gap, 0.5 + gap), at(0.5 - gap, 1), at(0, 1));
        pane(at(0.5 + gap, 0.5 + gap), at(1, 0.5 + gap), at(1, 1), at(0.5 + gap, 1));
    });
}

// A friendly green robot: the mobile edition of the game.
QImage androidRobot()
{
    return render(48, 48, [](QPainter& p) {
        const QColor green(61, 200, 110), dark(20, 110, 50);
        p.setPen(QPen(dark, 1.0));
        p.setBrush(green);
        // Head: a half disc with two antennae.
        QPainterPath head;
        head.moveTo(10, 19);
        // The arc from 180 to 0 degrees with a negative sweep traces the upper half of a circle
        // centred at (24, 19) with radius 14. closeSubpath then draws the flat chin.
        head.arcTo(QRectF(10, 5, 28, 28), 180, -180);
        head.closeSubpath();
        p.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap));
        // The antennae are drawn before the head so that the head covers their lower ends.
        p.drawLine(QPointF(16, 9), QPointF(13, 4));
        p.drawLine(QPointF(32, 9), QPointF(35, 4));
        p.setPen(QPen(dark, 1.0));
        p.drawPath(head);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(18.5, 13.5), 2.0, 2.0);
        p.drawEllipse(QPointF(29.5, 13.5), 2.0, 2.0);
        // Body, arms and legs.
        p.setPen(QPen(dark, 1.0));
        p.setBrush(green);
        QPainterPath body;
        body.addRoundedRect(QRectF(10, 21, 28, 19), 4, 4);
        p.drawPath(body);
        p.drawRoundedRect(QRectF(3, 21, 5.5, 14), 2.75, 2.75);
        p.drawRoundedRect(QRectF(39.5, 21, 5.5, 14), 2.75, 2.75);
        p.drawRoundedRect(QRectF(15, 36, 6, 10), 3, 3);
        p.drawRoundedRect(QRectF(27, 36, 6, 10), 3, 3);
        p.drawPath(body);
        // A white-to-clear diagonal overlay gives the body a highlight at its top left.
        QLinearGradient shine(QPointF(10, 21), QPointF(38, 40));
        shine.setColorAt(0, QColor(255, 255, 255, 80));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawPath(body);
    });
}

// The store: a play triangle cut into four colours.
QImage storePlay()
{
    return render(48, 48, [](QPainter& p) {
        shadow(p, QRectF(8, 41, 32, 6), 0.3);
        const QPointF a(9, 4), b(9, 44), tip(43, 24), mid(24, 24);
        QPainterPath tri;
        tri.moveTo(a);
        tri.lineTo(tip);
        tri.lineTo(b);
        tri.closeSubpath();
        QPainterPath rounded = tri;
        // Clipping to the triangle lets the facets be rough quadrilaterals. The points (30, 16)
        // and (30, 32) lie close to the triangle's edges (about 16.4 and 31.6 there), and whatever
        // they overshoot is cut away.
        p.setClipPath(rounded);
        const auto facet = [&](QPolygonF poly, QColor c1, QColor c2) {
            QLinearGradient g(poly.boundingRect().topLeft(), poly.boundingRect().bottomRight());
            g.setColorAt(0, c1);
            g.setColorAt(1, c2);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(poly);
        };
        // Later facets overlap earlier ones: blue at the top, green at the bottom left, yellow
        // toward the tip and red at the bottom right, all meeting at mid.
        facet(QPolygonF{a, QPointF(9, 24), mid, QPointF(30, 16)}, QColor(0, 200, 255), QColor(0, 130, 240));
        facet(QPolygonF{a, mid, QPointF(9, 24)}, QColor(0, 200, 255), QColor(0, 150, 245));
        facet(QPolygonF{QPointF(9, 24), b, QPointF(30, 32), mid}, QColor(60, 220, 110), QColor(0, 170, 80));
        facet(QPolygonF{QPointF(30, 16), tip, QPointF(30, 32), mid}, QColor(255, 215, 0), QColor(255, 170, 0));
        facet(QPolygonF{mid, QPointF(30, 32), b}, QColor(255, 80, 80), QColor(220, 30, 60));
        // Clipping is switched off before the outline is drawn, otherwise the clip path would cut
        // away the half of the stroke outside the triangle.
        p.setClipping(false);
        p.setPen(QPen(QColor(0, 0, 0, 90), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded);
    });
}

// Statistics: four rising bars and an arrow going up.
QImage statChart()
{
    return render(48, 48, [](QPainter& p) {
        const QColor colours[4] = {QColor(240, 60, 60), QColor(255, 190, 0), QColor(60, 200, 80), QColor(40, 140, 255)};
        const qreal heights[4] = {12, 19, 27, 35};
        for (int i = 0; i < 4; ++i) {
            // Bars are 8 wide, 10 apart and stand on y = 44. The last bar, for example, spans x
            // 35..43 and reaches up to y 9.
            const QRectF bar(5 + i * 10, 44 - heights[i], 8, heights[i]);
            QLinearGradient g(bar.topLeft(), bar.topRight());
            g.setColorAt(0, colours[i].lighter(140));
            g.setColorAt(1, colours[i].darker(120));
            p.setPen(QPen(colours[i].darker(200), 0.9));
            p.setBrush(g);
            p.drawRoundedRect(bar, 1.5, 1.5);
        }
        // The base line: light with a dark edge, seen on light and dark backgrounds alike.
        p.setPen(QPen(QColor(60, 40, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 45), QPointF(45, 45));
        // The thin light line over the wider dark one leaves a dark edge of 0.7 on each side.
        p.setPen(QPen(QColor(255, 245, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 45), QPointF(45, 45));
        // The arrow, outlined so that it stands out on any background.
        QPainterPath arrow;
        arrow.moveTo(5, 30);
        arrow.lineTo(17, 20);
        arrow.lineTo(25, 24);
        arrow.lineTo(38, 9);
        QPainterPathStroker stroker;
        stroker.setWidth(3.2);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        // The stroker turns the zigzag line into a fillable outline 3.2 wide. Uniting it with the
        // head triangle gives one shape, so the white pen outlines both without a seam where they
        // meet.
        QPainterPath shaft = stroker.createStroke(arrow);
        QPainterPath head;
        head.moveTo(44, 3);
        head.lineTo(42.5, 15.5);
        head.lineTo(32, 7.5);
        head.closeSubpath();
        shaft = shaft.united(head);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(230, 30, 40));
        p.drawPath(shaft);
        p.setPen(Qt::NoPen);
        p.drawPath(shaft);
    });
}

QImage helpBall()
{
    return render(48, 48, [](QPainter& p) {
        shadow(p, QRectF(8, 40, 32, 7), 0.35);
        glossyBall(p, QPointF(24, 23), 20.5, QColor(30, 120, 230));
        QFont f = latinFont(34, true);
        const QPainterPath mark = centredTextPath("?", f, QPointF(24.5, 24.5));
        // The outline is stroked first and the glyph is then filled over it with no pen. The fill
        // hides the stroke's inner half, leaving a 1-pixel dark rim outside the white mark.
        p.setPen(QPen(QColor(0, 40, 110), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(mark);
    });
}

// The club member: a bust on a blue medal; the status lamp is drawn over its top right.
QImage accountMedal()
{
    return render(48, 48, [](QPainter& p) {
        // The medal sits left of and below the middle of the 48 x 48 picture, which leaves its top
        // right free.
        const QPointF c(22, 27);
        shadow(p, QRectF(6, 42, 34, 6), 0.3);
        QRadialGradient rim(c + QPointF(-6, -8), 26);
        rim.setColorAt(0, QColor(255, 236, 140));
        rim.setColorAt(1, QColor(190, 120, 10));
        p.setPen(QPen(QColor(120, 70, 0), 0.9));
        p.setBrush(rim);
        p.drawEllipse(c, 20, 20);
        QLinearGradient face(QPointF(0, 9), QPointF(0, 45));
        face.setColorAt(0, QColor(70, 150, 255));
        face.setColorAt(1, QColor(20, 50, 170));
        p.setBrush(face);
        p.drawEllipse(c, 16.5, 16.5);
        p.save();
        QPainterPath clip;
        clip.addEllipse(c, 16.5, 16.5);
        // The clip keeps the bust inside the blue face: the shoulder ellipse centred at y 45 is
        // cut along the circle. restore then removes the clip.
        p.setClipPath(clip);
        p.setPen(QPen(QColor(20, 40, 110), 0.8));
        QLinearGradient body(QPointF(0, 20), QPointF(0, 44));
        body.setColorAt(0, QColor(255, 255, 255));
        body.setColorAt(1, QColor(200, 220, 255));
        p.setBrush(body);
        p.drawEllipse(QPointF(22, 45), 13, 11);
        p.drawEllipse(QPointF(22, 23), 7, 7.5);
        p.restore();
    });
}

} // namespace

void makeMainRowIcons()
{
    // Each picture is written as rcdata/NAME.png. The calls do not depend on one another.
    savePng("Earth48", earth());
    savePng("Windows", windowsLogo());
    savePng("Android", androidRobot());
    savePng("GPlay48", storePlay());
    savePng("Stat48", statChart());
    savePng("Help48", helpBall());
    savePng("Account48", accountMedal());
}

} // namespace Art
