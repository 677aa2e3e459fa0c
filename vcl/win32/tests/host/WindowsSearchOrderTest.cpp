// The Windows search order as a rule on strings, checked on every platform.
#include "vcl/win32/host/WindowsSearchOrder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Every row gives the two rule functions a program folder and a LocalAppData value, and one
// parameterised test compares both the whole search list and the player's folder with the row. The
// system and Windows folders are fixed strings, so the results don't depend on the machine. A last
// test leaves those two empty.
struct OrderCase {
    const char* Why;
    const char* ProgramFolder;
    const char* LocalAppData;
    const char* Players;  // the expected player's folder; "" for none
};

// GoogleTest prints a parameter through this operator, so a failure names the row's reason instead
// of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const OrderCase& row) { return out << row.Why; }

class WindowsOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WindowsOrder, ProgramThenPlayerThenSystemThenWindowsFolder)
{
    const OrderCase& row = GetParam();
    const std::string system = "C:\\Windows\\system32", windows = "C:\\Windows";
    std::vector<std::string> expected;
    // An empty folder must give no entry at all, not an empty string: the row "unset" expects
    // three folders, not four.
    if (*row.ProgramFolder) expected.push_back(row.ProgramFolder);
    if (*row.Players) expected.push_back(row.Players);
    expected.push_back(system);
    expected.push_back(windows);
    EXPECT_EQ(WindowsModuleSearchFoldersFor(row.ProgramFolder, row.LocalAppData, system, windows), expected);
    EXPECT_EQ(WindowsPlayerDataFolder(row.LocalAppData), row.Players);
}

INSTANTIATE_TEST_SUITE_P(ByLocalAppData, WindowsOrder, ::testing::Values(
    OrderCase{"the usual folder", "C:\\Games\\Tavelo", "C:\\Users\\u\\AppData\\Local", "C:\\Users\\u\\AppData\\Local\\Tavelo"},
    OrderCase{"a trailing separator", "C:\\Games\\Tavelo", "C:\\Users\\u\\AppData\\Local\\", "C:\\Users\\u\\AppData\\Local\\Tavelo"},
    OrderCase{"forward slashes", "C:\\Games\\Tavelo", "D:/data", "D:/data\\Tavelo"},
    OrderCase{"a network share", "C:\\Games\\Tavelo", "\\\\server\\home\\u", "\\\\server\\home\\u\\Tavelo"},
    OrderCase{"a long-path prefix", "C:\\Games\\Tavelo", "\\\\?\\C:\\Users\\u", "\\\\?\\C:\\Users\\u\\Tavelo"},
    OrderCase{"unset", "C:\\Games\\Tavelo", "", ""},
    OrderCase{"relative", "C:\\Games\\Tavelo", "AppData\\Local", ""},
    OrderCase{"relative to a drive's current folder", "C:\\Games\\Tavelo", "C:AppData", ""},
    OrderCase{"relative to the current drive", "C:\\Games\\Tavelo", "\\Users\\u", ""},
    OrderCase{"the program's own path unknown", "", "C:\\Users\\u\\AppData\\Local", "C:\\Users\\u\\AppData\\Local\\Tavelo"}));

TEST(WindowsOrder, UnknownSystemFoldersAreLeftOut)
{
    EXPECT_EQ(WindowsModuleSearchFoldersFor("C:\\Games", "C:\\Local", "", ""),
              (std::vector<std::string>{"C:\\Games", "C:\\Local\\Tavelo"}));
}

} // namespace
