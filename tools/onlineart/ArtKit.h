#pragma once
// Shared tools of the online-art generator: where the files go, how PNG, JPEG and GIF
// files are written, supersampled canvases, fonts and the drawing motifs several
// pictures share (glossy balls, rounded badges, the club tab's gradient).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <vector>

namespace Art {

// The resources folder that receives rcdata/, jpeg/ and gif/.
void setOutputRoot(const QString& root);

// Every picture written is listed here, for the summary the generator prints.
const std::vector<QString>& writtenFiles();

// Writes rcdata/NAME.png as 8-bit RGBA.
void savePng(const QString& name, const QImage& image);
// Writes jpeg/NAME.jpg.
void saveJpeg(const QString& name, const QImage& image, int quality = 92);
// Writes gif/NAME.gif, looping for ever, every frame shown delayCs hundredths of a second.
// Frames are remapped to one shared palette, so opaque backgrounds do not flicker; pixels
// with alpha below one half become transparent.
void saveGif(const QString& name, const std::vector<QImage>& frames, int delayCs);

using DrawFn = std::function<void(QPainter&)>;
// Draws at factor times the size on a transparent (or filled) canvas and scales the
// result down smoothly, which gives soft edges to everything, clip paths included.
// The painter's coordinates are those of the final w x h picture.
QImage render(int w, int h, const DrawFn& draw, QColor fill = Qt::transparent, int factor = 4);

// Fonts: the game's rounded comic face for Latin text, a face with Cyrillic for Russian.
QFont latinFont(qreal pixelSize, bool bold = true);
QFont cyrillicFont(qreal pixelSize, bool bold = true);
// The outline of a text whose baseline starts at (x, y).
QPainterPath textPath(const QString& text, const QFont& font, qreal x, qreal y);
// The outline of a text centred on the point c (by its visible bounds).
QPainterPath centredTextPath(const QString& text, const QFont& font, QPointF c);

// A shiny ball: base colour, darker rim, soft highlight at the top left.
void glossyBall(QPainter& p, QPointF c, qreal r, QColor base);
// A rounded square app-style badge with a top-to-bottom gradient and a thin darker rim.
void badge(QPainter& p, const QRectF& r, qreal radius, QColor top, QColor bottom);
// A soft shadow ellipse under an object.
void shadow(QPainter& p, const QRectF& r, qreal opacity = 0.35);

// The colour of row y of a club tab picture: #6464FF at the top, #64FFFF at the bottom
// of its 452 rows, each channel rounded the way the club window rounds it.
QColor clubTabColor(int y);
// The point at distance r from c in the direction of the angle (degrees, clockwise from +x).
QPointF polar(QPointF c, qreal r, qreal degrees);
// Mixes a and b, t = 0 gives a.
QColor mix(QColor a, QColor b, qreal t);

} // namespace Art
