// Opening a player's picture file, whichever of the readable formats it is in.
#pragma once

#include "picture-tool/RgbImage.h"

#include <filesystem>

// Reads a JPEG or BMP file, told apart by its first bytes, not its name, and returns the
// centre square of the picture as it is meant to be seen (a JPEG's EXIF orientation applied),
// scaled to side x side. The file is read row by row and only the square's rows are kept, so
// memory stays near the size of the result. Throws PictureError naming the file and the
// problem when it cannot be read or decoded.
RgbImage ImportPicture(const std::filesystem::path& path, int side);
