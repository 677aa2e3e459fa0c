// Writing little-endian fields into byte buffers, as every number in a bitmap or a PE file is
// stored. Reading them is winapi/ByteReader.h's job; the writer keeps apart from the reader so
// that the tools that check what it writes check it against an independent reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Appends 1, 2, 4 or 8 bytes of a number, least significant first.
inline void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The next multiple of `alignment` from `value`: where a PE file's next section, resource or
// entry may start.
inline std::size_t AlignUp(std::size_t value, std::size_t alignment) { return (value + alignment - 1) / alignment * alignment; }

// Overwrites bytes at a known offset, for fields whose value is known only later.
inline void PatchLe(std::vector<std::uint8_t>& out, std::size_t offset, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
