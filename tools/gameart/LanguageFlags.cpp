#include "LanguageFlags.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Raster.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace ColorMath;

namespace LanguageFlags {

namespace {

constexpr double Pi = 3.14159265358979;

// The cloth on the picture: its rectangle and how it waves.
constexpr double ClothLeft = 9, ClothTop = 14, ClothRight = 161, ClothBottom = 112;
constexpr double WaveHeight = 5.5;
constexpr double WaveCount = 1.15;

double waveOffset(double u)
{
    return WaveHeight * std::sin(2 * Pi * WaveCount * u + 0.5) * (0.35 + 0.65 * u);
}

double waveSlope(double u)
{
    return std::cos(2 * Pi * WaveCount * u + 0.5);
}

Rgba sample(const QImage &image, double x, double y)
{
    x = std::clamp(x, 0.0, image.width() - 1.0);
    y = std::clamp(y, 0.0, image.height() - 1.0);
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, image.width() - 1), y1 = std::min(y0 + 1, image.height() - 1);
    const double fx = x - x0, fy = y - y0;
    const Rgba top = mix(fromQRgba(image.pixel(x0, y0)), fromQRgba(image.pixel(x1, y0)), fx);
    const Rgba bottom = mix(fromQRgba(image.pixel(x0, y1)), fromQRgba(image.pixel(x1, y1)), fx);
    return mix(top, bottom, fy);
}

// One diagonal band of the flag, from corner to corner, offset sideways from the diagonal.
QPainterPath band(QPointF from, QPointF to, double nearSide, double farSide)
{
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    const QPointF normal(-dy / length, dx / length);
    QPainterPath path;
    path.moveTo(from + normal * nearSide);
    path.lineTo(to + normal * nearSide);
    path.lineTo(to + normal * farSide);
    path.lineTo(from + normal * farSide);
    path.closeSubpath();
    return path;
}

} // namespace

QImage unionFlag(QSize size)
{
    // Drawn in flag units: 60 across, 30 high, stretched to the picture.
    QImage flag(size, QImage::Format_ARGB32);
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 60.0, size.height() / 30.0);
    painter.fillRect(QRectF(0, 0, 60, 30), hex(0x012169));

    const QPointF centre(30, 15);
    const QPointF corners[4] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
    painter.setPen(Qt::NoPen);
    for (const QPointF &corner : corners)
        painter.fillPath(band(centre, corner, -3, 3), Qt::white);
    // The red saltire is counterchanged: in each quarter the red lies beside the diagonal,
    // on the side that turns clockwise, so the flag looks the same upside down.
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.setClipRect(QRectF(i == 1 || i == 2 ? 30 : 0, i >= 2 ? 15 : 0, 30, 15));
        painter.fillPath(band(corners[i], centre, 0, 2), hex(0xC8102E));
        painter.restore();
    }
    painter.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    painter.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    painter.fillRect(QRectF(27, 0, 6, 30), hex(0xC8102E));
    painter.fillRect(QRectF(0, 12, 60, 6), hex(0xC8102E));
    return flag;
}

QImage russianFlag(QSize size)
{
    QImage flag(size, QImage::Format_ARGB32);
    QPainter painter(&flag);
    const double third = size.height() / 3.0;
    painter.fillRect(QRectF(0, 0, size.width(), third + 1), Qt::white);
    painter.fillRect(QRectF(0, third, size.width(), third + 1), hex(0x0039A6));
    painter.fillRect(QRectF(0, 2 * third, size.width(), third + 1), hex(0xD52B1E));
    return flag;
}

QImage waving(const QImage &flat, QSize size)
{
    const double width = ClothRight - ClothLeft, height = ClothBottom - ClothTop;
    return Raster::render(size, [&](double x, double y) {
        const double u = (x - ClothLeft) / width;
        // A soft shadow of the cloth, a little below and right of it.
        const double su = (x - ClothLeft - 4) / width;
        const double sv = (y - ClothTop - 5 - waveOffset(std::clamp(su, 0.0, 1.0))) / height;
        const double outside = std::max({-su, su - 1, -sv, sv - 1, 0.0}) * width;
        Rgba shadow{0, 0, 0, 0.4 * (1 - smoothstep(0.0, 4.0, outside))};
        if (u < 0 || u > 1)
            return shadow;
        const double v = (y - ClothTop - waveOffset(u)) / height;
        if (v < 0 || v > 1)
            return shadow;
        Rgba c = sample(flat, u * (flat.width() - 1), v * (flat.height() - 1));
        // Folds: the slopes facing the light are brighter, those turning away darker.
        const double light = waveSlope(u);
        c = light > 0 ? mix(c, Rgba{1, 1, 1, 1}, 0.22 * light) : mix(c, Rgba{0, 0, 0, 1}, -0.3 * light);
        // A fine edge so the white parts hold against a light background.
        const double edge = std::min({u * width, (1 - u) * width, v * height, (1 - v) * height});
        c = mix(c, Rgba{0.2, 0.2, 0.25, 1}, 0.5 * (1 - smoothstep(0.0, 1.0, edge)));
        return c;
    });
}

void paint(ArtSink &sink)
{
    const QSize size(170, 130);
    const QSize flat(600, 390);
    sink.png(QStringLiteral("FlagEng"), waving(unionFlag(flat), size), size);
    sink.png(QStringLiteral("FlagRus"), waving(russianFlag(flat), size), size);
}

} // namespace LanguageFlags
