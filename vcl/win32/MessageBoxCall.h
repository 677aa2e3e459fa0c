// The real message box is one MessageBoxW call; it goes through this seam, so tests can read
// the call's caption, text and style and answer it, as they do the neutral box handler.
#pragma once

#include "vcl/Dialogs.h"
#include "vcl/win32/WindowsHeaders.h"

#include <functional>
#include <string>

using MessageBoxCall = std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style)>;

// Installs the call every real box goes through and returns the one it replaces; an empty one
// brings back MessageBoxW itself.
MessageBoxCall SetMessageBoxCall(MessageBoxCall call);

// MessageBoxW's style for a box: its buttons (OK, OK/Cancel, Yes/No, Yes/No/Cancel), icon,
// default button, modal to its owner.
UINT MessageBoxStyleOf(const TMessageBox& box);
// The answer MessageBoxW gave (IDOK ...) as the box's result; anything else, as when a quit
// ended the box, is the close box's answer.
TModalResult ModalResultOf(int answer, const TMessageBox& box);
// Shows the box through the current call, modal to `owner`.
TModalResult ShowWin32MessageBox(HWND owner, const TMessageBox& box);
