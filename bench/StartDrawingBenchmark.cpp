// The drawing work of starting the last round (reset, the whole board with its preview, the
// shuffle's slides redrawn into the real off-screen images) against a plain memcpy of as many
// pixel bytes, measured in one run and printed as a ratio.
#include "vcl/Bitmap.h"
#include "puzzle/Board.h"
#include "picture/CellGeometry.h"
#include "vcl/ImageControl.h"
#include "puzzle/LevelTable.h"
#include "picture/PlayAreaDrawing.h"
#include "puzzle/RoundGenerator.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A board that draws every changed cell into the play area, as the game window does.
struct DrawingBoard : PuzzleBoard {
    TImage* PlayArea = nullptr;
    TBitmap* Picture = nullptr;
    std::int64_t CellsDrawn = 0;
    void DrawCell(std::int32_t c, std::int32_t r, std::int32_t v) override
    {
        DrawCellOnto(PlayArea->Canvas, Picture, GridSize, c, r, v);
        ++CellsDrawn;
    }
};

struct Scene {
    std::unique_ptr<TImage> playArea = std::make_unique<TImage>(nullptr);
    std::unique_ptr<TImage> preview = std::make_unique<TImage>(nullptr);
    std::unique_ptr<TBitmap> picture = std::make_unique<TBitmap>();
    DrawingBoard board;
    std::uint64_t stateBeforeLastRound = 0;

    Scene()
    {
        playArea->Width = PlayAreaSize;
        playArea->Height = PlayAreaSize;
        preview->Width = PreviewSize;
        preview->Height = PreviewSize;
        std::vector<std::uint32_t> pixels(300 * 300);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
        picture->LoadFromPixels(300, 300, pixels.data());
        board.PlayArea = playArea.get();
        board.Picture = picture.get();
        // The generator as a run that won rounds 1 to 7 leaves it: the deal with 444 slides.
        RandomSource generator;
        for (int level = 0; level < LastLevel; ++level)
            for (int i = 0; i < 2 * LevelTable[level].ShuffleAttempts; ++i) generator.NextOutput();
        stateBeforeLastRound = generator.State;
    }

    void StartLastRound()
    {
        RoundGenerator.State = stateBeforeLastRound;
        board.GridSize = LevelTable[LastLevel].GridSize;
        board.ResetBoard();
        DrawBoardOnto(playArea.get(), preview.get(), picture.get(), board);
        board.ShuffleBoard(LevelTable[LastLevel].ShuffleAttempts);
    }

    // Bytes the start writes: both fresh images, the preview and every cell drawn.
    std::int64_t PixelBytes()
    {
        board.CellsDrawn = 0;
        StartLastRound();
        const std::int64_t d = CellSize(board.GridSize);
        const std::int64_t cells = board.CellsDrawn + board.GridSize * board.GridSize;
        return 4 * (2 * PlayAreaSize * PlayAreaSize + 2 * PreviewSize * PreviewSize + cells * d * d);
    }
};

Scene* TheScene = nullptr;

void StartOfLastRound(benchmark::State& state)
{
    for (auto _ : state) {
        TheScene->StartLastRound();
        benchmark::DoNotOptimize(TheScene->playArea->PixelAt(150, 150));
    }
}
BENCHMARK(StartOfLastRound)->Unit(benchmark::kMicrosecond);

void MemcpySameBytes(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// Keeps each benchmark's time per iteration so the ratio can be printed at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> NanosecondsPerIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                NanosecondsPerIteration[run.run_name.function_name] =
                    run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    Scene scene;
    TheScene = &scene;
    const std::int64_t bytes = scene.PixelBytes();
    benchmark::RegisterBenchmark("MemcpySameBytes", MemcpySameBytes)->Arg(bytes)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double drawing = reporter.NanosecondsPerIteration["StartOfLastRound"];
    const double copying = reporter.NanosecondsPerIteration["MemcpySameBytes"];
    if (drawing > 0 && copying > 0)
        std::printf("\nstart of the last round: %lld pixel bytes; drawing / memcpy = %.2f (floor: at most 4)\n",
                    static_cast<long long>(bytes), drawing / copying);
    return 0;
}
