#include "ButtonPieces.h"

#include "ArtSink.h"
#include "ColorMath.h"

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
// colour starts. Normal: the soft edge, the dark line and its blend into the gloss on top;
// the dark line and the soft edge at the bottom. Lit: the rose ring comes first.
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
    static const std::vector<SizeClass> classes = {
        {QStringLiteral("R29"), 30, 16,
         {0x120000, 0x847676, 0xDED9D9, 0xD0C7C7, 0xC4B5B5, 0xB9A3A3, 0xAF9090, 0xA78080, 0xA06E6E,
          0x995B5B, 0x954949, 0x913737, 0x8F2525, 0x880909, 0x8C0000, 0x950000, 0x9E0000, 0xA70000,
          0xB00000, 0xB80000, 0xC10000, 0xCA0000, 0xD30000, 0xDC0000, 0xE50000, 0xED0000},
         {0xFFC0C0, 0xC29090, 0x140000, 0x857575, 0xDAD3D3, 0xCABEBE, 0xBEAAAA, 0xB09393, 0xA78080,
          0x9F6B6B, 0x965555, 0x914040, 0x8D2B2B, 0x850B0B, 0x890000, 0x930000, 0x9D0000, 0xA60000,
          0xB00000, 0xBA0000, 0xC40000, 0xCE0000, 0xD80000, 0xE10000, 0xEB0000, 0xFD9090, 0xFFC0C0}},
        {QStringLiteral("R44"), 45, 26,
         {0x0C0000, 0x827979, 0xE8E6E6, 0xDDD9D9, 0xD4CDCD, 0xCBC1C1, 0xC2B5B5, 0xBBAAAA, 0xB39D9D,
          0xAC9090, 0xA68585, 0xA27A7A, 0x9C6E6E, 0x986262, 0x935555, 0x904949, 0x8D3D3D, 0x8B3131,
          0x882525, 0x871818, 0x830606, 0x850000, 0x8B0000, 0x900000, 0x960000, 0x9C0000, 0xA20000,
          0xA80000, 0xAE0000, 0xB30000, 0xB90000, 0xBF0000, 0xC50000, 0xCB0000, 0xD00000, 0xD60000,
          0xDC0000, 0xE20000, 0xE80000, 0xEE0000, 0xF30000},
         {0xFFC0C0, 0xC19090, 0x0C0000, 0x837979, 0xE7E4E4, 0xDDD8D8, 0xD3CCCC, 0xC9BEBE, 0xC0B1B1,
          0xB8A4A4, 0xB19898, 0xAA8B8B, 0xA58080, 0x9F7373, 0x9A6666, 0x975A5A, 0x934D4D, 0x8F4040,
          0x8D3333, 0x8B2626, 0x8A1A1A, 0x860707, 0x890000, 0x8F0000, 0x950000, 0x9B0000, 0xA10000,
          0xA80000, 0xAE0000, 0xB40000, 0xBA0000, 0xC10000, 0xC70000, 0xCD0000, 0xD30000, 0xDA0000,
          0xE00000, 0xE60000, 0xEC0000, 0xF30000, 0xFE9090, 0xFFC0C0}},
        {QStringLiteral("R59"), 60, 34,
         {0x090000, 0x827B7B, 0xEDECEC, 0xE6EEEE, 0xDFDBDB, 0xD7D2D2, 0xD0C9C9, 0xC9C0C0, 0xC3B7B7,
          0xBEAFAF, 0xB8A6A6, 0xB29D9D, 0xAD9494, 0xA88B8B, 0xA48383, 0xA27C7C, 0x9E7373, 0x9A6A6A,
          0x976161, 0x945858, 0x915050, 0x8F4747, 0x8D3E3E, 0x8B3535, 0x8A2C2C, 0x882323, 0x871B1B,
          0x871212, 0x840505, 0x860000, 0x8A0000, 0x8E0000, 0x930000, 0x970000, 0x9B0000, 0xA00000,
          0xA40000, 0xA80000, 0xAD0000, 0xB10000, 0xB50000, 0xBA0000, 0xBE0000, 0xC20000, 0xC70000,
          0xCB0000, 0xCF0000, 0xD40000, 0xD80000, 0xDC0000, 0xE10000, 0xE50000, 0xE90000, 0xEE0000,
          0xF20000, 0xF60000},
         {0xFFC0C0, 0xC19090, 0x090000, 0x827B7B, 0xECEBEB, 0xE5E2E2, 0xDCD8D8, 0xD5CFCF, 0xCDC5C5,
          0xC7BCBC, 0xC0B2B2, 0xBBAAAA, 0xB4A0A0, 0xAE9696, 0xA98C8C, 0xA48383, 0xA17B7B, 0x9D7272,
          0x996868, 0x965F5F, 0x925555, 0x8F4C4C, 0x8D4242, 0x8B3939, 0x892F2F, 0x872626, 0x861D1D,
          0x851313, 0x820505, 0x840000, 0x890000, 0x8D0000, 0x910000, 0x960000, 0x9A0000, 0x9F0000,
          0xA40000, 0xA80000, 0xAD0000, 0xB10000, 0xB60000, 0xBA0000, 0xBF0000, 0xC40000, 0xC80000,
          0xCD0000, 0xD10000, 0xD60000, 0xDA0000, 0xDF0000, 0xE40000, 0xE80000, 0xED0000, 0xF10000,
          0xF60000, 0xFE9090, 0xFFC0C0}},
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
