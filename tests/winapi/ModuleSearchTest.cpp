// Where LoadLibraryA finds a bare file name: the program's folder, then the install's; never the current one.
#include "PeBuilder.h"
#include "TempFolder.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A library holding one resource that says where it was put.
std::vector<std::uint8_t> LibraryFrom(const std::string& where)
{
    return BuildPe({{IdKey(10), NameKey(u"WHERE"), 0x0409, BytesOf(where)}}).Bytes;
}

// Which library a handle came from; "" when loading failed.
std::string Origin(HMODULE module)
{
    if (module == nullptr) return "";
    HRSRC resource = FindResourceA(module, "where", MAKEINTRESOURCEA(10));
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    std::string origin = bytes == nullptr ? "<unreadable>" : std::string(bytes, SizeofResource(module, resource));
    FreeLibrary(module);
    return origin;
}

// Puts a test library in a folder that outlives the test (the program's own folder) and takes it away again.
class PlacedFile {
public:
    PlacedFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) : path_(path) { WriteFile(path.string(), bytes); }
    ~PlacedFile()
    {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    PlacedFile(const PlacedFile&) = delete;
    PlacedFile& operator=(const PlacedFile&) = delete;

private:
    fs::path path_;
};

class ModuleSearch : public ::testing::Test {
protected:
    void SetUp() override { savedDirectory_ = fs::current_path(); }
    void TearDown() override
    {
        fs::current_path(savedDirectory_);
        ResetModuleSearchFolders();
    }

    TempFolder First{"first"};
    TempFolder Second{"second"};
    TempFolder Current{"current"};
    const std::string Name = UniqueName("library", ".dll");

private:
    fs::path savedDirectory_;
};

TEST_F(ModuleSearch, TheFirstFolderHoldingTheFileWins)
{
    SetModuleSearchFolders({First.Path().string(), Second.Path().string()});
    WriteFile(Second / Name, LibraryFrom("second"));
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "second");
    WriteFile(First / Name, LibraryFrom("first"));
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "first");
}

TEST_F(ModuleSearch, ADamagedFileFoundFirstFailsTheLoad)
{
    SetModuleSearchFolders({First.Path().string(), Second.Path().string()});
    WriteFile(First / Name, BytesOf("MZ but nothing more"));
    WriteFile(Second / Name, LibraryFrom("second"));
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
}

TEST_F(ModuleSearch, AFolderOfThatNameIsPassedOver)
{
    SetModuleSearchFolders({First.Path().string(), Second.Path().string()});
    fs::create_directory(First.Path() / Name);
    WriteFile(Second / Name, LibraryFrom("second"));
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "second");
}

TEST_F(ModuleSearch, TheCurrentDirectoryIsNeverSearched)
{
    WriteFile(Current / Name, LibraryFrom("current"));
    fs::current_path(Current.Path());
    SetModuleSearchFolders({First.Path().string(), "", Second.Path().string()});
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    SetModuleSearchFolders({});
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    ResetModuleSearchFolders();
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
}

TEST_F(ModuleSearch, ANameWithASlashIsOpenedAsGiven)
{
    SetModuleSearchFolders({First.Path().string()});
    WriteFile(First / Name, LibraryFrom("first"));
    WriteFile(Current / Name, LibraryFrom("current"));
    fs::current_path(Current.Path());
    EXPECT_EQ(Origin(LoadLibraryA(("./" + Name).c_str())), "current");
    EXPECT_EQ(Origin(LoadLibraryA((Second / Name).c_str())), "");
    EXPECT_EQ(Origin(LoadLibraryA((First / Name).c_str())), "first");
}

TEST_F(ModuleSearch, MissingEmptyAndOversizedFilesAreRefused)
{
    SetModuleSearchFolders({First.Path().string()});
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    WriteFile(First / Name, {});
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);

    // A sound library padded to the size limit still loads; one byte more and it is not read.
    WriteFile(First / Name, LibraryFrom("padded"));
    fs::resize_file(First / Name, MaxModuleFileSize);
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "padded");
    fs::resize_file(First / Name, MaxModuleFileSize + 1);
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
}

// The real search, without the seam: a library put beside the test program, or where an install
// of it would keep libraries, is found, and the program's own folder comes first.
TEST_F(ModuleSearch, TheDefaultsAreTheProgramFolderThenTheInstallFolder)
{
    const fs::path own = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path install = (own / TAVELO_MODULE_SUBDIR).lexically_normal();
    // Folders this test has to make, innermost first, so that it takes away only those.
    std::vector<fs::path> made;
    for (fs::path folder = install; !folder.empty() && !fs::exists(folder); folder = folder.parent_path()) made.push_back(folder);
    std::error_code error;
    fs::create_directories(install, error);
    ASSERT_FALSE(error) << "cannot make " << install;

    ResetModuleSearchFolders();
    {
        PlacedFile installed(install / Name, LibraryFrom("install"));
        EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "install");
        PlacedFile beside(own / Name, LibraryFrom("own"));
        EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "own");
    }
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    for (const fs::path& folder : made) fs::remove(folder, error);
}

} // namespace
