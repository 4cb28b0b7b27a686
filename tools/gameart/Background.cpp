#include "Background.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Noise.h"
#include "Raster.h"

#include <cmath>
#include <vector>

using namespace ColorMath;

namespace Background {

namespace {

constexpr int width = 850;
constexpr int height = 600;

// A soft round glow, as of an out-of-focus light.
struct Glow
{
    double x, y, radius;
    unsigned colour;
    double strength;
};

std::vector<Glow> glows()
{
    // Spread over the window from a fixed sequence, so every run paints the same picture.
    static const unsigned hues[] = {0x4FD0E0, 0x7A6AE8, 0x40A0FF, 0xE0C070, 0x5AE0B0};
    std::vector<Glow> list;
    for (int i = 0; i < 34; ++i) {
        const double x = Noise::hash(i, 0, 41) * width;
        const double y = Noise::hash(i, 1, 43) * height;
        const double radius = 14 + 60 * Noise::hash(i, 2, 47);
        const double strength = 0.035 + 0.08 * Noise::hash(i, 3, 53);
        list.push_back({x, y, radius, hues[i % 5], strength});
    }
    return list;
}

} // namespace

QImage windowBackground()
{
    const std::vector<Glow> lights = glows();
    return Raster::render(QSize(width, height), [&](double x, double y) {
        // Deep blue, lighter toward the middle where the board lies.
        const double dx = (x - width / 2.0) / (width * 0.62);
        const double dy = (y - height / 2.0) / (height * 0.62);
        const double r = std::sqrt(dx * dx + dy * dy);
        Rgba c = mix(fromHex(0x1E4274), fromHex(0x07101F), smoothstep(0.0, 1.15, r));

        // Slow drifting veils of light.
        const double veil = Noise::fractal(x / 260.0, y / 200.0, 7, 4);
        c = mix(c, fromHex(0x3E7DB0), 0.22 * smoothstep(0.45, 0.85, veil));
        const double band = std::sin((x * 0.6 + y) / 95.0 + 3 * Noise::value(x / 300.0, y / 300.0, 3));
        c = mix(c, fromHex(0x2A5A8C), 0.06 * (band + 1) / 2);

        for (const Glow &g : lights) {
            const double d = std::hypot(x - g.x, y - g.y) / g.radius;
            if (d < 1.2) {
                const double disc = 1 - smoothstep(0.75, 1.05, d);
                const double rim = std::exp(-std::pow((d - 0.95) / 0.06, 2));
                c = mix(c, fromHex(g.colour), g.strength * (0.7 * disc + 0.5 * rim));
            }
        }
        // A whisper of grain keeps gradients from banding in the JPEG.
        const double grain = (Noise::value(x * 0.9, y * 0.9, 97) - 0.5) * 0.018;
        c.r += grain;
        c.g += grain;
        c.b += grain;
        return c;
    }, 1);
}

void paint(ArtSink &sink)
{
    sink.jpeg(QStringLiteral("BGB"), windowBackground(), QSize(width, height), 92);
}

} // namespace Background
