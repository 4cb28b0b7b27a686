#pragma once
// Text files of 8-bit lines with CRLF line ends.
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads the lines (CRLF or LF ends, the ends removed), at most maxLines of them; false when
// the file cannot be opened.
bool readTextLines(const QString& path, std::vector<std::string>& lines, std::size_t maxLines = SIZE_MAX);
// The lines of a file's bytes, as readTextLines reads them.
std::vector<std::string> textLinesOf(std::string_view bytes, std::size_t maxLines = SIZE_MAX);
// Writes each line followed by CRLF into a temporary file beside path and renames it over
// path, so a failed write leaves the old file whole; the file keeps its mode and, where the
// system allows, its owner. False when anything fails, and at once when the existing file is
// not writable by its owner (it is then left as it is). An owner-only file (a secret in it) is
// readable and writable by its owner alone, from its first byte on.
bool writeTextLinesSafely(const QString& path, const std::vector<std::string>& lines, bool ownerOnly = false);

// Removes what saves of path that were cut short left beside it: writeTextLinesSafely (through
// QSaveFile) links its finished temporary file as "<name>.XXXXXX" (six letters) before it
// renames it over path, so a kill between the two leaves that file behind. Only regular files
// of exactly that name are removed; anything else beside path stays. Returns how many went.
int removeInterruptedSaves(const QString& path);
