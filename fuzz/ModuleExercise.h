// One pass over a module's bytes the way the game uses them; shared by the fuzzer and the replay test.
#pragma once

#include "winapi/WinTypes.h"

#include <cstddef>
#include <cstdint>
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
// The same pass over a module already loaded (nullptr: nothing loaded); frees the module.
ExerciseReport ExerciseLoadedModule(HMODULE module);
