// The device, data-stream and event functions through the GenTL C interface,
// on a producer whose engine is simulated and captures on its own thread.

#include "TestConsumer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

// Drives a producer through its GenTL C functions alone, the way a consumer does. The fixture
// walks down from library to transport layer, interface, device and stream, so each test begins
// with those handles open but with no buffer, event or acquisition. One test then runs a whole
// grab and takes it apart in order; the other closes the transport layer under a running
// acquisition and a blocked wait. Teardown closes just the library, so a test may leave handles
// open or already closed.
class SimProducer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g = &Consumer(ZS_SIM_CTI);
        ASSERT_EQ(g->GCInitLib(), GC_ERR_SUCCESS);
        ASSERT_EQ(g->TLOpen(&tl), GC_ERR_SUCCESS);
        ASSERT_EQ(g->TLOpenInterface(tl, "SimIF", &iface), GC_ERR_SUCCESS);
        ASSERT_EQ(g->IFOpenDevice(iface, "SimCam0", DEVICE_ACCESS_CONTROL, &device), GC_ERR_SUCCESS);
        uint32_t streams = 0;
        ASSERT_EQ(g->DevGetNumDataStreams(device, &streams), GC_ERR_SUCCESS);
        ASSERT_EQ(streams, 1u);
        char id[32] = {};
        // The size goes in as the capacity of the buffer and comes back as the bytes used, which
        // is why it is set again before each such call.
        size_t size = sizeof id;
        ASSERT_EQ(g->DevGetDataStreamID(device, 0, id, &size), GC_ERR_SUCCESS);
        ASSERT_EQ(g->DevOpenDataStream(device, id, &stream), GC_ERR_SUCCESS);
    }
    // GoogleTest runs this even when an assertion in SetUp failed, so the library does not stay
    // initialised for the next test.
    void TearDown() override { g->GCCloseLib(); }

    TestConsumer* g = nullptr;
    TL_HANDLE tl = nullptr;
    IF_HANDLE iface = nullptr;
    DEV_HANDLE device = nullptr;
    DS_HANDLE stream = nullptr;
};

TEST_F(SimProducer, GrabsThroughTheExportedFunctions)
{
    IF_HANDLE parent = nullptr;
    ASSERT_EQ(g->DevGetParentIF(device, &parent), GC_ERR_SUCCESS);
    EXPECT_EQ(parent, iface);
    DEV_HANDLE streamParent = nullptr;
    ASSERT_EQ(g->DSGetParentDev(stream, &streamParent), GC_ERR_SUCCESS);
    EXPECT_EQ(streamParent, device);
    int32_t access = 0;
    size_t size = sizeof access;
    INFO_DATATYPE type = 0;
    ASSERT_EQ(g->DevGetInfo(device, DEVICE_INFO_ACCESS_STATUS, &type, &access, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(access, DEVICE_ACCESS_STATUS_READWRITE);

    std::vector<BUFFER_HANDLE> buffers(3);
    // Only the addresses serve, as user pointers that tell the buffers apart; the values are never
    // set or read.
    int users[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(g->DSAllocAndAnnounceBuffer(stream, 64, &users[i], &buffers[i]), GC_ERR_SUCCESS);
        ASSERT_EQ(g->DSQueueBuffer(stream, buffers[i]), GC_ERR_SUCCESS);
    }
    EVENT_HANDLE event = nullptr;
    ASSERT_EQ(g->GCRegisterEvent(stream, EVENT_NEW_BUFFER, &event), GC_ERR_SUCCESS);
    // The refused call gets the same variable, so the waits below also rely on it leaving the
    // first handle in place.
    EXPECT_EQ(g->GCRegisterEvent(stream, EVENT_NEW_BUFFER, &event), GC_ERR_RESOURCE_IN_USE);
    ASSERT_EQ(g->DSStartAcquisition(stream, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), GC_ERR_SUCCESS);

    uint64_t lastFrame = 0;
    for (int i = 0; i < 20; ++i) {
        EVENT_NEW_BUFFER_DATA data = {};
        size = sizeof data;
        ASSERT_EQ(g->EventGetData(event, &data, &size, 2000), GC_ERR_SUCCESS) << i;
        // Buffers are queued as 0, 1, 2 and each goes back to the end of the queue once read, so
        // the order repeats: pass 4 expects buffer 1.
        EXPECT_EQ(data.BufferHandle, buffers[i % 3]) << "delivered in the order queued";
        EXPECT_EQ(data.pUserPointer, &users[i % 3]);
        BUFFER_HANDLE fromInfo = nullptr;
        size_t infoSize = sizeof fromInfo;
        ASSERT_EQ(g->EventGetDataInfo(event, &data, sizeof data, EVENT_DATA_ID, &type, &fromInfo, &infoSize),
                  GC_ERR_SUCCESS);
        EXPECT_EQ(fromInfo, data.BufferHandle);
        uint64_t frame = 0;
        infoSize = sizeof frame;
        ASSERT_EQ(g->DSGetBufferInfo(stream, data.BufferHandle, BUFFER_INFO_FRAMEID, &type, &frame, &infoSize),
                  GC_ERR_SUCCESS);
        // Frame IDs must rise but may skip; the first has to be at least 1.
        EXPECT_GT(frame, lastFrame);
        lastFrame = frame;
        // Requeued last, because the capture thread may refill the buffer as soon as it is queued.
        ASSERT_EQ(g->DSQueueBuffer(stream, data.BufferHandle), GC_ERR_SUCCESS);
    }
    size_t chunks = 0;
    EXPECT_EQ(g->DSGetBufferChunkData(stream, buffers[0], nullptr, &chunks), GC_ERR_NOT_IMPLEMENTED);

    // A kill aborts the next wait, also while frames keep arriving.
    ASSERT_EQ(g->EventKill(event), GC_ERR_SUCCESS);
    EVENT_NEW_BUFFER_DATA data = {};
    size = sizeof data;
    EXPECT_EQ(g->EventGetData(event, &data, &size, 2000), GC_ERR_ABORT);
    EXPECT_EQ(g->LastError().first, GC_ERR_ABORT);

    ASSERT_EQ(g->DSStopAcquisition(stream, ACQ_STOP_FLAGS_DEFAULT), GC_ERR_SUCCESS);
    // Capture stops first, then every buffer leaves the queues, since a buffer still queued cannot
    // be revoked.
    ASSERT_EQ(g->DSFlushQueue(stream, ACQ_QUEUE_ALL_DISCARD), GC_ERR_SUCCESS);
    for (BUFFER_HANDLE buffer : buffers) {
        // Starts non-null so that the null below proves the call wrote it: the producer allocated
        // this memory and hands none back to free.
        void* memory = reinterpret_cast<void*>(1);
        void* user = nullptr;
        ASSERT_EQ(g->DSRevokeBuffer(stream, buffer, &memory, &user), GC_ERR_SUCCESS);
        EXPECT_EQ(memory, nullptr);
    }
    ASSERT_EQ(g->GCUnregisterEvent(stream, EVENT_NEW_BUFFER), GC_ERR_SUCCESS);
    EXPECT_EQ(g->EventKill(event), GC_ERR_INVALID_HANDLE) << "the event left the registry";

    // The stream's own port serves its registers and description.
    char id[64] = {};
    size = sizeof id;
    ASSERT_EQ(g->GCReadPort(stream, 0x0, id, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(id, "Stream0");
    uint32_t delivered = 0;
    size = 4;
    ASSERT_EQ(g->GCReadPort(stream, 0x110, &delivered, &size), GC_ERR_SUCCESS);
    // Counts the 20 events fetched in the loop; the aborted wait adds none, though capture was
    // still running.
    EXPECT_EQ(delivered, 20u);

    ASSERT_EQ(g->DSClose(stream), GC_ERR_SUCCESS);
    EXPECT_EQ(g->DSClose(stream), GC_ERR_INVALID_HANDLE);
    ASSERT_EQ(g->DevClose(device), GC_ERR_SUCCESS);
    EXPECT_EQ(g->DevGetNumDataStreams(device, &delivered), GC_ERR_INVALID_HANDLE);
}

// Closing the transport layer during acquisition stops the capture and closes
// every module below it, with a waiter aborted.
TEST_F(SimProducer, TransportLayerCloseStopsEverything)
{
    // Announced but never queued, so no frame can end the wait: only the abort or the 5 second
    // timeout can.
    BUFFER_HANDLE buffer = nullptr;
    ASSERT_EQ(g->DSAllocAndAnnounceBuffer(stream, 64, nullptr, &buffer), GC_ERR_SUCCESS);
    EVENT_HANDLE event = nullptr;
    ASSERT_EQ(g->GCRegisterEvent(stream, EVENT_NEW_BUFFER, &event), GC_ERR_SUCCESS);
    ASSERT_EQ(g->DSStartAcquisition(stream, 0, GENTL_INFINITE), GC_ERR_SUCCESS);
    // Neither success nor a GenTL error, which are negative, so a result never written cannot
    // pass; it is read only after the join.
    GC_ERROR waited = 1;
    std::thread waiter([&]() {
        EVENT_NEW_BUFFER_DATA data;
        size_t size = sizeof data;
        waited = g->EventGetData(event, &data, &size, 5000);
    });
    // Gives the waiter time to block inside EventGetData before the close.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(g->TLClose(tl), GC_ERR_SUCCESS);
    waiter.join();
    EXPECT_EQ(waited, GC_ERR_ABORT);
    uint32_t count = 0;
    EXPECT_EQ(g->DevGetNumDataStreams(device, &count), GC_ERR_INVALID_HANDLE);
    EXPECT_EQ(g->DSStopAcquisition(stream, 0), GC_ERR_INVALID_HANDLE);
}

} // namespace
