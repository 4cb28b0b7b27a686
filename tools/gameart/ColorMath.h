// Small colour and shaping helpers shared by the painters of the generator.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace ColorMath {

// A colour with straight (not premultiplied) channels in 0..1, alpha included.
struct Rgba
{
    // The defaults make a value-initialised colour opaque black.
    double r = 0, g = 0, b = 0, a = 1;
};

inline Rgba fromHex(unsigned rgb, double alpha = 1.0)
{
    // Bits 16–23 are red, 8–15 green and 0–7 blue, each mapped from 0..255 to 0..1.
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

inline Rgba mix(const Rgba &from, const Rgba &to, double t)
{
    // t is not clamped: 0 gives `from`, 1 gives `to`, and values outside 0..1 extrapolate, alpha
    // included.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

inline double smoothstep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    // Cubic ease: for example t = 0.5 gives 0.5, and the slope is zero at both edges.
    return t * t * (3 - 2 * t);
}

inline QRgb toQRgba(const Rgba &c)
{
    // Clamps, then rounds to the nearest byte; for example 0.5 → 127.5 → 128.
    auto byte = [](double v) { return int(std::lround(clamp01(v) * 255.0)); };
    return qRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

inline Rgba fromQRgba(QRgb c)
{
    return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0, qAlpha(c) / 255.0};
}

inline QColor hex(unsigned rgb, int alpha = 255)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), alpha);
}

} // namespace ColorMath
