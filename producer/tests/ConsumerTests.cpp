// Loads each producer as a GenTL consumer does and checks the library,
// transport-layer and interface levels through the exported functions only.

#include "TestConsumer.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// One test parameter: the library file to load and the model string it must report. The model also
// becomes the test-name suffix, so it has to be unique among the entries and made of characters
// gtest accepts in names.
struct Deliverable
{
    const char* path;
    const char* model;
};

// Each test starts with an initialised library and ends with a closed one. Tests therefore leave
// their handles open and rely on GCCloseLib to drop them.
class ProducerTest : public ::testing::TestWithParam<Deliverable>
{
protected:
    void SetUp() override
    {
        gentl = &Consumer(GetParam().path);
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_EQ(gentl->GCInitLib(), GC_ERR_SUCCESS);
    }
    // Closing must also release a transport layer that is still open. Otherwise TLOpen in the next
    // test on the same library would answer GC_ERR_RESOURCE_IN_USE.
    void TearDown() override { gentl->GCCloseLib(); }

    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failed
    // open the caller gets the null handle and goes on, so a test that depends on the handle has
    // to check it.
    TL_HANDLE OpenTL()
    {
        TL_HANDLE tl = nullptr;
        EXPECT_EQ(gentl->TLOpen(&tl), GC_ERR_SUCCESS);
        return tl;
    }

    // Opens the interface at index 0. The list update has to come first, because a freshly opened
    // transport layer reports no interfaces until then.
    IF_HANDLE OpenInterface(TL_HANDLE tl)
    {
        IF_HANDLE iface = nullptr;
        EXPECT_EQ(gentl->TLUpdateInterfaceList(tl, nullptr, 1000), GC_ERR_SUCCESS);
        char id[256] = {};
        // The size argument works both ways: it carries the buffer capacity in and the bytes used,
        // including the NUL, out.
        size_t size = sizeof id;
        EXPECT_EQ(gentl->TLGetInterfaceID(tl, 0, id, &size), GC_ERR_SUCCESS);
        EXPECT_EQ(gentl->TLOpenInterface(tl, id, &iface), GC_ERR_SUCCESS);
        return iface;
    }

    // Asks for the size with a null buffer, then fetches the list into a buffer of exactly that
    // size. A URL of 30 characters needs 32 bytes. The returned string ends at the first NUL, so
    // it holds the first URL without the list's closing NUL.
    std::string PortUrl(PORT_HANDLE port)
    {
        size_t size = 0;
        EXPECT_EQ(gentl->GCGetPortURL(port, nullptr, &size), GC_ERR_SUCCESS);
        std::vector<char> text(size);
        EXPECT_EQ(gentl->GCGetPortURL(port, text.data(), &size), GC_ERR_SUCCESS);
        EXPECT_EQ(size, std::strlen(text.data()) + 2) << "one URL, its NUL and the closing NUL";
        return text.data();
    }

    TestConsumer* gentl = nullptr;
};

TEST_P(ProducerTest, InitialisesOnceAndReportsTheSecondInitialisation)
{
    // SetUp has already initialised the library, so this call is the second one. It must be
    // refused and also recorded as the last error.
    EXPECT_EQ(gentl->GCInitLib(), GC_ERR_RESOURCE_IN_USE);
    auto error = gentl->LastError();
    EXPECT_EQ(error.first, GC_ERR_RESOURCE_IN_USE);
    EXPECT_EQ(error.second, "Requested resource is already in use");

    // The needed size includes the NUL; a short buffer gets a cut, terminated copy.
    GC_ERROR code = 0;
    // Reading the error must not clear it: LastError() has fetched it above, and the same text is
    // still expected here. A null buffer turns the call into a size query, which gives 36
    // characters plus the NUL, so 37.
    size_t size = 0;
    ASSERT_EQ(gentl->GCGetLastError(&code, nullptr, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(size, std::strlen("Requested resource is already in use") + 1);
    // Five bytes leave room for four characters and the NUL, hence "Requ". The x filling makes a
    // missing terminator show up. The size must come back as the full 37 and not the 5 passed in,
    // so that a caller can retry with enough room.
    char shortText[5] = {'x', 'x', 'x', 'x', 'x'};
    size = sizeof shortText;
    EXPECT_EQ(gentl->GCGetLastError(&code, shortText, &size), GC_ERR_BUFFER_TOO_SMALL);
    EXPECT_STREQ(shortText, "Requ");
    EXPECT_EQ(size, std::strlen("Requested resource is already in use") + 1);
}

TEST_P(ProducerTest, LibraryInfoNamesTheModelAndTheProducerFile)
{
    char text[256] = {};
    size_t size = sizeof text;
    INFO_DATATYPE type = 0;
    ASSERT_EQ(gentl->GCGetInfo(TL_INFO_MODEL, &type, text, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(type, INFO_DATATYPE_STRING);
    EXPECT_STREQ(text, GetParam().model);
    EXPECT_EQ(size, std::strlen(GetParam().model) + 1);

    // The call before has replaced size with the length of the model string, 8 for "Alder5C".
    // Without this reset the next, longer string would not fit the stated capacity.
    size = sizeof text;
    ASSERT_EQ(gentl->GCGetInfo(TL_INFO_ID, &type, text, &size), GC_ERR_SUCCESS);
    // Takes the part after the last slash; a path without a slash is kept whole, since npos + 1 is
    // 0. Cutting at the last '-' drops the platform suffix together with the extension, so ".cti"
    // is added again. The file name must contain a '-' for this to work.
    std::string name = std::string(GetParam().path).substr(std::string(GetParam().path).rfind('/') + 1);
    std::string expected = name.substr(0, name.rfind('-')) + ".cti";
    EXPECT_EQ(text, expected); // vardek-alder5-imx8.cti reports vardek-alder5.cti

    // Unlike the ID, the path name keeps the platform suffix: it must equal the path the library
    // was loaded from.
    size = sizeof text;
    ASSERT_EQ(gentl->GCGetInfo(TL_INFO_PATHNAME, &type, text, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(std::string(text), GetParam().path);

    int32_t encoding = 0;
    size = sizeof encoding;
    ASSERT_EQ(gentl->GCGetInfo(TL_INFO_CHAR_ENCODING, &type, &encoding, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(type, INFO_DATATYPE_INT32);
    EXPECT_EQ(encoding, 1);
    uint32_t minor = 0;
    size = sizeof minor;
    ASSERT_EQ(gentl->GCGetInfo(TL_INFO_GENTL_VER_MINOR, &type, &minor, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(type, INFO_DATATYPE_UINT32);
    EXPECT_EQ(minor, 5u);

    // The odd start values prove that an unknown command resets both outputs, and does not just
    // return an error and leave them as they were.
    size = 77;
    type = 77;
    EXPECT_EQ(gentl->GCGetInfo(9999, &type, text, &size), GC_ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(type, INFO_DATATYPE_UNKNOWN);
    EXPECT_EQ(size, 0u);
}

TEST_P(ProducerTest, OpensTheTransportLayerAndItsOneInterface)
{
    TL_HANDLE tl = OpenTL();
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(gentl->StringInfo(tl, TL_INFO_MODEL), GetParam().model);
    EXPECT_EQ(gentl->StringInfo(tl, TL_INFO_VENDOR), "Vardek");
    EXPECT_EQ(gentl->StringInfo(tl, TL_INFO_DISPLAYNAME), "Vardek Klix GenTL Producer");

    // The transport layer is exclusive. The refused call must not disturb the handle already held,
    // which the rest of the test uses.
    TL_HANDLE second = nullptr;
    EXPECT_EQ(gentl->TLOpen(&second), GC_ERR_RESOURCE_IN_USE);

    // Starting at 99 shows that the zero was really written. Asking before the first update counts
    // as success here, while the interface's device count answers GC_ERR_NOT_AVAILABLE in the same
    // situation.
    uint32_t count = 99;
    EXPECT_EQ(gentl->TLGetNumInterfaces(tl, &count), GC_ERR_SUCCESS);
    EXPECT_EQ(count, 0u) << "no list update yet";

    // The flag compares the list with its previous state: the first update goes from no interface
    // to one and reports 1, the second finds the same one and reports 0.
    bool8_t changed = 0;
    ASSERT_EQ(gentl->TLUpdateInterfaceList(tl, &changed, 1000), GC_ERR_SUCCESS);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(gentl->TLUpdateInterfaceList(tl, &changed, 1000), GC_ERR_SUCCESS);
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(gentl->TLGetNumInterfaces(tl, &count), GC_ERR_SUCCESS);
    ASSERT_EQ(count, 1u);

    char id[256] = {};
    // Size query again: the ID has 34 characters, so 35 bytes are needed.
    size_t size = 0;
    ASSERT_EQ(gentl->TLGetInterfaceID(tl, 0, nullptr, &size), GC_ERR_SUCCESS);
    EXPECT_EQ(size, std::strlen("Vardek Klix GenTL Interface Module") + 1);
    size = sizeof id;
    ASSERT_EQ(gentl->TLGetInterfaceID(tl, 0, id, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(id, "Vardek Klix GenTL Interface Module");
    // With one interface, index 1 is the first invalid one. The failing call must leave id
    // untouched, because the lookups below still use it.
    EXPECT_EQ(gentl->TLGetInterfaceID(tl, 1, id, &size), GC_ERR_INVALID_INDEX);

    char name[256] = {};
    INFO_DATATYPE type = 0;
    size = sizeof name;
    ASSERT_EQ(gentl->TLGetInterfaceInfo(tl, id, INTERFACE_INFO_DISPLAYNAME, &type, name, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(name, "MIPI CSI-2");
    size = sizeof name;
    ASSERT_EQ(gentl->TLGetInterfaceInfo(tl, id, INTERFACE_INFO_TLTYPE, &type, name, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(name, "Custom");

    IF_HANDLE iface = nullptr;
    // An interface can be open once at a time. The refused second open gets the same variable, so
    // it must not overwrite the valid handle that the calls below need.
    ASSERT_EQ(gentl->TLOpenInterface(tl, id, &iface), GC_ERR_SUCCESS);
    EXPECT_EQ(gentl->TLOpenInterface(tl, id, &iface), GC_ERR_RESOURCE_IN_USE);
    size = sizeof name;
    ASSERT_EQ(gentl->IFGetInfo(iface, INTERFACE_INFO_DISPLAYNAME, &type, name, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(name, "MIPI CSI-2");
    TL_HANDLE parent = nullptr;
    ASSERT_EQ(gentl->IFGetParentTL(iface, &parent), GC_ERR_SUCCESS);
    EXPECT_EQ(parent, tl);

    // Without device discovery the interface lists no device.
    EXPECT_EQ(gentl->IFGetNumDevices(iface, &count), GC_ERR_NOT_AVAILABLE);
    // The device list needs its own update before it can be counted. After that an empty list is a
    // normal result with count 0, no longer an error.
    ASSERT_EQ(gentl->IFUpdateDeviceList(iface, &changed, 100), GC_ERR_SUCCESS);
    ASSERT_EQ(gentl->IFGetNumDevices(iface, &count), GC_ERR_SUCCESS);
    EXPECT_EQ(count, 0u);
    DEV_HANDLE device = nullptr;
    EXPECT_EQ(gentl->IFOpenDevice(iface, "no such device", DEVICE_ACCESS_CONTROL, &device), GC_ERR_INVALID_ID);

    // Closing the transport layer closes the interface; both handles go stale.
    ASSERT_EQ(gentl->TLClose(tl), GC_ERR_SUCCESS);
    EXPECT_EQ(gentl->IFGetNumDevices(iface, &count), GC_ERR_INVALID_HANDLE);
    // Handle values grow and are not handed out again at once. If the new handle had the old
    // value, a consumer still holding the closed one would silently reach the new transport layer.
    TL_HANDLE reopened = OpenTL();
    EXPECT_GT(reinterpret_cast<uintptr_t>(reopened), reinterpret_cast<uintptr_t>(tl));
    ASSERT_EQ(gentl->TLUpdateInterfaceList(reopened, &changed, 1000), GC_ERR_SUCCESS);
    EXPECT_EQ(changed, 1) << "a new transport layer starts with an empty list";
}

// Runs the same queries on the system port and the interface port. A transport-layer or interface
// handle can be passed directly wherever a port handle is expected.
TEST_P(ProducerTest, PortInfosDescribeEachModulePort)
{
    TL_HANDLE tl = OpenTL();
    IF_HANDLE iface = OpenInterface(tl);
    struct Expectation
    {
        PORT_HANDLE port;
        const char* id;
        const char* module;
        const char* portName;
    };
    for (const Expectation& e :
         {Expectation{tl, "Vardek Klix GenTL System Module", "TLSystem", "TLPort"},
          Expectation{iface, "Vardek Klix GenTL Interface Module", "TLInterface", "InterfacePort"}}) {
        auto text = [&](PORT_INFO_CMD command) {
            char value[256] = {};
            size_t size = sizeof value;
            INFO_DATATYPE type = 0;
            EXPECT_EQ(gentl->GCGetPortInfo(e.port, command, &type, value, &size), GC_ERR_SUCCESS);
            return std::string(value);
        };
        auto flag = [&](PORT_INFO_CMD command) {
            // Starts at 9, which matches neither expected flag value, so an output that was not
            // written fails the comparison.
            uint8_t value = 9;
            size_t size = 8;
            INFO_DATATYPE type = 0;
            EXPECT_EQ(gentl->GCGetPortInfo(e.port, command, &type, &value, &size), GC_ERR_SUCCESS);
            EXPECT_EQ(type, INFO_DATATYPE_BOOL8);
            EXPECT_EQ(size, 1u);
            return int(value);
        };
        EXPECT_EQ(text(PORT_INFO_ID), e.id);
        EXPECT_EQ(text(PORT_INFO_MODULE), e.module);
        EXPECT_EQ(text(PORT_INFO_PORTNAME), e.portName);
        EXPECT_EQ(text(PORT_INFO_VENDOR), "Vardek");
        EXPECT_EQ(flag(PORT_INFO_BIG_ENDIAN), 1);
        EXPECT_EQ(flag(PORT_INFO_LITTLE_ENDIAN), 0);
        EXPECT_EQ(flag(PORT_INFO_ACCESS_READ), 1);
        EXPECT_EQ(flag(PORT_INFO_ACCESS_NA), 0);
    }
    char model[64] = {};
    size_t size = sizeof model;
    INFO_DATATYPE type = 0;
    ASSERT_EQ(gentl->GCGetPortInfo(tl, PORT_INFO_MODEL, &type, model, &size), GC_ERR_SUCCESS);
    EXPECT_STREQ(model, GetParam().model);
}

// The URL of each module port points at its description in the port's own
// register space, and the bytes read there have the SHA1 the URL info reports.
TEST_P(ProducerTest, DescriptionFilesAreServedAtTheirUrlsWithMatchingSha1)
{
    TL_HANDLE tl = OpenTL();
    IF_HANDLE iface = OpenInterface(tl);
    struct Port
    {
        PORT_HANDLE handle;
        const char* fileName;
        uint64_t address;
    };
    // These addresses are part of the register layout and must be changed here when it moves. The
    // system description starts at 0x944, directly after the 4-byte register at 0x940.
    for (const Port& p : {Port{tl, "GenTLSystem.xml", 0x944}, Port{iface, "GenTLInterface.xml", 0x700}}) {
        SCOPED_TRACE(p.fileName);
        uint32_t urls = 0;
        ASSERT_EQ(gentl->GCGetNumPortURLs(p.handle, &urls), GC_ERR_SUCCESS);
        ASSERT_EQ(urls, 1u);

        uint64_t address = 0, fileSize = 0;
        INFO_DATATYPE type = 0;
        size_t size = sizeof address;
        ASSERT_EQ(gentl->GCGetPortURLInfo(p.handle, 0, URL_INFO_FILE_REGISTER_ADDRESS, &type, &address, &size),
                  GC_ERR_SUCCESS);
        EXPECT_EQ(type, INFO_DATATYPE_UINT64);
        EXPECT_EQ(address, p.address);
        size = sizeof fileSize;
        ASSERT_EQ(gentl->GCGetPortURLInfo(p.handle, 0, URL_INFO_FILE_SIZE, &type, &fileSize, &size), GC_ERR_SUCCESS);
        char expectedUrl[128];
        std::snprintf(expectedUrl, sizeof expectedUrl, "local:///%s;%llx;%llx", p.fileName,
                      static_cast<unsigned long long>(p.address), static_cast<unsigned long long>(fileSize));
        EXPECT_EQ(PortUrl(p.handle), expectedUrl);

        char sha1[64] = {};
        size = sizeof sha1;
        ASSERT_EQ(gentl->GCGetPortURLInfo(p.handle, 0, URL_INFO_FILE_SHA1_HASH, &type, sha1, &size), GC_ERR_SUCCESS);
        // A SHA1 value has 20 bytes, written as two hexadecimal digits each.
        EXPECT_EQ(std::strlen(sha1), 40u);
        int32_t scheme = -1;
        size = sizeof scheme;
        ASSERT_EQ(gentl->GCGetPortURLInfo(p.handle, 0, URL_INFO_SCHEME, &type, &scheme, &size), GC_ERR_SUCCESS);
        EXPECT_EQ(scheme, URL_SCHEME_LOCAL);
        // There is one URL, so index 1 is out of range. The call borrows sha1 as its buffer and
        // must not write to it, because the hash is compared further down.
        EXPECT_EQ(gentl->GCGetPortURLInfo(p.handle, 1, URL_INFO_URL, &type, sha1, &size), GC_ERR_INVALID_INDEX);

        std::vector<uint8_t> bytes(fileSize);
        size = bytes.size();
        ASSERT_EQ(gentl->GCReadPort(p.handle, address, bytes.data(), &size), GC_ERR_SUCCESS);
        // GLib returns the digest in lower case, and the comparison is exact, so the producer has
        // to report lower-case digits too. The string belongs to the caller. EXPECT does not leave
        // the loop body, so g_free is reached on a mismatch as well.
        gchar* digest = g_compute_checksum_for_data(G_CHECKSUM_SHA1, bytes.data(), bytes.size());
        EXPECT_STREQ(digest, sha1);
        g_free(digest);
        // The file is stored as plain XML text and not as a zip archive.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "<?xml");
    }
}

// The system module's registers as System.xml describes them.
TEST_P(ProducerTest, SystemRegistersSelectInterfaces)
{
    TL_HANDLE tl = OpenTL();
    auto read32 = [&](uint64_t address) {
        // A recognisable start value, so that a read which succeeds without writing does not pass
        // as a plausible register value.
        uint32_t value = 0xDEADBEEF;
        size_t size = 4;
        EXPECT_EQ(gentl->GCReadPort(tl, address, &value, &size), GC_ERR_SUCCESS);
        return value;
    };
    auto readText = [&](uint64_t address, size_t length = 64) {
        // One byte more than the longest register read, 256, and filled with zeros. The text is
        // thus terminated even when a register uses its full length. Callers must not ask for more
        // than 256.
        char text[257] = {};
        size_t size = length;
        EXPECT_EQ(gentl->GCReadPort(tl, address, text, &size), GC_ERR_SUCCESS);
        return std::string(text);
    };
    // Returns the code instead of checking it, because callers expect success for some registers
    // and a refusal for others.
    auto write32 = [&](uint64_t address, uint32_t value) {
        size_t size = 4;
        return gentl->GCWritePort(tl, address, &value, &size);
    };
    EXPECT_EQ(readText(0x48), "Vardek");
    EXPECT_EQ(readText(0x88), GetParam().model);
    EXPECT_EQ(read32(0x940), 6u) << "TLType Custom";
    EXPECT_EQ(read32(0xDC), 1u);
    EXPECT_EQ(read32(0xD8), 5u);
    // No list update has happened yet, so the selector points at nothing and the ID register gives
    // a placeholder text instead of an error.
    EXPECT_EQ(readText(0x740, 256), "No Interface selected");

    EXPECT_EQ(read32(0xC), 0u);
    // This write does the work of TLUpdateInterfaceList. The count is taken through the function
    // interface because the maximum selector reads 0 both for an empty list and for one interface,
    // so it cannot show the difference.
    ASSERT_EQ(write32(0x44, 1), GC_ERR_SUCCESS) << "InterfaceUpdateList";
    uint32_t count = 0;
    ASSERT_EQ(gentl->TLGetNumInterfaces(tl, &count), GC_ERR_SUCCESS);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(read32(0xC), 0u) << "maximum selector with one interface";
    ASSERT_EQ(write32(0x8, 0), GC_ERR_SUCCESS);
    EXPECT_EQ(readText(0x740, 256), "Vardek Klix GenTL Interface Module");
    EXPECT_EQ(readText(0x840, 256), "MIPI CSI-2");
    // The selector is not checked against its maximum: 3 is accepted and read back although only
    // index 0 exists. The registers that depend on it then fall back to the placeholder.
    ASSERT_EQ(write32(0x8, 3), GC_ERR_SUCCESS);
    EXPECT_EQ(read32(0x8), 3u);
    EXPECT_EQ(readText(0x740, 256), "No Interface selected");

    EXPECT_EQ(write32(0xC, 1), GC_ERR_ACCESS_DENIED);
    EXPECT_EQ(gentl->LastError().first, GC_ERR_ACCESS_DENIED);
    uint32_t value = 0;
    size_t size = 4;
    EXPECT_EQ(gentl->GCReadPort(tl, 0x10000, &value, &size), GC_ERR_INVALID_ADDRESS);
    // The start address is valid, but the last four bytes lie beyond the register. The whole
    // access is refused and not cut down to the part that fits.
    size = 8;
    EXPECT_EQ(gentl->GCReadPort(tl, 0x940, &value, &size), GC_ERR_INVALID_ADDRESS) << "past the register's end";

    // Stacked accesses stop at the first bad entry and report how far they got.
    uint32_t a = 0, b = 0;
    // The null buffer makes the second entry bad. The first has already been carried out by then,
    // so a is filled and n comes back as 1, the number of completed entries.
    PORT_REGISTER_STACK_ENTRY entries[3] = {{0xDC, &a, 4}, {0xD8, nullptr, 4}, {0xD8, &b, 4}};
    size_t n = 3;
    EXPECT_EQ(gentl->GCReadPortStacked(tl, entries, &n), GC_ERR_INVALID_PARAMETER);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(a, 1u);
    // The failed call has set n to 1, so it must be restored to cover all three entries again.
    n = 3;
    entries[1].pBuffer = &b;
    ASSERT_EQ(gentl->GCReadPortStacked(tl, entries, &n), GC_ERR_SUCCESS);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(b, 5u);
}

// Library state and handle look-ups stand concurrent consumer threads.
TEST_P(ProducerTest, ExportedFunctionsAreSafeFromSeveralThreads)
{
    TL_HANDLE tl = OpenTL();
    IF_HANDLE iface = OpenInterface(tl);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the thread runs. The other
        // variables are captured by reference and live until after the joins.
        threads.emplace_back([&, t]() {
            for (int i = 0; i < 200; ++i) {
                char text[256];
                size_t size = sizeof text;
                INFO_DATATYPE type;
                uint32_t value;
                size_t four = 4;
                gentl->TLGetInfo(tl, TL_INFO_MODEL, &type, text, &size);
                // Threads 1 and 3 use the system port, threads 0 and 2 the interface port, so two
                // threads compete for each register.
                gentl->GCReadPort(t % 2 ? tl : iface, t % 2 ? 0x8 : 0x484, &value, &four);
                four = 4;
                // Cycles through 0, 1 and 2. On the system port this moves the selector between
                // the one existing interface and indices without one.
                value = static_cast<uint32_t>(i % 3);
                gentl->GCWritePort(t % 2 ? tl : iface, t % 2 ? 0x8 : 0x484, &value, &four);
                gentl->IFUpdateDeviceList(iface, nullptr, 0);
                GC_ERROR code;
                size = sizeof text;
                gentl->GCGetLastError(&code, text, &size);
            }
        });
    }
    // All threads must end before TearDown closes the library and before the handles they refer to
    // go out of scope.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(gentl->StringInfo(tl, TL_INFO_MODEL), GetParam().model);
}

INSTANTIATE_TEST_SUITE_P(Producers, ProducerTest,
                         ::testing::Values(Deliverable{ZS_ALDER5_CTI, "Alder5C"},
                                           Deliverable{ZS_BIRCH13_CTI, "Birch13C"}),
                         [](const ::testing::TestParamInfo<Deliverable>& paramInfo) {
                             return std::string(paramInfo.param.model);
                         });

// Before GCInitLib every function answers "not initialised" and leaves its
// arguments alone; after it, the initialising thread reads "No Error".
TEST(ProducerLifecycle, NotInitialisedUntilInitLib)
{
    TestConsumer& gentl = Consumer(ZS_ALDER5_CTI);
    GC_ERROR code = 77;
    size_t size = 77;
    char text[64] = "untouched";
    EXPECT_EQ(gentl.GCGetLastError(&code, text, &size), GC_ERR_NOT_INITIALIZED);
    EXPECT_EQ(code, 77);
    EXPECT_EQ(size, 77u);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(gentl.GCCloseLib(), GC_ERR_NOT_INITIALIZED);
    TL_HANDLE tl = nullptr;
    EXPECT_EQ(gentl.TLOpen(&tl), GC_ERR_NOT_INITIALIZED);

    ASSERT_EQ(gentl.GCInitLib(), GC_ERR_SUCCESS);
    auto error = gentl.LastError();
    EXPECT_EQ(error.first, GC_ERR_SUCCESS);
    EXPECT_EQ(error.second, "No Error");

    // A thread that never failed reads the loading thread's state, not ours.
    std::pair<GC_ERROR, std::string> other;
    // Joined at once, so other is completely written before it is read.
    std::thread([&]() { other = gentl.LastError(); }).join();
    EXPECT_EQ(other.first, GC_ERR_SUCCESS);

    ASSERT_EQ(gentl.TLOpen(&tl), GC_ERR_SUCCESS);
    // The low four bits of a handle carry its kind. A value such as 0x20 passes, 0x21 would not.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(tl) & 0xF, 0u) << "module handles have kind 0";
    ASSERT_EQ(gentl.GCCloseLib(), GC_ERR_SUCCESS);
    // The library state is checked before the handle, so the answer is "not initialised" and not
    // "invalid handle".
    EXPECT_EQ(gentl.TLClose(tl), GC_ERR_NOT_INITIALIZED);
    ASSERT_EQ(gentl.GCInitLib(), GC_ERR_SUCCESS);
    TL_HANDLE again = nullptr;
    ASSERT_EQ(gentl.TLOpen(&again), GC_ERR_SUCCESS);
    // Handle numbering continues across GCCloseLib and GCInitLib. This is what lets the library
    // recognise a handle from the earlier session below.
    EXPECT_GT(reinterpret_cast<uintptr_t>(again), reinterpret_cast<uintptr_t>(tl));
    uint32_t count = 0;
    EXPECT_EQ(gentl.TLGetNumInterfaces(tl, &count), GC_ERR_INVALID_HANDLE) << "a handle of the earlier session";
    EXPECT_EQ(gentl.GCCloseLib(), GC_ERR_SUCCESS);
}

} // namespace
