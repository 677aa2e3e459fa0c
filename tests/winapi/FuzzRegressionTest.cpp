// Replays every input kept in fuzz/regressions/, fuzz/corpus/ and fuzz/seeds/ through the module
// fuzzer's own code path, the library's bytes in memory.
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

ExerciseReport Replay(const fs::path& path)
{
    const auto bytes = Read(path);
    return ExerciseModule(bytes.data(), bytes.size());
}

TEST(FuzzRegressions, EveryKeptInputEndsCleanlyWithNoBrokenPromise)
{
    // An empty folder would mean it moved and this test checks nothing.
    for (const char* kept : {TAVELO_FUZZ_REGRESSIONS, TAVELO_FUZZ_CORPUS}) {
        const auto inputs = KeptInputs(kept);
        ASSERT_FALSE(inputs.empty()) << "no inputs in " << kept;
        for (const fs::path& input : inputs) {
            const ExerciseReport report = Replay(input);
            for (const std::string& fault : report.Faults) ADD_FAILURE() << input.filename() << ": " << fault;
            EXPECT_EQ(report.Found, report.Decoded + report.Refused + report.Skipped) << input.filename();
        }
    }
}

// The seeds are sound libraries: they load and every bitmap in them decodes.
TEST(FuzzSeeds, LoadAndDecodeEveryBitmap)
{
    const auto inputs = KeptInputs(TAVELO_FUZZ_SEEDS);
    ASSERT_FALSE(inputs.empty()) << "no seeds in " << TAVELO_FUZZ_SEEDS;
    for (const fs::path& input : inputs) {
        const ExerciseReport report = Replay(input);
        EXPECT_TRUE(report.Loaded) << input.filename();
        EXPECT_GT(report.Decoded, 0) << input.filename();
        EXPECT_EQ(report.Refused, 0) << input.filename();
        EXPECT_TRUE(report.Faults.empty()) << input.filename();
    }
}

} // namespace
