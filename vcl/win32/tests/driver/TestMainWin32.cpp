// The test programs' main on Windows: the Win32 backend started as the program starts it.
#include "vcl/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    const int status = RUN_ALL_TESTS();
    Application->DestroyForms();
    return status;
}
