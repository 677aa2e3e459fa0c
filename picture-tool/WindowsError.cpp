// FormatMessageW in the user's language, its trailing line break and full stop taken off.
#include "picture-tool/WindowsError.h"

#include "vcl/win32/WindowsHeaders.h"
#include "winapi/Utf8Path.h"

// Lets the system allocate the message, copies it into a string, frees the buffer and trims the
// end; when no text is found or none is left, the error number stands in for it.
std::string WindowsErrorText(unsigned long error)
{
    wchar_t* text = nullptr;
    // With the allocate flag the buffer argument receives a pointer, hence the cast of its
    // address.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length != 0 && text != nullptr ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' ||
                                message.back() == L'.'))
        message.pop_back();
    if (message.empty()) return "error " + std::to_string(error);
    return Utf8FromPath(std::filesystem::path(message));
}
