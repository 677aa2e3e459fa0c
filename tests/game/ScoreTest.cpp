// The score in Label6: what the win message shows of it, and that it goes on below zero.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"

namespace {

using TheScore = GameWindowTest;

String WinText(const String& score) { return "축하합니다.\n 지금 점수는  " + score + " 점입니다."; }

// The winning click's 5 points are charged after its message, so the message shows the score
// the player had before the click.
TEST_F(TheScore, TheWinMessageShowsTheScoreBeforeTheWinningClick)
{
    BoxRecorder boxes;
    PressStart();
    Ticks(3);
    ClickCell(0, 0);  // whatever it moves, it costs 5
    ASSERT_EQ(Score(), 19992);
    ASSERT_TRUE(boxes.Boxes.empty());

    WinRound();
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, WinText("19992"));
    EXPECT_EQ(static_cast<String>(Form1->Label6->Caption), "19987");
}

TEST_F(TheScore, GoesBelowZeroAndKeepsFalling)
{
    BoxRecorder boxes;
    PressStart();
    const Point winning = OneSlideFromSolved();
    Form1->Label6->Caption = "3";

    ClickCell(0, 0);
    EXPECT_EQ(static_cast<String>(Form1->Label6->Caption), "-2");
    Ticks(2);
    EXPECT_EQ(static_cast<String>(Form1->Label6->Caption), "-4");
    ClickCell(winning.X, winning.Y);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, WinText("-4"));
    EXPECT_EQ(static_cast<String>(Form1->Label6->Caption), "-9");

    PressStart();
    Ticks(1);
    EXPECT_EQ(static_cast<String>(Form1->Label6->Caption), "-10") << "it carries into the next round";
}

}  // namespace
