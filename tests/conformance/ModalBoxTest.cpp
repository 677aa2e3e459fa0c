// The real box in its nested loop, on every backend: the window's clock keeps ticking inside it,
// the window behind it takes no click, and the player answers from the keyboard, Enter pressing
// the default button and Escape the escape button.
#include "tests/support/ModalBox.h"
#include "tests/support/PlayerHands.h"
#include "vcl/Button.h"
#include "vcl/Dialogs.h"
#include "vcl/FormBinding.h"
#include "vcl/Forms.h"
#include "vcl/Timer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a button and a clock, as the game window has.
class TClockForm : public TForm {
public:
    using TForm::TForm;
    String ClassName() const override { return "TClockForm"; }
    TButton* Button1 = nullptr;
    TTimer* Timer1 = nullptr;
    int Clicks = 0;
    std::function<void()> OnTick;
    void Button1Click(TObject*) { ++Clicks; }
    void Timer1Timer(TObject*)
    {
        if (OnTick) OnTick();
    }
    void Bind(TFormBinding& binding) override
    {
        binding.Field("Button1", Button1);
        binding.Field("Timer1", Timer1);
        binding.Handler("Button1Click", &TClockForm::Button1Click);
        binding.Handler("Timer1Timer", &TClockForm::Timer1Timer);
    }
};

class ModalBox : public ::testing::Test {
protected:
    ModalBox() : previous_(SetMessageBoxHandler({}))  // the real boxes, whatever was installed
    {
        form.CreateFromLayoutText(R"(object Form: TClockForm
  ClientWidth = 200
  ClientHeight = 100
  object Button1: TButton
    Left = 10
    Top = 10
    Width = 80
    Height = 25
    OnClick = Button1Click
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 1
    OnTimer = Timer1Timer
  end
end)",
                                  "clock.dfm");
        ShowOnScreen(&form);
    }
    ~ModalBox() override { SetMessageBoxHandler(previous_); }

    // Runs `ask` with the clock running; on the clock's ticks inside the box, the player clicks
    // the window's button at the second and does `answer` at the fifth. The ticks the box saw.
    int TicksInTheBox(const std::function<void()>& ask, const std::function<void(const ShownBox&)>& answer)
    {
        int ticks = 0, waited = 0;
        form.OnTick = [&] {
            const std::optional<ShownBox> top = TopBox();
            if (!top) {
                // The box never came: the test fails, and the clock stops asking.
                if (++waited == 2000) ADD_FAILURE() << "no box opened";
                return;
            }
            ++ticks;
            if (ticks == 2) ClickMiddleOf(form.Button1);
            if (ticks == 5) answer(*top);
        };
        form.Timer1->Enabled = true;
        ask();
        form.Timer1->Enabled = false;
        form.OnTick = nullptr;
        return ticks;
    }

    TMessageBoxHandler previous_;
    TClockForm form{nullptr};
};

TEST_F(ModalBox, WhileABoxIsOpenTheClockTicksAndTheWindowTakesNoClicks)
{
    ClickMiddleOf(form.Button1);
    ASSERT_EQ(form.Clicks, 1) << "the click path itself must work";
    const int ticks = TicksInTheBox([] { ShowMessage("the clock keeps running"); },
                                    [](const ShownBox& box) { box.PressEnter(); });
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(form.Clicks, 1) << "the window took a click while the box was open";
    ClickMiddleOf(form.Button1);
    EXPECT_EQ(form.Clicks, 2);
}

TEST_F(ModalBox, EnterPressesTheDefaultButtonAndEscapeTheEscapeButton)
{
    struct Row {
        const char* Key;
        void (ShownBox::*Press)() const;
        TModalResult Expected;
    };
    const Row rows[] = {{"Enter", &ShownBox::PressEnter, mrYes}, {"Escape", &ShownBox::PressEscape, mrNo}};
    for (const Row& row : rows) {
        TModalResult answer = mrCancel;  // no answer yet: neither of the two
        TicksInTheBox(
            [&answer] { answer = MessageDlg("다시 하실래요?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0); },
            [&row](const ShownBox& box) { (box.*row.Press)(); });
        EXPECT_EQ(answer, row.Expected) << row.Key;
    }
}

}  // namespace
