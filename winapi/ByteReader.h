// Bounds-checked little-endian reads from bytes that came from outside the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

using ByteSpan = std::span<const std::uint8_t>;

// Whether `length` bytes starting at `offset` lie inside `size` bytes; never overflows.
inline bool Fits(std::uint64_t size, std::uint64_t offset, std::uint64_t length)
{
    return offset <= size && length <= size - offset;
}

inline std::optional<std::uint16_t> ReadU16(ByteSpan bytes, std::uint64_t offset)
{
    if (!Fits(bytes.size(), offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline std::optional<std::uint32_t> ReadU32(ByteSpan bytes, std::uint64_t offset)
{
    if (!Fits(bytes.size(), offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

