// Smooth pseudo-random noise for textures (parchment, wood, the background's light), the same
// on every run so the pictures are reproducible.
#pragma once

namespace Noise {

// A uniform pseudo-random number in 0..1 for an integer pair.
double hash(int x, int y, unsigned seed);

// Value noise in 0..1 with smooth interpolation; `seed` picks an independent field.
double value(double x, double y, unsigned seed);

// Sum of `octaves` layers of value noise, each twice as fine and half as strong; 0..1.
double fractal(double x, double y, unsigned seed, int octaves);

} // namespace Noise
