// Modal message boxes. Every box goes through one replaceable handler, so tests can read what
// was shown and answer it; the real handler shows a Qt dialog in a nested event loop.
#pragma once

#include "vcl/Set.h"
#include "vcl/TextAndNumbers.h"

#include <functional>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

enum class TMessageBoxKind { Message, Dialog, Error };
enum class TMessageBoxIcon { None, Information, Warning, Error, Question };

struct TMessageBoxButton {
    String Caption;  // '&' marks the access key; the real box shows the platform's own word, in
                     // the desktop's language, for the standard answers (OK, Yes, No ...)
    TModalResult Result;
    friend bool operator==(const TMessageBoxButton&, const TMessageBoxButton&) = default;
};

// Everything a box shows and how its keys answer.
struct TMessageBox {
    TMessageBoxKind Kind = TMessageBoxKind::Message;
    String Caption;
    String Text;
    TMessageBoxIcon Icon = TMessageBoxIcon::None;
    std::vector<TMessageBoxButton> Buttons;
    int DefaultButton = 0;              // index pressed by Enter
    int EscapeButton = -1;              // index pressed by Escape; -1 when Escape does nothing
    TModalResult CloseResult = mrCancel;  // the answer of the title bar's close box
};

using TMessageBoxHandler = std::function<TModalResult(const TMessageBox&)>;

// Installs the handler every box goes through and returns the one it replaces; an empty
// handler brings back the real dialogs.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler);
// Shows a box through the current handler and returns its answer.
TModalResult ShowMessageBox(const TMessageBox& box);
// The real box: a modal Qt dialog, centred on the screen, run in a nested loop. Without a
// running application it writes the box to stderr and answers with the default button.
TModalResult ShowMessageBoxDialog(const TMessageBox& box);

// The text, no icon, one OK button that Enter and Escape both press; the application title
// as the caption.
void ShowMessage(const String& text);
// A box of the type's icon and caption ("Confirm" for mtConfirmation) with the buttons asked
// for; Yes or OK is the default, Cancel or No answers Escape, the close box answers mrCancel.
TModalResult MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
