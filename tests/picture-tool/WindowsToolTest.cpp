// tavelo-pictures.exe as a Windows player runs it: --install writes to %LOCALAPPDATA%\Tavelo, and
// file names in Hangul reach the tool whole through the UTF-16 command line.
#include "picture-tool/DibEncoder.h"
#include "picture-tool/PictureLibraryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"
#include "winapi/Utf8Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// "사진 폴더": Hangul and a space, outside any ANSI code page but the Korean one.
const std::string HangulFolder = "\xEC\x82\xAC\xEC\xA7\x84 \xED\x8F\xB4\xEB\x8D\x94";

// Runs the real program with LOCALAPPDATA pointing into a temporary folder, so the user's own
// profile is not the target. The Hangul folder name must survive the environment, the file system
// calls and the printed path.
TEST(WindowsTool, InstallWritesToTheLocalAppDataFolder)
{
    TempFolder folder;
    const std::string localAppData = Utf8FromPath(folder.Path()) + "\\" + HangulFolder;
    // Only the local data folder is made here; the Tavelo folder below it is left for the tool to
    // create.
    fs::create_directory(PathFromUtf8(localAppData));
    RunOptions options;
    options.Environment = {"LOCALAPPDATA=" + localAppData};
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, {"--install"}, options);
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    const std::string library = localAppData + "\\Tavelo\\redo_dll.dll";
    // Redirected output is the UTF-8 text itself.
    EXPECT_NE(r.OutText().find(library), std::string::npos) << r.OutText();
    ASSERT_TRUE(fs::is_regular_file(PathFromUtf8(library)));
    // The installed file must equal, byte for byte, the library that the build produced.
    EXPECT_TRUE(ReadBytes(PathFromUtf8(library)) == ReadBytes(TAVELO_PICTURE_LIBRARY));
    // Counts regular files in the whole tree, each adding 1 and folders adding 0. A total of 1
    // means the library is there and no temporary file was left beside it or elsewhere.
    std::size_t entries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1u);
}

TEST(WindowsTool, InstallReplacesAnEarlierLibraryInPlace)
{
    TempFolder folder;
    fs::create_directories(folder / "Tavelo");
    // Three bytes stand in for the earlier library. Since the new file is far longer and compared
    // in full, neither a skipped write nor a partial one would pass.
    WriteBytes(folder / "Tavelo" / "redo_dll.dll", {'o', 'l', 'd'});
    RunOptions options;
    options.Environment = {"LOCALAPPDATA=" + Utf8FromPath(folder.Path())};
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, {"--install"}, options);
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    EXPECT_TRUE(ReadBytes(folder / "Tavelo" / "redo_dll.dll") == ReadBytes(TAVELO_PICTURE_LIBRARY));
    EXPECT_EQ(fs::directory_iterator(folder / "Tavelo")->path().filename(), "redo_dll.dll");
}

TEST(WindowsTool, PacksImagesNamedInHangulIntoAFolderNamedInHangul)
{
    TempFolder folder;
    const fs::path inner = folder.Path() / PathFromUtf8(HangulFolder);
    fs::create_directory(inner);
    // The output option and its path come first, then one image path for each picture.
    std::vector<std::string> arguments = {"--output", Utf8FromPath(inner / "redo_dll.dll")};
    for (int i = 0; i < PictureCount; ++i) {
        // "그림 N.bmp"
        const fs::path image = inner / PathFromUtf8("\xEA\xB7\xB8\xEB\xA6\xBC " + std::to_string(i) + ".bmp");
        // Widths run from 40 upwards at a fixed height of 30, so no image is square or 300 pixels
        // wide and the tool has to fit each one itself.
        WriteBytes(image, EncodeBmpFile(FlatImage(40 + i, 30, 10, 20, 30)));
        arguments.push_back(Utf8FromPath(image));
    }
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, arguments);
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    EXPECT_TRUE(fs::is_regular_file(inner / "redo_dll.dll"));
}

// Gives the same absent file for every picture, so the number of arguments is right and opening
// the first image is what fails.
TEST(WindowsTool, AMissingImageIsNamedInTheMessage)
{
    TempFolder folder;
    const std::string missing = Utf8FromPath(folder.Path()) + "\\" + HangulFolder + ".jpg";
    std::vector<std::string> arguments = {"--output", Utf8FromPath(folder / "redo_dll.dll")};
    for (int i = 0; i < PictureCount; ++i) arguments.push_back(missing);
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, arguments);
    EXPECT_EQ(r.ExitCode, 1);
    // The full path must appear unchanged in the error output, Hangul included, followed directly
    // by the reason.
    EXPECT_NE(r.Errors.find(missing + ": cannot open the file"), std::string::npos) << r.Errors;
    // A failed run must leave the output folder empty, without even a partial library.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

} // namespace
