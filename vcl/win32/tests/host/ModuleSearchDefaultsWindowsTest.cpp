// The real search on Windows, without the seam: the program's folder, the player's folder under
// %LOCALAPPDATA%, then the system folder and the Windows folder; the first file found decides.
#include "host/HostServices.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"
#include "tests/winapi/TestLibraries.h"
#include "vcl/win32/host/WindowsFolders.h"
#include "winapi/Utf8Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(ModuleSearchDefaults, AreTheProgramFolderThenThePlayersThenTheSystemsFolders)
{
    // A player whose folders are named in Hangul, with a space: "로컬 데이터".
    TempFolder scratch{"local-app-data"};
    const std::string localAppData = Utf8FromPath(scratch.Path()) + "\\\xEB\xA1\x9C\xEC\xBB\xAC \xEB\x8D\xB0\xEC\x9D\xB4\xED\x84\xB0";
    const std::string players = localAppData + "\\Tavelo";
    fs::create_directories(PathFromUtf8(players));
    ScopedEnvironment local("LOCALAPPDATA", localAppData.c_str());
    const std::string own = Utf8FromPath(PathFromUtf8(ProgramFilePath()).parent_path());
    const std::string system = WindowsSystemFolder();
    const std::string windows = WindowsFolder();
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(system.empty());
    ASSERT_FALSE(windows.empty());

    ResetModuleSearchFolders();
    EXPECT_EQ(DefaultPlayerDataFolder(), players);
    EXPECT_EQ(ModuleSearchFolders(), (std::vector<std::string>{own, players, system, windows}));
    const std::string name = UniqueName("library", ".dll");
    {
        PlacedFile player(PathFromUtf8(players) / name, LibraryFrom("player"));
        EXPECT_EQ(Origin(LoadLibraryA(name.c_str())), "player");
        PlacedFile beside(PathFromUtf8(own) / name, LibraryFrom("own"));
        EXPECT_EQ(Origin(LoadLibraryA(name.c_str())), "own");
    }
    EXPECT_EQ(LoadLibraryA(name.c_str()), nullptr);
}

// LOCALAPPDATA that is no absolute path is not used: the known folder Local AppData is.
TEST(ModuleSearchDefaults, ARelativeLocalAppDataGivesWayToTheKnownFolder)
{
    ScopedEnvironment local("LOCALAPPDATA", "relative\\data");
    const std::string players = DefaultPlayerDataFolder();
    EXPECT_NE(players.find(":\\"), std::string::npos) << players;
    EXPECT_EQ(players.find("relative"), std::string::npos) << players;
    EXPECT_TRUE(players.ends_with("\\Tavelo")) << players;
}

} // namespace
