#include "ButtonPieces.h"

#include "ArtSink.h"
#include "ColorMath.h"

#include "common/PillButton.h"

#include <cmath>

using namespace ColorMath;

namespace ButtonPieces {

namespace {

// The outer line of the rim, shared by every height, and the outer line of the lit ring.
// Edge tiles are opaque: the button lays its last top and bottom tile over the first columns
// of the right end, and an opaque tile looks the same whether it lands there or not.
constexpr unsigned RimShade = 0x240A0A;
constexpr unsigned RingEdge = 0xF2B2B2;

// Rows of the rim at the top and at the bottom of a column: the rows before the body's own
// colour starts. Normal: the outer line, the dark line and its blend into the gloss on top;
// the darkened red and the outer line at the bottom. Lit: the rose ring comes first.
struct Bands
{
    int top;
    int bottom;
};

Bands bandsOf(bool lit)
{
    return lit ? Bands{5, 3} : Bands{3, 2};
}

// The full column of a button at the middle of its body, top to bottom: what the top tile,
// the body rows and the bottom tile paint there. Its height is that of the end pieces.
std::vector<Rgba> bodyColumn(const SizeClass &size, bool lit)
{
    std::vector<Rgba> column;
    const QImage top = topTile(lit);
    column.push_back(fromQRgba(top.pixel(0, 0)));
    for (unsigned rgb : lit ? size.lit : size.normal)
        column.push_back(fromHex(rgb));
    if (lit) {
        column.push_back(fromQRgba(top.pixel(0, 0)));
    } else {
        const QImage bottom = bottomTile(size);
        column.push_back(fromQRgba(bottom.pixel(0, 0)));
        column.push_back(fromQRgba(bottom.pixel(0, 1)));
    }
    return column;
}

// The body's own colour at a (fractional) row, within the rows that are not rim.
Rgba interiorAt(const std::vector<Rgba> &column, Bands bands, double row)
{
    const double first = bands.top;
    const double last = double(column.size()) - 1 - bands.bottom;
    row = std::clamp(row, first, last);
    const int low = int(std::floor(row));
    const int high = std::min(low + 1, int(last));
    return mix(column[low], column[high], row - low);
}

// The rim seen from one side: the edge rows of the column, whose centres lie 0.5, 1.5, 2.5 ...
// inside the outline, ending in the body colour of the pixel at row `band`.
Rgba rimAt(const std::vector<Rgba> &column, bool fromBottom, int band, double distance, const Rgba &interior)
{
    auto sample = [&](int k) {
        if (k >= band)
            return interior;
        return column[fromBottom ? column.size() - 1 - k : k];
    };
    const double row = distance - 0.5;
    if (row <= 0)
        return sample(0);
    if (row >= band)
        return interior;
    const int k = int(std::floor(row));
    return mix(sample(k), sample(k + 1), row - k);
}

// Coverage of a pixel whose centre lies `distance` inside the outline.
double coverageAt(double distance)
{
    return clamp01(distance + 0.5);
}

// One pixel of the rounded left end. The outline is a half circle that touches the top and
// bottom of the column; inside it the rim keeps its width and the body's rows follow the curve.
QRgb capPixel(const std::vector<Rgba> &column, Bands bands, int x, int y)
{
    const int height = int(column.size());
    const double radius = height / 2.0;
    const double cx = radius;
    const double cy = height / 2.0;
    const double px = x + 0.5;
    const double py = y + 0.5;
    if (px >= cx)
        return toQRgba(column[y]);

    const double dx = px - cx;
    const double dy = py - cy;
    const double length = std::hypot(dx, dy);
    const double distance = radius - length;
    if (distance < -0.5)
        return qRgba(0, 0, 0, 0);

    const double halfChord = std::sqrt(std::max(0.0, radius * radius - dx * dx));
    const double top = cy - halfChord;
    const double bottom = cy + halfChord;
    const double spread = std::max(bottom - top, 1e-6);
    const double row = (py - top) / spread * height - 0.5;
    const Rgba interior = interiorAt(column, bands, row);

    const Rgba upper = rimAt(column, false, bands.top, distance, interior);
    const Rgba lower = rimAt(column, true, bands.bottom, distance, interior);
    const double downward = length > 0 ? dy / length : 0;
    Rgba colour = mix(upper, lower, smoothstep(-0.35, 0.35, downward));
    colour.a = coverageAt(distance);
    return toQRgba(colour);
}

} // namespace

const std::vector<SizeClass> &sizeClasses()
{
    // The body rows come from the button's own tables, so the ends are painted to continue
    // exactly what the button draws between them.
    auto rows = [](int sizeClass, bool lit) {
        std::vector<unsigned> colours;
        for (int index = 2; index <= bodyColorsLast(sizeClass, lit); ++index) {
            const Color c = BodyColors(sizeClass, lit, index);
            colours.push_back(unsigned(redOf(c)) << 16 | unsigned(greenOf(c)) << 8 | unsigned(blueOf(c)));
        }
        return colours;
    };
    static const std::vector<SizeClass> classes = {
        {QStringLiteral("R29"), 30, 16, rows(1, false), rows(1, true)},
        {QStringLiteral("R44"), 45, 26, rows(2, false), rows(2, true)},
        {QStringLiteral("R59"), 60, 34, rows(3, false), rows(3, true)},
    };
    return classes;
}

QImage topTile(bool lit)
{
    QImage tile(2, 1, QImage::Format_ARGB32);
    tile.fill(toQRgba(fromHex(lit ? RingEdge : RimShade)));
    return tile;
}

QImage bottomTile(const SizeClass &size)
{
    // The bright lower body ends in the dark rim line, then the soft outer edge.
    const Rgba lastBody = fromHex(size.normal.back());
    const Rgba rim = fromHex(size.normal.front());
    QImage tile(2, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 2; ++x) {
        tile.setPixel(x, 0, toQRgba(mix(lastBody, rim, 0.6)));
        tile.setPixel(x, 1, toQRgba(fromHex(RimShade)));
    }
    return tile;
}

QImage endPiece(const SizeClass &size, bool lit, bool right)
{
    const std::vector<Rgba> column = bodyColumn(size, lit);
    Q_ASSERT(int(column.size()) == size.buttonHeight - 1);
    const Bands bands = bandsOf(lit);
    const int width = size.endWidth;
    const int height = size.buttonHeight - 1;
    QImage piece(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            piece.setPixel(right ? width - 1 - x : x, y, capPixel(column, bands, x, y));
    }
    return piece;
}

void paint(ArtSink &sink)
{
    sink.png(QStringLiteral("R29_Telo1"), topTile(false), {2, 1});
    sink.png(QStringLiteral("R29_TeloL1"), topTile(true), {2, 1});
    for (const SizeClass &size : sizeClasses()) {
        const QSize endSize(size.endWidth, size.buttonHeight - 1);
        sink.png(size.prefix + QStringLiteral("_Telo2"), bottomTile(size), {2, 2});
        sink.png(size.prefix + QStringLiteral("_Left"), endPiece(size, false, false), endSize);
        sink.png(size.prefix + QStringLiteral("_Right"), endPiece(size, false, true), endSize);
        sink.png(size.prefix + QStringLiteral("_LeftL"), endPiece(size, true, false), endSize);
        sink.png(size.prefix + QStringLiteral("_RightL"), endPiece(size, true, true), endSize);
    }
}

} // namespace ButtonPieces
