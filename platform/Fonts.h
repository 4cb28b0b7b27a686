#pragma once
// The font families the windows ask for, mapped to free stand-ins installed with the project.
#include "platform/Canvas.h"
#include <QFont>

// "Comic Sans MS" -> Comic Neue (Cyrillic from a fallback), and the other named families.
QString mapFontFamily(const QString& familyName);
// A QFont for the canvas font: pixel height, weight, style.
QFont makeQFont(const Font& font);
// Registers the family substitutions with Qt; call once after the application object exists.
void installFontSubstitutions();
