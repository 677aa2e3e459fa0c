// A small PE writer for tests: one .rsrc section holding a type/name/language tree.
#include "tests/support/PeBuilder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// Builds a PE image in memory whose single section is a resource tree. BuildPe first groups the
// resources by type and name, then works out where every directory goes, and only then writes
// entries, strings and data into a separate tree vector. The headers are filled in afterwards,
// once the tree's size is known, and the tree is copied in behind them. Along the way Placed
// records where the parts of each resource went, in the order the caller gave them. Those offsets
// count from the start of the tree until the last loop turns them into file offsets.
constexpr std::uint32_t SectionRva = 0x1000;
constexpr std::uint32_t FileAlignment = 0x200;
// Right after the 64-byte DOS header. The headers must end before FileAlignment, where the
// section's data starts: in the larger layout 64 + 24 + 240 + 40 = 368 bytes, below 512.
constexpr std::size_t PeHeaderAt = 0x40;

struct NameNode {
    TreeKey Key;
    // Indices, not copies, so that each language leads back to its data and to its slot in Placed.
    std::vector<std::size_t> Languages;     // indices into the resources
};
struct TypeNode {
    TreeKey Key;
    std::vector<NameNode> Names;
};

// Only the half of the key in use is compared; the other is ignored.
bool SameKey(const TreeKey& a, const TreeKey& b)
{
    return a.IsId == b.IsId && (a.IsId ? a.Id == b.Id : a.Name == b.Name);
}

// A directory stores a count of named entries and a count of ids, and readers expect the named
// ones first. The stable sort keeps the caller's order within each group, so ids are not put in
// ascending order.
template <typename Node>
void NamesFirst(std::vector<Node>& nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return !a.Key.IsId && b.Key.IsId; });
}

// 0x201 aligned to 0x200 gives 0x400; 0 and exact multiples stay as they are.
std::size_t AlignUp(std::size_t value, std::size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

} // namespace

TreeKey IdKey(std::uint16_t id)
{
    return TreeKey{true, id, {}};
}

TreeKey NameKey(std::u16string name)
{
    return TreeKey{false, 0, std::move(name)};
}

// Low byte first. An offset past the end throws through at(), as Bytes is never grown here.
void BuiltPe::Put16(std::size_t offset, std::uint16_t value)
{
    Bytes.at(offset) = static_cast<std::uint8_t>(value);
    Bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void BuiltPe::Put32(std::size_t offset, std::uint32_t value)
{
    Put16(offset, static_cast<std::uint16_t>(value));
    Put16(offset + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t BuiltPe::Get32(std::size_t offset) const
{
    // Each byte is widened before its shift, so a high byte of 0x80 or more does not run into the
    // sign bit of an int.
    return static_cast<std::uint32_t>(Bytes.at(offset)) | static_cast<std::uint32_t>(Bytes.at(offset + 1)) << 8 |
           static_cast<std::uint32_t>(Bytes.at(offset + 2)) << 16 | static_cast<std::uint32_t>(Bytes.at(offset + 3)) << 24;
}

BuiltPe BuildPe(const std::vector<TestResource>& resources, bool pe32Plus)
{
    std::vector<TypeNode> types;
    // Resources with the same type and name share one name node and add a language each. Two that
    // also share the language both stay, as separate entries.
    for (std::size_t k = 0; k < resources.size(); ++k) {
        const TestResource& r = resources[k];
        auto type = std::find_if(types.begin(), types.end(), [&](const TypeNode& t) { return SameKey(t.Key, r.Type); });
        if (type == types.end()) type = types.insert(types.end(), TypeNode{r.Type, {}});
        auto name = std::find_if(type->Names.begin(), type->Names.end(), [&](const NameNode& n) { return SameKey(n.Key, r.Name); });
        if (name == type->Names.end()) name = type->Names.insert(type->Names.end(), NameNode{r.Name, {}});
        name->Languages.push_back(k);
    }
    // Must come before the layout, because the offsets below are kept by position in these
    // vectors.
    NamesFirst(types);
    for (TypeNode& t : types) NamesFirst(t.Names);

    // Layout: root, name directories, language directories, data entries, strings, data.
    std::size_t at = 16 + 8 * types.size();
    std::vector<std::size_t> nameDirectoryAt;
    for (const TypeNode& t : types) {
        // A directory takes 16 bytes plus 8 for each entry. With two types of one name each, the
        // root takes 32, so the name directories start at 32 and 56 and the language directories
        // at 80.
        nameDirectoryAt.push_back(at);
        at += 16 + 8 * t.Names.size();
    }
    std::vector<std::vector<std::size_t>> languageDirectoryAt(types.size());
    for (std::size_t ti = 0; ti < types.size(); ++ti)
        for (const NameNode& n : types[ti].Names) {
            languageDirectoryAt[ti].push_back(at);
            at += 16 + 8 * n.Languages.size();
        }
    const std::size_t dataEntriesAt = at;
    at += 16 * resources.size();
    // Holds the parts of fixed size, zeroed; strings and data are added behind them, so no offset
    // worked out above moves.
    std::vector<std::uint8_t> tree(at, 0);
    auto put16 = [&](std::size_t offset, std::uint32_t value) {
        if (tree.size() < offset + 2) tree.resize(offset + 2);
        tree[offset] = static_cast<std::uint8_t>(value);
        tree[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    auto put32 = [&](std::size_t offset, std::uint32_t value) {
        put16(offset, value & 0xFFFF);
        put16(offset + 2, value >> 16);
    };
    // A count of UTF-16 units and then the units, with no terminator: "AB" takes 6 bytes. Each
    // put16 at the end grows the tree by two.
    auto putString = [&](const std::u16string& text) {
        const std::size_t where = tree.size();
        put16(where, static_cast<std::uint32_t>(text.size()));
        for (std::size_t k = 0; k < text.size(); ++k) put16(where + 2 + 2 * k, text[k]);
        return where;
    };
    auto putDirectory = [&](std::size_t where, const auto& nodes) {
        const auto named = std::count_if(nodes.begin(), nodes.end(), [](const auto& n) { return !n.Key.IsId; });
        put16(where + 12, static_cast<std::uint32_t>(named));
        put16(where + 14, static_cast<std::uint32_t>(nodes.size() - static_cast<std::size_t>(named)));
    };
    // Name fields: the id, or the string's offset with the top bit set (the string written now).
    auto nameField = [&](const TreeKey& key, std::size_t& stringAt) -> std::uint32_t {
        // An id leaves stringAt at the caller's 0. Since offset 0 is the root directory, it can
        // stand for "no string" later on.
        if (key.IsId) return key.Id;
        stringAt = putString(key.Name);
        return 0x80000000u | static_cast<std::uint32_t>(stringAt);
    };

    BuiltPe pe;
    pe.Placed.resize(resources.size());
    putDirectory(0, types);
    std::size_t dataEntry = dataEntriesAt;
    for (std::size_t ti = 0; ti < types.size(); ++ti) {
        const TypeNode& t = types[ti];
        const std::size_t typeEntry = 16 + 8 * ti;
        std::size_t ignored = 0;
        put32(typeEntry, nameField(t.Key, ignored));
        // The top bit says that the offset leads to another directory; the language entries below
        // leave it clear because theirs lead to data entries.
        put32(typeEntry + 4, 0x80000000u | static_cast<std::uint32_t>(nameDirectoryAt[ti]));
        putDirectory(nameDirectoryAt[ti], t.Names);
        for (std::size_t ni = 0; ni < t.Names.size(); ++ni) {
            const NameNode& n = t.Names[ni];
            const std::size_t nameEntry = nameDirectoryAt[ti] + 16 + 8 * ni;
            const std::size_t languages = languageDirectoryAt[ti][ni];
            std::size_t stringAt = 0;
            put32(nameEntry, nameField(n.Key, stringAt));
            put32(nameEntry + 4, 0x80000000u | static_cast<std::uint32_t>(languages));
            // Written directly because Languages holds plain indices, not nodes with a key for
            // putDirectory to count. Languages are ids, so the named count stays 0.
            put16(languages + 14, static_cast<std::uint32_t>(n.Languages.size()));
            for (std::size_t li = 0; li < n.Languages.size(); ++li) {
                const std::size_t index = n.Languages[li];
                const std::size_t languageEntry = languages + 16 + 8 * li;
                put32(languageEntry, resources[index].Language);
                put32(languageEntry + 4, static_cast<std::uint32_t>(dataEntry));
                // Data entries are handed out in tree order while `index` is the caller's order,
                // so this is where the two are matched. The final 0 is filled in when the data is
                // placed.
                pe.Placed[index] = {typeEntry, nameDirectoryAt[ti], nameEntry, stringAt, languages, languageEntry, dataEntry, 0};
                dataEntry += 16;
            }
        }
    }
    for (std::size_t k = 0; k < resources.size(); ++k) {
        // Each resource starts on a multiple of 8: after data ending at 163 the next begins at
        // 168.
        const std::size_t where = AlignUp(tree.size(), 8);
        tree.resize(where);
        tree.insert(tree.end(), resources[k].Data.begin(), resources[k].Data.end());
        // This address counts from the image base, unlike the directory offsets, which count from
        // the root: data at 0xB0 in the tree gets 0x10B0. The size next to it leaves out the
        // padding.
        put32(pe.Placed[k].DataEntry, SectionRva + static_cast<std::uint32_t>(where));
        put32(pe.Placed[k].DataEntry + 4, static_cast<std::uint32_t>(resources[k].Data.size()));
        pe.Placed[k].Data = where;
    }
    const std::size_t treeSize = tree.size();
    const std::size_t rawSize = AlignUp(treeSize, FileAlignment);

    const std::size_t optionalSize = pe32Plus ? 240 : 224;
    // Sized before any Put call, which would throw on an empty vector. Fields not set below stay
    // 0.
    pe.Bytes.assign(FileAlignment + rawSize, 0);
    pe.PeHeader = PeHeaderAt;
    pe.OptionalHeader = PeHeaderAt + 24;
    pe.SectionTable = pe.OptionalHeader + optionalSize;
    pe.ResourceRoot = FileAlignment;
    pe.ResourceRva = SectionRva;
    pe.Bytes[0] = 'M';
    pe.Bytes[1] = 'Z';
    pe.Put32(0x3C, PeHeaderAt);
    pe.Put32(PeHeaderAt, 0x00004550);
    pe.Put16(PeHeaderAt + 4, pe32Plus ? 0x8664 : 0x014C);
    pe.Put16(PeHeaderAt + 6, 1);
    pe.Put16(PeHeaderAt + 20, static_cast<std::uint16_t>(optionalSize));
    pe.Put16(PeHeaderAt + 22, pe32Plus ? 0x2022 : 0x2102);
    const std::size_t o = pe.OptionalHeader;
    // The size in memory is rounded to 0x1000, not to the file's 0x200: a tree of 0x1234 bytes
    // gives 0x3000.
    const std::size_t imageSize = SectionRva + AlignUp(treeSize, 0x1000);
    pe.Put16(o, pe32Plus ? 0x20B : 0x10B);
    pe.Put32(o + 8, static_cast<std::uint32_t>(rawSize));           // initialised data
    pe.Put32(o + 20, SectionRva);                                   // base of code
    // PE32+ has no base of data; its image base is 8 bytes wide and starts there instead, with the
    // upper half left 0.
    if (pe32Plus) {
        pe.Put32(o + 24, 0x10000000);                               // image base, low half
    } else {
        pe.Put32(o + 24, SectionRva);                               // base of data
        pe.Put32(o + 28, 0x10000000);
    }
    pe.Put32(o + 32, 0x1000);
    pe.Put32(o + 36, FileAlignment);
    pe.Put16(o + 40, 4);
    pe.Put16(o + 48, 4);
    pe.Put32(o + 56, static_cast<std::uint32_t>(imageSize));
    pe.Put32(o + 60, FileAlignment);
    pe.Put16(o + 68, 2);                                            // GUI subsystem
    // The four stack and heap sizes before this field take 8 bytes each in PE32+ instead of 4,
    // which moves it on by 16.
    const std::size_t counts = pe32Plus ? o + 108 : o + 92;
    pe.Put32(counts, 16);
    // Directory entries are 8 bytes each and follow the count, so index 2 lies 16 bytes in.
    pe.Put32(counts + 4 + 16, SectionRva);                          // data directory 2
    pe.Put32(counts + 4 + 20, static_cast<std::uint32_t>(treeSize));
    const std::size_t s = pe.SectionTable;
    const char name[] = ".rsrc";
    // The terminator is left out; the rest of the 8-byte name field is already zero.
    std::copy(name, name + 5, pe.Bytes.begin() + static_cast<std::ptrdiff_t>(s));
    pe.Put32(s + 8, static_cast<std::uint32_t>(treeSize));
    pe.Put32(s + 12, SectionRva);
    pe.Put32(s + 16, static_cast<std::uint32_t>(rawSize));
    pe.Put32(s + 20, FileAlignment);
    pe.Put32(s + 36, 0x40000040);                                   // initialised data, readable
    std::copy(tree.begin(), tree.end(), pe.Bytes.begin() + FileAlignment);

    // Offsets so far are within the tree; tests want them in the file.
    for (PlacedResource& p : pe.Placed) {
        for (std::size_t* field : {&p.TypeEntry, &p.NameDirectory, &p.NameEntry, &p.LanguageDirectory, &p.LanguageEntry,
                                   &p.DataEntry, &p.Data})
            *field += FileAlignment;
        // Left at 0 for a resource named by id, so a test can still tell that there is no string.
        if (p.NameString != 0) p.NameString += FileAlignment;
    }
    return pe;
}

std::vector<std::uint8_t> BytesOf(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // An existing file is emptied first, so a shorter image leaves no old bytes behind it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
