// Moving through the rounds: what the round and click displays show, when the click count starts
// again, and how winning the last round ends the game.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"

namespace {

using RoundProgress = GameWindowTest;

String Caption(TLabel* label) { return label->Caption; }

TEST_F(RoundProgress, AFreshWindowsFirstStartShowsRoundOneAndNoClicksYet)
{
    BoxRecorder boxes;
    EXPECT_EQ(Caption(Form1->Label4), "");
    EXPECT_EQ(Caption(Form1->Label2), "");
    EXPECT_EQ(Caption(Form1->Label6), "20000");

    PressStart();
    EXPECT_EQ(Caption(Form1->Label4), "1 판");
    EXPECT_EQ(Caption(Form1->Label2), "") << "Start does not write the click count";
    EXPECT_EQ(Caption(Form1->Label6), "20000");
    EXPECT_EQ(Form1->ProgressBar1->Position, 0);

    ClickCell(0, 0);
    EXPECT_EQ(Caption(Form1->Label2), "1");
    EXPECT_TRUE(boxes.Boxes.empty());
}

// A win below the last round starts the count again, but the display keeps the round's final
// count until the next click.
TEST_F(RoundProgress, AfterAWinTheCountStartsAgainButItsDisplayStays)
{
    BoxRecorder boxes;
    PressStart();
    ClickCell(0, 0);
    WinRound();
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(ClickCount, 0);
    EXPECT_EQ(Caption(Form1->Label2), "2");
    EXPECT_EQ(Form1->Level, 1);

    PressStart();
    EXPECT_EQ(Caption(Form1->Label4), "2 판");
    EXPECT_EQ(Form1->GridSize, 4);
    EXPECT_EQ(Caption(Form1->Label2), "2");
    ClickCell(0, 0);
    EXPECT_EQ(Caption(Form1->Label2), "1");
}

TEST_F(RoundProgress, WinningTheLastRoundShowsTwoMessagesAndEndsTheGame)
{
    BoxRecorder boxes;
    Form1->Level = 7;
    PressStart();
    EXPECT_EQ(Caption(Form1->Label4), "8 판");
    ClickCell(0, 0);
    const int score = Score();
    WinRound();

    ASSERT_EQ(boxes.Boxes.size(), 2u);
    EXPECT_EQ(boxes.Boxes[0].Text, "축하합니다.\n 지금 점수는  " + std::to_string(score) + " 점입니다.");
    EXPECT_EQ(boxes.Boxes[1].Text, "축하합니다\n최고판이었습니다");
    EXPECT_EQ(ControlsNow(), Finished);
    EXPECT_EQ(Form1->Level, 7);
    EXPECT_EQ(ClickCount, 2) << "the last round's clicks are not started again";
    EXPECT_EQ(Caption(Form1->Label2), "2");
    EXPECT_EQ(Score(), score - 5);

    PressStart();  // dead now
    EXPECT_EQ(boxes.Boxes.size(), 2u);
    EXPECT_EQ(Form1->Level, 7);
}

}  // namespace
