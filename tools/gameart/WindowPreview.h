// Check pictures of whole windows: the main window in play, the rules page and the champions
// page, laid out at the places the game paints the pictures at, over the real background.
#pragma once

class ArtSink;

namespace WindowPreview {

// Writes preview/splash.png, preview/small-windows.png, preview/main-window.png, preview/main-window-ru.png, preview/rules.png, preview/champions.png.
void paint(ArtSink &sink);

} // namespace WindowPreview
