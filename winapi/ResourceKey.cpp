// Turns the Win32 ways of naming a resource into one key, and compares keys with directory entries.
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

bool ResourceKey::Matches(std::uint32_t nameField, ByteSpan directory) const
{
    const bool fieldIsName = (nameField & 0x80000000u) != 0;
    if (isId_) return !fieldIsName && nameField == id_;
    if (!fieldIsName) return false;
    const std::uint32_t at = nameField & 0x7FFFFFFFu;
    const auto length = ReadU16(directory, at);
    if (!length || *length != name_.size() || !Fits(directory.size(), at + 2ull, 2ull * *length)) return false;
    for (std::size_t k = 0; k < name_.size(); ++k) {
        const auto unit = static_cast<char16_t>(directory[at + 2 + 2 * k] | directory[at + 3 + 2 * k] << 8);
        if (FoldAscii(unit) != name_[k]) return false;
    }
    return true;
}
