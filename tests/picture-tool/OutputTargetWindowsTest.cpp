// What an output name really names on Windows: a folder or a device is refused, and so is an
// input picture reached by another name (other letter case, a hard link), before anything is read.
#include "picture-tool/OutputTarget.h"
#include "picture-tool/PictureError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RefusedCase {
    std::string Name;
    std::function<fs::path(const TempFolder&)> Output;  // makes what it needs, returns the output name
    std::string Expected;                               // in the message
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.Name; }

std::vector<RefusedCase> Refusals()
{
    return {
        {"AFolder", [](const TempFolder& f) { fs::create_directory(f / "out.dll"); return f / "out.dll"; }, "is a folder"},
        {"TheInputInOtherLetters", [](const TempFolder& f) { return f / "IN.BMP"; }, "is the input picture"},
        {"AHardLinkOfTheInput",
         [](const TempFolder& f) { fs::create_hard_link(f / "in.bmp", f / "link.dll"); return f / "link.dll"; },
         "is the input picture"},
        {"TheNullDevice", [](const TempFolder&) { return fs::path("NUL"); }, "is a device"},
    };
}

class RefusedOutput : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOutput, IsRefusedWithTheReason)
{
    TempFolder folder;
    WriteBytes(folder / "in.bmp", {'B', 'M'});
    const fs::path output = GetParam().Output(folder);
    try {
        ResolveOutput(output, {folder / "in.bmp"});
        ADD_FAILURE() << output << " was accepted";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(OutputTargetWindows, RefusedOutput, testing::ValuesIn(Refusals()),
                         [](const auto& info) { return info.param.Name; });

TEST(OutputTargetWindows, ANewOrAnOrdinaryFileIsWrittenUnderItsOwnName)
{
    TempFolder folder;
    WriteBytes(folder / "in.bmp", {'B', 'M'});
    EXPECT_EQ(ResolveOutput(folder / "new.dll", {folder / "in.bmp"}), folder / "new.dll");
    WriteBytes(folder / "old.dll", {'o'});
    EXPECT_EQ(ResolveOutput(folder / "old.dll", {folder / "in.bmp"}), folder / "old.dll");
}

} // namespace
