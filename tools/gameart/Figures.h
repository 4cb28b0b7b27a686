// The playing pieces: the glossy round figure of each colour (free, 36 x 36) and the bevelled
// square tile it turns into when its colour is locked (42 x 42, filling a cell), plus the nine
// coloured squares that circle the splash screen.
#pragma once

#include <QImage>

class ArtSink;

namespace Figures {

// A glossy disc of the given #RRGGBB colour, size x size, transparent outside.
QImage disc(unsigned base, int size);
// A bevelled glossy square tile of the given colour, size x size, filling the picture.
QImage tile(unsigned base, int size);

// Writes CIA..CIX, SQA..SQX and Square1..Square9.
void paint(ArtSink &sink);

} // namespace Figures
