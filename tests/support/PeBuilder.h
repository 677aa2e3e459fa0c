// Builds small PE32 and PE32+ files with a resource tree for tests, and says where each part landed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A type or name in the tree: a number, or a UTF-16 name stored as given.
struct TreeKey {
    bool IsId = true;
    std::uint16_t Id = 0;
    std::u16string Name;
};
TreeKey IdKey(std::uint16_t id);
TreeKey NameKey(std::u16string name);

struct TestResource {
    TreeKey Type;
    TreeKey Name;
    std::uint16_t Language = 0x0409;
    std::vector<std::uint8_t> Data;
};

// File offsets of the parts that make up one resource's path through the tree.
struct PlacedResource {
    std::size_t TypeEntry = 0;          // its type's entry in the root directory
    std::size_t NameDirectory = 0;
    std::size_t NameEntry = 0;
    std::size_t NameString = 0;         // 0 for a numeric name
    std::size_t LanguageDirectory = 0;
    std::size_t LanguageEntry = 0;
    std::size_t DataEntry = 0;
    std::size_t Data = 0;
};

struct BuiltPe {
    std::vector<std::uint8_t> Bytes;
    std::size_t PeHeader = 0;
    std::size_t OptionalHeader = 0;
    std::size_t SectionTable = 0;
    std::size_t ResourceRoot = 0;       // file offset of the root directory
    std::uint32_t ResourceRva = 0;
    std::vector<PlacedResource> Placed; // in the order the resources were given

    // Little-endian stores for damaging the file in tests.
    void Put16(std::size_t offset, std::uint16_t value);
    void Put32(std::size_t offset, std::uint32_t value);
    std::uint32_t Get32(std::size_t offset) const;
};

// Resources with the same type and name become languages of one name, in the order given.
// Within a directory, names come before numbers, as the format asks.
BuiltPe BuildPe(const std::vector<TestResource>& resources, bool pe32Plus = true);

std::vector<std::uint8_t> BytesOf(const std::string& text);
// Writes bytes to a file, replacing it.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
