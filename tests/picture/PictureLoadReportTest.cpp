// The words of the line that says where a picture was looked for: every outcome of a folder, a
// module that did not come from the search on record, and a search with no folder to look in.
#include "picture/PictureLoadReport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Stands for a loaded module; only compared, never used.
const HMODULE Library = reinterpret_cast<HMODULE>(0x1000);
const HMODULE Other = reinterpret_cast<HMODULE>(0x2000);

struct ReportCase {
    const char* Why;
    ModuleSearchRecord Search;
    HMODULE Module;
    const char* Damage;
    const char* Line;
};

std::ostream& operator<<(std::ostream& out, const ReportCase& row) { return out << row.Why; }

class PictureLoadReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(PictureLoadReport, SaysWhereAndWhy)
{
    const ReportCase& row = GetParam();
    EXPECT_EQ(DescribePictureLoadFailure(&row.Search, {row.Module, "redo00", row.Damage}), row.Line);
}

using enum ModuleLookOutcome;

INSTANTIATE_TEST_SUITE_P(ByOutcome, PictureLoadReport, ::testing::Values(
    ReportCase{"every refusal that lets the search go on, then one that ends it",
               {"lib.dll", {{"/a", Missing}, {"/b", NotAFile}, {"/c", Unreadable}, {"/d", TooLarge}}, nullptr}, nullptr, "",
               "cannot read picture REDO00 from lib.dll; looked in /a (missing), /b (not a file), /c (unreadable), "
               "/d (too large for a picture library)"},
    ReportCase{"found but lacking",
               {"lib.dll", {{"/a b", Missing}, {"/c", Loaded}}, Library}, Library, "",
               "cannot read picture REDO00 from lib.dll; looked in /a b (missing), /c (found, but it has no bitmap REDO00)"},
    ReportCase{"found but damaged",
               {"lib.dll", {{"/c", Loaded}}, Library}, Library, "too short",
               "cannot read picture REDO00 from lib.dll; looked in /c (found, but its bitmap REDO00 is damaged: too short)"},
    ReportCase{"no folder to look in", {"lib.dll", {}, nullptr}, nullptr, "",
               "cannot read picture REDO00 from lib.dll; looked in no folder"},
    ReportCase{"a module the search on record did not give", {"lib.dll", {{"/c", Loaded}}, Library}, Other, "",
               "cannot read picture REDO00: it has no bitmap REDO00"},
    ReportCase{"no module after a search that found one", {"lib.dll", {{"/c", Loaded}}, Library}, nullptr, "",
               "cannot read picture REDO00: no picture library is open"},
    ReportCase{"no module and no search yet", {}, nullptr, "",
               "cannot read picture REDO00: no picture library is open"}));

}  // namespace
