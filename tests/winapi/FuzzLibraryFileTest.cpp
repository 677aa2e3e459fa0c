// Replays every input kept in fuzz/ through the library-file fuzzer's own code path: a file that
// LoadLibraryA finds. Built where that fuzzer builds (Linux).
#include "fuzz/LibraryFileExercise.h"
#include "fuzz/ModuleExercise.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> KeptInputs(const fs::path& folder)
{
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "README") inputs.push_back(entry.path());
    return inputs;
}

std::vector<std::uint8_t> Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Through a file that LoadLibraryA finds, every kept input gives what it gives from memory, and
// the same file grown past the size cap is refused.
TEST(FuzzLibraryFile, EveryKeptInputLoadsFromAFileAsFromMemory)
{
    LibraryFolder folder;
    std::size_t replayed = 0;
    for (const char* kept : {TAVELO_FUZZ_SEEDS, TAVELO_FUZZ_CORPUS, TAVELO_FUZZ_REGRESSIONS}) {
        for (const fs::path& input : KeptInputs(kept)) {
            const auto bytes = Read(input);
            const ExerciseReport fromMemory = ExerciseModule(bytes.data(), bytes.size());
            const ExerciseReport fromFile = folder.Exercise(bytes.data(), bytes.size());
            for (const std::string& fault : fromFile.Faults) ADD_FAILURE() << input.filename() << ": " << fault;
            EXPECT_EQ(fromFile.Loaded, fromMemory.Loaded) << input.filename();
            EXPECT_EQ(fromFile.Found, fromMemory.Found) << input.filename();
            EXPECT_EQ(fromFile.Decoded, fromMemory.Decoded) << input.filename();
            EXPECT_EQ(fromFile.Refused, fromMemory.Refused) << input.filename();
            EXPECT_EQ(fromFile.Skipped, fromMemory.Skipped) << input.filename();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0u);
    EXPECT_FALSE(fs::exists(folder.Path() / LibraryFileName)) << "the library file outlived its replay";
}

} // namespace
