// The written DLL as icoutils' wrestool, an independent reader of Windows resources, sees it.
#include "DefaultPictures.h"
#include "Dib.h"
#include "PictureLibraryFile.h"
#include "PictureTestSupport.h"
#include "ResourceDll.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace {

// Checks resource DLLs by running wrestool on them and comparing what it reports with what went
// in. ListResources turns the tool's listing into Listed records, and Extract fetches the bytes of
// one resource by type, name and language. One test applies both to the library made by the build,
// the other to a small DLL it writes itself from mixed input. The equality and stream operators of
// Listed let gtest compare whole records and print those that differ.
struct Listed {
    int Type;
    std::string Name;
    int Language;
    std::size_t Size;
    friend bool operator==(const Listed&, const Listed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Listed& l)
{
    return out << l.Type << "/" << l.Name << "/" << l.Language << "/" << l.Size;
}

std::string Wrestool() { return TAVELO_WRESTOOL; }

// wrestool exits 0 even when it cannot read a file, so its complaints on stderr are failures.
std::vector<Listed> ListResources(const std::filesystem::path& dll)
{
    // The checks here are EXPECT because gtest's fatal ASSERT forms need a function returning
    // void; after a failure the lines that did arrive are still parsed.
    const CommandResult r = RunProgram(Wrestool(), {"-l", dll.string()});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Errors, "");
    std::vector<Listed> listed;
    std::istringstream lines(r.OutText());
    // Numbers are read as decimal, so language 0x0409 has to appear as 1033. For example, --type=2
    // --name='B' --language=0 [size=8] becomes {2, "B", 0, 8}.
    const std::regex pattern(R"(--type=(\d+) --name='([^']*)' --language=(\d+) \[.*size=(\d+)\])");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        EXPECT_TRUE(std::regex_search(line, m, pattern)) << line;
        // After a failed search m is empty, and std::stoi would throw on its empty groups; the
        // line is reported above and left out.
        if (!m.empty()) listed.push_back({std::stoi(m[1]), m[2], std::stoi(m[3]), std::stoul(m[4])});
    }
    return listed;
}

std::vector<std::uint8_t> Extract(const std::filesystem::path& dll, int type, const std::string& name, int language)
{
    // --raw asks for the stored bytes without interpretation, and with no output file named they
    // arrive on stdout. The language is needed too, since one name may exist in several.
    const CommandResult r = RunProgram(Wrestool(), {"-x", "--raw", "--type=" + std::to_string(type), "--name=" + name,
                                                    "--language=" + std::to_string(language), dll.string()});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Errors, "");
    return r.Out;
}

TEST(Wrestool, FindsTheEightBitmapsOfTheBuiltLibraryAsPainted)
{
    const std::filesystem::path dll = TAVELO_PICTURE_LIBRARY;
    ASSERT_TRUE(std::filesystem::exists(dll)) << dll;
    const std::vector<Listed> listed = ListResources(dll);
    // The count must be fatal, because the loop indexes listed by picture number. That also makes
    // the order of the listing part of the check.
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(PictureCount));
    for (int i = 0; i < PictureCount; ++i) {
        const std::vector<std::uint8_t> dib = EncodeDib(PaintDefaultPicture(i));
        EXPECT_EQ(listed[i], (Listed{2, PictureResourceName(i), 0x0409, dib.size()}));
        // The build painted this file in another process: the bytes must still agree.
        EXPECT_TRUE(Extract(dll, 2, PictureResourceName(i), 0x0409) == dib) << PictureResourceName(i);
    }
}

TEST(Wrestool, SeesAMixedTreeSortedWithEveryBlobIntact)
{
    // Odd sizes test the padding between blobs; shuffled, lower-case input tests the sorting.
    auto blob = [](std::size_t size, std::uint8_t seed) {
        std::vector<std::uint8_t> b(size);
        // Bytes wrap at 256: blob(3, 5) is 5, 36, 67. Each seed gives a different first byte, so
        // blobs that changed places would be noticed.
        for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + 31 * i);
        return b;
    };
    const std::vector<DllResource> resources = {
        {10, "zeta", 0x0409, blob(7, 1)},   {2, "redo01", 0x0409, blob(1, 2)}, {2, "Alpha", 0x0407, blob(9, 3)},
        {2, "REDO00", 0x0409, blob(2, 4)},  {2, "Alpha", 0x0409, blob(3, 5)},  {2, "B", 0, blob(8, 6)},
        {10, "A_1", 0x0409, blob(1000, 7)},
    };
    ScratchFolder folder;
    WriteBytes(folder / "mixed.dll", BuildResourceDll(resources));
    // The order is by type, then upper-cased name, then language, which puts ALPHA in 0x0407
    // before ALPHA in 0x0409.
    const std::vector<Listed> expected = {
        {2, "ALPHA", 0x0407, 9}, {2, "ALPHA", 0x0409, 3}, {2, "B", 0, 8}, {2, "REDO00", 0x0409, 2},
        {2, "REDO01", 0x0409, 1}, {10, "A_1", 0x0409, 1000}, {10, "ZETA", 0x0409, 7},
    };
    EXPECT_EQ(ListResources(folder / "mixed.dll"), expected);
    for (const DllResource& r : resources) {
        // Names are asked for in the upper-case form in which the listing shows them.
        std::string upper = r.Name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Extract(folder / "mixed.dll", r.Type, upper, r.Language), r.Data) << upper;
    }
}

}
