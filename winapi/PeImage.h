// A PE32 or PE32+ file held as bytes: headers checked once, the resource tree read on demand.
#pragma once

#include "winapi/ByteReader.h"
#include "winapi/ResourceKey.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PeImage {
public:
    // Where one resource's bytes lie in the file. EntryOffset, the place of its data entry, tells
    // resources apart even when two entries share the same bytes.
    struct Resource {
        std::size_t Offset = 0;
        std::uint32_t Size = 0;
        std::size_t EntryOffset = 0;
    };
    // One name under a type: the entry's name field, and its first language's bytes if those are sound.
    struct Entry {
        std::uint32_t NameField = 0;
        std::optional<Resource> Data;
    };

    // nullopt unless the bytes are a PE32 or PE32+ file whose headers and section table lie inside
    // them and whose resource directory, if it has one, starts inside a section stored in the file.
    static std::optional<PeImage> Parse(std::vector<std::uint8_t> bytes);

    // type -> name -> first language, as Win32 looks resources up; nullopt when the path breaks
    // anywhere or the bytes it leads to do not lie inside the file.
    std::optional<Resource> Find(const ResourceKey& type, const ResourceKey& name) const;
    // The first `limit` names under a type, in directory order (empty if the type is missing).
    std::vector<Entry> List(const ResourceKey& type, std::size_t limit) const;
    // An entry's name the way FindResourceA takes it: "#id" for numbers, UTF-8 for names.
    std::optional<std::string> NameText(std::uint32_t nameField) const;

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    bool IsPe32Plus() const { return pe32Plus_; }
    bool HasResources() const { return resourceBegin_ < resourceEnd_; }

private:
    struct Section {
        std::uint32_t VirtualAddress = 0;
        std::uint32_t MappedSize = 0;   // the part of the section that comes from the file
        std::uint32_t RawOffset = 0;
    };
    // A directory's entries: where the first one lies in the resource bytes, and how many there are.
    struct Directory {
        std::size_t FirstEntry = 0;
        std::size_t Count = 0;
    };

    PeImage() = default;
    ByteSpan ResourceBytes() const;
    std::optional<Directory> ReadDirectory(std::uint32_t offset) const;
    // The OffsetToData field of the first entry of `directory` that `key` names.
    std::optional<std::uint32_t> FindEntry(const Directory& directory, const ResourceKey& key) const;
    std::optional<std::uint32_t> Subdirectory(const ResourceKey& type) const;
    std::optional<Resource> FirstLanguage(std::uint32_t nameDataField) const;
    std::optional<std::size_t> FileOffsetOf(std::uint32_t rva, std::uint32_t size) const;

    std::vector<std::uint8_t> bytes_;
    bool pe32Plus_ = false;
    std::vector<Section> sections_;
    // The resource section in the file, from the root directory to the end of the section's bytes;
    // every offset inside the tree is relative to resourceBegin_.
    std::size_t resourceBegin_ = 0;
    std::size_t resourceEnd_ = 0;
};
