/*
 * Drawing helpers for a Canvas, a PNG resize and resource loading. The drawing helpers paint with
 * whatever pen, brush and font the caller has set on the canvas, and only some of them change
 * those settings. The outline routines build on DrawFrame and DrawLineInclusive. The text routines
 * build on TextOutCentered and TextOutRight. ResizePng blends the source pixels bilinearly into a
 * fresh picture and replaces the source only once the whole result is built.
 */
#include "common/UGames.h"

#include "platform/ExeFolder.h"
#include "platform/JpegPicture.h"
#include "platform/PngPicture.h"
#include "platform/Resources.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace UGames {

// Draws a closed outline from (X1,Y1) clockwise through the other three corners and back, in the
// current pen colour.
void DrawFrame(int X1, int Y1, int X2, int Y2, Canvas& canvas)
{
    canvas.MoveTo(X1, Y1);
    canvas.LineTo(X2, Y1);
    canvas.LineTo(X2, Y2);
    canvas.LineTo(X1, Y2);
    canvas.LineTo(X1, Y1);
}

// Draws to (X2,Y2) and then takes one more step up and to the right, so that (X2,Y2) is the start
// of a stroke and is painted too.
void DrawLineInclusive(int X1, int Y1, int X2, int Y2, Canvas& canvas)
{
    canvas.MoveTo(X1, Y1);
    canvas.LineTo(X2, Y2);
    canvas.LineTo(X2 + 1, Y2 - 1);
}

// Paints a silver plate. Its outer two-pixel edge is white on the top and left and black on the
// bottom and right, so it stands out. The frame inset 5 and 6 pixels is black with white
// lower-right lines, so it looks sunk. For a plate from 0 to 100, the outer lines sit at 0, 1, 99
// and 100 and the inner ones at 5, 6, 94 and 95. The pen is left black or white and the brush
// silver.
void DrawBevelPanel(int X1, int Y1, int X2, int Y2, Canvas& canvas)
{
    // The plate is filled whatever brush the caller left: a clear brush would leave it hollow.
    canvas.Brush = {clr::Silver, BrushStyle::Solid};
    canvas.Rectangle(X1, Y1, X2, Y2);

    canvas.Pen.Color = clr::White;
    DrawFrame(X1, Y1, X2, Y2, canvas);
    DrawFrame(X1 + 1, Y1 + 1, X2 - 1, Y2 - 1, canvas);

    canvas.Pen.Color = clr::Black;
    DrawLineInclusive(X1 + 1, Y2, X2, Y2, canvas);
    DrawLineInclusive(X1 + 2, Y2 - 1, X2, Y2 - 1, canvas);
    DrawLineInclusive(X2, Y1, X2, Y2, canvas);
    DrawLineInclusive(X2 - 1, Y1 + 1, X2 - 1, Y2, canvas);

    DrawFrame(X1 + 5, Y1 + 5, X2 - 5, Y2 - 5, canvas);
    DrawFrame(X1 + 6, Y1 + 6, X2 - 6, Y2 - 6, canvas);

    canvas.Pen.Color = clr::White;
    DrawLineInclusive(X1 + 6, Y2 - 5, X2 - 5, Y2 - 5, canvas);
    DrawLineInclusive(X1 + 7, Y2 - 6, X2 - 5, Y2 - 6, canvas);
    DrawLineInclusive(X2 - 5, Y1 + 6, X2 - 5, Y2 - 6, canvas);
    DrawLineInclusive(X2 - 6, Y1 + 7, X2 - 6, Y2 - 6, canvas);
}

// With X1=10, X2=110 and a text 41 wide, the text starts at 10 + 59/2 = 39. A text wider than the
// span gives a negative offset, and -5/2 becomes -2.
void TextOutCentered(const QString& Text, int X1, int X2, int Y, Canvas& canvas)
{
    // Integer division cuts toward zero, as Trunc does.
    canvas.TextOut(X1 + (X2 - X1 - canvas.TextWidth(Text)) / 2, Y, Text);
}

// The text ends at X.
void TextOutRight(const QString& Text, int X, int Y, Canvas& canvas)
{
    canvas.TextOut(X - canvas.TextWidth(Text), Y, Text);
}

namespace {
// nearbyint in the default rounding mode sends halves to the even neighbour: 5 becomes 2 and 7
// becomes 4.
int HalfTiesToEven(int v)
{
    return int(std::nearbyint(v / 2.0));
}
} // namespace

// Halves each channel, so yellow (255,255,0) becomes (128,128,0), since 127.5 rounds to the even
// 128.
TColor ShadowColor(TColor Color)
{
    return RGBColor(HalfTiesToEven(RedOf(Color)), HalfTiesToEven(GreenOf(Color)), HalfTiesToEven(BlueOf(Color)));
}

// Writes the text twice. First comes a half-bright copy one pixel right and down, then the text
// itself in Color. An Align other than l, c or r writes nothing but still leaves the font colour
// set to Color.
void TextOutShadowed(const QString& Text, int X1, int X2, int Y, Canvas& canvas, TColor Color, char Align)
{
    const bool known = Align == 'l' || Align == 'c' || Align == 'r';
    const auto write = [&](int dx) {
        if (Align == 'l')
            canvas.TextOut(X1 + dx, Y + dx, Text);
        else if (Align == 'c')
            TextOutCentered(Text, X1 + dx, X2 + dx, Y + dx, canvas);
        else if (Align == 'r')
            TextOutRight(Text, X2 + dx, Y + dx, canvas);
    };
    canvas.Font.Color = ShadowColor(Color);
    if (known)
        write(1);
    canvas.Font.Color = Color;
    if (known)
        write(0);
}

// Returns what LoadFromBytes reports and leaves any error message to it.
bool LoadJpegResource(const QString& Name, JpegPicture& Jpeg, QString* error)
{
    return Jpeg.LoadFromBytes(LoadResource(Name, ResourceType::Jpeg), error);
}

namespace {

// The blank the resized picture starts from: the "GFree" resource (a transparent RGBA PNG),
// or the same made here should the resource be missing.
PngPicture FreeBlank()
{
    PngPicture blank;
    if (!blank.LoadFromResource(QStringLiteral("GFree")) || !blank.HasAlpha()) {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        blank = PngPicture::FromImage(img);
    }
    return blank;
}

// Rounds to the nearest integer with ties to even, then clamps: 255.6 gives 255 and -0.3 gives 0.
std::uint8_t RoundToByte(float v)
{
    const float r = std::nearbyint(v);
    return std::uint8_t(std::clamp(r, 0.0f, 255.0f));
}

} // namespace

// The type check comes before the size check, so an unsupported PNG throws even when CX or CY is
// 0. A zero size or an empty picture leaves Png unchanged. Each output step moves (W-1)/CX source
// pixels. With W=3 and CX=4, FX is 2 and the columns sample 0, 0.5, 1 and 1.5, so the last source
// column is never reached exactly.
void ResizePng(PngPicture& Png, int CX, int CY)
{
    const int type = Png.HeaderColorType();
    if (type != PngPicture::COLOR_RGB && type != PngPicture::COLOR_RGBALPHA)
        throw std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    if (CX < 1 || CY < 1 || Png.Empty())
        return;

    // The result starts from the transparent blank so that it carries an alpha channel before
    // SetSize gives it the target size.
    PngPicture result = FreeBlank();
    result.SetSize(CX, CY);

    const int W = Png.Width(), H = Png.Height();
    // Alpha is blended only for an RGBA source that has alpha data. Otherwise every destination
    // alpha byte is 255.
    const bool alpha = type == PngPicture::COLOR_RGBALPHA && Png.HasAlpha();
    // A source one pixel wide (or high) has no second column (row) to blend with: it is repeated.
    const float FX = W > 1 ? float(CX) / float(W - 1) : 0.0f;
    const float FY = H > 1 ? float(CY) / float(H - 1) : 0.0f;

    for (int y = 0; y < CY; ++y) {
        const float SY = H > 1 ? float(y) / FY : 0.0f;
        const int IY = int(SY); // SY >= 0: the cast cuts toward zero as Trunc does
        // SY = 1.5 gives IY = 1 and the weights {0.5, 0.5} for rows 1 and 2.
        const float wy[2] = {1.0f - (SY - float(IY)), SY - float(IY)};
        std::uint8_t* dst = result.ScanLine(y);
        std::uint8_t* dstAlpha = result.AlphaScanLine(y);
        for (int x = 0; x < CX; ++x) {
            const float SX = W > 1 ? float(x) / FX : 0.0f;
            const int IX = int(SX);
            const float wx[2] = {1.0f - (SX - float(IX)), SX - float(IX)};
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < 2; ++j) {
                // A neighbour past the edge carries weight 0 (or repeats a 1-pixel source): read the edge.
                const int sy = std::min(IY + j, H - 1);
                const std::uint8_t* src = Png.ScanLine(sy);
                const std::uint8_t* srcAlpha = Png.AlphaScanLine(sy);
                for (int i = 0; i < 2; ++i) {
                    const int sx = std::min(IX + i, W - 1);
                    const float w = wx[i] * wy[j];
                    // Pixels are 3 bytes each, stored blue, green, red.
                    b += w * src[3 * sx];
                    g += w * src[3 * sx + 1];
                    r += w * src[3 * sx + 2];
                    if (alpha)
                        a += w * srcAlpha[sx];
                }
            }
            dst[3 * x] = RoundToByte(b);
            dst[3 * x + 1] = RoundToByte(g);
            dst[3 * x + 2] = RoundToByte(r);
            if (dstAlpha)
                dstAlpha[x] = alpha ? RoundToByte(a) : 255;
        }
    }
    // Png is replaced only here, so an exception thrown earlier leaves it as it was.
    Png = std::move(result);
}

// Loads the named raw-data resource and plays it as a wave from memory.
void PlayResourceSound(const QString& Name)
{
    PlayWaveFromMemory(LoadResource(Name, ResourceType::RawData));
}

QString ExeFolder()
{
    return ExeFolderPath();
}

} // namespace UGames
