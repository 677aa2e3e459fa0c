// Test pictures, encoded by libjpeg and libexif themselves, so the readers are checked against
// the libraries' own output.
#include "tests/support/TestImages.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <libexif/exif-data.h>

// Makes RGB pictures in memory and turns them into JPEG and EXIF bytes. EncodeTestJpeg compresses
// pixels such as those of FlatImage and NoiseImage, and can embed an APP1 block such as
// ExifOrientationBlock returns. RepeatedBandJpeg has it encode a band twice, then splices the
// bytes into a picture of any multiple of 16 rows without holding all its pixels.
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
    // Unsigned arithmetic wraps by definition, so a seed gives the same picture on every platform.
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto& p : image.Pixels) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods.
        p = static_cast<std::uint8_t>(state >> 24);
    }
    return image;
}

std::vector<std::uint8_t> EncodeTestJpeg(const RgbImage& image, int quality, bool greyscale,
                                         const std::vector<std::uint8_t>& app1, int restartRows)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Must be in place before jpeg_create_compress, which may already report errors. The standard
    // handler ends the process on a fatal one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates one itself and grows it as needed; it is ours to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.Width);
    info.image_height = static_cast<JDIMENSION>(image.Height);
    info.input_components = greyscale ? 1 : 3;
    info.in_color_space = greyscale ? JCS_GRAYSCALE : JCS_RGB;
    // Reads in_color_space, so that must be set first. Quality and restarts follow, as this call
    // resets them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.restart_in_rows = restartRows;
    jpeg_start_compress(&info, TRUE);
    // Markers are accepted only between jpeg_start_compress and the first scanline. libjpeg adds
    // the marker and length bytes itself, so app1 holds just the payload.
    if (!app1.empty()) jpeg_write_marker(&info, JPEG_APP0 + 1, app1.data(), static_cast<unsigned>(app1.size()));
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.Width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* source = image.At(0, static_cast<int>(info.next_scanline));
        // The weights add up to 1000: white stays 255 and pure red becomes 76245 / 1000 = 76. Only
        // the first Width bytes of row are used.
        if (greyscale)
            for (int x = 0; x < image.Width; ++x)
                row[x] = static_cast<std::uint8_t>((source[3 * x] * 299 + source[3 * x + 1] * 587 + source[3 * x + 2] * 114) / 1000);
        else
            std::copy_n(source, row.size(), row.begin());
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress, and destroying info does not free
    // the buffer.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

namespace {

std::size_t FindMarker(const std::vector<std::uint8_t>& bytes, std::uint8_t marker, std::size_t from = 2)
{
    for (std::size_t i = from; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == marker) return i;
    throw std::runtime_error("JPEG marker not found");
}

}

std::vector<std::uint8_t> RepeatedBandJpeg(const RgbImage& band, int height, int quality)
{
    if (band.Height != 16 || height % 16 != 0) throw std::runtime_error("bands are 16 rows");
    RgbImage two(band.Width, 32);
    std::copy(band.Pixels.begin(), band.Pixels.end(), two.Pixels.begin());
    std::copy(band.Pixels.begin(), band.Pixels.end(), two.Pixels.begin() + static_cast<std::ptrdiff_t>(band.Pixels.size()));
    // Default colour subsampling makes one MCU row 16 pixels high, so a restart after each MCU row
    // falls exactly between the two bands.
    std::vector<std::uint8_t> pair = EncodeTestJpeg(two, quality, false, {}, 1);
    const std::size_t frame = FindMarker(pair, 0xC0);
    // The height follows the marker, length and precision, high byte first: 4000 is stored as 0F
    // A0.
    pair[frame + 5] = static_cast<std::uint8_t>(height >> 8);
    pair[frame + 6] = static_cast<std::uint8_t>(height);
    const std::size_t scan = FindMarker(pair, 0xDA);
    // The segment length counts its own two bytes but not the marker's: a length of 12 puts the
    // data at scan + 14.
    const std::size_t data = scan + 2 + (pair[scan + 2] << 8 | pair[scan + 3]);
    // Within scan data an FF byte is followed by a stuffed 00, so this pair can only be the real
    // marker.
    const std::size_t restart = FindMarker(pair, 0xD0, data);
    // After a restart marker the DC predictions start again, so the second band's data
    // decodes the same wherever it stands.
    const std::vector<std::uint8_t> bandData(pair.begin() + static_cast<std::ptrdiff_t>(restart + 2), pair.end() - 2);
    // Keeps the tables and the changed height; the first band's data is left out.
    std::vector<std::uint8_t> out(pair.begin(), pair.begin() + static_cast<std::ptrdiff_t>(data));
    const int bands = height / 16;
    for (int b = 0; b < bands; ++b) {
        out.insert(out.end(), bandData.begin(), bandData.end());
        if (b + 1 < bands) {
            out.push_back(0xFF);
            // Restart numbers run from D0 to D7 and start over, so the ninth marker is D0 again.
            // None follows the last band.
            out.push_back(static_cast<std::uint8_t>(0xD0 + b % 8));
        }
    }
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

std::vector<std::uint8_t> ExifOrientationBlock(int orientation, bool bigEndian)
{
    ExifData* data = exif_data_new();
    const ExifByteOrder order = bigEndian ? EXIF_BYTE_ORDER_MOTOROLA : EXIF_BYTE_ORDER_INTEL;
    exif_data_set_byte_order(data, order);
    ExifEntry* entry = exif_entry_new();
    // The entry needs its parent before exif_entry_initialize, which takes the byte order from the
    // data it belongs to.
    exif_content_add_entry(data->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
    exif_set_short(entry->data, order, static_cast<ExifShort>(orientation));
    // The directory holds its own reference, so the entry lives on until data is released.
    exif_entry_unref(entry);
    unsigned char* bytes = nullptr;
    unsigned int size = 0;
    // The saved block begins with the "Exif" header, so it can go into an APP1 marker as it is.
    exif_data_save_data(data, &bytes, &size);
    exif_data_unref(data);
    if (bytes == nullptr) throw std::runtime_error("libexif made no EXIF block");
    std::vector<std::uint8_t> block(bytes, bytes + size);
    std::free(bytes);
    return block;
}
