// Where LoadLibraryA finds a bare file name: the program's folder, then the player's data folder, then the
// install's; never the current one. And the record of what it saw in each folder.
#include "tests/support/PeBuilder.h"
#include "tests/support/TempFolder.h"
#include "tests/winapi/TestLibraries.h"
#include "winapi/LibraryCalls.h"
#include "winapi/Utf8Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

// gtest finds these by the argument's namespace, so they stand outside the unnamed one.
static const char* NameOf(ModuleLookOutcome outcome)
{
    switch (outcome) {
    case ModuleLookOutcome::Missing: return "missing";
    case ModuleLookOutcome::NotAFile: return "not a file";
    case ModuleLookOutcome::Unreadable: return "unreadable";
    case ModuleLookOutcome::TooLarge: return "too large";
    case ModuleLookOutcome::NotAModule: return "not a module";
    case ModuleLookOutcome::Loaded: return "loaded";
    }
    // Reached only for a value outside the enumerators, since each case above returns.
    return "?";
}

// Used when a comparison of looks fails: the message then shows each folder with its outcome, such
// as "/tmp/first (missing)", in place of raw bytes.
void PrintTo(const ModuleLook& look, std::ostream* out) { *out << look.Folder << " (" << NameOf(look.Outcome) << ")"; }

namespace {

// The list of search folders and the current directory belong to the whole process, not to one
// test, so whatever a test sets here must be put back before the next one runs.
class ModuleSearch : public ::testing::Test {
protected:
    void SetUp() override { savedDirectory_ = fs::current_path(); }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the process has left
        // Current by the time that TempFolder goes. Windows refuses to delete a folder that is
        // some process's current directory.
        fs::current_path(savedDirectory_);
        ResetModuleSearchFolders();
    }

    TempFolder First{"first"};
    TempFolder Second{"second"};
    TempFolder Current{"current"};
    // One name serves all three folders within a test, so only the folder a file lies in can
    // decide which library is loaded.
    const std::string Name = UniqueName("library", ".dll");

private:
    fs::path savedDirectory_;
};

TEST_F(ModuleSearch, TheFirstFolderHoldingTheFileWins)
{
    SetModuleSearchFolders({First.Path().string(), Second.Path().string()});
    WriteFile(Second / Name, LibraryFrom("second"));
    // Origin frees the module after reading it, so the load below starts afresh and must notice
    // the file that has since appeared in First.
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "second");
    WriteFile(First / Name, LibraryFrom("first"));
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "first");
}

TEST_F(ModuleSearch, ADamagedFileFoundFirstFailsTheLoad)
{
    SetModuleSearchFolders({First.Path().string(), Second.Path().string()});
    // The file has the two signature bytes but no header behind them. The sound library in Second
    // shows the difference: a search that went on after the damaged file would return it instead
    // of null.
    WriteFile(First / Name, BytesOf("MZ but nothing more"));
    WriteFile(Second / Name, LibraryFrom("second"));
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
}

TEST_F(ModuleSearch, AFolderOfThatNameIsPassedOver)
{
    SetModuleSearchFolders({First.Path().string(), Second.Path().string()});
    // A directory can bear the library's name. Unlike a damaged file it does not end the search,
    // so Second still gets its turn.
    fs::create_directory(First.Path() / Name);
    WriteFile(Second / Name, LibraryFrom("second"));
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "second");
}

TEST_F(ModuleSearch, TheCurrentDirectoryIsNeverSearched)
{
    WriteFile(Current / Name, LibraryFrom("current"));
    fs::current_path(Current.Path());
    // An empty entry joined to a bare name would leave a relative path, which the system resolves
    // against the current directory. A loadable library waits there, so null proves the entry is
    // not used that way.
    SetModuleSearchFolders({First.Path().string(), "", Second.Path().string()});
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    // With no folders at all there must be no falling back to the current directory either.
    SetModuleSearchFolders({});
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    // The default folders come back here, and the current directory must not be among them.
    ResetModuleSearchFolders();
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
}

TEST_F(ModuleSearch, ANameWithASlashIsOpenedAsGiven)
{
    SetModuleSearchFolders({First.Path().string()});
    WriteFile(First / Name, LibraryFrom("first"));
    WriteFile(Current / Name, LibraryFrom("current"));
    fs::current_path(Current.Path());
    // The slash makes this a path relative to the current directory, so the copy in Current is
    // opened although First is on the search list and holds the same name.
    EXPECT_EQ(Origin(LoadLibraryA(("./" + Name).c_str())), "current");
    // Nothing was written to Second. The empty origin means a null handle, so a whole path that
    // fails is not looked up again in the search folders.
    EXPECT_EQ(Origin(LoadLibraryA((Second / Name).string().c_str())), "");
    EXPECT_EQ(Origin(LoadLibraryA((First / Name).string().c_str())), "first");
    // Windows also reads '\\' as a folder separator; Linux takes it as part of a file name.
    if (fs::path::preferred_separator == '\\') {
        EXPECT_EQ(Origin(LoadLibraryA((".\\" + Name).c_str())), "current");
    }
}

// Folder and file names are UTF-8 inside the program; on Windows they must not pass through the
// ANSI code page on the way to the file system.
TEST_F(ModuleSearch, AFolderNamedInHangulWithASpaceIsSearchedAndOpened)
{
    // The name is spelled as UTF-8 bytes, so it does not depend on how the compiler reads the
    // source file. Utf8FromPath is used here where other tests call string(), which on Windows may
    // convert to the ANSI code page.
    const std::string folder = Utf8FromPath(First.Path()) + "/\xEC\x82\xAC\xEC\xA7\x84 \xED\x8F\xB4\xEB\x8D\x94";  // "사진 폴더"
    fs::create_directory(PathFromUtf8(folder));
    WriteFile(PathFromUtf8(folder) / Name, LibraryFrom("hangul"));
    SetModuleSearchFolders({folder});
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "hangul");
    // The record must give the folder exactly as it was handed to SetModuleSearchFolders, so the
    // comparison is with the same string and not with a normalised path.
    EXPECT_EQ(LastModuleSearch().Looks, (std::vector<ModuleLook>{{folder, ModuleLookOutcome::Loaded}}));
    EXPECT_EQ(Origin(LoadLibraryA((folder + "/" + Name).c_str())), "hangul");
}

TEST_F(ModuleSearch, MissingEmptyAndOversizedFilesAreRefused)
{
    SetModuleSearchFolders({First.Path().string()});
    // No file has been written yet, so this is the plain case of a missing library.
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    // The file now exists but holds no bytes, so there is not even a signature to read.
    WriteFile(First / Name, {});
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);

    // A sound library padded to the size limit still loads; one byte more and it is not read.
    WriteFile(First / Name, LibraryFrom("padded"));
    // Growing a file this way fills the added part with zeros, which lie behind the library's own
    // data and leave it intact.
    fs::resize_file(First / Name, MaxModuleFileSize);
    EXPECT_EQ(Origin(LoadLibraryA(Name.c_str())), "padded");
    fs::resize_file(First / Name, MaxModuleFileSize + 1);
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
}

// What LoadLibraryA notes about each folder it looked in, up to the one that decided.
struct RecordCase {
    // Printed as the row's description when a case fails.
    const char* Why;
    std::vector<std::uint8_t> InFirst;  // empty: no file
    bool FirstIsAFolder;
    std::vector<std::uint8_t> InSecond;
    // Expected outcomes in search order. The list is shorter than the list of folders when the
    // first one decides.
    std::vector<ModuleLookOutcome> Looks;
    bool Loaded;
};

// Without this operator gtest would print a row as raw bytes.
std::ostream& operator<<(std::ostream& out, const RecordCase& row) { return out << row.Why; }

// Takes the folders and the clean-up from ModuleSearch; the second base only adds GetParam.
class SearchRecord : public ModuleSearch, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(SearchRecord, NamesEveryFolderLookedInAndWhatWasThere)
{
    const RecordCase& row = GetParam();
    if (row.FirstIsAFolder) fs::create_directory(First.Path() / Name);
    if (!row.InFirst.empty()) WriteFile(First / Name, row.InFirst);
    if (!row.InSecond.empty()) WriteFile(Second / Name, row.InSecond);
    // The empty entry in the middle must leave no look behind: the expected list below has room
    // for First and Second only.
    SetModuleSearchFolders({First.Path().string(), "", Second.Path().string()});

    HMODULE module = LoadLibraryA(Name.c_str());
    const ModuleSearchRecord& record = LastModuleSearch();
    EXPECT_EQ(record.FileName, Name);
    EXPECT_EQ(record.Module, module);
    EXPECT_EQ(module != nullptr, row.Loaded);
    std::vector<ModuleLook> expected;
    const std::string folders[] = {First.Path().string(), Second.Path().string()};
    // Outcome i belongs to folder i. {Missing, Loaded} becomes First missing and Second loaded,
    // while {Loaded} gives a single entry for First.
    for (std::size_t i = 0; i < row.Looks.size(); ++i) expected.push_back({folders[i], row.Looks[i]});
    EXPECT_EQ(record.Looks, expected);
    // In the rows that fail to load the handle is null, which FreeLibrary answers with 0.
    FreeLibrary(module);
}

using enum ModuleLookOutcome;

// Missing and NotAFile let the search go on to the next folder; Loaded and NotAModule end it, so
// Second gets no entry even where it holds a sound library.
INSTANTIATE_TEST_SUITE_P(ByFolderContents, SearchRecord, ::testing::Values(
    RecordCase{"nowhere", {}, false, {}, {Missing, Missing}, false},
    RecordCase{"in the second folder", {}, false, LibraryFrom("second"), {Missing, Loaded}, true},
    RecordCase{"in the first folder, so the second is not looked in", LibraryFrom("first"), false, LibraryFrom("second"), {Loaded}, true},
    RecordCase{"a folder of that name first", {}, true, LibraryFrom("second"), {NotAFile, Loaded}, true},
    RecordCase{"a damaged file first decides", BytesOf("MZ but nothing more"), false, LibraryFrom("second"), {NotAModule}, false},
    RecordCase{"a damaged file second", {}, false, BytesOf("not even MZ"), {Missing, NotAModule}, false}));

TEST_F(ModuleSearch, TheRecordNamesAnOversizedFileAndAPathGivenWhole)
{
    SetModuleSearchFolders({First.Path().string()});
    WriteFile(First / Name, LibraryFrom("padded"));
    fs::resize_file(First / Name, MaxModuleFileSize + 1);
    EXPECT_EQ(LoadLibraryA(Name.c_str()), nullptr);
    EXPECT_EQ(LastModuleSearch().Looks, (std::vector<ModuleLook>{{First.Path().string(), TooLarge}}));

    // Second is not on the search list. The record must still split the path into its file name
    // and folder, and this one look must replace the record of the load before.
    const std::string elsewhere = (Second / Name).string();
    EXPECT_EQ(LoadLibraryA(elsewhere.c_str()), nullptr);
    EXPECT_EQ(LastModuleSearch().FileName, Name);
    EXPECT_EQ(LastModuleSearch().Looks, (std::vector<ModuleLook>{{Second.Path().string(), Missing}}));
}

} // namespace
