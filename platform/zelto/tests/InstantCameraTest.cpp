/*
 * Runs the instant camera on emulated devices and checks what a caller sees: grabbing, events,
 * timeouts, device loss, ownership, frame counters and buffers. A typical grab test opens a
 * camera, registers a handler, starts the grab and then waits on a signal or polls a count before
 * it judges, because handlers run on the grab-loop thread. What they store is shared with the test
 * thread under a mutex. Results keep their grab buffers alive, so the fixture counts the live ones
 * after a camera test. The frame-id follower and the buffer memory are tested directly, without a
 * camera.
 */
#include "TestSupport.h"

#include "GrabSession.h"

#include <Zelto/FrameIds.h>

#include <ZsTest/Polling.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace Zelto;
using namespace ZeltoTest;

namespace {

// Records every event as a word, and the image numbers it saw.
class CRecorder
    : public CConfigurationEventHandler
    , public CImageEventHandler
{
public:
    // stopAfter is the number of images after which the handler itself ends the grab; the default
    // 0 switches that off.
    explicit CRecorder(size_t stopAfter = 0) : m_stopAfter(stopAfter) {}

    void OnAttach(CInstantCamera&) override { Add("Attach"); }
    void OnAttached(CInstantCamera&) override { Add("Attached"); }
    void OnDetach(CInstantCamera&) override { Add("Detach"); }
    void OnDetached(CInstantCamera&) override { Add("Detached"); }
    void OnDestroy(CInstantCamera&) override { Add("Destroy"); }
    void OnDestroyed(CInstantCamera&) override { Add("Destroyed"); }
    void OnOpen(CInstantCamera&) override { Add("Open"); }
    void OnOpened(CInstantCamera&) override { Add("Opened"); }
    void OnClose(CInstantCamera&) override { Add("Close"); }
    void OnClosed(CInstantCamera&) override { Add("Closed"); }
    void OnGrabStart(CInstantCamera&) override { Add("GrabStart"); }
    void OnGrabStarted(CInstantCamera&) override { Add("GrabStarted"); }
    void OnGrabStop(CInstantCamera&) override { Add("GrabStop"); }
    void OnGrabStopped(CInstantCamera&) override
    {
        // The word is stored before the signal, so a test that wakes from its wait on stopped
        // finds GrabStopped in Events().
        Add("GrabStopped");
        stopped.Signal();
    }
    void OnGrabError(CInstantCamera&, const char* text) override
    {
        // Add locks m_mutex and releases it before the lock below is taken; with the two swapped,
        // the thread would lock a std::mutex it already holds.
        Add("GrabError");
        std::lock_guard<std::mutex> lock(m_mutex);
        errorText = text;
    }
    void OnCameraDeviceRemoved(CInstantCamera&) override
    {
        Add("Removed");
        removed.Signal();
    }
    void OnImageGrabbed(CInstantCamera& camera, const CGrabResultPtr& result) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        numbers.push_back(result->GetImageNumber());
        succeeded.push_back(result->GrabSucceeded());
        last = result;
        // The size grows by one per image, so equality is met once: with 100, on the hundredth
        // image. m_mutex is still held during the stop and Add needs it, which means the stop
        // events have to come after this handler has returned.
        if (m_stopAfter && numbers.size() == m_stopAfter)
            camera.StopGrabbing(); // from the grab-loop thread
    }

    // Returns a copy made under the lock, so the test can compare it while the grab loop goes on
    // appending. The caller must not hold m_mutex.
    std::vector<std::string> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return events;
    }
    std::vector<int64_t> Numbers()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return numbers;
    }

    // Tests wait on these two instead of sleeping. The fields below are shared with the handler
    // threads, and a test touches them directly only after such a wait or with m_mutex held.
    WaitObjectEx stopped = WaitObjectEx::Create();
    WaitObjectEx removed = WaitObjectEx::Create();
    std::mutex m_mutex;
    std::vector<std::string> events;
    std::vector<int64_t> numbers;
    std::vector<bool> succeeded;
    std::string errorText;
    // The newest result, which keeps its buffer in use until it is released, replaced or destroyed
    // with the recorder.
    CGrabResultPtr last;

private:
    void Add(const char* event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        events.push_back(event);
    }
    size_t m_stopAfter;
};

// Gives each test two emulated cameras in a fresh state and resets the emulation afterwards, so
// that a failing open or a removed device does not reach the next test.
class InstantCamera : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCameraCount("2");
        Mirrox::ResetEmulation();
    }
    void TearDown() override
    {
        SetCameraCount(nullptr);
        Mirrox::ResetEmulation();
        // The test body's locals, cameras and results alike, are destroyed before this runs, so a
        // buffer still counted here has outlived its owners.
        EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0) << "grab buffers leaked";
    }
};

} // namespace

TEST_F(InstantCamera, GrabsContinuouslyThroughTheHandlerWithIncreasingImageNumbers)
{
    // Declared before the camera and therefore destroyed after it: with Cleanup_None the camera
    // does not own the recorder, which must outlive its registration.
    CRecorder recorder(100);
    auto camera = OpenSmallCamera();
    camera->RegisterImageEventHandler(&recorder, RegistrationMode_ReplaceAll, Cleanup_None);
    camera->RegisterConfiguration(&recorder, RegistrationMode_ReplaceAll, Cleanup_None);
    camera->MaxNumBuffer.SetValue(5);
    camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
    ASSERT_TRUE(recorder.stopped.Wait(10000));
    EXPECT_FALSE(camera->IsGrabbing());
    const auto numbers = recorder.Numbers();
    ASSERT_EQ(numbers.size(), 100u);
    // Image numbers start at 1 and have no gaps: index 0 holds 1 and index 99 holds 100.
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], int64_t(i + 1));
    ASSERT_TRUE(recorder.last.IsValid());
    EXPECT_TRUE(recorder.last->GrabSucceeded());
    EXPECT_EQ(recorder.last->GetWidth(), 64u);
    EXPECT_EQ(recorder.last->GetHeight(), 48u);
    EXPECT_EQ(recorder.last->GetPayloadSize(), 64u * 48u);
    EXPECT_EQ(int32_t(recorder.last->GetPixelType()), 0x01080001);
    recorder.last.Release();
    // Neither Open nor Opened is listed, since the recorder was registered on a camera already
    // open, and no Close, since the events are read before it.
    const std::vector<std::string> expected = {"GrabStart", "GrabStarted", "GrabStop", "GrabStopped"};
    EXPECT_EQ(recorder.Events(), expected);
    camera->Close();
}

TEST_F(InstantCamera, SingleShotDeliversOneImageAndStopsByItself)
{
    CRecorder recorder;
    auto camera = OpenSmallCamera();
    camera->RegisterImageEventHandler(&recorder, RegistrationMode_ReplaceAll, Cleanup_None);
    // Append keeps the configurations already registered, where ReplaceAll drops them.
    camera->RegisterConfiguration(&recorder, RegistrationMode_Append, Cleanup_None);
    SetEnum(camera->GetNodeMap(), "AcquisitionMode", "SingleFrame");
    // The timeout bounds the wait for the image inside the grab loop. At 2000 ms it lies below the
    // 5000 ms the test waits, so a missing frame would end the grab before the test gives up.
    camera->GrabLoopThreadUseTimeout.SetValue(true);
    camera->GrabLoopThreadTimeout.SetValue(2000);
    // The count of 1 lets the loop end after its first image without a StopGrabbing call.
    camera->StartGrabbing(1, GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
    ASSERT_TRUE(recorder.stopped.Wait(5000));
    EXPECT_EQ(recorder.Numbers(), std::vector<int64_t>{1});
    EXPECT_FALSE(camera->IsGrabbing());
    recorder.last.Release();

    // GrabOne with a user-side wait.
    CGrabResultPtr result;
    // GrabOne runs a grab of its own, so the image numbering starts at 1 again although the camera
    // has delivered a frame before.
    EXPECT_TRUE(camera->GrabOne(2000, result));
    ASSERT_TRUE(result.IsValid());
    EXPECT_EQ(result->GetImageNumber(), 1);
}

TEST_F(InstantCamera, SingleShotTimesOutWithAGrabErrorWithinItsTimeout)
{
    CRecorder recorder;
    auto camera = OpenSmallCamera();
    camera->RegisterConfiguration(&recorder, RegistrationMode_ReplaceAll, Cleanup_None);
    // Waits for a trigger that never comes.
    SetEnum(camera->GetNodeMap(), "TriggerMode", "On");
    camera->GrabLoopThreadUseTimeout.SetValue(true);
    camera->GrabLoopThreadTimeout.SetValue(150);
    const auto start = std::chrono::steady_clock::now();
    camera->StartGrabbing(1, GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
    ASSERT_TRUE(recorder.stopped.Wait(3000));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The lower bound sits 10 ms under the timeout to leave room for clock granularity.
    EXPECT_GE(elapsed, std::chrono::milliseconds(140));
    EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
    // The error comes between the start and the stop events, so a handler learns the reason before
    // it hears of the end.
    const std::vector<std::string> expected = {"GrabStart", "GrabStarted", "GrabError", "GrabStop", "GrabStopped"};
    EXPECT_EQ(recorder.Events(), expected);
    EXPECT_NE(recorder.errorText.find("150 ms"), std::string::npos);

    // A software trigger delivers the frame.
    CGrabResultPtr result;
    // The trigger mode is still on, so this grab starts without frames too.
    camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    // A timeout is reported in two ways: TimeoutHandling_Return gives false, the default throws.
    // Neither ends the grab, and the triggered frame can be retrieved afterwards.
    EXPECT_FALSE(camera->RetrieveResult(50, result, TimeoutHandling_Return));
    EXPECT_THROW(camera->RetrieveResult(10, result), GenICam::TimeoutException);
    Node<GenApi::ICommand>(camera->GetNodeMap(), "TriggerSoftware")->Execute();
    EXPECT_TRUE(camera->RetrieveResult(2000, result));
    camera->StopGrabbing();
}

TEST_F(InstantCamera, CloseWhileGrabbingReturnsEveryBufferAndResultsOutliveTheCamera)
{
    CGrabResultPtr kept;
    {
        CRecorder recorder;
        auto camera = OpenSmallCamera();
        camera->RegisterImageEventHandler(&recorder, RegistrationMode_ReplaceAll, Cleanup_None);
        camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
        ASSERT_TRUE(WaitUntil([&] { return recorder.Numbers().size() >= 5; }));
        // No StopGrabbing comes first: Close has to end the running grab by itself.
        camera->Close();
        EXPECT_FALSE(camera->IsGrabbing());
        EXPECT_FALSE(camera->IsOpen());
        std::lock_guard<std::mutex> lock(recorder.m_mutex);
        // The copy is made before the recorder lets go, so the result has an owner throughout.
        kept = recorder.last;
        recorder.last.Release();
    }
    // The camera and its device are gone; the result still holds its pixels.
    ASSERT_TRUE(kept.IsValid());
    // One buffer is left, the one that kept holds; the others went with the camera.
    EXPECT_EQ(Internal::SPoolBuffer::live.load(), 1);
    const auto* pixels = static_cast<const uint8_t*>(kept->GetBuffer());
    // volatile makes the compiler keep the reads, so the payload bytes are really touched and a
    // memory checker could report a freed buffer.
    volatile uint32_t sum = 0;
    for (size_t i = 0; i < kept->GetPayloadSize(); ++i)
        sum = sum + pixels[i];
    kept.Release();
}

TEST_F(InstantCamera, StopFromAnotherThreadWhileResultsAreHeldElsewhere)
{
    auto camera = OpenSmallCamera();
    // Three buffers against two held results at the end of a delivery: at least one is not held by
    // the keeper, and the stream can go on.
    camera->MaxNumBuffer.SetValue(3);
    std::atomic<bool> run{true};
    std::atomic<int> delivered{0};
    std::vector<CGrabResultPtr> held;
    std::mutex heldMutex;
    class CKeeper : public CImageEventHandler
    {
    public:
        CKeeper(std::vector<CGrabResultPtr>& h, std::mutex& m, std::atomic<int>& n) : held(h), mutex(m), count(n) {}
        void OnImageGrabbed(CInstantCamera&, const CGrabResultPtr& r) override
        {
            std::lock_guard<std::mutex> lock(mutex);
            held.push_back(r);
            // A third result pushes out the oldest, which is released on the grab-loop thread,
            // while the releaser does the same from its own thread.
            if (held.size() > 2)
                held.erase(held.begin());
            ++count;
        }
        std::vector<CGrabResultPtr>& held;
        std::mutex& mutex;
        std::atomic<int>& count;
    } keeper(held, heldMutex, delivered);
    camera->RegisterImageEventHandler(&keeper, RegistrationMode_ReplaceAll, Cleanup_None);
    // Another thread releases results while the grab starts and stops.
    std::thread releaser([&] {
        while (run) {
            {
                // The inner block frees the mutex before the sleep; otherwise the handler would be
                // kept waiting through the 300 microseconds.
                std::lock_guard<std::mutex> lock(heldMutex);
                if (!held.empty())
                    held.erase(held.begin());
            }
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    for (int i = 0; i < 5; ++i) {
        // Read before the start, so the wait below counts the images of this round: it needs three
        // of them.
        const int before = delivered.load();
        camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
        // Every restart delivers again: buffers held or freed elsewhere came
        // back to the pool when the grab before stopped.
        EXPECT_TRUE(WaitUntil([&] { return delivered.load() > before + 2; })) << "restart " << i;
        // heldMutex must be free here, because a delivery in progress may need it to finish.
        camera->StopGrabbing();
        EXPECT_FALSE(camera->IsGrabbing());
        // Results still held after the stop keep valid, successful frames.
        std::lock_guard<std::mutex> lock(heldMutex);
        // The releaser is still at work, so the lock stays on for the whole loop; without it an
        // erase could invalidate the iteration.
        for (const auto& result : held) {
            ASSERT_TRUE(result.IsValid());
            EXPECT_TRUE(result->GrabSucceeded());
            EXPECT_NE(result->GetBuffer(), nullptr);
        }
    }
    // No image is delivered once the grab has stopped.
    const int afterStop = delivered.load();
    // The releaser sees the flag on its next pass and has to be joined before held is cleared
    // without the mutex.
    run = false;
    releaser.join();
    EXPECT_EQ(delivered.load(), afterStop);
    // The held results have to go before the count is read, as each of them keeps a buffer alive.
    held.clear();
    camera->DestroyDevice();
    EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0) << "a stop lost a grab buffer";
}

TEST_F(InstantCamera, RemovalWhileGrabbingEndsTheLoopAndReportsTheDevice)
{
    CRecorder recorder;
    auto camera = OpenSmallCamera(1);
    camera->RegisterImageEventHandler(&recorder, RegistrationMode_ReplaceAll, Cleanup_None);
    camera->RegisterConfiguration(&recorder, RegistrationMode_Append, Cleanup_None);
    camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
    ASSERT_TRUE(WaitUntil([&] { return recorder.Numbers().size() >= 3; }));
    Mirrox::RemoveDevice(Mirrox::SerialNumberOf(1));
    // Two separate waits, since this test does not fix the order of the removal notice and the
    // stop.
    ASSERT_TRUE(recorder.removed.Wait(3000));
    ASSERT_TRUE(recorder.stopped.Wait(3000));
    EXPECT_TRUE(camera->IsCameraDeviceRemoved());
    EXPECT_FALSE(camera->IsGrabbing());
    EXPECT_TRUE(camera->IsOpen()); // until closed by its owner
    // A removed device refuses a new grab although the camera still counts as open.
    EXPECT_THROW(camera->StartGrabbing(), GenICam::RuntimeException);
    // Feature access fails cleanly on a lost device.
    EXPECT_THROW(Node<GenApi::IInteger>(camera->GetNodeMap(), "Width")->GetValue(false, true),
                 GenICam::GenericException);
    recorder.last.Release();
    camera->Close();
    camera->DestroyDevice();

    // A new device object reaches the camera again.
    auto again = OpenSmallCamera(1);
    CGrabResultPtr result;
    EXPECT_TRUE(again->GrabOne(2000, result));
}

namespace {
// Has the camera lost while it detaches its device (and holds its lock), and
// closes the camera from the removal notice, as a viewer may: the notice
// must not hold a lock the detaching thread waits for.
class CLoseWhileDetaching : public CConfigurationEventHandler
{
public:
    void OnDetach(CInstantCamera&) override
    {
        // The removal runs on a thread of its own, because this one stands inside DetachDevice and
        // has to go on with it.
        remover = std::thread([] { Mirrox::RemoveDevice(Mirrox::SerialNumberOf(1)); });
        // Holds the detach back until the notice has begun, so that the two overlap; the limit of
        // 3 seconds keeps a missing notice from blocking the test for good.
        noticeBegun.Wait(3000);
    }
    void OnCameraDeviceRemoved(CInstantCamera& camera) override
    {
        // Signalled before Close: the detaching thread holds the lock that Close needs, so in the
        // other order both would wait until OnDetach times out.
        noticeBegun.Signal();
        camera.Close(); // waits for the camera's lock
        closed = true;
    }
    // The test must join it before the handler goes, since destroying a joinable std::thread
    // terminates the program.
    std::thread remover;
    WaitObjectEx noticeBegun = WaitObjectEx::Create();
    std::atomic<bool> closed{false};
};
} // namespace

TEST_F(InstantCamera, ALossNoticedWhileTheDeviceIsDetachedClosesWithoutDeadlock)
{
    CLoseWhileDetaching handler;
    auto camera = OpenSmallCamera(1);
    camera->RegisterConfiguration(&handler, RegistrationMode_Append, Cleanup_None);
    // With the notice run under the device's lock this waited for ever.
    IZeltoDevice* device = camera->DetachDevice();
    ASSERT_NE(device, nullptr);
    // The check of closed relies on the notice having run to its end by the time RemoveDevice
    // returns on that thread.
    handler.remover.join();
    EXPECT_TRUE(handler.closed);
    EXPECT_FALSE(camera->IsZeltoDeviceAttached());
    EXPECT_TRUE(device->IsRemoved());
    // DetachDevice handed the device to the caller, so it is destroyed here through the factory
    // and not by the camera.
    CTlFactory::GetInstance().DestroyDevice(device);
    camera.reset();
}

TEST_F(InstantCamera, EventsComeInTheOrderOfTheOperations)
{
    CDeviceInfo info;
    info.SetDeviceClass(MirroxDeviceClass);
    info.SetSerialNumber(Mirrox::SerialNumberOf(0));
    CInstantCamera camera;
    // On the heap because Cleanup_Delete hands it to the camera. The pointer is good until the
    // configurations are replaced at the end, so the events have to be read before that.
    auto* recorder = new CRecorder;
    camera.RegisterConfiguration(recorder, RegistrationMode_ReplaceAll, Cleanup_Delete);
    // Opening without a device is refused and leaves no event: the expected list begins with
    // Attach.
    EXPECT_THROW(camera.Open(), GenICam::LogicalErrorException);
    // Cleanup_Delete makes the camera the owner of the device, which HasOwnership reports.
    camera.Attach(CTlFactory::GetInstance().CreateDevice(info), Cleanup_Delete);
    EXPECT_TRUE(camera.IsZeltoDeviceAttached());
    EXPECT_TRUE(camera.HasOwnership());
    EXPECT_EQ(camera.GetDeviceInfo().GetSerialNumber(), info.GetSerialNumber());
    EXPECT_THROW(camera.GetNodeMap(), GenICam::LogicalErrorException);
    camera.Open();
    camera.Open(); // open already: nothing
    camera.Close();
    camera.DestroyDevice();
    // DestroyDevice nests its events: Destroy comes first, then Detach and Detached, and Destroyed
    // last.
    const std::vector<std::string> expected = {"Attach", "Attached", "Open",   "Opened",   "Close",
                                               "Closed", "Destroy",  "Detach", "Detached", "Destroyed"};
    EXPECT_EQ(recorder->Events(), expected);
    EXPECT_FALSE(camera.IsZeltoDeviceAttached());
    // Replacing all configurations with none deletes the owned handler.
    camera.RegisterConfiguration(nullptr, RegistrationMode_ReplaceAll, Cleanup_Delete);
}

TEST_F(InstantCamera, HooksFailTheNextOpenAndTheNextGrab)
{
    const gcstring serial = Mirrox::SerialNumberOf(0);
    Mirrox::FailNextOpen(serial, "The camera is busy.");
    // A try block rather than EXPECT_THROW, because the text given to the hook has to come back as
    // the description.
    try {
        OpenSmallCamera(0);
        FAIL() << "open succeeded";
    } catch (const GenICam::RuntimeException& e) {
        EXPECT_STREQ(e.GetDescription(), "The camera is busy.");
    }
    auto camera = OpenSmallCamera(0); // only the next open fails
    Mirrox::FailNextGrab(serial);
    camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    CGrabResultPtr first, second;
    // A failed frame is still a result: RetrieveResult returns true, and the failure shows in
    // GrabSucceeded and the error code. The hook covers one frame, so the second is good.
    ASSERT_TRUE(camera->RetrieveResult(2000, first));
    ASSERT_TRUE(camera->RetrieveResult(2000, second));
    EXPECT_FALSE(first->GrabSucceeded());
    EXPECT_NE(first->GetErrorCode(), 0u);
    EXPECT_FALSE(first->GetErrorDescription().empty());
    EXPECT_TRUE(second->GrabSucceeded());
    camera->StopGrabbing();
}

// The hook sets the camera's frame counter, as a camera whose counter starts
// again or that has run for long: 64-bit ids run on past 65535, 16-bit GigE
// Vision block ids wrap from 65535 to 1. The steps between two frames are
// counted across the wrap, and back where the counter went back.
TEST_F(InstantCamera, TheHookSetsTheNextBlockIdAndItsWidth)
{
    const gcstring serial = Mirrox::SerialNumberOf(0);
    auto camera = OpenSmallCamera(0);
    // Seven results are held at the end, 3 + 3 + 1, and eight buffers cover them all.
    camera->MaxNumBuffer.SetValue(8);
    // Sets the first block id, grabs n images and returns them. The loop ends when the camera has
    // delivered its n images and stops grabbing; a frame that fails to come makes RetrieveResult
    // throw.
    const auto grab = [&](uint64_t first, bool shortIds, int n) {
        Mirrox::SetNextBlockId(serial, first, shortIds);
        camera->StartGrabbing(size_t(n));
        std::vector<CGrabResultPtr> results;
        CGrabResultPtr result;
        while (camera->IsGrabbing() && camera->RetrieveResult(2000, result))
            results.push_back(result);
        return results;
    };
    // The ids come out as 65534, 65535, 65536 here, as 65534, 65535, 1 in the 16-bit grab, and as
    // 3 in the last one.
    const std::vector<CGrabResultPtr> wide = grab(65534, false, 3);
    const std::vector<CGrabResultPtr> wrapped = grab(65534, true, 3);
    const std::vector<CGrabResultPtr> again = grab(3, true, 1);
    ASSERT_EQ(wide.size() + wrapped.size() + again.size(), 7u);
    const struct
    {
        const CGrabResultPtr& frame;
        uint64_t id, other;
        // The signed distance from other to id. With 16-bit ids, 65534 to 1 is two steps, over
        // 65535; 65534 seen from 2 is -3, back over 1 and 65535.
        int64_t steps;
    } cases[] = {
        {wide[2], 65536, 65534, 2}, {wide[0], 65534, 65536, -2}, {wrapped[1], 65535, 65534, 1},
        {wrapped[2], 1, 65535, 1},  {wrapped[2], 1, 65534, 2},   {wrapped[1], 65535, 1, -1},
        {wrapped[0], 65534, 2, -3}, {again[0], 3, 1, 2},         {again[0], 3, 3, 0},
        {again[0], 3, 40, -37},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.frame->GetBlockID(), c.id);
        EXPECT_EQ(c.frame->GetBlockIdStepsFrom(c.other), c.steps) << c.id << " from " << c.other;
    }
    // 65536 does not fit in 16 bits, and 0 is refused as a block id.
    EXPECT_THROW(Mirrox::SetNextBlockId(serial, 65536, true), GenICam::InvalidArgumentException);
    EXPECT_THROW(Mirrox::SetNextBlockId(serial, 0), GenICam::InvalidArgumentException);
}

// A camera's frame ids step ahead for frames that never arrived, and start
// again (a new acquisition, a reset) from wherever they were: the frames'
// times tell the two apart. A camera at 100 fps (timestamps in ns); each
// row's frames come `periods` frame periods after the one before. The
// first two frames in a row teach the period.
TEST(FrameIds, TheFramesTimesTellARestartOfTheCounterFromFramesThatNeverArrived)
{
    using EStep = CFrameIdFollower::EStep;
    constexpr uint64_t Period = 10000000; // ns
    // 1048576, the longest step that 64-bit ids without timestamps count as a loss: from 2 to M +
    // 2 is Next with M - 1 missed, from 2 to M + 3 is a Restart.
    constexpr uint64_t M = uint64_t(1) << 20;
    struct SFrame
    {
        uint64_t id;
        uint64_t periods;
    };
    // Id and time are weighed together. Sixteen-bit ids run from 1 to 65535, so 65000 to 1 is 536
    // steps: after 536 periods the row expects Next with 535 missed, after a single period a
    // Restart with none. Without timestamps the ids stand alone, and 40000 to 1 is 25536 steps,
    // 25535 of them missed.
    const struct
    {
        const char* name;
        bool shortIds;
        std::vector<SFrame> frames;
        EStep last;              // what the last frame's id says
        uint64_t missed;         // of all frames
        // One row starts three periods before the end of the 64-bit range. Its frames follow one
        // and then seven periods later, so the clock overflows before the last one, and the
        // unsigned difference is still seven periods.
        uint64_t clockStart = 1; // the first frame's timestamp; 0: no timestamps
    } cases[] = {
        // 16-bit ids starting again above half their range: the wrap rule
        // alone reads a step of thousands ahead.
        {"16-bit restart from 40000", true, {{39999, 0}, {40000, 1}, {1, 1}}, EStep::Restart, 0},
        {"16-bit restart from 65000", true, {{64999, 0}, {65000, 1}, {1, 1}}, EStep::Restart, 0},
        {"16-bit restart from 30000 (below half: behind)", true, {{29999, 0}, {30000, 1}, {1, 1}}, EStep::Behind, 0},
        {"16-bit restart after a pause of a second", true, {{39999, 0}, {40000, 1}, {1, 100}}, EStep::Restart, 0},
        // Frames that never arrived take their time, across the wrap too.
        {"16-bit loss of 535 across the wrap", true, {{64999, 0}, {65000, 1}, {1, 536}}, EStep::Next, 535},
        {"16-bit loss of 999", true, {{39999, 0}, {40000, 1}, {41000, 1000}}, EStep::Next, 999},
        {"16-bit loss of 2", true, {{9, 0}, {10, 1}, {13, 3}}, EStep::Next, 2},
        {"16-bit loss across the clock's wrap",
         true,
         {{65530, 0}, {65531, 1}, {3, 7}},
         EStep::Next,
         6,
         ~uint64_t(0) - 3 * Period},
        // 64-bit ids: jumps around 2^20.
        {"64-bit jump of 2^20 - 1 in a period", false, {{1, 0}, {2, 1}, {M + 1, 1}}, EStep::Restart, 0},
        {"64-bit jump of 2^20 + 1 in a period", false, {{1, 0}, {2, 1}, {M + 3, 1}}, EStep::Restart, 0},
        {"64-bit loss of 2^20 - 2", false, {{1, 0}, {2, 1}, {M + 1, M - 1}}, EStep::Next, M - 2},
        {"64-bit loss of 2^20", false, {{1, 0}, {2, 1}, {M + 3, M + 1}}, EStep::Next, M},
        {"64-bit loss of 3 after a restart", false, {{5, 0}, {6, 1}, {1, 1}, {5, 4}}, EStep::Next, 3},
        // Where the time cannot tell, the ids decide as they always did.
        {"no timestamps: 16-bit step from 40000 to 1", true, {{39999, 0}, {40000, 1}, {1, 1}}, EStep::Next, 25535, 0},
        {"no timestamps: 64-bit jump of 2^20", false, {{1, 0}, {2, 1}, {M + 2, 1}}, EStep::Next, M - 1, 0},
        {"no timestamps: 64-bit jump of 2^20 + 1", false, {{1, 0}, {2, 1}, {M + 3, 1}}, EStep::Restart, 0, 0},
        {"no period yet", true, {{40000, 0}, {1, 1}}, EStep::Next, 25535},
        {"a clock that does not move", false, {{1, 0}, {2, 0}, {M + 1, 0}}, EStep::Next, M - 2, 5},
        {"the same id again", true, {{7, 0}, {8, 1}, {8, 1}}, EStep::Same, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new follower for each row, as the last id and the learnt period would otherwise carry
        // over.
        CFrameIdFollower ids;
        uint64_t time = c.clockStart;
        uint64_t missed = 0;
        CFrameIdFollower::SStep step;
        for (const SFrame& frame : c.frames) {
            time += frame.periods * Period;
            const uint64_t stamp = c.clockStart == 0 ? 0 : time;
            step = ids.Next(frame.id, c.shortIds, stamp);
            // Summed over the row, so a wrong loss on an earlier frame fails too, although only
            // the last kind is compared.
            missed += step.missed;
        }
        EXPECT_EQ(int(step.kind), int(c.last));
        EXPECT_EQ(missed, c.missed);
    }
}

TEST_F(InstantCamera, FramesAreSkippedWhileNoBufferIsFree)
{
    auto camera = OpenSmallCamera();
    // With a single buffer, one held result is enough to starve the stream.
    camera->MaxNumBuffer.SetValue(1);
    camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    CGrabResultPtr held;
    ASSERT_TRUE(camera->RetrieveResult(2000, held));
    // Frames come while the only buffer is held: the stream counts them.
    auto* underrun = Node<GenApi::IInteger>(camera->GetStreamGrabberNodeMap(), "Statistic_Buffer_Underrun_Count");
    ASSERT_TRUE(WaitUntil([&] { return underrun->GetValue() > 0; }));
    CGrabResultPtr next;
    EXPECT_FALSE(camera->RetrieveResult(20, next, TimeoutHandling_Return));
    held.Release(); // the buffer goes back to the stream
    ASSERT_TRUE(camera->RetrieveResult(2000, next));
    // The lost frames appear in the skipped count of the next result, while the image number
    // counts deliveries and goes from 1 to 2.
    EXPECT_GT(next->GetNumberOfSkippedImages(), 0);
    EXPECT_EQ(next->GetImageNumber(), 2);
    camera->StopGrabbing();
}

TEST_F(InstantCamera, OneDeviceObjectAtATimeOpensACamera)
{
    auto first = OpenSmallCamera(0);
    // A camera belongs to the object that has it open. Closing the first is enough to free it; it
    // need not be destroyed.
    EXPECT_THROW(OpenSmallCamera(0), GenICam::AccessException);
    first->Close();
    auto second = OpenSmallCamera(0);
    EXPECT_TRUE(second->IsOpen());
}

TEST_F(InstantCamera, InstanceParametersAreInTheirNodeMapAndChecked)
{
    CInstantCamera camera;
    GenApi::INodeMap& map = camera.GetInstantCameraNodeMap();
    // Member and node are two ways to one value, checked by writing on one side and reading on the
    // other, in both directions. No device is needed for it.
    camera.MaxNumBuffer.SetValue(7);
    EXPECT_EQ(Node<GenApi::IInteger>(map, "MaxNumBuffer")->GetValue(), 7);
    Node<GenApi::IInteger>(map, "MaxNumQueuedBuffer")->SetValue(4);
    EXPECT_EQ(camera.MaxNumQueuedBuffer.GetValue(), 4);
    EXPECT_THROW(camera.MaxNumBuffer.SetValue(0), GenICam::OutOfRangeException);
    EXPECT_FALSE(camera.GrabLoopThreadPriority.TrySetValue(100));
    // 4294967294 exceeds a signed 32-bit integer, so the value must not be narrowed on its way.
    camera.GrabLoopThreadTimeout.SetValue(0xFFFFFFFEll);
    EXPECT_EQ(camera.GrabLoopThreadTimeout.GetValue(), 0xFFFFFFFEll);
    EXPECT_TRUE(CBooleanParameter(map, "ClearBufferModeEnable").TrySetValue(true));
    EXPECT_TRUE(camera.ClearBufferModeEnable.GetValue());
    // A name the map lacks is no error here: the try returns false and the read gives the default
    // passed in.
    EXPECT_FALSE(CBooleanParameter(map, "NoSuchFeature").TrySetValue(true));
    EXPECT_TRUE(CBooleanParameter(map, "NoSuchFeature").GetValueOrDefault(true));
    camera.MonitorModeActive.SetValue(true);
    EXPECT_TRUE(CBooleanParameter(map, "MonitorModeActive").GetValue());
}

namespace {

// The VmFlags of the mapping of this process that holds the address.
std::string MappingFlagsOf(const void* address)
{
    // In smaps a mapping starts with a line such as 7f10-7f90 rw-p, and its attribute lines
    // follow, VmFlags among them.
    std::ifstream maps("/proc/self/smaps");
    const uintptr_t at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        unsigned long begin = 0, end = 0;
        char dash = 0;
        std::istringstream head(line);
        // A header has two hex numbers around a dash that comes before the first space; attribute
        // lines fail this, even those that begin with a hex letter, such as Anonymous. The range
        // is half open: an address equal to end belongs to another mapping. The space added to the
        // returned line lets a search for a flag between two spaces find the last flag too.
        if (head >> std::hex >> begin >> dash >> end && dash == '-' && line.find(' ') > line.find('-'))
            inside = at >= begin && at < end;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return line + ' ';
    }
    // Empty when no listed mapping holds the address, which makes the caller's search fail.
    return std::string();
}

} // namespace

// A grab buffer of a large frame asks for huge pages (where the kernel gives
// them only on request, that is what puts it on them).
TEST(GrabBuffers, ALargeFramesBufferAsksForHugePages)
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string mode;
    std::getline(setting, mode);
    // The kernel puts the active choice in brackets, as in always [madvise] never. A file that
    // cannot be read leaves mode empty and skips the test as well.
    if (mode.find("[never]") != std::string::npos || mode.empty())
        GTEST_SKIP() << "the kernel gives no transparent huge pages";
    const size_t twelveMegapixelRgb = size_t(4096) * 3000 * 3;
    Internal::SPoolBuffer large(twelveMegapixelRgb, 0);
    // Looks up the middle of the buffer, since its ends may lie outside the whole pages the
    // request covers. The kernel lists hg for memory marked for huge pages through madvise.
    EXPECT_NE(MappingFlagsOf(large.memory.get() + twelveMegapixelRgb / 2).find(" hg "), std::string::npos)
        << MappingFlagsOf(large.memory.get() + twelveMegapixelRgb / 2);
    EXPECT_EQ(large.memory[0], 0);
    EXPECT_EQ(large.memory[twelveMegapixelRgb - 1], 0);
}
