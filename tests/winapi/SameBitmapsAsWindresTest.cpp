// The game's own picture library against one the standard resource tools pack from the same
// bitmaps: the reader must see the very same pixels in both, so writer and reader share no mistake.
#include "tests/support/TempFolder.h"
#include "tests/support/ToolOnPath.h"
#include "winapi/Dib.h"
#include "winapi/LibraryCalls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Runs the command through the shell inside the folder and succeeds only on exit status 0. Each
// call starts tools.log anew, so Log has to be read before the next one.
bool RunIn(const TempFolder& folder, const std::string& command)
{
    return std::system(("cd '" + folder.Path().string() + "' && " + command + " >tools.log 2>&1").c_str()) == 0;
}

// Reads the stream byte by byte, which keeps spaces and line breaks. If there is no log the text
// is empty.
std::string Log(const TempFolder& folder)
{
    std::ifstream in(folder / "tools.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The gtest ASSERT macros need a function returning void, so a missing picture is reported by an
// exception, which fails the test.
DibImage Picture(HMODULE module, const std::string& name)
{
    HRSRC resource = FindResourceA(module, name.c_str(), RT_BITMAP);
    if (!resource) throw std::runtime_error(name + " is missing");
    return DecodeDib(LockResource(LoadResource(module, resource)), SizeofResource(module, resource));
}

TEST(SameBitmapsAsWindres, EveryPictureOfTheGamesLibraryMatchesTheStandardToolsPixelForPixel)
{
    // Tools that are not installed make the test skipped, not failed.
    for (const char* tool : {"x86_64-w64-mingw32-windres", "x86_64-w64-mingw32-ld", "cpp"})
        if (!ToolOnPath(tool)) GTEST_SKIP() << tool << " is not installed (binutils-mingw-w64-x86-64 and cpp make this check)";

    TempFolder folder("same-bitmaps");
    ASSERT_TRUE(RunIn(folder, std::string("'") + TAVELO_PICTURE_TOOL + "' --export-bmp .")) << Log(folder);
    std::string script;
    // For i = 3 this adds the line: redo03 BITMAP "redo03.bmp".
    for (int i = 0; i < 8; ++i) script += "redo0" + std::to_string(i) + " BITMAP \"redo0" + std::to_string(i) + ".bmp\"\n";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before windres reads it.
    std::ofstream(folder / "pictures.rc") << script;
    // The export may name its files in another case; give windres the names the script uses.
    ASSERT_TRUE(RunIn(folder, "for f in *.bmp *.BMP; do [ -e \"$f\" ] || continue; "
                              "l=$(echo \"$f\" | tr A-Z a-z); [ \"$f\" = \"$l\" ] || mv \"$f\" \"$l\"; done"));
    ASSERT_TRUE(RunIn(folder, "x86_64-w64-mingw32-windres --preprocessor=cpp -i pictures.rc -o pictures.o && "
                              "x86_64-w64-mingw32-ld --dll -e 0 -o pictures.dll pictures.o"))
        << Log(folder);

    HMODULE ours = LoadLibraryA(TAVELO_PICTURE_LIBRARY);
    HMODULE theirs = LoadLibraryA((folder / "pictures.dll").c_str());
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    for (int i = 0; i < 8; ++i) {
        const std::string name = "redo0" + std::to_string(i);
        const DibImage a = Picture(ours, name), b = Picture(theirs, name);
        // The fixed size is checked as well, because two libraries that were wrong in the same way
        // would still agree with each other.
        EXPECT_EQ(a.Width, 300) << name;
        EXPECT_EQ(a.Height, 300) << name;
        EXPECT_EQ(a.Width, b.Width) << name;
        EXPECT_EQ(a.Height, b.Height) << name;
        // Compared as a plain truth value so that a mismatch names the picture and does not print
        // from two lists of 90,000 pixels.
        EXPECT_TRUE(a.Pixels == b.Pixels) << name << " differs";
    }
    EXPECT_EQ(FreeLibrary(ours), 1);
    EXPECT_EQ(FreeLibrary(theirs), 1);
}

}  // namespace
