// What only Windows reads of the game window: the class and style of every control's native
// window, the names screen readers take from window texts, the z-order the dialog manager tabs
// by, Enter through the dialog manager, the frame's tracking limits and outer size under Wine,
// and the icon resource. What every backend shows alike is in tests/conformance.
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/FormBinding.h"
#include "vcl/Forms.h"
#include "vcl/win32/tests/GameForm.h"
#include "vcl/win32/tests/Win32Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = CreateGameForm();
        ASSERT_NE(form, nullptr);
        form->Show();
        window = Win32HandleOf(form);
        ASSERT_NE(window, nullptr);
        // Wine's default screen, like Windows' at 100 %; the other DPIs are in DpiScalingTest.
        ASSERT_EQ(GetDpiForWindow(window), 96u);
    }
    void TearDown() override { Application->DestroyForms(); }

    HWND Control(const char* name) const
    {
        auto* control = dynamic_cast<TControl*>(form->FindComponent(name));
        return Win32HandleOf(control);
    }

    TForm* form = nullptr;
    HWND window = nullptr;
};

struct ControlRow {
    const char* Name;
    const char* Class;
    const char* Parent;
    int Left, Top, Width, Height;  // a label's width and height are its text's
    const char* Text;              // the window text: the caption, or what screen readers call it
    LONG_PTR Required;             // style bits it must have
    LONG_PTR Absent;               // and must not have
};

constexpr LONG_PTR ButtonKind = 0x0F;  // BS_TYPEMASK

const ControlRow Controls[] = {
    {"Button1", "Button", "Form1", 328, 291, 56, 25, "시  작", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {"Button2", "Button", "Form1", 385, 291, 56, 25, "종  료", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {"GroupBox1", "Button", "Form1", 328, 143, 114, 137, " 진행상황 ", WS_VISIBLE | BS_GROUPBOX, WS_TABSTOP},
    {"Label1", "Static", "GroupBox1", 8, 17, -1, -1, "클릭횟수", WS_VISIBLE | SS_NOPREFIX, WS_TABSTOP},
    {"Label2", "Static", "GroupBox1", 67, 17, -1, -1, "", WS_VISIBLE | SS_NOPREFIX, WS_TABSTOP},
    {"Label3", "Static", "GroupBox1", 8, 38, -1, -1, "지금몇판", WS_VISIBLE | SS_NOPREFIX, WS_TABSTOP},
    {"Label4", "Static", "GroupBox1", 64, 38, -1, -1, "", WS_VISIBLE | SS_NOPREFIX, WS_TABSTOP},
    {"Label5", "Static", "GroupBox1", 8, 60, -1, -1, "현재점수", WS_VISIBLE | SS_NOPREFIX, WS_TABSTOP},
    {"Label6", "Static", "GroupBox1", 64, 60, -1, -1, "20000", WS_VISIBLE | SS_NOPREFIX, WS_TABSTOP},
    // The hidden button the game presses itself.
    {"Button3", "Button", "GroupBox1", 72, 40, 41, 17, "Remix", WS_TABSTOP | BS_PUSHBUTTON, WS_VISIBLE},
    {"Panel1", "TaveloPanel", "Form1", 328, 8, 114, 114, "", WS_VISIBLE, WS_TABSTOP},
    {"Image2", "TaveloImage", "Panel1", 6, 6, 100, 100, "완성 그림", WS_VISIBLE, WS_TABSTOP},
    {"ProgressBar1", "msctls_progress32", "Form1", 328, 128, 114, 10, "", WS_VISIBLE | PBS_SMOOTH, WS_TABSTOP},
    {"Panel2", "TaveloPanel", "Form1", 4, 4, 314, 314, "", WS_VISIBLE, WS_TABSTOP},
    {"Image1", "TaveloImage", "Panel2", 7, 7, 300, 300, "퍼즐 판", WS_VISIBLE, WS_TABSTOP},
};

TEST_F(GameWindow, EveryControlIsANativeWindowOfItsClassAndStyle)
{
    for (const ControlRow& row : Controls) {
        SCOPED_TRACE(row.Name);
        const HWND control = Control(row.Name);
        ASSERT_NE(control, nullptr);
        EXPECT_STRCASEEQ(ClassOf(control).c_str(), row.Class);
        const HWND parent = std::string(row.Parent) == "Form1" ? window : Control(row.Parent);
        EXPECT_EQ(GetParent(control), parent);
        EXPECT_EQ(WindowText(control), row.Text);
        const LONG_PTR style = StyleOf(control);
        const LONG_PTR kind = row.Required & ButtonKind;
        if (std::string(row.Class) == "Button") {
            EXPECT_EQ(style & ButtonKind, kind);
        }
        EXPECT_EQ(style & (row.Required & ~ButtonKind), row.Required & ~ButtonKind);
        EXPECT_EQ(style & row.Absent, 0);
    }
}

// What screen readers call the controls without a caption. MSAA reads a window's text for
// buttons, static texts, group boxes and windows of other classes, but names a progress bar by
// the static text just before it in z-order: for the bar that is a hidden label of its own.
TEST_F(GameWindow, ControlsWithoutACaptionHaveNamesForScreenReaders)
{
    EXPECT_EQ(WindowText(Control("Image1")), "퍼즐 판");
    EXPECT_EQ(WindowText(Control("Image2")), "완성 그림");
    const HWND label = GetWindow(Control("ProgressBar1"), GW_HWNDPREV);
    ASSERT_NE(label, nullptr);
    EXPECT_STRCASEEQ(ClassOf(label).c_str(), "Static");
    EXPECT_EQ(WindowText(label), "경과 시간");
    EXPECT_EQ(StyleOf(label) & WS_VISIBLE, 0);
}

// The dialog manager tabs through siblings in z-order, and into panels and the group box
// (WS_EX_CONTROLPARENT).
TEST_F(GameWindow, TabOrderIsTheLayoutsZOrder)
{
    std::vector<HWND> zOrder;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) zOrder.push_back(child);
    std::vector<std::size_t> places;
    for (const char* name : {"Button1", "Button2", "GroupBox1", "Panel1", "ProgressBar1", "Panel2"})
        places.push_back(static_cast<std::size_t>(std::find(zOrder.begin(), zOrder.end(), Control(name)) - zOrder.begin()));
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    EXPECT_LT(places.back(), zOrder.size());
    EXPECT_EQ(GetWindowLongPtrW(Control("GroupBox1"), GWL_EXSTYLE) & WS_EX_CONTROLPARENT, WS_EX_CONTROLPARENT);
}

// An overlapped window with a sizing frame that cannot change size: system menu and minimise
// only. Wine draws the classic frame (4-pixel sizing border, 18-pixel caption and its line),
// which at 96 DPI makes the outer size exactly the design's 456 x 350 around the 448 x 323
// client area. Windows 10 draws a thicker frame, so there the outer size comes out larger while
// the client area, where every control sits, stays 448 x 323.
TEST_F(GameWindow, TheFrameHasNoMaximiseBoxAndHoldsOneSize)
{
    const LONG_PTR style = StyleOf(window);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
    EXPECT_EQ(style & WS_CHILD, 0);
    EXPECT_STREQ(ClassOf(window).c_str(), "TaveloForm");
    EXPECT_EQ(WindowText(window), "Tavelo ^^");

    RECT client{}, outer{};
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    EXPECT_EQ(client.right, 448);
    EXPECT_EQ(client.bottom, 323);
    EXPECT_EQ(outer.right - outer.left, 456);
    EXPECT_EQ(outer.bottom - outer.top, 350);

    MINMAXINFO limits{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, outer.right - outer.left);
    EXPECT_EQ(limits.ptMinTrackSize.y, outer.bottom - outer.top);
    EXPECT_EQ(limits.ptMaxTrackSize.x, outer.right - outer.left);
    EXPECT_EQ(limits.ptMaxTrackSize.y, outer.bottom - outer.top);

    // Dragging the frame wider goes through the same limits.
    SetWindowPos(window, nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 448);
    EXPECT_EQ(client.bottom, 323);
}

// The form's colour, clBtnFace, is the desktop's own button face: the system's brush for it.
TEST_F(GameWindow, TheBackgroundIsTheButtonFace)
{
    EXPECT_EQ(reinterpret_cast<HBRUSH>(GetPropW(window, L"TaveloBackground")), GetSysColorBrush(COLOR_BTNFACE));
}

// The program's icon resource, 32 x 32 in 256 colours, as the window's big icon.
TEST_F(GameWindow, TheWindowShowsTheProgramsIcon)
{
    const auto big = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    ASSERT_NE(big, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(big, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    EXPECT_EQ(colour.bmHeight, 32);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);

    // The resource itself: 32 x 32 at 8 bits per pixel among its images.
    const HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
    const int count = directory[4] | directory[5] << 8;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const BYTE* entry = directory + 6 + 14 * i;  // width, height, colours, reserved, planes, bit count, ...
        if (entry[0] == 32 && entry[1] == 32 && (entry[6] | entry[7] << 8) == 8) found = true;
    }
    EXPECT_TRUE(found);
}

class TTwoButtons : public TForm {
public:
    using TForm::TForm;
    String ClassName() const override { return "TTwoButtons"; }
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    int Presses1 = 0, Presses2 = 0;
    void Button1Click(TObject*) { ++Presses1; }
    void Button2Click(TObject*) { ++Presses2; }
    void Bind(TFormBinding& binding) override
    {
        binding.Field("Button1", Button1);
        binding.Field("Button2", Button2);
        binding.Handler("Button1Click", &TTwoButtons::Button1Click);
        binding.Handler("Button2Click", &TTwoButtons::Button2Click);
    }
};

// Enter is the dialog manager's key, sent to the form whoever the focused button's parent: the
// form answers which button is the default (DM_GETDEFID) with the one that has the focus.
TEST(DialogManager, EnterPressesTheFocusedButton)
{
    TTwoButtons form(nullptr);
    form.CreateFromLayoutText(R"(object Form: TTwoButtons
  ClientWidth = 200
  ClientHeight = 60
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 56
    Height = 25
    Caption = 'One'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 80
    Top = 8
    Width = 56
    Height = 25
    Caption = 'Two'
    TabOrder = 1
    OnClick = Button2Click
  end
end
)",
                              "buttons.dfm");
    form.Show();
    const HWND two = Win32HandleOf(form.Button2);
    SetFocus(two);
    ASSERT_EQ(GetFocus(), two);
    MSG enter{two, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(Win32HandleOf(&form), &enter));
    EXPECT_EQ(form.Presses2, 1);
    EXPECT_EQ(form.Presses1, 0);
}

// The image's class asks for double-clicks; its second press comes as a ...DBLCLK message,
// which the backend reports as the press it is.
TEST_F(GameWindow, TheImageClassTakesDoubleClicks)
{
    EXPECT_EQ(GetClassLongPtrW(Control("Image1"), GCL_STYLE) & CS_DBLCLKS, static_cast<ULONG_PTR>(CS_DBLCLKS));
}

}  // namespace
