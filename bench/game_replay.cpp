// What the service spends on one result's replay (target: an 8 x 8 result within 20 us): dealing the ticket's board from its seed and
// playing the moves with the board's rules. An 8 x 8 won game of a player takes a few hundred
// moves; the longest list the service replays on 8 x 8 is mostMovesOfWonGame(8) = 2800. The
// 8 x 8 lists here are legal walks of the dealt board (no figure steps straight back) of 400
// and 2800 moves: a walk costs a won game's replay of its length, move for move (the board ends
// unsolved, which the replay finds at the same last step). The 4 x 4 list is a won game.
#include "tests/support/BoardSolver.h"
#include "wire/Deal.h"
#include "wire/MoveList.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A legal walk of `length` moves on the n x n board of the seed.
std::string legalWalk(int n, std::uint64_t seed, int length)
{
    Board board = dealBoard(n, seed);
    std::mt19937 rng(7);
    std::vector<int> cells;
    int previous = -1;
    while (int(cells.size()) < length) {
        const std::vector<std::pair<int, int>> movable = BoardSolver::movableFigures(board, n);
        if (movable.empty())
            break;
        auto [c, r] = movable[std::uniform_int_distribution<std::size_t>(0, movable.size() - 1)(rng)];
        if (movable.size() > 1 && moveCell(n, c, r) == previous)
            continue;
        MoveDirection direction = moveFigure(board, n, c, r);
        int tc = c, tr = r;
        stepCell(direction, tc, tr);
        previous = moveCell(n, tc, tr);
        cells.push_back(moveCell(n, c, r));
        board = LockBlocks(board, n);
    }
    return encodeMoves(cells);
}

void BM_ReplayWalk(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::string moves = legalWalk(n, 20261215, int(state.range(1)));
    state.counters["moves"] = double(moves.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(replayMoves(n, 20261215, moves));
}
BENCHMARK(BM_ReplayWalk)->Args({8, 400})->Args({8, 2800})->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ReplayWonGame4x4(benchmark::State& state)
{
    const std::string moves = BoardSolver::solve(4, 1).value_or("");
    state.counters["moves"] = double(moves.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(replayMoves(4, 1, moves));
}
BENCHMARK(BM_ReplayWonGame4x4)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Deal8x8(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(dealBoard(8, seed++));
}
BENCHMARK(BM_Deal8x8)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
