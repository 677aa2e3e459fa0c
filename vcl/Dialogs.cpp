// Describing message boxes and passing them to the current handler.
#include "vcl/Dialogs.h"

#include "vcl/Application.h"
#include "vcl/Platform.h"

#include <utility>

namespace {

TMessageBoxHandler& CurrentHandler()
{
    // Made on first use, so it is ready even for a static object's constructor; empty until a
    // handler is installed.
    static TMessageBoxHandler handler;
    return handler;
}

int IndexOf(const TMessageBox& box, TModalResult result)
{
    for (std::size_t i = 0; i < box.Buttons.size(); ++i)
        if (box.Buttons[i].Result == result) return static_cast<int>(i);
    return -1;
}

}  // namespace

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler)
{
    // Returning the old handler lets a caller put it back afterwards.
    return std::exchange(CurrentHandler(), std::move(handler));
}

TModalResult ShowMessageBox(const TMessageBox& box)
{
    const TMessageBoxHandler& handler = CurrentHandler();
    return handler ? handler(box) : CurrentPlatform().ShowBox(box);
}

void ShowMessage(const String& text)
{
    TMessageBox box;
    box.Kind = TMessageBoxKind::Message;
    box.Caption = Application->Title;
    box.Text = text;
    box.Icon = TMessageBoxIcon::None;
    box.Buttons = {{"OK", mrOk}};
    box.DefaultButton = 0;
    box.EscapeButton = 0;
    ShowMessageBox(box);
}

// The unnamed parameters are ignored: whatever type is passed, the box is a question.
TModalResult MessageDlg(const String& text, TMsgDlgType, TMsgDlgButtons buttons, int)
{
    TMessageBox box;
    box.Kind = TMessageBoxKind::Dialog;
    box.Text = text;
    box.Caption = "Confirm";
    box.Icon = TMessageBoxIcon::Question;
    // In the order the buttons stand in a box.
    if (buttons.Contains(mbYes)) box.Buttons.push_back({"&Yes", mrYes});
    if (buttons.Contains(mbNo)) box.Buttons.push_back({"&No", mrNo});
    if (box.Buttons.empty()) box.Buttons.push_back({"OK", mrOk});

    // Looked up once the list is complete, because positions depend on the buttons asked for. Yes
    // and No stand at 0 and 1; No alone answers both Enter and Escape at 0; Yes alone leaves
    // EscapeButton at -1, so Escape does nothing.
    const int yes = IndexOf(box, mrYes), no = IndexOf(box, mrNo), ok = IndexOf(box, mrOk);
    box.DefaultButton = yes >= 0 ? yes : 0;
    box.EscapeButton = no >= 0 ? no : ok;
    box.CloseResult = mrCancel;
    return ShowMessageBox(box);
}
