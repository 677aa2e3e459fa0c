// UTF-8 <-> UTF-16 by the system's own conversion; malformed UTF-8 becomes U+FFFD, as Windows does.
#include "vcl/win32/Utf16Text.h"

#include "vcl/win32/WindowsHeaders.h"

std::wstring Widen(const String& text)
{
    // Both conversion calls treat a length of zero as an error, so empty text never reaches them.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Without a buffer the call only counts the units needed; the second call fills them. The
    // explicit size leaves the terminator out of the count.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

String Narrow(const std::wstring& text)
{
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Counted, then filled, as in Widen; CP_UTF8 requires both final arguments to be null.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    String narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}
