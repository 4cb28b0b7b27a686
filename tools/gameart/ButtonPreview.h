// Check pictures of the push button: the pieces composed the way the game's button composes
// them (ends, edge tiles, body rows), normal and lit, at the three heights, so seams show.
#pragma once

#include "ButtonPieces.h"

#include <QImage>

class ArtSink;

namespace ButtonPreview {

// A button of the given width composed over `background` (its top-left part is used).
QImage compose(const ButtonPieces::SizeClass &size, int width, bool lit, const QImage &background);

// Writes preview/buttons.png (true size) and preview/buttons-x4.png (enlarged), and fails the
// run when a body row and the end piece beside it differ.
void paint(ArtSink &sink, const QImage &background);

} // namespace ButtonPreview
