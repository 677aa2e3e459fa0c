// The tool's memory follows the work (eight 300 x 300 results), not the size a picture's
// header claims: measured as the peak resident memory of a real run, through peak_memory.
//
// The optimised build measures eight 16384 x 16384 pictures against a fixed bound. Under the
// sanitizers every pixel costs some fifty times more and the sanitizer's own bookkeeping adds
// tens of megabytes that vary from machine to machine, so there the same code paths run on
// 2048 x 2048 pictures and the bound is on growth: the run with big pictures may take no more
// than half of one such picture in colour over the same run with 256 x 256 pictures. Holding
// even one picture whole would cross that line.
#include "picture-tool/DibEncoder.h"
#include "picture-tool/PictureLibraryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

#ifdef TAVELO_SANITIZED
constexpr bool Sanitized = true;
constexpr int Huge = 2048;
#else
constexpr bool Sanitized = false;
constexpr int Huge = 16384;
#endif
// The small twin of a big run, under the sanitizers.
constexpr int Small = 256;
// What a side x side picture takes in colour, in kilobytes.
constexpr long ColourKilobytes(long side) { return side * side * 3 / 1024; }

// A side x side JPEG, one colour wash per file so the eight differ.
Bytes WashJpeg(int side, int index)
{
    RgbImage band(side, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < side; ++x) {
            std::uint8_t* p = band.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 256 / side);
            p[1] = static_cast<std::uint8_t>(30 * index);
            p[2] = static_cast<std::uint8_t>(255 - x * 256 / side);
        }
    return RepeatedBandJpeg(band, side, 30);
}

constexpr int Claimed = 16384;

// 161 bytes of greyscale JPEG whose frame says 16384 x 16384: quantisation table, frame,
// scan header, a little scan data and the end marker.
Bytes LyingJpeg()
{
    Bytes file = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
    file.resize(file.size() + 64, 1);
    const Bytes frame = {0xFF, 0xC0, 0x00, 0x0B, 0x08, Claimed >> 8, Claimed & 0xFF, Claimed >> 8, Claimed & 0xFF, 0x01, 0x01, 0x11, 0x00};
    const Bytes scan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
    file.insert(file.end(), frame.begin(), frame.end());
    file.insert(file.end(), scan.begin(), scan.end());
    file.resize(159, 0x00);
    file.push_back(0xFF);
    file.push_back(0xD9);
    return file;
}

// A 1-bit side x side BMP: at 16384 a side, 32 MB whose full-colour picture would be 768 MB.
Bytes OneBitBmp(int side)
{
    const std::uint64_t stride = static_cast<std::uint64_t>(side) / 8;
    Bytes file;
    auto put = [&file](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    file.push_back('B');
    file.push_back('M');
    put(14 + 40 + 8 + stride * side, 4);
    put(0, 4);
    put(14 + 40 + 8, 4);
    put(40, 4);
    put(static_cast<std::uint64_t>(side), 4);
    put(static_cast<std::uint64_t>(side), 4);
    put(1, 2);
    put(1, 2);
    put(0, 4);
    put(stride * side, 4);
    put(2835, 4);
    put(2835, 4);
    put(2, 4);
    put(0, 4);
    put(0x00204080, 4);
    put(0x00F0E0D0, 4);
    file.resize(file.size() + stride * side, 0x5A);
    return file;
}

struct MemoryCase {
    std::string Name;
    long LimitKilobytes;  // the bound in the optimised build
    int ExitCode;
    std::string Message;  // part of the error for a refusal
    // The eight images, written into the folder; `side` is the size of a big picture.
    std::function<std::vector<std::string>(const TempFolder&, int side)> Images;
    bool Big;  // eight big pictures: under the sanitizers, measured against a small twin
};

std::vector<std::string> Eight(const std::string& path) { return std::vector<std::string>(PictureCount, path); }

std::vector<MemoryCase> MemoryCases()
{
    return {
        {"EightHugeJpegs", 100 * 1024, 0, "",
         [](const TempFolder& f, int side) {
             std::vector<std::string> paths;
             for (int i = 0; i < PictureCount; ++i) {
                 paths.push_back((f / ("wash" + std::to_string(side) + "-" + std::to_string(i) + ".jpg")).string());
                 WriteBytes(paths.back(), WashJpeg(side, i));
             }
             return paths;
         },
         true},
        {"LyingJpegHeader", 10 * 1024, 1, "more than its 161 bytes can hold",
         [](const TempFolder& f, int) {
             WriteBytes(f / "liar.jpg", LyingJpeg());
             return Eight((f / "liar.jpg").string());
         },
         false},
        {"HugeOneBitBmp", 100 * 1024, 0, "",
         [](const TempFolder& f, int side) {
             const auto path = f / ("one-bit" + std::to_string(side) + ".bmp");
             WriteBytes(path, OneBitBmp(side));
             return Eight(path.string());
         },
         true},
        {"LyingBmpHeader", 10 * 1024, 1, "truncated BMP file",
         [](const TempFolder& f, int) {
             Bytes small = OneBitBmp(Claimed);
             small.resize(4096);
             WriteBytes(f / "liar.bmp", small);
             return Eight((f / "liar.bmp").string());
         },
         false},
    };
}

void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.Name; }

long PeakOf(const std::vector<std::string>& arguments, CommandResult* result = nullptr)
{
    const CommandResult r = RunProgram(TAVELO_PEAK_MEMORY, arguments);
    const std::string out = r.OutText();
    const auto at = out.rfind("peak-kilobytes ");
    if (result != nullptr) *result = r;
    if (at == std::string::npos) throw std::runtime_error("peak_memory printed no figure: " + out);
    return std::stol(out.substr(at + 15));
}

// The tool run on the case's images, big pictures `side` a side: its peak memory and result.
long PeakOfRun(const MemoryCase& c, const TempFolder& folder, int side, CommandResult& result)
{
    std::vector<std::string> arguments = {TAVELO_PICTURES_TOOL, "--output", (folder / "redo_dll.dll").string()};
    const std::vector<std::string> images = c.Images(folder, side);
    arguments.insert(arguments.end(), images.begin(), images.end());
    return PeakOf(arguments, &result);
}

// Under the sanitizers a fixed bound counts on top of what the tool takes to print its help.
long IdleAllowance()
{
    static const long idle = Sanitized ? PeakOf({TAVELO_PICTURES_TOOL, "--help"}) : 0;
    return idle;
}

class PeakMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(PeakMemory, StaysWithinItsBound)
{
    TempFolder folder;
    const MemoryCase& c = GetParam();
    if (c.Name == "LyingJpegHeader") {
        ASSERT_EQ(LyingJpeg().size(), 161u);
    }
    CommandResult r;
    const long peak = PeakOfRun(c, folder, Huge, r);
    EXPECT_EQ(r.ExitCode, c.ExitCode) << r.Errors;
    if (!c.Message.empty()) {
        EXPECT_NE(r.Errors.find(c.Message), std::string::npos) << r.Errors;
    }
    if (c.ExitCode == 0) {
        EXPECT_GT(std::filesystem::file_size(folder / "redo_dll.dll"), 8u * 300 * 900);
    }

    long limit = c.LimitKilobytes;
    std::string bound = std::to_string(c.LimitKilobytes / 1024) + " MB";
    if (Sanitized && c.Big) {
        CommandResult twin;
        const long small = PeakOfRun(c, folder, Small, twin);
        ASSERT_EQ(twin.ExitCode, 0) << twin.Errors;
        limit = small + ColourKilobytes(Huge) / 2;
        bound = "the same run on " + std::to_string(Small) + "-pixel pictures, " + std::to_string(small / 1024) +
                " MB, + half a " + std::to_string(Huge) + "-pixel picture in colour, " +
                std::to_string(ColourKilobytes(Huge) / 2 / 1024) + " MB";
    } else if (Sanitized) {
        limit += IdleAllowance();
        bound += " + " + std::to_string(IdleAllowance() / 1024) + " MB the sanitized tool takes idle";
    }
    std::cout << "[ figure   ] " << c.Name << ", " << Huge << "-pixel pictures: peak resident memory "
              << peak / 1024.0 << " MB (bound: " << bound << ")" << std::endl;
    RecordProperty("PeakKilobytes", std::to_string(peak));
    EXPECT_LT(peak, limit);
}

INSTANTIATE_TEST_SUITE_P(PictureTool, PeakMemory, testing::ValuesIn(MemoryCases()),
                         [](const auto& info) { return info.param.Name; });

}
