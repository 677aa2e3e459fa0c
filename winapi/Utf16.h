// Conversions between the game's 8-bit text (UTF-8 here) and the UTF-16 of resource names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// nullopt for anything that is not well-formed: such text names no resource.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);
