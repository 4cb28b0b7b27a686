#pragma once
// The champion table of one board size as its file holds it: twelve lines, ten entries of
// 20 characters (name, blank, score, size digit), line 11 with the tag characters and the
// size digit, line 12 with the distribution label and three check sums over lines 1 to 11.
// Pure rules over the lines; the file itself is read and written in ChampionFiles.
#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

namespace Champions {

constexpr int ChampionLineCount = 12;
constexpr int ChampionEntryCount = 10;
constexpr int NameWidth = 12;
// The two characters that open line 11 of every champion file.
inline const QString ChampionTag = QStringLiteral("Mx");

// The lines of a champion file as the table holds them: the file's first twelve 8-bit lines
// in Windows-1251, with empty lines up to twelve.
QStringList championLinesOf(const std::vector<std::string>& fileLines);

// "Moxaline.cl" followed by the board size digit.
QString championFileName(int boardSize);

// Name padded with blanks to 12, a blank, the score right-aligned in 6, the size digit.
QString championEntry(const QString& name, int score, int boardSize);
// The whole number in positions 14-19 of an entry (blanks before the digits allowed); 0 when none.
int entryScore(const QString& line);

// The three sums over the first 218 characters of lines 1 to 11 joined, each adding the
// 16-bit codes at its own selection of positions.
std::array<int, 3> championCheckSums(const QStringList& lines);
// Sums equal to the stored ones, the tag in place and the size digit of line 11 equal to
// sizeDigit (the last character of the file name).
bool championLinesValid(const QStringList& lines, QChar sizeDigit);
// Positions 7-9 of line 12.
QString distributionLabelOf(const QStringList& lines);
// Line 12 keeps its first 10 characters (blank-filled to 10), followed by the three new sums
// (six digits each).
void SealChampionFile(QStringList& lines);
// Enters entry (whose score is score) above the first entry whose score is less than or equal
// to it, pushing entry 10 out, and seals the lines. Returns the place 1..10, or 0 when the
// score is below all ten (the lines are then only resealed).
int placeChampion(QStringList& lines, const QString& entry, int score);

} // namespace Champions
