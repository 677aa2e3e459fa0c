// libexif parses the block; only the one tag is taken from it.
#include "picture-tool/ExifOrientation.h"

#include <cstring>

#include <libexif/exif-data.h>

bool IsExifBlock(std::span<const std::uint8_t> app1)
{
    static const std::uint8_t signature[] = {'E', 'x', 'i', 'f', 0, 0};
    return app1.size() >= sizeof signature && std::memcmp(app1.data(), signature, sizeof signature) == 0;
}

Orientation ReadExifOrientation(std::span<const std::uint8_t> app1)
{
    if (!IsExifBlock(app1)) return Orientation::Upright;
    ExifData* data = exif_data_new();
    if (data == nullptr) return Orientation::Upright;
    // Read as it is: no repairs, no thumbnails' worth of work beyond parsing.
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data, app1.data(), static_cast<unsigned int>(app1.size()));
    int value = 1;
    if (ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
        entry != nullptr && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->data != nullptr &&
        entry->size >= 2)
        value = exif_get_short(entry->data, exif_data_get_byte_order(data));
    exif_data_unref(data);
    return value >= 1 && value <= 8 ? static_cast<Orientation>(value) : Orientation::Upright;
}
