// The game's emblem: a little framed board with a locked row and loose figures. Logo (64 x 64)
// on the splash and the about window, Icon48 (48 x 48) on the about window and as the
// window icon.
#pragma once

#include <QImage>

class ArtSink;

namespace Emblem {

QImage emblem(int side);

// Writes Logo and Icon48.
void paint(ArtSink &sink);

} // namespace Emblem
