// Turns the Win32 ways of naming a resource into one key.
#include "winapi/ResourceKey.h"

#include "winapi/Utf16.h"

#include <cstdint>

ResourceKey ResourceKey::Id(WORD id)
{
    ResourceKey key;
    key.id_ = id;
    return key;
}

std::optional<ResourceKey> ResourceKey::Name(const std::string& utf8)
{
    auto wide = Utf8ToUtf16(utf8);
    if (!wide) return std::nullopt;
    for (char16_t& c : *wide) c = FoldAscii(c);
    ResourceKey key;
    key.isId_ = false;
    key.name_ = std::move(*wide);
    return key;
}

std::optional<ResourceKey> ResourceKey::FromWin32(LPCSTR key)
{
    const auto value = reinterpret_cast<std::uintptr_t>(key);
    if (key == nullptr) return std::nullopt;
    // Addresses below 64 KiB are never mapped, which is what lets a number travel as a pointer.
    if (value <= 0xFFFF) return Id(static_cast<WORD>(value));
    if (key[0] != '#') return Name(key);
    std::uint32_t number = 0;
    const char* digit = key + 1;
    if (*digit == '\0') return std::nullopt;
    for (; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9') return std::nullopt;
        number = number * 10 + static_cast<std::uint32_t>(*digit - '0');
        if (number > 0xFFFF) return std::nullopt;
    }
    return Id(static_cast<WORD>(number));
}
