// The real box is the system's MessageBoxW: its buttons speak the system's language, its loop
// is the nested loop the game expects, and it disables its owner while it is open.
#include "vcl/win32/MessageBoxCall.h"

#include "vcl/Keys.h"
#include "vcl/win32/Utf16Text.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

MessageBoxCall& CurrentCall()
{
    static MessageBoxCall call;
    return call;
}

}  // namespace

MessageBoxCall SetMessageBoxCall(MessageBoxCall call) { return std::exchange(CurrentCall(), std::move(call)); }

UINT MessageBoxStyleOf(const TMessageBox& box)
{
    std::set<TModalResult> answers;
    for (const TMessageBoxButton& button : box.Buttons) answers.insert(button.Result);
    UINT style = MB_OK;
    if (answers == std::set<TModalResult>{mrOk, mrCancel}) style = MB_OKCANCEL;
    else if (answers == std::set<TModalResult>{mrYes, mrNo}) style = MB_YESNO;
    else if (answers == std::set<TModalResult>{mrYes, mrNo, mrCancel}) style = MB_YESNOCANCEL;
    if (box.Icon == TMessageBoxIcon::Error) style |= MB_ICONSTOP;
    else if (box.Icon == TMessageBoxIcon::Question) style |= MB_ICONQUESTION;
    // The system orders the buttons its own way (Yes before No, OK before Cancel): the default
    // is named by its place in that order.
    static constexpr TModalResult order[] = {mrOk, mrYes, mrNo, mrCancel};
    const auto index = static_cast<std::size_t>(box.DefaultButton);
    if (index < box.Buttons.size()) {
        int place = 0;
        for (const TModalResult answer : order) {
            if (answer == box.Buttons[index].Result) break;
            if (answers.count(answer)) ++place;
        }
        if (place == 1) style |= MB_DEFBUTTON2;
        else if (place == 2) style |= MB_DEFBUTTON3;
    }
    return style | MB_APPLMODAL | MB_SETFOREGROUND;
}

TModalResult ModalResultOf(int answer, const TMessageBox& box)
{
    const auto hasButton = [&box](TModalResult result) {
        for (const TMessageBoxButton& button : box.Buttons)
            if (button.Result == result) return true;
        return false;
    };
    switch (answer) {
    case IDOK: return mrOk;
    case IDCANCEL: {
        // A box without a Cancel button returns it for Escape (Wine does; Windows ignores the
        // key there): Escape presses the box's escape button, as the stand-in decides for every
        // platform (BoxButtonOfKey).
        if (hasButton(mrCancel)) return mrCancel;
        const int escape = BoxButtonOfKey(box, TKey::Escape, false);
        return escape >= 0 ? box.Buttons[static_cast<std::size_t>(escape)].Result : box.CloseResult;
    }
    case IDYES: return mrYes;
    case IDNO: return mrNo;
    default: return box.CloseResult;
    }
}

TModalResult ShowWin32MessageBox(HWND owner, const TMessageBox& box)
{
    const std::wstring text = Widen(box.Text), caption = Widen(box.Caption);
    const UINT style = MessageBoxStyleOf(box);
    const int answer = CurrentCall() ? CurrentCall()(owner, text, caption, style)
                                     : MessageBoxW(owner, text.c_str(), caption.c_str(), style);
    // A quit that ended the box is posted again for the loop around it. What the box returns
    // then is no answer of the player's (Wine gives IDOK), so it counts as the close box.
    MSG quit;
    if (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return box.CloseResult;
    return ModalResultOf(answer, box);
}
