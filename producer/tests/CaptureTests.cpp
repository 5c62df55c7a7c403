// The producers on the simulated capture device (preloaded by the test's
// environment): node discovery, the remote device description, frames, the
// camera features that act on the simulated AP1302, and the error paths.
// Only GenTL calls reach the producer.

#include "TestConsumer.h"

#include <ZsTest/Polling.h>

#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint64_t kWidth = 0x100001CC, kHeight = 0x100001D0, kOffsetX = 0x100001D4, kPixelFormat = 0x100001DC,
                   kExposureAuto = 0x100001E0, kExposureTime = 0x100001E4, kGain = 0x100001E8, kGainAuto = 0x100001EC,
                   kTestPattern = 0x100001F0, kPayloadSize = 0x100000FC, kOffsetXMax = 0x10000110,
                   kAcquisitionStart = 0x10000238, kAcquisitionStop = 0x1000023C, kTLParamsLocked = 0x1000022C,
                   kFrameRate = 0x100001F4, kFrameRateEnable = 0x100001F8;
constexpr uint32_t kUYVY = 0x0210001F;

const char* const kTwoCameras = "video0=foreign;video1=Alder5C,serial=SN:1234;video2=Alder5C,serial=SN:1234;video3="
                                "Alder5C,serial=SN:77,version=2.0";

// The AP1302 register of a simulated node, through the simulator's test hook.
unsigned PeekIsp(const char* node, unsigned address, unsigned size = 2)
{
    using Peek = int (*)(const char*, unsigned, unsigned, unsigned*);
    static auto peek = reinterpret_cast<Peek>(dlsym(RTLD_DEFAULT, "mipisim_isp_peek"));
    unsigned value = 0;
    if (!peek || peek(node, address, size, &value) != 0)
        ADD_FAILURE() << "the simulated device is not preloaded";
    return value;
}

class CaptureTest : public ::testing::Test
{
protected:
    void Use(const char* devices, const char* cti = ZS_ALDER5_CTI)
    {
        setenv("MIPISIM_DEVICES", devices, 1);
        gentl = &Consumer(cti);
        ASSERT_EQ(gentl->GCInitLib(), GC_ERR_SUCCESS);
        ASSERT_EQ(gentl->TLOpen(&tl), GC_ERR_SUCCESS);
        ASSERT_EQ(gentl->TLUpdateInterfaceList(tl, nullptr, 1000), GC_ERR_SUCCESS);
        char id[256] = {};
        size_t size = sizeof id;
        ASSERT_EQ(gentl->TLGetInterfaceID(tl, 0, id, &size), GC_ERR_SUCCESS);
        ASSERT_EQ(gentl->TLOpenInterface(tl, id, &iface), GC_ERR_SUCCESS);
    }

    void TearDown() override
    {
        if (!gentl)
            return;
        if (ds)
            gentl->DSClose(ds);
        if (dev)
            gentl->DevClose(dev);
        if (iface)
            gentl->IFClose(iface);
        if (tl)
            gentl->TLClose(tl);
        gentl->GCCloseLib();
    }

    std::vector<std::string> DeviceIds(bool8_t* changed = nullptr)
    {
        EXPECT_EQ(gentl->IFUpdateDeviceList(iface, changed, 1000), GC_ERR_SUCCESS);
        uint32_t count = 0;
        EXPECT_EQ(gentl->IFGetNumDevices(iface, &count), GC_ERR_SUCCESS);
        std::vector<std::string> ids;
        for (uint32_t i = 0; i < count; ++i) {
            char id[256] = {};
            size_t size = sizeof id;
            EXPECT_EQ(gentl->IFGetDeviceID(iface, i, id, &size), GC_ERR_SUCCESS);
            ids.push_back(id);
        }
        return ids;
    }

    GC_ERROR OpenDevice(int32_t flags = DEVICE_ACCESS_CONTROL)
    {
        const std::vector<std::string> ids = DeviceIds();
        if (ids.empty())
            return GC_ERR_NOT_AVAILABLE;
        GC_ERROR status = gentl->IFOpenDevice(iface, ids[0].c_str(), flags, &dev);
        if (status == GC_ERR_SUCCESS) {
            EXPECT_EQ(gentl->DevGetPort(dev, &port), GC_ERR_SUCCESS);
        }
        return status;
    }

    GC_ERROR Write(uint64_t address, uint32_t value)
    {
        size_t size = 4;
        return gentl->GCWritePort(port, address, &value, &size);
    }
    uint32_t Read(uint64_t address)
    {
        uint32_t value = 0;
        size_t size = 4;
        EXPECT_EQ(gentl->GCReadPort(port, address, &value, &size), GC_ERR_SUCCESS) << std::hex << address;
        return value;
    }

    // Opens the stream with `count` buffers of the payload size, queued.
    void OpenStream(size_t count, size_t bufferSize = 0)
    {
        char id[64] = {};
        size_t size = sizeof id;
        ASSERT_EQ(gentl->DevGetDataStreamID(dev, 0, id, &size), GC_ERR_SUCCESS);
        ASSERT_STREQ(id, "Stream0");
        ASSERT_EQ(gentl->DevOpenDataStream(dev, id, &ds), GC_ERR_SUCCESS);
        payload = Read(kPayloadSize);
        for (size_t i = 0; i < count; ++i) {
            BUFFER_HANDLE buffer = nullptr;
            ASSERT_EQ(gentl->DSAllocAndAnnounceBuffer(ds, bufferSize ? bufferSize : payload, nullptr, &buffer),
                      GC_ERR_SUCCESS);
            buffers.push_back(buffer);
        }
        ASSERT_EQ(gentl->GCRegisterEvent(ds, EVENT_NEW_BUFFER, &newBuffer), GC_ERR_SUCCESS);
    }

    void QueueAll()
    {
        for (BUFFER_HANDLE buffer : buffers)
            ASSERT_EQ(gentl->DSQueueBuffer(ds, buffer), GC_ERR_SUCCESS);
    }

    BUFFER_HANDLE Wait(uint64_t timeoutMs = 5000)
    {
        EVENT_NEW_BUFFER_DATA data{};
        size_t size = sizeof data;
        const GC_ERROR status = gentl->EventGetData(newBuffer, &data, &size, timeoutMs);
        EXPECT_EQ(status, GC_ERR_SUCCESS);
        return status == GC_ERR_SUCCESS ? data.BufferHandle : nullptr;
    }

    template <typename T>
    T BufferInfo(BUFFER_HANDLE buffer, int32_t command)
    {
        T value{};
        size_t size = sizeof value;
        INFO_DATATYPE type = 0;
        EXPECT_EQ(gentl->DSGetBufferInfo(ds, buffer, command, &type, &value, &size), GC_ERR_SUCCESS) << command;
        return value;
    }

    // A stream of 320 x 240 on the node(s) given, acquiring into `count` queued buffers.
    void Acquire(const char* devices, const char* cti = ZS_ALDER5_CTI, size_t count = 4)
    {
        Use(devices, cti);
        ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS);
        ASSERT_EQ(Write(kWidth, 320), GC_ERR_SUCCESS);
        ASSERT_EQ(Write(kHeight, 240), GC_ERR_SUCCESS);
        OpenStream(count);
        QueueAll();
        ASSERT_EQ(gentl->DSStartAcquisition(ds, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), GC_ERR_SUCCESS);
        ASSERT_EQ(Write(kAcquisitionStart, 1), GC_ERR_SUCCESS);
    }

    // Closes everything, for the next case of a table.
    void Restart()
    {
        TearDown();
        tl = nullptr;
        iface = nullptr;
        dev = nullptr;
        port = nullptr;
        ds = nullptr;
        newBuffer = nullptr;
        buffers.clear();
    }

    std::string RemoteXml()
    {
        char url[512] = {};
        size_t size = sizeof url;
        EXPECT_EQ(gentl->GCGetPortURL(port, url, &size), GC_ERR_SUCCESS);
        unsigned long long address = 0, length = 0;
        char name[64] = {};
        EXPECT_EQ(std::sscanf(url, "local:///%63[^;];%llx;%llx", name, &address, &length), 3) << url;
        EXPECT_STREQ(name, "RemoteDevice.xml");
        std::string xml(length, '\0');
        size_t readSize = length;
        EXPECT_EQ(gentl->GCReadPort(port, address, &xml[0], &readSize), GC_ERR_SUCCESS);
        return xml;
    }

    TestConsumer* gentl = nullptr;
    TL_HANDLE tl = nullptr;
    IF_HANDLE iface = nullptr;
    DEV_HANDLE dev = nullptr;
    PORT_HANDLE port = nullptr;
    DS_HANDLE ds = nullptr;
    EVENT_HANDLE newBuffer = nullptr;
    std::vector<BUFFER_HANDLE> buffers;
    uint32_t payload = 0;
};

TEST_F(CaptureTest, DiscoveryKeepsTheFirstNodeOfTheModelAndSkipsOthers)
{
    testing::internal::CaptureStderr();
    Use(kTwoCameras);
    bool8_t changed = 0;
    const std::vector<std::string> ids = DeviceIds(&changed);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(ids, std::vector<std::string>{"Vardek Alder5C (1234)"});
    EXPECT_TRUE(changed);
    EXPECT_NE(log.find("WARNING: DriverVersionIsGood: Vardek Interface version mismatch: expected: 1.0, got 2.0"),
              std::string::npos)
        << log;
    char text[256] = {};
    size_t size = sizeof text;
    INFO_DATATYPE type = 0;
    ASSERT_EQ(gentl->IFGetDeviceInfo(iface, ids[0].c_str(), DEVICE_INFO_DISPLAYNAME, &type, text, &size),
              GC_ERR_SUCCESS);
    EXPECT_STREQ(text, "Alder5C (1234)");
    size = sizeof text;
    ASSERT_EQ(gentl->IFGetDeviceInfo(iface, ids[0].c_str(), DEVICE_INFO_VERSION, &type, text, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(text, "Unknown");
    DeviceIds(&changed);
    EXPECT_FALSE(changed) << "nothing changed since the last update";

    // The entry stands for the first node: opening it brings up that module only.
    ASSERT_EQ(gentl->IFOpenDevice(iface, ids[0].c_str(), DEVICE_ACCESS_CONTROL, &dev), GC_ERR_SUCCESS);
    EXPECT_EQ(PeekIsp("video1", 0x0042), 0x0107u) << "FW_ID of the booted AP1302";
    EXPECT_EQ(PeekIsp("video2", 0x0042), 0u);
}

TEST_F(CaptureTest, TheOtherModelsProducerListsNone)
{
    Use(kTwoCameras, ZS_BIRCH13_CTI);
    EXPECT_TRUE(DeviceIds().empty());
}

TEST_F(CaptureTest, ThirtyUyvyFramesWithIncreasingIds)
{
    Use("video1=Alder5C,serial=SN:1234");
    ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS);
    const std::string xml = RemoteXml();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(xml.data(), xml.size())) << "RemoteDevice.xml is well-formed";
    EXPECT_STREQ(document.child("RegisterDescription").attribute("ModelName").value(), "Alder5C");

    ASSERT_EQ(Read(kPixelFormat), kUYVY);
    ASSERT_EQ(Write(kWidth, 640), GC_ERR_SUCCESS);
    ASSERT_EQ(Write(kHeight, 480), GC_ERR_SUCCESS);
    OpenStream(4);
    ASSERT_EQ(payload, 640u * 480u * 2u);
    QueueAll();
    ASSERT_EQ(gentl->DSStartAcquisition(ds, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), GC_ERR_SUCCESS);
    ASSERT_EQ(Write(kAcquisitionStart, 1), GC_ERR_SUCCESS);

    uint64_t lastId = 0;
    std::vector<uint8_t> frame;
    for (int i = 0; i < 30; ++i) {
        BUFFER_HANDLE buffer = Wait();
        ASSERT_NE(buffer, nullptr) << "frame " << i;
        EXPECT_FALSE(BufferInfo<bool8_t>(buffer, BUFFER_INFO_IS_INCOMPLETE));
        EXPECT_EQ(BufferInfo<uint64_t>(buffer, BUFFER_INFO_PIXELFORMAT), kUYVY);
        EXPECT_EQ(BufferInfo<size_t>(buffer, BUFFER_INFO_WIDTH), 640u);
        EXPECT_EQ(BufferInfo<size_t>(buffer, BUFFER_INFO_HEIGHT), 480u);
        const uint64_t id = BufferInfo<uint64_t>(buffer, BUFFER_INFO_FRAMEID);
        EXPECT_GT(id, lastId);
        lastId = id;
        if (i == 29) {
            auto* base = static_cast<const uint8_t*>(BufferInfo<void*>(buffer, BUFFER_INFO_BASE));
            frame.assign(base, base + payload);
        }
        ASSERT_EQ(gentl->DSQueueBuffer(ds, buffer), GC_ERR_SUCCESS);
    }
    ASSERT_EQ(Write(kAcquisitionStop, 1), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);

    // The test pattern: eight colour bars; the top-left pixel pair's luma is one of theirs.
    const uint8_t lumas[] = {235, 210, 170, 145, 106, 81, 41, 16};
    EXPECT_NE(std::find(std::begin(lumas), std::end(lumas), frame[1]), std::end(lumas));
    int changes = 0;
    for (size_t x = 1; x < 640; ++x)
        changes += frame[x * 2 + 1] != frame[(x - 1) * 2 + 1];
    EXPECT_GE(changes, 7);
    EXPECT_LE(changes, 8);

    // The frame as a picture, for whoever wants to look.
    std::vector<uint8_t> rgb(640 * 480 * 3);
    for (size_t p = 0; p < 640 * 480; ++p) {
        const int u = frame[(p & ~size_t(1)) * 2] - 128, v = frame[(p & ~size_t(1)) * 2 + 2] - 128;
        const int y = frame[p * 2 + 1];
        auto clamp = [](double value) { return static_cast<uint8_t>(std::min(255.0, std::max(0.0, value))); };
        rgb[p * 3 + 0] = clamp(y + 1.402 * v);
        rgb[p * 3 + 1] = clamp(y - 0.344 * u - 0.714 * v);
        rgb[p * 3 + 2] = clamp(y + 1.772 * u);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 640;
    image.height = 480;
    image.format = PNG_FORMAT_RGB;
    EXPECT_TRUE(png_image_write_to_file(&image, "mipisim_test_pattern.png", 0, rgb.data(), 0, nullptr));
}

// A driver that has run for weeks: its 32-bit sequence numbers wrap, and its
// timestamps pass the 64-bit nanoseconds of the buffer information, which
// wrap to 0. The frames keep coming in order with their times.
TEST_F(CaptureTest, FramesGoOnInOrderWhenTheDriversCountersWrap)
{
    Acquire("video1=Alder5C,serial=SN:1234,fps=100,sequence=4294967290,timestamp=18446744073709351");
    uint64_t lastId = 0, lastTime = 0;
    int wraps = 0;
    for (int i = 0; i < 40; ++i) {
        BUFFER_HANDLE buffer = Wait();
        ASSERT_NE(buffer, nullptr) << "frame " << i;
        EXPECT_FALSE(BufferInfo<bool8_t>(buffer, BUFFER_INFO_IS_INCOMPLETE));
        const uint64_t id = BufferInfo<uint64_t>(buffer, BUFFER_INFO_FRAMEID);
        const uint64_t time = BufferInfo<uint64_t>(buffer, BUFFER_INFO_TIMESTAMP);
        if (i == 0) {
            EXPECT_EQ(time, 18446744073709351000u);
        } else {
            EXPECT_GT(id, lastId) << "frame " << i;
            EXPECT_GT(int64_t(time - lastTime), 0) << "frame " << i << ": " << lastTime << " then " << time;
            wraps += time < lastTime;
        }
        lastId = id;
        lastTime = time;
        ASSERT_EQ(gentl->DSQueueBuffer(ds, buffer), GC_ERR_SUCCESS);
    }
    EXPECT_EQ(wraps, 1);
    ASSERT_EQ(Write(kAcquisitionStop, 1), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
}

TEST_F(CaptureTest, FeatureWritesReachTheImageProcessor)
{
    Use("video1=Alder5C,serial=SN:1234");
    ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS);
    EXPECT_EQ(Write(kWidth, 1000), GC_ERR_SUCCESS);
    EXPECT_EQ(PeekIsp("video1", 0x2000), 1000u) << "PREVIEW_WIDTH";
    EXPECT_EQ(Read(kPayloadSize), 1000u * Read(kHeight) * 2u);
    EXPECT_EQ(Read(kOffsetXMax), 2592u - 1000u);

    // Width off the increment: refused with the register map's status, nothing changes.
    EXPECT_EQ(Write(kWidth, 1001), GC_ERR_ERROR);
    EXPECT_EQ(Read(kWidth), 1000u);
    EXPECT_EQ(PeekIsp("video1", 0x2000), 1000u);

    EXPECT_EQ(Write(kExposureAuto, 0), GC_ERR_SUCCESS);
    EXPECT_EQ(Write(kExposureTime, 20000), GC_ERR_SUCCESS);
    EXPECT_EQ(PeekIsp("video1", 0x500C, 4), 20000u) << "AE_MANUAL_EXP_TIME";
    EXPECT_EQ(Write(kGainAuto, 0), GC_ERR_SUCCESS);
    EXPECT_EQ(Write(kGain, 512), GC_ERR_SUCCESS);
    EXPECT_EQ(PeekIsp("video1", 0x5006), 0x0200u) << "AE_MANUAL_GAIN, factor 2";

    EXPECT_EQ(Write(kTestPattern, 3), GC_ERR_SUCCESS);
    EXPECT_EQ(Read(kTestPattern), 3u);
    EXPECT_EQ(Write(kTestPattern, 2), GC_ERR_ERROR) << "not a valid entry";
    EXPECT_EQ(Write(kTestPattern, 35), GC_ERR_ERROR) << "not a listed entry";

    // Only UYVY is available.
    EXPECT_EQ(Write(kPixelFormat, 0x01080001), GC_ERR_ERROR);
    EXPECT_EQ(Write(kPixelFormat, kUYVY), GC_ERR_SUCCESS);
    EXPECT_EQ(Read(kPixelFormat), kUYVY);

    EXPECT_EQ(Write(kTLParamsLocked, 1), GC_ERR_SUCCESS);
    EXPECT_EQ(Write(kWidth, 800), GC_ERR_ERROR) << "locked";
    EXPECT_EQ(Write(kTLParamsLocked, 0), GC_ERR_SUCCESS);
    EXPECT_EQ(Write(kWidth, 800), GC_ERR_SUCCESS);
    EXPECT_EQ(Write(kOffsetX, 2000), GC_ERR_ERROR) << "beyond the OffsetX maximum";
    EXPECT_EQ(Write(kOffsetX, 16), GC_ERR_SUCCESS);
}

TEST_F(CaptureTest, ReopeningSkipsTheFirmwareUpload)
{
    Use("video4=Alder5C,serial=SN:4");
    ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->DevClose(dev), GC_ERR_SUCCESS);
    dev = nullptr;
    testing::internal::CaptureStderr();
    ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ISP firmware already running"), std::string::npos) << log;
}

TEST_F(CaptureTest, DriverProblemsFailTheOpenWithTheCaptureLayersMessage)
{
    struct Case
    {
        const char* devices;
        const char* log;
    };
    const Case cases[] = {
        {"video5=Alder5C,serial=SN:5,nocsi=1", "Missing lane frequency setting in device-tree"},
        {"video6=Alder5C,serial=SN:6,klix=3.0",
         "Problem using McmDevice: Klix version mismatch, expected 2.0, connected: 3.0"},
        {"video7=Alder5C,serial=SN:7,zerosection=1", "section of length 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices);
        Use(c.devices);
        testing::internal::CaptureStderr();
        EXPECT_EQ(OpenDevice(), GC_ERROR(-10001));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        const auto error = gentl->LastError();
        EXPECT_EQ(error.first, GC_ERR_ERROR);
        EXPECT_EQ(error.second, "Failed to open the V4L device (V4lXApi call failed with error code 0x4)");
        TearDown();
        tl = nullptr;
        iface = nullptr;
        dev = nullptr;
    }
}

TEST_F(CaptureTest, AccessModesOfTheRemotePort)
{
    Use("video1=Alder5C,serial=SN:1234");
    EXPECT_EQ(OpenDevice(DEVICE_ACCESS_NONE), GC_ERR_ACCESS_DENIED);
    ASSERT_EQ(OpenDevice(DEVICE_ACCESS_READONLY), GC_ERR_SUCCESS);
    EXPECT_EQ(Read(kWidth), 2592u);
    EXPECT_EQ(Write(kWidth, 1000), GC_ERR_ACCESS_DENIED);
    uint32_t value = 0;
    size_t size = 8;
    EXPECT_EQ(gentl->GCReadPort(port, 0xFFFFFFF8, &value, &size), GC_ERR_INVALID_PARAMETER);
}

TEST_F(CaptureTest, TwoDevicesKeepTheirOwnRegisters)
{
    Use("video1=Alder5C,serial=SN:1234;video8=Alder5C,serial=SN:8");
    const std::vector<std::string> ids = DeviceIds();
    ASSERT_EQ(ids.size(), 2u);
    DEV_HANDLE first = nullptr, second = nullptr;
    PORT_HANDLE firstPort = nullptr, secondPort = nullptr;
    ASSERT_EQ(gentl->IFOpenDevice(iface, ids[0].c_str(), DEVICE_ACCESS_CONTROL, &first), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->IFOpenDevice(iface, ids[1].c_str(), DEVICE_ACCESS_CONTROL, &second), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->DevGetPort(first, &firstPort), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->DevGetPort(second, &secondPort), GC_ERR_SUCCESS);
    port = firstPort;
    ASSERT_EQ(Write(kWidth, 800), GC_ERR_SUCCESS);
    port = secondPort;
    ASSERT_EQ(Write(kWidth, 1600), GC_ERR_SUCCESS);
    EXPECT_EQ(Read(kWidth), 1600u);
    port = firstPort;
    EXPECT_EQ(Read(kWidth), 800u);
    EXPECT_EQ(PeekIsp("video1", 0x2000), 800u);
    EXPECT_EQ(PeekIsp("video8", 0x2000), 1600u);
    gentl->DevClose(second);
    gentl->DevClose(first);
}

TEST_F(CaptureTest, PeekingAtTheNewBufferEventLeavesTheBufferQueued)
{
    Acquire("video1=Alder5C,serial=SN:1234", ZS_ALDER5_CTI, 3);
    size_t size = 0;
    ASSERT_EQ(gentl->EventGetData(newBuffer, nullptr, &size, 5000), GC_ERR_SUCCESS);
    EXPECT_EQ(size, 16u);
    BUFFER_HANDLE buffer = Wait();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(BufferInfo<uint64_t>(buffer, BUFFER_INFO_FRAMEID), 1u) << "the first frame was not taken by the peek";
    ASSERT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
}

TEST_F(CaptureTest, FlushingDuringCaptureHandsTheBuffersBackForGood)
{
    Acquire("video9=Alder5C,serial=SN:9,fps=400");
    ASSERT_NE(Wait(), nullptr);
    ASSERT_EQ(gentl->DSFlushQueue(ds, ACQ_QUEUE_ALL_DISCARD), GC_ERR_SUCCESS);
    // The consumer owns every buffer now: whatever it writes stays.
    for (BUFFER_HANDLE buffer : buffers)
        std::memset(BufferInfo<void*>(buffer, BUFFER_INFO_BASE), 0xAB, payload);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (BUFFER_HANDLE buffer : buffers) {
        auto* base = static_cast<const uint8_t*>(BufferInfo<void*>(buffer, BUFFER_INFO_BASE));
        EXPECT_EQ(std::count(base, base + payload, 0xAB), static_cast<std::ptrdiff_t>(payload));
    }
    EVENT_NEW_BUFFER_DATA data{};
    size_t size = sizeof data;
    EXPECT_EQ(gentl->EventGetData(newBuffer, &data, &size, 50), GC_ERR_TIMEOUT);
    // Queued again, they fill again.
    QueueAll();
    ASSERT_NE(Wait(), nullptr);
    ASSERT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
}

// A stopped or flushed stream's new-buffer event still waits: until data,
// the time-out or a kill.
TEST_F(CaptureTest, WaitsOnAStoppedStreamWait)
{
    Acquire("video1=Alder5C,serial=SN:1234", ZS_ALDER5_CTI, 3);
    ASSERT_NE(Wait(), nullptr);
    ASSERT_EQ(Write(kAcquisitionStop, 1), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
    // (A frame may have been delivered before the stop: the first flush
    // discards it.)
    for (int flush : {int(ACQ_QUEUE_OUTPUT_DISCARD), int(ACQ_QUEUE_ALL_DISCARD), int(ACQ_QUEUE_ALL_TO_INPUT)}) {
        ASSERT_EQ(gentl->DSFlushQueue(ds, ACQ_QUEUE_TYPE(flush)), GC_ERR_SUCCESS);
        for (int i = 0; i < 2; ++i) {
            EVENT_NEW_BUFFER_DATA data{};
            size_t size = sizeof data;
            const auto started = std::chrono::steady_clock::now();
            EXPECT_EQ(gentl->EventGetData(newBuffer, &data, &size, 100), GC_ERR_TIMEOUT) << flush;
            EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(90)) << flush;
        }
    }
    std::atomic<bool> returned{false};
    std::atomic<GC_ERROR> status{1};
    std::thread waiter([&] {
        EVENT_NEW_BUFFER_DATA data{};
        size_t size = sizeof data;
        status = gentl->EventGetData(newBuffer, &data, &size, GENTL_INFINITE);
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(returned.load()) << "an endless wait returned by itself";
    ASSERT_EQ(gentl->EventKill(newBuffer), GC_ERR_SUCCESS);
    waiter.join();
    EXPECT_EQ(status.load(), GC_ERR_ABORT);
}

// Closing the stream, the device or the library while frames flow stops the
// acquisition cleanly (a debug build checks the engine's queues on the way).
TEST_F(CaptureTest, ClosingDuringAcquisitionStopsItCleanly)
{
    for (const char* what : {"stream", "device", "library", "both models"}) {
        const bool birch = std::string(what) == "both models";
        Use(birch ? "video5=Birch13C,serial=SN:5,fps=400" : "video9=Alder5C,serial=SN:9,fps=400",
            birch ? ZS_BIRCH13_CTI : ZS_ALDER5_CTI);
        ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS) << what;
        OpenStream(4);
        QueueAll();
        ASSERT_EQ(gentl->DSStartAcquisition(ds, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), GC_ERR_SUCCESS);
        ASSERT_EQ(Write(kAcquisitionStart, 1), GC_ERR_SUCCESS);
        // Acquisition is running once a frame came (the wait is long for the
        // thread checker on a loaded machine; it is not what is tested).
        ASSERT_NE(Wait(30000), nullptr) << what;
        const std::string w = what;
        if (w == "stream" || w == "both models") {
            EXPECT_EQ(gentl->DSClose(ds), GC_ERR_SUCCESS) << what;
        } else if (w == "device") {
            EXPECT_EQ(gentl->DevClose(dev), GC_ERR_SUCCESS) << what;
            dev = nullptr;
        } else {
            EXPECT_EQ(gentl->TLClose(tl), GC_ERR_SUCCESS) << what;
            EXPECT_EQ(gentl->GCCloseLib(), GC_ERR_SUCCESS) << what;
            dev = nullptr;
            iface = nullptr;
            tl = nullptr;
        }
        ds = nullptr;
        buffers.clear();
        TearDown();
        ASSERT_EQ(gentl->GCInitLib(), GC_ERR_SUCCESS) << "the library opens again after " << what;
        gentl->GCCloseLib();
        dev = nullptr;
        iface = nullptr;
        tl = nullptr;
    }
    gentl = nullptr;
}

TEST_F(CaptureTest, AFailedStartLeavesTheStreamIdle)
{
    Use("video10=Alder5C,serial=SN:10,buffers=1");
    ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS);
    OpenStream(2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(gentl->DSStartAcquisition(ds, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), GC_ERROR(-10001));
        const auto error = gentl->LastError();
        EXPECT_EQ(error.second, "Failed to prepare capturing (V4lXApi call failed with error code 0xb)");
        bool8_t grabbing = 1;
        size_t size = sizeof grabbing;
        INFO_DATATYPE type = 0;
        ASSERT_EQ(gentl->DSGetInfo(ds, STREAM_INFO_IS_GRABBING, &type, &grabbing, &size), GC_ERR_SUCCESS);
        EXPECT_FALSE(grabbing);
    }
}

// Faults of the capture node in the middle of a stream: a frame the driver
// flags as failed comes as incomplete, and so does one it fills short of its
// image, saying how much it holds; one longer than its image comes cut to
// it; the frames after any fault come complete with rising ids, each filled
// with its image.
TEST_F(CaptureTest, TheStreamGoesOnAfterAFaultyFrame)
{
    constexpr size_t Image = 320 * 240 * 2;
    struct Case
    {
        const char* devices;
        const char* cti;
        int incomplete;     // how many of the first eight frames
        size_t shortFilled; // the bytes an incomplete frame holds (0: not said)
    };
    const Case cases[] = {
        {"video12=Alder5C,serial=SN:12,errorframe=3", ZS_ALDER5_CTI, 1, 0},
        {"video13=Alder5C,serial=SN:13,shortframe=3", ZS_ALDER5_CTI, 1, Image / 2},
        {"video26=Birch13C,serial=SN:26,shortframe=3", ZS_BIRCH13_CTI, 1, Image / 2},
        {"video14=Alder5C,serial=SN:14,longframe=3", ZS_ALDER5_CTI, 0, 0},
        {"video27=Birch13C,serial=SN:27,longframe=3", ZS_BIRCH13_CTI, 0, 0},
        {"video15=Alder5C,serial=SN:15,eio=2", ZS_ALDER5_CTI, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices);
        Acquire(c.devices, c.cti);
        int incomplete = 0;
        uint64_t lastId = 0;
        for (int i = 0; i < 8; ++i) {
            BUFFER_HANDLE buffer = Wait(30000);
            ASSERT_NE(buffer, nullptr) << "frame " << i;
            if (BufferInfo<bool8_t>(buffer, BUFFER_INFO_IS_INCOMPLETE)) {
                ++incomplete;
                if (c.shortFilled) {
                    EXPECT_EQ(BufferInfo<size_t>(buffer, BUFFER_INFO_SIZE_FILLED), c.shortFilled);
                    EXPECT_EQ(BufferInfo<size_t>(buffer, BUFFER_INFO_WIDTH), 320u);
                    EXPECT_EQ(BufferInfo<size_t>(buffer, BUFFER_INFO_HEIGHT), 240u);
                }
            } else {
                const uint64_t id = BufferInfo<uint64_t>(buffer, BUFFER_INFO_FRAMEID);
                EXPECT_GT(id, lastId);
                lastId = id;
                EXPECT_EQ(BufferInfo<size_t>(buffer, BUFFER_INFO_SIZE_FILLED), Image) << "frame " << id;
            }
            ASSERT_EQ(gentl->DSQueueBuffer(ds, buffer), GC_ERR_SUCCESS);
        }
        EXPECT_EQ(incomplete, c.incomplete);
        EXPECT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
        Restart();
    }
}

// The node vanishes while streaming (an unplug), or its driver fails every
// dequeue: the capture stops asking the node, the consumer's wait for a new
// buffer ends with the failure (and so does every wait after it), and
// stopping and closing return.
TEST_F(CaptureTest, ACaptureThatCannotGoOnEndsAndTheConsumerHearsOfIt)
{
    using Count = long long (*)(const char*);
    const auto calls = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "mipisim_calls_after_vanishing"));
    const auto failedDequeues = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "mipisim_failed_dequeues"));
    ASSERT_NE(calls, nullptr) << "the simulated device is not preloaded";
    ASSERT_NE(failedDequeues, nullptr) << "the simulated device is not preloaded";
    const struct
    {
        const char* node;
        const char* devices;
        const char* cti;
        const char* stopError; // the stop's failure, or empty
    } cases[] = {
        {"video16", "video16=Alder5C,serial=SN:16,vanish=3", ZS_ALDER5_CTI,
         "Failed to finish capturing (V4lXApi call failed with error code 0xa)"},
        {"video20", "video20=Birch13C,serial=SN:20,vanish=3", ZS_BIRCH13_CTI,
         "Failed to finish capturing (V4lXApi call failed with error code 0xa)"},
        {"video22", "video22=Alder5C,serial=SN:22,eiostuck=3", ZS_ALDER5_CTI, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.devices);
        Acquire(c.devices, c.cti);
        // The frames filled before the fault come first, then the failure.
        GC_ERROR status = GC_ERR_SUCCESS;
        int frames = 0;
        while (status == GC_ERR_SUCCESS) {
            EVENT_NEW_BUFFER_DATA data{};
            size_t size = sizeof data;
            status = gentl->EventGetData(newBuffer, &data, &size, 30000);
            if (status == GC_ERR_SUCCESS) {
                ++frames;
                ASSERT_EQ(gentl->DSQueueBuffer(ds, data.BufferHandle), GC_ERR_SUCCESS);
            }
        }
        EXPECT_EQ(status, GC_ERROR(-10001));
        const auto error = gentl->LastError();
        EXPECT_EQ(error.first, GC_ERR_ERROR);
        EXPECT_EQ(error.second, "retrieve buffer failed (V4lXApi call failed with error code 0xa)");
        EXPECT_LE(frames, 3);
        EVENT_NEW_BUFFER_DATA data{};
        size_t size = sizeof data;
        EXPECT_EQ(gentl->EventGetData(newBuffer, &data, &size, 0), GC_ERROR(-10001)) << "a later wait";
        if (std::string(c.devices).find("vanish") != std::string::npos) {
            // A capture that kept trying would have called thousands of times by now.
            EXPECT_LE(calls(c.node), 2) << "dequeue (and at most one re-queue) after the node vanished";
        } else {
            EXPECT_GE(failedDequeues(c.node), 2) << "a failed dequeue is tried again";
            EXPECT_LE(failedDequeues(c.node), 1000) << "the capture gave up on the failing driver";
        }
        const long long failed = failedDequeues(c.node);
        EXPECT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
        EXPECT_EQ(failedDequeues(c.node), failed) << "the capture had ended before the stop";
        if (*c.stopError) {
            EXPECT_EQ(gentl->LastError().second, c.stopError);
        }
        EXPECT_EQ(gentl->DSClose(ds), GC_ERR_SUCCESS);
        ds = nullptr;
        EXPECT_EQ(gentl->DevClose(dev), GC_ERR_SUCCESS);
        dev = nullptr;
        Restart();
    }
}

// The driver answers the format request with another format than asked:
// the start fails and no frame is delivered as the format asked for.
TEST_F(CaptureTest, AFormatTheDriverDidNotTakeFailsTheStart)
{
    for (const char* devices : {"video17=Alder5C,serial=SN:17,sfmt=size", "video18=Alder5C,serial=SN:18,sfmt=format",
                                "video19=Alder5C,serial=SN:19,sfmt=nosize", "video21=Alder5C,serial=SN:21,sfmt=line"}) {
        SCOPED_TRACE(devices);
        Use(devices);
        ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS);
        OpenStream(2);
        EXPECT_EQ(gentl->DSStartAcquisition(ds, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), GC_ERROR(-10001));
        EXPECT_EQ(gentl->LastError().second, "Failed to prepare capturing (V4lXApi call failed with error code 0x1)");
        bool8_t grabbing = 1;
        size_t size = sizeof grabbing;
        INFO_DATATYPE type = 0;
        ASSERT_EQ(gentl->DSGetInfo(ds, STREAM_INFO_IS_GRABBING, &type, &grabbing, &size), GC_ERR_SUCCESS);
        EXPECT_FALSE(grabbing);
        Restart();
    }
}

// The frame-rate limit, set while the stream runs, paces the frames of a
// sensor that could send 400 a second; switched off, they come fast again.
TEST_F(CaptureTest, TheFrameRateLimitPacesTheRunningStream)
{
    Acquire("video25=Alder5C,serial=SN:25,fps=400");
    // The span of `count` frames after those already under way, in seconds.
    auto span = [&](int count) {
        std::vector<double> stamps;
        for (int i = 0; i < count + 4; ++i) {
            BUFFER_HANDLE buffer = Wait(30000);
            if (!buffer)
                return 0.0;
            stamps.push_back(double(BufferInfo<uint64_t>(buffer, BUFFER_INFO_TIMESTAMP)) / 1e9);
            EXPECT_EQ(gentl->DSQueueBuffer(ds, buffer), GC_ERR_SUCCESS);
        }
        return stamps.back() - stamps[4];
    };
    ASSERT_EQ(Write(kFrameRate, 250), GC_ERR_SUCCESS) << "25 frames a second";
    ASSERT_EQ(Write(kFrameRateEnable, 1), GC_ERR_SUCCESS);
    // Frames come on the limit's schedule; one may be late by a few periods
    // (a busy machine), none comes early.
    EXPECT_GE(span(12), (12 - 5) / 25.0);
    ASSERT_EQ(Write(kFrameRateEnable, 0), GC_ERR_SUCCESS);
    EXPECT_GT(span(12), 0.0) << "frames go on without the limit";
}

// Runs this test program again as the second program; its exit code.
int RunSecondProgram(const char* expect)
{
    setenv("ZS_SECOND_PROGRAM_EXPECTS", expect, 1);
    char self[] = "/proc/self/exe";
    char filter[] = "--gtest_filter=CaptureTest.CameraInUseByAnotherProgramIsRefusedAndKeepsGrabbing";
    char* argv[] = {self, filter, nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, nullptr, nullptr, argv, environ);
    unsetenv("ZS_SECOND_PROGRAM_EXPECTS");
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// One program at a time has a camera: another open of it, in another
// program or in this one, is refused with the reason before anything
// reaches the module, and the camera that is open keeps grabbing.
TEST_F(CaptureTest, CameraInUseByAnotherProgramIsRefusedAndKeepsGrabbing)
{
    // Run again by itself (RunSecondProgram), the test is the second
    // program: it opens the camera the first one holds and expects what the
    // variable says.
    if (const char* expect = std::getenv("ZS_SECOND_PROGRAM_EXPECTS")) {
        Use(std::getenv("MIPISIM_DEVICES"));
        if (std::string(expect) == "busy") {
            EXPECT_EQ(OpenDevice(), GC_ERROR(-10001));
            const auto error = gentl->LastError();
            EXPECT_EQ(error.first, GC_ERR_RESOURCE_IN_USE);
            EXPECT_EQ(error.second, "The camera /dev/video24 is in use by another program; close it there first.");
        } else {
            EXPECT_EQ(OpenDevice(), GC_ERR_SUCCESS);
        }
        return;
    }

    // Another open of the node in this process stands for a program that
    // has the camera: the producer does not bring the module up under it.
    Use("video23=Alder5C,serial=SN:23");
    const int other = ::open("/dev/video23", O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(OpenDevice(), GC_ERROR(-10001));
    auto error = gentl->LastError();
    EXPECT_EQ(error.first, GC_ERR_RESOURCE_IN_USE);
    EXPECT_EQ(error.second, "The camera /dev/video23 is in use by another program; close it there first.");
    EXPECT_EQ(PeekIsp("video23", 0x0042), 0u) << "no firmware went to the module";
    ::close(other);
    ASSERT_EQ(OpenDevice(), GC_ERR_SUCCESS) << "free again once the other has closed it";
    DEV_HANDLE again = nullptr;
    EXPECT_EQ(gentl->IFOpenDevice(iface, DeviceIds()[0].c_str(), DEVICE_ACCESS_CONTROL, &again), GC_ERR_RESOURCE_IN_USE)
        << "the same camera twice in one program";

    // A program started while the camera is open does not take the camera
    // along: closed here, it opens again while that program still runs. The
    // program echoes a line once it runs (its start is over by then).
    int input[2], output[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    char cat[] = "/bin/cat";
    char* argv[] = {cat, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, cat, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(::write(input[1], "up\n", 3), 3);
    char echo[3] = {};
    size_t got = 0;
    while (got < sizeof echo) {
        const ssize_t n = ::read(output[0], echo + got, sizeof echo - got);
        ASSERT_GT(n, 0) << "the started program runs";
        got += size_t(n);
    }
    ASSERT_EQ(gentl->DevClose(dev), GC_ERR_SUCCESS);
    dev = nullptr;
    EXPECT_EQ(OpenDevice(), GC_ERR_SUCCESS) << "the started program holds the camera";
    for (int descriptor : {input[0], input[1], output[0], output[1]})
        ::close(descriptor); // the program ends with its input
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    Restart();

    // Two programs on one board: the second is refused while the first
    // grabs on, and opens the camera once the first has closed it.
    char board[] = "/tmp/zs-capture-board-XXXXXX";
    ASSERT_NE(mkdtemp(board), nullptr);
    setenv("MIPISIM_SHARED", board, 1);
    Acquire("video24=Alder5C,serial=SN:24");
    ASSERT_NE(Wait(30000), nullptr);
    EXPECT_EQ(RunSecondProgram("busy"), 0);
    for (int i = 0; i < 5; ++i) {
        BUFFER_HANDLE buffer = Wait(30000);
        ASSERT_NE(buffer, nullptr) << "frame " << i << " after the second program's attempt";
        EXPECT_FALSE(BufferInfo<bool8_t>(buffer, BUFFER_INFO_IS_INCOMPLETE));
        EXPECT_EQ(BufferInfo<size_t>(buffer, BUFFER_INFO_WIDTH), 320u);
        ASSERT_EQ(gentl->DSQueueBuffer(ds, buffer), GC_ERR_SUCCESS);
    }
    EXPECT_EQ(Write(kAcquisitionStop, 1), GC_ERR_SUCCESS);
    EXPECT_EQ(gentl->DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
    EXPECT_EQ(gentl->DSClose(ds), GC_ERR_SUCCESS);
    ds = nullptr;
    EXPECT_EQ(gentl->DevClose(dev), GC_ERR_SUCCESS);
    dev = nullptr;
    EXPECT_EQ(RunSecondProgram("open"), 0);
    Restart();
    unsetenv("MIPISIM_SHARED");
    const std::string lockFile = std::string(board) + "/video24.lock";
    std::remove(lockFile.c_str());
    rmdir(board);
}

} // namespace
