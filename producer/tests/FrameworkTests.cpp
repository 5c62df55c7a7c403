// The module framework driven at its C++ interfaces with a simulated engine:
// the module tree, announcing, queueing, acquisition, the new-buffer event,
// delivery and flush orders, and aborting waits.

#include "AravisPortDevice.h"
#include "GenApiPortCheck.h"
#include "SimulatedModules.h"

#include <ZsTest/Polling.h>
#include <ZsTest/ThreadState.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Opens one chain of system, interface, device and stream, so a test starts with an open stream
// that has no announced buffers and no running acquisition. Each open call yields a handle, which
// the registry turns back into the simulated object so that tests can reach its extra controls.
class Framework : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto info = boost::make_shared<CDefaultSystemInfo>("Sim", "Vardek", "Sim", "1.0.0.0", "Custom", 6, "Sim");
        system = boost::make_shared<SimSystem>(info);
        ASSERT_EQ(system->Initialize(), GC_ERR_SUCCESS);
        // The system has no parent whose open call would register it, so the fixture inserts it
        // and hands it its own handle. This comes before the interface is opened, because handles
        // are given out in creation order and one test checks that order.
        systemHandle = HandleRegistry::Instance().InsertModule(system);
        system->SetGenTLModuleHandle(systemHandle);
        ASSERT_EQ(system->OpenInterface("SimIF", &interfaceHandle), GC_ERR_SUCCESS);
        iface = boost::dynamic_pointer_cast<SimInterface>(HandleRegistry::Instance().LookupModule(interfaceHandle));
        // A failed ASSERT leaves SetUp at once, so the following steps never dereference an empty
        // pointer; GoogleTest then skips the test body but still runs TearDown.
        ASSERT_TRUE(iface);
        ASSERT_EQ(iface->OpenDevice("SimCam0", DEVICE_ACCESS_EXCLUSIVE, &deviceHandle), GC_ERR_SUCCESS);
        device = boost::dynamic_pointer_cast<SimDevice>(HandleRegistry::Instance().LookupModule(deviceHandle));
        ASSERT_TRUE(device);
        ASSERT_EQ(device->OpenDataStream("Stream0", &streamHandle), GC_ERR_SUCCESS);
        stream = device->Stream();
        ASSERT_TRUE(stream);
    }

    // The system can be empty here, either because SetUp stopped early or because a test closed
    // and reset it. Closing the system also closes the modules below it, so nothing else needs to
    // be undone.
    void TearDown() override
    {
        if (system)
            system->Close();
    }

    // Announces a buffer whose memory the producer allocates. It uses EXPECT because ASSERT cannot
    // be used in a function that returns a value; after a failure the caller may get handle 0.
    GenTLHandle_t Announce(void* user = nullptr)
    {
        GenTLHandle_t handle = 0;
        EXPECT_EQ(stream->AllocAndAnnounceBuffer(SimStream::kPayloadSize, user, &handle), GC_ERR_SUCCESS);
        return handle;
    }

    boost::shared_ptr<IEvent> RegisterNewBufferEvent()
    {
        // Registration yields only a handle, so the event object is fetched from the registry. The
        // shared pointer keeps that object alive after it is unregistered, which lets tests call
        // it afterwards.
        GenTLHandle_t handle = 0;
        EXPECT_EQ(stream->RegisterEvent(EVENT_NEW_BUFFER, &handle), GC_ERR_SUCCESS);
        EXPECT_EQ(HandleKind(handle), GenTLHandle_t(HANDLE_KIND_EVENT));
        return HandleRegistry::Instance().LookupEvent(handle);
    }

    // A thread waiting for the next delivery, returned once it sleeps in the
    // wait; its status lands in *status when the wait ends.
    std::thread WaitingThread(IEvent& event, uint64_t timeout, std::atomic<GC_ERROR>* status)
    {
        // Zero means that the thread has not published its id yet, so the poll below does not ask
        // for the state of an unknown thread.
        std::atomic<pid_t> id{0};
        std::thread waiter([this, &event, &id, timeout, status]() {
            id = CurrentThreadId();
            GC_ERROR result = 0;
            Next(event, timeout, &result);
            *status = result;
        });
        // Returning only when the thread sleeps in poll makes the caller's next step act on a wait
        // that is really blocked. Without it a kill could arrive before the wait starts, and the
        // wake-up path would go untested.
        EXPECT_TRUE(WaitUntil([&] { return id != 0 && ThreadWaitsInPoll(id); })) << "the waiter never waited";
        return waiter;
    }

    // Waits for the next delivery; the buffer handle, or 0 with the status in *status.
    GenTLHandle_t Next(IEvent& event, uint64_t timeout = 1000, GC_ERROR* status = nullptr)
    {
        EVENT_NEW_BUFFER_DATA data = {};
        size_t size = sizeof data;
        // The status is stored before the early return, so the caller gets it for a time-out or an
        // abort as well as for a delivery.
        GC_ERROR result = event.GetData(&data, &size, timeout);
        if (status)
            *status = result;
        if (result != GC_ERR_SUCCESS)
            return 0;
        // The item is two pointers, the buffer handle and the user pointer, which makes 16 bytes
        // on a 64-bit platform.
        EXPECT_EQ(size, 16u);
        return reinterpret_cast<GenTLHandle_t>(data.BufferHandle);
    }

    // Follows the list links from the front and collects handles, so tests can compare whole
    // queues by value. It takes no lock itself; the result is meaningful only while no other
    // thread moves buffers.
    std::vector<GenTLHandle_t> QueueOrder(uint32_t queue)
    {
        std::vector<GenTLHandle_t> order;
        for (auto* item = stream->GetQueue(queue).front(); item; item = item->next)
            order.push_back(static_cast<CDefaultStreamBuffer*>(item)->GetGenTLModuleHandle());
        return order;
    }

    // Reads a one-byte boolean item of a buffer. The size passed in is the capacity of the value,
    // so it must be 1 here.
    bool Bool8(GenTLHandle_t buffer, int32_t command)
    {
        uint8_t value = 0;
        size_t size = 1;
        INFO_DATATYPE type = 0;
        EXPECT_EQ(stream->GetBufferInfo(buffer, command, &type, &value, &size), GC_ERR_SUCCESS);
        return value != 0;
    }

    // These shared pointers keep the objects alive after they are closed and have left the
    // registry, so tests can check how a closed module answers.
    boost::shared_ptr<SimSystem> system;
    boost::shared_ptr<SimInterface> iface;
    boost::shared_ptr<SimDevice> device;
    boost::shared_ptr<SimStream> stream;
    GenTLHandle_t systemHandle = 0, interfaceHandle = 0, deviceHandle = 0, streamHandle = 0;
};

// Handles rise by 0x10 with each registration, so the four modules opened in SetUp have
// consecutive values, and each child reports the handle of the module that opened it.
TEST_F(Framework, ModulesRegisterInCreationOrderAndCloseTheirChildren)
{
    EXPECT_EQ(interfaceHandle, systemHandle + 0x10);
    EXPECT_EQ(deviceHandle, interfaceHandle + 0x10);
    EXPECT_EQ(streamHandle, deviceHandle + 0x10);
    EXPECT_EQ(device->GetParent(), interfaceHandle);
    EXPECT_EQ(stream->GetParent(), deviceHandle);
    EXPECT_EQ(device->GetAccessStatus(), DEVICE_ACCESS_STATUS_READWRITE);
    // An open stream cannot be opened twice. The second call differs only in the case of one
    // letter and fails as an unknown id, so ids are compared case-sensitively.
    EXPECT_EQ(device->OpenDataStream("Stream0", &streamHandle), GC_ERR_RESOURCE_IN_USE);
    EXPECT_EQ(device->OpenDataStream("stream0", &streamHandle), GC_ERR_INVALID_PARAMETER);

    system->Close();
    for (GenTLHandle_t handle : {systemHandle, interfaceHandle, deviceHandle, streamHandle})
        EXPECT_FALSE(HandleRegistry::Instance().LookupModule(handle)) << std::hex << handle;
    // The fixture still holds the stream object, but once closed it reports that it is not
    // initialized, and does so even though all the other arguments are null.
    EXPECT_EQ(stream->GetInfo(STREAM_INFO_IS_GRABBING, nullptr, nullptr, nullptr), GC_ERR_NOT_INITIALIZED);
    // Dropping the pointer keeps TearDown from closing the same system again.
    system.reset();
}

TEST_F(Framework, AccessStatusFollowsTheOpenFlags)
{
    // Each pair is an open flag and the status it must give. Flags 3 and 4 share status 1, and
    // values outside the known flags, such as 0 and 1000, give 0.
    const std::pair<int32_t, int32_t> cases[] = {{1, 3}, {2, 2}, {3, 1}, {4, 1}, {0, 0}, {1000, 0}};
    for (auto c : cases)
        EXPECT_EQ(CDefaultDevice::AccessStatusFor(c.first), c.second) << c.first;
    int32_t status = -1;
    size_t size = sizeof status;
    INFO_DATATYPE type = 0;
    ASSERT_EQ(iface->GetDeviceInfo("SimCam0", DEVICE_INFO_ACCESS_STATUS, &type, &status, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(status, DEVICE_ACCESS_STATUS_READWRITE);
    ASSERT_EQ(iface->CloseDevice("SimCam0"), GC_ERR_SUCCESS);
    // Closing takes the status back to 0. The object is still reachable through the fixture, while
    // the interface refuses a second close because the device is no longer open.
    EXPECT_EQ(device->GetAccessStatus(), 0);
    EXPECT_EQ(iface->CloseDevice("SimCam0"), GC_ERR_INVALID_PARAMETER);
}

TEST_F(Framework, SelectorRegistersFollowTheLists)
{
    iface->deviceCount = 2;
    // The list must be refreshed before the registers show the second device; with two devices the
    // highest selector index is 1.
    ASSERT_EQ(iface->UpdateDeviceList(nullptr, 0), GC_ERR_SUCCESS);
    CRegisterMap& map = iface->RegisterMap();
    uint32_t seven = 7;
    // An index past the end is accepted and read back unchanged. Until the next list update the
    // dependent registers show a placeholder text rather than failing.
    map.Write(CDefaultInterface::REG_DEVICE_SELECTOR, &seven, 4);
    char text[64] = {};
    map.Read(CDefaultInterface::REG_DEVICE_ID, text, sizeof text);
    EXPECT_STREQ(text, "No Device selected");
    uint32_t value = 0;
    map.Read(CDefaultInterface::REG_DEVICE_SELECTOR, &value, 4);
    EXPECT_EQ(value, 7u);
    map.Read(CDefaultInterface::REG_DEVICE_SELECTOR_MAX, &value, 4);
    EXPECT_EQ(value, 1u);
    // With two devices this update pulls the stored 7 down to 1, so the serial number read
    // afterwards is that of the second device.
    ASSERT_EQ(iface->UpdateDeviceList(nullptr, 0), GC_ERR_SUCCESS);
    map.Read(CDefaultInterface::REG_DEVICE_SELECTOR, &value, 4);
    EXPECT_EQ(value, 1u) << "the update clamps the selector";
    map.Read(CDefaultInterface::REG_DEVICE_SERIAL_NUMBER, text, sizeof text);
    EXPECT_STREQ(text, "SN1");
    // Access modes are enforced by exception: the maximum cannot be written and the update command
    // cannot be read.
    EXPECT_THROW(map.Write(CDefaultInterface::REG_DEVICE_SELECTOR_MAX, &value, 4), CRegisterMap::access_error);
    EXPECT_THROW(map.Read(CDefaultInterface::REG_UPDATE_DEVICE_LIST, &value, 4), CRegisterMap::access_error);

    CRegisterMap& deviceMap = device->RegisterMap();
    uint32_t one = 1;
    // The device has one stream, so index 1 is already past the end and gives the placeholder,
    // while index 0 selects "Stream0".
    deviceMap.Write(CDefaultDevice::REG_STREAM_SELECTOR, &one, 4);
    deviceMap.Read(CDefaultDevice::REG_STREAM_ID, text, sizeof text);
    EXPECT_STREQ(text, "No Stream selected");
    uint32_t zero = 0;
    deviceMap.Write(CDefaultDevice::REG_STREAM_SELECTOR, &zero, 4);
    deviceMap.Read(CDefaultDevice::REG_STREAM_ID, text, sizeof text);
    EXPECT_STREQ(text, "Stream0");
    uint32_t once = 2;
    deviceMap.Write(CDefaultDevice::REG_EVENT_NOTIFICATION, &once, 4);
    deviceMap.Read(CDefaultDevice::REG_EVENT_NOTIFICATION, &value, 4);
    EXPECT_EQ(value, 2u);
}

// Announce, queue, start; the capture side fills buffers from another thread;
// the new-buffer event hands them out in the order they were queued.
TEST_F(Framework, DeliversFilledBuffersThroughTheNewBufferEvent)
{
    // Only the addresses of these integers matter, as distinct user pointers; their values are
    // never read.
    int users[3];
    std::vector<GenTLHandle_t> buffers;
    for (int& user : users)
        buffers.push_back(Announce(&user));
    for (GenTLHandle_t buffer : buffers) {
        EXPECT_EQ(HandleKind(buffer), GenTLHandle_t(HANDLE_KIND_BUFFER));
        ASSERT_EQ(stream->QueueBuffer(buffer), GC_ERR_SUCCESS);
    }
    // A buffer that is already queued is refused, which keeps it from standing in the queues
    // twice.
    EXPECT_EQ(stream->QueueBuffer(buffers[0]), GC_ERR_RESOURCE_IN_USE);
    EXPECT_TRUE(Bool8(buffers[0], BUFFER_INFO_IS_QUEUED));
    auto event = RegisterNewBufferEvent();
    ASSERT_TRUE(event);
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);
    EXPECT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_RESOURCE_IN_USE);

    GC_ERROR status = 0;
    // A zero time-out only polls. No frame has been filled yet, so starting the acquisition must
    // not by itself signal a delivery.
    EXPECT_EQ(Next(*event, 0, &status), 0u);
    EXPECT_EQ(status, GC_ERR_TIMEOUT);

    // The pause gives the main thread time to block in its wait, so the first delivery normally
    // wakes a sleeping consumer. The second frame is taken after the join, when it is certain to
    // be filled.
    std::thread capture([&]() {
        std::this_thread::sleep_for(20ms);
        stream->SimulateFrame();
        stream->SimulateFrame();
    });
    EXPECT_EQ(Next(*event), buffers[0]);
    capture.join();
    EXPECT_EQ(Next(*event), buffers[1]);
    // Two frames have used up the first two buffers; the delivered one no longer counts as queued,
    // while the third still sits in the engine.
    EXPECT_FALSE(Bool8(buffers[0], BUFFER_INFO_IS_QUEUED));
    EXPECT_TRUE(Bool8(buffers[2], BUFFER_INFO_IS_ACQUIRING));

    // The delivered buffer carries the capture's information and data.
    uint64_t frameId = 0;
    size_t size = sizeof frameId;
    INFO_DATATYPE type = 0;
    // The second buffer was filled by the second frame, so its frame id is 2.
    ASSERT_EQ(stream->GetBufferInfo(buffers[1], BUFFER_INFO_FRAMEID, &type, &frameId, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(frameId, 2u);
    void* user = nullptr;
    // The size is both input and output, so it is set anew before each query to fit the type being
    // read.
    size = sizeof user;
    ASSERT_EQ(stream->GetBufferInfo(buffers[1], BUFFER_INFO_USER_PTR, &type, &user, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(user, &users[1]);
    uint64_t delivered = 0;
    size = sizeof delivered;
    ASSERT_EQ(stream->GetInfo(STREAM_INFO_NUM_DELIVERED, &type, &delivered, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(delivered, 2u);
    uint64_t fired = 0;
    size = sizeof fired;
    // The fired count matches the two deliveries; the earlier time-out is not counted.
    ASSERT_EQ(event->GetInfo(EVENT_NUM_FIRED, &type, &fired, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(fired, 2u);

    // Queued again, a delivered buffer goes back to the engine behind the others.
    ASSERT_EQ(stream->QueueBuffer(buffers[0]), GC_ERR_SUCCESS);
    // The engine now holds the third buffer followed by the requeued first one, so two more frames
    // must arrive in that order.
    stream->SimulateFrame();
    stream->SimulateFrame();
    EXPECT_EQ(Next(*event), buffers[2]);
    EXPECT_EQ(Next(*event), buffers[0]);

    ASSERT_EQ(stream->StopAcquisition(ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
    // Stopping without a running acquisition is an error, not a silent success.
    EXPECT_EQ(stream->StopAcquisition(ACQ_STOP_FLAGS_DEFAULT), GC_ERR_RESOURCE_IN_USE);
}

// Without a data buffer the event reports the item size and the buffer stays
// waiting for delivery, so a consumer never loses a buffer to a size query.
TEST_F(Framework, SizeQueryDoesNotConsumeTheBuffer)
{
    GenTLHandle_t buffer = Announce();
    ASSERT_EQ(stream->QueueBuffer(buffer), GC_ERR_SUCCESS);
    auto event = RegisterNewBufferEvent();
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);
    stream->SimulateFrame();
    size_t size = 0;
    // Passing no data pointer still waits for a buffer to be ready, then reports 16 bytes and
    // leaves it in place for the real read that follows.
    ASSERT_EQ(event->GetData(nullptr, &size, 100), GC_ERR_SUCCESS);
    EXPECT_EQ(size, 16u);
    EXPECT_EQ(Next(*event, 100), buffer);
    // The buffer has been taken by now, so even a size query finds nothing and times out.
    EXPECT_EQ(event->GetData(nullptr, &size, 0), GC_ERR_TIMEOUT);
}

// Each Kill aborts exactly one wait; a wait blocked in another thread returns at once.
TEST_F(Framework, EventKillAbortsExactlyOneWait)
{
    GenTLHandle_t buffer = Announce();
    ASSERT_EQ(stream->QueueBuffer(buffer), GC_ERR_SUCCESS);
    auto event = RegisterNewBufferEvent();
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);

    // Kills sent while nobody waits are counted, not merged: two kills give abort, abort, and then
    // a plain time-out on the third wait.
    ASSERT_EQ(event->Kill(), GC_ERR_SUCCESS);
    ASSERT_EQ(event->Kill(), GC_ERR_SUCCESS);
    GC_ERROR status = 0;
    Next(*event, 0, &status);
    EXPECT_EQ(status, GC_ERR_ABORT);
    Next(*event, 0, &status);
    EXPECT_EQ(status, GC_ERR_ABORT);
    Next(*event, 0, &status);
    EXPECT_EQ(status, GC_ERR_TIMEOUT);

    // A kill and a filled buffer pending together: the abort first, then the buffer.
    stream->SimulateFrame();
    ASSERT_EQ(event->Kill(), GC_ERR_SUCCESS);
    Next(*event, 0, &status);
    EXPECT_EQ(status, GC_ERR_ABORT);
    // The abort must not swallow the delivery: the frame filled before the kill is still there for
    // the next wait.
    EXPECT_EQ(Next(*event, 0), buffer);

    // An endless wait ends with the kill (the join would hang otherwise).
    std::atomic<GC_ERROR> waiterStatus{1};
    // The status starts at 1, a value that is neither success nor abort, so a waiter that never
    // stored its result would be noticed.
    std::thread waiter = WaitingThread(*event, GENTL_INFINITE, &waiterStatus);
    ASSERT_EQ(event->Kill(), GC_ERR_SUCCESS);
    waiter.join();
    EXPECT_EQ(waiterStatus.load(), GC_ERR_ABORT);
}

// Buffer handles are unique in the library and never reused: another
// stream's handle and a revoked one name no buffer of this stream.
TEST_F(Framework, BufferHandlesAreUniqueAndNeverReused)
{
    // Only one device exists at first, so the list has to be refreshed before the second can be
    // opened.
    iface->deviceCount = 2;
    ASSERT_EQ(iface->UpdateDeviceList(nullptr, 0), GC_ERR_SUCCESS);
    GenTLHandle_t otherDeviceHandle = 0, otherStreamHandle = 0;
    ASSERT_EQ(iface->OpenDevice("SimCam1", DEVICE_ACCESS_EXCLUSIVE, &otherDeviceHandle), GC_ERR_SUCCESS);
    auto otherDevice =
        boost::dynamic_pointer_cast<SimDevice>(HandleRegistry::Instance().LookupModule(otherDeviceHandle));
    ASSERT_TRUE(otherDevice);
    ASSERT_EQ(otherDevice->OpenDataStream("Stream0", &otherStreamHandle), GC_ERR_SUCCESS);
    auto other = otherDevice->Stream();

    const GenTLHandle_t mine = Announce();
    GenTLHandle_t theirs = 0;
    ASSERT_EQ(other->AllocAndAnnounceBuffer(SimStream::kPayloadSize, nullptr, &theirs), GC_ERR_SUCCESS);
    // Both streams have announced just one buffer each, so handles numbered per stream would
    // collide here.
    EXPECT_NE(mine, theirs);
    // Foreign handles are tried in both directions, for queueing and for revoking; a look-up that
    // skipped the owner check would act on the other stream's buffer.
    EXPECT_EQ(stream->QueueBuffer(theirs), GC_ERR_INVALID_HANDLE);
    EXPECT_EQ(stream->RevokeBuffer(theirs, nullptr, nullptr), GC_ERR_INVALID_HANDLE);
    EXPECT_EQ(other->QueueBuffer(mine), GC_ERR_INVALID_HANDLE);

    ASSERT_EQ(stream->RevokeBuffer(mine, nullptr, nullptr), GC_ERR_SUCCESS);
    // A new announcement right after a revoke is the moment when an old handle value would most
    // likely return. The old handle must stay dead even though a buffer is live again.
    const GenTLHandle_t again = Announce();
    EXPECT_NE(again, mine) << "a revoked handle value came back";
    EXPECT_EQ(stream->QueueBuffer(mine), GC_ERR_INVALID_HANDLE);
    EXPECT_EQ(stream->RevokeBuffer(mine, nullptr, nullptr), GC_ERR_INVALID_HANDLE);
    EXPECT_EQ(stream->QueueBuffer(again), GC_ERR_SUCCESS);
    EXPECT_TRUE(Bool8(again, BUFFER_INFO_IS_QUEUED));
    // The rejected calls must have left the other stream's buffer untouched, so its own stream can
    // still queue it.
    EXPECT_EQ(other->QueueBuffer(theirs), GC_ERR_SUCCESS);
}

// On a stopped or flushed stream a wait waits: for data, its time-out or a
// kill, never an at-once "no data" that would spin a consumer's loop.
TEST_F(Framework, WaitsOnAStoppedOrFlushedStreamWait)
{
    GenTLHandle_t buffer = Announce();
    ASSERT_EQ(stream->QueueBuffer(buffer), GC_ERR_SUCCESS);
    auto event = RegisterNewBufferEvent();
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);
    // A filled buffer signals the event first, and the stop and the two flushes then remove it. A
    // signal left over from it would make the waits below return early.
    stream->SimulateFrame();
    ASSERT_EQ(stream->StopAcquisition(ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_OUTPUT_DISCARD), GC_ERR_SUCCESS);
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_ALL_DISCARD), GC_ERR_SUCCESS);

    for (int i = 0; i < 3; ++i) {
        const auto started = std::chrono::steady_clock::now();
        GC_ERROR status = 0;
        // Three rounds show that one wait does not leave behind a state that makes the next return
        // at once.
        Next(*event, 100, &status);
        EXPECT_EQ(status, GC_ERR_TIMEOUT) << i;
        // The bound is 10 ms under the requested 100 ms to allow for timer rounding, yet far above
        // an immediate return.
        EXPECT_GE(std::chrono::steady_clock::now() - started, 90ms) << i;
    }

    std::atomic<bool> returned{false};
    std::atomic<GC_ERROR> waiterStatus{1};
    std::thread waiter([&]() {
        GC_ERROR result = 0;
        Next(*event, GENTL_INFINITE, &result);
        waiterStatus = result;
        // This flag is set after the status, so once it reads true the result is already stored.
        returned = true;
    });
    // Gives an endless wait time to return wrongly; only the kill below may end it.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(returned.load()) << "an endless wait returned by itself";
    ASSERT_EQ(event->Kill(), GC_ERR_SUCCESS);
    waiter.join();
    EXPECT_EQ(waiterStatus.load(), GC_ERR_ABORT);
}

// Unregistering the event while a thread waits aborts that wait.
TEST_F(Framework, UnregisterAbortsAWaitingThread)
{
    auto event = RegisterNewBufferEvent();
    std::atomic<GC_ERROR> waiterStatus{1};
    // The time-out is long but finite, so a missed abort shows up as a wrong status instead of
    // hanging the join for good.
    std::thread waiter = WaitingThread(*event, 60000, &waiterStatus);
    ASSERT_EQ(stream->UnregisterEvent(EVENT_NEW_BUFFER), GC_ERR_SUCCESS);
    waiter.join();
    EXPECT_EQ(waiterStatus.load(), GC_ERR_ABORT);
    // The event object outlives its registration through the shared pointer, but it no longer
    // serves data. Unregistering it again is an invalid parameter.
    EXPECT_EQ(event->GetData(nullptr, nullptr, 0), GC_ERR_NOT_INITIALIZED);
    EXPECT_EQ(stream->UnregisterEvent(EVENT_NEW_BUFFER), GC_ERR_INVALID_PARAMETER);
    GenTLHandle_t handle = 0;
    // An event type the stream does not offer gives a different error from an event that is merely
    // not registered.
    EXPECT_EQ(stream->RegisterEvent(2, &handle), GC_ERR_NOT_IMPLEMENTED);
}

TEST_F(Framework, FlushOrders)
{
    // U unqueued, F in the engine, O filled and waiting.
    GenTLHandle_t o = Announce(), f = Announce(), u = Announce();
    ASSERT_EQ(stream->QueueBuffer(o), GC_ERR_SUCCESS);
    ASSERT_EQ(stream->QueueBuffer(f), GC_ERR_SUCCESS);
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);
    // One frame fills the oldest queued buffer, so o moves to the output queue while f stays in
    // the engine.
    stream->SimulateFrame();
    // An unknown flush operation is refused before any buffer moves, which the two queue checks
    // below confirm.
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_ALL_TO_INPUT + 100), GC_ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(QueueOrder(CDefaultStream::OutputQueue), std::vector<GenTLHandle_t>{o});
    EXPECT_EQ(QueueOrder(CDefaultStream::ToBeFilledQueue), std::vector<GenTLHandle_t>{f});
    ASSERT_EQ(stream->StopAcquisition(0), GC_ERR_SUCCESS);
    EXPECT_EQ(QueueOrder(CDefaultStream::InputQueue), std::vector<GenTLHandle_t>{f})
        << "stop returns the engine's buffers";
    // The queues hold output {o}, input {f} and unqueued {u}; the flush gathers them as o, f, u,
    // so filled buffers come first and those that were never queued come last.
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_ALL_TO_INPUT), GC_ERR_SUCCESS);
    EXPECT_EQ(QueueOrder(CDefaultStream::InputQueue), (std::vector<GenTLHandle_t>{o, f, u}));

    // From here each flush moves the whole set on to another queue, and the order o, f, u must
    // survive every step.
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_ALL_DISCARD), GC_ERR_SUCCESS);
    EXPECT_EQ(QueueOrder(CDefaultStream::UnqueuedQueue), (std::vector<GenTLHandle_t>{o, f, u}));
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_UNQUEUED_TO_INPUT), GC_ERR_SUCCESS);
    EXPECT_EQ(QueueOrder(CDefaultStream::InputQueue), (std::vector<GenTLHandle_t>{o, f, u}));
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_INPUT_TO_OUTPUT), GC_ERR_SUCCESS);
    EXPECT_EQ(QueueOrder(CDefaultStream::OutputQueue), (std::vector<GenTLHandle_t>{o, f, u}));
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_OUTPUT_DISCARD), GC_ERR_SUCCESS);
    EXPECT_TRUE(stream->GetQueue(CDefaultStream::OutputQueue).empty());
    ASSERT_EQ(stream->FlushQueue(ACQ_QUEUE_OUTPUT_DISCARD), GC_ERR_SUCCESS) << "an empty output queue";
    // Queue ids are combined with a bitwise or elsewhere, and 16 names no queue, so the access
    // throws instead of returning a wrong list.
    EXPECT_THROW(stream->GetQueue(16), std::invalid_argument);
}

// The front and back moves keep each source's order.
TEST_F(Framework, MovesKeepTheSourceOrder)
{
    // Each declarator is a full step of its own, so the calls run from left to right and the
    // unqueued list starts as a, b, c, d.
    GenTLHandle_t a = Announce(), b = Announce(), c = Announce(), d = Announce();
    // The test edits the live lists directly, so it holds the stream's lock for its whole body.
    RecursiveLock lock(stream->Lock());
    auto& input = stream->GetQueue(CDefaultStream::InputQueue);
    auto& unqueued = stream->GetQueue(CDefaultStream::UnqueuedQueue);
    input.move_back(unqueued.back()); // d
    // Input holds d and unqueued holds a, b, c. They go to the front as a block, giving a, b, c,
    // d; pushing them to the front one at a time would give c, b, a, d.
    ASSERT_EQ(stream->MoveBuffer(CDefaultStream::UnqueuedQueue, CDefaultStream::InputQueue, CDefaultStream::QueueFront),
              0);
    EXPECT_EQ(QueueOrder(CDefaultStream::InputQueue), (std::vector<GenTLHandle_t>{a, b, c, d}));
    // The source set includes the destination itself and an empty queue. Moving a queue to its own
    // back must end and must neither reorder nor lose buffers.
    ASSERT_EQ(stream->MoveBuffer(CDefaultStream::InputQueue | CDefaultStream::UnqueuedQueue, CDefaultStream::InputQueue,
                                 CDefaultStream::QueueBack),
              0);
    EXPECT_EQ(QueueOrder(CDefaultStream::InputQueue), (std::vector<GenTLHandle_t>{a, b, c, d}));

    // The output queue's event is readable exactly while it holds buffers.
    auto& output = stream->GetQueue(CDefaultStream::OutputQueue);
    ASSERT_NE(output.Event(), nullptr);
    EXPECT_FALSE(PipeIsReadable(output.Event()->Pipe()));
    // move_back takes the buffer out of the list it is in, so input.front() names a the first time
    // and b the second. The output queue then holds two buffers.
    output.move_back(input.front());
    output.move_back(input.front());
    EXPECT_TRUE(PipeIsReadable(output.Event()->Pipe()));
    // One buffer remains after this move, so the pipe must stay readable; it clears only when the
    // last one leaves.
    unqueued.move_back(output.front());
    EXPECT_TRUE(PipeIsReadable(output.Event()->Pipe()));
    unqueued.move_back(output.front());
    EXPECT_FALSE(PipeIsReadable(output.Event()->Pipe())) << "one byte however often it was set";
}

TEST_F(Framework, AcquisitionStartAndStopRules)
{
    // No buffer has been announced yet, so the start is refused for that reason even though its
    // arguments are valid.
    EXPECT_EQ(stream->StartAcquisition(0, 1), GC_ERR_INVALID_BUFFER);
    GenTLHandle_t a = Announce(), b = Announce(), c = Announce();
    // A request for zero frames, an unsupported start flag and a stop with nothing running each
    // have their own error code.
    EXPECT_EQ(stream->StartAcquisition(0, 0), GC_ERR_INVALID_PARAMETER);
    EXPECT_EQ(stream->StartAcquisition(1, 1), GC_ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(stream->StopAcquisition(0), GC_ERR_RESOURCE_IN_USE);

    // A start that fails leaves no acquisition behind.
    stream->failPrepare = GC_ERR_IO;
    // The simulated engine fails while preparing. The stream must fall back to not acquiring,
    // otherwise the later start would be refused as already in use.
    EXPECT_EQ(stream->StartAcquisition(0, 3), GC_ERR_IO);
    EXPECT_FALSE(stream->IsAcquiring());
    stream->failPrepare = GC_ERR_SUCCESS;

    for (GenTLHandle_t buffer : {a, b, c})
        ASSERT_EQ(stream->QueueBuffer(buffer), GC_ERR_SUCCESS);
    auto event = RegisterNewBufferEvent();
    ASSERT_EQ(stream->StartAcquisition(0, 3), GC_ERR_SUCCESS);
    GenTLHandle_t announced = 0;
    // While an acquisition runs, new buffers are refused by default; the register written near the
    // end of this test lifts that rule.
    EXPECT_EQ(stream->AllocAndAnnounceBuffer(8, nullptr, &announced), GC_ERR_BUSY);
    for (int i = 0; i < 3; ++i)
        stream->SimulateFrame();
    EXPECT_EQ(Next(*event), a);
    EXPECT_EQ(Next(*event), b);
    // All three frames are already filled, yet the engine has not been stopped after two
    // deliveries. The requested number is counted by deliveries, so taking the third buffer
    // triggers the stop.
    EXPECT_EQ(stream->stops, 0);
    EXPECT_EQ(Next(*event), c);
    EXPECT_EQ(stream->stops, 1) << "the engine stops after the requested number";
    uint8_t grabbing = 0;
    size_t size = 1;
    INFO_DATATYPE type = 0;
    ASSERT_EQ(stream->GetInfo(STREAM_INFO_IS_GRABBING, &type, &grabbing, &size), GC_ERR_SUCCESS);
    // Stopping the engine and ending the acquisition are separate steps: the stream still reports
    // grabbing and refuses a new start until the consumer stops it.
    EXPECT_EQ(grabbing, 1) << "until the consumer stops the acquisition";
    EXPECT_EQ(stream->StartAcquisition(0, 3), GC_ERR_RESOURCE_IN_USE);
    // An unsupported stop flag must leave the acquisition running, since the valid stop that
    // follows has to succeed.
    EXPECT_EQ(stream->StopAcquisition(2), GC_ERR_NOT_IMPLEMENTED);
    ASSERT_EQ(stream->StopAcquisition(ACQ_STOP_FLAGS_KILL), GC_ERR_SUCCESS);

    // Announce anytime allows announcing during acquisition.
    uint32_t one = 1;
    stream->RegisterMap().Write(CDefaultStream::REG_ANNOUNCE_ANYTIME, &one, 4);
    // The three delivered buffers have not been queued again, so a start needs announced buffers
    // but not queued ones.
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);
    EXPECT_EQ(stream->AllocAndAnnounceBuffer(8, nullptr, &announced), GC_ERR_SUCCESS);
}

TEST_F(Framework, RevokeReusesBufferObjects)
{
    // This memory belongs to the test, unlike the buffers from Announce, so revoking has to hand
    // the same pointer back.
    std::vector<uint8_t> memory(SimStream::kPayloadSize);
    int user = 0;
    GenTLHandle_t own = 0;
    ASSERT_EQ(stream->AnnounceBuffer(memory.data(), memory.size(), &user, &own), GC_ERR_SUCCESS);
    // Starting from 1 shows that the failed call resets the output handle to 0 instead of leaving
    // the old value.
    GenTLHandle_t again = 1;
    EXPECT_EQ(stream->AnnounceBuffer(memory.data(), memory.size(), nullptr, &again), GC_ERR_RESOURCE_IN_USE);
    EXPECT_EQ(again, 0u);
    GenTLHandle_t second = Announce(), third = Announce();

    ASSERT_EQ(stream->QueueBuffer(second), GC_ERR_SUCCESS);
    // A buffer that stands in a queue cannot be revoked; it stays announced and is still counted
    // below.
    EXPECT_EQ(stream->RevokeBuffer(second, nullptr, nullptr), GC_ERR_BUSY);

    void* revokedMemory = nullptr;
    void* revokedUser = nullptr;
    ASSERT_EQ(stream->RevokeBuffer(own, &revokedMemory, &revokedUser), GC_ERR_SUCCESS);
    EXPECT_EQ(revokedMemory, memory.data());
    EXPECT_EQ(revokedUser, &user);
    EXPECT_EQ(stream->RevokeBuffer(own, nullptr, nullptr), GC_ERR_INVALID_HANDLE) << "a revoked handle names nothing";
    size_t size = 8;
    INFO_DATATYPE type = 0;
    void* base = nullptr;
    EXPECT_EQ(stream->GetBufferInfo(own, BUFFER_INFO_BASE, &type, &base, &size), GC_ERR_INVALID_HANDLE);

    GenTLHandle_t id = 0;
    // Revoking closes the gap in the index: with the first buffer gone, second moves to index 0
    // and third to 1, so index 2 is out of range.
    ASSERT_EQ(stream->GetBufferID(0, &id), GC_ERR_SUCCESS);
    EXPECT_EQ(id, second);
    EXPECT_EQ(stream->GetBufferID(2, &id), GC_ERR_INVALID_INDEX);
    size_t announced = 0;
    size = sizeof announced;
    ASSERT_EQ(stream->GetInfo(STREAM_INFO_NUM_ANNOUNCED, &type, &announced, &size), GC_ERR_SUCCESS);
    // Three were announced and one was revoked; the refused duplicate does not count.
    EXPECT_EQ(announced, 2u);

    // The next announcement reuses the revoked object, under a new handle.
    ASSERT_EQ(stream->RevokeBuffer(third, &revokedMemory, nullptr), GC_ERR_SUCCESS);
    EXPECT_EQ(revokedMemory, nullptr) << "producer-allocated memory is not handed out";
    // This brings the count from one back to two, which shows that the reused object is counted
    // once. Its handle must match neither revoked one.
    const GenTLHandle_t fourth = Announce();
    EXPECT_NE(fourth, own);
    EXPECT_NE(fourth, third);
    size = sizeof announced;
    ASSERT_EQ(stream->GetInfo(STREAM_INFO_NUM_ANNOUNCED, &type, &announced, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(announced, 2u);
}

// Checks the same stream state through registers and through info queries, including what each
// query does to its size and type outputs when it has no value to give.
TEST_F(Framework, StreamRegistersAndInfo)
{
    CRegisterMap& map = stream->RegisterMap();
    uint32_t value = 0;
    char text[64] = {};
    map.Read(CDefaultStream::REG_STREAM_ID, text, sizeof text);
    EXPECT_STREQ(text, "Stream0");
    map.Read(CDefaultStream::REG_STREAM_TYPE, &value, 4);
    EXPECT_EQ(value, 5u);
    map.Read(CDefaultStream::REG_PAYLOAD_SIZE, &value, 4);
    EXPECT_EQ(value, SimStream::kPayloadSize);
    map.Read(CDefaultStream::REG_MAX_NUM_BUFFER, &value, 4);
    EXPECT_EQ(value, 100u);
    GenTLHandle_t a = Announce(), b = Announce();
    ASSERT_EQ(stream->QueueBuffer(a), GC_ERR_SUCCESS);
    ASSERT_EQ(stream->QueueBuffer(b), GC_ERR_SUCCESS);
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);
    // Reading the register twice shows that the read has no side effect: both buffers were queued
    // before the start, and the count stays 2.
    for (int i = 0; i < 2; ++i) {
        map.Read(CDefaultStream::REG_STARTED_COUNT, &value, 4);
        EXPECT_EQ(value, 2u);
    }
    map.Read(CDefaultStream::REG_IS_GRABBING, &value, 4);
    EXPECT_EQ(value, 1u);

    INFO_DATATYPE type = 0;
    size_t size = 0;
    // Without a value pointer the query still succeeds and reports the type and the 8 bytes
    // needed, so a caller can allocate first.
    EXPECT_EQ(stream->GetInfo(STREAM_INFO_NUM_UNDERRUN, &type, nullptr, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(type, INFO_DATATYPE_UINT64);
    EXPECT_EQ(size, 8u);
    size = 8;
    EXPECT_EQ(stream->GetInfo(99, &type, text, &size), GC_ERR_NOT_IMPLEMENTED);
    // An unknown command sets the size to 0, so the caller cannot take the old capacity for a
    // result.
    EXPECT_EQ(size, 0u);
    size = sizeof text;
    ASSERT_EQ(stream->GetBufferInfo(a, BUFFER_INFO_TLTYPE, &type, text, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(text, "Custom");
    uint32_t parts = 0;
    EXPECT_EQ(stream->GetNumBufferParts(a, &parts), GC_ERR_NO_DATA);
    uint64_t timestamp = 0;
    size = 8;
    // A marker value, so that the check below can tell whether the failed query touched the type.
    type = 77;
    EXPECT_EQ(stream->GetBufferInfo(a, BUFFER_INFO_TIMESTAMP, &type, &timestamp, &size), GC_ERR_NOT_AVAILABLE);
    EXPECT_EQ(type, 77) << "no new data: the type is not written";
    size_t width = 0;
    size = sizeof width;
    // Unlike the timestamp, the width is available before any frame has been filled.
    ASSERT_EQ(stream->GetBufferInfo(a, BUFFER_INFO_WIDTH, &type, &width, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(width, 1u);
    size = sizeof text;
    ASSERT_EQ(stream->GetBufferInfo(a, BUFFER_INFO_VARDEK_XAPI_ERROR_MSG, &type, text, &size), GC_ERR_SUCCESS);
    // The text is empty, and its size counts the terminating NUL.
    EXPECT_EQ(size, 1u);

    // Each module serves its own description file.
    uint32_t urls = 0;
    ASSERT_EQ(stream->GetNumPortURLs(&urls), GC_ERR_SUCCESS);
    EXPECT_EQ(urls, 1u);
    size = sizeof text;
    ASSERT_EQ(device->GetPortURLInfo(0, URL_INFO_FILENAME, &type, text, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(text, "GenTLDevice.xml");
    // "GenTLDevice.xml" has 15 characters, and the NUL makes 16.
    EXPECT_EQ(size, 16u);
}

TEST_F(Framework, ClosingTheStreamAbortsItsEventAndReleasesItsBuffers)
{
    GenTLHandle_t buffer = Announce();
    ASSERT_EQ(stream->QueueBuffer(buffer), GC_ERR_SUCCESS);
    auto event = RegisterNewBufferEvent();
    ASSERT_EQ(stream->StartAcquisition(0, CDefaultStream::kInfinite), GC_ERR_SUCCESS);
    std::atomic<GC_ERROR> waiterStatus{1};
    std::thread waiter = WaitingThread(*event, 60000, &waiterStatus);
    // The stream is closed in its busiest state, with an acquisition running, a buffer queued and
    // a thread blocked on the event. Closing has to end all three without a stop or an unregister
    // first.
    ASSERT_EQ(device->CloseDataStream("Stream0"), GC_ERR_SUCCESS);
    waiter.join();
    EXPECT_EQ(waiterStatus.load(), GC_ERR_ABORT);
    EXPECT_FALSE(HandleRegistry::Instance().LookupModule(streamHandle));
    EXPECT_EQ(device->CloseDataStream("Stream0"), GC_ERR_INVALID_PARAMETER);
    // Opening again stores the new handle in the fixture, and TearDown closes this second stream
    // along with the system.
    ASSERT_EQ(device->OpenDataStream("Stream0", &streamHandle), GC_ERR_SUCCESS) << "it can be opened again";
}

// Adapter through which both description engines reach a module's port. The context is the module,
// and exceptions from the port become an error code so that they do not pass through the calling
// engine. The size is a local copy, so the count the port writes back is dropped.
GC_ERROR ModuleAccess(void* context, uint64_t address, void* buffer, size_t size, bool write)
{
    auto* module = static_cast<IModule*>(context);
    try {
        return write ? module->WritePort(address, buffer, &size) : module->ReadPort(address, buffer, &size);
    } catch (const std::exception&) {
        return GC_ERR_INVALID_ADDRESS;
    }
}

// aravis and our engine evaluate the device and data-stream descriptions
// against the registers the framework's modules serve.
TEST_F(Framework, DeviceAndStreamDescriptionsReadInBothEngines)
{
    // The cast gives both modules one common type, so the device and the stream run through the
    // same checks.
    for (IModule* module : {static_cast<IModule*>(device.get()), static_cast<IModule*>(stream.get())}) {
        uint64_t size = 0;
        INFO_DATATYPE type = 0;
        size_t length = sizeof size;
        ASSERT_EQ(module->GetPortURLInfo(0, URL_INFO_FILE_SIZE, &type, &size, &length), GC_ERR_SUCCESS);
        // The file size comes from the URL information first, so the buffer fits the whole
        // description when it is read through the port at 0x1000.
        std::vector<char> xml(size);
        length = size;
        ASSERT_EQ(module->ReadPort(0x1000, xml.data(), &length), GC_ERR_SUCCESS);
        AravisNodeMap map(xml, &ModuleAccess, module);
        ASSERT_NE(map.gc(), nullptr);
        size_t count = 0;
        EXPECT_EQ(map.ReadAll(&count), std::vector<std::string>());
        // A description that yields no features would also produce an empty list, so the count
        // guards against passing with nothing read.
        EXPECT_GT(count, 5u);

        std::unique_ptr<GenApi::INodeMap> ours =
            GenApi::CreateNodeMapFromXml(GenICam::gcstring(xml.data(), xml.size()));
        // The second engine gets its registers through the same ModuleAccess function, so a
        // difference between the engines cannot come from the access path.
        ForwardingPort forward([&](uint64_t a, void* buffer, size_t bytes, bool write) {
            return ModuleAccess(module, a, buffer, bytes, write);
        });
        ASSERT_TRUE(ours->Connect(&forward));
        size_t oursCount = 0;
        EXPECT_EQ(ReadAllFeatures(*ours, &oursCount), std::vector<std::string>());
        // Equal counts show that neither engine silently leaves out features that the other one
        // reads.
        EXPECT_EQ(oursCount, count);
    }
    uint64_t size = 0;
    INFO_DATATYPE type = 0;
    size_t length = sizeof size;
    ASSERT_EQ(device->GetPortURLInfo(0, URL_INFO_FILE_SIZE, &type, &size, &length), GC_ERR_SUCCESS);
    std::vector<char> xml(size);
    length = size;
    ASSERT_EQ(device->ReadPort(0x1000, xml.data(), &length), GC_ERR_SUCCESS);
    // Now the values are checked as well: the texts come from the live device, which SetUp opened
    // for exclusive access and which therefore reads as "ReadWrite".
    AravisNodeMap map(xml, &ModuleAccess, device.get());
    EXPECT_EQ(map.Value("DeviceID"), "SimCam0");
    EXPECT_EQ(map.Value("DeviceType"), "Custom");
    EXPECT_EQ(map.Value("DeviceAccessStatus"), "ReadWrite");
    EXPECT_EQ(map.Value("StreamID"), "No Stream selected");
    // Before this write StreamID shows the placeholder. Setting the selector to 0 through the node
    // map must reach the register, and the next read must return the new text instead of an old
    // cached one.
    EXPECT_TRUE(map.Set("StreamSelector", "0"));
    EXPECT_EQ(map.Value("StreamID"), "Stream0");
}

} // namespace
