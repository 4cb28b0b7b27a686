#pragma once
// The flag of a country code, as the tournament tables and the club's top ten show it.
#include <string_view>

class Canvas;
class FlagImageLists;

// Draws the flag of `code` from the main window's flag lists with its top-left corner at
// (x, y). Nothing is drawn for a continent digit other than "1".."6", an index that cannot
// be read or an index past the continent's list.
void DrawFlag(const FlagImageLists& flagLists, std::string_view code, int x, int y,
              Canvas& canvas);
