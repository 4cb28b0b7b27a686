#pragma once
// The fonts the design names, mapped to free stand-ins installed with the project.
#include "platform/Canvas.h"
#include <QFont>

// "Comic Sans MS" -> Comic Neue (Cyrillic from a fallback), and the other named families.
QString MapFontFamily(const QString& designName);
// A QFont for the canvas font: pixel height, weight, style.
QFont MakeQFont(const TFont& font);
// Registers the family substitutions with Qt; call once after the application object exists.
void InstallFontSubstitutions();
