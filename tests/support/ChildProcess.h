// Shared helpers of the picture-tool/ tests: scratch folders, files, child processes, test images.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

struct CommandResult {
    int ExitCode = -1;  // -1 if the command did not exit normally
    int Signal = 0;     // the signal that ended it, if one did
    long PeakKilobytes = 0;  // the child's peak resident memory (ru_maxrss)
    std::vector<std::uint8_t> Out;
    std::string Errors;
    std::string OutText() const { return std::string(Out.begin(), Out.end()); }
};

// How a child process is run beyond its arguments.
struct RunOptions {
    // Non-zero: caps the size of any file the program writes. Writes beyond it fail, which is
    // how a full disk looks to the program; or, with KilledByFileLimit, SIGXFSZ kills it there
    // and then, as any signal could.
    std::uint64_t FileSizeLimit = 0;
    bool KilledByFileLimit = false;
    // Environment changes: NAME=value sets, a bare NAME removes.
    std::vector<std::string> Environment;
};

// Runs a program with arguments (no shell quoting needed) and collects both output streams.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const RunOptions& options = {});
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::uint64_t fileSizeLimit);

// A width x height image of one colour.
RgbImage FlatImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Pixels from a fixed pseudo-random sequence.
RgbImage NoiseImage(int width, int height, std::uint32_t seed);

// A baseline JPEG of `image` made with libjpeg, in colour or converted to greyscale; `app1`,
// when given, is written as an APP1 block (an EXIF block starts with "Exif\0\0"); a non-zero
// restartRows puts a restart marker after every that many rows of blocks.
std::vector<std::uint8_t> EncodeTestJpeg(const RgbImage& image, int quality, bool greyscale = false,
                                         const std::vector<std::uint8_t>& app1 = {}, int restartRows = 0);

// A colour JPEG `height` pixels tall (a multiple of 16) whose every 16-row band is `band`
// (band.Height must be 16): libjpeg encodes two bands with a restart marker between them,
// and the second band's data is repeated, so a huge picture costs milliseconds to make.
std::vector<std::uint8_t> RepeatedBandJpeg(const RgbImage& band, int height, int quality);

// An EXIF block holding just the orientation tag, made by libexif, in Motorola (big-endian)
// or Intel byte order.
std::vector<std::uint8_t> ExifOrientationBlock(int orientation, bool bigEndian);
