// The real search on Linux, the folders from the program's path and the environment.
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"
#include "tests/winapi/TestLibraries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The real search, without the seam: a library put beside the test program, in the player's data
// folder, or where an install of it would keep libraries, is found, in that order of precedence.
TEST(ModuleSearchDefaults, AreTheProgramFolderThenThePlayersThenTheInstallFolder)
{
    const fs::path own = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path install = (own / TAVELO_MODULE_SUBDIR).lexically_normal();
    // Folders this test has to make, innermost first, so that it takes away only those.
    std::vector<fs::path> made;
    for (fs::path folder = install; !folder.empty() && !fs::exists(folder); folder = folder.parent_path()) made.push_back(folder);
    std::error_code error;
    fs::create_directories(install, error);
    ASSERT_FALSE(error) << "cannot make " << install;
    TempFolder dataHome{"data-home"};
    ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.Path().c_str());
    fs::create_directory(dataHome.Path() / "tavelo");

    const std::string Name = UniqueName("library", ".dll");
    ResetModuleSearchFolders();
    EXPECT_EQ(ModuleSearchFolders(),
              (std::vector<std::string>{own.string(), (dataHome.Path() / "tavelo").string(), install.string()}));
    {
        PlacedFile installed(install / Name, LibraryFrom("install"));
        EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "install");
        PlacedFile players(dataHome.Path() / "tavelo" / Name, LibraryFrom("player"));
        EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "player");
        PlacedFile beside(own / Name, LibraryFrom("own"));
        EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "own");
    }
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    for (const fs::path& folder : made) fs::remove(folder, error);
}

} // namespace
