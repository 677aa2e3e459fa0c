// Reads PE headers and the three-level resource tree (type, name, language) from untrusted bytes.
#include "winapi/PeImage.h"

#include "winapi/Utf16.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Finds resources in a module's file by reading its headers and resource tree as plain data. Parse
// follows the headers, keeps the section table and the file range of the tree, and reads the root
// directory; a lookup then goes from type to name to language and ends in FileOffsetOf, which
// turns an address into a file position. The Tree functions take offsets from the start of the
// tree, ReadPart takes offsets in the file. Tree bytes pass through a page cache that const
// lookups fill too. Damaged or unreadable data gives an empty optional or a shorter list.
constexpr std::uint32_t SubdirectoryFlag = 0x80000000u;
constexpr std::uint64_t DosHeaderSize = 64;
constexpr std::uint64_t PeHeaderPointer = 0x3C;
constexpr std::uint32_t PeSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint64_t CoffHeaderSize = 20;
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
constexpr std::uint64_t ResourceDirectoryIndex = 2;
constexpr std::uint64_t SectionHeaderSize = 40;
constexpr std::uint64_t DirectoryHeaderSize = 16;
constexpr std::uint64_t EntrySize = 8;
constexpr std::uint64_t DataEntrySize = 16;
// A real library's whole tree (directories, names, data entries) fits in the first page.
constexpr std::uint64_t TreePageSize = 4096;

// `count` bytes at `offset`, or nothing when they lie outside the file or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadPart(const ModuleBytes& file, std::uint64_t offset, std::uint64_t count)
{
    // The range is checked before the buffer is made, so a damaged count cannot ask for more
    // memory than the file's own size.
    if (!Fits(file.Size(), offset, count)) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (!file.Read(offset, bytes.size(), bytes.data())) return std::nullopt;
    return bytes;
}

} // namespace

std::optional<PeImage> PeImage::Parse(std::vector<std::uint8_t> bytes)
{
    return Parse(ModuleBytesInMemory(std::move(bytes)));
}

// Each header says where the next one lies, so the reading order is fixed. Takes over `bytes`,
// which must not be null, and drops it again if any check fails.
std::optional<PeImage> PeImage::Parse(std::unique_ptr<ModuleBytes> bytes)
{
    const ModuleBytes& file = *bytes;
    const auto dos = ReadPart(file, 0, DosHeaderSize);
    if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z') return std::nullopt;
    // All 64 bytes were read, so the field at 0x3C is present. Holding it in 64 bits keeps the
    // sums built on it from wrapping.
    const std::uint64_t peHeader = ReadU32(*dos, PeHeaderPointer).value();
    const auto pe = ReadPart(file, peHeader, 4 + CoffHeaderSize);
    if (!pe || ReadU32(*pe, 0) != PeSignature) return std::nullopt;

    const std::uint16_t sectionCount = ReadU16(*pe, 4 + 2).value();
    const std::uint16_t optionalSize = ReadU16(*pe, 4 + 16).value();
    const std::uint64_t optionalAt = peHeader + 4 + CoffHeaderSize;
    const auto optional = ReadPart(file, optionalAt, optionalSize);
    if (!optional) return std::nullopt;

    PeImage image;
    // An optional header of fewer than two bytes gives no magic, which matches neither form and
    // ends in the refusal below.
    const auto magic = ReadU16(*optional, 0);
    // The two optional header forms differ only in where the data directories start.
    std::uint64_t directoryCountAt = 0;
    if (magic == Pe32Magic) {
        directoryCountAt = 92;
    } else if (magic == Pe32PlusMagic) {
        directoryCountAt = 108;
        image.pe32Plus_ = true;
    } else {
        return std::nullopt;
    }
    const std::uint64_t directoriesAt = directoryCountAt + 4;
    // Makes sure the directory count can be read and that the subtraction in the next check cannot
    // wrap.
    if (optionalSize < directoriesAt) return std::nullopt;
    const std::uint64_t directoryCount = ReadU32(*optional, directoryCountAt).value();
    // The directories must fit in the optional header: a PE32 one of 224 bytes leaves (224 - 96) /
    // 8 = 16 places.
    if (directoryCount > (optionalSize - directoriesAt) / 8) return std::nullopt;
    // Stays 0 when the file lists no resource directory; such a module is still accepted, but has
    // no tree to search.
    std::uint32_t resourceRva = 0;
    if (directoryCount > ResourceDirectoryIndex)
        resourceRva = ReadU32(*optional, directoriesAt + 8 * ResourceDirectoryIndex).value();

    // The section table starts where the stated size of the optional header ends, not after the
    // last directory that was counted.
    const auto table = ReadPart(file, optionalAt + optionalSize, sectionCount * SectionHeaderSize);
    if (!table) return std::nullopt;
    image.sections_.reserve(sectionCount);
    for (std::uint64_t k = 0; k < sectionCount; ++k) {
        const std::uint64_t header = k * SectionHeaderSize;
        const std::uint32_t virtualSize = ReadU32(*table, header + 8).value();
        const std::uint32_t rawSize = ReadU32(*table, header + 16).value();
        // A section's bytes beyond its raw data are zeros made up at load time, not file bytes.
        const std::uint32_t mapped = virtualSize == 0 ? rawSize : std::min(virtualSize, rawSize);
        // With 0x1400 raw bytes, a virtual size of 0x1234 maps 0x1234 of them, leaving out the
        // padding, and one of 0x3000 maps 0x1400.
        image.sections_.push_back({ReadU32(*table, header + 12).value(), mapped, ReadU32(*table, header + 20).value()});
    }

    if (resourceRva != 0) {
        const auto home = std::find_if(image.sections_.begin(), image.sections_.end(), [&](const Section& s) {
            return resourceRva >= s.VirtualAddress && resourceRva - s.VirtualAddress < s.MappedSize;
        });
        // A resource address that no section's file bytes cover refuses the whole module, unlike
        // an address of 0.
        if (home == image.sections_.end()) return std::nullopt;
        // Address 0x5010 in a section at 0x5000 whose raw data starts at 0x1800 gives 0x1810. The
        // tree's range runs to the end of the section's mapped bytes; the size in the data
        // directory is not consulted.
        const std::uint64_t begin = std::uint64_t{home->RawOffset} + (resourceRva - home->VirtualAddress);
        const std::uint64_t end = std::uint64_t{home->RawOffset} + home->MappedSize;
        // A resource section cut short by the end of the file means a damaged or truncated file.
        if (end > file.Size() || !Fits(end, begin, DirectoryHeaderSize)) return std::nullopt;
        image.resourceBegin_ = begin;
        image.resourceEnd_ = end;
    }
    // Must come before the root is read, because ReadTree goes through bytes_. The result of that
    // read is ignored: it serves to fill the cache, and a damaged root makes later lookups fail,
    // not the load.
    image.bytes_ = std::move(bytes);
    // The root directory now, while the file is surely the one just checked; the rest on demand.
    if (image.HasResources()) image.ReadDirectory(0);
    return image;
}

// Copies the range page by page, reading a page from the file only when it is not cached: 4 bytes
// at offset 4094 take two from page 0 and two from page 1. On failure `into` may be partly filled;
// a page that could not be read is not cached, so a later call tries it again.
bool PeImage::ReadTree(std::uint64_t offset, std::size_t count, std::uint8_t* into) const
{
    if (!Fits(TreeSize(), offset, count)) return false;
    while (count > 0) {
        const std::uint64_t number = offset / TreePageSize;
        auto page = treePages_.find(number);
        if (page == treePages_.end()) {
            const std::uint64_t start = number * TreePageSize;
            // The last page is cut to what is left of the tree. The range check above keeps
            // `start` inside the tree, so the subtraction cannot wrap.
            auto bytes = ReadPart(*bytes_, resourceBegin_ + start, std::min(TreePageSize, TreeSize() - start));
            if (!bytes) return false;
            page = treePages_.emplace(number, std::move(*bytes)).first;
        }
        const std::size_t within = static_cast<std::size_t>(offset % TreePageSize);
        const std::size_t n = std::min(count, page->second.size() - within);
        std::memcpy(into, page->second.data() + within, n);
        into += n;
        offset += n;
        count -= n;
    }
    return true;
}

std::optional<std::uint16_t> PeImage::TreeU16(std::uint64_t offset) const
{
    std::uint8_t b[2];
    if (!ReadTree(offset, sizeof b, b)) return std::nullopt;
    return ReadU16(b, 0);
}

std::optional<std::uint32_t> PeImage::TreeU32(std::uint64_t offset) const
{
    std::uint8_t b[4];
    if (!ReadTree(offset, sizeof b, b)) return std::nullopt;
    return ReadU32(b, 0);
}

// A name is stored as a 16-bit count of units followed by the units, low byte first: bytes 0x41
// 0x30 make the unit 0x3041. The count limits the buffer to 131070 bytes.
std::optional<std::u16string> PeImage::TreeName(std::uint32_t nameField) const
{
    const std::uint64_t at = nameField & ~SubdirectoryFlag;
    const auto length = TreeU16(at);
    if (!length) return std::nullopt;
    std::vector<std::uint8_t> units(2 * std::size_t{*length});
    if (!ReadTree(at + 2, units.size(), units.data())) return std::nullopt;
    std::u16string name(*length, u'\0');
    for (std::size_t k = 0; k < name.size(); ++k) name[k] = static_cast<char16_t>(units[2 * k] | units[2 * k + 1] << 8);
    return name;
}

// Numbers match only numbers and text only text, so an id key never matches a name spelled with
// the same digits. Just the stored letters are folded here; the key's are folded already.
bool PeImage::Names(const ResourceKey& key, std::uint32_t nameField) const
{
    const bool fieldIsName = (nameField & SubdirectoryFlag) != 0;
    if (key.IsId()) return !fieldIsName && nameField == key.IdValue();
    if (!fieldIsName) return false;
    // The length first: a name of another length is passed over without reading its letters.
    const auto length = TreeU16(nameField & ~SubdirectoryFlag);
    if (!length || *length != key.FoldedName().size()) return false;
    const auto name = TreeName(nameField);
    return name && std::equal(name->begin(), name->end(), key.FoldedName().begin(), key.FoldedName().end(),
                              [](char16_t stored, char16_t folded) { return FoldAscii(stored) == folded; });
}

// `offset` counts from the start of the tree. With one named entry and two ids at offset 0x20, the
// entries start at 0x30 and must fit up to 0x48; checking this here bounds the loops over Count.
std::optional<PeImage::Directory> PeImage::ReadDirectory(std::uint32_t offset) const
{
    const auto named = TreeU16(offset + 12ull);
    const auto ids = TreeU16(offset + 14ull);
    if (!named || !ids) return std::nullopt;
    const std::uint64_t count = std::uint64_t{*named} + *ids;
    const std::uint64_t first = offset + DirectoryHeaderSize;
    if (!Fits(TreeSize(), first, count * EntrySize)) return std::nullopt;
    return Directory{static_cast<std::size_t>(first), static_cast<std::size_t>(count)};
}

// Gives the second field of the first entry that matches, so a later duplicate is not reached. An
// entry that cannot be read ends the scan, and the caller sees the same empty result as for no
// match.
std::optional<std::uint32_t> PeImage::FindEntry(const Directory& directory, const ResourceKey& key) const
{
    // A straight scan rather than the binary search the sorted order would allow: a file whose
    // entries are out of order still finds what it holds, and the cost stays linear.
    for (std::size_t k = 0; k < directory.Count; ++k) {
        const std::size_t entry = directory.FirstEntry + k * EntrySize;
        const auto nameField = TreeU32(entry);
        if (!nameField) return std::nullopt;
        if (Names(key, *nameField)) return TreeU32(entry + 4);
    }
    return std::nullopt;
}

// The top bit of an entry's second field marks a directory; without it the field leads to a data
// entry, which is wrong at this level. The offset is returned with the bit removed, ready for
// ReadDirectory.
std::optional<std::uint32_t> PeImage::Subdirectory(const ResourceKey& type) const
{
    if (!HasResources()) return std::nullopt;
    const auto root = ReadDirectory(0);
    if (!root) return std::nullopt;
    const auto field = FindEntry(*root, type);
    if (!field || (*field & SubdirectoryFlag) == 0) return std::nullopt;
    return *field & ~SubdirectoryFlag;
}

// The tree is walked exactly three levels deep and each level reads one directory, so an entry
// that points back at a parent or at itself cannot make a walk loop: it only leads to a level
// where the kind of entry found (directory or data) is wrong, and the lookup fails.
std::optional<PeImage::Resource> PeImage::Find(const ResourceKey& type, const ResourceKey& name) const
{
    const auto typeDirectory = Subdirectory(type);
    if (!typeDirectory) return std::nullopt;
    const auto names = ReadDirectory(*typeDirectory);
    if (!names) return std::nullopt;
    const auto field = FindEntry(*names, name);
    if (!field) return std::nullopt;
    return FirstLanguage(*field);
}

// An entry whose data cannot be located stays in the list with an empty resource, while an
// unreadable entry ends the list and keeps what came before.
std::vector<PeImage::Entry> PeImage::List(const ResourceKey& type, std::size_t limit) const
{
    std::vector<Entry> entries;
    const auto typeDirectory = Subdirectory(type);
    const auto names = typeDirectory ? ReadDirectory(*typeDirectory) : std::nullopt;
    if (!names) return entries;
    const std::size_t count = std::min(names->Count, limit);
    entries.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t entry = names->FirstEntry + k * EntrySize;
        const auto nameField = TreeU32(entry);
        const auto dataField = TreeU32(entry + 4);
        if (!nameField || !dataField) break;
        entries.push_back({*nameField, FirstLanguage(*dataField)});
    }
    return entries;
}

// Ids are written with a number sign, 7 as "#7"; text names keep their stored case, since folding
// is only for comparing.
std::optional<std::string> PeImage::NameText(std::uint32_t nameField) const
{
    if ((nameField & SubdirectoryFlag) == 0) return "#" + std::to_string(nameField);
    const auto name = TreeName(nameField);
    if (!name) return std::nullopt;
    return Utf16ToUtf8(*name);
}

// Takes the first language entry without looking at its language id. Here the top bit must be
// clear, as the field should lead to a data entry.
std::optional<PeImage::Resource> PeImage::FirstLanguage(std::uint32_t nameDataField) const
{
    if ((nameDataField & SubdirectoryFlag) == 0) return std::nullopt;
    const auto languages = ReadDirectory(nameDataField & ~SubdirectoryFlag);
    if (!languages || languages->Count == 0) return std::nullopt;
    const auto field = TreeU32(languages->FirstEntry + 4);
    if (!field || (*field & SubdirectoryFlag) != 0) return std::nullopt;
    const auto rva = TreeU32(*field);
    const auto size = TreeU32(*field + 4ull);
    // Only the first 8 bytes of a data entry are used, but all 16 must lie in the tree.
    if (!rva || !size || !Fits(TreeSize(), *field, DataEntrySize)) return std::nullopt;
    const auto offset = FileOffsetOf(*rva, *size);
    if (!offset) return std::nullopt;
    return Resource{*offset, *size, resourceBegin_ + *field};
}

// Data may lie in another section than the tree, so each is tried. In one at 0x5000 with 0x1000
// mapped bytes and raw data at 0x1800, address 0x5FF0 and size 0x10 give 0x27F0; size 0x11 does
// not fit, and the search goes on.
std::optional<std::size_t> PeImage::FileOffsetOf(std::uint32_t rva, std::uint32_t size) const
{
    for (const Section& s : sections_) {
        if (rva < s.VirtualAddress || !Fits(s.MappedSize, rva - s.VirtualAddress, size)) continue;
        const std::uint64_t offset = std::uint64_t{s.RawOffset} + (rva - s.VirtualAddress);
        if (Fits(bytes_->Size(), offset, size)) return static_cast<std::size_t>(offset);
    }
    return std::nullopt;
}

// Goes to the file on each call, past the page cache, so it can fail for a resource that Find
// located if the file has been cut short since.
std::optional<std::vector<std::uint8_t>> PeImage::ReadResource(const Resource& resource) const
{
    return ReadPart(*bytes_, resource.Offset, resource.Size);
}
