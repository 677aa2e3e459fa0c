// Whatever a handler throws ends in the application's error box, from every way the event loop
// calls in (the player's clicks and presses through the window system, a clock's tick), and
// the loop goes on.
#include "tests/support/BoxRecorder.h"
#include "tests/support/PlayerHands.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/FormBinding.h"
#include "vcl/Forms.h"
#include "vcl/ImageControl.h"
#include "vcl/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Checks that exceptions leaving event handlers become error boxes and leave the form and the loop
// working. The form, built from layout text, sends its creation, button, mouse and timer events to
// one replaceable function. Tests set that function or keep its default, trigger events, and
// examine what a box recorder collected; the recorder is created before the form so that it also
// sees failures during creation. A direct call to Click serves as the contrast, where the
// exception reaches the caller.
class TThrowingForm : public TForm {
public:
    using TForm::TForm;
    String ClassName() const override { return "TThrowingForm"; }

    TButton* Button1 = nullptr;
    TImage* Image1 = nullptr;
    TTimer* Timer1 = nullptr;
    // Handlers look this up when they run, so a test can replace it after Build. The default
    // matters too: the tests that never replace it expect a conversion error or just one box per
    // call.
    std::function<void()> Throw = [] { throw EConvertError("'x' is not a valid integer value"); };
    // Has to be set before Build, because FormCreate runs while the layout is being loaded.
    bool ThrowOnCreate = false;

    void FormCreate(TObject*)
    {
        if (ThrowOnCreate) Throw();
    }
    void Button1Click(TObject*) { Throw(); }
    void Image1MouseDown(TObject*, TMouseButton, TShiftState, int, int) { Throw(); }
    void Image1DblClick(TObject*) { Throw(); }
    void Timer1Timer(TObject*) { Throw(); }

    void Bind(TFormBinding& binding) override
    {
        // These strings must match the object and handler names in the layout text below, such as
        // "OnClick = Button1Click"; they are what ties the layout to the C++ members.
        binding.Field("Button1", Button1);
        binding.Field("Image1", Image1);
        binding.Field("Timer1", Timer1);
        binding.Handler("FormCreate", &TThrowingForm::FormCreate);
        binding.Handler("Button1Click", &TThrowingForm::Button1Click);
        binding.Handler("Image1MouseDown", &TThrowingForm::Image1MouseDown);
        binding.Handler("Image1DblClick", &TThrowingForm::Image1DblClick);
        binding.Handler("Timer1Timer", &TThrowingForm::Timer1Timer);
    }

    void Build()
    {
        // The timer starts disabled so that stray ticks cannot add boxes to a count. The image
        // begins at 30, below the 20-pixel button, so a click on one does not land on the other.
        CreateFromLayoutText(R"(object Form: TThrowingForm
  ClientWidth = 120
  ClientHeight = 90
  OnCreate = FormCreate
  object Button1: TButton
    Width = 50
    Height = 20
    OnClick = Button1Click
  end
  object Image1: TImage
    Top = 30
    Width = 40
    Height = 40
    OnMouseDown = Image1MouseDown
    OnDblClick = Image1DblClick
  end
  object Timer1: TTimer
    Interval = 1
    Enabled = False
    OnTimer = Timer1Timer
  end
end)",
                             "throwing.dfm");
        ShowOnScreen(this);
    }
};

void Click(TButton* button) { ClickMiddleOf(button); }

// One case: a label for failure messages, what the handler throws, and the text the box must show.
struct Thrown {
    const char* What;
    std::function<void()> Throw;
    const char* Shown;
};

TEST(EventBoundary, AnExceptionFromAHandlerBecomesTheErrorBox)
{
    // The texts pin down the full stop: it is added where the message lacks one and not doubled
    // where it is there. A thrown int carries no message and gets a fixed text.
    const Thrown cases[] = {
        {"a conversion error", [] { throw EConvertError("'x' is not a valid integer value"); },
         "'x' is not a valid integer value."},
        {"a missing resource", [] { throw EResNotFound("Resource redo00 not found"); }, "Resource redo00 not found."},
        {"a message with its own stop", [] { throw Exception("Already ends."); }, "Already ends."},
        {"a standard exception", [] { throw std::runtime_error("plain failure"); }, "plain failure."},
        {"something else", [] { throw 42; }, "Unknown exception."},
    };
    for (const auto& [what, thrower, shown] : cases) {
        // Created anew for each case, so the expected count is one every time. It is declared
        // before the form and therefore outlives it.
        BoxRecorder boxes;
        TThrowingForm form(nullptr);
        form.Build();
        form.Throw = thrower;
        Click(form.Button1);
        // Stops the test on a wrong count, since the next line reads the first box.
        ASSERT_EQ(boxes.Boxes.size(), 1u) << what;
        const TMessageBox& box = boxes.Boxes[0];
        EXPECT_EQ(box.Kind, TMessageBoxKind::Error) << what;
        EXPECT_EQ(box.Text, shown) << what;
        EXPECT_EQ(box.Caption, static_cast<String>(Application->Title)) << what;
        EXPECT_EQ(box.Icon, TMessageBoxIcon::Error) << what;
        ASSERT_EQ(box.Buttons.size(), 1u);
        EXPECT_EQ(box.Buttons[0], (TMessageBoxButton{"OK", mrOk}));
    }
}

// One way into the handlers, with the number of boxes that a single run of Trigger must produce.
struct Entry {
    const char* What;
    std::function<void(TThrowingForm&)> Trigger;
    std::size_t Boxes;
};

TEST(EventBoundary, EveryCallFromTheLoopPassesTheBoundary)
{
    const Entry entries[] = {
        {"button click", [](TThrowingForm& f) { Click(f.Button1); }, 1},
        {"timer tick",
         [](TThrowingForm& f) {
             f.Timer1->Enabled = true;
             // Called directly instead of waiting for the loop, so the entry stands for exactly
             // one tick.
             f.Timer1->Tick();
             f.Timer1->Enabled = false;
         },
         1},
        {"mouse press", [](TThrowingForm& f) { MouseClick(f.Image1, {5, 5}); }, 1},
        // a double-click: its first press, then its second, which is a double-click event and a
        // press, each in its own passage
        {"double-click", [](TThrowingForm& f) { MouseDoubleClick(f.Image1, {5, 5}); }, 3},
    };
    for (const auto& [what, trigger, count] : entries) {
        BoxRecorder boxes;
        TThrowingForm form(nullptr);
        form.Build();
        trigger(form);
        EXPECT_EQ(boxes.Boxes.size(), count) << what;
        // and the handler can run again afterwards
        trigger(form);
        // The recorder keeps the earlier boxes, so the total doubles: the double-click gives 3
        // after the first run and 6 after the second.
        EXPECT_EQ(boxes.Boxes.size(), 2 * count) << what;
    }
}

TEST(EventBoundary, AFailingFormCreateStillGivesAForm)
{
    BoxRecorder boxes;
    TThrowingForm form(nullptr);
    form.ThrowOnCreate = true;
    form.Build();
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    // The button field is filled in although creation threw, so the failure did not undo the
    // binding.
    EXPECT_NE(form.Button1, nullptr);
}

TEST(EventBoundary, TheLoopGoesOnAfterAHandlerFails)
{
    BoxRecorder boxes;
    TThrowingForm form(nullptr);
    form.Build();
    int ticks = 0;
    // Tick 1 throws, tick 2 does nothing and tick 3 leaves the loop. Three ticks with a single box
    // therefore show that the loop outlived the exception.
    form.Throw = [&] {
        if (++ticks == 1) throw Exception("first tick fails");
        if (ticks == 3) CurrentPlatform().QuitLoop();
    };
    // Only if the ticks stop: the loop ends anyway, and the count says what went wrong.
    const std::unique_ptr<NativeTimer> guard = CurrentPlatform().CreateTimer([] { CurrentPlatform().QuitLoop(); });
    guard->Start(20000);
    form.Timer1->Enabled = true;
    CurrentPlatform().RunLoop();
    form.Timer1->Enabled = false;
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, "first tick fails.");
}

// A handler that clicks another button programmatically gets that handler's exception itself,
// so the rest of the calling handler does not run.
TEST(EventBoundary, AProgrammaticClickLeavesTheExceptionToTheCaller)
{
    BoxRecorder boxes;
    TThrowingForm form(nullptr);
    form.Build();
    // Nothing stands between this call and the handler, unlike a click delivered through the
    // window system, so the default conversion error arrives here and no box is recorded.
    EXPECT_THROW(form.Button1->Click(), EConvertError);
    EXPECT_TRUE(boxes.Boxes.empty());
}

}  // namespace
