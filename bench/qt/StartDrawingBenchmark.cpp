// The start of the last round (reset, the whole board with its preview, 6144 shuffle attempts
// whose 444 slides each redraw their two cells as they happen) through the game's own drawing
// into the real off-screen images, against the same operations written directly on raw pixel
// buffers. Both are measured in one run, their repetitions interleaved, and the ratio of their
// median CPU times is printed.
#include "picture/CellGeometry.h"
#include "picture/PlayAreaDrawing.h"
#include "puzzle/Board.h"
#include "puzzle/LevelTable.h"
#include "puzzle/RoundGenerator.h"
#include "vcl/Bitmap.h"
#include "vcl/ImageControl.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PictureSide = 300;
constexpr std::uint32_t WhitePixel = 0xFFFFFFFFu;

std::vector<std::uint32_t> PicturePixels()
{
    std::vector<std::uint32_t> pixels(PictureSide * PictureSide);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    return pixels;
}

// The generator as a run that won rounds 1 to 7 leaves it: the deal with 444 slides.
std::uint64_t StateBeforeLastRound()
{
    RandomSource generator;
    for (int level = 0; level < LastLevel; ++level)
        for (int i = 0; i < 2 * LevelTable[level].ShuffleAttempts; ++i) generator.NextOutput();
    return generator.State;
}

// The game's way: a board that draws every changed cell into the play area, as the window does.
struct GameDrawing : PuzzleBoard {
    std::unique_ptr<TImage> PlayArea = std::make_unique<TImage>(nullptr);
    std::unique_ptr<TImage> Preview = std::make_unique<TImage>(nullptr);
    std::unique_ptr<TBitmap> Picture = std::make_unique<TBitmap>();
    std::uint64_t StartState = StateBeforeLastRound();
    std::int64_t CellsDrawn = 0;

    GameDrawing()
    {
        PlayArea->Width = PlayAreaSize;
        PlayArea->Height = PlayAreaSize;
        Preview->Width = PreviewSize;
        Preview->Height = PreviewSize;
        const std::vector<std::uint32_t> pixels = PicturePixels();
        Picture->LoadFromPixels(PictureSide, PictureSide, pixels.data());
    }

    void DrawCell(std::int32_t c, std::int32_t r, std::int32_t v) override
    {
        DrawCellOnto(PlayArea->Canvas, Picture.get(), GridSize, c, r, v);
        ++CellsDrawn;
    }

    void StartLastRound()
    {
        RoundGenerator.State = StartState;
        GridSize = LevelTable[LastLevel].GridSize;
        ResetBoard();
        DrawBoardOnto(PlayArea.get(), Preview.get(), Picture.get(), *this);
        ShuffleBoard(LevelTable[LastLevel].ShuffleAttempts);
    }
};

// The same start on plain pixel arrays: fresh white play area and preview, the preview shrunk
// by the nearest pixel, each cell a fill or a copy row by row.
struct RawDrawing : PuzzleBoard {
    std::vector<std::uint32_t> Picture = PicturePixels();
    std::vector<std::uint32_t> PlayArea;
    std::vector<std::uint32_t> Preview;
    std::uint64_t StartState = StateBeforeLastRound();
    std::int64_t CellsDrawn = 0;

    void DrawCell(std::int32_t c, std::int32_t r, std::int32_t v) override
    {
        const TRect cell = CellRect(GridSize, c, r);
        const int right = std::min(cell.Right, PlayAreaSize), bottom = std::min(cell.Bottom, PlayAreaSize);
        const auto width = static_cast<std::size_t>(right - cell.Left);
        if (v == BlankCell) {
            for (int y = cell.Top; y < bottom; ++y)
                std::fill_n(PlayArea.data() + y * PlayAreaSize + cell.Left, width, WhitePixel);
        } else {
            const TRect tile = TileRect(GridSize, v);
            for (int y = cell.Top; y < bottom; ++y)
                std::memcpy(PlayArea.data() + y * PlayAreaSize + cell.Left,
                            Picture.data() + (tile.Top + y - cell.Top) * PictureSide + tile.Left, width * 4);
        }
        ++CellsDrawn;
    }

    void StartLastRound()
    {
        RoundGenerator.State = StartState;
        GridSize = LevelTable[LastLevel].GridSize;
        ResetBoard();
        PlayArea = std::vector<std::uint32_t>(PlayAreaSize * PlayAreaSize, WhitePixel);
        Preview = std::vector<std::uint32_t>(PreviewSize * PreviewSize, WhitePixel);
        for (int y = 0; y < PreviewSize; ++y)
            for (int x = 0; x < PreviewSize; ++x)
                Preview[y * PreviewSize + x] = Picture[(y * PictureSide / PreviewSize) * PictureSide + x * PictureSide / PreviewSize];
        for (std::int32_t c = 0; c < GridSize; ++c)
            for (std::int32_t r = 0; r < GridSize; ++r) DrawCell(c, r, Board[c][r]);
        ShuffleBoard(LevelTable[LastLevel].ShuffleAttempts);
    }
};

GameDrawing* Game = nullptr;
RawDrawing* Raw = nullptr;

void StartOfLastRound(benchmark::State& state)
{
    for (auto _ : state) {
        Game->StartLastRound();
        benchmark::DoNotOptimize(Game->PlayArea->PixelAt(150, 150));
    }
}

void StartOfLastRoundOnRawBuffers(benchmark::State& state)
{
    for (auto _ : state) {
        Raw->StartLastRound();
        benchmark::DoNotOptimize(Raw->PlayArea[150 * PlayAreaSize + 150]);
    }
}

// Keeps each repetition's CPU time per iteration, so the medians can be compared at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> CpuNanoseconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                CpuNanoseconds[run.run_name.function_name].push_back(run.cpu_accumulated_time * 1e9 /
                                                                      static_cast<double>(run.iterations));
        ConsoleReporter::ReportRuns(runs);
    }
    double Median(const std::string& name)
    {
        std::vector<double>& times = CpuNanoseconds[name];
        if (times.empty()) return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    GameDrawing game;
    RawDrawing raw;
    Game = &game;
    Raw = &raw;

    // Both draw the same pixels, or the comparison means nothing.
    game.StartLastRound();
    raw.StartLastRound();
    for (int y = 0; y < PlayAreaSize; ++y)
        for (int x = 0; x < PlayAreaSize; ++x)
            if (game.PlayArea->PixelAt(x, y) != (raw.PlayArea[y * PlayAreaSize + x] & 0xFFFFFFu)) {
                std::fprintf(stderr, "the two ways draw different play areas (pixel %d,%d)\n", x, y);
                return 1;
            }
    // The board's own drawing goes past the hook, so the hook counts the slides' cells alone.
    std::printf("one start: the board's %d cells, then %lld slides of two cells each\n", game.GridSize * game.GridSize,
                static_cast<long long>(game.CellsDrawn / 2));

    // Repetitions of the two in random order, so a busy moment of the machine hits both alike.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::RegisterBenchmark("StartOfLastRound", StartOfLastRound)->Unit(benchmark::kMicrosecond)->Repetitions(9);
    benchmark::RegisterBenchmark("StartOfLastRoundOnRawBuffers", StartOfLastRoundOnRawBuffers)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9);
    benchmark::Initialize(&count, args.data());
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double drawing = reporter.Median("StartOfLastRound");
    const double rawBuffers = reporter.Median("StartOfLastRoundOnRawBuffers");
    if (drawing > 0 && rawBuffers > 0)
        std::printf("\nstart of the last round: drawing / raw buffers = %.2f (floor: at most 1.3)\n", drawing / rawBuffers);
    return 0;
}
