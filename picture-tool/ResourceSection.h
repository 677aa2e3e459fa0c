// The resource tree of a PE file (type, then name, then language), laid out as one section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The resource type of device-independent bitmaps.
inline constexpr std::uint16_t ResourceTypeBitmap = 2;
// English (United States), the language resource compilers give resources by default.
inline constexpr std::uint16_t LanguageEnglishUs = 0x0409;

struct DllResource {
    std::uint16_t Type = ResourceTypeBitmap;
    // Printable ASCII; stored upper-case, as resource compilers do, so lookups ignore case.
    std::string Name;
    std::uint16_t Language = LanguageEnglishUs;
    std::vector<std::uint8_t> Data;
};

// The section's bytes for a section loaded at `sectionRva`: directory tables, name strings,
// data entries (whose addresses are image-relative, hence the RVA), then the data, each blob
// 8-byte aligned. Names within a type are sorted as the loader's binary search expects; ids
// are sorted too. Throws PictureError for an empty or non-ASCII name or a repeated
// type/name/language.
std::vector<std::uint8_t> BuildResourceSection(const std::vector<DllResource>& resources, std::uint32_t sectionRva);
