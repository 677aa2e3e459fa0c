// What the player does reaching the handlers, on every backend through its own window system:
// every mouse button's press on an image and a double-click's second press, the click on
// release, the mouse held by the image while a button is down, no input for a disabled image,
// the hand over the play area, repainting only when the loop runs, and push buttons pressed by
// mouse and Space.
#include "tests/support/PlayerHands.h"
#include "vcl/Button.h"
#include "vcl/FormBinding.h"
#include "vcl/Forms.h"
#include "vcl/ImageControl.h"
#include "vcl/Panels.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

class TInputForm : public TForm {
public:
    using TForm::TForm;
    String ClassName() const override { return "TInputForm"; }
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    std::vector<std::tuple<TMouseButton, int, int, bool>> Presses;  // button, x, y, double
    int DoubleClicks = 0, Clicks = 0, Presses1 = 0, Presses2 = 0;

    void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)
    {
        EXPECT_EQ(sender, Image1);
        Presses.emplace_back(button, x, y, shift.Contains(ssDouble));
    }
    void Image1DblClick(TObject*) { ++DoubleClicks; }
    void Image1Click(TObject*) { ++Clicks; }
    void Button1Click(TObject*) { ++Presses1; }
    void Button2Click(TObject*) { ++Presses2; }
    void Bind(TFormBinding& binding) override
    {
        binding.Field("Panel1", Panel1);
        binding.Field("Image1", Image1);
        binding.Field("Button1", Button1);
        binding.Field("Button2", Button2);
        binding.Handler("Image1MouseDown", &TInputForm::Image1MouseDown);
        binding.Handler("Image1DblClick", &TInputForm::Image1DblClick);
        binding.Handler("Image1Click", &TInputForm::Image1Click);
        binding.Handler("Button1Click", &TInputForm::Button1Click);
        binding.Handler("Button2Click", &TInputForm::Button2Click);
    }
};

class ImageInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.CreateFromLayoutText(R"(object Form: TInputForm
  ClientWidth = 448
  ClientHeight = 323
  object Button1: TButton
    Left = 328
    Top = 291
    Width = 56
    Height = 25
    Caption = 'One'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 385
    Top = 291
    Width = 56
    Height = 25
    Caption = 'Two'
    TabOrder = 1
    OnClick = Button2Click
  end
  object Panel1: TPanel
    Left = 4
    Top = 4
    Width = 314
    Height = 314
    BevelWidth = 3
    TabOrder = 2
    object Image1: TImage
      Left = 7
      Top = 7
      Width = 300
      Height = 300
      Cursor = crHandPoint
      OnMouseDown = Image1MouseDown
      OnDblClick = Image1DblClick
      OnClick = Image1Click
    end
  end
end
)",
                                 "input.dfm");
        ShowOnScreen(&form);
    }

    TInputForm form{nullptr};
};

struct PressRow {
    TMouseButton Button;
    Point At;
};

TEST_F(ImageInput, EveryButtonsPressArrivesWithImageCoordinates)
{
    const PressRow rows[] = {{mbLeft, {150, 20}}, {mbRight, {0, 0}}, {mbMiddle, {299, 299}}};
    for (const PressRow& row : rows) {
        SCOPED_TRACE(row.Button);
        form.Presses.clear();
        MouseClick(form.Image1, row.At, row.Button);
        ASSERT_EQ(form.Presses.size(), 1u);
        EXPECT_EQ(form.Presses[0], std::make_tuple(row.Button, row.At.X, row.At.Y, false));
    }
    EXPECT_EQ(form.DoubleClicks, 0);
}

TEST_F(ImageInput, TheSecondPressOfADoubleClickIsAPressToo)
{
    MouseDoubleClick(form.Image1, {40, 60});
    ASSERT_EQ(form.Presses.size(), 2u);
    EXPECT_EQ(form.Presses[0], std::make_tuple(mbLeft, 40, 60, false));
    EXPECT_EQ(form.Presses[1], std::make_tuple(mbLeft, 40, 60, true));
    EXPECT_EQ(form.DoubleClicks, 1);
    // Each release over the image is a click, the second's too.
    EXPECT_EQ(form.Clicks, 2);
    // Two separate clicks at one place are no double-click.
    MouseClick(form.Image1, {40, 60});
    MouseClick(form.Image1, {40, 60});
    EXPECT_EQ(form.DoubleClicks, 1);
    EXPECT_EQ(std::get<3>(form.Presses.back()), false);
}

struct ClickRow {
    const char* Why;
    TMouseButton Button;
    Point ReleasedAt;
    int Clicks;
};

TEST_F(ImageInput, AClickIsTheLeftButtonReleasedOverTheImage)
{
    const ClickRow rows[] = {
        {"left, let go where pressed", mbLeft, {10, 10}, 1},
        {"left, dragged off before letting go", mbLeft, {400, 10}, 0},
        {"left, let go left of the image", mbLeft, {-3, 10}, 0},
        {"right", mbRight, {10, 10}, 0},
        {"middle", mbMiddle, {10, 10}, 0},
    };
    for (const ClickRow& row : rows) {
        SCOPED_TRACE(row.Why);
        form.Clicks = 0;
        MousePress(form.Image1, {10, 10}, row.Button);
        MouseRelease(form.Image1, row.ReleasedAt, row.Button);
        EXPECT_EQ(form.Clicks, row.Clicks);
    }
}

// While a button pressed on the image is held, the image keeps the mouse: a press elsewhere
// arrives here, relative to the image, outside 0 to 299, negative ones included.
TEST_F(ImageInput, APressWhileAButtonIsHeldArrivesOutsideTheImage)
{
    MousePress(form.Image1, {10, 10}, mbLeft);
    const Point outside{form.ClientWidth - 5 - 11, 2 - 11};  // right of the play area, above the image
    MouseClick(form.Image1, outside, mbRight);
    MouseRelease(form.Image1, {10, 10}, mbLeft);
    ASSERT_EQ(form.Presses.size(), 2u);
    EXPECT_EQ(form.Presses[1], std::make_tuple(mbRight, outside.X, outside.Y, false));

    form.Presses.clear();
    MousePress(form.Image1, {10, 10}, mbLeft);
    MousePress(form.Image1, {-5, 310}, mbMiddle);
    MouseRelease(form.Image1, {-5, 310}, mbMiddle);
    MouseRelease(form.Image1, {10, 10}, mbLeft);
    ASSERT_EQ(form.Presses.size(), 2u);
    EXPECT_EQ(form.Presses[1], std::make_tuple(mbMiddle, -5, 310, false));
}

TEST_F(ImageInput, ADisabledImageGetsNoInput)
{
    form.Image1->Enabled = false;
    EXPECT_FALSE(ShownEnabled(form.Image1));
    MouseClick(form.Image1, {100, 100});
    MouseDoubleClick(form.Image1, {100, 100});
    EXPECT_TRUE(form.Presses.empty());
    EXPECT_EQ(form.DoubleClicks, 0);
    EXPECT_EQ(form.Clicks, 0);
}

TEST_F(ImageInput, TheHandIsTheCursorOverThePlayAreaOnly)
{
    EXPECT_TRUE(ShowsHandCursor(form.Image1));
    EXPECT_FALSE(ShowsHandCursor(form.Panel1));
}

// A handler never forces a repaint: a hundred drawings are shown at once when the loop runs.
TEST_F(ImageInput, DrawingRepaintsOnlyWhenTheLoopRuns)
{
    PaintWatch watch(form.Image1);
    LetTheLoopRun();
    const int before = watch.Paints();
    for (int i = 0; i < 100; ++i) form.Image1->Canvas->FillRect(Rect(i, i, i + 3, i + 3));
    EXPECT_EQ(watch.Paints(), before);
    LetTheLoopRun();
    EXPECT_GE(watch.Paints(), before + 1);
    EXPECT_LE(watch.Paints(), before + 2);
}

TEST_F(ImageInput, ButtonsArePressedByClickAndSpace)
{
    ClickMiddleOf(form.Button1);
    EXPECT_EQ(form.Presses1, 1);
    FocusOn(form.Button2);
    ASSERT_EQ(FocusedControl(&form), form.Button2);
    TypeKey(&form, Key::Space);
    EXPECT_EQ(form.Presses2, 1);
    EXPECT_EQ(form.Presses1, 1);
}

// Tab goes round the two buttons, and Shift+Tab back, never out of the window: the panel and
// image take no focus.
TEST_F(ImageInput, TabMovesBetweenTheButtons)
{
    FocusOn(form.Button1);
    ASSERT_EQ(FocusedControl(&form), form.Button1);
    TypeKey(&form, Key::Tab);
    EXPECT_EQ(FocusedControl(&form), form.Button2);
    TypeKey(&form, Key::Tab);
    EXPECT_EQ(FocusedControl(&form), form.Button1);
    TypeKey(&form, Key::Tab, {ssShift});
    EXPECT_EQ(FocusedControl(&form), form.Button2);
    TypeKey(&form, Key::Tab, {ssShift});
    EXPECT_EQ(FocusedControl(&form), form.Button1);
}

// A button that tells what the backend reported to it, the repeat flag too, before the stand-in
// hands the key on to its handlers.
class TKeyButton : public TButton {
public:
    using TButton::TButton;
    std::vector<String> Reported;
    void NativeKeyDown(const NativeKey& key) override
    {
        Reported.push_back("down " + Describe(key) + (key.Repeat ? " repeat" : ""));
        TButton::NativeKeyDown(key);
    }
    void NativeKeyUp(const NativeKey& key) override
    {
        Reported.push_back("up " + Describe(key));
        TButton::NativeKeyUp(key);
    }
    static String Describe(const NativeKey& key)
    {
        return std::to_string(static_cast<int>(key.Key)) + (key.Shift.Contains(ssShift) ? " shift" : "") +
               (key.Shift.Contains(ssCtrl) ? " ctrl" : "");
    }
};

// A key the platform leaves to the program reaches the control with the focus, going down and
// up, with the keys held and a held key's repeat, and then its handlers; the other button hears
// nothing, and no key presses a button that Space does not.
TEST_F(ImageInput, AKeyReachesTheControlWithTheFocusAndItsHandlers)
{
    TKeyButton& probe = *new TKeyButton(&form);  // the form's, as its own buttons are
    probe.SetBounds(8, 8, 60, 24);
    probe.Parent = form.Panel1;
    std::vector<String> handled;
    probe.OnKeyDown = [&handled](TObject*, TKey& key, TShiftState shift) {
        handled.push_back(std::to_string(static_cast<int>(key)) + (shift.Contains(ssShift) ? " shift" : ""));
    };
    form.Button2->OnKeyDown = [&handled](TObject*, TKey&, TShiftState) { handled.push_back("the other button"); };
    FocusOn(&probe);
    ASSERT_EQ(FocusedControl(&form), &probe);
    TypeKey(&form, Key::Home);
    TypeKey(&form, Key::End, {ssShift}, true);
    TypeKey(&form, Key::Home, {ssCtrl});
    LetTheLoopRun();
    EXPECT_EQ(probe.Reported, (std::vector<String>{"down 36", "up 36", "down 35 shift repeat", "up 35 shift",
                                                   "down 36 ctrl", "up 36 ctrl"}));
    EXPECT_EQ(handled, (std::vector<String>{"36", "35 shift", "36"}));
    EXPECT_EQ(form.Presses1 + form.Presses2, 0);
}

// A disabled button gives the focus back to the window, so a Space typed next presses nothing.
TEST_F(ImageInput, DisablingTheFocusedButtonLeavesTheFocusOnTheWindow)
{
    FocusOn(form.Button1);
    ASSERT_EQ(FocusedControl(&form), form.Button1);
    form.Button1->Enabled = false;
    EXPECT_FALSE(ShownEnabled(form.Button1));
    EXPECT_EQ(FocusedControl(&form), nullptr);
    TypeKey(&form, Key::Space);
    EXPECT_EQ(form.Presses1, 0);
    EXPECT_EQ(form.Presses2, 0);
}

}  // namespace
