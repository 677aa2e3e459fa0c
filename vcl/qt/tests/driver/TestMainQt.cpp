// The test programs' main: a Qt application on the offscreen platform, set up as the program's.
#include "vcl/Application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // test discovery runs without CTest's environment
    QApplication qt(argc, argv);
    Application->Initialize();
    const int status = RUN_ALL_TESTS();
    Application->DestroyForms();
    return status;
}
