// The tool's memory follows the work (eight 300 x 300 results), not the size a picture's
// header claims: measured as the peak resident memory of a real run, through peak_memory.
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

constexpr int Huge = 16384;

// A 16384 x 16384 JPEG, one colour wash per file so the eight differ.
Bytes HugeJpeg(int index)
{
    RgbImage band(Huge, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < Huge; ++x) {
            std::uint8_t* p = band.At(x, y);
            p[0] = static_cast<std::uint8_t>(x / 64);
            p[1] = static_cast<std::uint8_t>(30 * index);
            p[2] = static_cast<std::uint8_t>(255 - x / 64);
        }
    return RepeatedBandJpeg(band, Huge, 30);
}

// 161 bytes of greyscale JPEG whose frame says 16384 x 16384: quantisation table, frame,
// scan header, a little scan data and the end marker.
Bytes LyingJpeg()
{
    Bytes file = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
    file.resize(file.size() + 64, 1);
    const Bytes frame = {0xFF, 0xC0, 0x00, 0x0B, 0x08, Huge >> 8, Huge & 0xFF, Huge >> 8, Huge & 0xFF, 0x01, 0x01, 0x11, 0x00};
    const Bytes scan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
    file.insert(file.end(), frame.begin(), frame.end());
    file.insert(file.end(), scan.begin(), scan.end());
    file.resize(159, 0x00);
    file.push_back(0xFF);
    file.push_back(0xD9);
    return file;
}

// A 1-bit 16384 x 16384 BMP (32 MB): its full-colour picture would be 768 MB.
Bytes HugeOneBitBmp()
{
    const std::uint64_t stride = Huge / 8;
    Bytes file;
    auto put = [&file](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    file.push_back('B');
    file.push_back('M');
    put(14 + 40 + 8 + stride * Huge, 4);
    put(0, 4);
    put(14 + 40 + 8, 4);
    put(40, 4);
    put(Huge, 4);
    put(Huge, 4);
    put(1, 2);
    put(1, 2);
    put(0, 4);
    put(stride * Huge, 4);
    put(2835, 4);
    put(2835, 4);
    put(2, 4);
    put(0, 4);
    put(0x00204080, 4);
    put(0x00F0E0D0, 4);
    file.resize(file.size() + stride * Huge, 0x5A);
    return file;
}

struct MemoryCase {
    std::string Name;
    long LimitKilobytes;
    int ExitCode;
    std::string Message;  // part of the error for a refusal
    std::function<std::vector<std::string>(const TempFolder&)> Images;
};

std::vector<std::string> Eight(const std::string& path) { return std::vector<std::string>(PictureCount, path); }

std::vector<MemoryCase> MemoryCases()
{
    return {
        {"EightHugeJpegs", 100 * 1024, 0, "",
         [](const TempFolder& f) {
             std::vector<std::string> paths;
             for (int i = 0; i < PictureCount; ++i) {
                 paths.push_back((f / ("huge" + std::to_string(i) + ".jpg")).string());
                 WriteBytes(paths.back(), HugeJpeg(i));
             }
             return paths;
         }},
        {"LyingJpegHeader", 10 * 1024, 1, "more than its 161 bytes can hold",
         [](const TempFolder& f) {
             WriteBytes(f / "liar.jpg", LyingJpeg());
             return Eight((f / "liar.jpg").string());
         }},
        {"HugeOneBitBmp", 100 * 1024, 0, "",
         [](const TempFolder& f) {
             WriteBytes(f / "huge.bmp", HugeOneBitBmp());
             return Eight((f / "huge.bmp").string());
         }},
        {"LyingBmpHeader", 10 * 1024, 1, "truncated BMP file",
         [](const TempFolder& f) {
             Bytes small = HugeOneBitBmp();
             small.resize(4096);
             WriteBytes(f / "liar.bmp", small);
             return Eight((f / "liar.bmp").string());
         }},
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

// The sanitizers' own bookkeeping costs some 20 MB before the tool does anything; there the
// bound is counted on top of what the tool takes to print its help.
long Allowance()
{
#ifdef TAVELO_SANITIZED
    static const long idle = PeakOf({TAVELO_PICTURES_TOOL, "--help"});
    return idle;
#else
    return 0;
#endif
}

class PeakMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(PeakMemory, StaysWithinItsBound)
{
    TempFolder folder;
    const MemoryCase& c = GetParam();
    std::vector<std::string> arguments = {TAVELO_PICTURES_TOOL, "--output", (folder / "redo_dll.dll").string()};
    const std::vector<std::string> images = c.Images(folder);
    if (c.Name == "LyingJpegHeader") {
        ASSERT_EQ(std::filesystem::file_size(images[0]), 161u);
    }
    arguments.insert(arguments.end(), images.begin(), images.end());
    CommandResult r;
    const long peak = PeakOf(arguments, &r);
    const long allowance = Allowance();
    std::cout << "[ figure   ] " << c.Name << ": peak resident memory " << peak / 1024.0 << " MB (bound "
              << c.LimitKilobytes / 1024 << " MB";
    if (allowance != 0) std::cout << " + " << allowance / 1024.0 << " MB the sanitized tool takes idle";
    std::cout << ")" << std::endl;
    RecordProperty("PeakKilobytes", std::to_string(peak));
    EXPECT_EQ(r.ExitCode, c.ExitCode) << r.Errors;
    if (!c.Message.empty()) {
        EXPECT_NE(r.Errors.find(c.Message), std::string::npos) << r.Errors;
    }
    EXPECT_LT(peak, c.LimitKilobytes + allowance);
    if (c.ExitCode == 0) {
        EXPECT_GT(std::filesystem::file_size(folder / "redo_dll.dll"), 8u * 300 * 900);
    }
}

INSTANTIATE_TEST_SUITE_P(PictureTool, PeakMemory, testing::ValuesIn(MemoryCases()),
                         [](const auto& info) { return info.param.Name; });

}
