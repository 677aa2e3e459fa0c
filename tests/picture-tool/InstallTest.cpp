// --install: the library goes to the player's data folder, found as the XDG base directories say.
#include "picture-tool/PictureLibraryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Runs the tool as a child process with a changed environment and checks where --install puts the
// library, with what bytes and folder permissions. Each parameterised case pairs environment
// entries with a path relative to a scratch folder; the test fills in that folder, runs the tool
// and compares the result with TAVELO_PICTURE_LIBRARY. Separate tests cover replacing an earlier
// library, refusing --install with --output, and the help text.
struct InstallCase {
    std::string Name;
    std::vector<std::string> Environment;  // "{}" stands for the scratch folder
    std::string Expected;                  // where the library must land, under the scratch folder
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const InstallCase& c, std::ostream* out) { *out << c.Name; }

std::vector<InstallCase> InstallCases()
{
    return {
        {"DataHomeGiven", {"XDG_DATA_HOME={}/data", "HOME={}/home"}, "data/tavelo/redo_dll.dll"},
        {"DefaultUnderHome", {"XDG_DATA_HOME", "HOME={}/home"}, "home/.local/share/tavelo/redo_dll.dll"},
        {"EmptyDataHomeIgnored", {"XDG_DATA_HOME=", "HOME={}/home"}, "home/.local/share/tavelo/redo_dll.dll"},
        {"RelativeDataHomeIgnored", {"XDG_DATA_HOME=relative-data-home", "HOME={}/home"},
         "home/.local/share/tavelo/redo_dll.dll"},
    };
}

class Install : public testing::TestWithParam<InstallCase> {};

TEST_P(Install, WritesTheLibraryToThePlayersDataFolder)
{
    TempFolder folder;
    RunOptions options;
    // Taken by value, because the parameter is const and the placeholder is replaced in the copy.
    for (std::string change : GetParam().Environment) {
        if (const auto at = change.find("{}"); at != std::string::npos) change.replace(at, 2, folder.Path().string());
        options.Environment.push_back(change);
    }
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, {"--install"}, options);
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    const fs::path library = folder / GetParam().Expected;
    EXPECT_NE(r.OutText().find(library.string()), std::string::npos) << r.OutText();
    ASSERT_TRUE(fs::is_regular_file(library));
    EXPECT_TRUE(ReadBytes(library) == ReadBytes(TAVELO_PICTURE_LIBRARY));
    // The folders it made are the player's alone; nothing else was written.
    struct stat info {};
    // Looks at the innermost folder, tavelo; the 0777 mask drops the file type bits before the
    // comparison.
    ASSERT_EQ(stat(library.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The first component of the expected path, such as "home" for
    // "home/.local/share/tavelo/redo_dll.dll", must be the scratch folder's sole entry.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{GetParam().Expected.substr(0, GetParam().Expected.find('/'))});
    EXPECT_FALSE(fs::exists("relative-data-home"));
    std::size_t entries = 0;
    // Adds 1 for a regular file and 0 for a folder, so a leftover temporary file at any depth
    // would make the total 2.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1u);
}

// GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(PictureTool, Install, testing::ValuesIn(InstallCases()),
                         [](const auto& info) { return info.param.Name; });

TEST(PictureTool, InstallReplacesAnEarlierLibraryInPlace)
{
    TempFolder folder;
    fs::create_directories(folder / "data/tavelo");
    WriteBytes(folder / "data/tavelo/redo_dll.dll", {'o', 'l', 'd'});
    RunOptions options;
    options.Environment = {"XDG_DATA_HOME=" + (folder / "data").string()};
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, {"--install"}, options);
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    EXPECT_TRUE(ReadBytes(folder / "data/tavelo/redo_dll.dll") == ReadBytes(TAVELO_PICTURE_LIBRARY));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "data/tavelo")) names.push_back(entry.path().filename());
    // A backup or temporary file left beside the library would appear here as a second name.
    EXPECT_EQ(names, std::vector<std::string>{"redo_dll.dll"});
}

TEST(PictureTool, InstallAndOutputTogetherAreRefused)
{
    TempFolder folder;
    RunOptions options;
    options.Environment = {"XDG_DATA_HOME=" + (folder / "data").string()};
    const CommandResult r =
        RunProgram(TAVELO_PICTURES_TOOL, {"--install", "--output", (folder / "x.dll").string()}, options);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_NE(r.Errors.find("--install and --output"), std::string::npos) << r.Errors;
    // Both possible targets, data and x.dll, lie in the scratch folder, so an empty listing shows
    // the refusal left neither behind.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

TEST(PictureTool, HelpNamesTheInstallFolder)
{
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, {"--help"});
    EXPECT_NE(r.OutText().find("--install"), std::string::npos);
    EXPECT_NE(r.OutText().find("~/.local/share/tavelo/redo_dll.dll"), std::string::npos);
}

}
