// How long the last round's shuffle takes per attempt, with drawing switched off.
#include "puzzle/Board.h"
#include "puzzle/LevelTable.h"

#include <benchmark/benchmark.h>

namespace {

void ShuffleLastRound(benchmark::State& state)
{
    const LevelRow& row = LevelTable[LastLevel];
    PuzzleBoard board;  // its redraw hook does nothing
    board.GridSize = row.GridSize;
    for (auto _ : state) {
        board.ResetBoard();
        board.ShuffleBoard(row.ShuffleAttempts);
        benchmark::DoNotOptimize(board.Board);
        benchmark::ClobberMemory();
    }
    const double attempts = static_cast<double>(state.iterations()) * row.ShuffleAttempts;
    state.counters["ns_per_attempt"] =
        benchmark::Counter(attempts * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ShuffleLastRound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
