// Every exported function called with null pointers, unknown or closed
// handles, short buffers or unknown commands returns its GenTL error, stores
// it as the thread's last error and never crashes. Run under the sanitizers.

#include "TestConsumer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The call is kept as a function and not as a result, because Run has to store another error first
// and make the call after it.
struct Case
{
    const char* what;
    std::function<GC_ERROR()> call;
    GC_ERROR expected;
};

// The parameter names the producer library, so each test body runs once for each producer.
class Robustness : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // The pointer refers to the object that Consumer hands out; the fixture does not own it
        // and does not delete it.
        g = &Consumer(GetParam());
        // If this fails, googletest skips the test body but still runs TearDown.
        ASSERT_EQ(g->GCInitLib(), GC_ERR_SUCCESS);
    }
    // Closes the library again, so that GCInitLib in the next SetUp finds it closed; a second init
    // without this would return GC_ERR_RESOURCE_IN_USE.
    void TearDown() override { g->GCCloseLib(); }

    // Runs the cases in the order of the list. They share the fixture's variables, so a case sees
    // what the calls before it left there, and moving one can change its result.
    void Run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Leave a different error behind so that the store is visible.
            g->GCInitLib();
            // The library is already initialised by SetUp, so the extra init fails and stores this
            // error. An ASSERT, because without that marker the check of the stored error would
            // prove nothing; it leaves Run, but the calling test goes on.
            ASSERT_EQ(g->LastError().first, GC_ERR_RESOURCE_IN_USE);
            EXPECT_EQ(c.call(), c.expected);
            // The last error is fetched once, as a pair of code and text. The code must equal the
            // returned one, and the text must not be empty.
            auto error = g->LastError();
            EXPECT_EQ(error.first, c.expected);
            EXPECT_FALSE(error.second.empty());
        }
    }

    // These members are the arguments of the calls. The case lambdas refer to them, so a value set
    // inside a lambda is in place when its call is made.
    TestConsumer* g = nullptr;
    INFO_DATATYPE type = 0;
    char buffer[1024] = {};
    // Both input and output: a call may overwrite it. Cases whose result depends on the size
    // therefore set it in the lambda, right before the call.
    size_t size = sizeof buffer;
    uint32_t count = 0;
    void* handle = nullptr;
};

// The lowest four bits of a handle give its kind. 0x56 is the buffer handle with index 5; the
// other two carry made-up upper bits, so nothing is registered under them.
void* const kUnknown = reinterpret_cast<void*>(0x7770);     // kind 0, never registered
void* const kBufferHandle = reinterpret_cast<void*>(0x56);  // kind 6
void* const kEventHandle = reinterpret_cast<void*>(0x7773); // kind 3, never registered

// Here the library is initialised but no transport layer is open. The error then depends on the
// function: TLGetInfo, TLGetNumInterfaces and TLUpdateInterfaceList report GC_ERR_NOT_INITIALIZED,
// while TLGetInterfaceID and the port and close functions report GC_ERR_INVALID_HANDLE.
TEST_P(Robustness, WithoutTransportLayer)
{
    Run({
        {"GCGetInfo null type", [&] { return g->GCGetInfo(TL_INFO_ID, nullptr, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"GCGetInfo null size", [&] { return g->GCGetInfo(TL_INFO_ID, &type, buffer, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"GCGetInfo unknown command",
         [&] {
             // Set to the full buffer again, so that the unknown command is the one thing wrong
             // with this call.
             size = sizeof buffer;
             return g->GCGetInfo(4711, &type, buffer, &size);
         },
         GC_ERR_NOT_IMPLEMENTED},
        {"GCGetInfo short buffer",
         [&] {
             // Two bytes hold one character and its NUL, which is too little for the vendor name.
             size = 2;
             return g->GCGetInfo(TL_INFO_VENDOR, &type, buffer, &size);
         },
         GC_ERR_BUFFER_TOO_SMALL},
        {"TLOpen null", [&] { return g->TLOpen(nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"TLClose unknown", [&] { return g->TLClose(kUnknown); }, GC_ERR_INVALID_HANDLE},
        {"TLGetInfo no TL", [&] { return g->TLGetInfo(kUnknown, TL_INFO_ID, &type, buffer, &size); },
         GC_ERR_NOT_INITIALIZED},
        {"TLGetNumInterfaces no TL", [&] { return g->TLGetNumInterfaces(kUnknown, &count); }, GC_ERR_NOT_INITIALIZED},
        {"TLUpdateInterfaceList no TL", [&] { return g->TLUpdateInterfaceList(kUnknown, nullptr, 0); },
         GC_ERR_NOT_INITIALIZED},
        {"TLGetInterfaceID no TL", [&] { return g->TLGetInterfaceID(kUnknown, 0, buffer, &size); },
         GC_ERR_INVALID_HANDLE},
        {"GCReadPort no TL",
         [&] {
             size = 4;
             return g->GCReadPort(kUnknown, 0, buffer, &size);
         },
         GC_ERR_INVALID_HANDLE},
        {"GCReadPort buffer handle no TL",
         [&] {
             // Without a transport layer a buffer handle is refused like an unknown one. The same
             // call in the next test, with a layer open, returns GC_ERR_NOT_IMPLEMENTED.
             size = 4;
             return g->GCReadPort(kBufferHandle, 0, buffer, &size);
         },
         GC_ERR_INVALID_HANDLE},
        {"GCReadPortStacked buffer handle",
         [&] {
             // The stacked read answers by the kind of the handle even without a transport layer,
             // and does so although the entry pointer is null.
             size_t n = 1;
             return g->GCReadPortStacked(kBufferHandle, nullptr, &n);
         },
         GC_ERR_NOT_IMPLEMENTED},
        {"IFClose no TL", [&] { return g->IFClose(kUnknown); }, GC_ERR_INVALID_HANDLE},
        {"DevClose unknown", [&] { return g->DevClose(kUnknown); }, GC_ERR_INVALID_HANDLE},
        {"DSClose unknown", [&] { return g->DSClose(kUnknown); }, GC_ERR_INVALID_HANDLE},
        {"EventKill unknown", [&] { return g->EventKill(kEventHandle); }, GC_ERR_INVALID_HANDLE},
    });
}

// Opens a real transport layer and interface, so that the cases get past the handle checks to the
// arguments, and can pass a valid handle of the wrong kind. The cases after the two closes then
// reuse both handles.
TEST_P(Robustness, WithOpenTransportLayerAndInterface)
{
    TL_HANDLE tl = nullptr;
    ASSERT_EQ(g->TLOpen(&tl), GC_ERR_SUCCESS);
    // Fills the interface list from which the next call opens by ID. The null pointer for the
    // changed flag is accepted here.
    ASSERT_EQ(g->TLUpdateInterfaceList(tl, nullptr, 0), GC_ERR_SUCCESS);
    IF_HANDLE iface = nullptr;
    ASSERT_EQ(g->TLOpenInterface(tl, "Vardek Klix GenTL Interface Module", &iface), GC_ERR_SUCCESS);
    // A valid entry, four bytes from address 0x8 into the fixture's buffer, so that the cases
    // using it fail for the null count or the unknown handle and not for the entry.
    PORT_REGISTER_STACK_ENTRY entry = {0x8, buffer, 4};
    // The entry count of the stacked calls is passed by pointer, so it needs a variable that a
    // call may change.
    size_t one = 1;
    // A timeout of 0 keeps an event call from waiting, should it get past its checks.
    uint64_t timeout = 0;

    // Where several things are wrong, the expected error fixes the order of the checks.
    // TLGetInterfaceInfo with a null type and an unknown ID reports the parameter, and so does
    // DevGetPort with a null output and an interface handle. DSQueueBuffer with a null buffer on
    // an interface handle reports the handle instead. Changing the order of checks in a producer
    // breaks such cases even though each check is still there.
    Run({
        // Transport layer
        {"TLOpen twice", [&] { return g->TLOpen(&handle); }, GC_ERR_RESOURCE_IN_USE},
        {"TLClose foreign", [&] { return g->TLClose(iface); }, GC_ERR_INVALID_HANDLE},
        {"TLGetInfo foreign", [&] { return g->TLGetInfo(iface, TL_INFO_ID, &type, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"TLGetInfo null type", [&] { return g->TLGetInfo(tl, TL_INFO_ID, nullptr, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"TLGetInfo unknown command",
         [&] {
             // The handle is valid and eight bytes are on offer, so the command decides.
             size = 8;
             return g->TLGetInfo(tl, 555, &type, buffer, &size);
         },
         GC_ERR_NOT_IMPLEMENTED},
        {"TLGetNumInterfaces foreign", [&] { return g->TLGetNumInterfaces(iface, &count); }, GC_ERR_INVALID_HANDLE},
        {"TLGetNumInterfaces null", [&] { return g->TLGetNumInterfaces(tl, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"TLGetInterfaceID null size", [&] { return g->TLGetInterfaceID(tl, 0, buffer, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"TLGetInterfaceID index",
         [&] {
             // One interface is listed, at index 0, so 1 is the first index out of range.
             size = sizeof buffer;
             return g->TLGetInterfaceID(tl, 1, buffer, &size);
         },
         GC_ERR_INVALID_INDEX},
        {"TLGetInterfaceID short",
         [&] {
             // The index is valid, so the call gets as far as the ID, which does not fit into
             // three bytes.
             size = 3;
             return g->TLGetInterfaceID(tl, 0, buffer, &size);
         },
         GC_ERR_BUFFER_TOO_SMALL},
        {"TLGetInterfaceInfo null id", [&] { return g->TLGetInterfaceInfo(tl, nullptr, 0, &type, buffer, &size); },
         GC_ERR_INVALID_ID},
        {"TLGetInterfaceInfo unknown id", [&] { return g->TLGetInterfaceInfo(tl, "x", 0, &type, buffer, &size); },
         GC_ERR_INVALID_ID},
        {"TLGetInterfaceInfo null type", [&] { return g->TLGetInterfaceInfo(tl, "x", 0, nullptr, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"TLGetInterfaceInfo command",
         [&] {
             // The ID has to be the real one: an unknown ID returns GC_ERR_INVALID_ID, as in the
             // cases before, and the command would not be reached.
             size = 8;
             return g->TLGetInterfaceInfo(tl, "Vardek Klix GenTL Interface Module", 30000, &type, buffer, &size);
         },
         GC_ERR_NOT_IMPLEMENTED},
        {"TLOpenInterface null id", [&] { return g->TLOpenInterface(tl, nullptr, &handle); }, GC_ERR_INVALID_PARAMETER},
        {"TLOpenInterface null out", [&] { return g->TLOpenInterface(tl, "x", nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"TLOpenInterface unknown", [&] { return g->TLOpenInterface(tl, "x", &handle); }, GC_ERR_INVALID_ID},
        // Ports
        {"GCReadPort null handle",
         [&] {
             // A valid size is set so that the null handle is the only reason to refuse.
             size = 4;
             return g->GCReadPort(nullptr, 0, buffer, &size);
         },
         GC_ERR_INVALID_HANDLE},
        {"GCReadPort null size", [&] { return g->GCReadPort(tl, 0, buffer, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"GCReadPort null buffer",
         [&] {
             // Port reads have no size query: a null buffer is an error, unlike in the info
             // functions, where it asks for the size needed.
             size = 4;
             return g->GCReadPort(tl, 0, nullptr, &size);
         },
         GC_ERR_INVALID_PARAMETER},
        {"GCReadPort buffer handle",
         [&] {
             // With a layer open the kind of the handle is recognised, and the answer is that
             // buffers have no port, not that the handle is wrong.
             size = 4;
             return g->GCReadPort(kBufferHandle, 0, buffer, &size);
         },
         GC_ERR_NOT_IMPLEMENTED},
        {"GCReadPort unknown",
         [&] {
             size = 4;
             return g->GCReadPort(kUnknown, 0, buffer, &size);
         },
         GC_ERR_INVALID_HANDLE},
        {"GCReadPort event handle",
         [&] {
             // An event handle is no port either, but it gets the answer of an unknown handle and
             // not that of a buffer handle.
             size = 4;
             return g->GCReadPort(kEventHandle, 0, buffer, &size);
         },
         GC_ERR_INVALID_HANDLE},
        {"GCReadPort undeclared",
         [&] {
             // No register covers address 3. The register map's error for this reaches the caller
             // as GC_ERR_INVALID_ADDRESS.
             size = 4;
             return g->GCReadPort(tl, 0x3, buffer, &size);
         },
         GC_ERR_INVALID_ADDRESS},
        {"GCReadPort all ones",
         [&] {
             // The register map refuses the highest address with a message of its own; at this
             // level the error is the same as for an undeclared register.
             size = 4;
             return g->GCReadPort(tl, ~0ULL, buffer, &size);
         },
         GC_ERR_INVALID_ADDRESS},
        {"GCReadPort huge size",
         [&] {
             // 0x8 is a register, so the size is at fault: 8 plus the largest size_t wraps to 7.
             // The error is still that of the address, not of the buffer.
             size = ~size_t(0);
             return g->GCReadPort(tl, 0x8, buffer, &size);
         },
         GC_ERR_INVALID_ADDRESS},
        {"GCReadPort write-only",
         [&] {
             // The register exists, but consumers may only write it. The denied access has its own
             // error, apart from that of a missing address.
             size = 4;
             return g->GCReadPort(iface, 0x280, buffer, &size);
         },
         GC_ERR_ACCESS_DENIED},
        {"GCWritePort read-only",
         [&] {
             // The opposite case: a register that consumers may only read. The bytes in the buffer
             // do not matter, since the write is refused.
             size = 4;
             return g->GCWritePort(tl, 0x48, buffer, &size);
         },
         GC_ERR_ACCESS_DENIED},
        {"GCWritePortStacked null entries", [&] { return g->GCWritePortStacked(tl, nullptr, &one); },
         GC_ERR_INVALID_PARAMETER},
        {"GCWritePortStacked null count", [&] { return g->GCWritePortStacked(tl, &entry, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"GCReadPortStacked unknown",
         [&] {
             // Set again because the stacked calls take the count by pointer and may have changed
             // it.
             one = 1;
             return g->GCReadPortStacked(kUnknown, &entry, &one);
         },
         GC_ERR_INVALID_HANDLE},
        {"GCGetPortInfo null type", [&] { return g->GCGetPortInfo(tl, PORT_INFO_ID, nullptr, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"GCGetPortInfo unknown command",
         [&] {
             size = 8;
             return g->GCGetPortInfo(tl, 99, &type, buffer, &size);
         },
         GC_ERR_NOT_IMPLEMENTED},
        {"GCGetPortInfo short",
         [&] {
             // A capacity of 0 with a non-null buffer is a short buffer and not a size query; the
             // null pointer makes the query.
             size = 0;
             return g->GCGetPortInfo(tl, PORT_INFO_BIG_ENDIAN, &type, buffer, &size);
         },
         GC_ERR_BUFFER_TOO_SMALL},
        {"GCGetPortURL short",
         [&] {
             // A short buffer for the URL list gives GC_ERR_INVALID_PARAMETER, as the test of
             // CPortUrlList expects too, and not GC_ERR_BUFFER_TOO_SMALL.
             size = 5;
             return g->GCGetPortURL(tl, buffer, &size);
         },
         GC_ERR_INVALID_PARAMETER},
        {"GCGetPortURL null size", [&] { return g->GCGetPortURL(tl, buffer, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"GCGetNumPortURLs null", [&] { return g->GCGetNumPortURLs(tl, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"GCGetPortURLInfo index", [&] { return g->GCGetPortURLInfo(tl, 1, URL_INFO_URL, &type, buffer, &size); },
         GC_ERR_INVALID_INDEX},
        {"GCGetPortURLInfo command",
         [&] {
             // Index 0 is valid, as index 1 in the case before is not, so the unknown command
             // decides.
             size = 8;
             return g->GCGetPortURLInfo(tl, 0, 77, &type, buffer, &size);
         },
         GC_ERR_NOT_IMPLEMENTED},
        // Events
        {"GCRegisterEvent on TL", [&] { return g->GCRegisterEvent(tl, EVENT_NEW_BUFFER, &handle); },
         GC_ERR_NOT_IMPLEMENTED},
        {"GCRegisterEvent on interface", [&] { return g->GCRegisterEvent(iface, EVENT_ERROR, &handle); },
         GC_ERR_NOT_IMPLEMENTED},
        {"GCRegisterEvent null out", [&] { return g->GCRegisterEvent(tl, EVENT_NEW_BUFFER, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"GCRegisterEvent buffer handle", [&] { return g->GCRegisterEvent(kBufferHandle, EVENT_NEW_BUFFER, &handle); },
         GC_ERR_NOT_IMPLEMENTED},
        {"GCUnregisterEvent unknown", [&] { return g->GCUnregisterEvent(kUnknown, EVENT_NEW_BUFFER); },
         GC_ERR_INVALID_HANDLE},
        {"EventGetData null size", [&] { return g->EventGetData(kEventHandle, buffer, nullptr, timeout); },
         GC_ERR_INVALID_PARAMETER},
        {"EventGetData unknown", [&] { return g->EventGetData(kEventHandle, buffer, &size, timeout); },
         GC_ERR_INVALID_HANDLE},
        {"EventGetData module handle", [&] { return g->EventGetData(tl, buffer, &size, timeout); },
         GC_ERR_INVALID_HANDLE},
        {"EventGetInfo null type", [&] { return g->EventGetInfo(kEventHandle, 0, nullptr, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"EventGetDataInfo zero input",
         [&] { return g->EventGetDataInfo(kEventHandle, buffer, 0, 0, &type, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"EventFlush null", [&] { return g->EventFlush(nullptr); }, GC_ERR_INVALID_HANDLE},
        {"EventKill null", [&] { return g->EventKill(nullptr); }, GC_ERR_INVALID_HANDLE},
        // Interface
        {"IFGetInfo null type", [&] { return g->IFGetInfo(iface, 0, nullptr, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"IFGetInfo TL handle", [&] { return g->IFGetInfo(tl, 0, &type, buffer, &size); }, GC_ERR_INVALID_HANDLE},
        {"IFGetInfo unknown command",
         [&] {
             // The interface is open and its handle fits the function, so the unknown command is
             // what remains to be refused.
             size = 8;
             return g->IFGetInfo(iface, 42, &type, buffer, &size);
         },
         GC_ERR_NOT_IMPLEMENTED},
        {"IFGetNumDevices before update", [&] { return g->IFGetNumDevices(iface, &count); }, GC_ERR_NOT_AVAILABLE},
        {"IFGetNumDevices null", [&] { return g->IFGetNumDevices(iface, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"IFGetDeviceID index",
         [&] {
             // The device list has not been updated in this test, so even index 0 is out of range.
             // The cases around it rely on the same state: the device count is not available and
             // the device info not initialised. An update of the device list added before them
             // would change these results.
             size = 8;
             return g->IFGetDeviceID(iface, 0, buffer, &size);
         },
         GC_ERR_INVALID_INDEX},
        {"IFGetDeviceID null size", [&] { return g->IFGetDeviceID(iface, 0, buffer, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"IFGetDeviceInfo empty list", [&] { return g->IFGetDeviceInfo(iface, "x", 0, &type, buffer, &size); },
         GC_ERR_NOT_INITIALIZED},
        {"IFGetDeviceInfo null id", [&] { return g->IFGetDeviceInfo(iface, nullptr, 0, &type, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
        {"IFOpenDevice flags", [&] { return g->IFOpenDevice(iface, "x", 5, &handle); }, GC_ERR_INVALID_PARAMETER},
        {"IFOpenDevice flags 999", [&] { return g->IFOpenDevice(iface, "x", 999, &handle); }, GC_ERR_INVALID_PARAMETER},
        {"IFOpenDevice unknown", [&] { return g->IFOpenDevice(iface, "x", 1000, &handle); }, GC_ERR_INVALID_ID},
        {"IFOpenDevice null out", [&] { return g->IFOpenDevice(iface, "x", 3, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"IFGetParentTL null", [&] { return g->IFGetParentTL(iface, nullptr); }, GC_ERR_INVALID_PARAMETER},
        // Device and stream with handles of the wrong kind
        {"DevGetPort interface handle", [&] { return g->DevGetPort(iface, &handle); }, GC_ERR_INVALID_HANDLE},
        {"DevGetPort null", [&] { return g->DevGetPort(iface, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"DevGetNumDataStreams null", [&] { return g->DevGetNumDataStreams(iface, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"DevOpenDataStream null id", [&] { return g->DevOpenDataStream(iface, nullptr, &handle); },
         GC_ERR_INVALID_PARAMETER},
        {"DevGetInfo TL handle", [&] { return g->DevGetInfo(tl, 0, &type, buffer, &size); }, GC_ERR_INVALID_HANDLE},
        {"DevGetParentIF unknown", [&] { return g->DevGetParentIF(kUnknown, &handle); }, GC_ERR_INVALID_HANDLE},
        {"DSGetInfo interface handle", [&] { return g->DSGetInfo(iface, 0, &type, buffer, &size); },
         GC_ERR_INVALID_HANDLE},
        {"DSAllocAndAnnounceBuffer size 0", [&] { return g->DSAllocAndAnnounceBuffer(iface, 0, nullptr, &handle); },
         GC_ERR_INVALID_PARAMETER},
        {"DSAnnounceBuffer null memory", [&] { return g->DSAnnounceBuffer(iface, nullptr, 8, nullptr, &handle); },
         GC_ERR_INVALID_PARAMETER},
        {"DSQueueBuffer null buffer", [&] { return g->DSQueueBuffer(iface, nullptr); }, GC_ERR_INVALID_HANDLE},
        {"DSRevokeBuffer null buffer", [&] { return g->DSRevokeBuffer(iface, nullptr, nullptr, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"DSStartAcquisition TL", [&] { return g->DSStartAcquisition(tl, 0, 1); }, GC_ERR_INVALID_HANDLE},
        {"DSStopAcquisition null", [&] { return g->DSStopAcquisition(nullptr, 0); }, GC_ERR_INVALID_HANDLE},
        {"DSFlushQueue unknown", [&] { return g->DSFlushQueue(kUnknown, 7); }, GC_ERR_INVALID_HANDLE},
        {"DSGetBufferID null", [&] { return g->DSGetBufferID(iface, 0, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"DSGetBufferInfo null type",
         [&] { return g->DSGetBufferInfo(iface, kBufferHandle, 0, nullptr, buffer, &size); }, GC_ERR_INVALID_PARAMETER},
        {"DSGetBufferChunkData null", [&] { return g->DSGetBufferChunkData(iface, kBufferHandle, nullptr, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"DSGetParentDev null", [&] { return g->DSGetParentDev(iface, nullptr); }, GC_ERR_INVALID_PARAMETER},
        {"DSGetNumBufferParts null", [&] { return g->DSGetNumBufferParts(iface, kBufferHandle, nullptr); },
         GC_ERR_INVALID_PARAMETER},
        {"DSGetBufferPartInfo null",
         [&] { return g->DSGetBufferPartInfo(iface, kBufferHandle, 0, 0, nullptr, buffer, &size); },
         GC_ERR_INVALID_PARAMETER},
    });

    // Handles of closed modules are stale.
    ASSERT_EQ(g->IFClose(iface), GC_ERR_SUCCESS);
    // The variable still holds the old handle value, which must now be refused. The transport
    // layer stays open for these cases, so they test the closed interface alone.
    Run({
        {"IFClose closed", [&] { return g->IFClose(iface); }, GC_ERR_INVALID_HANDLE},
        {"IFGetNumDevices closed", [&] { return g->IFGetNumDevices(iface, &count); }, GC_ERR_INVALID_HANDLE},
        {"GCReadPort closed",
         [&] {
             // A port read on the closed interface ends at the handle, before address 0x484 plays
             // a part.
             size = 4;
             return g->GCReadPort(iface, 0x484, buffer, &size);
         },
         GC_ERR_INVALID_HANDLE},
    });
    // Closed after its interface, in the reverse order of opening.
    ASSERT_EQ(g->TLClose(tl), GC_ERR_SUCCESS);
    // With the layer closed, the results match those of the first test: TLGetInfo reports
    // GC_ERR_NOT_INITIALIZED, whereas TLClose and the port function report an invalid handle.
    Run({
        {"TLClose closed", [&] { return g->TLClose(tl); }, GC_ERR_INVALID_HANDLE},
        {"TLGetInfo closed", [&] { return g->TLGetInfo(tl, TL_INFO_ID, &type, buffer, &size); },
         GC_ERR_NOT_INITIALIZED},
        {"GCGetPortURL closed",
         [&] {
             size = 64;
             return g->GCGetPortURL(tl, buffer, &size);
         },
         GC_ERR_INVALID_HANDLE},
    });
}

// The order of the two values matters, because the names below are chosen by index.
INSTANTIATE_TEST_SUITE_P(Producers, Robustness, ::testing::Values(ZS_ALDER5_CTI, ZS_BIRCH13_CTI),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             // Test names may hold only letters, digits and underscores, so a
                             // library path cannot serve as one. Index 0 is the first producer and
                             // any other index gets the second name, so a third value needs a name
                             // of its own here; names must be unique.
                             return std::string(paramInfo.index == 0 ? "Alder5C" : "Birch13C");
                         });

} // namespace
