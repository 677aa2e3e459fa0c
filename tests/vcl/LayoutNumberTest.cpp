// The numbers of a window layout: a minus or a digit and up to eleven more digits, read as
// written; anything longer, or a minus alone, is a mistake that names its line.
#include "vcl/Exception.h"
#include "vcl/FormLayout.h"

#include <gtest/gtest.h>

namespace {

long long NumberOf(const String& written)
{
    const TLayoutObject root = ParseLayout("object Form1: TForm1\n  Value = " + written + "\nend\n", "Test.dfm");
    EXPECT_EQ(root.Settings.size(), 1u);
    // A failed EXPECT does not end the function, so at() is what stops an empty list from being
    // indexed.
    EXPECT_EQ(root.Settings.at(0).Value.kind, TLayoutValue::Kind::Integer);
    return root.Settings.at(0).Value.Integer;
}

String MistakeIn(const String& written)
{
    try {
        ParseLayout("object Form1: TForm1\n  Value = " + written + "\nend\n", "Test.dfm");
    } catch (const ELayoutError& e) {
        return e.Message;
    }
    return "no mistake";
}

TEST(LayoutNumbers, AreReadAsWrittenWithTheirSign)
{
    EXPECT_EQ(NumberOf("0"), 0);
    EXPECT_EQ(NumberOf("7"), 7);
    EXPECT_EQ(NumberOf("-11"), -11);
    EXPECT_EQ(NumberOf("-0"), 0);
    // A leading zero does not make the number octal, which would give 232.
    EXPECT_EQ(NumberOf("0350"), 350);
    EXPECT_EQ(NumberOf("1234567890"), 1234567890);
    // The limit is twelve characters and the minus counts: twelve digits here, eleven after the
    // minus below.
    EXPECT_EQ(NumberOf("999999999999"), 999999999999LL);
    EXPECT_EQ(NumberOf("-99999999999"), -99999999999LL);
}

TEST(LayoutNumbers, EndAtTheFirstCharacterThatIsNoDigit)
{
    const TLayoutObject root = ParseLayout("object Form1: TForm1\n  Set = [a, b]\n  Left = 12\n  Top = -3\nend\n", "Test.dfm");
    ASSERT_EQ(root.Settings.size(), 3u);
    EXPECT_EQ(root.Settings[1].Value.Integer, 12);
    EXPECT_EQ(root.Settings[1].Line, 3);
    EXPECT_EQ(root.Settings[2].Value.Integer, -3);
    EXPECT_EQ(root.Settings[2].Line, 4);
}

TEST(LayoutNumbers, AMinusAloneOrThirteenCharactersAreMistakesOnTheirLine)
{
    EXPECT_EQ(MistakeIn("-"), "Test.dfm:2: bad number -");
    EXPECT_EQ(MistakeIn("1234567890123"), "Test.dfm:2: bad number 1234567890123");
    // Twelve digits are accepted alone, but the minus makes thirteen characters.
    EXPECT_EQ(MistakeIn("-123456789012"), "Test.dfm:2: bad number -123456789012");
}

}  // namespace
