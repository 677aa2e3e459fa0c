// Opens the file once, checks what it is, then streams it through the reader its signature names.
#include "picture-tool/ImageFile.h"

#include "picture-tool/BmpReader.h"
#include "picture-tool/ByteSource.h"
#include "picture-tool/JpegImport.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/SquareFitter.h"

#include "picture-tool/ReadOnlyFile.h"
#include "winapi/Utf8Path.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Far above any sensible photo; a bigger file is refused before it is read.
constexpr std::uintmax_t MaxFileBytes = 256u << 20;

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) : fd_(OpenForReading(path)) {}
    ~OpenFile()
    {
        if (stream_ != nullptr)
            std::fclose(stream_);
        else if (fd_ >= 0)
            CloseFile(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return fd_; }
    // The same file as a stdio stream, owned from then on by this object.
    std::FILE* Stream()
    {
        if (stream_ == nullptr) stream_ = StreamOfFile(fd_);
        if (stream_ == nullptr) throw PictureError(std::string("cannot read the file: ") + std::strerror(errno));
        return stream_;
    }

private:
    int fd_;
    std::FILE* stream_ = nullptr;
};

RgbImage Import(const std::filesystem::path& path, int side)
{
    // Windows opens no folder as a file: say what it is rather than "permission denied".
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw PictureError("is a folder, not a picture");
    OpenFile file(path);
    if (file.Fd() < 0) throw PictureError(std::string("cannot open the file: ") + std::strerror(errno));
    ReadOnlyFileInfo info;
    if (!DescribeOpenFile(file.Fd(), info)) throw PictureError(std::string("cannot open the file: ") + std::strerror(errno));
    if (info.IsFolder) throw PictureError("is a folder, not a picture");
    if (!info.IsRegular) throw PictureError("is not a regular file, so not a picture");
    const std::uint64_t size = info.Size;
    if (size == 0) throw PictureError("the file is empty");
    if (size > MaxFileBytes) throw PictureError("file is too large");
    std::uint8_t magic[2] = {};
    FileSource bytes(file.Fd(), size);
    if (size >= 2) bytes.Read(0, 2, magic);
    CentreSquareSink square(side);
    if (size >= 2 && magic[0] == 0xFF && magic[1] == 0xD8) {
        DecodeJpegRows(file.Stream(), size, side, square);
    } else if (size >= 2 && magic[0] == 'B' && magic[1] == 'M') {
        DecodeBmpRows(bytes, square);
    } else {
        throw PictureError("neither a JPEG nor a BMP picture");
    }
    return square.Result();
}

}

RgbImage ImportPicture(const std::filesystem::path& path, int side)
{
    try {
        return Import(path, side);
    } catch (const PictureError& e) {
        throw PictureError(Utf8FromPath(path) + ": " + e.what());
    }
}
