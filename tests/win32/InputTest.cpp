// What the player does reaching the handlers through the Win32 backend: every mouse button's
// press on an image and a double-click's second press, the click on release, the mouse held by
// the image while a button is down, the hand over the play area, and buttons pressed by mouse,
// Space and Enter. The messages are the ones Windows sends the windows for those actions.
#include "tests/win32/Win32Support.h"

#include "vcl/Button.h"
#include "vcl/FormBinding.h"
#include "vcl/Forms.h"
#include "vcl/ImageControl.h"
#include "vcl/Panels.h"

#include <gtest/gtest.h>

#include <cstdint>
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

    void Image1MouseDown(TObject*, TMouseButton button, TShiftState shift, int x, int y)
    {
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

class Input : public ::testing::Test {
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
                                 "InputTest.dfm");
        form.Show();
        image = Win32HandleOf(form.Image1);
        ASSERT_NE(image, nullptr);
        // A message sent carries no time: the presses happen on this test's clock.
        SetInputClock([this] { return clock; });
    }
    void TearDown() override { SetInputClock(nullptr); }

    TInputForm form{nullptr};
    HWND image = nullptr;
    std::int64_t clock = 0;
};

struct PressRow {
    UINT Message;
    WPARAM Keys;
    TMouseButton Button;
    bool Double;  // the second press of a double-click, after a first press and release
};

UINT UpOf(TMouseButton button) { return button == mbLeft ? WM_LBUTTONUP : button == mbRight ? WM_RBUTTONUP : WM_MBUTTONUP; }
UINT DownOf(TMouseButton button) { return button == mbLeft ? WM_LBUTTONDOWN : button == mbRight ? WM_RBUTTONDOWN : WM_MBUTTONDOWN; }

TEST_F(Input, EveryButtonsPressAndADoubleClicksSecondPressReachTheHandler)
{
    const PressRow rows[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON, mbLeft, false},   {WM_RBUTTONDOWN, MK_RBUTTON, mbRight, false},
        {WM_MBUTTONDOWN, MK_MBUTTON, mbMiddle, false}, {WM_LBUTTONDBLCLK, MK_LBUTTON, mbLeft, true},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, mbRight, true}, {WM_MBUTTONDBLCLK, MK_MBUTTON, mbMiddle, true},
    };
    for (const PressRow& row : rows) {
        SCOPED_TRACE(row.Message);
        clock += 10000;  // well apart from the row before
        if (row.Double) {
            SendMessageW(image, DownOf(row.Button), row.Keys, MAKELPARAM(123, 45));
            SendMessageW(image, UpOf(row.Button), 0, MAKELPARAM(123, 45));
            clock += 1;
        }
        form.Presses.clear();
        form.DoubleClicks = 0;
        SendMessageW(image, row.Message, row.Keys, MAKELPARAM(123, 45));
        ASSERT_EQ(form.Presses.size(), 1u);
        EXPECT_EQ(form.Presses[0], std::make_tuple(row.Button, 123, 45, row.Double));
        // Only the left button's second press is a double-click of the image.
        EXPECT_EQ(form.DoubleClicks, row.Double && row.Button == mbLeft ? 1 : 0);
        // The image holds the mouse while the button is down.
        EXPECT_EQ(GetCapture(), image);
        SendMessageW(image, UpOf(row.Button), 0, MAKELPARAM(123, 45));
        EXPECT_EQ(GetCapture(), nullptr);
    }
    // The class asks for double-clicks, without which Windows sends a second ...DOWN instead.
    EXPECT_EQ(GetClassLongPtrW(image, GCL_STYLE) & CS_DBLCLKS, static_cast<ULONG_PTR>(CS_DBLCLKS));
}

// Held by the image, the mouse reports places outside it too, negative ones included, as the
// neutral image promises its handler.
TEST_F(Input, APressHeldOutsideTheImageReportsWhereTheMouseIs)
{
    SendMessageW(image, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(-5), 310));
    ASSERT_EQ(form.Presses.size(), 1u);
    EXPECT_EQ(form.Presses[0], std::make_tuple(mbLeft, -5, 310, false));
    SendMessageW(image, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(-5), 310));
}

TEST_F(Input, AClickIsTheLeftButtonReleasedOverTheImage)
{
    SendMessageW(image, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(image, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(form.Clicks, 1);
    clock += 10000;
    SendMessageW(image, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(image, WM_LBUTTONUP, 0, MAKELPARAM(400, 10));  // dragged off before letting go
    EXPECT_EQ(form.Clicks, 1);
    SendMessageW(image, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    SendMessageW(image, WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(form.Clicks, 1);
}

TEST_F(Input, TheHandIsTheCursorOverThePlayAreaOnly)
{
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(SendMessageW(image, WM_SETCURSOR, reinterpret_cast<WPARAM>(image), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    // The panel around it keeps the arrow of its class.
    const HWND panel = Win32HandleOf(form.Panel1);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(panel, WM_SETCURSOR, reinterpret_cast<WPARAM>(panel), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

// BM_CLICK is what a screen reader's default action and a mouse click come down to; Space is
// the button's own key, Enter the dialog manager's, sent to the form whoever the button's parent.
TEST_F(Input, ButtonsArePressedByClickSpaceAndEnter)
{
    const HWND one = Win32HandleOf(form.Button1), two = Win32HandleOf(form.Button2);
    SendMessageW(one, BM_CLICK, 0, 0);
    EXPECT_EQ(form.Presses1, 1);

    SetFocus(two);
    ASSERT_EQ(GetFocus(), two);
    SendMessageW(two, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(two, WM_KEYUP, VK_SPACE, 0xC0000000);
    EXPECT_EQ(form.Presses2, 1);

    MSG enter{two, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(Win32HandleOf(&form), &enter));
    EXPECT_EQ(form.Presses2, 2);
    EXPECT_EQ(form.Presses1, 1);
}

// A disabled button gives the focus back to the window, so a Space typed next presses nothing.
TEST_F(Input, DisablingTheFocusedButtonLeavesTheFocusOnTheWindow)
{
    const HWND one = Win32HandleOf(form.Button1);
    SetFocus(one);
    ASSERT_EQ(GetFocus(), one);
    form.Button1->Enabled = false;
    EXPECT_FALSE(IsWindowEnabled(one));
    EXPECT_EQ(GetFocus(), Win32HandleOf(&form));
}

}  // namespace
