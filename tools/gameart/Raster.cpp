/*
 * Turns shaders into images and softens images. render samples a shader on a grid inside each
 * pixel and averages the samples with colour weighted by coverage. over composites two
 * straight-alpha colours. blur works on premultiplied pixels and runs three
 * horizontal-then-vertical box passes before converting back to straight ARGB32.
 */
#include "Raster.h"

#include <algorithm>
#include <vector>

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
                    // Samples sit at the centres of a samples × samples grid. With 4 samples, the
                    // offsets are 0.125, 0.375, 0.625 and 0.875 of the pixel.
                    const Rgba c = shader(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const double n = double(samples * samples);
            Rgba pixel{0, 0, 0, a / n};
            // If every sample was transparent, a is 0 and the pixel stays transparent black, which
            // avoids dividing by zero.
            if (a > 0)
                pixel = {r / a, g / a, b / a, a / n};
            image.setPixel(x, y, ColorMath::toQRgba(pixel));
        }
    }
    return image;
}

Rgba over(const Rgba &top, const Rgba &bottom)
{
    // Combined coverage for "source over". A top alpha of 0.5 over a bottom alpha of 0.5 gives
    // 0.75.
    const double a = top.a + bottom.a * (1 - top.a);
    if (a <= 0)
        return {0, 0, 0, 0};
    auto channel = [&](double t, double b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

namespace {

// One pass of a box blur along rows (horizontal) or columns, on premultiplied pixels.
void boxPass(QImage &image, int radius, bool horizontal)
{
    const int w = image.width(), h = image.height();
    const int lines = horizontal ? h : w, length = horizontal ? w : h;
    std::vector<double> sums(4), buffer(size_t(length) * 4);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> QRgb & {
            return reinterpret_cast<QRgb *>(image.scanLine(horizontal ? line : i))[horizontal ? i : line];
        };
        // Results go into the buffer first, so every average in a line reads unblurred pixels.
        // They are written back only after the whole line is done.
        for (int i = 0; i < length; ++i) {
            double acc[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                const int j = std::clamp(i + k, 0, length - 1);
                // Positions beyond either end count as transparent zero rather than repeating the
                // edge pixel. Edges therefore fade out, and the division below still counts them.
                const QRgb p = (j >= 0 && i + k >= 0 && i + k < length) ? at(j) : 0;
                acc[0] += qRed(p);
                acc[1] += qGreen(p);
                acc[2] += qBlue(p);
                acc[3] += qAlpha(p);
            }
            for (int c = 0; c < 4; ++c)
                buffer[size_t(i) * 4 + c] = acc[c] / (2 * radius + 1);
        }
        for (int i = 0; i < length; ++i) {
            const double *b = &buffer[size_t(i) * 4];
            at(i) = qRgba(int(b[0] + 0.5), int(b[1] + 0.5), int(b[2] + 0.5), int(b[3] + 0.5));
        }
    }
}

} // namespace

QImage blur(const QImage &image, int radius)
{
    // Works premultiplied, so the colour of transparent pixels does not bleed into visible ones.
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes approximate a Gaussian. A radius of 6 gives a step of 3, so each pass
    // averages 7 pixels. Any radius below 2 still blurs by 1.
    const int step = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(work, step, true);
        boxPass(work, step, false);
    }
    return work.convertToFormat(QImage::Format_ARGB32);
}

} // namespace Raster
