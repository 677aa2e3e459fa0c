// Files compiled into the program: the build's tables hold the resources byte for byte, and a
// table of a test's own is found while it lives, before older ones, and gone after.
#include "tests/support/FileBytes.h"
#include "vcl/EmbeddedFile.h"
#include "vcl/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

TEST(EmbeddedFiles, TheProgramHoldsItsResourcesByteForByte)
{
    // Name is the key inside the program and Source the file under TAVELO_RESOURCES. They can
    // differ: forms/TForm1.dfm comes from Unit1.dfm.
    const struct {
        const char* Name;
        const char* Source;
    } files[] = {{"forms/TForm1.dfm", "Unit1.dfm"}, {"title.jpg", "title.jpg"}, {"tavelo.png", "tavelo.png"}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        const auto source = ReadBytes(std::string(TAVELO_RESOURCES) + "/" + file.Source);
        // An empty source stops the test here, so two empty results cannot pass as a match.
        ASSERT_FALSE(source.empty());
        EXPECT_EQ(ReadEmbeddedFile(file.Name), Bytes(source.begin(), source.end()));
    }
}

TEST(EmbeddedFiles, ATableIsReadWhileItLivesNewestFirst)
{
    static const unsigned char older[] = {1, 2, 3};
    static const unsigned char newer[] = {9};
    // The stated size decides how much is read: b.bin covers two of the three bytes in older, so
    // it reads as 1, 2.
    const EmbeddedFile olderFiles[] = {{"a.bin", older, sizeof older}, {"b.bin", older, 2}};
    const EmbeddedFile newerFiles[] = {{"a.bin", newer, sizeof newer}};
    EXPECT_THROW(ReadEmbeddedFile("a.bin"), Exception);
    {
        // A table counts from its constructor to its destructor, so the nested blocks set when
        // each one is searched.
        const EmbeddedFileTable first(olderFiles);
        {
            const EmbeddedFileTable second(newerFiles);
            // Bytes{9} is one byte of value 9, not nine bytes. The second table has no b.bin, so
            // that name falls through to the first.
            EXPECT_EQ(ReadEmbeddedFile("a.bin"), Bytes{9});
            EXPECT_EQ(ReadEmbeddedFile("b.bin"), (Bytes{1, 2}));
        }
        EXPECT_EQ(ReadEmbeddedFile("a.bin"), (Bytes{1, 2, 3}));
    }
    EXPECT_THROW(ReadEmbeddedFile("a.bin"), Exception);
}

TEST(EmbeddedFiles, AMissingFileIsAnExceptionNamingIt)
{
    try {
        ReadEmbeddedFile("forms/TNoSuchForm.dfm");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "The program holds no file forms/TNoSuchForm.dfm");
    }
}

}  // namespace
