// Loading a picture library from a file the way the game does; shared by the file fuzzer and the replay test.
#pragma once

#include "fuzz/ModuleExercise.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

// The file name the game asks LoadLibraryA for.
inline constexpr const char* LibraryFileName = "redo_dll.dll";

// A folder of its own, in memory-backed /dev/shm when there is one, which LoadLibraryA searches
// for bare names while this object lives, after an empty entry and a missing folder, which the
// search must step over.
class LibraryFolder {
public:
    LibraryFolder();
    // Removes the folder and gives the search back its default folders.
    ~LibraryFolder();
    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

    // Writes the bytes as the library file, loads it by its bare name and runs the module pass
    // over it; then loads it again, cuts the file to half its size and runs the pass over what
    // is left. Adds a fault when a resource's bytes are not the file's, when the file is refused
    // although its bytes load from memory, or when the same file grown past MaxModuleFileSize
    // still loads, or when it loads once removed. The file is gone again when this returns.
    ExerciseReport Exercise(const std::uint8_t* data, std::size_t size);

    const std::filesystem::path& Path() const { return folder_; }

private:
    std::filesystem::path folder_;
};
