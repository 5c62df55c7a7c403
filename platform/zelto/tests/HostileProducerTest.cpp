// The consumer facing producers that lie: copies of the hostile test
// producer, each misbehaving as its file name says (see the producer's
// Hostile()), beside the working one.
#include "GrabSession.h"

#include <Zelto/ImageDecompressor.h>
#include <Zelto/Zelto.h>
#include <Zelto/ZeltoImage.h>

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Zelto;

namespace {

const std::string g_originalPath = ZELTO_TEST_GENTL_PATH;

// A folder of this process with one copy of the hostile producer per fault
// set and one without faults ("hostile_none", a working producer of its
// own); the search path holds it and the test producers' folders.
class CHostileFolder
{
public:
    explicit CHostileFolder(const std::vector<std::string>& faults)
    {
        char pattern[] = "/tmp/zelto-hostile-XXXXXX";
        m_dir = mkdtemp(pattern);
        std::vector<std::string> files = faults;
        files.push_back("none");
        for (const std::string& fault : files) {
            std::ifstream in(ZELTO_TEST_HOSTILE_PRODUCER, std::ios::binary);
            std::ofstream out(m_dir + "/hostile_" + fault + ".cti", std::ios::binary);
            out << in.rdbuf();
        }
        setenv("GENICAM_GENTL64_PATH", (m_dir + ":" + g_originalPath).c_str(), 1);
    }
    ~CHostileFolder()
    {
        setenv("GENICAM_GENTL64_PATH", g_originalPath.c_str(), 1);
        // The producers stay loaded; their files may go.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    const std::string& Dir() const { return m_dir; }

private:
    std::string m_dir;
};

std::vector<CDeviceInfo> Listed()
{
    DeviceInfoList found;
    CTlFactory::GetInstance().EnumerateDevices(found);
    return {found.begin(), found.end()};
}

bool HasSerial(const std::vector<CDeviceInfo>& devices, const std::string& serial)
{
    for (const CDeviceInfo& device : devices)
        if (device.GetSerialNumber() == serial)
            return true;
    return false;
}

CDeviceInfo WithSerial(const std::string& serial)
{
    for (const CDeviceInfo& device : Listed())
        if (device.GetSerialNumber() == serial)
            return device;
    return {};
}

// The working producer's camera grabs.
void ExpectTheWorkingCameraGrabs()
{
    const CDeviceInfo info = WithSerial("hostile_none");
    ASSERT_EQ(info.GetSerialNumber(), "hostile_none");
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    CGrabResultPtr result;
    ASSERT_TRUE(camera.GrabOne(5000, result));
    EXPECT_TRUE(result->GrabSucceeded());
    result.Release();
    camera.DestroyDevice();
}

// The camera of the producer with that fault, open and grabbing with at most
// that many buffers (the user's grab loop); none when it is not listed.
std::unique_ptr<CInstantCamera> StartGrabbing(const std::string& fault, int64_t buffers)
{
    const CDeviceInfo info = WithSerial("hostile_" + fault);
    if (info.GetFullName().empty())
        return nullptr;
    auto camera = std::make_unique<CInstantCamera>(CTlFactory::GetInstance().CreateDevice(info));
    camera->Open();
    camera->MaxNumBuffer.SetValue(buffers);
    camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    return camera;
}

// The camera of the producer with that fault does not open, and the failure
// says why.
void ExpectTheOpenFails(const std::string& fault, const std::string& reason)
{
    const CDeviceInfo info = WithSerial("hostile_" + fault);
    ASSERT_FALSE(info.GetFullName().empty()) << fault;
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    try {
        camera.Open();
        ADD_FAILURE() << fault << " opened";
    } catch (const GenICam::GenericException& e) {
        EXPECT_NE(std::string(e.GetDescription()).find(reason), std::string::npos)
            << fault << ": " << e.GetDescription();
    }
    EXPECT_FALSE(camera.IsOpen());
    camera.DestroyDevice();
}

} // namespace

TEST(HostileProducer, LyingListsAndBrokenFilesCostNoOtherCamera)
{
    const std::vector<std::string> faults = {"nonul",   "overlong", "growing",    "hugesize",  "wrongtype",
                                             "manyifs", "manydevs", "updatefail", "tlopenfail"};
    CHostileFolder folder(faults);
    // Neither a folder, a FIFO, a dangling or looping link nor a text file
    // named like a producer is one.
    ASSERT_EQ(mkdir((folder.Dir() + "/folder.cti").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((folder.Dir() + "/fifo.cti").c_str(), 0600), 0);
    ASSERT_EQ(symlink("loop_b.cti", (folder.Dir() + "/loop_a.cti").c_str()), 0);
    ASSERT_EQ(symlink("loop_a.cti", (folder.Dir() + "/loop_b.cti").c_str()), 0);
    std::ofstream(folder.Dir() + "/text.cti") << "not a shared object";

    const std::vector<CDeviceInfo> devices = Listed();
    EXPECT_TRUE(HasSerial(devices, "hostile_none"));
    // Ids without their NUL or longer than the consumer's buffer are still
    // taken as the producer sized them.
    for (const char* fault : {"nonul", "overlong"}) {
        const CDeviceInfo info = WithSerial(std::string("hostile_") + fault);
        ASSERT_FALSE(info.GetFullName().empty()) << fault;
        EXPECT_EQ(std::string(info.GetModelName()), "TestCam") << fault;
        gcstring value;
        ASSERT_TRUE(info.GetPropertyValue(Key::DeviceID, value)) << fault;
        const std::string id = value.c_str();
        EXPECT_EQ(id.compare(0, 8, "TestDev0"), 0) << fault;
        EXPECT_EQ(id.find('Z'), std::string::npos) << fault;
        CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
        camera.Open();
        EXPECT_TRUE(camera.IsOpen()) << fault;
        camera.DestroyDevice();
    }
    // Counts of billions are not walked through.
    size_t many = 0;
    for (const CDeviceInfo& device : devices)
        if (std::string(device.GetSerialNumber()).find("hostile_many") == 0)
            ++many;
    EXPECT_LE(many, 2u * 1024u);
    ExpectTheWorkingCameraGrabs();
}

// A producer that stores a failure and answers with a code of its own
// saying so: the camera's open fails with the stored code and reason.
TEST(HostileProducer, AStoredFailureIsReportedWithItsOwnCodeAndReason)
{
    CHostileFolder folder({"stored_open"});
    ExpectTheOpenFails("stored_open", "error -1004 (The device is held by another program.)");
    ExpectTheWorkingCameraGrabs();
}

TEST(HostileProducer, ABrokenDescriptionUrlFailsTheOpenWithItsReason)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"url_malformed", "Malformed description URL"},
        {"url_outside", "failed"},
        {"url_huge", "unusable size"},
        {"url_hugesize", "offers no description"},
    };
    std::vector<std::string> faults;
    for (const auto& c : cases)
        faults.push_back(c.first);
    CHostileFolder folder(faults);
    for (const auto& [fault, reason] : cases) {
        ExpectTheOpenFails(fault, reason);
    }
    ExpectTheWorkingCameraGrabs();
}

TEST(HostileProducer, LyingBufferInfoNeverReachesBeyondTheBuffer)
{
    const std::vector<std::string> faults = {
        "filled_over",  "dims_over",      "dims_wide", "dims_overflow",    "pixfmt_unknown", "padding_huge",
        "foreign_user", "foreign_handle", "twice",     "twice+noisqueued", "event_size",     "wrongtype",
    };
    const std::set<std::string> failing = {"filled_over",   "dims_over",      "dims_wide",
                                           "dims_overflow", "pixfmt_unknown", "padding_huge"};
    CHostileFolder folder(faults);
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault);
        const std::unique_ptr<CInstantCamera> grabbing = StartGrabbing(fault, 4);
        ASSERT_TRUE(grabbing);
        CInstantCamera& camera = *grabbing;
        // Results held together: no two share a buffer.
        std::vector<CGrabResultPtr> held;
        std::set<const void*> buffers;
        for (int i = 0; i < 12; ++i) {
            CGrabResultPtr result;
            if (!camera.RetrieveResult(fault == "foreign_handle" ? 300 : 3000, result, TimeoutHandling_Return))
                break;
            EXPECT_LE(result->GetPayloadSize(), result->GetBufferSize());
            // A result whose image does not fit what was delivered is a
            // failed one, with the reason; the others are the good frames.
            if (failing.count(fault)) {
                EXPECT_FALSE(result->GrabSucceeded());
            } else if (fault != "wrongtype") {
                EXPECT_TRUE(result->GrabSucceeded()) << result->GetErrorDescription();
            }
            // The pixels are those of the frame the result names (the
            // producer writes a ramp starting at the frame id): a second
            // delivery of a buffer that comes after the buffer was queued
            // anew is not taken, so the producer never fills a buffer under
            // a result.
            if (result->GetPayloadSize() > 5) {
                EXPECT_EQ(static_cast<const uint8_t*>(result->GetBuffer())[5], uint8_t(5 + result->GetBlockID()));
            }
            if (result->GrabSucceeded()) {
                // What a successful result describes lies within its buffer.
                try {
                    CZeltoImage image;
                    image.AttachGrabResultBuffer(result);
                    EXPECT_LE(image.GetImageSize(), result->GetBufferSize());
                } catch (const GenICam::GenericException&) {
                }
            } else {
                EXPECT_FALSE(std::string(result->GetErrorDescription()).empty());
            }
            CompressionInfo_t compression;
            CImageDecompressor::GetCompressionInfo(compression, result);
            EXPECT_TRUE(buffers.insert(result->GetBuffer()).second) << "buffer given twice";
            held.push_back(result);
            if (held.size() == 3) {
                held.clear();
                buffers.clear();
            }
        }
        held.clear();
        camera.StopGrabbing();
        camera.DestroyDevice();
        EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0);
    }
    ExpectTheWorkingCameraGrabs();
}

TEST(HostileProducer, AHugePayloadSizeFailsTheStartWithItsReason)
{
    CHostileFolder folder({"payload_huge"});
    const CDeviceInfo info = WithSerial("hostile_payload_huge");
    ASSERT_FALSE(info.GetFullName().empty());
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    try {
        camera.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
        ADD_FAILURE() << "the grab started";
    } catch (const GenICam::GenericException& e) {
        EXPECT_NE(std::string(e.GetDescription()).find("payload size of 1099511627776 bytes"), std::string::npos)
            << e.GetDescription();
    }
    EXPECT_FALSE(camera.IsGrabbing());
    EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0);
    camera.Close();
    camera.DestroyDevice();
    ExpectTheWorkingCameraGrabs();
}

// Producers that do what they may: wake a wait with nothing to deliver
// (GC_ERR_NO_DATA), give no frame ids or the same id for every frame, not
// answer whether a buffer is queued. The wait goes on, the camera is not
// lost, every buffer given back is filled and delivered again (none is taken
// for a repeated delivery) with the frame's pixels.
TEST(HostileProducer, HonestProducersQuirksCostNoFrame)
{
    const std::vector<std::string> faults = {"nodata", "noframeid+noisqueued", "sameframeid+noisqueued",
                                             "sameframeid+notimestamp+noisqueued"};
    CHostileFolder folder(faults);
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault);
        const std::unique_ptr<CInstantCamera> grabbing = StartGrabbing(fault, 2);
        ASSERT_TRUE(grabbing);
        CInstantCamera& camera = *grabbing;
        for (int i = 0; i < 10; ++i) {
            CGrabResultPtr result;
            ASSERT_TRUE(camera.RetrieveResult(5000, result, TimeoutHandling_Return)) << "frame " << i;
            EXPECT_TRUE(result->GrabSucceeded()) << "frame " << i << ": " << result->GetErrorDescription();
            // The producer's ramp: byte i holds i plus the frame's number.
            ASSERT_GT(result->GetPayloadSize(), 5u);
            const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
            EXPECT_EQ(uint8_t(pixels[5] - pixels[0]), 5) << "frame " << i;
        }
        EXPECT_FALSE(camera.IsCameraDeviceRemoved());
        camera.StopGrabbing();
        camera.DestroyDevice();
    }
}

// Results released on a thread of their own, as a viewer releases them
// while its grab thread waits for the next: a buffer is queued again while
// the consumer waits for a delivery.
class CReleaser
{
public:
    CReleaser()
        : m_thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            for (;;) {
                m_wake.wait(lock, [this] { return m_stop || !m_results.empty(); });
                if (m_results.empty())
                    return;
                CGrabResultPtr result = std::move(m_results.front());
                m_results.pop_front();
                lock.unlock();
                result.Release();
                lock.lock();
                ++m_released;
            }
        })
    {}
    ~CReleaser()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void Release(CGrabResultPtr result)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_results.push_back(std::move(result));
            ++m_handed;
        }
        m_wake.notify_all();
    }
    // Every result handed over is released.
    bool Done()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_released == m_handed;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<CGrabResultPtr> m_results;
    size_t m_handed = 0, m_released = 0;
    bool m_stop = false;
    std::thread m_thread;
};

// Frame ids that count the buffers of the ring (0, 1, 2, 3, 0, ... with four
// buffers) repeat per buffer: the consumer tells the frames apart by their
// timestamps, with or without the producer's answer whether a buffer is
// queued, and while the buffer's queue call runs (slowqueue: the user
// holds the other buffers and gives one back on another thread). Where the
// producer gives no timestamps either, a new frame taken for a repeat costs
// that buffer's frame, never the grab. The producer fills only the buffers
// it is given, numbering its frames on: a frame the consumer dropped shows as
// a gap in the numbers (the first pixel of each frame).
TEST(HostileProducer, FrameIdsThatRepeatPerBufferCostNoFrame)
{
    const struct
    {
        const char* fault;
        int lost; // frames at most
    } cases[] = {
        {"ringids", 0},
        {"ringids+noisqueued", 0},
        {"ringids+slowqueue", 0},
        {"ringids+slowqueue+noisqueued", 0},
        {"ringids+notimestamp+noisqueued", 4},
        {"ringids+notimestamp+slowqueue", 4},
    };
    std::vector<std::string> faults;
    for (const auto& c : cases)
        faults.push_back(c.fault);
    CHostileFolder folder(faults);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::unique_ptr<CInstantCamera> grabbing = StartGrabbing(c.fault, 4);
        ASSERT_TRUE(grabbing);
        CInstantCamera& camera = *grabbing;
        int lost = 0;
        {
            CReleaser releaser;
            std::deque<CGrabResultPtr> held;
            std::optional<uint8_t> last;
            for (int i = 0; i < 24; ++i) {
                CGrabResultPtr result;
                ASSERT_TRUE(camera.RetrieveResult(10000, result, TimeoutHandling_Return)) << "frame " << i;
                ASSERT_TRUE(result->GrabSucceeded()) << "frame " << i << ": " << result->GetErrorDescription();
                ASSERT_GT(result->GetPayloadSize(), 5u);
                const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
                EXPECT_EQ(uint8_t(pixels[5] - pixels[0]), 5) << "frame " << i;
                if (last)
                    lost += uint8_t(pixels[0] - *last - 1);
                last = pixels[0];
                // The last three are held: the one given back is the only
                // buffer the producer has, the next to be delivered.
                held.push_back(std::move(result));
                if (held.size() > 3) {
                    releaser.Release(std::move(held.front()));
                    held.pop_front();
                }
            }
            // A buffer given back last may be delivered while it is being
            // queued: its delivery is taken until the release has returned.
            for (int spare = 0; spare < 100 && !releaser.Done(); ++spare) {
                CGrabResultPtr result;
                camera.RetrieveResult(100, result, TimeoutHandling_Return);
            }
            EXPECT_TRUE(releaser.Done());
            held.clear();
        }
        EXPECT_LE(lost, c.lost);
        camera.StopGrabbing();
        camera.DestroyDevice();
        EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0);
    }
}

TEST(HostileProducer, ACallThatNeverReturnsHoldsUpNeitherStopNorClose)
{
    // EventGetData, or DSStopAcquisition, holds its caller and ignores
    // timeouts and EventKill.
    for (const std::string fault : {"block_event", "block_stop"}) {
        SCOPED_TRACE(fault);
        CHostileFolder folder({fault});
        const CDeviceInfo info = WithSerial("hostile_" + fault);
        ASSERT_FALSE(info.GetFullName().empty());
        void* producer = dlopen((folder.Dir() + "/hostile_" + fault + ".cti").c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(producer, nullptr);
        auto waitForBlockedCall = reinterpret_cast<void (*)()>(dlsym(producer, "TestProducerWaitForBlockedCall"));
        auto release = reinterpret_cast<void (*)()>(dlsym(producer, "TestProducerRelease"));
        ASSERT_TRUE(waitForBlockedCall && release);

        CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
        camera.Open();
        camera.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
        if (fault == "block_event")
            waitForBlockedCall();
        camera.StopGrabbing();
        EXPECT_FALSE(camera.IsGrabbing());
        camera.Close();
        camera.DestroyDevice();
        release();
        dlclose(producer);
        ExpectTheWorkingCameraGrabs();
    }
}

// A camera of variable frame height delivers fewer lines than its height
// (32 x 8 Mono8, four lines each frame): where the producer says how many
// (BUFFER_INFO_DELIVERED_IMAGEHEIGHT) the frame succeeds with those lines, as
// a GigE camera's frame whose trailer gives fewer lines; unsaid, the image
// the producer describes is more than it delivered and the grab fails.
TEST(HostileProducer, AFrameOfFewerLinesSucceedsWhereTheProducerSaysSo)
{
    const struct
    {
        const char* fault;
        bool succeeds;
    } cases[] = {{"fewer_lines", true}, {"fewer_lines_unsaid", false}};
    CHostileFolder folder({cases[0].fault, cases[1].fault});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const CDeviceInfo info = WithSerial(std::string("hostile_") + c.fault);
        ASSERT_FALSE(info.GetFullName().empty());
        CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
        camera.Open();
        camera.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
        for (int i = 0; i < 3; ++i) {
            CGrabResultPtr result;
            ASSERT_TRUE(camera.RetrieveResult(5000, result, TimeoutHandling_Return)) << "frame " << i;
            EXPECT_EQ(result->GetPayloadSize(), 32u * 4);
            ASSERT_EQ(result->GrabSucceeded(), c.succeeds) << result->GetErrorDescription();
            if (!c.succeeds) {
                EXPECT_NE(std::string(result->GetErrorDescription()).find("delivered 128 bytes"), std::string::npos)
                    << result->GetErrorDescription();
                continue;
            }
            EXPECT_EQ(result->GetWidth(), 32u);
            EXPECT_EQ(result->GetHeight(), 4u);
            CZeltoImage image;
            image.AttachGrabResultBuffer(result);
            EXPECT_EQ(image.GetHeight(), 4u);
            EXPECT_EQ(static_cast<const uint8_t*>(result->GetBuffer())[100], uint8_t(100 + result->GetBlockID()));
        }
        camera.StopGrabbing();
        camera.DestroyDevice();
    }
}

// A producer that takes 1.5 s a frame (a long exposure, a trigger wait) and
// delivers every buffer queued again once more with its last frame before it
// fills it anew ("stale"): with and without timestamps, its answer whether a
// buffer is queued and its counts of the buffers it holds. The user holds
// each result until the next has come and gives it back on another thread,
// so the producer holds only the buffer its repeat came for while it is
// silent for longer than a second. Every result is the next frame (the
// producer numbers its fills: the first pixel) with its own pixels, and a
// held result keeps them: the repeat is never taken and the buffer is never
// queued twice. The producers run side by side, a few frames each.
TEST(HostileProducer, ASlowProducersStaleRepeatsAreNeverTakenForNewFrames)
{
    const std::vector<std::string> faults = {
        "stale+slow",
        "stale+slow+noisqueued",
        "stale+slow+notimestamp",
        "stale+slow+notimestamp+noisqueued",
        "stale+slow+notimestamp+noisqueued+nocounts",
    };
    CHostileFolder folder(faults);
    std::vector<std::unique_ptr<CInstantCamera>> cameras;
    for (const std::string& fault : faults) {
        cameras.push_back(StartGrabbing(fault, 2));
        ASSERT_TRUE(cameras.back()) << fault;
    }
    const auto grab = [](const std::string& fault, CInstantCamera& camera) {
        SCOPED_TRACE(fault);
        CReleaser releaser;
        std::optional<std::pair<CGrabResultPtr, uint8_t>> held;
        const auto stillItsOwn = [](const CGrabResultPtr& result, uint8_t frame) {
            const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
            for (size_t i = 0; i < result->GetPayloadSize(); ++i)
                if (pixels[i] != uint8_t(i + frame))
                    return false;
            return true;
        };
        for (int i = 0; i < 4; ++i) {
            CGrabResultPtr result;
            ASSERT_TRUE(camera.RetrieveResult(5000, result, TimeoutHandling_Return)) << "frame " << i;
            ASSERT_TRUE(result->GrabSucceeded()) << "frame " << i << ": " << result->GetErrorDescription();
            ASSERT_GT(result->GetPayloadSize(), 5u);
            const uint8_t frame = static_cast<const uint8_t*>(result->GetBuffer())[0];
            EXPECT_TRUE(stillItsOwn(result, frame)) << "frame " << i;
            if (held) {
                EXPECT_EQ(frame, uint8_t(held->second + 1)) << "frame " << i << " is not the next one";
                EXPECT_TRUE(stillItsOwn(held->first, held->second)) << "the result held before frame " << i;
                releaser.Release(std::move(held->first));
            }
            held.emplace(std::move(result), frame);
        }
        held.reset();
        // The last buffer given back may be delivered once more while it is
        // being queued: such a delivery is taken until the release returned.
        for (int spare = 0; spare < 100 && !releaser.Done(); ++spare) {
            CGrabResultPtr result;
            camera.RetrieveResult(100, result, TimeoutHandling_Return);
        }
        EXPECT_TRUE(releaser.Done());
    };
    std::vector<std::thread> grabs;
    for (size_t i = 0; i < faults.size(); ++i)
        grabs.emplace_back(grab, faults[i], std::ref(*cameras[i]));
    for (std::thread& thread : grabs)
        thread.join();
    for (auto& camera : cameras) {
        camera->StopGrabbing();
        camera->DestroyDevice();
    }
    EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0);
}
