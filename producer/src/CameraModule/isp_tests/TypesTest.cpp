// Camera-module types and the driver's CSI-2 lane information.
#include "CameraModuleTypes.h"
#include "DriverCsiInformation.h"
#include "SimBus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

template <typename T>
std::string text(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

TEST(CameraModuleTypes, TextForms)
{
    EXPECT_EQ(text(AntiFlickerMode::Manual_50Hz), "Manual_50Hz");
    EXPECT_EQ(text(ColorSpace::sRGB), "sRGB");
    EXPECT_EQ(text(TriggerSelector::ExposureActive), "ExposureActive");
    // The casts fix the numeric values of two enumerators, which the names alone would not.
    EXPECT_EQ(text(static_cast<TriggerSourceCategory>(0)), "DigitalIoLine");
    EXPECT_EQ(text(static_cast<TriggerSourceCategory>(1)), "Software");
    EXPECT_EQ(text(TriggerActivation::LevelLow), "LevelLow");

    const mcm::CsiConfiguration csi;
    EXPECT_EQ(csi.laneDatarate, 0u);
    EXPECT_EQ(csi.laneCount, 0u);
    for (auto byte : csi.laneAssignment)
        EXPECT_EQ(byte, 0);
}

TEST(DriverCsiInformation, RecordToConfiguration)
{
    // Builds a 16-byte record: the frequency in the first eight bytes in host byte order, the lane
    // count in byte 8 and four lane numbers from byte 9; the remaining bytes stay 0.
    auto record = [](std::uint64_t frequency, std::uint8_t lanes) {
        std::uint8_t r[16] = {};
        std::memcpy(r, &frequency, 8);
        r[8] = lanes;
        r[9] = 3;
        r[10] = 2;
        r[11] = 1;
        r[12] = 0;
        return std::vector<std::uint8_t>(r, r + 16);
    };
    struct Case
    {
        std::uint64_t frequency;
        std::uint8_t lanes;
        bool ok;
        std::uint8_t assigned[4];
    };
    // The data rate is twice the frequency, 800000000 for 400000000, and is stored together with
    // the lane count even when the count is refused. Assignments are copied just for lanes in use:
    // two lanes take 3 and 2 and leave the others at 0. Counts of 0 and 5 return false and leave
    // the assignment at 0.
    for (const Case c : {Case{400000000, 2, true, {3, 2, 0, 0}}, Case{400000000, 4, true, {3, 2, 1, 0}},
                         Case{400000000, 1, true, {3, 0, 0, 0}}, Case{400000000, 0, false, {0, 0, 0, 0}},
                         Case{400000000, 5, false, {0, 0, 0, 0}}}) {
        const auto bytes = record(c.frequency, c.lanes);
        std::uint8_t raw[16];
        std::copy(bytes.begin(), bytes.end(), raw);
        mcm::CsiConfiguration csi;
        EXPECT_EQ(mcm::csiFromDriverRecord(raw, csi), c.ok) << int(c.lanes);
        EXPECT_EQ(csi.laneDatarate, 800000000u) << "written also when the lane count is refused";
        EXPECT_EQ(csi.laneCount, c.lanes);
        EXPECT_TRUE(std::equal(csi.laneAssignment, csi.laneAssignment + 4, c.assigned)) << int(c.lanes);
    }
}

TEST(DriverCsiInformation, DriverWithoutTheControl)
{
    isptest::LogCapture log;
    // /dev/null opens without camera hardware but does not know the control, so the ioctl fails
    // with ENOTTY, as the expected log text shows.
    const int fd = ::open("/dev/null", O_RDWR);
    ASSERT_GE(fd, 0);
    mcm::CsiConfiguration csi;
    csi.laneCount = 7;
    EXPECT_FALSE(GetDriverCsiInformation(fd, csi));
    ::close(fd);
    EXPECT_EQ(csi.laneCount, 7u) << "untouched";
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_EQ(lines[0].text,
              std::string("WARNING: GetDriverCsiInformation: ioctl(VIDIOC_G_EXT_CTRLS, "
                          "V4L2_CID_VARDEK_CSI_INFORMATION) failed: ")
                  + std::strerror(ENOTTY) + "\n");
}

namespace {
void ignoreSignal(int) {}
} // namespace

// A signal in the middle of a poll interval does not cut the sleep short.
TEST(IspClock, InterruptedSleepSleepsTheWholeInterval)
{
    struct sigaction action
    {};
    struct sigaction previous
    {};
    action.sa_handler = ignoreSignal; // no SA_RESTART: the sleep is interrupted
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

    // The signal is sent to this thread by pthread_kill; one sent to the process could be handled
    // by another thread and leave the sleep undisturbed.
    const pthread_t sleeper = pthread_self();
    std::thread interrupter([sleeper] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pthread_kill(sleeper, SIGUSR1);
    });
    const auto start = std::chrono::steady_clock::now();
    IspClock::steady().sleepFor(std::chrono::milliseconds(60));
    const auto slept = std::chrono::steady_clock::now() - start;
    // Joining first guarantees that the signal was sent while ignoreSignal was still installed;
    // the default action of SIGUSR1 would end the process.
    interrupter.join();
    sigaction(SIGUSR1, &previous, nullptr);
    // No upper bound is checked, since the scheduler may wake the thread late.
    EXPECT_GE(slept, std::chrono::milliseconds(60));
}
