// Describing message boxes and passing them to the current handler.
#include "vcl/Dialogs.h"

#include "vcl/Application.h"

#include <utility>

namespace {

TMessageBoxHandler& CurrentHandler()
{
    static TMessageBoxHandler handler;
    return handler;
}

struct ButtonKind {
    TMsgDlgBtn Button;
    const char* Caption;
    TModalResult Result;
};

// In the order the buttons stand in a box.
constexpr ButtonKind ButtonKinds[] = {
    {mbYes, "&Yes", mrYes},       {mbNo, "&No", mrNo},          {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel}, {mbAbort, "&Abort", mrAbort}, {mbRetry, "&Retry", mrRetry},
    {mbIgnore, "&Ignore", mrIgnore},
};

int IndexOf(const TMessageBox& box, TModalResult result)
{
    for (std::size_t i = 0; i < box.Buttons.size(); ++i)
        if (box.Buttons[i].Result == result) return static_cast<int>(i);
    return -1;
}

}  // namespace

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

TModalResult ShowMessageBox(const TMessageBox& box)
{
    const TMessageBoxHandler& handler = CurrentHandler();
    return handler ? handler(box) : ShowMessageBoxDialog(box);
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

TModalResult MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    TMessageBox box;
    box.Kind = TMessageBoxKind::Dialog;
    box.Text = text;
    switch (type) {
    case mtWarning: box.Caption = "Warning", box.Icon = TMessageBoxIcon::Warning; break;
    case mtError: box.Caption = "Error", box.Icon = TMessageBoxIcon::Error; break;
    case mtInformation: box.Caption = "Information", box.Icon = TMessageBoxIcon::Information; break;
    case mtConfirmation: box.Caption = "Confirm", box.Icon = TMessageBoxIcon::Question; break;
    case mtCustom: box.Caption = Application->Title, box.Icon = TMessageBoxIcon::None; break;
    }
    for (const ButtonKind& kind : ButtonKinds)
        if (buttons.Contains(kind.Button)) box.Buttons.push_back({kind.Caption, kind.Result});
    if (box.Buttons.empty()) box.Buttons.push_back({"OK", mrOk});

    const int ok = IndexOf(box, mrOk), yes = IndexOf(box, mrYes);
    box.DefaultButton = ok >= 0 ? ok : yes >= 0 ? yes : 0;
    const int cancel = IndexOf(box, mrCancel), no = IndexOf(box, mrNo);
    box.EscapeButton = cancel >= 0 ? cancel : no >= 0 ? no : ok;
    box.CloseResult = mrCancel;
    return ShowMessageBox(box);
}
