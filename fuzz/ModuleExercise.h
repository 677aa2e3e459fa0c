// One pass over a module's bytes the way the game uses them; shared by the fuzzer and the replay test.
#pragma once

#include "winapi/Win32Types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ExerciseReport {
    bool Loaded = false;
    int Found = 0;      // distinct bitmap resources whose bytes were handed out
    int Decoded = 0;    // of those, decoded to an image
    int Refused = 0;    // of those, refused with DibError
    int Skipped = 0;    // of those, left undecoded once enough had been decoded
    // Promises the reader broke on this input (an image whose size does not add up, a handle
    // that changes between lookups …); empty for every input, hostile or not.
    std::vector<std::string> Faults;
};

// Loads the bytes as a module, looks up "redo00".."redo07" and every bitmap the type directory
// lists (the first ones, to bound the work), and decodes each distinct resource once.
ExerciseReport ExerciseModule(const std::uint8_t* data, std::size_t size);
// The same pass over a module already loaded from `file` (nullptr: nothing loaded); frees the
// module. Every resource's bytes must be the file's bytes at its place; a file cut short after
// loading is given as the part it still holds.
ExerciseReport ExerciseLoadedModule(HMODULE module, std::span<const std::uint8_t> file);
