#include "Figures.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Palette.h"
#include "Raster.h"

#include <QPainter>

#include <cmath>

using namespace ColorMath;

namespace Figures {

namespace {

const Rgba White{1, 1, 1, 1};
const Rgba Black{0, 0, 0, 1};

// The silver of the splash panel the squares travel on.
constexpr unsigned SplashSilver = 0xC0C0C0;

Rgba lighten(const Rgba &c, double t)
{
    return mix(c, White, t);
}

Rgba darken(const Rgba &c, double t)
{
    return mix(c, Black, t);
}

// Shading of a glossy ball seen from the front, at a point given in units of the radius
// (u, v in -1..1, v downward) with d = the distance from the centre.
Rgba ballShade(const Rgba &base, double u, double v, double d)
{
    const double nz = std::sqrt(std::max(0.0, 1 - d * d));
    const double lx = -0.45, ly = -0.62, lz = 0.64;
    const double diffuse = std::max(0.0, u * lx + v * ly + nz * lz);
    Rgba c = mix(darken(base, 0.55), lighten(base, 0.12), std::min(1.0, 0.25 + 0.85 * diffuse));

    // Light passing through the ball brightens its lower part.
    const double glow = smoothstep(0.15, 0.9, v) * (1 - smoothstep(0.8, 1.0, d));
    c = mix(c, lighten(base, 0.35), 0.6 * glow);

    // Darker rim, then the gloss cap and the highlight spot.
    c = mix(c, darken(base, 0.5), 0.55 * smoothstep(0.78, 1.0, d));
    const double eu = u / 0.66, ev = (v + 0.44) / 0.40;
    const double inCap = 1 - smoothstep(0.85, 1.0, std::hypot(eu, ev));
    const double capFade = 1 - smoothstep(-1.0, 0.9, ev);
    c = mix(c, White, 0.88 * inCap * (0.25 + 0.75 * capFade));
    const double spot = std::exp(-((u + 0.3) * (u + 0.3) + (v + 0.55) * (v + 0.55)) / 0.01);
    c = mix(c, White, 0.9 * spot);
    return c;
}

} // namespace

QImage disc(unsigned base, int size)
{
    const Rgba body = fromHex(base);
    const double radius = size / 2.0 - 1.6;
    const double cx = size / 2.0 - 0.5, cy = size / 2.0 - 0.7;
    return Raster::render(QSize(size, size), [=](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double d = std::hypot(dx, dy) / radius;
        // A soft shadow below and right of the ball.
        const double sd = std::hypot(x - cx - 0.8, y - cy - 1.3);
        Rgba c{0, 0, 0, 0.5 * (1 - smoothstep(radius - 1.0, radius + 1.6, sd))};
        if (d < 1) {
            Rgba ball = ballShade(body, dx / radius, dy / radius, d);
            // A crisp dark outline keeps the ball apart from the cell.
            ball = mix(ball, darken(body, 0.65), 0.7 * smoothstep(radius - 1.1, radius - 0.2, d * radius));
            c = ball;
        }
        return c;
    });
}

QImage tile(unsigned base, int size)
{
    const Rgba body = fromHex(base);
    const double bevel = size * 0.1;
    const double corner = size * 0.08;
    const double centre = size / 2.0;
    return Raster::render(QSize(size, size), [=](double x, double y) {
        // Rounded square: distance to the nearest edge, corners rounded.
        const double qx = std::max(std::abs(x - centre) - (centre - corner), 0.0);
        const double qy = std::max(std::abs(y - centre) - (centre - corner), 0.0);
        if (std::hypot(qx, qy) > corner)
            return Rgba{0, 0, 0, 0};
        const double edge = std::min(std::min(x, y), std::min(size - x, size - y));

        // Face: light from the top left, a glassy upper half.
        const double t = y / size;
        Rgba c = mix(lighten(body, 0.12), darken(body, 0.25), t);
        const double gloss = (1 - smoothstep(0.0, 0.55, t)) * 0.35;
        c = mix(c, White, gloss);

        // An engraved ring in the middle: the figure that settled into its block.
        const double r = std::hypot(x - centre, y - centre) / (size * 0.3);
        const double ring = (1 - smoothstep(0.06, 0.16, std::abs(r - 0.9)));
        const double toward = ((x - centre) + (y - centre)) / (std::max(r, 0.05) * size * 0.3 * 1.4142);
        const Rgba wall = mix(darken(body, 0.4), lighten(body, 0.45), smoothstep(-0.8, 0.8, toward));
        c = mix(c, wall, 0.6 * ring);
        if (r < 0.82)
            c = mix(c, lighten(body, 0.2), 0.25 * (1 - r));

        // Bevel: lit top and left, shaded bottom and right.
        if (edge < bevel) {
            const bool lit = std::min(x, y) <= std::min(size - x, size - y);
            const double depth = 1 - edge / bevel;
            c = lit ? mix(c, White, 0.45 * depth + 0.1) : mix(c, Black, 0.4 * depth + 0.08);
        }
        // A thin dark seam around the tile.
        c = mix(c, darken(body, 0.7), 0.8 * (1 - smoothstep(0.0, 1.0, edge)));
        return c;
    });
}

void paint(ArtSink &sink)
{
    int number = 1;
    for (const Palette::FigureColour &colour : Palette::figureColours()) {
        const QString letter = QString(QChar(colour.letter));
        sink.png(QStringLiteral("CI") + letter, disc(colour.base, 36), {36, 36});
        sink.png(QStringLiteral("SQ") + letter, tile(colour.base, 42), {42, 42});

        // The splash squares move a pixel per frame without erasing: a silver margin wipes
        // the trail they leave on the silver panel.
        QImage square(38, 38, QImage::Format_ARGB32);
        square.fill(hex(SplashSilver));
        QPainter painter(&square);
        painter.drawImage(2, 2, tile(colour.base, 34));
        painter.end();
        sink.png(QStringLiteral("Square%1").arg(number++), square, {38, 38});
    }
}

} // namespace Figures
