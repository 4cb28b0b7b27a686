// Time to deal a board: the draw-and-reject filling, repeated until no colour starts locked.
#include "app/Board.h"

#include <benchmark/benchmark.h>

static void BM_DealBoard(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::uint64_t seed = 2024;
    for (auto _ : state)
        benchmark::DoNotOptimize(dealBoard(n, seed++));
}
BENCHMARK(BM_DealBoard)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
