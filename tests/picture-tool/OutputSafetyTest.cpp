// The tool never writes over one of its own inputs, never replaces something that is not a
// plain file, writes through symbolic links, and leaves no temporary file when it is killed.
#include "picture-tool/DibEncoder.h"
#include "picture-tool/PictureLibraryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Eight small BMPs in folder/in; returns their paths.
std::vector<std::string> WriteImages(const TempFolder& folder)
{
    fs::create_directories(folder / "in");
    std::vector<std::string> paths;
    for (int i = 0; i < PictureCount; ++i) {
        const std::string path = (folder / ("in/p" + std::to_string(i) + ".bmp")).string();
        WriteBytes(path, EncodeBmpFile(FlatImage(40, 30, static_cast<std::uint8_t>(30 * i), 90, 160)));
        paths.push_back(path);
    }
    return paths;
}

std::string Fingerprint(const Bytes& bytes)
{
    return std::to_string(bytes.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>()(std::string(bytes.begin(), bytes.end())));
}

// Every file under the folder with its kind and a fingerprint of its contents, to show that
// nothing changed. Links are recorded, never followed (some lead nowhere, some in circles).
void Collect(const fs::path& root, const fs::path& folder, std::map<std::string, std::string>& files)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string relative = entry.path().lexically_relative(root).string();
        const fs::file_status status = fs::symlink_status(entry.path());
        if (fs::is_symlink(status)) {
            files[relative] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            files[relative] = Fingerprint(ReadBytes(entry.path()));
        } else if (fs::is_directory(status)) {
            files[relative] = "folder";
            Collect(root, entry.path(), files);
        } else {
            files[relative] = "kind " + std::to_string(static_cast<int>(status.type()));
        }
    }
}

std::map<std::string, std::string> Snapshot(const fs::path& root)
{
    std::map<std::string, std::string> files;
    Collect(root, root, files);
    return files;
}

CommandResult RunTool(const std::vector<std::string>& arguments) { return RunProgram(TAVELO_PICTURES_TOOL, arguments); }

std::vector<std::string> With(std::vector<std::string> options, const std::vector<std::string>& images)
{
    options.insert(options.end(), images.begin(), images.end());
    return options;
}

// An output the tool must refuse, before reading any picture and without changing anything.
struct BadOutput {
    std::string Name;
    std::string Message;  // part of the one-line error
    // Prepares the folder; returns the command line. An empty result skips the case.
    std::function<std::vector<std::string>(const TempFolder&, const std::vector<std::string>& images)> Setup;
};

std::vector<BadOutput> BadOutputs()
{
    return {
        {"OutputIsAnInput", "is the input picture", [](const TempFolder&, const std::vector<std::string>& images) {
             return With({"--output", images[3]}, images);
         }},
        {"OutputReachesAnInputThroughDotDot", "is the input picture",
         [](const TempFolder& f, const std::vector<std::string>& images) {
             fs::create_directories(f / "in/sub");
             return With({"--output", (f / "in/sub/../p5.bmp").string()}, images);
         }},
        {"OutputIsALinkToAnInput", "which leads to", [](const TempFolder& f, const std::vector<std::string>& images) {
             fs::create_symlink("in/p0.bmp", f / "link.dll");
             return With({"--output", (f / "link.dll").string()}, images);
         }},
        {"OutputIsALinkToALinkToAnInput", "is the input picture",
         [](const TempFolder& f, const std::vector<std::string>& images) {
             fs::create_symlink("../in/p7.bmp", f / "in/second");
             fs::create_symlink("in/second", f / "first");
             return With({"--output", (f / "first").string()}, images);
         }},
        {"OutputIsAHardLinkToAnInput", "is the input picture",
         [](const TempFolder& f, const std::vector<std::string>& images) {
             fs::create_hard_link(images[2], f / "same.dll");
             return With({"--output", (f / "same.dll").string()}, images);
         }},
        {"InputIsALinkToTheOutput", "is the input picture",
         [](const TempFolder& f, std::vector<std::string> images) {
             WriteBytes(f / "redo_dll.dll", Bytes{'o', 'l', 'd'});
             fs::create_symlink("../redo_dll.dll", f / "in/via-link.bmp");
             images[6] = (f / "in/via-link.bmp").string();
             return With({"--output", (f / "redo_dll.dll").string()}, images);
         }},
        {"ExportWouldOverwriteAnInput", "redo04.bmp: is the input picture",
         [](const TempFolder& f, std::vector<std::string> images) {
             fs::rename(images[4], f / "in/redo04.bmp");
             images[4] = (f / "in/redo04.bmp").string();
             return With({"--export-bmp", (f / "in").string()}, images);
         }},
        {"OutputIsAFolder", "is a folder", [](const TempFolder& f, const std::vector<std::string>& images) {
             fs::create_directories(f / "out.dll");
             return With({"--output", (f / "out.dll").string()}, images);
         }},
        {"OutputIsALinkToAFolder", "is a folder", [](const TempFolder& f, const std::vector<std::string>&) {
             fs::create_directories(f / "folder");
             fs::create_symlink("folder", f / "out.dll");
             return std::vector<std::string>{"--output", (f / "out.dll").string()};
         }},
        {"OutputIsAFifo", "is a fifo", [](const TempFolder& f, const std::vector<std::string>& images) {
             if (mkfifo((f / "out.dll").c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
             return With({"--output", (f / "out.dll").string()}, images);
         }},
        {"OutputIsASocket", "is a socket", [](const TempFolder& f, const std::vector<std::string>& images) {
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = (f / "out.dll").string();
             std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
             const bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             close(s);
             if (!bound) throw std::runtime_error("bind failed");
             return With({"--output", path}, images);
         }},
        {"OutputIsADevice", "is a device", [](const TempFolder& f, const std::vector<std::string>& images) {
             // A copy of /dev/null's node inside the scratch folder, so a failure harms nothing.
             if (mknod((f / "out.dll").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) return std::vector<std::string>{};
             return With({"--output", (f / "out.dll").string()}, images);
         }},
        {"OutputLinksGoRoundInCircles", "too many levels", [](const TempFolder& f, const std::vector<std::string>&) {
             fs::create_symlink("b.dll", f / "a.dll");
             fs::create_symlink("a.dll", f / "b.dll");
             return std::vector<std::string>{"--output", (f / "a.dll").string()};
         }},
    };
}

void PrintTo(const BadOutput& c, std::ostream* out) { *out << c.Name; }

class RefusedOutput : public testing::TestWithParam<BadOutput> {};

TEST_P(RefusedOutput, IsRefusedBeforeAnythingIsReadOrWritten)
{
    TempFolder folder;
    const std::vector<std::string> arguments = GetParam().Setup(folder, WriteImages(folder));
    if (arguments.empty()) GTEST_SKIP() << "cannot make this kind of file here";
    const auto before = Snapshot(folder.Path());
    const CommandResult r = RunTool(arguments);
    EXPECT_EQ(r.ExitCode, 1) << r.Errors;
    EXPECT_EQ(r.Errors.rfind("tavelo-pictures: ", 0), 0u) << r.Errors;
    EXPECT_NE(r.Errors.find(GetParam().Message), std::string::npos) << r.Errors;
    EXPECT_EQ(std::count(r.Errors.begin(), r.Errors.end(), '\n'), 1) << r.Errors;
    EXPECT_EQ(Snapshot(folder.Path()), before);
}

TEST(PictureTool, RefusesAnOutputThatIsAnInputBeforeDecodingAnything)
{
    // The third image is damaged: had the tool decoded first, the error would name it instead.
    TempFolder folder;
    std::vector<std::string> images = WriteImages(folder);
    WriteBytes(images[2], Bytes{'B', 'M', 1});
    const CommandResult r = RunTool(With({"--output", images[5]}, images));
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_NE(r.Errors.find("p5.bmp: is the input picture"), std::string::npos) << r.Errors;
    EXPECT_EQ(r.Errors.find("p2.bmp"), std::string::npos) << r.Errors;
}

INSTANTIATE_TEST_SUITE_P(PictureTool, RefusedOutput, testing::ValuesIn(BadOutputs()),
                         [](const auto& info) { return info.param.Name; });

// An output that is fine, and where the library must end up.
struct GoodOutput {
    std::string Name;
    std::string Output;   // as given on the command line, relative to the scratch folder
    std::string Written;  // the regular file that must hold the library afterwards
    std::function<void(const TempFolder&)> Setup;
};

std::vector<GoodOutput> GoodOutputs()
{
    return {
        {"NewFile", "redo_dll.dll", "redo_dll.dll", [](const TempFolder&) {}},
        {"ExistingFile", "redo_dll.dll", "redo_dll.dll",
         [](const TempFolder& f) { WriteBytes(f / "redo_dll.dll", Bytes{'o', 'l', 'd'}); }},
        {"LinkToAFileElsewhere", "redo_dll.dll", "game/lib/redo_dll.dll",
         [](const TempFolder& f) {
             fs::create_directories(f / "game/lib");
             WriteBytes(f / "game/lib/redo_dll.dll", Bytes{'o', 'l', 'd'});
             fs::create_symlink("game/lib/redo_dll.dll", f / "redo_dll.dll");
         }},
        {"AbsoluteLinkToAFile", "redo_dll.dll", "game/real.dll",
         [](const TempFolder& f) {
             fs::create_directories(f / "game");
             WriteBytes(f / "game/real.dll", Bytes{'o', 'l', 'd'});
             fs::create_symlink(f / "game/real.dll", f / "redo_dll.dll");
         }},
        {"ChainOfRelativeLinks", "a/redo_dll.dll", "c/final.dll",
         [](const TempFolder& f) {
             fs::create_directories(f / "a");
             fs::create_directories(f / "b");
             fs::create_directories(f / "c");
             fs::create_symlink("../b/middle.dll", f / "a/redo_dll.dll");
             fs::create_symlink("../c/final.dll", f / "b/middle.dll");
         }},
        {"DanglingLinkGetsItsTarget", "redo_dll.dll", "game/new.dll",
         [](const TempFolder& f) {
             fs::create_directories(f / "game");
             fs::create_symlink("game/new.dll", f / "redo_dll.dll");
         }},
        {"LeftoversOfAnEarlierRunDoNotMatter", "redo_dll.dll", "redo_dll.dll",
         [](const TempFolder& f) {
             for (const char* name : {".redo_dll.dll.XXXXXX", ".redo_dll.dll.abc123", ".redo_dll.dll.Zz9Zz9"})
                 WriteBytes(f / name, Bytes{'s', 't', 'a', 'l', 'e'});
         }},
    };
}

void PrintTo(const GoodOutput& c, std::ostream* out) { *out << c.Name; }

class AcceptedOutput : public testing::TestWithParam<GoodOutput> {};

TEST_P(AcceptedOutput, GetsTheLibraryAndNothingElseChanges)
{
    TempFolder folder;
    const std::vector<std::string> images = WriteImages(folder);
    GetParam().Setup(folder);
    auto expected = Snapshot(folder.Path());
    const CommandResult r = RunTool(With({"--output", (folder / GetParam().Output).string()}, images));
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    EXPECT_EQ(r.Errors, "");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / GetParam().Written)));
    const Bytes library = ReadBytes(folder / GetParam().Written);
    EXPECT_GT(library.size(), 8u * 300 * 900);
    EXPECT_EQ(library[0], 'M');
    // Links stay links, inputs stay as they were, and no temporary file is left anywhere.
    expected[GetParam().Written] = Fingerprint(library);
    EXPECT_EQ(Snapshot(folder.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(PictureTool, AcceptedOutput, testing::ValuesIn(GoodOutputs()),
                         [](const auto& info) { return info.param.Name; });

TEST(PictureTool, AnExistingLibraryKeepsItsPermissions)
{
    TempFolder folder;
    const fs::path output = folder / "redo_dll.dll";
    WriteBytes(output, Bytes{'o', 'l', 'd'});
    fs::permissions(output, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(RunTool({"--output", output.string()}).ExitCode, 0);
    EXPECT_EQ(fs::status(output).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(PictureTool, KilledWhileWritingLeavesNoTemporaryFile)
{
    // SIGXFSZ ends the tool in the middle of writing the new library: the old one stays, and
    // nothing else appears in the folder, not even under a temporary name.
    TempFolder folder;
    const fs::path output = folder / "redo_dll.dll";
    const Bytes before = {'o', 'l', 'd', ' ', 'l', 'i', 'b', 'r', 'a', 'r', 'y'};
    WriteBytes(output, before);
    RunOptions options;
    options.FileSizeLimit = 300000;
    options.KilledByFileLimit = true;
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, {"--output", output.string()}, options);
    EXPECT_EQ(r.Signal, SIGXFSZ) << "exit " << r.ExitCode << ": " << r.Errors;
    EXPECT_TRUE(ReadBytes(output) == before);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"redo_dll.dll"});
}

}
