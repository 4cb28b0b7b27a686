#pragma once
// The deal: one board of size n from a 64-bit seed, the same on every machine. The service
// gives the seed of each online game with its ticket and deals the same board again to replay
// the game's moves; offline the game draws a seed of its own. service/PROTOCOL.md describes the
// generator and the deal for other clients.
#include "wire/Board.h"

#include <cstdint>

// SplitMix64: a 64-bit state that grows by 0x9E3779B97F4A7C15 at every draw, mixed into the
// output with two multiply-xorshift rounds.
class DealGenerator {
public:
    explicit DealGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number 1..k (k >= 1): the high 32 bits of next() times k, shifted right by 32, plus 1.
    int draw(int k) { return 1 + int(((next() >> 32) * std::uint64_t(k)) >> 32); }

private:
    std::uint64_t state_;
};

// Deals a board of size n from the generator: each cell of each column in turn (column 1 rows
// 1..n, then column 2, ...) draws a code from 1..n+2 until it is one still allowed (a colour
// with fewer than n-1 figures, or n+2 for the one empty cell), the empty marker becomes 0 and
// the lock pass runs; the whole deal repeats, the generator going on, until no colour starts
// out locked.
Board dealBoard(int n, DealGenerator& generator);

// The board of size n dealt from the seed.
Board dealBoard(int n, std::uint64_t seed);
