#include "Scrolls.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Noise.h"
#include "Raster.h"

#include <cmath>

using namespace ColorMath;

namespace Scrolls {

namespace {

constexpr double Pi = 3.14159265358979;

// Paper of a middle tone: the pages carry white, blue, maroon and red lettering alike.
const Rgba PaperLight = fromHex(0xC29459);
const Rgba PaperDark = fromHex(0xA87942);
const Rgba PaperBurnt = fromHex(0x6E4419);

// The rules page's field under its white body text: the paper is stained dark there, so that
// white lettering reads on it (its lightest paper stays under a fifth of white's luminance).
struct DarkField
{
    double left, top, right, bottom, radius, feather, depth;
};
const DarkField RulesField{110, 108, 630, 438, 28, 10, 0.58};
const Rgba FieldStain = fromHex(0x3A220C);

struct Geometry
{
    double width, height, thickness;
    double rollLeft, rollRight; // the cylinders' straight part
    double capRadius;           // horizontal radius of the rolled ends
    double topAxis, bottomAxis; // the cylinders' axes
    double paperLeft, paperRight;
};

Geometry geometryOf(QSize size, double thickness)
{
    Geometry g;
    g.width = size.width();
    g.height = size.height();
    g.thickness = thickness;
    g.capRadius = thickness * 0.2;
    g.rollLeft = 1.5 + g.capRadius;
    g.rollRight = g.width - 1.5 - g.capRadius;
    g.topAxis = 1.5 + thickness / 2;
    g.bottomAxis = g.height - 1.5 - thickness / 2;
    g.paperLeft = g.width * 0.045;
    g.paperRight = g.width - g.width * 0.045;
    return g;
}

// The sheet's own colour: blotches, fibres and age toward its edges.
Rgba paper(const Geometry &g, double x, double y, double edgeDistance)
{
    const double scale = std::max(g.width, g.height) / 740.0;
    const double blotch = Noise::fractal(x / (90 * scale), y / (90 * scale), 5, 5);
    const double fibre = Noise::fractal(x / 3.0, y / 14.0, 17, 2);
    Rgba c = mix(PaperLight, PaperDark, 0.6 * smoothstep(0.3, 0.8, blotch));
    c = mix(c, PaperDark, 0.15 * fibre);
    const double stain = Noise::fractal(x / (40 * scale) + 100, y / (40 * scale), 23, 3);
    c = mix(c, fromHex(0x9A6A36), 0.2 * smoothstep(0.62, 0.8, stain));
    const double burn = 1 - smoothstep(0.0, 22 * scale + 4, edgeDistance);
    return mix(c, PaperBurnt, 0.75 * burn * burn);
}

// The rolled end of the paper: a spiral seen end-on.
Rgba rollEnd(double u, double v)
{
    const double rho = std::hypot(u, v);
    const double theta = std::atan2(v, u);
    const double turns = 3.2;
    const double phase = rho * turns - theta / (2 * Pi);
    const double line = 1 - smoothstep(0.0, 0.18, std::abs(phase - std::round(phase)));
    Rgba c = mix(fromHex(0xB88850), fromHex(0x7A4E22), smoothstep(0.0, 1.0, rho));
    return mix(c, fromHex(0x4A2C0E), 0.8 * line);
}

// One of the two rolls at a point, or nothing (alpha 0) off it.
Rgba roll(const Geometry &g, double axis, double x, double y)
{
    const double half = g.thickness / 2;
    const double v = (y - axis) / half;
    if (std::abs(v) > 1)
        return {0, 0, 0, 0};
    const double reach = g.capRadius * std::sqrt(std::max(0.0, 1 - v * v));
    if (x < g.rollLeft - reach || x > g.rollRight + reach)
        return {0, 0, 0, 0};
    if (x < g.rollLeft + reach && x < g.width / 2)
        return rollEnd((x - g.rollLeft) / g.capRadius, v);
    if (x > g.rollRight - reach && x > g.width / 2)
        return rollEnd((x - g.rollRight) / g.capRadius, v);

    // The cylinder, lit from above: bright on its upper side, a highlight line, dark beneath.
    const double nz = std::sqrt(std::max(0.0, 1 - v * v));
    const double light = std::max(0.0, -0.55 * v + 0.8 * nz);
    Rgba c = mix(fromHex(0x5E3A16), fromHex(0xE2BC84), light);
    c = mix(c, fromHex(0xFFF0D0), 0.45 * std::exp(-std::pow((v + 0.5) / 0.12, 2)));
    const double grain = Noise::fractal(x / 30.0, v * 2, 31, 3);
    c = mix(c, fromHex(0x8A5A2A), 0.15 * grain);
    // Worn ends of the roll.
    const double wear = 1 - smoothstep(0.0, g.thickness * 0.6, std::min(x - g.rollLeft, g.rollRight - x));
    return mix(c, fromHex(0x6A4420), 0.4 * wear);
}

// How far (0 .. 1) a point lies inside the dark field, with a soft edge.
double insideField(const DarkField &f, double x, double y)
{
    const double dx = std::max({f.left + f.radius - x, 0.0, x - (f.right - f.radius)});
    const double dy = std::max({f.top + f.radius - y, 0.0, y - (f.bottom - f.radius)});
    const double outside = std::hypot(dx, dy) - f.radius; // negative inside
    return 1 - smoothstep(-f.feather, 0.0, outside);
}

Rgba sheet(const Geometry &g, double x, double y)
{
    if (y < g.topAxis || y > g.bottomAxis)
        return {0, 0, 0, 0};
    // Slightly wavy, torn-looking side edges.
    const double scale = g.height / 540.0;
    const double wobbleLeft = (2.5 * std::sin(y / (23 * scale)) + 3 * Noise::value(y / 9.0, 1, 61)) * scale;
    const double wobbleRight = (2.5 * std::sin(y / (19 * scale) + 1) + 3 * Noise::value(y / 9.0, 2, 67)) * scale;
    const double left = g.paperLeft + wobbleLeft;
    const double right = g.paperRight - wobbleRight;
    if (x < left || x > right)
        return {0, 0, 0, 0};
    const double edge = std::min(x - left, right - x);
    Rgba c = paper(g, x, y, edge);
    // The rolls cast a soft shadow onto the sheet.
    const double fromTop = y - (g.topAxis + g.thickness / 2);
    const double fromBottom = (g.bottomAxis - g.thickness / 2) - y;
    const double reach = g.thickness * 0.35;
    c = mix(c, fromHex(0x3A220C), 0.55 * (1 - smoothstep(0.0, reach, fromTop)));
    c = mix(c, fromHex(0x3A220C), 0.35 * (1 - smoothstep(0.0, reach * 0.7, fromBottom)));
    return c;
}

} // namespace

QImage scroll(QSize size, double rollThickness, const DarkField *field)
{
    const Geometry g = geometryOf(size, rollThickness);
    return Raster::render(size, [g, field](double x, double y) {
        for (double axis : {g.topAxis, g.bottomAxis}) {
            const Rgba r = roll(g, axis, x, y);
            if (r.a > 0)
                return r;
        }
        Rgba c = sheet(g, x, y);
        if (field && c.a > 0)
            c = mix(c, FieldStain, field->depth * insideField(*field, x, y));
        return c;
    }, 3);
}

QImage scroll(QSize size, double rollThickness)
{
    return scroll(size, rollThickness, nullptr);
}

void paint(ArtSink &sink)
{
    sink.png(QStringLiteral("Svitok1"), scroll(QSize(740, 540), 44), {740, 540});
    sink.png(QStringLiteral("RulesPage"), scroll(QSize(740, 540), 44, &RulesField), {740, 540});
    sink.png(QStringLiteral("Svitok2"), scroll(QSize(180, 130), 17), {180, 130});
}

} // namespace Scrolls
