// What a screen reader is told for a caption: the words, without the layout's padding.
#include "vcl/AccessibleName.h"

#include <gtest/gtest.h>

namespace {

// Caption is the input and Name the exact result expected; Why is printed only when a row fails.
struct NameCase {
    const char* Why;
    String Caption;
    String Name;
};

TEST(AccessibleNames, CaptionsLoseTheirPaddingButKeepTheirWords)
{
    // Runs of two, three and four spaces vanish whole rather than shrinking to one, while a single
    // space is dropped only at the ends.
    const NameCase cases[] = {
        {"a double space spreads a short button caption", "시  작", "시작"},
        {"a wider spread", "종    료", "종료"},
        {"a group box title padded at both ends", " 진행상황 ", "진행상황"},
        {"single spaces between words stay", "Play it again", "Play it again"},
        {"a double space is padding even between words", "Start  now", "Startnow"},
        {"an access key marker is not spoken", "&Yes", "Yes"},
        {"a doubled ampersand is a real one", "Salt && pepper", "Salt & pepper"},
        {"nothing to say", "   ", ""},
        {"an empty caption", "", ""},
        {"a number stays whole", "20000", "20000"},
    };
    // The bindings follow field order, and Caption and Name share a type, so swapping those fields
    // would still compile. EXPECT_EQ lets later rows run after a failure.
    for (const auto& [why, caption, name] : cases) EXPECT_EQ(AccessibleNameOf(caption), name) << why;
}

}  // namespace
