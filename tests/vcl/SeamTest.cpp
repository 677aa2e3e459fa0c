// The neutral stand-in over the seam: a form built from its layout hands every setting to its
// native controls, and what the natives report reaches the handlers through the event boundary.
#include "tests/support/BoxRecorder.h"
#include "tests/support/RecordingPlatform.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/EmbeddedFile.h"
#include "vcl/FormBinding.h"
#include "vcl/Forms.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/Panels.h"
#include "vcl/ProgressBar.h"
#include "vcl/Timer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The form the tests drive. Its handlers only pass on to OnButton and OnTick, so a test can change
// what a press or a tick does after the form is built.
class TSeamForm : public TForm {
public:
    using TForm::TForm;
    // The same name stands in the layout's first line and in the path of the embedded file that
    // the Run test offers; change all three together.
    String ClassName() const override { return "TSeamForm"; }

    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TPanel* Panel1 = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TTimer* Timer1 = nullptr;
    // These start as empty lambdas, not as empty functions: calling an empty std::function throws
    // std::bad_function_call, which would show up as a handler's error in tests that set none.
    std::function<void()> OnButton = [] {};
    std::function<void()> OnTick = [] {};

    void ButtonClick(TObject*) { OnButton(); }
    void TimerTick(TObject*) { OnTick(); }

    // Ties the names in the layout text to this class: object names to the pointers, and the
    // values of OnClick and OnTimer to the methods. The strings must match the layout letter for
    // letter, and the pointers stay null until the layout has been read.
    void Bind(TFormBinding& binding) override
    {
        binding.Field("Button1", Button1);
        binding.Field("Button2", Button2);
        binding.Field("GroupBox1", GroupBox1);
        binding.Field("Label1", Label1);
        binding.Field("Panel1", Panel1);
        binding.Field("ProgressBar1", ProgressBar1);
        binding.Field("Timer1", Timer1);
        binding.Handler("ButtonClick", &TSeamForm::ButtonClick);
        binding.Handler("TimerTick", &TSeamForm::TimerTick);
    }

    void Build() { CreateFromLayoutText(Layout, "seam.dfm"); }

    // Button2 comes before Button1 but has the later TabOrder, so creation order and tab order
    // differ and a test can tell them apart. Label1 gives no size, so its size has to come from
    // its text. Panel1 starts hidden and Timer1 switched off, which leaves the tests something to
    // switch on.
    static constexpr const char* Layout = R"(object Seam: TSeamForm
  Caption = 'Seam ^^'
  ClientWidth = 300
  ClientHeight = 200
  BorderIcons = [biSystemMenu, biMinimize]
  object Button2: TButton
    Left = 100
    Top = 170
    Width = 56
    Height = 25
    Caption = '종  료'
    TabOrder = 1
  end
  object Button1: TButton
    Left = 40
    Top = 170
    Width = 56
    Height = 25
    Caption = '시  작'
    TabOrder = 0
    OnClick = ButtonClick
  end
  object GroupBox1: TGroupBox
    Left = 180
    Top = 10
    Width = 114
    Height = 137
    Caption = ' 진행상황 '
    TabOrder = 2
    object Label1: TLabel
      Left = 8
      Top = 17
      Caption = '20000'
      Font.Height = -7
    end
  end
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 100
    Height = 100
    BevelWidth = 3
    Visible = False
    TabOrder = 3
  end
  object ProgressBar1: TProgressBar
    Left = 10
    Top = 120
    Width = 100
    Height = 16
    Max = 300
    Position = 12
    AccessibleName = '경과 시간'
    TabOrder = 4
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 250
    OnTimer = TimerTick
  end
end
)";
};

// The recording platform is declared first and so goes last: the box recorder is destroyed before
// it, and a form local to a test before both.
class Seam : public ::testing::Test {
protected:
    RecordingPlatformInPlace place;
    // Refers into place, so it has to be declared after it; members are initialised in the order
    // of their declaration.
    RecordingPlatform& platform = place.Platform;
    BoxRecorder boxes;
};

TEST_F(Seam, TheLayoutsSettingsReachTheNativeControls)
{
    TSeamForm form(nullptr);
    form.Build();
    const NativeRecord& window = platform.Window();
    // Controls of one kind are counted from 0 in the order of the layout, so Button1 is number 1,
    // after Button2.
    const NativeRecord& start = platform.Made(NativeKind::Button, 1);
    const NativeRecord& group = platform.Made(NativeKind::GroupBox);
    const NativeRecord& label = platform.Made(NativeKind::Label);
    const NativeRecord& panel = platform.Made(NativeKind::Panel);
    const NativeRecord& bar = platform.Made(NativeKind::ProgressBar);

    EXPECT_EQ(window.Text, "Seam ^^");
    EXPECT_EQ(window.ClientWidth, 300);
    EXPECT_EQ(window.ClientHeight, 200);
    EXPECT_TRUE(window.BorderIcons == (TBorderIcons{biSystemMenu, biMinimize}));
    EXPECT_FALSE(window.Visible);  // until it is shown

    // One row for each control with a place. Parents are compared by address, and places count
    // from the parent: Label1 is expected at 8, 17 inside GroupBox1, not at 188, 27 in the window.
    struct Placed {
        const char* Name;
        const NativeRecord& Native;
        const NativeRecord* Parent;
        int Left, Top, Width, Height;
        bool Visible;
    };
    const Placed placed[] = {
        {"Button1", start, &window, 40, 170, 56, 25, true},
        {"GroupBox1", group, &window, 180, 10, 114, 137, true},
        // the label's size is its text's, five characters of one line
        {"Label1", label, &group, 8, 17, 5 * RecordingPlatform::CharacterWidth, RecordingPlatform::LineHeight, true},
        {"Panel1", panel, &window, 10, 10, 100, 100, false},
        {"ProgressBar1", bar, &window, 10, 120, 100, 16, true},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(p.Native.Parent, p.Parent) << p.Name;
        EXPECT_EQ(p.Native.Left, p.Left) << p.Name;
        EXPECT_EQ(p.Native.Top, p.Top) << p.Name;
        EXPECT_EQ(p.Native.Width, p.Width) << p.Name;
        EXPECT_EQ(p.Native.Height, p.Height) << p.Name;
        EXPECT_EQ(p.Native.Visible, p.Visible) << p.Name;
    }

    // The text keeps its padding while the accessible name loses it, inner blanks included: two
    // blanks between the syllables here, one at either end of the group's caption.
    EXPECT_EQ(start.Text, "시  작");
    EXPECT_EQ(start.AccessibleName, "시작");  // the caption without its padding
    EXPECT_EQ(group.Text, " 진행상황 ");
    EXPECT_EQ(group.AccessibleName, "진행상황");
    EXPECT_EQ(label.FontHeight, -7);
    EXPECT_EQ(panel.BevelWidth, 3);
    EXPECT_EQ(bar.Max, 300);
    EXPECT_EQ(bar.Position, 12);
    // A name given in the layout is passed on as written, so its inner blank stays, unlike in a
    // name derived from a caption.
    EXPECT_EQ(bar.AccessibleName, "경과 시간");

    // Tab order by TabOrder, not by the order in the layout; labels take no focus.
    ASSERT_EQ(platform.TabOrders.size(), 1u);
    // TabOrder 0 to 4 gives Button1, Button2, GroupBox1, Panel1, ProgressBar1. Panel1 keeps its
    // place although it is hidden.
    const std::vector<const NativeRecord*> order = {&start, &platform.Made(NativeKind::Button, 0), &group, &panel, &bar};
    EXPECT_EQ(platform.TabOrders[0], order);
}

TEST_F(Seam, SettingsMadeByHandlersReachTheNativeControls)
{
    TSeamForm form(nullptr);
    form.Build();
    form.Button1->Enabled = false;
    form.Label1->Caption = "19995!";
    // Reads the position back from the control and writes it again: 12 from the layout becomes 13.
    form.ProgressBar1->Position = form.ProgressBar1->Position + 1;
    form.Panel1->Visible = true;

    EXPECT_FALSE(platform.Made(NativeKind::Button, 1).Enabled);
    EXPECT_EQ(platform.Made(NativeKind::Label).Text, "19995!");
    // A new caption resizes the label too: from five characters to six.
    EXPECT_EQ(platform.Made(NativeKind::Label).Width, 6 * RecordingPlatform::CharacterWidth);
    EXPECT_EQ(platform.Made(NativeKind::ProgressBar).Position, 13);
    EXPECT_TRUE(platform.Made(NativeKind::Panel).Visible);
}

TEST_F(Seam, ANativePressPassesTheEventBoundary)
{
    TSeamForm form(nullptr);
    form.Build();
    int presses = 0;
    form.OnButton = [&] {
        // Only the first press fails. The second must still reach the handler, which shows that an
        // error does not cut the button off from its events.
        if (++presses == 1) throw EConvertError("'x' is not a valid integer value");
    };
    NativeEvents* start = platform.Made(NativeKind::Button, 1).Events;
    start->NativePressed();  // the handler fails: the error box, and nothing escapes
    start->NativePressed();
    EXPECT_EQ(presses, 2);
    // Two presses, one box: the second press succeeded. The check is an ASSERT because the lines
    // below read the first box.
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Kind, TMessageBoxKind::Error);
    // The box adds the full stop; the exception's message has none.
    EXPECT_EQ(boxes.Boxes[0].Text, "'x' is not a valid integer value.");
    EXPECT_EQ(boxes.Boxes[0].Caption, static_cast<String>(Application->Title));

    // A button without a handler does nothing when pressed.
    platform.Made(NativeKind::Button, 0).Events->NativePressed();
    EXPECT_EQ(presses, 2);
}

TEST_F(Seam, TheTimerRunsTheNativeClockOnlyWhileEnabled)
{
    TSeamForm form(nullptr);
    form.Build();
    ASSERT_EQ(platform.Timers.size(), 1u);
    TimerRecord& clock = *platform.Timers[0];
    // An interval of 0 in the record means that the native clock is stopped. Both a disabled timer
    // and an Interval of 0 lead to it.
    EXPECT_EQ(clock.Interval, 0);  // Enabled = False in the layout
    form.Timer1->Enabled = true;
    EXPECT_EQ(clock.Interval, 250);
    form.Timer1->Interval = 0;
    EXPECT_EQ(clock.Interval, 0);
    // Enabled stayed true while the interval was 0, so a new interval is enough to start the clock
    // again.
    form.Timer1->Interval = 1000;
    EXPECT_EQ(clock.Interval, 1000);

    int ticks = 0;
    form.OnTick = [&] {
        if (++ticks == 1) throw Exception("the first tick fails");
    };
    clock.Tick();
    clock.Tick();
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, "the first tick fails.");

    // A tick already on its way when the timer is switched off does nothing.
    form.Timer1->Enabled = false;
    clock.Tick();
    EXPECT_EQ(ticks, 2);
}

// The whole life of a program: start, show the main window, loop until it is closed, free the
// forms (their references too) and their native controls, stop.
TEST_F(Seam, RunShowsTheMainFormLoopsUntilItClosesAndFreesEverything)
{
    // The length is counted in bytes up to the terminating zero, which is not part of the file.
    // Korean captions take more than one byte a letter, so it is not a count of letters.
    const EmbeddedFile layout[] = {{"forms/TSeamForm.dfm", reinterpret_cast<const unsigned char*>(TSeamForm::Layout),
                                    std::char_traits<char>::length(TSeamForm::Layout)}};
    // A named local, since a temporary would be gone before CreateForm needs the layout.
    const EmbeddedFileTable files(layout);
    TSeamForm* form = nullptr;
    Application->Initialize();
    // Takes the pointer itself: it is set here, and Run sets it back to null when it frees the
    // form.
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    bool shownWhileLooping = false;
    // Stands in for the user during the message loop. The press runs OnButton, which closes the
    // form, and closing the main form is what ends the loop. The form may be used in here but no
    // longer after Run.
    platform.WhileLooping = [&] {
        shownWhileLooping = platform.Window().Visible;
        form->OnButton = [&] { form->Close(); };
        platform.Made(NativeKind::Button, 1).Events->NativePressed();
    };
    Application->Run();

    EXPECT_TRUE(shownWhileLooping);
    EXPECT_EQ(form, nullptr);
    // The whole list is compared, so a second quit or a missing stop fails as well.
    EXPECT_EQ(platform.Calls, (std::vector<String>{"start", "loop", "quit", "stop"}));
    // The records outlive the controls they describe, so they can still be asked after the forms
    // are gone.
    for (const auto& native : platform.Natives) EXPECT_FALSE(native->Alive);
    for (const auto& timer : platform.Timers) EXPECT_FALSE(timer->Alive);
    EXPECT_TRUE(boxes.Boxes.empty());
}

// Without a handler of the tests' own, a box goes to the platform's real box.
TEST(SeamBoxes, ABoxWithoutAHandlerIsThePlatformsBox)
{
    RecordingPlatformInPlace place;
    // Installing a handler returns the one before it, which is put back below so that later tests
    // in the same process find it unchanged.
    const TMessageBoxHandler previous = SetMessageBoxHandler({});
    ShowMessage("축하합니다");
    SetMessageBoxHandler(previous);
    EXPECT_EQ(place.Platform.Calls, (std::vector<String>{"box: 축하합니다"}));
}

}  // namespace
