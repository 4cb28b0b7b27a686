/*
 * Deals a starting board by drawing codes cell by cell, and deals again until the lock pass finds
 * no block.
 */
#include "wire/Deal.h"

namespace {

// One attempt of the deal: every cell of [1..n][1..n] drawn until an allowed code comes up.
Board fillOnce(int n, DealGenerator& generator)
{
    // Colours 1..n+1 at n-1 each plus one marker fill n*n cells (n = 4: 5*3+1 = 16); the marker
    // later becomes the empty cell.
    const int marker = n + 2;
    int placed[11] = {};
    Board board;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            int v;
            do {
                v = generator.draw(marker);
            } while (v == marker ? placed[v] >= 1 : placed[v] >= n - 1);
            board(c, r) = std::uint8_t(v);
            ++placed[v];
        }
    }
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board(c, r) == marker)
                board(c, r) = EmptyCell;
    return board;
}

} // namespace

Board dealBoard(int n, DealGenerator& generator)
{
    Board board;
    do {
        board = LockBlocks(fillOnce(n, generator), n);
    } while (CountBlocks(board, n) != 0);
    return board;
}

Board dealBoard(int n, std::uint64_t seed)
{
    DealGenerator generator(seed);
    return dealBoard(n, generator);
}
