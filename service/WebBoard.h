#pragma once
// A board on a web page, drawn as the game draws it: the board picture of its size with the
// figures' pictures over its cells, placed by the stylesheet's rules for each size, column and
// row, so that the board scales with the page and the replay's script moves a figure by
// changing its classes.
#include "wire/Board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MoxService {

// The stylesheet's rules that place the cells of every board size.
std::string boardGeometryStyle();

// A won game replayed for its page: the dealt and the solved board, and for each colour
// 1..n+1 the number of the move after which it locked.
struct ReplayedGame {
    Board dealt;
    Board solved;
    std::vector<int> lockMoves;
};

// Deals the seed's board and plays the moves; nothing unless every move is legal and the game
// ends solved.
std::optional<ReplayedGame> replayForPage(int n, std::uint64_t seed, std::string_view moves);

// The board's HTML: a div of classes "board n<size>" with the extra attributes (already
// escaped), the board picture and one span a figure, of classes "cell c<column> r<row>" and
// "free" or "locked", holding the figure's picture; a free figure's span names its locked
// picture in data-locked and its colour in data-colour.
std::string boardHtml(const Board& board, int n, std::string_view attributes);

} // namespace MoxService
