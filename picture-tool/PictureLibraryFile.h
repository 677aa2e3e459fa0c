// What the game expects of its picture library: eight 300 x 300 bitmaps named REDO00 to REDO07.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int PictureCount = 8;
inline constexpr int PictureSide = 300;
// The file name the game's module search looks for.
inline constexpr const char* PictureLibraryFileName = "redo_dll.dll";

// "REDO00" .. "REDO07" for index 0 .. 7.
std::string PictureResourceName(int index);

// The DLL holding `pictures` in order as bitmap resources REDO00 onwards. Throws PictureError
// unless there are exactly PictureCount pictures.
std::vector<std::uint8_t> BuildPictureLibrary(const std::vector<RgbImage>& pictures);
