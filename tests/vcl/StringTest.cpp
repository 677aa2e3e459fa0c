// Number texts as the score label uses them: plain decimal, negative numbers included.
#include "vcl/Exception.h"
#include "vcl/TextAndNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// One number and its text, used in both directions by the two tests below.
struct NumberText {
    std::int32_t Value;
    const char* Text;
};

// The two limits matter most: the smallest value has no positive counterpart in 32 bits, so code
// that drops the sign first and negates later would overflow on it.
const NumberText RoundTrips[] = {
    {0, "0"},         {5, "5"},           {20000, "20000"},           {19995, "19995"},
    {-5, "-5"},       {-300, "-300"},     {std::numeric_limits<std::int32_t>::max(), "2147483647"},
    {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
};

TEST(IntToStr, WritesPlainDecimalWithALeadingMinus)
{
    for (const auto& [value, text] : RoundTrips) EXPECT_EQ(IntToStr(value), text) << value;
}

TEST(StrToInt, ReadsBackWhatIntToStrWrote)
{
    for (const auto& [value, text] : RoundTrips) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, AcceptsAPlusSignAndSurroundingBlanks)
{
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("-0"), 0);
    EXPECT_EQ(StrToInt("\t-12"), -12);
}

TEST(StrToInt, RaisesEConvertErrorForAnythingElse)
{
    // Blanks may surround a number but not split it, and one sign is the limit. 2147483648 and
    // -2147483649 lie just one past either end of the range.
    for (const char* text : {"", " ", "abc", "12a", "1 2", "--1", "+-1", "0x10", "1.5", "2147483648",
                             "-2147483649", "99999999999999999999", "20000 점"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            // The message must quote the text unchanged, blanks included.
            EXPECT_NE(e.Message.find(String("'") + text + "'"), String::npos) << e.Message;
        }
    }
}

TEST(Score, KeepsFallingBelowZeroThroughTheText)
{
    String score = "7";
    // 7 becomes 2, then -3, then -8, so the last round has to read a negative text back.
    for (int click = 0; click < 3; ++click) score = IntToStr(StrToInt(score) - 5);
    EXPECT_EQ(score, "-8");
}

}  // namespace
