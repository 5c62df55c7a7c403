// Moving the wall clock under a test program that runs under libfaketime
// (CMake's zs_add_wall_clock_test): as when NTP steps the clock or a user
// sets it, while the monotonic clock runs on.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace ZsTest {

// The file libfaketime reads the wall clock's offset from; empty where the
// program does not run under it.
inline std::string WallClockFile()
{
    const char* file = std::getenv("FAKETIME_TIMESTAMP_FILE");
    return file ? file : "";
}

// The wall clock minus the monotonic clock, in seconds.
inline double WallClockOffset()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count()
        - duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Moves the wall clock by `seconds` (negative: back) from where the machine's
// clock is; answers whether it moved.
inline bool SetWallClockShift(long seconds)
{
    const std::string file = WallClockFile();
    if (file.empty())
        return false;
    const double before = WallClockOffset();
    {
        std::ofstream out(file, std::ios::trunc);
        out << (seconds >= 0 ? "+" : "") << seconds << "\n";
        if (!out)
            return false;
    }
    const double after = WallClockOffset();
    // Each call reads the file (FAKETIME_NO_CACHE): the shift shows at once.
    return seconds == 0 || (after - before > 0) == (seconds > 0);
}

} // namespace ZsTest

// Skips the test where the wall clock cannot be moved.
#define ZS_REQUIRE_WALL_CLOCK()                                                                                        \
    do {                                                                                                               \
        if (ZsTest::WallClockFile().empty())                                                                           \
            GTEST_SKIP() << "runs under libfaketime only (zs_add_wall_clock_test; Debian package faketime)";           \
    } while (0)
