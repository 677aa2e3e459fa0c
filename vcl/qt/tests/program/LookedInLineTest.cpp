// A Start whose picture library cannot be found or read: one line on standard error naming every
// folder the search looked in and what it found there, at the first failing Start only. The error
// box stays as it always was.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"
#include "winapi/ModuleSearch.h"
#include "tests/support/PeBuilder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ProgramName() { return fs::read_symlink("/proc/self/exe").filename().string(); }

// A library holding only the bitmap `name`, with bytes that are no bitmap at all.
std::vector<std::uint8_t> LibraryWithBrokenBitmap(const std::u16string& name)
{
    return BuildPe({{IdKey(2), NameKey(name), 0x0409, BytesOf("not a bitmap")}}).Bytes;
}

// What the decoder says of "not a bitmap": its first four bytes read as a header size.
constexpr const char* HeaderRefusal = "bitmap header size 544501614 is not one of 12, 40, 52, 56, 108 or 124";

struct LineCase {
    const char* Why;
    std::vector<std::uint8_t> InFirst;   // empty: no redo_dll.dll in the first folder
    std::vector<std::uint8_t> InSecond;  // nor in the second
    // What the line says after "cannot read picture REDO00 from redo_dll.dll; looked in ", with
    // FIRST and SECOND for the two folders.
    std::string LookedIn;
    std::string Box;
};

std::ostream& operator<<(std::ostream& out, const LineCase& row) { return out << row.Why; }

std::string WithFolders(std::string text, const std::string& first, const std::string& second)
{
    for (const auto& [mark, folder] : {std::pair{std::string("FIRST"), first}, std::pair{std::string("SECOND"), second}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + folder.size()))
            text.replace(at, mark.size(), folder);
    return text;
}

class LookedInLine : public ::testing::TestWithParam<LineCase> {
protected:
    void SetUp() override
    {
        const LineCase& row = GetParam();
        if (!row.InFirst.empty()) WriteFile(first_ / "redo_dll.dll", row.InFirst);
        if (!row.InSecond.empty()) WriteFile(second_ / "redo_dll.dll", row.InSecond);
        ResetProcessState();
        SetModuleSearchFolders({first_.Path().string(), second_.Path().string()});
        CreateGameWindow();
    }
    void TearDown() override
    {
        DestroyGameWindow();
        ResetModuleSearchFolders();
    }

    std::string Expected() const
    {
        return ProgramName() + ": cannot read picture REDO00 from redo_dll.dll; looked in " +
               WithFolders(GetParam().LookedIn, first_.Path().string(), second_.Path().string()) + "\n";
    }

private:
    TempFolder first_{"first"};
    TempFolder second_{"second"};
};

TEST_P(LookedInLine, TheFirstFailingStartWritesOneLineAndTheNextNone)
{
    BoxRecorder boxes;
    ::testing::internal::CaptureStderr();
    PressStart();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), Expected());
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes.back().Text, GetParam().Box);

    ::testing::internal::CaptureStderr();
    PressStart();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(boxes.Boxes.size(), 2u);
    EXPECT_EQ(boxes.Boxes.back().Text, GetParam().Box);
}

INSTANTIATE_TEST_SUITE_P(ByLibrary, LookedInLine, ::testing::Values(
    LineCase{"missing everywhere", {}, {}, "FIRST (missing), SECOND (missing)", "Resource redo00 not found."},
    LineCase{"not a library", {}, BytesOf("MZ and then nothing"),
             "FIRST (missing), SECOND (not a valid picture library)", "Resource redo00 not found."},
    LineCase{"a damaged file first hides a sound one", BytesOf("garbage"), LibraryWithBrokenBitmap(u"REDO00"),
             "FIRST (not a valid picture library)", "Resource redo00 not found."},
    LineCase{"a library without REDO00", {}, LibraryWithBrokenBitmap(u"REDO01"),
             "FIRST (missing), SECOND (found, but it has no bitmap REDO00)", "Resource redo00 not found."},
    LineCase{"a library whose REDO00 is no bitmap", LibraryWithBrokenBitmap(u"REDO00"), {},
             "FIRST (found, but its bitmap REDO00 is damaged: " + std::string(HeaderRefusal) + ")",
             "Bitmap resource redo00 is damaged: " + std::string(HeaderRefusal) + "."}));

}  // namespace
