#include "Raster.h"

namespace Raster {

using ColorMath::Rgba;

QImage render(QSize size, const Shader &shader, int samples)
{
    QImage image(size, QImage::Format_ARGB32);
    const double step = 1.0 / samples;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Average premultiplied, so edges keep their colour as they fade out.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgba c = shader(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const double n = double(samples * samples);
            Rgba pixel{0, 0, 0, a / n};
            if (a > 0)
                pixel = {r / a, g / a, b / a, a / n};
            image.setPixel(x, y, ColorMath::toQRgba(pixel));
        }
    }
    return image;
}

Rgba over(const Rgba &top, const Rgba &bottom)
{
    const double a = top.a + bottom.a * (1 - top.a);
    if (a <= 0)
        return {0, 0, 0, 0};
    auto channel = [&](double t, double b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

} // namespace Raster
