// The application title from the program file's name.
#include "vcl/Application.h"
#include "vcl/ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* Path;
    const char* Title;
};

TEST(ApplicationTitle, FollowsTheFileNameRule)
{
    const TitleCase cases[] = {
        {"/usr/bin/tavelo", "tavelo"},
        {"TAVELO.EXE", "Tavelo"},
        {"tavelo", "tavelo"},
        {"/opt/games/TaVeLo.v2.bin", "Tavelo"},     // cut at the first dot
        {"/home/player/my.games/PUZZLE", "Puzzle"},  // a dot in a folder does not count
        {"./tavelo", "tavelo"},
        {"a", "a"},
        {".hidden", ""},
        {"/usr/bin/", ""},
        {"ÉCOLE.EXE", "École"},  // letters beyond ASCII lower too
        {"퍼즐게임.exe", "퍼즐게임"},
        {"ŻÓŁW", "Żółw"},           // Latin-1 and Latin Extended-A capitals
        {"ΠΑΖΛ.EXE", "Παζλ"},        // Greek
        {"ИГРА", "Игра"},            // Cyrillic
        {"ÄÖ\xff\xc3Z", "Äö\xff\xc3z"},  // bytes that are no UTF-8 character stay as they are
    };
    for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitleFromPath(path), title) << path;
}

TEST(ProgramName, IsTheFileNameWithoutAWindowsProgramsEnding)
{
    const TitleCase cases[] = {
        {"/usr/bin/tavelo", "tavelo"},
        {"tavelo.exe", "tavelo"},
        {"TAVELO.EXE", "TAVELO"},            // the case is kept
        {"/opt/games/TaVeLo.v2.bin", "TaVeLo.v2.bin"},  // only ".exe" goes
        {"/home/player/my.exe/tavelo", "tavelo"},     // not a folder's
        {".exe", ".exe"},                     // no name would be left
        {"퍼즐게임.exe", "퍼즐게임"},
        {"/usr/bin/", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(ProgramNameFromPath(path), name) << path;
    EXPECT_EQ(ProgramName(), "vcl_core_tests");
}

TEST(ApplicationTitle, DefaultsToTheRunningProgramsName)
{
    EXPECT_EQ(static_cast<String>(Application->Title), "vcl_core_tests");
}

}  // namespace
