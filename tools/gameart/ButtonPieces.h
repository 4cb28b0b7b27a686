// The pieces of the game's pill-shaped push button: for each of the three heights a left and
// a right end, normal and lit, the bottom edge tile, and the top edge tiles shared by all
// heights. The button draws its body from per-row colour tables between the two ends, so the
// pieces are painted from the same tables: every row of an end continues the body row beside it.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

class ArtSink;

namespace ButtonPieces {

// One height of the button: the body rows of the colour tables, normal and lit, and the
// width of its end pieces.
struct SizeClass
{
    QString prefix;              // "R29", "R44", "R59"
    int buttonHeight;            // 30, 45, 60
    int endWidth;                // 16, 26, 34
    std::vector<unsigned> normal; // body rows from y = 1 down, #RRGGBB
    std::vector<unsigned> lit;
};

// The three size classes, smallest first.
const std::vector<SizeClass> &sizeClasses();

// The top edge tile (2 x 1), normal or lit; the lit one is also the lit bottom edge.
QImage topTile(bool lit);
// The bottom edge tile (2 x 2) of a size class, normal look.
QImage bottomTile(const SizeClass &size);
// The left or right end piece of a size class (endWidth x buttonHeight - 1).
QImage endPiece(const SizeClass &size, bool lit, bool right);

// Writes every piece.
void paint(ArtSink &sink);

} // namespace ButtonPieces
