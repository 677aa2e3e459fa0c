// Lays out the three-level resource directory. Sizes are known up front, so every offset is
// computed before a byte is written.
#include "picture-tool/ResourceSection.h"

#include "picture-tool/LittleEndianWriter.h"
#include "picture-tool/PictureError.h"

#include <cstddef>
#include <limits>
#include <map>

namespace {

// Turns a list of resources into the bytes of one section: they are sorted into nested maps by
// type, name and language, measured, then written front to back. The write pass advances its
// offsets by the same size formulas as the measuring pass, so the two must change together. Every
// loop walks the maps in the same order, which keeps each pointer matched to its target. The maps
// hold pointers into the caller's list, so that list must stay unchanged during the call.
constexpr std::size_t DirectoryHeaderSize = 16;
constexpr std::size_t DirectoryEntrySize = 8;
constexpr std::size_t DataEntrySize = 16;
// Flags the first field of a directory entry as a string offset instead of a number; the equal
// constant below flags the second field.
constexpr std::uint32_t NameIsString = 0x80000000u;
constexpr std::uint32_t PointsToDirectory = 0x80000000u;


// Ordered as the tree stores them: upper-case ASCII compares like the UTF-16 the file holds.
using Languages = std::map<std::uint16_t, const DllResource*>;
using Names = std::map<std::string, Languages>;
using Types = std::map<std::uint16_t, Names>;

std::string CheckedName(const std::string& name)
{
    if (name.empty()) throw PictureError("a resource needs a name");
    // The length is written as a 16-bit count of characters in front of the string.
    if (name.size() > 0xFFFF) throw PictureError("resource name too long");
    std::string upper = name;
    for (char& c : upper) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned, they fail the second.
        if (c < 0x20 || c > 0x7E) throw PictureError("resource name \"" + name + "\" is not printable ASCII");
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

void PutDirectoryHeader(std::vector<std::uint8_t>& out, std::size_t named, std::size_t ids)
{
    PutLe(out, 0, 4);  // characteristics
    PutLe(out, 0, 4);  // time stamp: none, so the same input gives the same file
    PutLe(out, 0, 2);  // version
    PutLe(out, 0, 2);
    PutLe(out, named, 2);
    PutLe(out, ids, 2);
}

}

std::vector<std::uint8_t> BuildResourceSection(const std::vector<DllResource>& resources, std::uint32_t sectionRva)
{
    Types tree;
    for (const DllResource& r : resources) {
        const std::string name = CheckedName(r.Name);
        // The emplace leaves an existing entry alone and returns false. Names are already
        // upper-case here, so "Logo" and "LOGO" of one type and language clash.
        if (!tree[r.Type][name].emplace(r.Language, &r).second)
            throw PictureError("resource " + name + " appears twice");
    }

    // Pass 1: where everything goes.
    std::size_t nameDirectories = 0, languageDirectories = 0, stringBytes = 0, leaves = 0;
    for (const auto& [type, names] : tree) {
        nameDirectories += DirectoryHeaderSize + DirectoryEntrySize * names.size();
        for (const auto& [name, languages] : names) {
            languageDirectories += DirectoryHeaderSize + DirectoryEntrySize * languages.size();
            stringBytes += 2 + 2 * name.size();
            leaves += languages.size();
        }
    }
    const std::size_t rootSize = DirectoryHeaderSize + DirectoryEntrySize * tree.size();
    const std::size_t stringsAt = rootSize + nameDirectories + languageDirectories;
    const std::size_t dataEntriesAt = AlignUp(stringsAt + stringBytes, 8);
    // One resource named "A": three directories of 24 bytes put the string at 72, its 4 bytes end
    // at 76, the data entry goes to 80 and the data to 96.
    std::size_t dataAt = AlignUp(dataEntriesAt + DataEntrySize * leaves, 8);

    // Pass 2: write the levels one after another, each pointing forward to the next.
    std::vector<std::uint8_t> out;
    PutDirectoryHeader(out, 0, tree.size());
    std::size_t nextDirectory = rootSize;
    for (const auto& [type, names] : tree) {
        PutLe(out, type, 4);
        PutLe(out, PointsToDirectory | nextDirectory, 4);
        nextDirectory += DirectoryHeaderSize + DirectoryEntrySize * names.size();
    }
    // By now nextDirectory has passed all the name directories and stands at the first language
    // directory, so the next loop carries on with it unreset.
    std::size_t nextString = stringsAt;
    for (const auto& [type, names] : tree) {
        PutDirectoryHeader(out, names.size(), 0);
        for (const auto& [name, languages] : names) {
            PutLe(out, NameIsString | nextString, 4);
            PutLe(out, PointsToDirectory | nextDirectory, 4);
            nextString += 2 + 2 * name.size();
            nextDirectory += DirectoryHeaderSize + DirectoryEntrySize * languages.size();
        }
    }
    std::size_t nextDataEntry = dataEntriesAt;
    for (const auto& [type, names] : tree)
        for (const auto& [name, languages] : names) {
            PutDirectoryHeader(out, 0, languages.size());
            for (const auto& [language, resource] : languages) {
                PutLe(out, language, 4);
                PutLe(out, nextDataEntry, 4);  // high bit clear: a data entry, not a directory
                nextDataEntry += DataEntrySize;
            }
        }
    for (const auto& [type, names] : tree)
        for (const auto& [name, languages] : names) {
            PutLe(out, name.size(), 2);
            for (char c : name) PutLe(out, static_cast<std::uint8_t>(c), 2);
        }
    out.resize(dataEntriesAt, 0);
    std::vector<const DllResource*> order;
    for (const auto& [type, names] : tree)
        for (const auto& [name, languages] : names)
            for (const auto& [language, resource] : languages) {
                // Addresses and sizes are 32-bit fields. Subtracting sectionRva from the limit,
                // not adding it to the left side, keeps the test itself from overflowing.
                if (dataAt + resource->Data.size() > std::numeric_limits<std::uint32_t>::max() - sectionRva)
                    throw PictureError("resources too large for one file");
                PutLe(out, sectionRva + dataAt, 4);
                PutLe(out, resource->Data.size(), 4);
                PutLe(out, 0, 4);  // code page
                PutLe(out, 0, 4);  // reserved
                order.push_back(resource);
                dataAt = AlignUp(dataAt + resource->Data.size(), 8);
            }
    for (const DllResource* resource : order) {
        // Pads as dataAt was rounded up above, so each blob lands at the address already written
        // in its data entry.
        out.resize(AlignUp(out.size(), 8), 0);
        out.insert(out.end(), resource->Data.begin(), resource->Data.end());
    }
    return out;
}
