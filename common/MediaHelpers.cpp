/*
 * Draws frames, inclusive lines, a bevelled panel and aligned or shadowed text through a Canvas,
 * and wraps resource loading for JPEG pictures and sounds and the lookup of the program folder.
 * DrawBevelPanel is built from DrawFrame and DrawLineInclusive. TextOutShadowed is built from
 * TextOutCentered, TextOutRight and shadowColor. The panel and shadow routines set the pen, brush
 * or font colour they need and leave it changed for the caller. ResizePng bilinearly resamples a
 * picture with three bytes per pixel and a separate alpha line into a blank that starts
 * transparent.
 */
#include "common/MediaHelpers.h"

#include "platform/ExeFolder.h"
#include "platform/JpegPicture.h"
#include "platform/PngPicture.h"
#include "platform/Resources.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Media {

void DrawFrame(int X1, int Y1, int X2, int Y2, Canvas& canvas)
{
    // Four lineTo calls from a moveTo at (X1, Y1) trace the top, right, bottom and left edges,
    // ending where the outline began.
    canvas.moveTo(X1, Y1);
    canvas.lineTo(X2, Y1);
    canvas.lineTo(X2, Y2);
    canvas.lineTo(X1, Y2);
    canvas.lineTo(X1, Y1);
}

void DrawLineInclusive(int X1, int Y1, int X2, int Y2, Canvas& canvas)
{
    canvas.moveTo(X1, Y1);
    canvas.lineTo(X2, Y2);
    // This last step, one pixel right and one up, starts at (X2, Y2), so that pixel is painted
    // even where lineTo leaves out a line's end point.
    canvas.lineTo(X2 + 1, Y2 - 1);
}

void DrawBevelPanel(int X1, int Y1, int X2, int Y2, Canvas& canvas)
{
    // The plate is filled whatever brush the caller left: a clear brush would leave it hollow.
    canvas.brush = {clr::Silver, BrushStyle::Solid};
    canvas.rectangle(X1, Y1, X2, Y2);

    // Raised rim: the two outer frames are white on all sides, then their bottom and right edges
    // are redrawn black.
    canvas.pen.color = clr::White;
    DrawFrame(X1, Y1, X2, Y2, canvas);
    DrawFrame(X1 + 1, Y1 + 1, X2 - 1, Y2 - 1, canvas);

    canvas.pen.color = clr::Black;
    DrawLineInclusive(X1 + 1, Y2, X2, Y2, canvas);
    DrawLineInclusive(X1 + 2, Y2 - 1, X2, Y2 - 1, canvas);
    DrawLineInclusive(X2, Y1, X2, Y2, canvas);
    DrawLineInclusive(X2 - 1, Y1 + 1, X2 - 1, Y2, canvas);

    // Groove five pixels in: black frames whose bottom and right edges are then turned white, the
    // reverse of the rim, so it reads as sunken.
    DrawFrame(X1 + 5, Y1 + 5, X2 - 5, Y2 - 5, canvas);
    DrawFrame(X1 + 6, Y1 + 6, X2 - 6, Y2 - 6, canvas);

    canvas.pen.color = clr::White;
    DrawLineInclusive(X1 + 6, Y2 - 5, X2 - 5, Y2 - 5, canvas);
    DrawLineInclusive(X1 + 7, Y2 - 6, X2 - 5, Y2 - 6, canvas);
    DrawLineInclusive(X2 - 5, Y1 + 6, X2 - 5, Y2 - 6, canvas);
    DrawLineInclusive(X2 - 6, Y1 + 7, X2 - 6, Y2 - 6, canvas);
}

void TextOutCentered(const QString& text, int X1, int X2, int Y, Canvas& canvas)
{
    // Integer division cuts toward zero, as Trunc does.
    canvas.textOut(X1 + (X2 - X1 - canvas.textWidth(text)) / 2, Y, text);
}

void TextOutRight(const QString& text, int X, int Y, Canvas& canvas)
{
    canvas.textOut(X - canvas.textWidth(text), Y, text);
}

namespace {
int halfTiesToEven(int v)
{
    // nearbyint rounds in the current mode, by default to nearest with ties to even: 255 gives
    // 127.5 and then 128, and 253 gives 126.5 and then 126.
    return int(std::nearbyint(v / 2.0));
}
} // namespace

Color shadowColor(Color color)
{
    return rgbColor(halfTiesToEven(redOf(color)), halfTiesToEven(greenOf(color)), halfTiesToEven(blueOf(color)));
}

void TextOutShadowed(const QString& text, int X1, int X2, int Y, Canvas& canvas, Color color, char Align)
{
    // The shadow is written first, one pixel right and down, and the text is then written over it
    // at the given place. An unknown Align writes nothing, but the font colour is still set twice
    // and ends at color.
    const bool known = Align == 'l' || Align == 'c' || Align == 'r';
    const auto write = [&](int dx) {
        if (Align == 'l')
            canvas.textOut(X1 + dx, Y + dx, text);
        else if (Align == 'c')
            TextOutCentered(text, X1 + dx, X2 + dx, Y + dx, canvas);
        else if (Align == 'r')
            TextOutRight(text, X2 + dx, Y + dx, canvas);
    };
    canvas.font.color = shadowColor(color);
    if (known)
        write(1);
    canvas.font.color = color;
    if (known)
        write(0);
}

bool LoadJpegResource(const QString& name, JpegPicture& Jpeg, QString* error)
{
    return Jpeg.loadFromBytes(loadResource(name, ResourceType::Jpeg), error);
}

namespace {

// The blank the resized picture starts from: the "GFree" resource (a transparent RGBA PNG),
// or the same made here should the resource be missing.
PngPicture freeBlank()
{
    PngPicture blank;
    // A blank that loads without alpha is replaced as well, not only a missing one.
    if (!blank.loadFromResource(QStringLiteral("GFree")) || !blank.hasAlpha()) {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        blank = PngPicture::fromImage(img);
    }
    return blank;
}

std::uint8_t roundToByte(float v)
{
    // Rounding comes before clamping: 255.6 rounds to 256 and is held at 255, and a negative sum
    // ends at 0.
    const float r = std::nearbyint(v);
    return std::uint8_t(std::clamp(r, 0.0f, 255.0f));
}

} // namespace

void ResizePng(PngPicture& Png, int CX, int CY)
{
    const int type = Png.headerColorType();
    // The type check comes before the size check, so a palette or grey picture throws even when CX
    // or CY is below 1 or the picture is empty.
    if (type != PngPicture::COLOR_RGB && type != PngPicture::COLOR_RGBALPHA)
        throw std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    if (CX < 1 || CY < 1 || Png.empty())
        return;

    // Png is only replaced by the move at the end, so the source stays readable while result is
    // filled.
    PngPicture result = freeBlank();
    result.setSize(CX, CY);

    const int W = Png.width(), H = Png.height();
    const bool alpha = type == PngPicture::COLOR_RGBALPHA && Png.hasAlpha();
    // A source one pixel wide (or high) has no second column (row) to blend with: it is repeated.
    const float FX = W > 1 ? float(CX) / float(W - 1) : 0.0f;
    const float FY = H > 1 ? float(CY) / float(H - 1) : 0.0f;

    for (int y = 0; y < CY; ++y) {
        const float SY = H > 1 ? float(y) / FY : 0.0f;
        const int IY = int(SY); // SY >= 0: the cast cuts toward zero as Trunc does
        const float wy[2] = {1.0f - (SY - float(IY)), SY - float(IY)};
        std::uint8_t* dst = result.scanLine(y);
        std::uint8_t* dstAlpha = result.alphaScanLine(y);
        for (int x = 0; x < CX; ++x) {
            const float SX = W > 1 ? float(x) / FX : 0.0f;
            const int IX = int(SX);
            const float wx[2] = {1.0f - (SX - float(IX)), SX - float(IX)};
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < 2; ++j) {
                // A neighbour past the edge carries weight 0 (or repeats a 1-pixel source): read the edge.
                const int sy = std::min(IY + j, H - 1);
                // Source rows hold blue, green and red bytes per pixel, with alpha on a line of
                // its own; the same layout is written back.
                const std::uint8_t* src = Png.scanLine(sy);
                const std::uint8_t* srcAlpha = Png.alphaScanLine(sy);
                for (int i = 0; i < 2; ++i) {
                    const int sx = std::min(IX + i, W - 1);
                    const float w = wx[i] * wy[j];
                    b += w * src[3 * sx];
                    g += w * src[3 * sx + 1];
                    r += w * src[3 * sx + 2];
                    if (alpha)
                        a += w * srcAlpha[sx];
                }
            }
            dst[3 * x] = roundToByte(b);
            dst[3 * x + 1] = roundToByte(g);
            dst[3 * x + 2] = roundToByte(r);
            // Where the result has an alpha line, an RGB source, or one reporting no alpha, gets
            // 255 there.
            if (dstAlpha)
                dstAlpha[x] = alpha ? roundToByte(a) : 255;
        }
    }
    Png = std::move(result);
}

void PlayResourceSound(const QString& name)
{
    playWaveFromMemory(loadResource(name, ResourceType::RawData));
}

QString ExeFolder()
{
    return exeFolderPath();
}

} // namespace Media
