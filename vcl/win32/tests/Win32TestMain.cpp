// The Win32 test programs' main: the backend started as the program starts it.
#include "vcl/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) makes no window: under Wine the first window starts
    // the desktop process, which can hold the lister's output open (see CMakeLists.txt).
    if (!::testing::GTEST_FLAG(list_tests)) Application->Initialize();
    const int status = RUN_ALL_TESTS();
    Application->DestroyForms();
    return status;
}
