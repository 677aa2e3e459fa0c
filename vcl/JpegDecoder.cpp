// libjpeg reports errors through a callback that must not return, so the callback jumps back to
// the decoding frame, which frees libjpeg's state and only then throws: no C++ exception ever
// crosses libjpeg's C frames, and no C++ object is skipped by the jump.
#include "vcl/JpegDecoder.h"

#include "vcl/Exception.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// The largest picture we agree to decode; the title picture is far below it.
constexpr long MaxPixels = 64L * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr base;  // first, so libjpeg's pointer to it is a pointer to us
    std::jmp_buf resume;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailDecoding(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    errors->base.format_message(cinfo, errors->message);
    std::longjmp(errors->resume, 1);
}

// libjpeg merely warns about damaged data (a premature end included) and goes on with grey or
// garbage; for us a picture that needed a warning is a damaged picture.
void WarningIsError(j_common_ptr cinfo, int level)
{
    if (level < 0) FailDecoding(cinfo);
}

// Everything the jump may land on lives here, in memory owned by the caller.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    DecodedJpeg* out;
    JSAMPLE* row;  // one RGB row, from libjpeg's own pool
};

// Returns false with errors.message filled on any failure.
bool DecodeInto(DecodeState* s, const unsigned char* data, unsigned long size)
{
    s->cinfo.err = jpeg_std_error(&s->errors.base);
    s->errors.base.error_exit = FailDecoding;
    s->errors.base.emit_message = WarningIsError;
    s->errors.message[0] = '\0';
    if (setjmp(s->errors.resume)) {
        jpeg_destroy_decompress(&s->cinfo);
        return false;
    }
    jpeg_create_decompress(&s->cinfo);
    jpeg_mem_src(&s->cinfo, data, size);
    jpeg_read_header(&s->cinfo, TRUE);
    s->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s->cinfo);

    const long width = static_cast<long>(s->cinfo.output_width);
    const long height = static_cast<long>(s->cinfo.output_height);
    if (s->cinfo.output_components != 3 || width <= 0 || height <= 0 || width * height > MaxPixels) {
        std::snprintf(s->errors.message, sizeof s->errors.message, "Unsupported JPEG picture %ld x %ld", width,
                      height);
        jpeg_destroy_decompress(&s->cinfo);
        return false;
    }
    s->out->Width = static_cast<int>(width);
    s->out->Height = static_cast<int>(height);
    s->out->Pixels.resize(static_cast<std::size_t>(width * height));
    s->row = static_cast<JSAMPLE*>(
        (*s->cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&s->cinfo), JPOOL_IMAGE, width * 3));

    while (s->cinfo.output_scanline < s->cinfo.output_height) {
        const long y = static_cast<long>(s->cinfo.output_scanline);
        JSAMPROW rows[1] = {s->row};
        jpeg_read_scanlines(&s->cinfo, rows, 1);
        std::uint32_t* out = s->out->Pixels.data() + y * width;
        for (long x = 0; x < width; ++x) {
            const JSAMPLE* p = s->row + x * 3;
            out[x] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    jpeg_finish_decompress(&s->cinfo);
    jpeg_destroy_decompress(&s->cinfo);
    return true;
}

}  // namespace

DecodedJpeg DecodeJpeg(const void* data, std::size_t size)
{
    if (!data || size == 0) throw EJPEG("JPEG error: no data");
    DecodedJpeg result;
    DecodeState state{};
    state.out = &result;
    if (!DecodeInto(&state, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size)))
        throw EJPEG(String("JPEG error: ") + state.errors.message);
    return result;
}
