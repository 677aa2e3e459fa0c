// Many whole games in one process, each in a fresh game window with the real message boxes:
// once the caches have filled, resident memory must stay flat. A window, box, picture or module
// that is not freed, or a cache that grows with every window, shows here as growth.
#include "tests/support/GameWindow.h"
#include "puzzle/LevelTable.h"
#include "vcl/qt/tests/driver/ModalBoxQt.h"
#include "tests/support/SlidingSolver.h"

#include <QApplication>
#include <QDialog>
#include <QPixmapCache>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include <malloc.h>

#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

constexpr long MiB = 1024 * 1024;

long ResidentBytes()
{
    // Memory freed by a finished game stays mapped in the allocator's arenas until it trims them,
    // and where a game's 300 x 300 buffers land decides how much of it is trimmable; without the
    // trim the figure swings by a megabyte and more between otherwise identical games.
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Answers the next `count` boxes with `answer` as the player would, each once it is on screen.
void AnswerBoxes(int count, TModalResult answer, int& answered)
{
    if (count == 0) return;
    WhenBoxOpens([count, answer, &answered](QDialog* box) {
        ++answered;
        AnswerBoxes(count - 1, answer, answered);
        box->done(answer);
    });
}

// A whole game: every round won by the solver's clicks; with `retry`, the first round's clock
// runs out first and the player takes the retry.
void PlayWholeGame(bool retry)
{
    int answered = 0, expected = 0;
    for (std::int32_t level = 0; level < LevelCount; ++level) {
        ASSERT_TRUE(Form1->Button1->Enabled) << "round " << level + 1;
        PressStart();
        if (level == 0 && retry) {
            AnswerBoxes(1, mrYes, answered);
            Ticks(301);
            ++expected;
            ASSERT_EQ(answered, expected) << "the time-up question";
            PressStart();
        }
        Ticks(2);
        auto solution = SolveBoard(*Form1);
        const int n = LevelTable[static_cast<std::size_t>(level)].GridSize;
        if (solution.empty()) solution.emplace_back(n - 1, n - 1);
        const int boxes = level == LastLevel ? 2 : 1;
        AnswerBoxes(boxes, mrOk, answered);
        for (const auto& [column, row] : solution) ClickCell(column, row);
        expected += boxes;
        ASSERT_EQ(answered, expected) << "round " << level + 1;
    }
    EXPECT_EQ(ControlsNow(), Finished);
}

TEST(Soak, ManyWholeGamesKeepResidentMemoryFlat)
{
    // Under AddressSanitizer freed memory waits in its quarantine, so resident memory grows by
    // design; a few games there still look for leaks and misuse, without the memory bound.
    const int games = Sanitized ? 4 : 40;
    // The style draws buttons and bars into Qt's pixmap cache under keys that hold the window's
    // palette, so a closed window's entries are never hit again and stay until the cache's bound
    // pushes them out: about 100 KiB a game against a bound of 10 MiB. The bound is lowered here
    // so that the cache is full within the warm-up; past it, it must not grow, nor anything else.
    const int cacheLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(1024);
    struct RestoreLimit {
        int Limit;
        ~RestoreLimit() { QPixmapCache::setCacheLimit(Limit); }
    } restore{cacheLimit};
    std::vector<long> resident;
    for (int game = 0; game < games; ++game) {
        ResetProcessState();
        CreateGameWindow();
        PlayWholeGame(game % 2 == 1);
        DestroyGameWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (HasFatalFailure() || HasFailure()) return;
        resident.push_back(ResidentBytes());
    }

    std::printf("resident memory after each game, in KiB:");
    for (const long bytes : resident) std::printf(" %ld", bytes / 1024);
    std::printf("\n");
    if (Sanitized) GTEST_SKIP() << "no memory bound under AddressSanitizer: its quarantine keeps freed memory";

    // The first half is warm-up: fonts, the style's pixmaps, the picture library's first reads.
    const auto lastHalf = resident.begin() + games / 2 - 1;
    const auto [low, high] = std::minmax_element(lastHalf, resident.end());
    const long spread = *high - *low;
    std::printf("resident memory over the last %d of %d games: %ld KiB to %ld KiB, spread %ld KiB\n",
                static_cast<int>(resident.end() - lastHalf), games, *low / 1024, *high / 1024, spread / 1024);
    EXPECT_LE(spread, 1 * MiB);
}

}  // namespace
