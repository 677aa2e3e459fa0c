// Damaged and hostile libraries and bitmaps: each ends in a clean refusal, never a crash or a hang.
#include "tests/support/AllocationProbe.h"
#include "tests/support/DibBuilder.h"
#include "tests/support/PeBuilder.h"
#include "winapi/Dib.h"
#include "winapi/LibraryCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Refusals build a short message and nothing else; a hostile header must never get further.
constexpr std::size_t SmallAllocation = 4096;

// Writes the lowest byte first, as these formats store numbers: 300 becomes 2C 01 00 00. Access
// through at() makes a wrong offset throw instead of writing outside the bytes.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t k = 0; k < 4; ++k) bytes.at(at + k) = static_cast<std::uint8_t>(value >> (8 * k));
}

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value)
{
    bytes.at(at) = static_cast<std::uint8_t>(value);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

// A bitmap of 4 by 4 pixels that decodes, the starting point of the damage below. With the default
// arguments it has 88 bytes: a header of 40, no colour table, and four rows of 12.
std::vector<std::uint8_t> ValidDib(int bits = 24, std::uint32_t header = 40)
{
    DibRecipe recipe;
    recipe.HeaderSize = header;
    recipe.BitCount = bits;
    recipe.Width = 4;
    recipe.Height = 4;
    // Up to 8 bits a pixel is an index, so the table gets every entry an index can reach: 16 at 4
    // bits, 256 at 8.
    if (bits <= 8) recipe.Palette.assign(std::size_t{1} << bits, 0x808080);
    recipe.Stored.assign(16, 0);
    return BuildDib(recipe);
}

// One way to damage a bitmap. Name is also the test's name, so it may hold only letters and digits
// and must be unique. Make builds the bytes anew on each call, so no test sees another's changes.
struct DamagedDib {
    std::string Name;
    std::function<std::vector<std::uint8_t>()> Make;
    std::string Says;   // part of the message
};

// Offsets in the 40-byte header: 0 its size, 4 width, 8 height, 12 planes, 14 bit count, 16
// compression, 32 number of colours, and 40 the first colour mask, behind the header or inside a
// longer one. The 12-byte header has narrower fields, so its bit count is at 10.
std::vector<DamagedDib> DamagedDibs()
{
    // Makes a case from a valid bitmap and one change to it, so that the refusal can be put down
    // to that change.
    auto with = [](std::function<void(std::vector<std::uint8_t>&)> damage, int bits = 24, std::uint32_t header = 40) {
        // Everything is captured by copy, because the maker runs long after this function has
        // returned.
        return [=] {
            auto bytes = ValidDib(bits, header);
            damage(bytes);
            return bytes;
        };
    };
    // Rows are padded to a multiple of 4 bytes. One pixel at 24 bits takes 3 bytes, padded to 4,
    // so 30000 rows need 120000; a side of 8000 needs 24000 a row and 192000000 in all. A table of
    // 256 entries at 4 bytes runs from 40 to 1064, far past a cut at 50, and three masks need
    // bytes 40 to 52, past a cut at 44.
    return {
        {"Empty", [] { return std::vector<std::uint8_t>{}; }, "too short for a header"},
        {"ThreeBytes", [] { return std::vector<std::uint8_t>{40, 0, 0}; }, "too short for a header"},
        {"UnknownHeaderSize", with([](auto& b) { Put32(b, 0, 20); }), "header size 20 is not one of"},
        {"HugeHeaderSize", with([](auto& b) { Put32(b, 0, 0xFFFFFFFF); }), "header size 4294967295"},
        {"HeaderCutShort", with([](auto& b) { b.resize(39); }), "header of 40 bytes is larger than the 39 bytes"},
        {"LongHeaderInShortData", with([](auto& b) { Put32(b, 0, 124); b.resize(100); }), "header of 124 bytes"},
        {"ZeroPlanes", with([](auto& b) { Put16(b, 12, 0); }), "0 colour planes"},
        {"BitCount7", with([](auto& b) { Put16(b, 14, 7); }), "bit count 7 is not valid"},
        {"BitCount0", with([](auto& b) { Put16(b, 14, 0); }), "bit count 0 is not valid"},
        {"CoreHeader16Bits", with([](auto& b) { Put16(b, 10, 16); }, 24, 12), "bit count 16 is not valid"},
        {"RunLength8", with([](auto& b) { Put32(b, 16, 1); }, 8), "run-length compressed"},
        {"RunLength4", with([](auto& b) { Put32(b, 16, 2); }, 4), "run-length compressed"},
        {"EmbeddedJpeg", with([](auto& b) { Put32(b, 16, 4); }), "compression 4 is not supported"},
        {"MasksAt24Bits", with([](auto& b) { Put32(b, 16, 3); }), "need 16 or 32 bits per pixel, not 24"},
        {"ZeroWidth", with([](auto& b) { Put32(b, 4, 0); }), "width 0 is not positive"},
        {"NegativeWidth", with([](auto& b) { Put32(b, 4, static_cast<std::uint32_t>(-4)); }), "width -4 is not positive"},
        {"ZeroHeight", with([](auto& b) { Put32(b, 8, 0); }), "height is zero"},
        {"HugeWidth", with([](auto& b) { Put32(b, 4, 1u << 30); }), "larger than this program accepts"},
        {"MostNegativeHeight", with([](auto& b) { Put32(b, 8, 0x80000000u); }), "larger than this program accepts"},
        {"HundredThousandSquareIn200Bytes", with([](auto& b) { b.resize(200); Put32(b, 4, 100000); Put32(b, 8, 100000); }),
         "larger than this program accepts"},
        {"TallOnePixelWide", with([](auto& b) { Put32(b, 4, 1); Put32(b, 8, 30000); }), "pixel rows need 120000 bytes"},
        {"LargeButAllowedSides", with([](auto& b) { Put32(b, 4, 8000); Put32(b, 8, 8000); }), "pixel rows need 192000000"},
        {"OneByteShort", with([](auto& b) { b.pop_back(); }), "pixel rows need 48 bytes but the resource holds only 47"},
        {"TableLargerThanBitsAllow", with([](auto& b) { Put32(b, 32, 300); }, 8), "300 entries is larger than the 256"},
        {"FullTableCutShort", with([](auto& b) { b.resize(50); }, 8), "colour table of 256 entries runs past"},
        {"HugeColourCountAt24Bits", with([](auto& b) { Put32(b, 32, 0xFFFFFFFF); }), "4294967295 entries runs past"},
        {"MasksCutOff", with([](auto& b) { Put16(b, 14, 32); Put32(b, 16, 3); b.resize(44); }), "colour masks run past"},
        {"MaskWithGaps",
         with([](auto& b) { Put16(b, 14, 32); Put32(b, 16, 3); Put32(b, 40, 0x00FF00FF); }, 24, 108), "not one run of bits"},
        {"MaskPast16Bits",
         with([](auto& b) { Put16(b, 14, 16); Put32(b, 16, 3); Put32(b, 40, 0x001F0000); }, 24, 108), "reaches past the 16 bits"},
    };
}

// Google Test finds this by argument lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DamagedDib& c, std::ostream* out)
{
    *out << c.Name;
}

class DamagedBitmap : public ::testing::TestWithParam<DamagedDib> {};

// If nothing is thrown, the message stays empty and the search for the expected words fails, so a
// bitmap that decodes by mistake is caught too.
TEST_P(DamagedBitmap, IsRefusedWithAClearMessageBeforeAnyLargeAllocation)
{
    // Built before the probe starts, so that the test's own bytes are not counted.
    const std::vector<std::uint8_t> bytes = GetParam().Make();
    std::string message;
    std::size_t largest = 0;
    {
        // The probe watches every allocation from here to the end of the block, and its result has
        // to be read before it is destroyed. Keep other work out of this block, or its allocations
        // count against the limit.
        AllocationProbe probe;
        try {
            DecodeDib(bytes);
        } catch (const DibError& error) {
            message = error.what();
        }
        largest = probe.Largest();
    }
    EXPECT_NE(message.find(GetParam().Says), std::string::npos) << "message: " << message;
    // Shows that sizes are checked before memory is asked for: a header claiming 192000000 bytes
    // of rows must be refused within 4096.
    EXPECT_LE(largest, SmallAllocation);
}

// The picture tool says "truncated" for a file cut short and names the fault otherwise.
TEST(DamagedBitmapKind, ACutIsToldApartFromAWrongHeader)
{
    // The cases where the header asks for more bytes than there are, whether bytes were removed or
    // the header claims too much. TallOnePixelWide loses nothing but needs 120000 bytes and holds
    // 48. HundredThousandSquareIn200Bytes is not listed, because its sides are refused for their
    // size first. The names must match the table's.
    const std::set<std::string> cuts = {"Empty",          "ThreeBytes",         "HeaderCutShort",       "LongHeaderInShortData",
                                        "TallOnePixelWide", "LargeButAllowedSides", "OneByteShort",       "FullTableCutShort",
                                        "HugeColourCountAt24Bits", "MasksCutOff"};
    for (const DamagedDib& c : DamagedDibs()) {
        try {
            DecodeDib(c.Make());
            ADD_FAILURE() << c.Name << ": decoded";
        } catch (const DibError& error) {
            // Checked both ways: a cut must be reported as truncated, and a wrong header must not
            // be.
            EXPECT_EQ(error.Truncated(), cuts.contains(c.Name)) << c.Name << ": " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedBitmap, ::testing::ValuesIn(DamagedDibs()),
                         [](const ::testing::TestParamInfo<DamagedDib>& info) { return info.param.Name; });

// What a damaged library must come to.
enum class Outcome { LoadFails, NotFound, DecodeFails };

// One way to damage a library. Damage runs on both header layouts, so it takes its places from
// BuiltPe instead of using fixed offsets.
struct DamagedLibrary {
    std::string Name;
    std::function<void(BuiltPe&)> Damage;
    Outcome Expected;
};

// The library the damage is done to: one bitmap "REDO00" and, of another type, "DATA".
BuiltPe ValidLibrary(bool pe32Plus)
{
    // The bitmap comes first, so it is Placed[0], the resource the table below damages.
    return BuildPe({{IdKey(2), NameKey(u"REDO00"), 0x0409, ValidDib()}, {IdKey(10), NameKey(u"DATA"), 0x0409, BytesOf("x")}},
                   pe32Plus);
}

// Where the optional header keeps its number of data directories. The 64-bit layout has it 16
// bytes later, at 108 instead of 92. The layout is told by the mark at the header's start, 0x020B
// or 0x010B, whose high byte comes second. The directories follow 4 bytes on at 8 bytes each, so
// the address of the third, the resources, is at 20 from here.
std::size_t DirectoryCounts(const BuiltPe& pe)
{
    return pe.OptionalHeader + (pe.Bytes[pe.OptionalHeader + 1] == 0x02 ? 108 : 92);
}

// Offsets inside the tree are relative to its root.
std::uint32_t InTree(const BuiltPe& pe, std::size_t fileOffset)
{
    return static_cast<std::uint32_t>(fileOffset - pe.ResourceRoot);
}

// The outcome follows how deep the damage lies. Faults in the headers and the section table stop
// the load. Faults in the resource tree do not: they show only when a search walks into them.
// Damage to the bitmap itself shows only on decoding.
std::vector<DamagedLibrary> DamagedLibraries()
{
    // The high bit of a tree entry's word. In the second word it marks an offset to a further
    // directory instead of to data; in the first it marks a name instead of a number. Alone in the
    // second word it means offset 0, the root, which makes a loop.
    constexpr std::uint32_t Sub = 0x80000000u;
    // Places used below: 0x3C holds the offset of the PE header; from there, 6 is the number of
    // sections and 20 the size of the optional header. In a section's entry 8 is its size in
    // memory, 16 its size in the file and 20 its offset in the file.
    return {
        {"NoMzMark", [](BuiltPe& pe) { pe.Bytes[0] = 'X'; }, Outcome::LoadFails},
        {"PeHeaderPastEnd", [](BuiltPe& pe) { pe.Put32(0x3C, static_cast<std::uint32_t>(pe.Bytes.size() - 2)); }, Outcome::LoadFails},
        {"PeHeaderPointerWrapsAround", [](BuiltPe& pe) { pe.Put32(0x3C, 0xFFFFFFFE); }, Outcome::LoadFails},
        {"NoPeSignature", [](BuiltPe& pe) { pe.Put32(pe.PeHeader, 0x0000454E); }, Outcome::LoadFails},
        {"UnknownOptionalHeader", [](BuiltPe& pe) { pe.Put16(pe.OptionalHeader, 0x107); }, Outcome::LoadFails},
        {"OptionalHeaderTooShortForDirectories", [](BuiltPe& pe) { pe.Put16(pe.PeHeader + 20, 90); }, Outcome::LoadFails},
        {"OptionalHeaderPastEnd", [](BuiltPe& pe) { pe.Put16(pe.PeHeader + 20, 0xFFFF); }, Outcome::LoadFails},
        {"MoreDirectoriesThanTheHeaderHolds", [](BuiltPe& pe) { pe.Put32(DirectoryCounts(pe), 0x10000000); }, Outcome::LoadFails},
        {"SectionTablePastEnd", [](BuiltPe& pe) { pe.Put16(pe.PeHeader + 6, 0xFFFF); }, Outcome::LoadFails},
        {"ResourceRvaInNoSection", [](BuiltPe& pe) { pe.Put32(DirectoryCounts(pe) + 20, 0x9000); }, Outcome::LoadFails},
        {"ResourceSectionPastEndOfFile",
         [](BuiltPe& pe) {
             // Both sizes have to grow. A larger size in memory alone would only add a zero-filled
             // tail, which still loads, as a later case shows.
             pe.Put32(pe.SectionTable + 8, 0x10000);
             pe.Put32(pe.SectionTable + 16, 0x10000);
         },
         Outcome::LoadFails},
        {"ResourceSectionFileOffsetWrapsAround", [](BuiltPe& pe) { pe.Put32(pe.SectionTable + 20, 0xFFFFFF00); }, Outcome::LoadFails},
        {"ResourceRootAtSectionEnd",
         [](BuiltPe& pe) { pe.Put32(DirectoryCounts(pe) + 20, pe.ResourceRva + pe.Get32(pe.SectionTable + 8) - 8); },
         Outcome::LoadFails},

        {"RootClaimsAllEntriesThereAre",
         [](BuiltPe& pe) {
             // The counts of named and of numbered entries, 131070 together. At 8 bytes each they
             // would take about a megabyte, so the search has to stop at the section's end and not
             // trust the counts.
             pe.Put16(pe.ResourceRoot + 12, 0xFFFF);
             pe.Put16(pe.ResourceRoot + 14, 0xFFFF);
         },
         Outcome::NotFound},
        {"TypeDirectoryFarOutside", [](BuiltPe& pe) { pe.Put32(pe.Placed[0].TypeEntry + 4, Sub | 0x7FFFFFF0); }, Outcome::NotFound},
        {"TypeEntryLeadsToData",
         [](BuiltPe& pe) { pe.Put32(pe.Placed[0].TypeEntry + 4, InTree(pe, pe.Placed[0].DataEntry)); }, Outcome::NotFound},
        {"TypeEntryPointsBackAtRoot", [](BuiltPe& pe) { pe.Put32(pe.Placed[0].TypeEntry + 4, Sub); }, Outcome::NotFound},
        {"NameEntryPointsBackAtItsDirectory",
         [](BuiltPe& pe) { pe.Put32(pe.Placed[0].NameEntry + 4, Sub | InTree(pe, pe.Placed[0].NameDirectory)); }, Outcome::NotFound},
        {"LanguageEntryPointsAtItsOwnDirectory",
         [](BuiltPe& pe) { pe.Put32(pe.Placed[0].LanguageEntry + 4, Sub | InTree(pe, pe.Placed[0].LanguageDirectory)); },
         Outcome::NotFound},
        {"NameEntryLeadsStraightToData",
         [](BuiltPe& pe) { pe.Put32(pe.Placed[0].NameEntry + 4, InTree(pe, pe.Placed[0].DataEntry)); }, Outcome::NotFound},
        {"NameStringFarOutside", [](BuiltPe& pe) { pe.Put32(pe.Placed[0].NameEntry, Sub | 0x7FFFFFF0); }, Outcome::NotFound},
        {"NameStringRunsPastSection",
         [](BuiltPe& pe) {
             // A length that matches "REDO00", with the section ending before its six letters.
             const std::uint32_t nearEnd = pe.Get32(pe.SectionTable + 8) - 4;
             // The length takes two of the last four bytes, which leaves room for one UTF-16
             // letter of the six.
             pe.Put16(pe.ResourceRoot + nearEnd, 6);
             pe.Put32(pe.Placed[0].NameEntry, Sub | nearEnd);
         },
         Outcome::NotFound},
        {"NoLanguages", [](BuiltPe& pe) { pe.Put16(pe.Placed[0].LanguageDirectory + 14, 0); }, Outcome::NotFound},
        {"DataEntryFarOutside", [](BuiltPe& pe) { pe.Put32(pe.Placed[0].LanguageEntry + 4, 0x7FFFFF00); }, Outcome::NotFound},
        {"DataRvaInNoSection", [](BuiltPe& pe) { pe.Put32(pe.Placed[0].DataEntry, 0x50000); }, Outcome::NotFound},
        {"DataRunsPastSection", [](BuiltPe& pe) { pe.Put32(pe.Placed[0].DataEntry + 4, 0x100000); }, Outcome::NotFound},
        {"DataRvaWrapsAround",
         [](BuiltPe& pe) {
             // In 32 bits 0xFFFFFFF0 plus 0x20 is 0x10, so an end computed that way would seem to
             // lie before the start and pass a simple comparison.
             pe.Put32(pe.Placed[0].DataEntry, 0xFFFFFFF0);
             pe.Put32(pe.Placed[0].DataEntry + 4, 0x20);
         },
         Outcome::NotFound},
        {"DataInTheZeroFilledTailOfTheSection",
         [](BuiltPe& pe) {
             // The section is made 0x1000 bytes longer in memory than in the file, and the data is
             // placed 0x10 past the file's part. The address lies within the section, but no bytes
             // of the file stand behind it.
             const std::uint32_t raw = pe.Get32(pe.SectionTable + 16);
             pe.Put32(pe.SectionTable + 8, raw + 0x1000);
             pe.Put32(pe.Placed[0].DataEntry, pe.ResourceRva + raw + 0x10);
             pe.Put32(pe.Placed[0].DataEntry + 4, 0x10);
         },
         Outcome::NotFound},

        {"EmptyBitmap", [](BuiltPe& pe) { pe.Put32(pe.Placed[0].DataEntry + 4, 0); }, Outcome::DecodeFails},
        {"HugeBitmapHeader",
         [](BuiltPe& pe) {
             // Width and height in the bitmap's own header. The tree is left whole, so the
             // resource is found and only decoding can refuse it.
             pe.Put32(pe.Placed[0].Data + 4, 100000);
             pe.Put32(pe.Placed[0].Data + 8, 100000);
         },
         Outcome::DecodeFails},
    };
}

void PrintTo(const DamagedLibrary& c, std::ostream* out)
{
    *out << c.Name;
}

// The parameter is a damage and whether to do it to the 64-bit header layout.
class DamagedModule : public ::testing::TestWithParam<std::tuple<DamagedLibrary, bool>> {};

// Goes as far as the expected outcome allows: load, find, decode. Each step before the failing one
// has to succeed, so a refusal that comes too early fails the test as well.
TEST_P(DamagedModule, EndsInTheCleanFailureOfItsKind)
{
    const auto& [library, pe32Plus] = GetParam();
    BuiltPe pe = ValidLibrary(pe32Plus);
    library.Damage(pe);
    HMODULE module = LoadModuleFromBytes(pe.Bytes);
    if (library.Expected == Outcome::LoadFails) {
        EXPECT_EQ(module, nullptr);
        return;
    }
    ASSERT_NE(module, nullptr);
    // Asks in small letters for a name stored in capitals, since resource names are found whatever
    // their case.
    HRSRC resource = FindResourceA(module, "redo00", RT_BITMAP);
    if (library.Expected == Outcome::NotFound) {
        EXPECT_EQ(resource, nullptr);
    } else {
        ASSERT_NE(resource, nullptr);
        // Starts only now, so that the memory for loading the library is not counted, only what
        // the refusal takes.
        AllocationProbe probe;
        EXPECT_THROW(DecodeDib(LockResource(LoadResource(module, resource)), SizeofResource(module, resource)), DibError);
        EXPECT_LE(probe.Largest(), SmallAllocation);
    }
    // A search or a decoding that failed leaves the module loaded, and it still has to be freed.
    EXPECT_EQ(FreeLibrary(module), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedModule, ::testing::Combine(::testing::ValuesIn(DamagedLibraries()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<DamagedLibrary, bool>>& info) {
                             // Each damage runs twice and test names must be unique, so the layout
                             // is added: NoMzMark_Pe32 and NoMzMark_Pe32Plus.
                             return std::get<0>(info.param).Name + (std::get<1>(info.param) ? "_Pe32Plus" : "_Pe32");
                         });

// The undamaged library, for contrast: the table's failures come from the damage alone.
TEST(DamagedModuleBaseline, TheUndamagedLibraryLoadsFindsAndDecodes)
{
    // Both layouts, because the damaged cases run in both.
    for (bool pe32Plus : {false, true}) {
        HMODULE module = LoadModuleFromBytes(ValidLibrary(pe32Plus).Bytes);
        ASSERT_NE(module, nullptr);
        HRSRC resource = FindResourceA(module, "redo00", RT_BITMAP);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(DecodeDib(LockResource(LoadResource(module, resource)), SizeofResource(module, resource)).Width, 4);
        FreeLibrary(module);
    }
}

TEST(TruncatedModule, AnyCutIntoHeadersOrResourceTreeIsRefusedAtLoad)
{
    const BuiltPe pe = ValidLibrary(true);
    // The section's bytes past its virtual size are padding: cutting those away harms nothing.
    const std::size_t treeEnd = pe.ResourceRoot + pe.Get32(pe.SectionTable + 8);
    // Without padding at the end, no cut in the loop would be harmless and the test would show
    // only refusals.
    ASSERT_LT(treeEnd, pe.Bytes.size());
    for (std::size_t length = 0; length < pe.Bytes.size(); ++length) {
        HMODULE module = LoadModuleFromBytes(std::vector<std::uint8_t>(pe.Bytes.begin(), pe.Bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        // Checked in both directions: a cut one byte before treeEnd must be refused, and one
        // exactly there must still load.
        EXPECT_EQ(module != nullptr, length >= treeEnd) << "prefix of " << length << " bytes";
        if (module != nullptr) FreeLibrary(module);
    }
}

// Not one byte of the library can be changed into a crash: every byte, set to a few telling values.
TEST(CorruptedModule, AnySingleByteChangeEndsCleanly)
{
    const BuiltPe pe = ValidLibrary(true);
    for (std::size_t at = 0; at < pe.Bytes.size(); ++at)
        for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            // A fresh copy each time, so that exactly one place can differ from the valid library.
            std::vector<std::uint8_t> bytes = pe.Bytes;
            bytes[at] = value;
            HMODULE module = LoadModuleFromBytes(bytes);
            // A refusal to load is a good end here, and so is a resource that is not found. The
            // test only asks that whatever does succeed holds together.
            if (module == nullptr) continue;
            if (HRSRC resource = FindResourceA(module, "redo00", RT_BITMAP)) {
                const DWORD size = SizeofResource(module, resource);
                const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
                ASSERT_NE(data, nullptr);
                try {
                    const DibImage image = DecodeDib(data, size);
                    // The changed byte may lie in the bitmap and give it other sides, so the
                    // picture is measured against its own width and height, not against 4 by 4.
                    // The casts come before the multiplication to keep the product out of int. A
                    // DibError is just as good an end; any other exception fails the test.
                    EXPECT_EQ(image.Pixels.size(), static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
                } catch (const DibError&) {
                }
            }
            // Reached after a refused decoding too, so each module that loaded is freed before the
            // next value is tried.
            EXPECT_EQ(FreeLibrary(module), 1);
        }
}

} // namespace
