// libFuzzer entry: any bytes as the picture library file, found by LoadLibraryA and used like the game does.
#include "fuzz/LibraryFileExercise.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One folder for the whole run, removed when the fuzzer exits normally.
    static LibraryFolder folder;
    const ExerciseReport report = folder.Exercise(data, size);
    if (!report.Faults.empty()) {
        for (const std::string& fault : report.Faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
