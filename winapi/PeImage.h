// A PE32 or PE32+ file: headers and section table read and checked once, the resource tree read
// from the file a page at a time as lookups reach it, a resource's bytes only when asked for.
#pragma once

#include "winapi/ByteReader.h"
#include "winapi/ModuleBytes.h"
#include "winapi/ResourceKey.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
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
    static std::optional<PeImage> Parse(std::unique_ptr<ModuleBytes> bytes);
    static std::optional<PeImage> Parse(std::vector<std::uint8_t> bytes);

    // type -> name -> first language, as Win32 looks resources up; nullopt when the path breaks
    // anywhere, the bytes it leads to do not lie inside the file, or the file no longer holds
    // the part of the tree the path goes through.
    std::optional<Resource> Find(const ResourceKey& type, const ResourceKey& name) const;
    // The first `limit` names under a type, in directory order (empty if the type is missing).
    std::vector<Entry> List(const ResourceKey& type, std::size_t limit) const;
    // An entry's name the way FindResourceA takes it: "#id" for numbers, UTF-8 for names.
    std::optional<std::string> NameText(std::uint32_t nameField) const;

    // A resource's bytes as the file holds them now; nullopt when it no longer holds them all.
    std::optional<std::vector<std::uint8_t>> ReadResource(const Resource& resource) const;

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
    std::uint64_t TreeSize() const { return resourceEnd_ - resourceBegin_; }
    // Bytes of the resource tree, at offsets from its root; false when they lie outside the
    // tree or cannot be read.
    bool ReadTree(std::uint64_t offset, std::size_t count, std::uint8_t* into) const;
    std::optional<std::uint16_t> TreeU16(std::uint64_t offset) const;
    std::optional<std::uint32_t> TreeU32(std::uint64_t offset) const;
    // The counted UTF-16 string a name field points at, as stored.
    std::optional<std::u16string> TreeName(std::uint32_t nameField) const;
    bool Names(const ResourceKey& key, std::uint32_t nameField) const;
    std::optional<Directory> ReadDirectory(std::uint32_t offset) const;
    // The OffsetToData field of the first entry of `directory` that `key` names.
    std::optional<std::uint32_t> FindEntry(const Directory& directory, const ResourceKey& key) const;
    std::optional<std::uint32_t> Subdirectory(const ResourceKey& type) const;
    std::optional<Resource> FirstLanguage(std::uint32_t nameDataField) const;
    std::optional<std::size_t> FileOffsetOf(std::uint32_t rva, std::uint32_t size) const;

    std::unique_ptr<ModuleBytes> bytes_;
    // Pages of the resource tree already read, by their number counted from the tree's root.
    // Once read, a page is what the lookups see, whatever happens to the file afterwards.
    mutable std::map<std::uint64_t, std::vector<std::uint8_t>> treePages_;
    bool pe32Plus_ = false;
    std::vector<Section> sections_;
    // The resource section in the file, from the root directory to the end of the section's bytes;
    // every offset inside the tree is relative to resourceBegin_.
    std::size_t resourceBegin_ = 0;
    std::size_t resourceEnd_ = 0;
};
