// The game reads its picture library with its own data-only reader; Windows' own loader must find
// the same eight bitmap resources in the same file, byte for byte, and decode them to the same
// pixels. This holds the reader and the picture tool's writer to what Windows itself does.
#include "tests/winapi/SystemLoader.h"
#include "winapi/Dib.h"
#include "winapi/LibraryCalls.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class SystemLoaderAgrees : public ::testing::TestWithParam<int> {};

TEST_P(SystemLoaderAgrees, SameResourceBytesAndPixelsAsTheReader)
{
    char name[8];
    std::snprintf(name, sizeof name, "redo%02d", GetParam());

    const SystemPicture system = ReadWithSystemLoader(TAVELO_PICTURE_LIBRARY, name);
    ASSERT_EQ(system.Error, "");

    HMODULE module = LoadLibraryA(TAVELO_PICTURE_LIBRARY);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceA(module, name, RT_BITMAP);
    ASSERT_NE(found, nullptr) << "the reader finds no bitmap " << name;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    const std::vector<std::uint8_t> ours(bytes, bytes + SizeofResource(module, found));
    EXPECT_EQ(ours, system.ResourceBytes) << "the two loaders give different bytes for " << name;

    const DibImage decoded = DecodeDib(ours.data(), ours.size());
    FreeLibrary(module);
    EXPECT_EQ(decoded.Width, 300);
    EXPECT_EQ(decoded.Height, 300);
    ASSERT_EQ(decoded.Width, system.Width);
    ASSERT_EQ(decoded.Height, system.Height);
    ASSERT_EQ(decoded.Pixels.size(), system.Pixels.size());
    for (std::size_t i = 0; i < decoded.Pixels.size(); ++i)
        ASSERT_EQ(decoded.Pixels[i], system.Pixels[i])
            << name << " differs first at x " << i % decoded.Width << ", y " << i / decoded.Width;
}

INSTANTIATE_TEST_SUITE_P(EightPictures, SystemLoaderAgrees, ::testing::Range(0, 8),
                         [](const auto& info) { return "redo0" + std::to_string(info.param); });

TEST(SystemLoader, ReportsAMissingResourceAsMissing)
{
    const SystemPicture system = ReadWithSystemLoader(TAVELO_PICTURE_LIBRARY, "redo08");
    EXPECT_NE(system.Error.find("FindResourceW found no bitmap redo08"), std::string::npos) << system.Error;
}

} // namespace
