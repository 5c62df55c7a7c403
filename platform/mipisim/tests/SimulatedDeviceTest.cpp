// The simulated capture device on its own, through the C library calls it
// stands behind (the test runs with the simulator preloaded).
#include <fcntl.h>
#include <glob.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ZsTest/ScopedLocale.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test describes its nodes in MIPISIM_DEVICES and then uses plain C calls on them. SetUp
// writes the variable again before every test, so a test may replace it without restoring it, and
// TearDown closes what Open recorded even when an ASSERT leaves the test early.
class SimulatedDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ';' separates nodes and ',' the settings of one node. video10 stands between video2 and
        // video3 so that the glob test sees sorting rather than the order given here.
        setenv("MIPISIM_DEVICES", "video2=Alder5C,serial=SN:2,fps=500;video10=foreign;video3=Birch13C,version=1.7", 1);
    }
    void TearDown() override
    {
        for (int fd : fds)
            close(fd);
    }
    int Open(const char* path, int flags = O_RDWR)
    {
        const int fd = open(path, flags);
        // A failed open is handed back as -1 but not recorded, so TearDown closes real descriptors
        // only.
        if (fd >= 0)
            fds.push_back(fd);
        return fd;
    }
    // Sends a single extended control and returns the ioctl result, leaving errno for the caller
    // to check. *value is written even when the call fails, so it means something only after a
    // result of 0.
    static int Control(int fd, unsigned long request, uint32_t id, uint32_t size, void* payload,
                       int32_t* value = nullptr)
    {
        v4l2_ext_control control{};
        control.id = id;
        control.size = size;
        // ptr and value share a union: a control with a payload works through ptr, one of size 0
        // answers in value. Reading value back is therefore useful only with a null payload.
        control.ptr = payload;
        v4l2_ext_controls controls{};
        controls.count = 1;
        controls.controls = &control;
        const int result = ioctl(fd, request, &controls);
        if (value)
            *value = control.value;
        return result;
    }
    std::vector<int> fds;
};

TEST_F(SimulatedDevice, NodesAppearInGlobAndStatAsCharacterDevicesInNameOrder)
{
    glob_t found{};
    ASSERT_EQ(glob("/dev/video*", 0, nullptr, &found), 0);
    // The names are copied because globfree releases the strings behind gl_pathv.
    std::vector<std::string> names(found.gl_pathv, found.gl_pathv + found.gl_pathc);
    globfree(&found);
    // The order is that of text, not of numbers: '1' sorts before '2', which puts video10 first.
    EXPECT_EQ(names, (std::vector<std::string>{"/dev/video10", "/dev/video2", "/dev/video3"}));
    struct stat info
    {};
    ASSERT_EQ(stat("/dev/video2", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_NE(stat("/dev/video7", &info), 0);
    EXPECT_EQ(Open("/dev/video7"), -1);
}

TEST_F(SimulatedDevice, ASpeedUpThatIsNoNumberDropsItsNodeWithAMessage)
{
    // strtod would accept "nan", "inf" and "-nan", and would read 5 from "5x", so a successful
    // conversion alone is not enough to take a value.
    for (const char* speedup : {"nan", "inf", "-nan", "fast", "5x"}) {
        // The sound video2 entry shows that a bad setting drops its own node and leaves the
        // others.
        const std::string devices = std::string("video2=Alder5C;video4=Alder5C,speedup=") + speedup;
        setenv("MIPISIM_DEVICES", devices.c_str(), 1);
        struct stat info
        {};
        EXPECT_EQ(stat("/dev/video2", &info), 0) << speedup;
        EXPECT_NE(stat("/dev/video4", &info), 0) << speedup;
        EXPECT_EQ(Open("/dev/video4"), -1) << speedup;
    }
    setenv("MIPISIM_DEVICES", "video4=Alder5C,speedup=2.5", 1);
    struct stat info
    {};
    EXPECT_EQ(stat("/dev/video4", &info), 0);
}

// The program that loads the simulator may run in a decimal-comma locale; the
// numbers of the variable keep their decimal point there.
TEST_F(SimulatedDevice, ASpeedUpWithADecimalPointIsReadInADecimalCommaLocale)
{
    ScopedLocale locale("de_DE.UTF-8");
    if (!locale.available())
        GTEST_SKIP() << locale.why();
    // Under a decimal comma, strtod would stop at the point and leave ".5" unread in both numbers,
    // which would cost the node.
    setenv("MIPISIM_DEVICES", "video5=Alder5C,speedup=1.5,fps=7.5", 1);
    struct stat info
    {};
    EXPECT_EQ(stat("/dev/video5", &info), 0);
}

// A ',' between two nodes is not taken silently: the message names what it
// did not understand and how nodes are separated.
TEST_F(SimulatedDevice, AnEntryNotUnderstoodIsNamedOnStandardError)
{
    const struct
    {
        const char* devices;
        // Searched for as a part of the output. A closing "\n" also checks that the hint about ';'
        // does not follow, since that hint belongs to entries that look like a second node.
        const char* named;
    } cases[] = {
        {"video0=Alder5C,video1=Birch13C", "'video1=Birch13C' is not understood (separate nodes with ';'"},
        {"video0=Alder5C,colour=red", "'colour=red' is not understood\n"},
        {"video0=Camera", "'video0=Camera' is not understood\n"},
        {"video0=Alder5C,sfmt=wide", "'sfmt=wide' is not understood\n"},
        {"video0=Alder5C,vanish=soon", "'vanish=soon' is not understood\n"},
        // Frame rates that are no number, not finite, or outside the sensor's range.
        {"video0=Alder5C,fps=nan", "'fps=nan' is not understood\n"},
        {"video0=Alder5C,fps=inf", "'fps=inf' is not understood\n"},
        {"video0=Alder5C,fps=1e-300", "'fps=1e-300' is not understood\n"},
        {"video0=Alder5C,fps=abc", "'fps=abc' is not understood\n"},
        {"video0=Alder5C,fps=", "'fps=' is not understood\n"},
        {"video0=Alder5C,fps=30x", "'fps=30x' is not understood\n"},
        {"video0=Alder5C,fps=-30", "'fps=-30' is not understood\n"},
        {"video0=Alder5C,fps=1e6", "'fps=1e6' is not understood\n"},
        // Clock speed-ups that are no number or outside the range the clock keeps its readings in.
        {"video0=Alder5C,speedup=1e308", "'speedup=1e308' is not understood\n"},
        {"video0=Alder5C,speedup=10001", "'speedup=10001' is not understood\n"},
        {"video0=Alder5C,speedup=0.009", "'speedup=0.009' is not understood\n"},
        {"video0=Alder5C,speedup=0", "'speedup=0' is not understood\n"},
        {"video0=Alder5C,speedup=-2", "'speedup=-2' is not understood\n"},
        {"video0=Alder5C,speedup=nan", "'speedup=nan' is not understood\n"},
    };
    for (const auto& c : cases) {
        setenv("MIPISIM_DEVICES", c.devices, 1);
        ::testing::internal::CaptureStderr();
        struct stat info
        {};
        // The stat call makes the simulator read the variable and write its message, so it has to
        // stay between the start and the end of the capture.
        EXPECT_NE(stat("/dev/video0", &info), 0) << c.devices;
        const std::string text = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
    // The ends of the frame-rate and speed-up ranges, and a frame rate of 0 (as fast as buffers return), are taken.
    for (const char* devices : {"video0=Alder5C,fps=0", "video0=Alder5C,fps=0.01", "video0=Alder5C,fps=10000",
                                "video0=Alder5C,speedup=0.01", "video0=Alder5C,speedup=10000"}) {
        // Together with the refused 0.009 and 10001 above, these values pin the speed-up range to
        // 0.01 through 10000, both ends included.
        setenv("MIPISIM_DEVICES", devices, 1);
        struct stat info
        {};
        EXPECT_EQ(stat("/dev/video0", &info), 0) << devices;
    }
}

TEST_F(SimulatedDevice, PrivateControlsAnswerOnlyOnCameraNodes)
{
    const int camera = Open("/dev/video3");
    const int other = Open("/dev/video10");
    ASSERT_GE(camera, 0);
    ASSERT_GE(other, 0);
    int32_t version = 0;
    ASSERT_EQ(Control(camera, VIDIOC_G_EXT_CTRLS, 0x981001, 0, nullptr, &version), 0);
    // The version setting 1.7 arrives with 1 in the upper 16 bits and 7 in the lower.
    EXPECT_EQ(version, 0x00010007);
    EXPECT_EQ(Control(other, VIDIOC_G_EXT_CTRLS, 0x981001, 0, nullptr), -1);
    EXPECT_EQ(errno, EINVAL);
    v4l2_capability capability{};
    ASSERT_EQ(ioctl(other, VIDIOC_QUERYCAP, &capability), 0);
    // The foreign node is still a streaming capture device; it is the private controls that tell
    // the two kinds apart.
    EXPECT_NE(capability.capabilities & V4L2_CAP_STREAMING, 0u);

    // A bus read of the ABRM's model name: request, then answer.
    uint8_t payload[262] = {};
    // The payload holds the address in bytes 0 and 1, the data from byte 2, the count in bytes 258
    // and 259 and the request byte at 260.
    const uint16_t address = 0x0044, count = 8;
    std::memcpy(payload, &address, 2);
    std::memcpy(payload + 258, &count, 2);
    payload[260] = 1;
    ASSERT_EQ(Control(camera, VIDIOC_S_EXT_CTRLS, 0x981002, sizeof payload, payload), 0);
    // Cleared so that the name found below can come only from the answer. "Birch13C" fills all 8
    // bytes asked for, and the zero after it ends the string.
    std::memset(payload, 0, sizeof payload);
    ASSERT_EQ(Control(camera, VIDIOC_G_EXT_CTRLS, 0x981002, sizeof payload, payload), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(payload + 2)), "Birch13C");
    // An address where nothing answers.
    const uint16_t nowhere = 0xF000;
    std::memcpy(payload, &nowhere, 2);
    payload[260] = 1;
    // The set call itself reports the failure; no get is needed to learn of it.
    EXPECT_EQ(Control(camera, VIDIOC_S_EXT_CTRLS, 0x981002, sizeof payload, payload), -1);
    EXPECT_EQ(errno, ENXIO);
}

TEST_F(SimulatedDevice, StreamingBuffersBecomeReadableOnlyWhileTheModuleStreams)
{
    // Without O_NONBLOCK the VIDIOC_DQBUF below would wait for a frame that never comes.
    const int fd = Open("/dev/video2", O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = 64;
    format.fmt.pix.height = 32;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_UYVY;
    ASSERT_EQ(ioctl(fd, VIDIOC_S_FMT, &format), 0);
    // UYVY takes 2 bytes per pixel, so 64 x 32 gives 4096 bytes.
    EXPECT_EQ(format.fmt.pix.sizeimage, 64u * 32u * 2u);
    v4l2_requestbuffers request{};
    request.count = 20;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    ASSERT_EQ(ioctl(fd, VIDIOC_REQBUFS, &request), 0);
    EXPECT_EQ(request.count, 8u) << "at most the node's buffers";
    EXPECT_EQ(ioctl(fd, VIDIOC_S_FMT, &format), -1) << "no format change while buffers exist";
    for (uint32_t i = 0; i < 2; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        // VIDIOC_QUERYBUF fills in the length and offset that mmap needs.
        ASSERT_EQ(ioctl(fd, VIDIOC_QUERYBUF, &buffer), 0);
        void* memory = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
        ASSERT_NE(memory, MAP_FAILED);
        munmap(memory, buffer.length);
        ASSERT_EQ(ioctl(fd, VIDIOC_QBUF, &buffer), 0);
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    ASSERT_EQ(ioctl(fd, VIDIOC_STREAMON, &type), 0);
    // The AP1302 has no firmware yet: no frames.
    pollfd wait{fd, POLLIN, 0};
    // A result of 0 means that the 50 ms passed without any event; an error event would also make
    // poll return 1.
    EXPECT_EQ(poll(&wait, 1, 50), 0);
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    EXPECT_EQ(ioctl(fd, VIDIOC_DQBUF, &buffer), -1);
    EXPECT_EQ(errno, EAGAIN);
    ASSERT_EQ(ioctl(fd, VIDIOC_STREAMOFF, &type), 0);
}

} // namespace
