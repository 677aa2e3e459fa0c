// The atomic replace on Windows: a temporary file beside the target, moved over it only once it
// is complete. When the move or the write fails, the old file stays whole and nothing is left.
#include "picture-tool/AtomicFile.h"
#include "picture-tool/PictureError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "winapi/Utf8Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

TEST(AtomicFileWindows, ReplacesTheFileWholeAndLeavesNothingElse)
{
    TempFolder folder;
    const fs::path path = folder / "redo_dll.dll";
    WriteBytes(path, Bytes{'o', 'l', 'd'});
    const Bytes fresh(200000, 0x5A);
    WriteFileAtomically(path, fresh);
    EXPECT_TRUE(ReadBytes(path) == fresh);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"redo_dll.dll"});
}

TEST(AtomicFileWindows, WritesANewFileInAFolderNamedInHangul)
{
    TempFolder folder;
    const fs::path inner = folder.Path() / PathFromUtf8("\xEC\x82\xAC\xEC\xA7\x84 \xED\x8F\xB4\xEB\x8D\x94");  // "사진 폴더"
    fs::create_directory(inner);
    const Bytes fresh(1000, 0x11);
    WriteFileAtomically(inner / "redo_dll.dll", fresh);
    EXPECT_TRUE(ReadBytes(inner / "redo_dll.dll") == fresh);
}

// Windows refuses to move a file over one that is open, as the game holds its library open: the
// replace fails after the new file was written in full, the last moment anything can go wrong.
TEST(AtomicFileWindows, AFailedReplaceLeavesTheOldFileAndNoTemporary)
{
    TempFolder folder;
    const fs::path path = folder / "redo_dll.dll";
    WriteBytes(path, Bytes{'o', 'l', 'd'});
    {
        std::ifstream held(path, std::ios::binary);
        ASSERT_TRUE(held.is_open());
        try {
            WriteFileAtomically(path, Bytes(200000, 0x5A));
            ADD_FAILURE() << "an open file was replaced";
        } catch (const PictureError& e) {
            EXPECT_NE(std::string(e.what()).find("redo_dll.dll: cannot replace: "), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(ReadBytes(path) == (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"redo_dll.dll"});
}

TEST(AtomicFileWindows, AMissingFolderIsReportedAndNothingIsMade)
{
    TempFolder folder;
    try {
        WriteFileAtomically(folder / "missing\\redo_dll.dll", Bytes(10, 1));
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot create a file in that folder"), std::string::npos) << e.what();
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

} // namespace
