// tavelo-pictures as a player runs it: help, packing their own images, and refusing bad input
// without touching the library they already have.
#include "picture-tool/BmpReader.h"
#include "picture-tool/DefaultPictures.h"
#include "picture-tool/DibEncoder.h"
#include "picture-tool/PictureLibraryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"
#include "winapi/LibraryCalls.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

CommandResult RunTool(const std::vector<std::string>& arguments) { return RunProgram(TAVELO_PICTURES_TOOL, arguments); }

// The colour that distinguishes each of the eight test images.
constexpr std::array<std::array<std::uint8_t, 3>, 8> Colours{{
    {{200, 30, 30}}, {{30, 180, 40}}, {{40, 50, 210}}, {{230, 220, 40}},
    {{20, 200, 200}}, {{190, 40, 190}}, {{250, 250, 250}}, {{90, 60, 30}},
}};

// Eight readable images of assorted formats and shapes, named in round order.
std::vector<std::string> WriteGoodImages(const TempFolder& folder)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 8; ++i) {
        const auto& c = Colours[i];
        const int width = 120 + 70 * i, height = 400 - 30 * i;  // wide ones and tall ones
        const RgbImage image = FlatImage(width, height, c[0], c[1], c[2]);
        const bool jpeg = i % 2 == 0;
        // Names say nothing true about the contents: the tool must look at the bytes.
        const std::string path = (folder / ("picture" + std::to_string(i) + (jpeg ? ".dat" : ".img"))).string();
        WriteBytes(path, jpeg ? EncodeTestJpeg(image, 95) : EncodeBmpFile(image));
        paths.push_back(path);
    }
    return paths;
}

// A bitmap resource of the DLL as stored. On Linux read by wrestool, not through our own code;
// Windows has no wrestool, so there the game's own reader reads it (wrestool checks the same
// writer on Linux).
Bytes BitmapResource(const std::string& dll, const std::string& name)
{
#ifdef _WIN32
    HMODULE module = LoadLibraryA(dll.c_str());
    if (module == nullptr) return {};
    HRSRC resource = FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(2));
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
    Bytes dib = bytes == nullptr ? Bytes() : Bytes(bytes, bytes + SizeofResource(module, resource));
    FreeLibrary(module);
    return dib;
#else
    const CommandResult x = RunProgram(TAVELO_WRESTOOL, {"-x", "--raw", "--type=2", "--name=" + name, dll});
    EXPECT_EQ(x.Errors, "");
    return x.Out;
#endif
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PictureTool, HelpExplainsTheCommandLine)
{
    const CommandResult r = RunTool({"--help"});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_NE(r.OutText().find("Usage: tavelo-pictures --output FILE"), std::string::npos) << r.OutText();
    EXPECT_NE(r.OutText().find("--export-bmp"), std::string::npos);
    EXPECT_EQ(r.Errors, "");
}

TEST(PictureTool, WritesTheDefaultLibraryIdenticallyEveryRun)
{
    TempFolder folder;
    ASSERT_EQ(RunTool({"--output", (folder / "a.dll").string()}).ExitCode, 0);
    ASSERT_EQ(RunTool({"--output=" + (folder / "b.dll").string()}).ExitCode, 0);
    const Bytes a = ReadBytes(folder / "a.dll");
    EXPECT_TRUE(a == ReadBytes(folder / "b.dll"));
    EXPECT_TRUE(a == BuildPictureLibrary(PaintDefaultPictures()));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.dll", "b.dll"}));  // no temporary files left
}

TEST(PictureTool, ExportsThePicturesAsBmpFiles)
{
    TempFolder folder;
    const CommandResult r = RunTool({"--export-bmp", (folder / "out").string()});
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    for (int i = 0; i < PictureCount; ++i) {
        const auto path = folder / ("out/redo0" + std::to_string(i) + ".bmp");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_TRUE(DecodeBmp(ReadBytes(path)) == PaintDefaultPicture(i)) << path;
    }
}

TEST(PictureTool, PacksAPlayersImagesCroppedAndScaledInRoundOrder)
{
    TempFolder folder;
    const std::string dll = (folder / "redo_dll.dll").string();
    const CommandResult r = RunTool(Join({"--output", dll}, WriteGoodImages(folder)));
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    EXPECT_EQ(r.Errors, "");
    for (int i = 0; i < PictureCount; ++i) {
        const Bytes dib = BitmapResource(dll, PictureResourceName(i));
        ASSERT_EQ(dib.size(), 40u + 300u * 900u) << PictureResourceName(i);
        Bytes file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};
        file.insert(file.end(), dib.begin(), dib.end());
        const RgbImage picture = DecodeBmp(file);
        ASSERT_EQ(picture.Width, 300);
        ASSERT_EQ(picture.Height, 300);
        for (int at : {0, 150, 299})
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(picture.At(at, 299 - at)[c], Colours[i][c], 6) << PictureResourceName(i) << " at " << at;
    }
}

TEST(PictureTool, CropsATwoColourImageThroughTheWholeTool)
{
    // Red | green | blue thirds of a wide BMP: only the green middle may survive.
    TempFolder folder;
    RgbImage wide = FlatImage(900, 300, 200, 20, 20);
    for (int y = 0; y < 300; ++y)
        for (int x = 300; x < 900; ++x) {
            std::uint8_t* p = wide.At(x, y);
            p[0] = x < 600 ? 20 : 30;
            p[1] = x < 600 ? 180 : 40;
            p[2] = x < 600 ? 40 : 220;
        }
    std::vector<std::string> images = WriteGoodImages(folder);
    WriteBytes(folder / "wide.bmp", EncodeBmpFile(wide));
    images[3] = (folder / "wide.bmp").string();
    ASSERT_EQ(RunTool(Join({"--export-bmp", (folder / "out").string()}, images)).ExitCode, 0);
    const RgbImage picture = DecodeBmp(ReadBytes(folder / "out/redo03.bmp"));
    for (int i = 0; i < 300 * 300; ++i) {
        const std::uint8_t* p = picture.At(i % 300, i / 300);
        ASSERT_TRUE(p[0] == 20 && p[1] == 180 && p[2] == 40) << "pixel " << i;
    }
}

// Every refusal: non-zero exit, a message naming the problem, and the old file as it was.
struct Refusal {
    std::string Name;
    int ExitCode;
    std::vector<std::string> Message;  // pieces the error output must contain, in this order
    std::vector<std::string> (*Arguments)(const TempFolder& folder, const std::string& output);
};

std::vector<Refusal> Refusals()
{
    return {
        {"NothingToWrite", 2, {"nothing to write"}, [](const TempFolder&, const std::string&) {
             return std::vector<std::string>{};
         }},
        {"UnknownOption", 2, {"unknown option --colour"}, [](const TempFolder&, const std::string& out) {
             return std::vector<std::string>{"--output", out, "--colour"};
         }},
        {"OutputWithoutValue", 2, {"--output needs a value"}, [](const TempFolder&, const std::string&) {
             return std::vector<std::string>{"--output"};
         }},
        {"SevenImages", 2, {"all 8 images", "got 7"}, [](const TempFolder& f, const std::string& out) {
             std::vector<std::string> images = WriteGoodImages(f);
             images.pop_back();
             return Join({"--output", out}, images);
         }},
        {"NineImages", 2, {"got 9"}, [](const TempFolder& f, const std::string& out) {
             std::vector<std::string> images = WriteGoodImages(f);
             images.push_back(images[0]);
             return Join({"--output", out}, images);
         }},
        {"CorruptJpeg", 1, {"picture4.dat: damaged JPEG file"}, [](const TempFolder& f, const std::string& out) {
             std::vector<std::string> images = WriteGoodImages(f);
             Bytes jpeg = ReadBytes(images[4]);
             jpeg.resize(jpeg.size() * 2 / 3);
             WriteBytes(images[4], jpeg);
             return Join({"--output", out}, images);
         }},
        {"TruncatedBmp", 1, {"picture5.img: truncated BMP file"}, [](const TempFolder& f, const std::string& out) {
             std::vector<std::string> images = WriteGoodImages(f);
             Bytes bmp = ReadBytes(images[5]);
             bmp.resize(bmp.size() - 100);
             WriteBytes(images[5], bmp);
             return Join({"--output", out}, images);
         }},
        {"NotAPicture", 1, {"notes.txt: neither a JPEG nor a BMP"}, [](const TempFolder& f, const std::string& out) {
             std::vector<std::string> images = WriteGoodImages(f);
             WriteBytes(f / "notes.txt", Bytes{'h', 'e', 'l', 'l', 'o'});
             images[7] = (f / "notes.txt").string();
             return Join({"--output", out}, images);
         }},
        {"MissingImage", 1, {"nowhere.jpg: cannot open"}, [](const TempFolder& f, const std::string& out) {
             std::vector<std::string> images = WriteGoodImages(f);
             images[0] = (f / "nowhere.jpg").string();
             return Join({"--output", out}, images);
         }},
        {"FolderForImage", 1, {"is a folder"}, [](const TempFolder& f, const std::string& out) {
             std::vector<std::string> images = WriteGoodImages(f);
             images[2] = f.Path().string();
             return Join({"--output", out}, images);
         }},
    };
}

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.Name; }

class RefusedRun : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedRun, LeavesTheExistingLibraryUntouched)
{
    TempFolder folder;
    const std::filesystem::path output = folder / "redo_dll.dll";
    const Bytes before = {'o', 'l', 'd', ' ', 'l', 'i', 'b', 'r', 'a', 'r', 'y'};
    WriteBytes(output, before);
    const std::vector<std::string> arguments = GetParam().Arguments(folder, output.string());
    const auto entriesWithInputs = folder.Entries();

    const CommandResult r = RunTool(arguments);
    EXPECT_EQ(r.ExitCode, GetParam().ExitCode) << r.Errors;
    EXPECT_EQ(r.Errors.rfind("tavelo-pictures: ", 0), 0u) << r.Errors;
    std::size_t from = 0;
    for (const std::string& piece : GetParam().Message) {
        from = r.Errors.find(piece, from);
        EXPECT_NE(from, std::string::npos) << "\"" << piece << "\" missing from: " << r.Errors;
    }
    EXPECT_EQ(r.Out.size(), 0u);
    EXPECT_TRUE(ReadBytes(output) == before);
    EXPECT_EQ(folder.Entries(), entriesWithInputs);  // no half-written temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(PictureTool, RefusedRun, testing::ValuesIn(Refusals()), [](const auto& info) { return info.param.Name; });

TEST(PictureTool, AFailedWriteLeavesTheOldLibraryWhole)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no per-process file size limit to fill the disk with; "
                    "AtomicFileWindowsTest fails the replace instead";
#endif
    // The disk fills up a quarter of the way into the new library.
    TempFolder folder;
    const std::filesystem::path output = folder / "redo_dll.dll";
    const Bytes before = BuildPictureLibrary(std::vector<RgbImage>(8, FlatImage(4, 4, 1, 2, 3)));
    WriteBytes(output, before);
    const std::uint64_t limit = BuildPictureLibrary(PaintDefaultPictures()).size() / 4;
    ASSERT_GT(limit, before.size());
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, {"--output", output.string()}, limit);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_NE(r.Errors.find("redo_dll.dll: cannot write"), std::string::npos) << r.Errors;
    EXPECT_TRUE(ReadBytes(output) == before);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"redo_dll.dll"});
}

TEST(PictureTool, ReportsAnOutputFolderThatDoesNotExist)
{
    TempFolder folder;
    const CommandResult r = RunTool({"--output", (folder / "missing/redo_dll.dll").string()});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_NE(r.Errors.find("cannot create a file in that folder"), std::string::npos) << r.Errors;
}

}
