// The four messages exactly as the game shows them, and the preview's joke in every state.
#include "tests/game/GameTexts.h"
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"

#include <functional>
#include <ostream>

namespace {

// Two parameterised suites drive the game window while a BoxRecorder collects the boxes and
// supplies their answers. The first provokes each message from a fresh window and compares the
// last box recorded. The second brings the game to a given state, then checks that a double-click
// on the preview adds one box and leaves the window snapshot as it was. In both, the recorder must
// exist before the game is driven, since that can already open boxes.
void DoubleClickPreview() { MouseDoubleClick(Form1->Image2, {50, 50}); }

struct Message {
    const char* Name;
    TModalResult Answer;
    std::function<void()> Provoke;
    String Text;  // the last box the provocation shows
    TMessageBoxKind Kind;
};

void PrintTo(const Message& message, std::ostream* out) { *out << message.Name; }

// The win text holds the score before the winning click is charged: 20000 in the box, 19995
// afterwards. Level counts from 0, so 7 is the eighth round. In TimeUp, 300 ticks fill the bar and
// the 301st asks.
const Message Messages[] = {
    {"Win", mrOk, [] { PressStart(); WinRound(); }, "축하합니다.\n 지금 점수는  20000 점입니다.",
     TMessageBoxKind::Message},
    {"LastRound", mrOk, [] { Form1->Level = 7; PressStart(); WinRound(); }, "축하합니다\n최고판이었습니다",
     TMessageBoxKind::Message},
    {"TimeUp", mrNo, [] { PressStart(); Ticks(301); }, TimeUpText,
     TMessageBoxKind::Dialog},
    {"NoCheat", mrOk, DoubleClickPreview, NoCheatText, TMessageBoxKind::Message},
};

class GameMessages : public GameWindowTest, public ::testing::WithParamInterface<Message> {};

TEST_P(GameMessages, AreShownWordForWord)
{
    const Message& message = GetParam();
    BoxRecorder boxes(message.Answer);
    message.Provoke();
    ASSERT_FALSE(boxes.Boxes.empty());
    const TMessageBox& box = boxes.Boxes.back();
    EXPECT_EQ(box.Text, message.Text);
    EXPECT_EQ(box.Kind, message.Kind);
    if (message.Kind != TMessageBoxKind::Message) return;  // the question's look is checked with the clock
    // A plain message: the program's title, no icon, one OK that Enter and Escape both press.
    EXPECT_FALSE(static_cast<String>(Application->Title).empty());
    EXPECT_EQ(box.Caption, static_cast<String>(Application->Title));
    EXPECT_EQ(box.Icon, TMessageBoxIcon::None);
    EXPECT_EQ(box.Buttons, (std::vector<TMessageBoxButton>{{"OK", mrOk}}));
    // Both values are indexes into Buttons, so 0 is the OK button.
    EXPECT_EQ(box.DefaultButton, 0);
    EXPECT_EQ(box.EscapeButton, 0);
}

INSTANTIATE_TEST_SUITE_P(Each, GameMessages, ::testing::ValuesIn(Messages),
                         [](const ::testing::TestParamInfo<Message>& info) { return std::string(info.param.Name); });

struct Moment {
    const char* Name;
    // Matters only where the clock runs out: mrNo keeps the game stalled, while mrYes would make
    // it ready again.
    TModalResult TimeUpAnswer;
    std::function<void()> Reach;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.Name; }

const Moment Moments[] = {
    {"BeforeTheFirstRound", mrOk, [] {}},
    {"WhilePlaying", mrOk, [] { PressStart(); ClickCell(0, 0); Ticks(4); }},
    {"AfterARefusedRetry", mrNo, [] { PressStart(); Ticks(301); }},
    {"AfterTheLastRound", mrOk, [] { Form1->Level = 7; PressStart(); WinRound(); }},
};

class ThePreviewsMessage : public GameWindowTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(ThePreviewsMessage, ShowsAtAnyMomentAndChangesNothing)
{
    BoxRecorder boxes(GetParam().TimeUpAnswer);
    GetParam().Reach();
    // Reaching the moment may already have shown boxes, one for the refused retry and two for the
    // last round, so the check below counts from here.
    const std::size_t shown = boxes.Boxes.size();
    const WindowSnapshot before = SnapshotNow();

    DoubleClickPreview();

    ASSERT_EQ(boxes.Boxes.size(), shown + 1);
    EXPECT_EQ(boxes.Boxes.back().Text, NoCheatText);
    EXPECT_TRUE(SameSnapshot(SnapshotNow(), before));
}

INSTANTIATE_TEST_SUITE_P(Moments, ThePreviewsMessage, ::testing::ValuesIn(Moments),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.Name); });

}  // namespace
