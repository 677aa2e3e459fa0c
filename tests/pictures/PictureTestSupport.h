// Shared helpers of the pictures/ tests: scratch folders, files, child processes, test images.
#pragma once

#include "RgbImage.h"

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
    std::vector<std::uint8_t> Out;
    std::string Errors;
    std::string OutText() const { return std::string(Out.begin(), Out.end()); }
};

// Runs a program with arguments (no shell quoting needed) and collects both output streams.
// A non-zero fileSizeLimit caps the size of any file the program writes: writes beyond it fail,
// which is how a full disk looks to the program.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::uint64_t fileSizeLimit = 0);

// A width x height image of one colour.
RgbImage FlatImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Pixels from a fixed pseudo-random sequence.
RgbImage NoiseImage(int width, int height, std::uint32_t seed);

// A baseline JPEG of `image` made with libjpeg, in colour or converted to greyscale.
std::vector<std::uint8_t> EncodeTestJpeg(const RgbImage& image, int quality, bool greyscale = false);
