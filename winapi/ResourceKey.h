// A resource type or name as the Win32 calls pass it: a small number or a text, kept in the form
// the Win32 way of matching compares.
#pragma once

#include "winapi/Win32Types.h"

#include <cstdint>
#include <optional>
#include <string>

class ResourceKey {
public:
    static ResourceKey Id(WORD id);
    // A name in UTF-8; nullopt when the text is not valid UTF-8, since then nothing can match it.
    static std::optional<ResourceKey> Name(const std::string& utf8);
    // MAKEINTRESOURCE values become ids, "#123" becomes id 123, any other text a name. Null,
    // "#" with no digits, or a number past 65535 give nullopt: such a key matches nothing.
    static std::optional<ResourceKey> FromWin32(LPCSTR key);

    bool IsId() const { return isId_; }
    WORD IdValue() const { return id_; }
    // The name in UTF-16 with ASCII letters upper-cased, the form comparisons use.
    const std::u16string& FoldedName() const { return name_; }

private:
    bool isId_ = true;
    WORD id_ = 0;
    std::u16string name_;
};

// Upper-cases a UTF-16 code unit if it is an ASCII letter; every other unit stays as it is.
inline char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
