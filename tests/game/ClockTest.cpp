// The round clock: 300 ticks of one point each, the time-up question on the 301st, and what Yes,
// No and the close box leave behind.
#include "tests/game/GameTexts.h"
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"

#include <ostream>

namespace {

using RoundClock = GameWindowTest;

TEST_F(RoundClock, ThreeHundredTicksCostThreeHundredPointsAndTheNextAsksForARetry)
{
    std::vector<TMessageBox> boxes;
    std::vector<UsableControls> controlsWhileAsking;
    const TMessageBoxHandler previous = SetMessageBoxHandler([&](const TMessageBox& box) {
        boxes.push_back(box);
        controlsWhileAsking.push_back(ControlsNow());
        return mrNo;
    });
    PressStart();
    const int score = Score();

    Ticks(300);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Score(), score - 300);
    EXPECT_EQ(Form1->ProgressBar1->Position, 300);
    EXPECT_EQ(ControlsNow(), Playing);

    Form1->Timer1->Tick();
    SetMessageBoxHandler(previous);
    EXPECT_EQ(Score(), score - 300) << "the question costs nothing";
    ASSERT_EQ(boxes.size(), 1u);
    const TMessageBox& box = boxes[0];
    EXPECT_EQ(box.Kind, TMessageBoxKind::Dialog);
    EXPECT_EQ(box.Text, TimeUpText);
    EXPECT_EQ(box.Caption, "Confirm");
    EXPECT_EQ(box.Icon, TMessageBoxIcon::Question);
    EXPECT_EQ(box.Buttons, (std::vector<TMessageBoxButton>{{"&Yes", mrYes}, {"&No", mrNo}}));
    EXPECT_EQ(box.Buttons.at(static_cast<std::size_t>(box.DefaultButton)).Result, mrYes);
    EXPECT_EQ(box.Buttons.at(static_cast<std::size_t>(box.EscapeButton)).Result, mrNo);
    EXPECT_EQ(box.CloseResult, mrCancel);
    // The clock and the play area are off before the question, so no tick or click can land
    // while the player reads it.
    EXPECT_EQ(controlsWhileAsking.at(0), Stalled);
}

TEST_F(RoundClock, YesThenStartReplaysTheSameRoundWithAFreshDeal)
{
    BoxRecorder boxes(mrYes);
    RandomSource generator;
    PressStart();
    ASSERT_TRUE(SameBoard(*Form1, DealOf(0, generator)));
    ClickCell(0, 0);
    ClickCell(2, 2);
    Ticks(301);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    const PuzzleBoard left = *Form1;

    // Yes makes the round ready again and keeps the board, the round and the count.
    EXPECT_EQ(ControlsNow(), Ready);
    EXPECT_EQ(Form1->ProgressBar1->Position, 0);
    EXPECT_EQ(Form1->Level, 0);
    EXPECT_EQ(ClickCount, 2);

    Form1->Label4->Caption = "";  // so the retry has to write it again
    PressStart();
    EXPECT_EQ(static_cast<String>(Form1->Label4->Caption), "1 판");
    EXPECT_EQ(Form1->GridSize, 3);
    EXPECT_EQ(Form1->ProgressBar1->Position, 0);
    EXPECT_FALSE(SameBoard(*Form1, left)) << "the retry must be dealt afresh";
    EXPECT_TRUE(SameBoard(*Form1, DealOf(0, generator))) << "the retry draws the generator's next numbers";
    EXPECT_EQ(static_cast<String>(Form1->Label2->Caption), "2");
    Form1->Timer1->Tick();
    EXPECT_EQ(Form1->ProgressBar1->Position, 1);
    ClickCell(0, 0);
    EXPECT_EQ(ClickCount, 3);
    EXPECT_EQ(static_cast<String>(Form1->Label2->Caption), "3");
}

struct Refusal {
    const char* Name;
    TModalResult Answer;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.Name; }

class RefusingARetry : public GameWindowTest, public ::testing::WithParamInterface<Refusal> {};

// Any answer but Yes leaves the bar full and only Exit and the preview working: Start, the play
// area and the clock are dead, and the board stays as the time ran out.
TEST_P(RefusingARetry, LeavesOnlyExit)
{
    BoxRecorder boxes(GetParam().Answer);
    PressStart();
    Ticks(301);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    const PuzzleBoard left = *Form1;
    const int score = Score();

    EXPECT_EQ(ControlsNow(), Stalled);
    EXPECT_EQ(Form1->ProgressBar1->Position, 300);
    EXPECT_TRUE(ShownEnabled(Form1->Button2));
    EXPECT_TRUE(ShownEnabled(Form1->Image2));

    PressStart();
    ClickCell(0, 0);
    Ticks(5);
    EXPECT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_TRUE(SameBoard(*Form1, left));
    EXPECT_EQ(Form1->ProgressBar1->Position, 300);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(ClickCount, 0);
}

const Refusal Refusals[] = {{"No", mrNo}, {"TheCloseBox", mrCancel}};

INSTANTIATE_TEST_SUITE_P(Answers, RefusingARetry, ::testing::ValuesIn(Refusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.Name); });

struct RealAnswer {
    const char* Name;
    TModalResult Answer;
    UsableControls After;
    int Bar;
};

void PrintTo(const RealAnswer& answer, std::ostream* out) { *out << answer.Name; }

class TheRealQuestion : public GameWindowTest, public ::testing::WithParamInterface<RealAnswer> {};

// The toolkit's own box, answered by a click on its button: the answer the game gets is the
// button's, on every backend.
TEST_P(TheRealQuestion, GivesTheGameTheAnswerOfTheButtonClicked)
{
    const RealAnswer& answer = GetParam();
    const TMessageBoxHandler seam = SetMessageBoxHandler({});
    PressStart();
    Ticks(300);
    String asked;
    UsableControls whileAsking{};
    WhenBoxOpens([&](const ShownBox& box) {
        asked = box.Text();
        whileAsking = ControlsNow();
        box.Answer(answer.Answer);
    });
    Form1->Timer1->Tick();  // returns once the box is answered
    SetMessageBoxHandler(seam);

    EXPECT_EQ(asked, TimeUpText);
    EXPECT_EQ(whileAsking, Stalled);
    EXPECT_EQ(ControlsNow(), answer.After);
    EXPECT_EQ(Form1->ProgressBar1->Position, answer.Bar);
    EXPECT_FALSE(TopBox().has_value()) << "the box is still open";
}

const RealAnswer RealAnswers[] = {{"Yes", mrYes, Ready, 0}, {"No", mrNo, Stalled, 300}};

INSTANTIATE_TEST_SUITE_P(Buttons, TheRealQuestion, ::testing::ValuesIn(RealAnswers),
                         [](const ::testing::TestParamInfo<RealAnswer>& info) { return std::string(info.param.Name); });

}  // namespace
