// Pixel-by-pixel painting with anti-aliasing: a shape is described as a function that gives
// the colour and coverage at any point, and is sampled several times per pixel.
#pragma once

#include "ColorMath.h"

#include <QImage>

#include <functional>

namespace Raster {

// The colour (with its coverage as alpha) at a point of the picture, in pixel units
// (the pixel (0, 0) spans 0..1).
using Shader = std::function<ColorMath::Rgba(double x, double y)>;

// Renders `shader` into a transparent ARGB32 picture, sampling it samples x samples times per pixel.
QImage render(QSize size, const Shader &shader, int samples = 4);

// Lays `top` over `bottom` (straight alpha, "source over").
ColorMath::Rgba over(const ColorMath::Rgba &top, const ColorMath::Rgba &bottom);

// Softens a picture (alpha included) with a blur of about `radius` pixels.
QImage blur(const QImage &image, int radius);

} // namespace Raster
