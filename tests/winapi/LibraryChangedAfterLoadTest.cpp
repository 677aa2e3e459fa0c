// The game's library changed on disk while the game runs: a module reads a resource's bytes when
// it is first found, so a file cut short, rewritten or replaced after LoadLibraryA must give "not
// found" or a refused bitmap, never a crash or a read past what the file holds.
#include "tests/support/PeBuilder.h"
#include "tests/support/TempFolder.h"
#include "winapi/Dib.h"
#include "winapi/LibraryCalls.h"
#include "winapi/ModuleData.h"

#include <gtest/gtest.h>

#include <system_error>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

const char* const Names[] = {"redo00", "redo01", "redo02", "redo03", "redo04", "redo05", "redo06", "redo07"};

Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A resource's bytes as the module hands them out; empty when it is not found.
Bytes ResourceOf(HMODULE module, const char* name)
{
    HRSRC resource = FindResourceA(module, name, RT_BITMAP);
    if (resource == nullptr) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
    return Bytes(bytes, bytes + SizeofResource(module, resource));
}

class LibraryChangedAfterLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        original = ReadAll(TAVELO_PICTURE_LIBRARY);
        ASSERT_GT(original.size(), 1000000u);
        HMODULE inMemory = LoadModuleFromBytes(original);
        ASSERT_NE(inMemory, nullptr);
        for (const char* name : Names) {
            pictures.push_back(ResourceOf(inMemory, name));
            places.push_back(FindResourceA(inMemory, name, RT_BITMAP)->Offset);
        }
        FreeLibrary(inMemory);
        WriteFile(path, original);
        module = LoadLibraryA(path.c_str());
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override { FreeLibrary(module); }

    TempFolder folder{"changed-library"};
    std::string path = (folder / "redo_dll.dll").string();
    Bytes original;
    std::vector<Bytes> pictures;   // "redo00".."redo07" as the untouched file holds them
    std::vector<std::size_t> places;   // where in the file each one lies
    HMODULE module = nullptr;
};

TEST_F(LibraryChangedAfterLoad, CutShortItKeepsWhatWasFoundAndFindsNothingPastTheCut)
{
    ASSERT_EQ(ResourceOf(module, "redo00"), pictures[0]);
    fs::resize_file(path, original.size() / 2);
    int lost = 0;
    for (int k = 1; k < 8; ++k) {
        const Bytes found = ResourceOf(module, Names[k]);
        if (found.empty()) {
            ++lost;
            continue;
        }
        // Found after the cut: then its bytes lie in the half that is left, and are the original's.
        EXPECT_EQ(found, pictures[static_cast<std::size_t>(k)]) << Names[k];
    }
    EXPECT_GE(lost, 3) << "the second half of the file holds at least three of the eight pictures";
    EXPECT_EQ(ResourceOf(module, "redo00"), pictures[0]) << "a picture found before the cut stays whole";
    EXPECT_EQ(DecodeDib(ResourceOf(module, "redo00")).Width, 300);
}

TEST_F(LibraryChangedAfterLoad, CutToNothingFindsNothing)
{
    fs::resize_file(path, 0);
    for (const char* name : Names) EXPECT_EQ(FindResourceA(module, name, RT_BITMAP), nullptr) << name;
}

TEST_F(LibraryChangedAfterLoad, RewrittenInPlaceItsBitmapsAreCheckedBeforeUse)
{
    // Zeros over every picture, the directory left as it was: it still leads to the pictures,
    // whose headers now say nothing a decoder may trust.
    {
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        for (std::size_t k = 0; k < places.size(); ++k) {
            const Bytes zeros(pictures[k].size(), 0);
            out.seekp(static_cast<std::streamoff>(places[k]));
            out.write(reinterpret_cast<const char*>(zeros.data()), static_cast<std::streamsize>(zeros.size()));
        }
        ASSERT_TRUE(out.good());
    }
    for (const char* name : Names) {
        const Bytes found = ResourceOf(module, name);
        ASSERT_FALSE(found.empty()) << name;
        EXPECT_THROW(CheckDib(found), DibError) << name;
    }
}

TEST_F(LibraryChangedAfterLoad, ReplacedUnderItsNameTheModuleKeepsTheFileItLoaded)
{
    const std::string other = (folder / "new.dll").string();
    WriteFile(other, BuildPe({{IdKey(2), NameKey(u"REDO00"), 0, BytesOf("another library")}}).Bytes);
    std::error_code refused;
    fs::rename(other, path, refused);
    // Windows keeps the name of a file that is open: while the module is loaded its library
    // cannot be replaced at all. Linux replaces the name and the module keeps the old file.
    if (fs::path::preferred_separator == '\\') {
        EXPECT_TRUE(refused) << "a loaded library was replaced";
    } else {
        EXPECT_FALSE(refused) << refused.message();
    }
    for (int k = 0; k < 8; ++k) EXPECT_EQ(ResourceOf(module, Names[k]), pictures[static_cast<std::size_t>(k)]) << Names[k];
}

}
