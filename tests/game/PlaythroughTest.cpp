// The whole game played as a player plays it: real clicks on Start and on the tiles, chosen by
// the solver, through all eight rounds, every deal checked against the random source run apart.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"
#include "puzzle/LevelTable.h"
#include "tests/support/SlidingSolver.h"

#include <ostream>

namespace {

struct Run {
    const char* Name;
    bool FirstRoundRunsOut;  // the player lets the clock run out once and takes the retry
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.Name; }

const Run Runs[] = {{"Straight", false}, {"WithARetryOfRoundOne", true}};

String WinText(int score) { return "축하합니다.\n 지금 점수는  " + std::to_string(score) + " 점입니다."; }

class Playthrough : public GameWindowTest, public ::testing::WithParamInterface<Run> {};

TEST_P(Playthrough, WinsTheEightRoundsInOrder)
{
    BoxRecorder boxes;  // the player reads each message and presses OK
    RandomSource generator;
    int clicks = 0, ticks = 0;
    std::size_t lastRoundClicks = 0;

    for (std::int32_t level = 0; level < LevelCount; ++level) {
        SCOPED_TRACE("round " + std::to_string(level + 1));
        const LevelRow& row = LevelTable[static_cast<std::size_t>(level)];
        ASSERT_EQ(Form1->Level, level);
        ASSERT_TRUE(Form1->Button1->Enabled);
        PressStart();
        EXPECT_EQ(static_cast<String>(Form1->Label4->Caption), std::to_string(level + 1) + " 판");
        ASSERT_EQ(Form1->GridSize, row.GridSize);
        ASSERT_TRUE(SameBoard(*Form1, DealOf(level, generator)));

        if (level == 0 && GetParam().FirstRoundRunsOut) {
            boxes.Answer = mrYes;
            Ticks(301);
            boxes.Answer = mrOk;
            ticks += 300;
            ASSERT_EQ(boxes.Boxes.size(), 1u);
            ASSERT_EQ(boxes.Boxes[0].Kind, TMessageBoxKind::Dialog);
            PressStart();
            // The first deal drew two numbers for each of its 512 attempts.
            RandomSource afterTheFirstDeal;
            for (int i = 0; i < 1024; ++i) afterTheFirstDeal.NextOutput();
            ASSERT_TRUE(SameBoard(*Form1, DealOf(0, afterTheFirstDeal)));
            generator = afterTheFirstDeal;
        }

        const int roundTicks = level + 2;
        Ticks(roundTicks);
        ticks += roundTicks;

        auto solution = SolveBoard(*Form1);
        // A deal the shuffle left solved is won by a click that moves nothing.
        if (solution.empty()) solution.emplace_back(row.GridSize - 1, row.GridSize - 1);
        const std::size_t shown = boxes.Boxes.size();
        int scoreBeforeTheLastClick = 0;
        for (std::size_t i = 0; i < solution.size(); ++i) {
            ASSERT_EQ(boxes.Boxes.size(), shown) << "the round ended before click " << i;
            scoreBeforeTheLastClick = Score();
            ClickCell(solution[i].first, solution[i].second);
        }
        clicks += static_cast<int>(solution.size());
        lastRoundClicks = solution.size();

        const bool last = level == LastLevel;
        ASSERT_EQ(boxes.Boxes.size(), shown + (last ? 2 : 1));
        EXPECT_EQ(boxes.Boxes[shown].Text, WinText(scoreBeforeTheLastClick));
        EXPECT_EQ(Score(), scoreBeforeTheLastClick - 5);
        EXPECT_TRUE(Form1->IsSolved());
        EXPECT_EQ(Form1->ProgressBar1->Position, 0);
        if (last) {
            EXPECT_EQ(boxes.Boxes[shown + 1].Text, "축하합니다\n최고판이었습니다");
        }
    }

    EXPECT_EQ(Score(), 20000 - 5 * clicks - ticks);
    EXPECT_EQ(ControlsNow(), Finished);
    EXPECT_EQ(Form1->Level, LastLevel);
    EXPECT_EQ(ClickCount, static_cast<int>(lastRoundClicks));
}

INSTANTIATE_TEST_SUITE_P(Runs, Playthrough, ::testing::ValuesIn(Runs),
                         [](const ::testing::TestParamInfo<Run>& info) { return std::string(info.param.Name); });

}  // namespace
