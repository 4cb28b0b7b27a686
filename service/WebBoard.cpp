/*
 * Builds the HTML and CSS that show a board on a web page, and replays a stored game for it.
 * boardGeometryStyle emits rules for each size that place cells as percentages of the board
 * picture. boardHtml emits figure spans carrying those classes, and positionTableHtml describes
 * the same board as a table. replayForPage deals the seed's board, plays each move, and records
 * every move and the move after which each colour locked.
 */
#include "service/WebBoard.h"

#include "wire/Deal.h"
#include "wire/MoveList.h"

#include <array>
#include <cstdio>

namespace MoxService {
namespace {

// Per board size 4..8: the board picture's side and the offset of cell [1][1] in it.
constexpr std::array<int, 5> PictureSides = {280, 322, 366, 407, 450};
// Both arrays are indexed by the board size minus MinBoardSize.
constexpr std::array<int, 5> CellOrigins = {53, 53, 53, 53, 54};
// The cell's side in pixels of the picture, the same for every size.
constexpr int CellSide = 42;

// Colours 1..9: the letter of their pictures (CIA free, SQA locked).
constexpr std::string_view ColourLetters = "AGRNYVOLX";

std::string percent(double value)
{
    char text[32];
    // Three decimals and a percent sign, so 15.0 gives "15.000%".
    std::snprintf(text, sizeof text, "%.3f%%", value);
    return text;
}

std::string pictureOf(int colour, bool locked)
{
    // Colour 1 gives "/web/pictures/CIA.png", or "SQA.png" when locked.
    return std::string("/web/pictures/") + (locked ? "SQ" : "CI") + ColourLetters[std::size_t(colour - 1)] + ".png";
}

} // namespace

std::string boardGeometryStyle()
{
    std::string style;
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) {
        const int side = PictureSides[std::size_t(n - MinBoardSize)];
        const int origin = CellOrigins[std::size_t(n - MinBoardSize)];
        const std::string board = ".n" + std::to_string(n);
        style += board + "{max-width:" + std::to_string(side) + "px}";
        // For n = 4, the width is 100 * 42 / 280, written "15.000%".
        style += board + " .cell{width:" + percent(100.0 * CellSide / side) + "}";
        for (int k = 1; k <= n; ++k) {
            // For n = 4 and k = 2, the offset is 100 * (53 + 42) / 280, written "33.929%". The
            // same value serves as a column's left and a row's top, so the cells stay square.
            const std::string at = percent(100.0 * (origin + (k - 1) * CellSide) / side);
            style += board + " .c" + std::to_string(k) + "{left:" + at + "}";
            style += board + " .r" + std::to_string(k) + "{top:" + at + "}";
        }
        style += '\n';
    }
    return style;
}

std::optional<ReplayedGame> replayForPage(int n, std::uint64_t seed, std::string_view moves)
{
    // The moves' count is held to the most moves a won game can take before anything is dealt.
    if (n < MinBoardSize || n > MaxBoardSize || moves.empty() || int(moves.size()) > mostMovesOfWonGame(n))
        return std::nullopt;
    ReplayedGame game;
    game.dealt = dealBoard(n, seed);
    // One entry for each colour 1..n+1; 0 means the colour has not locked yet.
    game.lockMoves.assign(std::size_t(n + 1), 0);
    Board board = game.dealt;
    int played = 0;
    for (const char move : moves) {
        const int cell = moveCellIndex(move);
        // Any move whose cell index falls outside 0..n*n-1 refuses the whole game.
        if (cell < 0 || cell >= n * n)
            return std::nullopt;
        // The index runs column by column: for n = 5, cell 7 is column 2, row 3.
        const int column = cell / n + 1;
        const int row = cell % n + 1;
        // The colour is read before the move, so each recorded move holds the figure's colour and
        // the cell it left.
        const int colour = board(column, row);
        if (!isFreeFigure(colour) || moveFigure(board, n, column, row) == MoveDirection::None)
            return std::nullopt;
        game.moves.push_back({colour, column, row});
        // Locking is applied after every move, before the board is scanned for newly locked
        // colours.
        board = LockBlocks(board, n);
        ++played;
        // Only the first move after which a colour shows a locked figure is recorded; later moves
        // leave that entry as it is.
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                if (isLockedFigure(board(c, r)) && game.lockMoves[std::size_t(board(c, r) - LockedOffset - 1)] == 0)
                    game.lockMoves[std::size_t(board(c, r) - LockedOffset - 1)] = played;
    }
    // A game whose moves are all legal but that does not end solved is refused.
    if (!isSolved(board, n))
        return std::nullopt;
    game.solved = board;
    return game;
}

std::string boardPictureAddress(int n)
{
    return "/web/pictures/POLE" + std::to_string(n) + ".webp";
}

std::string cellName(int column, int row)
{
    // Column 3 and row 2 give "c2".
    return char('a' + column - 1) + std::to_string(row);
}

std::string positionTableHtml(const Board& board, int n, std::string_view attributes, Language language)
{
    std::string html = "<table class=\"position\"";
    if (!attributes.empty())
        html += ' ' + std::string(attributes);
    // The empty first header cell sits above the column of row numbers.
    html += "><caption>" + std::string(say(Texts::Position, language)) + "</caption><thead><tr><td></td>";
    for (int c = 1; c <= n; ++c)
        html += "<th scope=\"col\">" + std::string(1, char('a' + c - 1)) + "</th>";
    html += "</tr></thead><tbody>";
    // Rows form the outer loop here, while boardHtml walks column by column; the order of spans
    // does not matter there because classes place them.
    for (int r = 1; r <= n; ++r) {
        html += "<tr><th scope=\"row\">" + std::to_string(r) + "</th>";
        for (int c = 1; c <= n; ++c) {
            const int code = board(c, r);
            html += "<td>";
            if (code == EmptyCell) {
                html += say(Texts::Empty, language);
            } else {
                const bool locked = isLockedFigure(code);
                // A locked code is mapped back to its colour's name by subtracting LockedOffset.
                html += say(Texts::ColourNames[locked ? code - LockedOffset - 1 : code - 1], language);
                if (locked)
                    html += std::string(", ") + say(Texts::Locked, language);
            }
            html += "</td>";
        }
        html += "</tr>";
    }
    html += "</tbody></table>";
    return html;
}

std::string boardHtml(const Board& board, int n, std::string_view attributes, Language language)
{
    const std::string size = std::to_string(n);
    std::string html = "<div class=\"board n" + size + "\"";
    if (!attributes.empty())
        html += ' ' + std::string(attributes);
    html += "><img class=\"pole\" src=\"" + boardPictureAddress(n) + "\" alt=\"\">";
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int code = board(c, r);
            // Empty cells get no span; the board picture shows them.
            if (code == EmptyCell)
                continue;
            const bool locked = isLockedFigure(code);
            const int colour = locked ? code - LockedOffset : code;
            html += "<span class=\"cell c" + std::to_string(c) + " r" + std::to_string(r)
                  + (locked ? " locked\"" : " free\"");
            const std::string colourName = say(Texts::ColourNames[colour - 1], language);
            const std::string lockedName = colourName + ", " + say(Texts::Locked, language);
            // A free figure carries its locked picture and alt text, so the page's script can swap
            // them when the figure locks.
            if (!locked)
                html += " data-colour=\"" + std::to_string(colour) + "\" data-locked=\"" + pictureOf(colour, true)
                      + "\" data-locked-alt=\"" + lockedName + '"';
            const std::string& name = locked ? lockedName : colourName;
            html += "><img src=\"" + pictureOf(colour, locked) + "\" alt=\"" + name + "\"></span>";
        }
    }
    html += "</div>";
    return html;
}

} // namespace MoxService
