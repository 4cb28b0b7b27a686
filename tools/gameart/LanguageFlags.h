// The flags of the two interface languages on the options dialog: FlagEng (the Union Flag)
// and FlagRus (the Russian tricolour), 170 x 130, waving, transparent around.
#pragma once

#include <QImage>

class ArtSink;

namespace LanguageFlags {

QImage unionFlag(QSize size);
QImage russianFlag(QSize size);
// Lays a flat flag onto a waving cloth with light and shade, in a picture of `size`.
QImage waving(const QImage &flat, QSize size);

// Writes FlagEng and FlagRus.
void paint(ArtSink &sink);

} // namespace LanguageFlags
