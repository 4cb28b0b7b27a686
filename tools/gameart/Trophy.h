// The picture of a won game (Win, 250 x 250), shown when the player enters a name into the
// champion table: a golden cup in a burst of light, with figures of every colour at its foot.
#pragma once

#include <QImage>

class ArtSink;

namespace Trophy {

QImage trophy();

// Writes Win.
void paint(ArtSink &sink);

} // namespace Trophy
