// The test programs' main in a page: the browser backend started as the program starts it, the
// status told to the runner before the program ends (a page has no process to end).
#include "vcl/Application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

extern "C" void tavelo_test_exit(int status);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    const int status = RUN_ALL_TESTS();
    Application->DestroyForms();
    std::fflush(stdout);
    std::fflush(stderr);
    tavelo_test_exit(status);
    std::exit(status);
}
