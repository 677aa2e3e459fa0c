// The real boxes of the Win32 backend: MessageBoxW's dialogs (window class "#32770") of this
// thread, read and answered by message, and found by a thread timer that ticks inside their loop.
#include "tests/support/ModalBox.h"

#include "vcl/win32/WindowsHeaders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

HWND BoxOf(void* native) { return static_cast<HWND>(native); }

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

String Utf8(const std::wstring& text)
{
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    String utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

bool IsShownBoxOfThisThread(HWND window)
{
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && IsWindowVisible(window) &&
           ClassOf(window) == L"#32770";
}

// The message: the box's one static control that is no icon. Its control ID is 0xFFFF on
// Windows and 100 under Wine, so it is found by kind instead.
HWND MessageControl(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(ClassOf(child).c_str(), L"Static") != 0) continue;
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) continue;
        return child;
    }
    return nullptr;
}

// The box's button that gives `answer`: MessageBoxW numbers its buttons by the answer they
// give (IDOK, IDYES ...), the numbers TModalResult has.
HWND ButtonFor(HWND box, TModalResult answer) { return GetDlgItem(box, answer); }

void Click(HWND box, HWND button)
{
    // What the button tells its dialog when it is clicked.
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace

String ShownBox::Text() const
{
    const HWND text = MessageControl(BoxOf(native_));
    if (!text) return {};
    String shown = Utf8(TextOf(text));
    // Lines as the program writes them, whether the box was given "\n" or "\r\n".
    for (auto at = shown.find("\r\n"); at != String::npos; at = shown.find("\r\n", at)) shown.erase(at, 1);
    return shown;
}

bool ShownBox::Visible() const { return IsWindow(BoxOf(native_)) && IsWindowVisible(BoxOf(native_)); }

namespace {

// A key posted to the box's focused control, so that the box's own loop reads it and its dialog
// manager (IsDialogMessage) acts on it, as with the real key.
void PostKey(HWND box, WPARAM key)
{
    const HWND focus = GetFocus();
    const HWND target = focus && (focus == box || IsChild(box, focus)) ? focus : box;
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u));
}

}  // namespace

// Enter presses the default button.
void ShownBox::PressEnter() const { PostKey(BoxOf(native_), VK_RETURN); }

void ShownBox::PressEscape() const { PostKey(BoxOf(native_), VK_ESCAPE); }

void ShownBox::Answer(TModalResult answer) const
{
    const HWND box = BoxOf(native_);
    const HWND button = ButtonFor(box, answer);
    if (!button) {
        ADD_FAILURE() << "the box has no button for the answer " << answer;
        return;
    }
    Click(box, button);
}

void ShownBox::Dismiss() const
{
    const HWND box = BoxOf(native_);
    for (const TModalResult answer : {mrCancel, mrNo, mrOk, mrYes})
        if (const HWND button = ButtonFor(box, answer)) return Click(box, button);
}

static BOOL CALLBACK ListWindow(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::optional<ShownBox> TopBox()
{
    // Top-level windows in z-order, the top first, listed at once: a walk a window at a time
    // (GW_HWNDNEXT) ends early when a test running beside this one closes the window it stands on.
    std::vector<HWND> tops;
    EnumWindows(ListWindow, reinterpret_cast<LPARAM>(&tops));
    for (const HWND window : tops)
        if (IsShownBoxOfThisThread(window)) return ShownBox(window);
    return std::nullopt;
}

namespace {

struct Waiting {
    std::function<void(const ShownBox&)> Act;
    int TriesLeft;
};

// A thread timer's procedure runs from whichever loop is running, the box's nested one too.
std::map<UINT_PTR, Waiting> waiting;

void CALLBACK Poll(HWND, UINT, UINT_PTR timer, DWORD)
{
    const auto found = waiting.find(timer);
    if (found == waiting.end()) return;
    const std::optional<ShownBox> box = TopBox();
    if (!box && found->second.TriesLeft-- > 0) return;
    KillTimer(nullptr, timer);
    const std::function<void(const ShownBox&)> act = std::move(found->second.Act);
    waiting.erase(found);
    if (box) act(*box);
    else ADD_FAILURE() << "no modal box opened";
}

}  // namespace

void WhenBoxOpens(std::function<void(const ShownBox&)> act, int triesLeft)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, Poll);
    ASSERT_NE(timer, 0u) << "no timer to wait for the box with";
    waiting[timer] = {std::move(act), triesLeft};
}
