// The parchment scrolls the game writes on: Svitok1 (740 x 540), the page of the champions and
// tournament windows; RulesPage, the same page stained dark under the rules' white text; and
// Svitok2 (180 x 130), the card behind the moves and score
// panels. A sheet of aged paper between two rolls, transparent around.
#pragma once

#include <QImage>

class ArtSink;

namespace Scrolls {

// A scroll of the given size whose rolls are `rollThickness` pixels thick.
QImage scroll(QSize size, double rollThickness);

// Writes Svitok1, RulesPage and Svitok2.
void paint(ArtSink &sink);

} // namespace Scrolls
