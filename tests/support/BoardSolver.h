#pragma once
// A player for the tests and benchmarks: finds moves that win the board of a seed, by a
// weighted best-first search over the game's own rules (moveFigure and LockBlocks). The
// estimate of a board is, over its free colours, how far their figures lie from touching (the
// Manhattan spanning tree of each colour's figures, less the n - 2 steps of a touching group).
// It is no optimal player: it gives some winning list, or nothing when it runs out of boards.
#include "wire/Board.h"
#include "wire/Deal.h"
#include "wire/MoveList.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace BoardSolver {

// The cells (column, row) of the free figures that can slide now: beside an empty cell.
inline std::vector<std::pair<int, int>> movableFigures(const Board& board, int n)
{
    std::vector<std::pair<int, int>> movable;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (isFreeFigure(board(c, r)) && emptyNeighbour(board, n, c, r) != MoveDirection::None)
                movable.push_back({c, r});
    return movable;
}

inline int spreadOfFreeColours(const Board& board, int n)
{
    int total = 0;
    for (int colour = 1; colour <= n + 1; ++colour) {
        int cs[MaxBoardSize], rs[MaxBoardSize], count = 0;
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                if (board(c, r) == colour) {
                    cs[count] = c;
                    rs[count] = r;
                    ++count;
                }
        if (count == 0)
            continue;
        // Prim's spanning tree over the Manhattan distances.
        bool in[MaxBoardSize] = {true};
        int best[MaxBoardSize];
        for (int i = 1; i < count; ++i)
            best[i] = std::abs(cs[i] - cs[0]) + std::abs(rs[i] - rs[0]);
        for (int step = 1; step < count; ++step) {
            int pick = -1;
            for (int i = 1; i < count; ++i)
                if (!in[i] && (pick < 0 || best[i] < best[pick]))
                    pick = i;
            in[pick] = true;
            total += best[pick] - 1;
            for (int i = 1; i < count; ++i)
                if (!in[i])
                    best[i] = std::min(best[i], std::abs(cs[i] - cs[pick]) + std::abs(rs[i] - rs[pick]));
        }
    }
    return total;
}

inline std::string boardKey(const Board& board, int n)
{
    std::string key;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            key.push_back(char(board(c, r)));
    return key;
}

// A winning move list for the n x n board, searching at most `boards` boards.
inline std::optional<std::string> solveBoard(const Board& dealt, int n, int weight = 3, int boards = 400000)
{
    struct Node {
        Board board;
        int parent;
        int cell;
        int moves;
    };
    std::vector<Node> nodes;
    nodes.push_back({dealt, -1, -1, 0});
    using Entry = std::pair<int, int>; // priority, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::unordered_map<std::string, int> seen;
    seen.emplace(boardKey(nodes[0].board, n), 0);
    open.push({0, 0});
    while (!open.empty() && int(nodes.size()) < boards) {
        const int index = open.top().second;
        open.pop();
        const Node node = nodes[index];
        if (isSolved(node.board, n)) {
            std::vector<int> cells;
            for (int at = index; nodes[at].parent >= 0; at = nodes[at].parent)
                cells.insert(cells.begin(), nodes[at].cell);
            return encodeMoves(cells);
        }
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                if (!isFreeFigure(node.board(c, r)))
                    continue;
                Board next = node.board;
                if (moveFigure(next, n, c, r) == MoveDirection::None)
                    continue;
                next = LockBlocks(next, n);
                auto [at, fresh] = seen.emplace(boardKey(next, n), int(nodes.size()));
                if (!fresh)
                    continue;
                nodes.push_back({next, index, moveCell(n, c, r), node.moves + 1});
                const int estimate = spreadOfFreeColours(next, n) + 2 * (n + 1 - CountBlocks(next, n));
                open.push({node.moves + 1 + weight * estimate, int(nodes.size()) - 1});
            }
    }
    return std::nullopt;
}

// A winning move list for the n x n board of the seed.
inline std::optional<std::string> solve(int n, std::uint64_t seed, int weight = 3, int boards = 400000)
{
    return solveBoard(dealBoard(n, seed), n, weight, boards);
}

} // namespace BoardSolver
