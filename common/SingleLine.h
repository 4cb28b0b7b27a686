#pragma once
// Texts from outside (what a player types or pastes, values the service hands out) go into
// lines of stored files and painted lines: a line break there would shift every later line
// of the file. They pass through here on entry.
#include <QString>

// text without its line breaks and other control characters (C0, DEL, C1, and the Unicode
// line and paragraph separators); everything else stays in its place.
QString singleLineText(const QString& text);
