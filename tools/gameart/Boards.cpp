#include "Boards.h"

#include "ArtSink.h"
#include "ColorMath.h"
#include "Noise.h"
#include "Raster.h"

#include <QPainter>

#include <cmath>
#include <functional>

using namespace ColorMath;

namespace Boards {

namespace {

// Width of the frame from its outer edge to the grid, and the rounding of its outer corners.
constexpr double FrameWidth = 47;
constexpr double OuterCorner = 14;
// Where the light comes from (top left), as a unit vector pointing toward it.
constexpr double LightX = -0.6, LightY = -0.8;

struct Box
{
    double left, top, right, bottom;
};

// Signed distance to a rectangle with rounded corners: negative inside.
double roundedBoxDistance(const Box &box, double corner, double x, double y)
{
    const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const double qx = std::abs(x - cx) - ((box.right - box.left) / 2 - corner);
    const double qy = std::abs(y - cy) - ((box.bottom - box.top) / 2 - corner);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - corner;
}

// The outward direction of a distance field at a point, from finite differences.
void gradient(const std::function<double(double, double)> &field, double x, double y, double &gx, double &gy)
{
    const double e = 0.25;
    gx = field(x + e, y) - field(x - e, y);
    gy = field(x, y + e) - field(x, y - e);
    const double length = std::hypot(gx, gy);
    if (length > 0) {
        gx /= length;
        gy /= length;
    }
}

// Polished mahogany, the grain running along the side of the frame the point lies on.
Rgba wood(double along, double across, unsigned seed)
{
    const double warp = Noise::fractal(along * 0.015, across * 0.08, seed, 4);
    const double grain = 0.5 + 0.5 * std::sin(across * 0.9 + warp * 18.0);
    const double fleck = Noise::fractal(along * 0.2, across * 0.6, seed + 7, 2);
    Rgba c = mix(fromHex(0x4A1F0C), fromHex(0x86421C), 0.35 + 0.45 * grain * (0.6 + 0.4 * fleck));
    return c;
}

// Shaded gold of a narrow bead whose surface faces `facing` (-1 away from, 1 toward the light).
Rgba gold(double facing)
{
    return facing >= 0 ? mix(fromHex(0xB8862B), fromHex(0xFFF0B0), facing)
                       : mix(fromHex(0xB8862B), fromHex(0x5A3A0A), -facing);
}

QImage frame(int boardSize)
{
    const int side = boardSide(boardSize);
    const double origin = boardOrigin(boardSize);
    const double gridEnd = origin + CellSize * boardSize;
    const Box grid{origin, origin, gridEnd, gridEnd};
    const Box outer{origin - FrameWidth, origin - FrameWidth, gridEnd + FrameWidth, gridEnd + FrameWidth};
    const Box shadow{outer.left + 5, outer.top + 7, outer.right + 5, outer.bottom + 7};
    const auto outerField = [=](double x, double y) { return roundedBoxDistance(outer, OuterCorner, x, y); };
    const auto gridField = [=](double x, double y) { return roundedBoxDistance(grid, 0.0, x, y); };

    return Raster::render(QSize(side, side), [=](double x, double y) {
        const double dOut = -outerField(x, y); // inside the frame's outline: positive
        const double dIn = gridField(x, y);    // outside the grid: positive
        if (dOut < 0) {
            const double s = roundedBoxDistance(shadow, OuterCorner + 4, x, y);
            return Rgba{0, 0, 0, 0.55 * (1 - smoothstep(-6, 8, s))};
        }
        if (dIn < 0)
            return Rgba{0, 0, 0, 1}; // the cells are laid in afterwards

        double ox, oy, ix, iy;
        gradient(outerField, x, y, ox, oy);
        gradient(gridField, x, y, ix, iy);
        const double outerFacing = ox * LightX + oy * LightY;  // outer slope faces outward
        const double innerFacing = -(ix * LightX + iy * LightY); // inner slope faces the grid

        // Along / across coordinates for the grain: mitred at the corners like a real frame.
        const double cx = (grid.left + grid.right) / 2;
        const bool horizontalSide = std::abs(y - cx) > std::abs(x - cx);
        const double along = horizontalSide ? x : y;
        const double across = horizontalSide ? std::abs(y - cx) : std::abs(x - cx);
        Rgba c = wood(along, across, horizontalSide ? 11u : 29u);

        // The moulding: a gold bead outside, a rounded wooden cushion, a gold bead inside, and a
        // dark lip where the grid sinks in.
        if (dOut < 4.5) {
            const double t = dOut / 4.5; // across the bead: outer slope, crest, inner slope
            c = gold(outerFacing * (1 - 2 * t) + 0.15);
            c = mix(c, fromHex(0x2A1404), 0.6 * (1 - smoothstep(0.0, 1.0, dOut)));
        } else if (dIn > 8.5) {
            const double t = (dOut - 4.5) / (FrameWidth - 13.0); // 0 outside .. 1 inside
            const double slope = std::cos(t * 3.14159) * 0.55;    // cushion: faces out, then in
            const double facing = slope > 0 ? outerFacing * slope : -innerFacing * slope;
            c = facing > 0 ? mix(c, fromHex(0xE8B080), 0.45 * facing) : mix(c, fromHex(0x140600), -0.9 * facing);
            const double sheen = std::exp(-std::pow((t - 0.3) / 0.12, 2)) * std::max(0.0, outerFacing);
            c = mix(c, fromHex(0xFFE0C0), 0.25 * sheen);
        } else if (dIn > 3.5) {
            const double t = (dIn - 3.5) / 5.0; // 0 at the grid side .. 1 at the wood
            c = gold(innerFacing * (2 * t - 1) + 0.15);
            c = mix(c, fromHex(0x2A1404), 0.5 * (1 - smoothstep(0.0, 1.0, 8.5 - dIn)));
        } else {
            // The lip: in shadow where the frame rises between light and grid.
            const double shade = 0.75 - 0.25 * innerFacing;
            c = mix(fromHex(0x3A2412), fromHex(0x050302), shade * (1 - dIn / 7.0));
        }
        return c;
    });
}

} // namespace

int boardSide(int boardSize)
{
    static const int sides[] = {280, 322, 366, 407, 450};
    return sides[boardSize - 4];
}

int boardOrigin(int boardSize)
{
    return boardSize == 8 ? 54 : 53;
}

QImage emptyCell()
{
    // A recessed square: dark slate, its top and left inner walls in shadow, its bottom and
    // right walls catching the light; neighbouring cells meet in a fine groove.
    return Raster::render(QSize(CellSize, CellSize), [](double x, double y) {
        const double c = CellSize / 2.0;
        const double r = std::hypot(x - c, y - c) / c;
        Rgba colour = mix(fromHex(0x26364C), fromHex(0x141D29), smoothstep(0.0, 1.3, r));
        const double top = y, left = x, bottom = CellSize - y, right = CellSize - x;
        const double nearest = std::min({top, left, bottom, right});
        if (nearest < 4) {
            const bool shaded = std::min(top, left) <= std::min(bottom, right);
            const double depth = 1 - nearest / 4;
            colour = shaded ? mix(colour, fromHex(0x070B10), 0.75 * depth)
                            : mix(colour, fromHex(0x4A5F7C), 0.65 * depth);
        }
        if (nearest < 1)
            colour = nearest == top || nearest == left ? fromHex(0x05080C) : fromHex(0x5C7391);
        return colour;
    });
}

QImage board(int boardSize)
{
    QImage picture = frame(boardSize);
    const QImage cell = emptyCell();
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int origin = boardOrigin(boardSize);
    for (int column = 0; column < boardSize; ++column) {
        for (int row = 0; row < boardSize; ++row)
            painter.drawImage(origin + column * CellSize, origin + row * CellSize, cell);
    }
    return picture;
}

void paint(ArtSink &sink)
{
    sink.png(QStringLiteral("ImageCell"), emptyCell(), {CellSize, CellSize});
    for (int n = 4; n <= 8; ++n) {
        const int side = boardSide(n);
        const QImage picture = board(n);
        sink.png(QStringLiteral("POLE%1").arg(n), picture, {side, side});
        sink.webp(QStringLiteral("POLE%1").arg(n), picture, {side, side}, 80);
    }
}

} // namespace Boards
