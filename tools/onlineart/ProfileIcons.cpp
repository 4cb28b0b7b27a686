// The fourteen 32 x 32 icons of the profile fields: each shows its field on a rounded
// badge in the colours a player links with that kind of address.
#include "ArtKit.h"
#include "Artworks.h"

#include <functional>

namespace Art {
namespace {

// Every icon here is a square of this size, and the glyph coordinates below assume a 32 x 32
// canvas with its middle near (16, 16).
constexpr qreal kSize = 32;
// The badge leaves a 1 pixel margin on each side, so its area spans 1 to 31 on both axes.
const QRectF kBadge(1, 1, 30, 30);

using Glyph = std::function<void(QPainter&)>;

// Draws the rounded badge with corner radius 7, shading from top to bottom. It then leaves the
// painter with no pen and a white brush, so each glyph fills white unless the glyph changes the
// brush itself.
QImage icon(QColor top, QColor bottom, const Glyph& glyph)
{
    return render(int(kSize), int(kSize), [&](QPainter& p) {
        badge(p, kBadge, 7, top, bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        glyph(p);
    });
}

// The pixel size is rounded, so the 13.5 used for the two-letter marks becomes 14.
QFont logoFont(qreal px)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(qRound(px));
    f.setBold(true);
    return f;
}

// The default centre sits half a pixel below the middle of the canvas.
void letters(QPainter& p, const QString& text, qreal px, QPointF centre = QPointF(16, 16.5))
{
    p.drawPath(centredTextPath(text, logoFont(px), centre));
}

// Draws a head ellipse above c and a rounded body whose top is 0.8 * scale below c; at scale 1 the
// body is 17 wide and 11 tall.
void bust(QPainter& p, QPointF c, qreal scale)
{
    p.drawEllipse(c + QPointF(0, -5.5 * scale), 4.6 * scale, 4.8 * scale);
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - 8.5 * scale, c.y() + 0.8 * scale, 17 * scale, 11 * scale), 6 * scale,
                        6 * scale);
    p.drawPath(body);
}

// At scale 1.15 the body runs from y 17.4 to about 30.1. The clip at y 28 cuts it flat inside the
// badge, and save/restore drops the clip again.
void firstName(QPainter& p)
{
    p.save();
    p.setClipRect(QRectF(0, 0, 32, 28));
    bust(p, QPointF(16, 16.5), 1.15);
    p.restore();
}

// The family name: an identity card with a small portrait and name lines.
void familyName(QPainter& p)
{
    // The card is filled white first. The teal details after it match the badge's lower colour, so
    // they read as cut into the card.
    p.drawRoundedRect(QRectF(5, 8, 22, 16), 2.5, 2.5);
    p.setBrush(QColor(0, 120, 130));
    p.save();
    // The clip keeps the 0.55 bust inside the portrait box; without it the body would reach y
    // 23.5.
    p.setClipRect(QRectF(7, 10, 8, 12));
    bust(p, QPointF(11, 17), 0.55);
    p.restore();
    p.drawRoundedRect(QRectF(16.5, 12, 8, 2.2), 1, 1);
    p.drawRoundedRect(QRectF(16.5, 16, 8, 2.2), 1, 1);
    p.drawRoundedRect(QRectF(16.5, 20, 5.5, 2.2), 1, 1);
}

// Uniting the bubble and its tail gives one shape that is filled in a single pass. The purple "i"
// matches the badge's lower colour.
void aboutBubble(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(5, 5, 22, 17), 6, 6);
    QPainterPath tail;
    tail.moveTo(9, 20);
    tail.lineTo(8, 27);
    tail.lineTo(15, 21);
    p.drawPath(bubble.united(tail));
    p.setBrush(QColor(120, 50, 170));
    letters(p, "i", 15, QPointF(16, 13.5));
}

void handset(QPainter& p)
{
    QPainterPath phone;
    phone.moveTo(9.5, 6);
    phone.cubicTo(7, 6.5, 5.5, 9, 6.5, 12.5);
    phone.cubicTo(8.5, 19, 13, 23.5, 19.5, 25.5);
    phone.cubicTo(23, 26.5, 25.5, 25, 26, 22.5);
    phone.lineTo(26, 21.5);
    phone.lineTo(21.5, 18.5);
    phone.lineTo(19, 20.8);
    phone.cubicTo(15.5, 19, 13, 16.5, 11.2, 13);
    phone.lineTo(13.5, 10.5);
    phone.lineTo(10.5, 6);
    phone.closeSubpath();
    p.drawPath(phone);
}

// The flap is stroked in the badge's lower red over the white body, with round caps and joins so
// its three points stay soft.
void envelope(QPainter& p)
{
    const QRectF r(5, 9, 22, 15);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QPen(QColor(200, 50, 30), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(6.5, 10.5), QPointF(16, 18), QPointF(25.5, 10.5)});
}

void wireGlobe(QPainter& p)
{
    p.setPen(QPen(Qt::white, 1.7));
    p.setBrush(Qt::NoBrush);
    const QPointF c(16, 16);
    p.drawEllipse(c, 10.5, 10.5);
    p.drawEllipse(c, 4.5, 10.5);
    p.drawLine(QPointF(16, 5.5), QPointF(16, 26.5));
    p.drawLine(QPointF(5.5, 16), QPointF(26.5, 16));
    // drawArc takes sixteenths of a degree. The range 200 to 340 degrees is the lower half of an
    // ellipse near the top, and 20 to 160 is the upper half of one near the bottom, giving two
    // curved parallels.
    p.drawArc(QRectF(7, 1.5, 18, 9), 200 * 16, 140 * 16);
    p.drawArc(QRectF(7, 21.5, 18, 9), 20 * 16, 140 * 16);
}

void skypeCloud(QPainter& p)
{
    QPainterPath cloud;
    cloud.addEllipse(QPointF(16, 16), 10.5, 10.5);
    cloud.addEllipse(QPointF(9.5, 9.5), 5.5, 5.5);
    cloud.addEllipse(QPointF(22.5, 22.5), 5.5, 5.5);
    // With winding fill the three overlapping circles fill as one cloud. simplified() merges them
    // into one outline, so no overlap shows as a hole.
    cloud.setFillRule(Qt::WindingFill);
    p.drawPath(cloud.simplified());
    p.setBrush(QColor(0, 150, 220));
    letters(p, "S", 16);
}

void paperPlane(QPainter& p)
{
    // The white body comes first and the pale fold is drawn over it; the two shapes share the
    // points (26, 7) and (15.5, 20.5).
    p.drawPolygon(QPolygonF{QPointF(5, 15.5), QPointF(26, 7), QPointF(22, 25), QPointF(15.5, 20.5)});
    p.setBrush(QColor(200, 230, 250));
    p.drawPolygon(QPolygonF{QPointF(12.5, 18.5), QPointF(26, 7), QPointF(15.5, 20.5), QPointF(14, 25.5)});
}

void bird(QPainter& p)
{
    QPainterPath bird;
    bird.moveTo(5, 22);
    bird.cubicTo(11, 24, 17, 22, 20, 17);
    bird.cubicTo(22, 14, 22.5, 12, 22.5, 11);
    bird.lineTo(26, 8.5);
    bird.lineTo(22.5, 9);
    bird.cubicTo(21, 6.5, 17, 6.5, 15.8, 9.5);
    bird.cubicTo(15.2, 11, 15.4, 12, 15.6, 13);
    bird.cubicTo(11.5, 13, 8, 11, 6, 8.5);
    bird.cubicTo(5, 11, 6, 13.5, 8, 15);
    bird.cubicTo(7, 15, 6.3, 14.8, 5.8, 14.5);
    bird.cubicTo(6, 17, 8, 18.5, 10, 19);
    bird.cubicTo(8.5, 20.5, 7, 21.5, 5, 22);
    bird.closeSubpath();
    p.drawPath(bird);
}

void camera(QPainter& p)
{
    // The rounded body and the lens are outlines only. The pen and brush are reset afterwards so
    // the small dot is filled solid.
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 7, 18, 18), 5.5, 5.5);
    p.drawEllipse(QPointF(16, 16), 4.3, 4.3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(21.3, 10.8), 1.3, 1.3);
}

// Builds its own diagonal gradient badge, warm at the lower left and violet at the upper right,
// instead of going through icon(); camera() then draws white on it.
QImage instagram()
{
    return render(32, 32, [](QPainter& p) {
        QLinearGradient g(QPointF(2, 30), QPointF(30, 2));
        g.setColorAt(0.0, QColor(255, 200, 60));
        g.setColorAt(0.4, QColor(245, 60, 90));
        g.setColorAt(1.0, QColor(120, 50, 200));
        p.setPen(QPen(QColor(110, 30, 120), 0.8));
        p.setBrush(g);
        p.drawRoundedRect(kBadge, 8, 8);
        camera(p);
    });
}

// A shorter badge, 22 pixels high from y 5 to 27, carries a white play triangle.
QImage youTube()
{
    return render(32, 32, [](QPainter& p) {
        badge(p, QRectF(1, 5, 30, 22), 7, QColor(255, 40, 40), QColor(200, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{QPointF(12.5, 10), QPointF(22, 16), QPointF(12.5, 22)});
    });
}

} // namespace

// Writes the fourteen icons, each under its own name. The last two come from their own functions
// because their badges differ from the one icon() draws.
void makeProfileIcons()
{
    savePng("GAcName1", icon(QColor(255, 170, 40), QColor(230, 100, 0), firstName));
    savePng("GAcName2", icon(QColor(40, 200, 200), QColor(0, 120, 130), familyName));
    savePng("GAcAbout", icon(QColor(190, 110, 240), QColor(120, 50, 170), aboutBubble));
    savePng("GAcTelephone", icon(QColor(90, 220, 90), QColor(20, 150, 40), handset));
    savePng("GAcEMail", icon(QColor(255, 120, 90), QColor(200, 50, 30), envelope));
    savePng("GAcWebSite", icon(QColor(70, 150, 255), QColor(20, 70, 200), wireGlobe));
    savePng("GAcSkype", icon(QColor(60, 200, 255), QColor(0, 150, 220), skypeCloud));
    savePng("GAcOK", icon(QColor(255, 160, 40), QColor(235, 120, 0), [](QPainter& p) { letters(p, "OK", 13.5); }));
    savePng("GAcVK", icon(QColor(100, 150, 210), QColor(60, 100, 160), [](QPainter& p) { letters(p, "VK", 13.5); }));
    savePng("GAcTelegram", icon(QColor(80, 200, 250), QColor(20, 150, 220), paperPlane));
    savePng("GAcFaceBook", icon(QColor(60, 130, 250), QColor(20, 90, 220),
                                [](QPainter& p) { letters(p, "f", 24, QPointF(17.5, 18)); }));
    savePng("GAcTwitter", icon(QColor(90, 190, 250), QColor(20, 150, 230), bird));
    savePng("GAcInstagramm", instagram());
    savePng("GAcYouTube", youTube());
}

} // namespace Art
