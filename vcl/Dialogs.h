// Modal message boxes. Every box goes through one replaceable handler, so tests can read what
// was shown and answer it; without one the platform shows the real box in a nested event loop.
#pragma once

#include "vcl/Set.h"
#include "vcl/TextAndNumbers.h"

#include <functional>
#include <vector>

enum TMsgDlgType { mtConfirmation };
enum TMsgDlgBtn { mbYes, mbNo };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

using TModalResult = int;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

enum class TMessageBoxKind { Message, Dialog, Error };
enum class TMessageBoxIcon { None, Error, Question };

struct TMessageBoxButton {
    String Caption;  // '&' marks the access key; the real box shows the platform's own word, in
                     // the desktop's language, for the standard answers (OK, Cancel, Yes, No)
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
// Shows a box through the current handler, or the platform's real box (Platform::ShowBox),
// and returns its answer.
TModalResult ShowMessageBox(const TMessageBox& box);

// The text, no icon, one OK button that Enter and Escape both press; the application title
// as the caption.
void ShowMessage(const String& text);
// A box with the question icon, "Confirm" as its caption and the buttons asked for (OK when
// none); Yes or OK is the default, No or OK answers Escape, the close box answers mrCancel.
TModalResult MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
