// libjpeg's errors come back here by longjmp; everything that must survive the jump lives in
// one Decoding object outside the frame that called setjmp.
#include "JpegReader.h"

#include "BmpReader.h"
#include "PictureError.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace {

struct Decoding {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Escape{};
    bool Created = false;
    std::string Problem;
    std::vector<std::uint8_t> Row;  // one CMYK row before conversion
    RgbImage Image;
};

Decoding& DecodingOf(j_common_ptr info) { return *static_cast<Decoding*>(info->client_data); }

extern "C" void StopOnError(j_common_ptr info)
{
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    Decoding& d = DecodingOf(info);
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

// Returns false with d.Problem set when libjpeg gave up or the picture is unusable.
bool Decode(Decoding& d, std::span<const std::uint8_t> file)
{
    if (setjmp(d.Escape) != 0) return false;
    jpeg_create_decompress(&d.Info);
    d.Created = true;
    d.Info.client_data = &d;
    jpeg_mem_src(&d.Info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&d.Info, TRUE);
    if (d.Info.image_width > MaxImageSide || d.Info.image_height > MaxImageSide) {
        d.Problem = "JPEG picture is too large";
        return false;
    }
    const bool cmyk = d.Info.jpeg_color_space == JCS_CMYK || d.Info.jpeg_color_space == JCS_YCCK;
    d.Info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&d.Info);
    d.Image = RgbImage(static_cast<int>(d.Info.output_width), static_cast<int>(d.Info.output_height));
    d.Row.resize(static_cast<std::size_t>(d.Info.output_width) * 4);
    while (d.Info.output_scanline < d.Info.output_height) {
        const int y = static_cast<int>(d.Info.output_scanline);
        JSAMPROW row = cmyk ? d.Row.data() : d.Image.At(0, y);
        jpeg_read_scanlines(&d.Info, &row, 1);
        if (cmyk) CmykRowToRgb(d.Row.data(), d.Image.At(0, y), d.Image.Width, d.Info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&d.Info);
    return true;
}

}

RgbImage DecodeJpeg(std::span<const std::uint8_t> file)
{
    if (file.size() < 3 || file[0] != 0xFF || file[1] != 0xD8) throw PictureError("not a JPEG file");
    Decoding d;
    d.Info.err = jpeg_std_error(&d.Errors);
    d.Errors.error_exit = StopOnError;
    d.Errors.emit_message = StopOnWarning;
    d.Info.client_data = &d;
    const bool ok = Decode(d, file);
    if (d.Created) jpeg_destroy_decompress(&d.Info);
    if (!ok) throw PictureError(d.Problem);
    return std::move(d.Image);
}
