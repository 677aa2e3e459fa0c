// The neutral stand-in's test program: no toolkit, no display; a recording platform stands in
// for the backend.
#include "tests/support/RecordingPlatform.h"

#include <gtest/gtest.h>

Platform& DefaultPlatform()
{
    static RecordingPlatform platform;
    return platform;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
