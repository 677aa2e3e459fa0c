// The written DLL as icoutils' wrestool, an independent reader of Windows resources, sees it.
#include "picture-tool/DefaultPictures.h"
#include "picture-tool/DibEncoder.h"
#include "picture-tool/PictureLibraryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "picture-tool/ResourceDll.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Writes or takes a resource DLL, runs wrestool on it as a child process and compares what that
// program reports with what went in. ListResources turns the printed listing into Listed values,
// and Extract fetches the bytes of one resource by type, name and language. One test does this for
// the library from the build, the other for a small mixed tree made to strain sorting and padding.
// The order of the listing matters in both, since entries are compared by position.
struct Listed {
    int Type;
    std::string Name;
    int Language;
    std::size_t Size;
    // Memberwise equality lets whole listings be compared in one EXPECT_EQ.
    friend bool operator==(const Listed&, const Listed&) = default;
};

// GoogleTest prints values through this operator, so a mismatch reads like 2/REDO00/1033/270040
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Listed& l)
{
    return out << l.Type << "/" << l.Name << "/" << l.Language << "/" << l.Size;
}

std::string Wrestool() { return TAVELO_WRESTOOL; }

// wrestool exits 0 even when it cannot read a file, so its complaints on stderr are failures.
std::vector<Listed> ListResources(const std::filesystem::path& dll)
{
    const CommandResult r = RunProgram(Wrestool(), {"-l", dll.string()});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Errors, "");
    std::vector<Listed> listed;
    std::istringstream lines(r.OutText());
    // Lines read: --type=2 --name='REDO00' --language=1033 [type=bitmap offset=0x1218 size=270040]
    for (std::string line; std::getline(lines, line);) {
        int type = 0, language = 0, consumed = 0;
        char name[64] = {};
        // The size comes after bracketed text that varies by type, so it is searched for from the
        // end of the line instead of being part of the scan pattern.
        const std::size_t sizeAt = line.rfind(" size=");
        // Three conversions must succeed; %n is not counted in the result. The width of 63 leaves
        // room for the terminating zero in name.
        const bool parsed = std::sscanf(line.c_str(), "--type=%d --name='%63[^']' --language=%d%n", &type, name,
                                        &language, &consumed) == 3 && sizeAt != std::string::npos;
        EXPECT_TRUE(parsed) << line;
        // Skips the six characters of " size="; stoul then stops at the closing bracket. A line
        // that did not parse is reported above and left out of the list.
        if (parsed) listed.push_back({type, name, language, std::stoul(line.substr(sizeAt + 6))});
    }
    return listed;
}

std::vector<std::uint8_t> Extract(const std::filesystem::path& dll, int type, const std::string& name, int language)
{
    // With --raw wrestool hands over the data as stored, without interpreting it.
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
    // Must stop the test on failure, because the loop indexes listed up to PictureCount.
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
        // Neighbouring bytes differ by 31 modulo 256, so a shifted or cut blob shows up. Seed 1
        // gives 1, 32, 63, 94 and so on.
        for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + 31 * i);
        return b;
    };
    const std::vector<DllResource> resources = {
        {10, "zeta", 0x0409, blob(7, 1)},   {2, "redo01", 0x0409, blob(1, 2)}, {2, "Alpha", 0x0407, blob(9, 3)},
        {2, "REDO00", 0x0409, blob(2, 4)},  {2, "Alpha", 0x0409, blob(3, 5)},  {2, "B", 0, blob(8, 6)},
        {10, "A_1", 0x0409, blob(1000, 7)},
    };
    TempFolder folder;
    WriteBytes(folder / "mixed.dll", BuildResourceDll(resources));
    // Sorted by type, then upper-case name, then language: both ALPHA entries precede B, with
    // 0x0407 before 0x0409, and type 10 follows all of type 2.
    const std::vector<Listed> expected = {
        {2, "ALPHA", 0x0407, 9}, {2, "ALPHA", 0x0409, 3}, {2, "B", 0, 8}, {2, "REDO00", 0x0409, 2},
        {2, "REDO01", 0x0409, 1}, {10, "A_1", 0x0409, 1000}, {10, "ZETA", 0x0409, 7},
    };
    EXPECT_EQ(ListResources(folder / "mixed.dll"), expected);
    // Matching sizes alone would not reveal blobs swapped or misplaced, so each one is read back,
    // under the upper-case name the file holds.
    for (const DllResource& r : resources) {
        std::string upper = r.Name;
        // toupper is undefined for negative values, hence the cast to unsigned char first.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Extract(folder / "mixed.dll", r.Type, upper, r.Language), r.Data) << upper;
    }
}

}
