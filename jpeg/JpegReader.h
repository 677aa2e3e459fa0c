// Reading JPEG pictures through libjpeg, for the game's title picture and the picture tool,
// without ever letting libjpeg end the process.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <vector>

// A damaged, truncated, oversized or unsupported picture; the message says which, in plain English.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What is known before the first row: the size the rows come in, and the picture's APP1 blocks
// (where EXIF lives) in file order, for a caller that wants its orientation.
struct JpegHeader {
    int Width = 0;
    int Height = 0;
    std::vector<std::span<const std::uint8_t>> App1Blocks;   // valid until Begin returns
};

// The receiving end of a picture decoded row by row, so no one has to hold a whole picture.
class JpegRowSink {
public:
    virtual ~JpegRowSink() = default;
    virtual void Begin(const JpegHeader& header) = 0;
    // The next row, top row first: Width red, green, blue triples.
    virtual void Row(const std::uint8_t* rgb) = 0;
};

struct JpegReadOptions {
    int MaxSide = 0;                // larger pictures are refused before anything is allocated; 0: no limit
    std::uint64_t MaxPixels = 0;    // the same for the area; 0: no limit
    // With a minimum side, libjpeg scales the picture down while decoding, by the smallest of
    // 1/8, 2/8 ... 8/8 that still leaves its shorter side at least that long, so a huge photo
    // never exists at full size. 0: full size.
    int MinimumSide = 0;
};

// Greyscale, colour and CMYK pictures, as RGB rows. Before anything is allocated the header's
// size is checked against the options and against what `fileSize` bytes can hold at all.
// libjpeg's warnings about corrupt data count as damage too, since the picture it would hand
// back has grey holes in it. Throws JpegError; what the sink throws passes through.
void ReadJpegRows(std::FILE* file, std::uint64_t fileSize, const JpegReadOptions& options, JpegRowSink& sink);
void ReadJpegRows(std::span<const std::uint8_t> bytes, const JpegReadOptions& options, JpegRowSink& sink);

// A whole picture in memory, at full size, as 0xFFRRGGBB pixels, rows top-down.
struct JpegPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};
JpegPicture ReadJpegPicture(std::span<const std::uint8_t> bytes, const JpegReadOptions& options = {});
