#pragma once
// A board on a web page, drawn as the game draws it: the board picture of its size with the
// figures' pictures over its cells, placed by the stylesheet's rules for each size, column and
// row, so that the board scales with the page and the replay's script moves a figure by
// changing its classes.
#include "service/WebTexts.h"
#include "wire/Board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MoxService {

// The stylesheet's rules that place the cells of every board size.
std::string boardGeometryStyle();

// A won game replayed for its page: the dealt and the solved board, for each colour 1..n+1
// the number of the move after which it locked, and for each move the colour it moved and the
// cell it moved from.
struct ReplayedGame {
    Board dealt;
    Board solved;
    std::vector<int> lockMoves;
    struct Move {
        int colour;
        int column;
        int row;
    };
    std::vector<Move> moves;
};

// Deals the seed's board and plays the moves; nothing unless every move is legal and the game
// ends solved.
std::optional<ReplayedGame> replayForPage(int n, std::uint64_t seed, std::string_view moves);

// The board's HTML: a div of classes "board n<size>" with the extra attributes (already
// escaped), the board picture and one span a figure, of classes "cell c<column> r<row>" and
// "free" or "locked", holding the figure's picture (its colour named in its alt text); a free
// figure's span names its locked picture in data-locked and its colour in data-colour.
std::string boardHtml(const Board& board, int n, std::string_view attributes, Language language);

// A cell's name as the pages write it: the column's letter and the row's number ("c2").
std::string cellName(int column, int row);

// The position as a table for screen readers: a row of the board a table row, each cell its
// figure's colour (and "locked") or "empty".
std::string positionTableHtml(const Board& board, int n, std::string_view attributes, Language language);

// The web picture of the board of a size, "/web/pictures/POLE4.webp".
std::string boardPictureAddress(int n);

} // namespace MoxService
