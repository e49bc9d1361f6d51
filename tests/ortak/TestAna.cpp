// The main of every test program: pins the time zone and keeps Qt off any display, so the
// tests behave the same under ctest, run by hand, or on a machine with another setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    ::setenv("TZ", "Europe/Istanbul", 1);
    ::tzset();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
