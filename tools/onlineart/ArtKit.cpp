/*
 * Turns painted frames into image files under one output root. The root and the list of written
 * paths are file-wide state: setOutputRoot must come before any save, because every path is built
 * from it. savePng, saveJpeg and saveGif write into the rcdata, jpeg and gif folders, creating
 * them as needed. Each successful write is recorded for writtenFiles, and any failure prints a
 * message and ends the process with status 1. render draws at a larger scale and shrinks the
 * result for smooth edges; the remaining helpers are drawing pieces shared by the artworks.
 */
#include "ArtKit.h"

#include <QDir>
#include <QFontMetricsF>
#include <QProcess>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Art {
namespace {

QString g_root;
std::vector<QString> g_written;

QString pathFor(const QString& folder, const QString& file)
{
    // mkpath creates the folder and any missing parents.
    QDir dir(g_root + "/" + folder);
    if (!dir.exists())
        dir.mkpath(".");
    return dir.filePath(file);
}

void fail(const QString& what)
{
    std::fprintf(stderr, "onlineart: %s\n", qPrintable(what));
    std::exit(1);
}

void runConvert(const QStringList& args)
{
    QProcess convert;
    convert.start("convert", args);
    // The call fails when the tool cannot start, runs longer than two minutes (120000 ms) or exits
    // with a nonzero status.
    if (!convert.waitForFinished(120000) || convert.exitCode() != 0)
        fail("ImageMagick convert failed: " + QString::fromLocal8Bit(convert.readAllStandardError()));
}

// Alpha is either fully on or fully off in a GIF: cut it at one half.
QImage binaryAlpha(const QImage& frame)
{
    QImage out = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // A pixel with alpha 127 becomes fully transparent black; one with alpha 128 keeps its
            // colour and becomes fully opaque.
            line[x] = qAlpha(c) < 128 ? qRgba(0, 0, 0, 0) : qRgba(qRed(c), qGreen(c), qBlue(c), 255);
        }
    }
    return out;
}

} // namespace

void setOutputRoot(const QString& root) { g_root = root; }

const std::vector<QString>& writtenFiles() { return g_written; }

void savePng(const QString& name, const QImage& image)
{
    const QString path = pathFor("rcdata", name + ".png");
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
        fail("cannot write " + path);
    g_written.push_back(path);
}

void saveJpeg(const QString& name, const QImage& image, int quality)
{
    const QString path = pathFor("jpeg", name + ".jpg");
    // RGB32 drops the alpha channel, since JPEG stores none.
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", quality))
        fail("cannot write " + path);
    g_written.push_back(path);
}

void saveGif(const QString& name, const std::vector<QImage>& frames, int delayCs)
{
    QTemporaryDir work;
    if (!work.isValid())
        fail("no temporary folder for " + name);
    QStringList framePaths;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Frame names are zero-padded to three digits, such as frame007.png.
        const QString path = work.filePath(QString("frame%1.png").arg(i, 3, 10, QChar('0')));
        binaryAlpha(frames[i]).save(path, "PNG");
        framePaths << path;
    }
    const QString palette = work.filePath("palette.png");
    // All frames are joined side by side and reduced to 255 colours together, so every frame is
    // remapped to one shared palette.
    runConvert(QStringList(framePaths) << "+append" << "+dither" << "-colors" << "255" << palette);
    const QString path = pathFor("gif", name + ".gif");
    // The delay is in hundredths of a second, loop 0 repeats without end, and Background disposal
    // clears each frame's area before the next is drawn.
    runConvert(QStringList{"-delay", QString::number(delayCs), "-loop", "0", "-dispose", "Background"}
               << framePaths << "+dither" << "-remap" << palette << path);
    g_written.push_back(path);
}

QImage render(int w, int h, const DrawFn& draw, QColor fill, int factor)
{
    // The draw code works in target coordinates because the painter is scaled by `factor`: a 35 x
    // 35 image with factor 4 is painted at 140 x 140 and then smoothly shrunk.
    QImage big(w * factor, h * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(fill);
    {
        QPainter p(&big);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        p.scale(factor, factor);
        draw(p);
    }
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QFont latinFont(qreal pixelSize, bool bold)
{
    QFont f("Comic Neue");
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    return f;
}

QFont cyrillicFont(qreal pixelSize, bool bold)
{
    QFont f("Comfortaa");
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    return f;
}

QPainterPath textPath(const QString& text, const QFont& font, qreal x, qreal y)
{
    QPainterPath path;
    path.addText(x, y, font, text);
    return path;
}

QPainterPath centredTextPath(const QString& text, const QFont& font, QPointF c)
{
    QPainterPath path = textPath(text, font, 0, 0);
    const QRectF box = path.boundingRect();
    // The text's bounding box, not its baseline, is centred on `c`.
    path.translate(c - box.center());
    return path;
}

void glossyBall(QPainter& p, QPointF c, qreal r, QColor base)
{
    QRadialGradient body(c + QPointF(-r * 0.3, -r * 0.35), r * 1.35);
    body.setColorAt(0.0, base.lighter(150));
    body.setColorAt(0.55, base);
    body.setColorAt(1.0, base.darker(220));
    p.setPen(QPen(base.darker(260), r * 0.09));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    QRadialGradient gloss(c + QPointF(-r * 0.25, -r * 0.45), r * 0.6);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 220));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - r * 0.75, c.y() - r * 0.85, r * 1.2, r * 0.85));
}

void badge(QPainter& p, const QRectF& r, qreal radius, QColor top, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(150), std::max<qreal>(0.8, r.width() / 40.0)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    const qreal inset = r.width() * 0.06;
    p.drawRoundedRect(QRectF(r.left() + inset, r.top() + inset, r.width() - 2 * inset, r.height() * 0.45),
                      radius * 0.8, radius * 0.8);
}

void shadow(QPainter& p, const QRectF& r, qreal opacity)
{
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, int(255 * opacity)));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(r.center());
    // The circular gradient is squashed vertically to fill `r`: a 40 x 10 rectangle is scaled by
    // 0.25 about its centre; save and restore keep the caller's transform.
    p.scale(1.0, r.height() / r.width());
    p.translate(-r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
    p.restore();
}

QColor clubTabColor(int y)
{
    // Colours run from (100, 100, 255) at y = 0 to (100, 255, 255) at y = 451, with only green
    // changing; y = 225 gives green 100 + 155 × 0.499 ≈ 177.
    const double t = double(y) / 451.0;
    const auto channel = [t](int a, int b) { return int(std::nearbyint(a - (a - b) * t)); };
    return QColor(channel(100, 100), channel(100, 255), channel(255, 255));
}

QPointF polar(QPointF c, qreal r, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    // Angles grow clockwise on screen because y points down, so -90 degrees is straight up.
    return c + QPointF(std::cos(a), std::sin(a)) * r;
}

QColor mix(QColor a, QColor b, qreal t)
{
    // Every channel, alpha included, moves linearly: t = 0 gives `a` and t = 1 gives `b`.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace Art
