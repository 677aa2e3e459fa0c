// Little-endian fields in byte buffers: every number in a bitmap or a PE file is stored this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Appends 1, 2, 4 or 8 bytes of a number, least significant first.
inline void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Overwrites bytes at a known offset, for fields whose value is known only later.
inline void PatchLe(std::vector<std::uint8_t>& out, std::size_t offset, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Reads a number the caller has already bounds-checked.
inline std::uint64_t GetLe(const std::uint8_t* at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}
