#include "GrabSession.h"

#include <Zelto/Usb.h>
#include <Zelto/Zelto.h>
#include <Zelto/ZeltoImage.h>

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Zelto;

namespace {

// The producers of this test: a text file, one that fails to start, and
// the working one.
const bool g_pathSet = setenv("GENICAM_GENTL64_PATH", ZELTO_TEST_GENTL_PATH, 1) == 0;

CDeviceInfo TestCamera()
{
    CDeviceInfo filter;
    filter.SetSerialNumber("TC-0001");
    DeviceInfoList found;
    CTlFactory::GetInstance().EnumerateDevices(found, DeviceInfoList{filter});
    return found.empty() ? CDeviceInfo() : found.front();
}

} // namespace

TEST(GenTLConsumer, ListsTheWorkingProducerAndSkipsFailingAndForeignOnes)
{
    ASSERT_TRUE(g_pathSet);
    // A FIFO named like a producer is no producer: opening it would block
    // every enumeration.
    const std::string path = ZELTO_TEST_GENTL_PATH;
    const std::string fifo = path.substr(0, path.find(':')) + "/zelto_fifo_" + std::to_string(getpid()) + ".cti";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    TlInfoList tls;
    CTlFactory::GetInstance().EnumerateTls(tls);
    unlink(fifo.c_str());
    // The emulation, the GigE and USB layers and the one working producer;
    // the text file and the producer whose GCInitLib fails are left out.
    ASSERT_EQ(tls.size(), 4u);
    EXPECT_EQ(tls[0].GetDeviceClass(), MirroxDeviceClass);
    EXPECT_EQ(tls[1].GetDeviceClass(), GigEDeviceClass);
    EXPECT_EQ(tls[2].GetDeviceClass(), UsbDeviceClass);
    const CTlInfo tl = tls[3];
    EXPECT_EQ(tl.GetDeviceClass(), "VardekGTC/TestVendor/Custom");
    EXPECT_EQ(tl.GetTLType(), "Custom");
    EXPECT_EQ(tl.GetFriendlyName(), "Test Producer");
    EXPECT_NE(std::string(tl.GetFileName()).find("zelto_test_good.cti"), std::string::npos);

    ITransportLayer* layer = CTlFactory::GetInstance().CreateTl(tl);
    ASSERT_NE(layer, nullptr);
    InterfaceInfoList interfaces;
    ASSERT_EQ(layer->EnumerateInterfaces(interfaces), 1);
    EXPECT_EQ(interfaces[0].GetInterfaceID(), "TestIF");
    IInterface* iface = layer->CreateInterface(interfaces[0]);
    ASSERT_NE(iface, nullptr);
    iface->Open();
    EXPECT_TRUE(iface->IsOpen());
    EXPECT_NE(iface->GetNodeMap(), nullptr);
    iface->Close();
    layer->DestroyInterface(iface);

    DeviceInfoList devices;
    ASSERT_EQ(layer->EnumerateDevices(devices), 1);
    const CDeviceInfo& device = devices[0];
    EXPECT_EQ(device.GetModelName(), "TestCam");
    EXPECT_EQ(device.GetVendorName(), "TestVendor");
    EXPECT_EQ(device.GetDeviceClass(), tl.GetDeviceClass());
    EXPECT_EQ(device.GetFullName(), "VardekGTC/TestVendor/Custom::TestIF::TestDev0");
    EXPECT_EQ(device.GetInterfaceID(), "TestIF");
    CTlFactory::GetInstance().ReleaseTl(layer);
}

TEST(GenTLConsumer, OpensTheCameraAndGrabsFromItsStream)
{
    const CDeviceInfo info = TestCamera();
    ASSERT_EQ(info.GetSerialNumber(), "TC-0001");
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    GenApi::INodeMap& map = camera.GetNodeMap();
    auto* width = dynamic_cast<GenApi::IInteger*>(map.GetNode("Width"));
    ASSERT_NE(width, nullptr);
    width->SetValue(64);
    EXPECT_EQ(dynamic_cast<GenApi::IInteger*>(map.GetNode("PayloadSize"))->GetValue(), 64 * 8);
    EXPECT_NE(&camera.GetTLNodeMap(), nullptr);
    EXPECT_NE(&camera.GetStreamGrabberNodeMap(), nullptr);

    camera.MaxNumBuffer.SetValue(4);
    camera.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    int64_t last = 0;
    for (int i = 0; i < 20; ++i) {
        CGrabResultPtr result;
        ASSERT_TRUE(camera.RetrieveResult(2000, result));
        EXPECT_TRUE(result->GrabSucceeded());
        EXPECT_EQ(result->GetWidth(), 64u);
        EXPECT_EQ(result->GetPayloadSize(), 64u * 8u);
        EXPECT_EQ(int32_t(result->GetPixelType()), 0x01080001);
        EXPECT_GT(int64_t(result->GetBlockID()), last);
        last = int64_t(result->GetBlockID());
        const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
        EXPECT_EQ(pixels[5], uint8_t(5 + result->GetBlockID()));
    }
    camera.StopGrabbing();
    // Single shot through the grab loop.
    CGrabResultPtr one;
    EXPECT_TRUE(camera.GrabOne(2000, one));
    one.Release();
    camera.Close();
    camera.DestroyDevice();
    EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0);
}

TEST(GenTLConsumer, TheDevicePortIsConnectedThoughAChunkPortComesFirst)
{
    const CDeviceInfo info = TestCamera();
    ASSERT_EQ(info.GetSerialNumber(), "TC-0001");
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    GenApi::INodeMap& map = camera.GetNodeMap();
    GenApi::NodeList_t nodes;
    map.GetNodes(nodes);
    const auto firstPort = std::find_if(nodes.begin(), nodes.end(), [](GenApi::INode* n) {
        return n->GetPrincipalInterfaceType() == GenApi::intfIPort;
    });
    ASSERT_NE(firstPort, nodes.end());
    EXPECT_EQ(std::string((*firstPort)->GetName().c_str()), "ChunkDataPort");

    for (const char* feature : {"Width", "Height", "PixelFormat", "PayloadSize", "DeviceModelName"})
        EXPECT_TRUE(GenApi::IsAvailable(map.GetNode(feature)->GetAccessMode())) << feature;
    EXPECT_EQ(map.GetNode("Width")->GetAccessMode(), GenApi::RW);
    EXPECT_FALSE(GenApi::IsAvailable(map.GetNode("ChunkFrameCounter")->GetAccessMode()))
        << "chunk data arrives with the buffers, not through the device's port";
    camera.Close();
    camera.DestroyDevice();
}

TEST(GenTLConsumer, AnUnpluggedCameraIsReportedRemovedAndTheGrabEnds)
{
    const CDeviceInfo info = TestCamera();
    ASSERT_FALSE(info.GetFullName().empty());
    class CRemoved : public CConfigurationEventHandler
    {
    public:
        void OnCameraDeviceRemoved(CInstantCamera&) override { removed.Signal(); }
        void OnGrabStopped(CInstantCamera&) override { stopped.Signal(); }
        WaitObjectEx removed = WaitObjectEx::Create();
        WaitObjectEx stopped = WaitObjectEx::Create();
    } handler;
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.RegisterConfiguration(&handler, RegistrationMode_Append, Cleanup_None);
    camera.Open();
    camera.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);

    void* producer = dlopen(ZELTO_TEST_PRODUCER, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(producer, nullptr);
    auto unplug = reinterpret_cast<void (*)()>(dlsym(producer, "TestProducerUnplug"));
    // The camera is plugged in again when the test ends, whatever its
    // outcome: the other tests of this program use it.
    const std::unique_ptr<void, void (*)(void*)> pluggedInAgain(producer, [](void* library) {
        if (auto replug = reinterpret_cast<void (*)()>(dlsym(library, "TestProducerReplug")))
            replug();
        dlclose(library);
    });
    ASSERT_NE(unplug, nullptr);
    ASSERT_NE(dlsym(producer, "TestProducerReplug"), nullptr);
    unplug();
    EXPECT_TRUE(handler.removed.Wait(3000));
    EXPECT_TRUE(handler.stopped.Wait(3000));
    EXPECT_TRUE(camera.IsCameraDeviceRemoved());
    EXPECT_FALSE(camera.IsGrabbing());
    camera.DestroyDevice();
    camera.DeregisterConfiguration(&handler);
    EXPECT_EQ(Internal::SPoolBuffer::live.load(), 0);
    // Gone from the enumeration too.
    EXPECT_TRUE(TestCamera().GetFullName().empty());
}

// Whatever a producer says of a frame, a result that succeeds holds exactly
// the bytes of the image it describes, as the image classes lay it out
// (every line starts on a byte; a PFNC format outside the table by the bits
// its code gives), and attaches; one whose image has no size, or whose
// bytes fall short of it, fails with the reason (a packed image whose lines
// run on end to end is named as such). Bytes the producer filled beyond the
// image are not part of it.
TEST(GenTLConsumer, ASucceededResultHoldsExactlyTheImageItDescribes)
{
    const CDeviceInfo info = TestCamera();
    ASSERT_EQ(info.GetSerialNumber(), "TC-0001");
    void* producer = dlopen(ZELTO_TEST_PRODUCER, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(producer, nullptr);
    using Describe = void (*)(uint64_t, size_t, size_t, size_t, size_t);
    auto describe = reinterpret_cast<Describe>(dlsym(producer, "TestProducerDescribeFrames"));
    // The camera's own frames again when the test ends, whatever its outcome.
    const std::unique_ptr<void, void (*)(void*)> ownFramesAgain(producer, [](void* library) {
        if (auto own = reinterpret_cast<void (*)()>(dlsym(library, "TestProducerDescribeOwnFrames")))
            own();
        dlclose(library);
    });
    ASSERT_NE(describe, nullptr);
    constexpr uint64_t Mono8 = 0x01080001, Mono10p = 0x010A0046, Mono12p = 0x010C0047, Uyvy = 0x0210001F;
    const struct
    {
        const char* what;
        uint64_t format;
        size_t width, height, padding, filled;
        size_t payload;     // of the successful result; 0: the grab fails
        const char* reason; // of a failed one
    } cases[] = {
        {"a whole image", Mono8, 61, 16, 0, 976, 976, ""},
        {"an image of padded lines, the last one's padding filled", Mono8, 61, 16, 3, 1024, 1021, ""},
        {"more bytes filled than the image takes", Mono8, 61, 16, 0, 1000, 976, ""},
        {"no word of the bytes filled", Mono8, 61, 16, 0, SIZE_MAX, 976, ""},
        {"half of the image", Mono8, 61, 16, 0, 488, 0, "delivered 488 bytes"},
        {"a width of 0", Mono8, 0, 16, 0, 976, 0, "no image: an image of 0 x 16 pixels has no pixels"},
        {"a height of 0", Mono8, 61, 0, 0, 976, 0, "no image: an image of 61 x 0 pixels has no pixels"},
        {"pixel format 0", 0, 61, 16, 0, 976, 0, "unknown pixel type 0x00000000"},
        {"pixel format 0 and half of a Mono8 image", 0, 61, 16, 0, 488, 0, "unknown pixel type 0x00000000"},
        {"a code that is no pixel format", 0x0023ABCD, 61, 16, 0, 976, 0, "unknown pixel type 0x0023ABCD"},
        {"a PFNC format outside the table (Coord3D_C16)", 0x011000B8, 61, 8, 0, 976, 976, ""},
        {"Coord3D_ABC32f, more bytes filled than its image", 0x026000C0, 10, 8, 0, 976, 960, ""},
        {"Coord3D_C16, half of its image", 0x011000B8, 61, 8, 0, 488, 0, "delivered 488 bytes"},
        {"Mono10p of odd width, its lines packed end to end", Mono10p, 61, 8, 0, 610, 0,
         "The buffer holds a Mono10p image of 61 x 8 pixels packed end to end (610 bytes); Mono10p lines are read only "
         "where each starts on a byte (616 bytes), which a width of a multiple of 4 pixels gives."},
        {"Mono10p of odd width, short of its lines packed end to end", Mono10p, 61, 8, 0, 609, 0,
         "delivered 609 bytes"},
        {"Mono10p of odd width, each line from a byte", Mono10p, 61, 8, 0, 616, 616, ""},
        {"Mono12p of odd width, its lines packed end to end", Mono12p, 61, 8, 0, 732, 0,
         "Mono12p image of 61 x 8 pixels packed end to end (732 bytes)"},
        {"Mono12p of odd width, each line from a byte", Mono12p, 61, 8, 0, 736, 736, ""},
        {"4:2:2 of odd width", Uyvy, 61, 8, 0, 976, 0, "needs a width that is a multiple of 2"},
    };
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    dynamic_cast<GenApi::IInteger*>(camera.GetNodeMap().GetNode("Width"))->SetValue(64);
    dynamic_cast<GenApi::IInteger*>(camera.GetNodeMap().GetNode("Height"))->SetValue(16);
    camera.MaxNumBuffer.SetValue(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        describe(c.format, c.width, c.height, c.padding, c.filled);
        camera.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
        for (int i = 0; i < 3; ++i) {
            CGrabResultPtr result;
            ASSERT_TRUE(camera.RetrieveResult(5000, result, TimeoutHandling_Return));
            ASSERT_EQ(result->GrabSucceeded(), c.payload != 0) << result->GetErrorDescription();
            if (!result->GrabSucceeded()) {
                EXPECT_NE(std::string(result->GetErrorDescription()).find(c.reason), std::string::npos)
                    << result->GetErrorDescription();
                // A whole frame is no lost packet: not the code the viewer's fault
                // watch takes for an incomplete buffer (a network problem).
                if (std::string(c.reason).find("packed end to end") != std::string::npos) {
                    EXPECT_NE(result->GetErrorCode(), 0xE1000014u);
                }
                continue;
            }
            ASSERT_EQ(result->GetPayloadSize(), c.payload);
            // The producer's ramp: byte i holds i plus the frame's number.
            const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
            size_t wrong = 0;
            for (size_t b = 0; b < c.payload; ++b)
                wrong += pixels[b] != uint8_t(b + result->GetBlockID());
            EXPECT_EQ(wrong, 0u);
            CZeltoImage image;
            EXPECT_NO_THROW(image.AttachGrabResultBuffer(result));
        }
        camera.StopGrabbing();
    }
    camera.Close();
    camera.DestroyDevice();
}
