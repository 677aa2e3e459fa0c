// What the DLL writer refuses, and what it guarantees about the bytes it writes.
#include "picture-tool/PictureError.h"
#include "picture-tool/PictureLibraryFile.h"
#include "tests/support/TestImages.h"
#include "picture-tool/ResourceDll.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds small resource lists in memory, passes them to BuildResourceDll and checks either that
// PictureError is thrown or that the bytes have the promised properties. The helper fills in the
// type, a default language and a three-byte payload, so a case differs from its neighbours only in
// what it is about. The last tests turn to the picture library: how many pictures it takes and how
// an index becomes a resource name.
DllResource Bitmap(const std::string& name, std::uint16_t language = LanguageEnglishUs)
{
    return {ResourceTypeBitmap, name, language, {1, 2, 3}};
}

TEST(ResourceDll, RefusesNamesTheLoaderCouldNotFind)
{
    // The split literal in the third case is needed: a hex escape takes as many hex digits as
    // follow, so an unbroken \x89DO would swallow the D.
    const struct {
        const char* Why;
        std::vector<DllResource> Resources;
    } cases[] = {
        {"empty name", {Bitmap("")}},
        {"control character", {Bitmap("RE\nDO")}},
        {"not ASCII", {Bitmap("R\xC3\x89" "DO")}},
        {"same name twice", {Bitmap("REDO00"), Bitmap("REDO00")}},
        {"same name in other case", {Bitmap("redo00"), Bitmap("REDO00")}},
    };
    for (const auto& c : cases) EXPECT_THROW(BuildResourceDll(c.Resources), PictureError) << c.Why;
}

TEST(ResourceDll, AllowsOneNameInSeveralLanguagesOrTypes)
{
    DllResource other = Bitmap("REDO00");
    // A resource is identified by type, name and language together, so changing one of the three
    // is enough to make an entry distinct.
    other.Type = 10;
    EXPECT_NO_THROW(BuildResourceDll({Bitmap("REDO00"), Bitmap("REDO00", 0x0407), other}));
}

TEST(ResourceDll, SameResourcesGiveTheSameBytesWhateverTheOrder)
{
    // No time stamp, and the tree is sorted, so input order must not show in the file.
    const std::vector<std::uint8_t> a = BuildResourceDll({Bitmap("B"), Bitmap("A"), Bitmap("C")});
    const std::vector<std::uint8_t> b = BuildResourceDll({Bitmap("C"), Bitmap("B"), Bitmap("A")});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.size() % 0x200, 0u);  // whole file-alignment blocks
}

TEST(ResourceDll, ChecksumCoversEveryByteButItsOwnField)
{
    const std::vector<std::uint8_t> file = BuildResourceDll({Bitmap("A")});
    // The 32-bit header offset is stored at 0x3C; its two low bytes suffice while the header
    // starts below 64 KiB.
    const std::size_t peOffset = file[0x3C] | file[0x3D] << 8;
    // Past the 4-byte signature and the 20-byte file header, the checksum lies 64 bytes into the
    // optional header.
    const std::size_t checksumAt = peOffset + 4 + 20 + 64;
    // The top byte is widened to unsigned before the shift, because a value of 0x80 or more would
    // not fit a signed int.
    const std::uint32_t stored = file[checksumAt] | file[checksumAt + 1] << 8 | file[checksumAt + 2] << 16 |
                                 static_cast<std::uint32_t>(file[checksumAt + 3]) << 24;
    EXPECT_EQ(stored, PeChecksum(file, checksumAt));
    std::vector<std::uint8_t> changed = file;
    changed[checksumAt] ^= 0xFF;
    EXPECT_EQ(PeChecksum(changed, checksumAt), stored);
    changed = file;
    // One flipped bit in the very last byte shows that the sum runs to the end of the file.
    changed[file.size() - 1] ^= 0x01;
    EXPECT_NE(PeChecksum(changed, checksumAt), stored);
}

TEST(PictureLibraryFile, NeedsExactlyEightPictures)
{
    // Covers no pictures at all, one too few and one too many.
    for (int count : {0, 7, 9}) {
        const std::vector<RgbImage> pictures(static_cast<std::size_t>(count), FlatImage(300, 300, 1, 2, 3));
        EXPECT_THROW(BuildPictureLibrary(pictures), PictureError) << count;
    }
}

TEST(PictureLibraryFile, NamesTheResourcesAsTheGameAsksForThem)
{
    EXPECT_EQ(PictureResourceName(0), "REDO00");
    EXPECT_EQ(PictureResourceName(7), "REDO07");
}

}
