// Opening a player's picture file, whichever of the readable formats it is in.
#pragma once

#include "RgbImage.h"

#include <filesystem>

// Reads a JPEG or BMP file, told apart by its first bytes, not its name. Throws PictureError
// naming the file and the problem when it cannot be read or decoded.
RgbImage ReadImageFile(const std::filesystem::path& path);
