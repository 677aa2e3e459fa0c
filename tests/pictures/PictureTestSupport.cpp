// Helpers for the pictures/ tests; child processes run through fork/exec, without a shell.
#include "PictureTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <csignal>

#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Gives the picture tests a disk folder that lives as long as its object, whole-file reads and
// writes, a way to run a program, and images made to order. RunProgram builds on the rest: it
// points the child's stdout and stderr at two files in a ScratchFolder, waits for the child, and
// reads both back with ReadBytes before the folder goes. A folder that cannot be made, a file that
// cannot be opened or a failed fork throws std::runtime_error, while trouble in the child before
// the program starts shows up as an exit code.
ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavelo-pictures-test.XXXXXX").string();
    // mkdtemp replaces the X's in place, so path_ can take the name only after the call.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // With the error_code overload a failed removal is not thrown out of the destructor, which
    // would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::uint64_t fileSizeLimit)
{
    ScratchFolder capture;
    const std::string outPath = (capture / "out").string(), errPath = (capture / "err").string();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // _exit leaves the child without destroying its copy of capture, whose folder the parent
        // still has to read. The caller sees 126 for a failed redirection, 125 for a failed limit
        // and 127 for a failed execv, just as if the program had returned them.
        if (!std::freopen(outPath.c_str(), "wb", stdout) || !std::freopen(errPath.c_str(), "wb", stderr)) _exit(126);
        if (fileSizeLimit != 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
            // The limit holds for the two capture files as well, and like the ignored signal it
            // stays in force across execv.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    CommandResult result;
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadBytes(outPath);
    const std::vector<std::uint8_t> errors = ReadBytes(errPath);
    result.Errors.assign(errors.begin(), errors.end());
    return result;
}

RgbImage FlatImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    RgbImage image(width, height);
    for (std::size_t i = 0; i < image.Pixels.size(); i += 3) {
        image.Pixels[i] = r;
        image.Pixels[i + 1] = g;
        image.Pixels[i + 2] = b;
    }
    return image;
}

RgbImage NoiseImage(int width, int height, std::uint32_t seed)
{
    RgbImage image(width, height);
    // The odd multiplier gives different seeds different starting states. Seed 0 starts at 1, so
    // the next state is 1664525 + 1013904223 = 1015568748, whose top byte makes the first sample
    // 60. The top byte is used because the low bits of such a generator repeat after short cycles.
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto& p : image.Pixels) {
        state = state * 1664525u + 1013904223u;
        p = static_cast<std::uint8_t>(state >> 24);
    }
    return image;
}

std::vector<std::uint8_t> EncodeTestJpeg(const RgbImage& image, int quality, bool greyscale)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.Width);
    info.image_height = static_cast<JDIMENSION>(image.Height);
    info.input_components = greyscale ? 1 : 3;
    info.in_color_space = greyscale ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so it is set first; they also choose a quality, so
    // jpeg_set_quality has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.Width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* source = image.At(0, static_cast<int>(info.next_scanline));
        // The weights add up to 1000, so white stays 255; pure red gives 255 * 299 / 1000 = 76,
        // rounded down. Only the first Width bytes of row are then used.
        if (greyscale)
            for (int x = 0; x < image.Width; ++x)
                row[x] = static_cast<std::uint8_t>((source[3 * x] * 299 + source[3 * x + 1] * 587 + source[3 * x + 2] * 114) / 1000);
        else
            std::copy_n(source, row.size(), row.begin());
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and size are final only after jpeg_finish_compress. libjpeg allocated the memory with
    // malloc, and destroying the compressor does not release it, hence the free below.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}
