// The real boxes and the real clock together: the preview's message stays open while the clock
// runs out inside its loop, the time-up question opens over it, and both are answered from the
// keyboard: the question with Enter, the message with Escape.
#include "tests/game/GameTexts.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "vcl/Platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What a player at the screen does next, once the topmost box is the one the step waits for.
struct Step {
    const char* WaitingFor;
    std::function<bool(const std::optional<ShownBox>& top)> Act;  // false: not there yet
};

// How long a step is waited for, counted in polls and not in seconds: the poll runs only when the
// loop does, so a loaded machine, which turns the loop less often, waits the longer. The longest
// step, the clock's last 20 ticks, takes at most about 10 polls a tick (the poll is due every
// millisecond, the game's clock every 10); one that never comes fails in about 2 s on Qt, 8 in a
// page and 20 under Win32, whose clocks turn at most every 1, 4 and 10 ms.
constexpr int PollsForAStep = 2000;

// Runs the steps from a polling clock of the backend, which keeps firing inside every nested
// loop. A step that does not come within PollsForAStep polls fails the test, and every box is
// then closed so that the loops unwind instead of hanging.
class Player {
public:
    explicit Player(std::vector<Step> steps)
        : steps_(std::move(steps)), poll_(CurrentPlatform().CreateTimer([this] { Poll(); }))
    {
        poll_->Start(1);
    }
    bool Done() const { return next_ == steps_.size(); }

private:
    void Poll()
    {
        const std::optional<ShownBox> top = TopBox();
        if (givenUp_) {
            if (top) top->Dismiss();
            return;
        }
        if (Done()) return poll_->Stop();
        if (steps_[next_].Act(top)) {
            ++next_;
            polls_ = 0;
        } else if (++polls_ > PollsForAStep) {
            ADD_FAILURE() << "gave up waiting for " << steps_[next_].WaitingFor;
            givenUp_ = true;
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool givenUp_ = false;
    int polls_ = 0;  // since the last step
    std::unique_ptr<NativeTimer> poll_;
};

String TextOf(const std::optional<ShownBox>& box) { return box ? box->Text() : String(); }

using NestedLoops = GameWindowTest;

TEST_F(NestedLoops, TheClockRunsOutUnderThePreviewsMessageAndTheQuestionOpensOverIt)
{
    const TMessageBoxHandler seam = SetMessageBoxHandler({});  // the real boxes
    PressStart();
    const int score = Score(), clicks = ClickCount;
    Form1->ProgressBar1->Position = 280;  // 20 ticks from full
    Form1->Timer1->Interval = 10;

    std::optional<ShownBox> noCheat;
    int barWhenOpened = -1, scoreWhenOpened = 0, clicksWhileOpen = -1;
    bool noCheatStillOpen = false;
    int barWhenAsked = -1, scoreWhenAsked = 0;
    UsableControls whenAsked{}, afterYes{};
    int barAfterYes = -1;

    Player player({
        {"the preview's message",
         [&](const std::optional<ShownBox>& top) {
             if (TextOf(top) != NoCheatText) return false;
             noCheat = top;
             barWhenOpened = Form1->ProgressBar1->Position;
             scoreWhenOpened = Score();
             ClickCell(0, 0);  // the window behind the box takes no clicks
             clicksWhileOpen = ClickCount;
             return true;
         }},
        {"the time-up question over it",
         [&](const std::optional<ShownBox>& top) {
             if (top == noCheat || TextOf(top) != TimeUpText) return false;
             noCheatStillOpen = noCheat->Visible();
             barWhenAsked = Form1->ProgressBar1->Position;
             scoreWhenAsked = Score();
             whenAsked = ControlsNow();
             top->PressEnter();  // Enter answers Yes
             return true;
         }},
        {"the preview's message again, the question answered",
         [&](const std::optional<ShownBox>& top) {
             if (top != noCheat) return false;
             afterYes = ControlsNow();
             barAfterYes = Form1->ProgressBar1->Position;
             top->PressEscape();  // Escape presses the message's one button
             return true;
         }},
    });
    MouseDoubleClick(Form1->Image2, {50, 50});  // returns when its box closes
    SetMessageBoxHandler(seam);

    ASSERT_TRUE(player.Done());
    EXPECT_LT(barWhenOpened, 300) << "the clock must still have had ticks to give";
    EXPECT_EQ(clicksWhileOpen, clicks);
    EXPECT_TRUE(noCheatStillOpen);
    EXPECT_EQ(barWhenAsked, 300);
    EXPECT_EQ(scoreWhenAsked, score - 20);
    EXPECT_LT(scoreWhenAsked, scoreWhenOpened) << "ticks must have come while the box was open";
    EXPECT_EQ(whenAsked, Stalled);
    EXPECT_EQ(afterYes, Ready);
    EXPECT_EQ(barAfterYes, 0);

    EXPECT_EQ(ControlsNow(), Ready);
    EXPECT_EQ(Form1->ProgressBar1->Position, 0);
    EXPECT_EQ(Score(), score - 20);
    EXPECT_EQ(ClickCount, clicks);
    EXPECT_EQ(Form1->Level, 0);
    EXPECT_FALSE(TopBox().has_value()) << "a box is still open";
}

}  // namespace
