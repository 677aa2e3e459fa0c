// libFuzzer entry: any bytes as a picture library, through loading, lookup and decoding.
#include "fuzz/ModuleExercise.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ExerciseReport report = ExerciseModule(data, size);
    if (!report.Faults.empty()) {
        for (const std::string& fault : report.Faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
