// Replays every input kept in fuzz/regressions/ and fuzz/seeds/ through the fuzzer's own code path.
#include "ModuleExercise.h"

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

ExerciseReport Replay(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return ExerciseModule(bytes.data(), bytes.size());
}

TEST(FuzzRegressions, EveryKeptInputEndsCleanlyWithNoBrokenPromise)
{
    const auto inputs = KeptInputs(TAVELO_FUZZ_REGRESSIONS);
    // An empty list would mean the folder moved and this test checks nothing.
    ASSERT_FALSE(inputs.empty()) << "no inputs in " << TAVELO_FUZZ_REGRESSIONS;
    for (const fs::path& input : inputs) {
        const ExerciseReport report = Replay(input);
        for (const std::string& fault : report.Faults) ADD_FAILURE() << input.filename() << ": " << fault;
        EXPECT_EQ(report.Found, report.Decoded + report.Refused + report.Skipped) << input.filename();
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
