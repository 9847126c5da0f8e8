// One QApplication per test program, on the offscreen platform.
#include "platform/form.h"

#include <QApplication>
#include <gtest/gtest.h>

// The tests run without leak checking, as ASAN_OPTIONS=detect_leaks=0 means to say (the
// test list's environment does not reach every runner): the end-of-run leak scan can
// crash on the thread-local storage of libraries that Qt loads.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vz::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
