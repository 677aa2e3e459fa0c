// The picture library as Windows' own loader reads it, for comparing with the game's reader. Kept
// apart from the reader's headers: <windows.h> and winapi/Win32Types.h never meet in one file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SystemPicture {
    std::vector<std::uint8_t> ResourceBytes;  // FindResource + LoadResource + LockResource
    int Width = 0;                            // LoadImage, then GetDIBits at 32 bits, top row first
    int Height = 0;
    std::vector<std::uint32_t> Pixels;        // 0xFFRRGGBB
    std::string Error;                        // what failed; empty when all went well
};

// Opens the file as a data file (no code of it runs), reads bitmap resource `name` both ways and
// releases the module again.
SystemPicture ReadWithSystemLoader(const std::string& utf8Path, const std::string& name);
