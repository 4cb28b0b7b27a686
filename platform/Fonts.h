#pragma once
// The font families the windows ask for, mapped to free stand-ins installed with the project.
#include "platform/Canvas.h"
#include <QFont>

// "Comic Sans MS" -> Comic Neue, whose letters are Latin only: Cyrillic comes from
// cyrillicFace(), a narrow face whose Russian texts fit the boxes the windows give them.
// Both come from Debian font packages the game's package depends on.
QString mapFontFamily(const QString& familyName);
QString cyrillicFace();
// The game's face ("Comic Sans MS", drawn by its stand-ins) at a pixel height, bold or not.
Font gameFont(int height, bool bold = false);
// A QFont for the canvas font: pixel height, weight, style.
QFont makeQFont(const Font& font);
// Registers the family substitutions with Qt; call once after the application object exists.
void installFontSubstitutions();
