// The real boxes on Windows: what MessageBoxW is called with for each box the game shows, read
// through the backend's seam; and MessageBoxW itself run in its nested loop, answered from a
// timer the way a player's press would, while the game's clock goes on ticking, and ended by a
// quit from outside.
#include "vcl/win32/tests/Win32Support.h"

#include "vcl/Application.h"
#include "vcl/Dialogs.h"
#include "vcl/Exception.h"
#include "vcl/Forms.h"
#include "vcl/Platform.h"
#include "vcl/Timer.h"
#include "vcl/win32/MessageBoxCall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Call {
    HWND Owner;
    String Text;
    String Caption;
    UINT Style;
};

// The real boxes instead of the neutral handler, and MessageBoxW recorded and answered.
class RecordedBoxes : public ::testing::Test {
protected:
    RecordedBoxes()
        : previousHandler_(SetMessageBoxHandler({})),
          previousCall_(SetMessageBoxCall([this](HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) {
              Calls.push_back({owner, Narrow(text), Narrow(caption), style});
              return Answer;
          }))
    {
    }
    ~RecordedBoxes() override
    {
        SetMessageBoxCall(previousCall_);
        SetMessageBoxHandler(previousHandler_);
    }

    std::vector<Call> Calls;
    int Answer = IDOK;

private:
    TMessageBoxHandler previousHandler_;
    MessageBoxCall previousCall_;
};

constexpr UINT Kinds = MB_TYPEMASK | MB_ICONMASK | MB_DEFMASK;

struct BoxRow {
    const char* Why;
    std::function<TModalResult()> Show;
    String Text;
    String Caption;  // empty: the application title
    UINT Style;      // buttons, icon, default button
    int Answer;
    TModalResult Result;
};

TEST_F(RecordedBoxes, EachBoxIsOneMessageBoxWCall)
{
    const auto showError = [] {
        Exception error("Resource redo00 not found");
        Application->ShowException(&error);
        return mrOk;
    };
    const auto question = [] { return MessageDlg("다시 하실래요?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0); };
    const BoxRow rows[] = {
        {"a message: the text, OK, no icon", [] { ShowMessage("축하합니다\n점수: 19000"); return mrOk; },
         "축하합니다\n점수: 19000", "", MB_OK, IDOK, mrOk},
        {"an error: a full stop added, the stop icon", showError, "Resource redo00 not found.", "", MB_OK | MB_ICONSTOP, IDOK,
         mrOk},
        {"the question answered Yes", question, "다시 하실래요?", "Confirm", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1, IDYES,
         mrYes},
        {"the question answered No", question, "다시 하실래요?", "Confirm", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1, IDNO,
         mrNo},
        // What MessageBoxW gives back when a quit ended it: the close box's answer.
        {"the question ended without an answer", question, "다시 하실래요?", "Confirm",
         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1, 0, mrCancel},
    };
    for (const BoxRow& row : rows) {
        SCOPED_TRACE(row.Why);
        Calls.clear();
        Answer = row.Answer;
        EXPECT_EQ(row.Show(), row.Result);
        ASSERT_EQ(Calls.size(), 1u);
        EXPECT_EQ(Calls[0].Text, row.Text);
        EXPECT_EQ(Calls[0].Caption, row.Caption.empty() ? static_cast<String>(Application->Title) : row.Caption);
        EXPECT_EQ(Calls[0].Style & Kinds, row.Style);
    }
}

TEST_F(RecordedBoxes, TheBoxBelongsToTheShownForm)
{
    TForm form(nullptr);
    form.ClientWidth = 200;
    form.ClientHeight = 100;
    form.Show();
    ShowMessage("x");
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Owner, Win32HandleOf(&form));
}

TEST(MessageBoxStyle, TheDefaultButtonIsNamedByItsPlaceInTheSystemsOrder)
{
    TMessageBox box;
    box.Buttons = {{"&No", mrNo}, {"&Yes", mrYes}};
    box.DefaultButton = 0;  // No, which Windows puts second
    EXPECT_EQ(MessageBoxStyleOf(box) & (MB_TYPEMASK | MB_DEFMASK), static_cast<UINT>(MB_YESNO | MB_DEFBUTTON2));
    box.Buttons = {{"OK", mrOk}, {"Cancel", mrCancel}};
    box.DefaultButton = 1;
    EXPECT_EQ(MessageBoxStyleOf(box) & (MB_TYPEMASK | MB_DEFMASK), static_cast<UINT>(MB_OKCANCEL | MB_DEFBUTTON2));
}

// The real MessageBoxW, its dialog found among the thread's windows by its caption.
HWND OpenBox(const String& caption)
{
    struct Search {
        std::wstring Caption;
        HWND Found = nullptr;
    } search{Widen(caption)};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t className[32] = {}, text[128] = {};
            GetClassNameW(window, className, 32);
            GetWindowTextW(window, text, 128);
            if (std::wstring(className) != L"#32770" || s->Caption != text || !IsWindowVisible(window)) return TRUE;
            s->Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

class RealBox : public ::testing::Test {
protected:
    RealBox() : previous_(SetMessageBoxHandler({}))
    {
        form.ClientWidth = 200;
        form.ClientHeight = 100;
        form.Show();
    }
    ~RealBox() override { SetMessageBoxHandler(previous_); }

    TMessageBoxHandler previous_;
    TForm form{nullptr};
};

// The game's clock is a TTimer; a second timer plays the player, who presses No once the clock
// has ticked a few times inside the box's loop. While the box is open the form takes no input.
TEST_F(RealBox, ANestedBoxIsAnsweredFromATimerWhileTheClockTicks)
{
    int ticks = 0, ticksInBox = 0;
    bool boxOpen = false, formEnabledDuringBox = true, pressed = false;
    TTimer clock(nullptr);
    clock.Interval = 5;
    clock.OnTimer = [&](TObject*) {
        ++ticks;
        if (boxOpen) ++ticksInBox;
    };
    clock.Enabled = true;
    TTimer player(nullptr);
    player.Interval = 10;
    int tries = 0;
    player.OnTimer = [&](TObject*) {
        const HWND box = OpenBox("Confirm");
        if (++tries > 1000) {
            ADD_FAILURE() << "no box opened";
            player.Enabled = false;
            return;
        }
        if (!box || ticksInBox < 3 || pressed) return;
        formEnabledDuringBox = IsWindowEnabled(Win32HandleOf(&form)) != FALSE;
        EXPECT_NE(GetDlgItem(box, IDNO), nullptr);
        pressed = true;
        // A press of the button as the dialog manager reports it.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDNO)));
    };
    player.Enabled = true;
    boxOpen = true;
    const TModalResult answer = MessageDlg("다시 하실래요?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0);
    boxOpen = false;
    player.Enabled = false;
    clock.Enabled = false;
    EXPECT_EQ(answer, mrNo);
    EXPECT_GE(ticksInBox, 3);
    EXPECT_FALSE(formEnabledDuringBox);
    EXPECT_TRUE(IsWindowEnabled(Win32HandleOf(&form)));
}

// A quit while a box is open (the session ending, the main window closed from outside) ends
// the box's loop and then the main loop; the program then closes as usual.
TEST_F(RealBox, AQuitEndsTheBoxAndTheLoopAroundIt)
{
    TModalResult answer = -1;
    bool asked = false;
    TTimer opener(nullptr);
    opener.Interval = 1;
    opener.OnTimer = [&](TObject*) {
        opener.Enabled = false;
        asked = true;
        answer = MessageDlg("다시 하실래요?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0);
    };
    TTimer quitter(nullptr);
    quitter.Interval = 10;
    int tries = 0;
    quitter.OnTimer = [&](TObject*) {
        if (OpenBox("Confirm")) {
            quitter.Enabled = false;
            CurrentPlatform().QuitLoop();
        } else if (++tries > 1000) {
            ADD_FAILURE() << "no box opened";
            quitter.Enabled = false;
            CurrentPlatform().QuitLoop();
        }
    };
    opener.Enabled = true;
    quitter.Enabled = true;
    CurrentPlatform().RunLoop();
    EXPECT_TRUE(asked);
    EXPECT_EQ(answer, mrCancel);
    EXPECT_EQ(OpenBox("Confirm"), nullptr);
    // Nothing of the quit is left over for the next loop: a box shown now waits for its answer.
    MSG leftover;
    EXPECT_FALSE(PeekMessageW(&leftover, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

}  // namespace
