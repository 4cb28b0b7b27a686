#pragma once
// The media helpers every window shares: frames, inclusive lines and a bevelled panel on a
// canvas, aligned and shadowed text, JPEG resources, PNG resizing, resource sounds and the
// program's folder. No state is kept between calls; each works on what it is handed.
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <QString>

class JpegPicture;
class PngPicture;

namespace Media {

// Outline with the current pen over every border pixel of X1..X2 x Y1..Y2, corners included.
void DrawFrame(int X1, int Y1, int X2, int Y2, Canvas& canvas);
// A line from (X1, Y1) to (X2, Y2) that also paints the end pixel (X2, Y2).
void DrawLineInclusive(int X1, int Y1, int X2, int Y2, Canvas& canvas);
// A silver plate with a raised two-pixel rim and a sunken two-pixel groove five pixels inside it.
// Leaves the pen white and the brush solid silver.
void DrawBevelPanel(int X1, int Y1, int X2, int Y2, Canvas& canvas);

// Text centred between X1 and X2 (left edge X1 + the half of the free width cut toward zero), top at Y.
void TextOutCentered(const QString& text, int X1, int X2, int Y, Canvas& canvas);
// Text ending at X, top at Y.
void TextOutRight(const QString& text, int X, int Y, Canvas& canvas);
// Text in Color over a shadow of half its brightness one pixel right and down. Align: 'l' left at
// X1, 'c' centred between X1 and X2, 'r' ending at X2; any other character writes nothing.
// Leaves the font colour at Color.
void TextOutShadowed(const QString& text, int X1, int X2, int Y, Canvas& canvas, Color color, char Align);
// Half of each byte of Color, rounded to the nearest with ties to even: the shadow of TextOutShadowed.
Color shadowColor(Color color);

// Fills Jpeg from the "JPEG" resource Name. A missing or damaged resource leaves Jpeg empty and
// returns false with the JPEG decoder's message in *error (nothing is thrown).
bool LoadJpegResource(const QString& name, JpegPicture& Jpeg, QString* error = nullptr);

// Replaces Png by a bilinear copy of CX x CY pixels (single-precision sums, ties to even).
// The result is RGBA: an RGB source gives an opaque result. A source one pixel wide or high
// repeats that column or row. CX or CY below 1 leaves Png unchanged.
// Throws std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported") for a
// palette or grey picture, leaving Png unchanged.
void ResizePng(PngPicture& Png, int CX, int CY);

// Starts the WAVE raw-data resource Name and returns at once; a missing one stops the current sound.
void PlayResourceSound(const QString& name);

// The folder of the running program, ending in "/".
QString ExeFolder();

} // namespace Media
