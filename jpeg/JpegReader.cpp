// libjpeg's errors come back here by longjmp; everything that must survive the jump lives in
// one Decoding object outside the frame that called setjmp, and that frame holds nothing with
// a destructor.
#include "jpeg/JpegReader.h"

#include <algorithm>
#include <csetjmp>
#include <string>
#include <utility>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// What libjpeg may take for the whole-picture coefficient buffers of a progressive or
// multi-scan file; past it libjpeg stops with "backing store not supported".
constexpr long MaxCoefficientBytes = 256L << 20;

struct Decoding {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Escape{};
    bool Created = false;
    std::string Problem;
    std::vector<std::uint8_t> Raw;  // one row as libjpeg gives it
    std::vector<std::uint8_t> Rgb;  // one row converted
    std::uint64_t FileSize = 0;
    JpegReadOptions Options;
    JpegRowSink* Sink = nullptr;

    ~Decoding()
    {
        if (Created) jpeg_destroy_decompress(&Info);
    }
};

Decoding& DecodingOf(j_common_ptr info) { return *static_cast<Decoding*>(info->client_data); }

extern "C" void StopOnError(j_common_ptr info)
{
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    Decoding& d = DecodingOf(info);
    if (info->err->msg_code == JERR_NO_BACKING_STORE)
        d.Problem = "JPEG picture is too large to decode (its progressive layers need more than " +
                    std::to_string(MaxCoefficientBytes >> 20) + " MB)";
    else
        d.Problem = std::string("damaged JPEG file: ") + text;
    std::longjmp(d.Escape, 1);
}

// Level -1 is a warning about corrupt data; higher levels are trace chatter to ignore.
extern "C" void StopOnWarning(j_common_ptr info, int level)
{
    if (level < 0) StopOnError(info);
}

// CMYK as Adobe writes it is stored inverted: 255 means no ink.
void CmykRowToRgb(const std::uint8_t* cmyk, std::uint8_t* rgb, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const int ink = inverted ? cmyk[c] : 255 - cmyk[c];
            rgb[c] = static_cast<std::uint8_t>((ink * k + 127) / 255);
        }
    }
}

// Every Huffman-coded block costs at least one bit for its DC value, and every component is
// coded in full, so a file cannot be smaller than the block count of its smallest component
// in bits. (Arithmetic coding can go below that; its memory is bounded by the cap instead.)
void CheckHeader(const Decoding& d)
{
    const jpeg_decompress_struct& info = d.Info;
    const std::string size = std::to_string(info.image_width) + " x " + std::to_string(info.image_height);
    const int maxSide = d.Options.MaxSide;
    if (maxSide > 0 && (info.image_width > static_cast<JDIMENSION>(maxSide) || info.image_height > static_cast<JDIMENSION>(maxSide)))
        throw JpegError("JPEG picture of " + size + " pixels is too large (at most " + std::to_string(maxSide) + " a side)");
    if (d.Options.MaxPixels > 0 && std::uint64_t{info.image_width} * info.image_height > d.Options.MaxPixels)
        throw JpegError("JPEG picture of " + size + " pixels is too large (at most " + std::to_string(d.Options.MaxPixels) +
                        " pixels)");
    if (info.arith_code || d.FileSize == 0) return;
    std::uint64_t fewestBlocks = UINT64_MAX;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        fewestBlocks = std::min<std::uint64_t>(
            fewestBlocks, static_cast<std::uint64_t>(component.width_in_blocks) * component.height_in_blocks);
    }
    if (fewestBlocks / 8 > d.FileSize)
        throw JpegError("JPEG header claims " + size + " pixels, more than its " + std::to_string(d.FileSize) +
                        " bytes can hold");
}

std::vector<std::span<const std::uint8_t>> App1Blocks(jpeg_saved_marker_ptr marker)
{
    std::vector<std::span<const std::uint8_t>> blocks;
    for (; marker != nullptr; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1) blocks.emplace_back(marker->data, marker->data_length);
    return blocks;
}

// The smallest n/8 scale whose shorter output side still reaches the minimum.
void ChooseScale(Decoding& d)
{
    d.Info.scale_denom = 8;
    for (unsigned n = 1; n <= 8; ++n) {
        d.Info.scale_num = n;
        jpeg_calc_output_dimensions(&d.Info);
        if (d.Options.MinimumSide <= 0 && n < 8) continue;
        if (std::min(d.Info.output_width, d.Info.output_height) >= static_cast<JDIMENSION>(d.Options.MinimumSide)) return;
    }
}

// Returns false with d.Problem set when libjpeg gave up; our own refusals are thrown.
bool Decode(Decoding& d)
{
    if (setjmp(d.Escape) != 0) return false;
    d.Info.mem->max_memory_to_use = MaxCoefficientBytes;
    jpeg_save_markers(&d.Info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&d.Info, TRUE);
    CheckHeader(d);
    const bool cmyk = d.Info.jpeg_color_space == JCS_CMYK || d.Info.jpeg_color_space == JCS_YCCK;
    d.Info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    ChooseScale(d);
    jpeg_start_decompress(&d.Info);
    const int width = static_cast<int>(d.Info.output_width);
    d.Raw.resize(static_cast<std::size_t>(width) * (cmyk ? 4 : 3));
    if (cmyk) d.Rgb.resize(static_cast<std::size_t>(width) * 3);
    d.Sink->Begin({width, static_cast<int>(d.Info.output_height), App1Blocks(d.Info.marker_list)});
    while (d.Info.output_scanline < d.Info.output_height) {
        JSAMPROW row = d.Raw.data();
        jpeg_read_scanlines(&d.Info, &row, 1);
        if (cmyk) CmykRowToRgb(d.Raw.data(), d.Rgb.data(), width, d.Info.saw_Adobe_marker);
        d.Sink->Row(cmyk ? d.Rgb.data() : d.Raw.data());
    }
    jpeg_finish_decompress(&d.Info);
    return true;
}

template <typename Source>
void Run(Decoding& d, Source attach)
{
    d.Info.err = jpeg_std_error(&d.Errors);
    d.Errors.error_exit = StopOnError;
    d.Errors.emit_message = StopOnWarning;
    d.Info.client_data = &d;
    if (setjmp(d.Escape) != 0) throw JpegError(d.Problem);
    jpeg_create_decompress(&d.Info);
    d.Created = true;
    d.Info.client_data = &d;
    attach(d.Info);
    if (!Decode(d)) throw JpegError(d.Problem);
}

// Keeps every row, as 0xFFRRGGBB pixels.
class WholePicture : public JpegRowSink {
public:
    void Begin(const JpegHeader& header) override
    {
        Picture.Width = header.Width;
        Picture.Height = header.Height;
        Picture.Pixels.resize(static_cast<std::size_t>(header.Width) * static_cast<std::size_t>(header.Height));
        next_ = Picture.Pixels.data();
    }
    void Row(const std::uint8_t* rgb) override
    {
        for (int x = 0; x < Picture.Width; ++x, rgb += 3)
            *next_++ = 0xFF000000u | std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
    }

    JpegPicture Picture;

private:
    std::uint32_t* next_ = nullptr;
};

}

void ReadJpegRows(std::FILE* file, std::uint64_t fileSize, const JpegReadOptions& options, JpegRowSink& sink)
{
    Decoding d;
    d.FileSize = fileSize;
    d.Options = options;
    d.Sink = &sink;
    Run(d, [file](jpeg_decompress_struct& info) { jpeg_stdio_src(&info, file); });
}

void ReadJpegRows(std::span<const std::uint8_t> bytes, const JpegReadOptions& options, JpegRowSink& sink)
{
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8) throw JpegError("not a JPEG file");
    Decoding d;
    d.FileSize = bytes.size();
    d.Options = options;
    d.Sink = &sink;
    Run(d, [bytes](jpeg_decompress_struct& info) {
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    });
}

JpegPicture ReadJpegPicture(std::span<const std::uint8_t> bytes, const JpegReadOptions& options)
{
    WholePicture whole;
    ReadJpegRows(bytes, options, whole);
    return std::move(whole.Picture);
}
