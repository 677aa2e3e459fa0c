// What the neutral part does with the keys a backend reports: the control's own handlers first,
// then Tab round the window's controls and Enter and Escape in a box, the same on every
// platform that leaves these keys to the program.
#include "tests/support/RecordingPlatform.h"
#include "vcl/Button.h"
#include "vcl/Forms.h"
#include "vcl/Keys.h"
#include "vcl/Panels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Tests key handling at three levels: the index arithmetic of NextTabStop alone, the same walk
// through real controls whose focus the recording platform notes, and the choice of a message box
// button. In a TabCase, CanFocus holds one flag for each control in tab order. From is the index
// the focus leaves, or one step outside the list when the window itself has it: -1 going forward,
// the count going back. Expected is -1 when no control can take the focus.
struct TabCase {
    const char* Why;
    std::vector<bool> CanFocus;
    int From;
    bool Forward;
    int Expected;
};

// GoogleTest finds this overload by the argument's type and names a failing case by its Why
// instead of dumping its bytes.
void PrintTo(const TabCase& c, std::ostream* out) { *out << c.Why; }

class NextTabStops : public ::testing::TestWithParam<TabCase> {};

TEST_P(NextTabStops, GoRoundTheControlsThatCanTakeTheFocus)
{
    const TabCase& c = GetParam();
    // From may lie outside CanFocus and the lambda indexes without a check, so NextTabStop must
    // ask only about 0 up to the count minus one.
    const int next = NextTabStop(static_cast<int>(c.CanFocus.size()), c.From, c.Forward,
                                 [&c](int at) { return static_cast<bool>(c.CanFocus[static_cast<std::size_t>(at)]); });
    EXPECT_EQ(next, c.Expected);
}

// Going back from 3 with {true, true, false}, 2 refuses, so 1 is the answer. With a single
// candidate the walk wraps round and ends where it began.
INSTANTIATE_TEST_SUITE_P(
    Keys, NextTabStops,
    ::testing::Values(TabCase{"forward to the next", {true, true, true}, 0, true, 1},
                      TabCase{"from the last round to the first", {true, true, true}, 2, true, 0},
                      TabCase{"back from the first round to the last", {true, true, true}, 0, false, 2},
                      TabCase{"over those that cannot take it", {true, false, false, true}, 0, true, 3},
                      TabCase{"back over those that cannot", {true, false, false, true}, 3, false, 0},
                      TabCase{"from the window itself to the first", {false, true, true}, -1, true, 1},
                      TabCase{"back from the window itself to the last", {true, true, false}, 3, false, 1},
                      TabCase{"the only one stays", {false, true, false}, 1, true, 1},
                      TabCase{"none can take it", {false, false}, 0, true, -1},
                      TabCase{"an empty window", {}, -1, true, -1}));

// A window as the game's: Start and Exit in a panel, one more button hidden and one disabled.
class WindowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.Parent = &form;
        for (TButton* button : {&start, &hidden, &disabled, &exit}) button->Parent = &panel;
        // The hidden and the disabled button sit between start and exit, so Tab from start reaches
        // exit only by passing over both.
        start.TabOrder = 0;
        hidden.TabOrder = 1;
        disabled.TabOrder = 2;
        exit.TabOrder = 3;
        hidden.Visible = false;
        disabled.Enabled = false;
    }

    static NativeKey Key(TKey key, TShiftState shift = {}) { return {key, shift, false}; }
    const NativeRecord* RecordOf(const TControl& control) const { return platform.RecordOf(&control); }

    // Declared first, so the recording platform is in place before the controls below are built
    // and outlasts them.
    RecordingPlatformInPlace place;
    RecordingPlatform& platform = place.Platform;
    TForm form{nullptr};
    TPanel panel{nullptr};
    TButton start{nullptr}, hidden{nullptr}, disabled{nullptr}, exit{nullptr};
};

TEST_F(WindowKeys, TabGoesRoundTheButtonsThatCanTakeTheFocusAndNeverOutOfTheWindow)
{
    struct Step {
        TControl* From;
        TShiftState Shift;
        TControl* Expected;
    };
    const Step steps[] = {{&form, {}, &start},         {&start, {}, &exit},   {&exit, {}, &start},
                          {&start, {ssShift}, &exit}, {&exit, {ssShift}, &start}};
    for (const Step& step : steps) {
        // The key goes straight to From, whatever the platform last focused, so the walk starts at
        // the control that received it.
        static_cast<NativeEvents&>(*step.From).NativeKeyDown(Key(TKey::Tab, step.Shift));
        EXPECT_EQ(platform.Focused(), RecordOf(*step.Expected)) << step.From->Name;
    }
    // A button shown or enabled again is a stop again.
    disabled.Enabled = true;
    // The hidden button still refuses, so the third in order is now the next stop, ahead of exit.
    static_cast<NativeEvents&>(start).NativeKeyDown(Key(TKey::Tab));
    EXPECT_EQ(platform.Focused(), RecordOf(disabled));
    panel.Enabled = false;
    static_cast<NativeEvents&>(form).NativeKeyDown(Key(TKey::Tab));
    // Tab from the form would otherwise land on start, so a focus still on disabled shows that
    // nothing moved.
    EXPECT_EQ(platform.Focused(), RecordOf(disabled)) << "a disabled panel keeps Tab from its buttons";
}

TEST_F(WindowKeys, TabWithCtrlOrAltAndOtherKeysMoveNoFocus)
{
    for (const NativeKey& key : {Key(TKey::Tab, {ssCtrl}), Key(TKey::Tab, {ssAlt}), Key(TKey::Enter),
                                 Key(TKey::Right), Key(TKey::Space)}) {
        static_cast<NativeEvents&>(start).NativeKeyDown(key);
        EXPECT_EQ(platform.Focused(), nullptr) << static_cast<int>(key.Key);
    }
    static_cast<NativeEvents&>(start).NativeKeyUp(Key(TKey::Tab));
    EXPECT_EQ(platform.Focused(), nullptr) << "a key's release moves nothing";
}

TEST_F(WindowKeys, TheControlsHandlersSeeTheKeyFirstAndMayTakeIt)
{
    std::vector<String> seen;
    start.OnKeyDown = [&seen](TObject* sender, TKey& key, TShiftState shift) {
        seen.push_back(static_cast<TButton*>(sender)->Name + " down " + std::to_string(static_cast<int>(key)) +
                       (shift.Contains(ssShift) ? " shift" : ""));
        // The key comes by reference, and setting it to None ends its way, so this Tab moves no
        // focus. The text above was built first and keeps the 9.
        key = TKey::None;
    };
    exit.OnKeyUp = [&seen](TObject*, TKey& key, TShiftState) {
        seen.push_back("up " + std::to_string(static_cast<int>(key)));
    };
    start.Name = "start";
    static_cast<NativeEvents&>(start).NativeKeyDown(Key(TKey::Tab, {ssShift}));
    EXPECT_EQ(platform.Focused(), nullptr) << "the handler took the key";
    static_cast<NativeEvents&>(exit).NativeKeyUp(Key(TKey::Left));
    EXPECT_EQ(seen, (std::vector<String>{"start down 9 shift", "up 37"}));
}

TEST_F(WindowKeys, AHandlerThatThrowsIsShownAndTheKeyGoesOn)
{
    // The event boundary catches what a handler throws; without a box handler it would show
    // the real box, so a test one answers.
    std::vector<String> boxes;
    // The lambda notes the text, then answers mrOk through the comma operator. It refers to the
    // local boxes, so the previous handler must be back before this test returns.
    const TMessageBoxHandler previous =
        SetMessageBoxHandler([&boxes](const TMessageBox& box) { return boxes.push_back(box.Text), mrOk; });
    start.OnKeyDown = [](TObject*, TKey&, TShiftState) { throw Exception("broken handler"); };
    static_cast<NativeEvents&>(start).NativeKeyDown(Key(TKey::Tab));
    SetMessageBoxHandler(previous);
    // The exception's text gains a full stop when it is shown.
    EXPECT_EQ(boxes, (std::vector<String>{"broken handler."}));
    // The handler threw without changing the key, so it is still Tab and moves the focus past
    // hidden and disabled.
    EXPECT_EQ(platform.Focused(), RecordOf(exit));
}

TEST(BoxKeys, EnterAndEscapePressTheBoxsDefaultAndEscapeButtons)
{
    TMessageBox box;
    box.Buttons = {{"&Yes", mrYes}, {"&No", mrNo}};
    box.DefaultButton = 0;
    box.EscapeButton = 1;
    TMessageBox noEscape = box;
    noEscape.EscapeButton = -1;
    struct Case {
        const TMessageBox* Box;
        TKey Key;
        bool FocusOnButton;
        int Expected;
    };
    const Case cases[] = {{&box, TKey::Enter, false, 0},      {&box, TKey::Enter, true, -1},
                          {&box, TKey::Escape, false, 1},     {&box, TKey::Escape, true, 1},
                          {&noEscape, TKey::Escape, false, -1}, {&box, TKey::Space, false, -1},
                          {&box, TKey::Tab, false, -1}};
    // The result is an index into Buttons, or -1 if the key presses none. Enter gives -1 while a
    // button has the focus, but Escape gives 1 either way.
    for (const Case& c : cases)
        EXPECT_EQ(BoxButtonOfKey(*c.Box, c.Key, c.FocusOnButton), c.Expected)
            << static_cast<int>(c.Key) << (c.FocusOnButton ? " on a button" : "");
}

}  // namespace
