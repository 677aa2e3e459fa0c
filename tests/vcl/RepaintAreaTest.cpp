// The repaint area both backends that repaint later keep: one rectangle around every part marked,
// and a part inside it asks for nothing new.
#include "vcl/RepaintArea.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Marking {
    const char* Name;
    std::vector<TRect> Parts;
    std::vector<bool> Asked;  // what Mark answered for each part
    TRect Area;
};
// Named by its case in the tests' names, not by its bytes.
void PrintTo(const Marking& marking, std::ostream* out) { *out << marking.Name; }

class RepaintAreaMarks : public testing::TestWithParam<Marking> {};

TEST_P(RepaintAreaMarks, KeepsOneRectangleAroundThePartsAndAsksOnlyForNewPixels)
{
    TRepaintArea area;
    std::vector<bool> asked;
    for (const TRect& part : GetParam().Parts) asked.push_back(area.Mark(part));
    EXPECT_EQ(asked, GetParam().Asked);
    EXPECT_EQ(area.Area(), GetParam().Area);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepaintAreaMarks,
    testing::Values(
        Marking{"one cell", {Rect(0, 0, 100, 100)}, {true}, Rect(0, 0, 100, 100)},
        Marking{"two cells apart: the rectangle around both",
                {Rect(0, 0, 100, 100), Rect(202, 101, 302, 201)}, {true, true}, Rect(0, 0, 302, 201)},
        Marking{"a part inside what is marked asks for nothing",
                {Rect(0, 0, 100, 100), Rect(10, 10, 20, 20), Rect(0, 0, 100, 100)}, {true, false, false},
                Rect(0, 0, 100, 100)},
        Marking{"a part reaching one pixel out asks again",
                {Rect(0, 0, 100, 100), Rect(0, 0, 100, 101)}, {true, true}, Rect(0, 0, 100, 101)},
        Marking{"an empty part marks nothing", {Rect(5, 5, 5, 9), Rect(3, 3, 1, 1)}, {false, false}, TRect{}},
        Marking{"parts reaching outside the picture are kept as they are",
                {Rect(-4, -4, 10, 10), Rect(290, 290, 310, 310)}, {true, true}, Rect(-4, -4, 310, 310)}),
    [](const testing::TestParamInfo<Marking>& info) {
        std::string name;
        for (const char* c = info.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(RepaintArea, TakingTheAreaLeavesNothingMarked)
{
    TRepaintArea area;
    area.Mark(Rect(1, 2, 3, 4));
    EXPECT_EQ(area.Take(), Rect(1, 2, 3, 4));
    EXPECT_TRUE(area.Area().IsEmpty());
    // After a repaint the same part is new again.
    EXPECT_TRUE(area.Mark(Rect(1, 2, 3, 4)));
    area.Clear();
    EXPECT_TRUE(area.Area().IsEmpty());
}

}  // namespace
