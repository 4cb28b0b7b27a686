/*
 * Gives reproducible pseudo-random values: lattice hashes an integer point and a seed to a number
 * in 0..1, value blends the four lattice corners around a point through a smooth fade, and fractal
 * sums several such fields. The same inputs always give the same output.
 */
#include "Noise.h"

#include <cmath>
#include <cstdint>

namespace Noise {

namespace {

double lattice(int x, int y, unsigned seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 24 bits and divides by their maximum, so the result lies in 0..1 with both
    // ends reachable.
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double fade(double t)
{
    // 6t⁵ − 15t⁴ + 10t³ has zero slope at 0 and 1, so neighbouring cells join without creases.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double hash(int x, int y, unsigned seed)
{
    return lattice(x, y, seed);
}

double value(double x, double y, unsigned seed)
{
    // floor rather than truncation, so negative coordinates pick the cell to their left: x = −0.3
    // gives x0 = −1 and a fraction of 0.7.
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = fade(x - x0);
    const double fy = fade(y - y0);
    const double top = lattice(x0, y0, seed) + (lattice(x0 + 1, y0, seed) - lattice(x0, y0, seed)) * fx;
    const double bottom = lattice(x0, y0 + 1, seed) + (lattice(x0 + 1, y0 + 1, seed) - lattice(x0, y0 + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

double fractal(double x, double y, unsigned seed, int octaves)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave shifts the seed by 101, so the layers are independent fields and not one
        // field repeated at finer scales.
        sum += value(x, y, seed + unsigned(i) * 101u) * amplitude;
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1. With 3 octaves the weight is 1 +
    // 0.5 + 0.25 = 1.75.
    return sum / weight;
}

} // namespace Noise
