// The Linux desktop's folders for the picture library: the program's own, the player's data
// folder by the XDG rules, then the install's library folder.
#include "vcl/qt/host/XdgFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder list for a program in /opt/game/bin, by the environment. XDG_DATA_HOME counts only when
// absolute, as the base-directory rules say; HOME only when absolute too, since a relative folder
// would be searched from the current directory.
struct FolderListCase {
    const char* Why;
    const char* ProgramFolder;
    const char* XdgDataHome;  // nullptr: unset
    const char* Home;         // nullptr: unset
    const char* Players;      // the expected player's folder; nullptr: none
};

std::ostream& operator<<(std::ostream& out, const FolderListCase& row) { return out << row.Why; }

class FolderList : public ::testing::TestWithParam<FolderListCase> {};

TEST_P(FolderList, PutsThePlayersFolderBetweenTheProgramsAndTheInstalls)
{
    const FolderListCase& row = GetParam();
    std::vector<std::string> expected;
    if (*row.ProgramFolder) expected.push_back(row.ProgramFolder);
    if (row.Players) expected.push_back(row.Players);
    if (*row.ProgramFolder)
        expected.push_back((fs::path(row.ProgramFolder) / TAVELO_MODULE_SUBDIR).lexically_normal().string());
    EXPECT_EQ(ModuleSearchFoldersFor(row.ProgramFolder, row.XdgDataHome, row.Home), expected);
    EXPECT_EQ(PlayerDataFolder(row.XdgDataHome, row.Home), row.Players ? row.Players : "");
}

INSTANTIATE_TEST_SUITE_P(ByEnvironment, FolderList, ::testing::Values(
    FolderListCase{"XDG_DATA_HOME set", "/opt/game/bin", "/data/u", "/home/u", "/data/u/tavelo"},
    FolderListCase{"XDG_DATA_HOME with a trailing slash", "/opt/game/bin", "/data/u/", "/home/u", "/data/u/tavelo"},
    FolderListCase{"XDG_DATA_HOME unset", "/opt/game/bin", nullptr, "/home/u", "/home/u/.local/share/tavelo"},
    FolderListCase{"XDG_DATA_HOME empty", "/opt/game/bin", "", "/home/u", "/home/u/.local/share/tavelo"},
    FolderListCase{"XDG_DATA_HOME relative", "/opt/game/bin", "data", "/home/u", "/home/u/.local/share/tavelo"},
    FolderListCase{"XDG_DATA_HOME set, HOME unset", "/opt/game/bin", "/data/u", nullptr, "/data/u/tavelo"},
    FolderListCase{"both unset", "/opt/game/bin", nullptr, nullptr, nullptr},
    FolderListCase{"XDG_DATA_HOME relative, HOME unset", "/opt/game/bin", "data", nullptr, nullptr},
    FolderListCase{"HOME empty", "/opt/game/bin", nullptr, "", nullptr},
    FolderListCase{"HOME relative", "/opt/game/bin", nullptr, "home/u", nullptr},
    FolderListCase{"the program's own path unknown", "", "/data/u", "/home/u", "/data/u/tavelo"},
    FolderListCase{"nothing known", "", nullptr, nullptr, nullptr}));

} // namespace
