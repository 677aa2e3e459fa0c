// Reads PE headers and the three-level resource tree (type, name, language) from untrusted bytes.
#include "winapi/PeImage.h"

#include "winapi/Utf16.h"

#include <algorithm>
#include <utility>

namespace {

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

} // namespace

std::optional<PeImage> PeImage::Parse(std::vector<std::uint8_t> bytes)
{
    const ByteSpan file(bytes);
    if (file.size() < DosHeaderSize || file[0] != 'M' || file[1] != 'Z') return std::nullopt;
    const std::uint64_t peHeader = ReadU32(file, PeHeaderPointer).value();
    if (ReadU32(file, peHeader) != PeSignature) return std::nullopt;

    const std::uint64_t coff = peHeader + 4;
    const auto sectionCount = ReadU16(file, coff + 2);
    const auto optionalSize = ReadU16(file, coff + 16);
    if (!sectionCount || !optionalSize) return std::nullopt;
    const std::uint64_t optional = coff + CoffHeaderSize;
    if (!Fits(file.size(), optional, *optionalSize)) return std::nullopt;

    PeImage image;
    const auto magic = ReadU16(file, optional);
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
    if (*optionalSize < directoriesAt) return std::nullopt;
    const std::uint64_t directoryCount = ReadU32(file, optional + directoryCountAt).value();
    if (directoryCount > (*optionalSize - directoriesAt) / 8) return std::nullopt;
    std::uint32_t resourceRva = 0;
    if (directoryCount > ResourceDirectoryIndex)
        resourceRva = ReadU32(file, optional + directoriesAt + 8 * ResourceDirectoryIndex).value();

    const std::uint64_t table = optional + *optionalSize;
    if (!Fits(file.size(), table, *sectionCount * SectionHeaderSize)) return std::nullopt;
    image.sections_.reserve(*sectionCount);
    for (std::uint64_t k = 0; k < *sectionCount; ++k) {
        const std::uint64_t header = table + k * SectionHeaderSize;
        const std::uint32_t virtualSize = ReadU32(file, header + 8).value();
        const std::uint32_t rawSize = ReadU32(file, header + 16).value();
        // A section's bytes beyond its raw data are zeros made up at load time, not file bytes.
        const std::uint32_t mapped = virtualSize == 0 ? rawSize : std::min(virtualSize, rawSize);
        image.sections_.push_back({ReadU32(file, header + 12).value(), mapped, ReadU32(file, header + 20).value()});
    }

    if (resourceRva != 0) {
        const auto home = std::find_if(image.sections_.begin(), image.sections_.end(), [&](const Section& s) {
            return resourceRva >= s.VirtualAddress && resourceRva - s.VirtualAddress < s.MappedSize;
        });
        if (home == image.sections_.end()) return std::nullopt;
        const std::uint64_t begin = std::uint64_t{home->RawOffset} + (resourceRva - home->VirtualAddress);
        const std::uint64_t end = std::uint64_t{home->RawOffset} + home->MappedSize;
        // A resource section cut short by the end of the file means a damaged or truncated file.
        if (end > file.size() || !Fits(end, begin, DirectoryHeaderSize)) return std::nullopt;
        image.resourceBegin_ = begin;
        image.resourceEnd_ = end;
    }
    image.bytes_ = std::move(bytes);
    return image;
}

ByteSpan PeImage::ResourceBytes() const
{
    return ByteSpan(bytes_).subspan(resourceBegin_, resourceEnd_ - resourceBegin_);
}

std::optional<PeImage::Directory> PeImage::ReadDirectory(std::uint32_t offset) const
{
    const ByteSpan tree = ResourceBytes();
    if (!Fits(tree.size(), offset, DirectoryHeaderSize)) return std::nullopt;
    const std::uint64_t count = std::uint64_t{ReadU16(tree, offset + 12ull).value()} + ReadU16(tree, offset + 14ull).value();
    const std::uint64_t first = offset + DirectoryHeaderSize;
    if (!Fits(tree.size(), first, count * EntrySize)) return std::nullopt;
    return Directory{static_cast<std::size_t>(first), static_cast<std::size_t>(count)};
}

std::optional<std::uint32_t> PeImage::FindEntry(const Directory& directory, const ResourceKey& key) const
{
    const ByteSpan tree = ResourceBytes();
    // A straight scan rather than the binary search the sorted order would allow: a file whose
    // entries are out of order still finds what it holds, and the cost stays linear.
    for (std::size_t k = 0; k < directory.Count; ++k) {
        const std::size_t entry = directory.FirstEntry + k * EntrySize;
        if (key.Matches(ReadU32(tree, entry).value(), tree)) return ReadU32(tree, entry + 4).value();
    }
    return std::nullopt;
}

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

std::vector<PeImage::Entry> PeImage::List(const ResourceKey& type, std::size_t limit) const
{
    std::vector<Entry> entries;
    const auto typeDirectory = Subdirectory(type);
    const auto names = typeDirectory ? ReadDirectory(*typeDirectory) : std::nullopt;
    if (!names) return entries;
    const ByteSpan tree = ResourceBytes();
    const std::size_t count = std::min(names->Count, limit);
    entries.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t entry = names->FirstEntry + k * EntrySize;
        entries.push_back({ReadU32(tree, entry).value(), FirstLanguage(ReadU32(tree, entry + 4).value())});
    }
    return entries;
}

std::optional<std::string> PeImage::NameText(std::uint32_t nameField) const
{
    if ((nameField & SubdirectoryFlag) == 0) return "#" + std::to_string(nameField);
    const ByteSpan tree = ResourceBytes();
    const std::uint64_t at = nameField & ~SubdirectoryFlag;
    const auto length = ReadU16(tree, at);
    if (!length || !Fits(tree.size(), at + 2, 2ull * *length)) return std::nullopt;
    std::u16string name(*length, u'\0');
    for (std::size_t k = 0; k < name.size(); ++k)
        name[k] = static_cast<char16_t>(tree[at + 2 + 2 * k] | tree[at + 3 + 2 * k] << 8);
    return Utf16ToUtf8(name);
}

std::optional<PeImage::Resource> PeImage::FirstLanguage(std::uint32_t nameDataField) const
{
    if ((nameDataField & SubdirectoryFlag) == 0) return std::nullopt;
    const auto languages = ReadDirectory(nameDataField & ~SubdirectoryFlag);
    if (!languages || languages->Count == 0) return std::nullopt;
    const ByteSpan tree = ResourceBytes();
    const std::uint32_t field = ReadU32(tree, languages->FirstEntry + 4).value();
    if ((field & SubdirectoryFlag) != 0 || !Fits(tree.size(), field, DataEntrySize)) return std::nullopt;
    const std::uint32_t rva = ReadU32(tree, field).value();
    const std::uint32_t size = ReadU32(tree, field + 4ull).value();
    const auto offset = FileOffsetOf(rva, size);
    if (!offset) return std::nullopt;
    return Resource{*offset, size, resourceBegin_ + field};
}

std::optional<std::size_t> PeImage::FileOffsetOf(std::uint32_t rva, std::uint32_t size) const
{
    for (const Section& s : sections_) {
        if (rva < s.VirtualAddress || !Fits(s.MappedSize, rva - s.VirtualAddress, size)) continue;
        const std::uint64_t offset = std::uint64_t{s.RawOffset} + (rva - s.VirtualAddress);
        if (Fits(bytes_.size(), offset, size)) return static_cast<std::size_t>(offset);
    }
    return std::nullopt;
}
