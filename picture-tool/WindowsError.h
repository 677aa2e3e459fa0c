// A Win32 error code as a line of text, for the tool's messages.
#pragma once

#include <string>

// The system's own wording of `error` (GetLastError's value), as UTF-8.
std::string WindowsErrorText(unsigned long error);
