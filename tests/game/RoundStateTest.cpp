// Which controls the player can use after each way into Ready, Playing, Stalled and Finished, and
// whether the play area and the clock then really take clicks and ticks.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"
#include "winapi/ModuleSearch.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using Kind = TMessageBoxKind;

struct Entry {
    const char* Name;
    bool PicturesMissing;            // the module search finds no picture library
    TModalResult TimeUpAnswer;       // how the player answers the time-up question
    std::function<void()> Enter;
    UsableControls Expected;
    int BarPosition;
    int Level;
    std::vector<Kind> BoxesShown;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.Name; }

void TimeUp() { Ticks(301); }

void StartAtLevel(int level)
{
    Form1->Level = level;
    PressStart();
}

const Entry Entries[] = {
    {"FormCreate", false, mrOk, [] {}, Ready, 0, 0, {}},
    {"Start", false, mrOk, [] { PressStart(); }, Playing, 0, 0, {}},
    {"WinOfRound1", false, mrOk, [] { PressStart(); WinRound(); }, Ready, 0, 1, {Kind::Message}},
    {"WinOfRound7", false, mrOk, [] { StartAtLevel(6); WinRound(); }, Ready, 0, 7, {Kind::Message}},
    {"YesToTimeUp", false, mrYes, [] { PressStart(); TimeUp(); }, Ready, 0, 0, {Kind::Dialog}},
    {"StartAfterYes", false, mrYes, [] { PressStart(); TimeUp(); PressStart(); }, Playing, 0, 0, {Kind::Dialog}},
    {"NoToTimeUp", false, mrNo, [] { PressStart(); TimeUp(); }, Stalled, 300, 0, {Kind::Dialog}},
    {"CloseBoxOnTimeUp", false, mrCancel, [] { PressStart(); TimeUp(); }, Stalled, 300, 0, {Kind::Dialog}},
    {"WinOfRound8", false, mrOk, [] { StartAtLevel(7); WinRound(); }, Finished, 0, 7, {Kind::Message, Kind::Message}},
    {"StartWithoutItsPicture", true, mrOk, [] { PressStart(); }, Ready, 0, 0, {Kind::Error}},
};

class RoundStates : public ::testing::TestWithParam<Entry> {
protected:
    void SetUp() override
    {
        ResetProcessState();
        if (GetParam().PicturesMissing) {
            noPictures_ = std::make_unique<TempFolder>("no-pictures");
            SetModuleSearchFolders({noPictures_->Path().string()});
        }
        CreateGameWindow();
    }
    void TearDown() override
    {
        DestroyGameWindow();
        ResetModuleSearchFolders();
    }

private:
    std::unique_ptr<TempFolder> noPictures_;
};

TEST_P(RoundStates, TheControlsAreThoseOfTheStateEntered)
{
    const Entry& entry = GetParam();
    BoxRecorder boxes(entry.TimeUpAnswer);
    entry.Enter();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(ControlsNow(), entry.Expected);
    EXPECT_EQ(Form1->ProgressBar1->Position, entry.BarPosition);
    EXPECT_EQ(Form1->Level, entry.Level);
    std::vector<Kind> shown;
    for (const TMessageBox& box : boxes.Boxes) shown.push_back(box.Kind);
    EXPECT_EQ(shown, entry.BoxesShown);

    // The controls must also behave as they claim: a press on the play area counts only while
    // it is on, and a tick does something only while the clock is on.
    const int clicks = ClickCount;
    ClickPlayArea({150, 150});
    EXPECT_EQ(ClickCount != clicks, entry.Expected.PlayArea) << "a press on the play area";

    const int position = Form1->ProgressBar1->Position, score = Score();
    const std::size_t shownBefore = boxes.Boxes.size();
    Form1->Timer1->Tick();
    const bool ticked = Form1->ProgressBar1->Position != position || Score() != score ||
                        boxes.Boxes.size() != shownBefore;
    EXPECT_EQ(ticked, entry.Expected.Clock) << "a clock tick";
}

INSTANTIATE_TEST_SUITE_P(EnteredBy, RoundStates, ::testing::ValuesIn(Entries),
                         [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.Name); });

}  // namespace
