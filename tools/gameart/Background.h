// The window background shared by every window of the game (BGB, 850 x 600 JPEG): a calm deep
// blue with soft light, dark enough for the yellow and aqua lettering and the red buttons.
#pragma once

#include <QImage>

class ArtSink;

namespace Background {

QImage windowBackground();

// Writes jpeg/BGB.jpg.
void paint(ArtSink &sink);

} // namespace Background
