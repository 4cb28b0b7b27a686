// Lettered pictures: the picture digits N0..N9 of the panels, the panel headings in both
// languages (MOVESE/MOVESR, SCOREE/SCORER) and the game's title (CAPTIONE/CAPTIONR).
// Latin text is set in Comic Neue, Cyrillic in Comfortaa (Comic Neue has no Cyrillic).
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

class ArtSink;

namespace Lettering {

// The bold face for a text: Comfortaa when it holds Cyrillic letters, else Comic Neue.
QFont boldFontFor(const QString &text, double pixelSize);

// The title in glossy letters of the figure colours, size width x height.
QImage caption(const QString &title, QSize size);

// Writes N0..N9, MOVESE, MOVESR, SCOREE, SCORER, CAPTIONE and CAPTIONR.
void paint(ArtSink &sink);

} // namespace Lettering
