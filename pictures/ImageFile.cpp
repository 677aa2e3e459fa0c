// Reads the whole file, then hands it to the reader its signature names.
#include "ImageFile.h"

#include "BmpReader.h"
#include "JpegReader.h"
#include "PictureError.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Far above any sensible photo; a bigger file is refused before it is read into memory.
constexpr std::uintmax_t MaxFileBytes = 256u << 20;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) throw PictureError("is a folder, not a picture");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw PictureError("cannot open the file");
    if (size > MaxFileBytes) throw PictureError("file is too large");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PictureError("cannot open the file");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw PictureError("cannot read the file");
    return bytes;
}

}

RgbImage ReadImageFile(const std::filesystem::path& path)
{
    try {
        const std::vector<std::uint8_t> bytes = ReadAll(path);
        if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return DecodeJpeg(bytes);
        if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes);
        throw PictureError(bytes.empty() ? "the file is empty" : "neither a JPEG nor a BMP picture");
    } catch (const PictureError& e) {
        throw PictureError(path.string() + ": " + e.what());
    }
}
