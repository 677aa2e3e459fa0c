// Finding resources the Win32 way: names in any case, numbers, types, first language, handles.
#include "tests/support/PeBuilder.h"
#include "winapi/Dib.h"
#include "winapi/LibraryCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The Win32 number for raw data resources. It gives the fixture a second type under which the name
// REDO00 can be stored again.
constexpr WORD RcData = 10;

// The length comes from SizeofResource because the stored text has no terminating zero. A null
// handle ends as "<no bytes>", so a failed load shows up as a wrong text in the comparison.
std::string ContentOf(HMODULE module, HRSRC resource)
{
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    return bytes == nullptr ? "<no bytes>" : std::string(bytes, SizeofResource(module, resource));
}

// A library whose resources say who they are, loaded as PE32 or PE32+.
class ResourceLookup : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Each content names its own entry, so a wrong match can be told from the text. REDO00
        // appears under two types and REDO02 under two languages to make those choices visible.
        const std::vector<TestResource> resources = {
            {IdKey(2), NameKey(u"REDO00"), 0x0409, BytesOf("bitmap redo00")},
            {IdKey(2), NameKey(u"Redo01"), 0x0409, BytesOf("bitmap Redo01")},
            {IdKey(2), IdKey(7), 0x0409, BytesOf("bitmap 7")},
            {IdKey(RcData), NameKey(u"REDO00"), 0x0409, BytesOf("data redo00")},
            {IdKey(2), NameKey(u"REDO02"), 0x0412, BytesOf("first language")},
            {IdKey(2), NameKey(u"REDO02"), 0x0409, BytesOf("second language")},
            {IdKey(2), NameKey(u"REDO\u00C4"), 0x0409, BytesOf("bitmap with A umlaut")},
            {NameKey(u"Picture"), NameKey(u"ONE"), 0x0409, BytesOf("named type")},
        };
        Module = LoadModuleFromBytes(BuildPe(resources, GetParam()).Bytes);
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks for null.
        ASSERT_NE(Module, nullptr);
    }
    void TearDown() override
    {
        if (Module != nullptr) FreeLibrary(Module);
    }

    // Gives the content found, or "<not found>", so one string comparison covers both whether a
    // resource was found and which one it was.
    std::string Find(LPCSTR name, LPCSTR type = RT_BITMAP)
    {
        HRSRC resource = FindResourceA(Module, name, type);
        return resource == nullptr ? "<not found>" : ContentOf(Module, resource);
    }

    HMODULE Module = nullptr;
};

TEST_P(ResourceLookup, NamesMatchWithoutRegardToAsciiCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"redo00", "bitmap redo00"}, {"REDO00", "bitmap redo00"}, {"rEdO00", "bitmap redo00"},
        {"redo01", "bitmap Redo01"}, {"REDO01", "bitmap Redo01"},
        // Only ASCII letters fold: a stored capital A umlaut is not found by its small form.
        {"redo\xC3\x84", "bitmap with A umlaut"}, {"REDO\xC3\xA4", "<not found>"},
    };
    for (const auto& [name, content] : cases) EXPECT_EQ(Find(name), content) << name;
}

TEST_P(ResourceLookup, NumbersAsIdsOrHashTexts)
{
    // "#65543" is 65536 + 7: cut down to 16 bits it would wrongly find bitmap 7. Leading zeros are
    // allowed, but a "#" with no digits or with a letter after them is no number.
    const std::pair<LPCSTR, const char*> cases[] = {
        {MAKEINTRESOURCEA(7), "bitmap 7"}, {"#7", "bitmap 7"}, {"#007", "bitmap 7"}, {MAKEINTRESOURCEA(8), "<not found>"},
        {"#8", "<not found>"}, {"#", "<not found>"}, {"#7x", "<not found>"}, {"#65543", "<not found>"},
        // A number never matches a name spelled with digits, nor a name a number.
        {"7", "<not found>"},
    };
    // An id is a small integer carried in a pointer, so it must be printed as a number; streaming
    // it as text would read from that address.
    for (const auto& [name, content] : cases)
        EXPECT_EQ(Find(name), content) << (IS_INTRESOURCE(name) ? "id " + std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name);
}

TEST_P(ResourceLookup, TheTypeSeparatesResourcesOfOneName)
{
    EXPECT_EQ(Find("redo00", RT_BITMAP), "bitmap redo00");
    // The type may be written as a hash text too, under the same rule as names.
    EXPECT_EQ(Find("redo00", "#2"), "bitmap redo00");
    EXPECT_EQ(Find("redo00", MAKEINTRESOURCEA(RcData)), "data redo00");
    EXPECT_EQ(Find("redo01", MAKEINTRESOURCEA(RcData)), "<not found>");
    // The type is stored as "Picture", so both spellings differ from it and show that type names
    // ignore case as well.
    EXPECT_EQ(Find("one", "PICTURE"), "named type");
    EXPECT_EQ(Find("one", "picture"), "named type");
    EXPECT_EQ(Find("one", RT_BITMAP), "<not found>");
}

TEST_P(ResourceLookup, TheFirstLanguageIsTaken)
{
    // SetUp lists REDO02 under 0x0412 before 0x0409, and the first of the two must win.
    EXPECT_EQ(Find("redo02"), "first language");
}

TEST_P(ResourceLookup, MissingNamesAndBadArgumentsFindNothing)
{
    // "redo0" is the beginning of stored names and "redo000" is one character longer than REDO00,
    // so a comparison of prefixes would fail here. The bytes FF FE are not valid UTF-8.
    for (LPCSTR name : {"redo03", "redo0", "redo000", "", "\xFF\xFE", static_cast<LPCSTR>(nullptr)})
        EXPECT_EQ(FindResourceA(Module, name, RT_BITMAP), nullptr) << (name ? name : "null");
    EXPECT_EQ(FindResourceA(Module, "redo00", nullptr), nullptr);
    EXPECT_EQ(FindResourceA(nullptr, "redo00", RT_BITMAP), nullptr);
}

TEST_P(ResourceLookup, AHandleIsStableAndBelongsToItsModule)
{
    HRSRC resource = FindResourceA(Module, "redo00", RT_BITMAP);
    ASSERT_NE(resource, nullptr);
    // Looking the resource up again, in another case, must give the very same handle.
    EXPECT_EQ(FindResourceA(Module, "REDO00", RT_BITMAP), resource);
    // "bitmap redo00" has 13 characters, and no terminating zero is counted.
    EXPECT_EQ(SizeofResource(Module, resource), 13u);
    HGLOBAL loaded = LoadResource(Module, resource);
    EXPECT_EQ(LockResource(loaded), loaded);

    // The second library holds a resource of the same type and name, so a handle accepted by
    // mistake would not be noticed through the name alone. Size 0 and null show that the handle
    // itself is tied to its module.
    HMODULE other = LoadModuleFromBytes(BuildPe({{IdKey(2), NameKey(u"REDO00"), 0, BytesOf("other")}}).Bytes);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(SizeofResource(other, resource), 0u);
    EXPECT_EQ(LoadResource(other, resource), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, resource), 0u);
    EXPECT_EQ(LoadResource(Module, nullptr), nullptr);
    EXPECT_EQ(ContentOf(other, FindResourceA(other, "redo00", RT_BITMAP)), "other");
    EXPECT_EQ(FreeLibrary(other), 1);
}

// Runs each test above twice, with false for PE32 and true for PE32+.
INSTANTIATE_TEST_SUITE_P(Formats, ResourceLookup, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Pe32Plus" : "Pe32"; });

TEST(ModuleRelease, ReleasesOnceAndRefusesWhatItDoesNotKnow)
{
    HMODULE module = LoadModuleFromBytes(BuildPe({{IdKey(2), NameKey(u"REDO00"), 0, BytesOf("x")}}).Bytes);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), 0);
    EXPECT_EQ(FreeLibrary(module), 1);
    // The stale handle is only compared, never followed.
    EXPECT_EQ(FreeLibrary(module), 0);
    // Once freed, the old handle finds nothing, just as a null module does.
    EXPECT_EQ(FindResourceA(module, "redo00", RT_BITMAP), nullptr);
}

TEST(ResourceBytes, StayValidUntilTheModuleIsFreedAndDecodeAsABitmap)
{
    // A 12-byte header (width 1, height 1, 1 plane, 24 bits) and one pixel stored as blue 30,
    // green 20, red 10, with a zero that pads the row to four bytes. Decoded with full alpha this
    // is 0xFF102030.
    const std::vector<std::uint8_t> dib = {12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 24, 0, 0x30, 0x20, 0x10, 0};
    HMODULE module = LoadModuleFromBytes(BuildPe({{IdKey(2), NameKey(u"REDO05"), 0, dib}}).Bytes);
    ASSERT_NE(module, nullptr);
    HRSRC resource = FindResourceA(module, "redo05", RT_BITMAP);
    ASSERT_NE(resource, nullptr);
    const void* bytes = LockResource(LoadResource(module, resource));
    // A lookup that fails must not disturb the bytes already locked.
    FindResourceA(module, "missing", RT_BITMAP);
    const DibImage image = DecodeDib(bytes, SizeofResource(module, resource));
    EXPECT_EQ(image.Pixels, std::vector<std::uint32_t>{0xFF102030});
    FreeLibrary(module);
}

} // namespace
