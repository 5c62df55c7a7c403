// The GigE transport layer against aravis's fake GigE camera, an
// independent implementation of the camera side of the protocol.
#include "GigETestSupport.h"

#include <GenApi/GenApi.h>

#include <cmath>

using namespace Zelto;

namespace {

using ZeltoTest::Node;

} // namespace

TEST(GigEFakeCamera, DiscoveredWithAddressAndMaskThenFeaturesReadAndWritten)
{
    GIGE_REQUIRE_FAKE();
    GigETest::CFakeCamera fake;
    ASSERT_TRUE(fake.Started());
    const CDeviceInfo info = fake.WaitForDevice();
    ASSERT_TRUE(info.IsSerialNumberAvailable()) << "the fake camera was not discovered";
    EXPECT_EQ(info.GetDeviceClass(), GigEDeviceClass);
    EXPECT_EQ(info.GetTLType(), "GEV");
    EXPECT_EQ(info.GetIpAddress(), "127.0.0.1");
    // The mask is the camera's own record; the fake never fills it in.
    EXPECT_TRUE(info.GetPropertyAvailable("SubnetMask"));
    EXPECT_EQ(info.GetSubnetMask(), "0.0.0.0");
    EXPECT_EQ(info.GetAddress(), "127.0.0.1:3956");
    EXPECT_EQ(info.GetModelName(), "Fake");
    gcstring localInterface;
    EXPECT_TRUE(info.GetPropertyValue("Interface", localInterface));
    EXPECT_EQ(localInterface, "127.0.0.1");

    // The factory lists it beside the other layers' cameras.
    DeviceInfoList all;
    CTlFactory::GetInstance().EnumerateDevices(all);
    bool listed = false;
    for (const CDeviceInfo& device : all)
        listed = listed || (device.GetDeviceClass() == GigEDeviceClass && device.GetSerialNumber() == "GV01");
    EXPECT_TRUE(listed);

    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    GenApi::INodeMap& map = camera.GetNodeMap();
    EXPECT_EQ(Node<GenApi::IString>(map, "DeviceVendorName")->GetValue(), "Aravis");
    auto* width = Node<GenApi::IInteger>(map, "Width");
    width->SetValue(320);
    EXPECT_EQ(width->GetValue(), 320);
    auto* pixelFormat = Node<GenApi::IEnumeration>(map, "PixelFormat");
    EXPECT_EQ(pixelFormat->ToString(), "Mono8");
    // The value written goes to the camera: a second node map sees it.
    camera.Close();
    camera.Open();
    EXPECT_EQ(Node<GenApi::IInteger>(camera.GetNodeMap(), "Width")->GetValue(), 320);

    // While one application controls the camera, another cannot open it.
    std::unique_ptr<IZeltoDevice> second(CTlFactory::GetInstance().CreateDevice(info));
    EXPECT_THROW(second->Open(), GenICam::RuntimeException);
    camera.Close();
    EXPECT_NO_THROW(second->Open());
    second->Close();
}

TEST(GigEFakeCamera, HundredFramesCarryTheFakePattern)
{
    GIGE_REQUIRE_FAKE();
    GigETest::CFakeCamera fake;
    const CDeviceInfo info = fake.WaitForDevice();
    ASSERT_TRUE(info.IsSerialNumberAvailable());
    // Standard and jumbo packets, through the packet ring (where the test may
    // open one) and through the socket.
    const struct
    {
        int packetSize;
        const char* receiver;
    } cases[] = {{1500, "ring"}, {9000, "ring"}, {1500, "socket"}, {9000, "socket"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packetSize) + " bytes, " + c.receiver);
        setenv("ZELTO_GIGE_RECEIVER", c.receiver, 1);
        CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
        camera.Open();
        GenApi::INodeMap& map = camera.GetNodeMap();
        Node<GenApi::IInteger>(map, "Width")->SetValue(512);
        Node<GenApi::IInteger>(map, "Height")->SetValue(256);
        Node<GenApi::IFloat>(map, "AcquisitionFrameRate")->SetValue(100.0);
        // The fake's description has no packet-size feature: the stream
        // channel's bootstrap register, through the description's port.
        const uint8_t size[4] = {0, 0, uint8_t(c.packetSize >> 8), uint8_t(c.packetSize)};
        Node<GenApi::IPort>(map, "Device")->Write(size, 0x0D04, 4);
        const double exposure = Node<GenApi::IFloat>(map, "ExposureTimeAbs")->GetValue();
        const double gain = double(Node<GenApi::IInteger>(map, "GainRaw")->GetValue());
        const double scale = 1.0 + gain + std::log10(exposure / 10000.0);

        camera.StartGrabbing(100);
        CGrabResultPtr result;
        uint64_t previous = 0;
        int frames = 0;
        while (camera.IsGrabbing()) {
            ASSERT_TRUE(camera.RetrieveResult(5000, result, TimeoutHandling_Return)) << "frame " << frames;
            ASSERT_TRUE(result->GrabSucceeded()) << result->GetErrorDescription();
            ASSERT_EQ(result->GetWidth(), 512u);
            ASSERT_EQ(result->GetHeight(), 256u);
            ASSERT_EQ(result->GetPayloadSize(), 512u * 256u);
            // Later ids, through the 16-bit wrap (the fake counts on across grabs).
            const uint64_t id = result->GetBlockID();
            const uint16_t step = uint16_t(id - previous);
            EXPECT_TRUE(previous == 0 || (step != 0 && step < 0x8000)) << previous << " then " << id;
            previous = id;
            const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
            int wrong = 0;
            for (uint32_t y = 0; y < 256; ++y)
                for (uint32_t x = 0; x < 512; ++x) {
                    const double value = std::min(255.0, std::max(0.0, double((x + id + y) % 255) * scale));
                    wrong += pixels[y * 512 + x] != uint8_t(value);
                }
            ASSERT_EQ(wrong, 0) << "frame " << id;
            ++frames;
        }
        EXPECT_EQ(frames, 100);
        // The stream may fill a buffer more before the grab stops.
        GenApi::INodeMap& stream = camera.GetStreamGrabberNodeMap();
        EXPECT_GE(Node<GenApi::IInteger>(stream, "Statistic_Total_Buffer_Count")->GetValue(), 100);
        EXPECT_EQ(Node<GenApi::IInteger>(stream, "Statistic_Failed_Buffer_Count")->GetValue(), 0);
        camera.Close();
    }
    unsetenv("ZELTO_GIGE_RECEIVER");
}

TEST(GigEFakeCamera, DroppedPacketsGiveIncompleteBuffersThatAreCounted)
{
    GIGE_REQUIRE_FAKE();
    // 5 % of the stream packets are lost; the fake answers no resend request.
    GigETest::CFakeCamera fake({"-r", "50"});
    const CDeviceInfo info = fake.WaitForDevice();
    ASSERT_TRUE(info.IsSerialNumberAvailable());
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    GenApi::INodeMap& map = camera.GetNodeMap();
    Node<GenApi::IInteger>(map, "Width")->SetValue(512);
    Node<GenApi::IInteger>(map, "Height")->SetValue(512);
    Node<GenApi::IFloat>(map, "AcquisitionFrameRate")->SetValue(100.0);
    camera.StartGrabbing(20);
    CGrabResultPtr result;
    int failed = 0, total = 0;
    while (camera.IsGrabbing()) {
        if (!camera.RetrieveResult(5000, result, TimeoutHandling_Return))
            break;
        ++total;
        if (!result->GrabSucceeded()) {
            ++failed;
            EXPECT_EQ(result->GetErrorCode(), 0xE1000014u);
        }
    }
    EXPECT_EQ(total, 20);
    EXPECT_GT(failed, 0);
    GenApi::INodeMap& stream = camera.GetStreamGrabberNodeMap();
    // Counted: failed buffers, and the packets they miss. The stream may
    // fill buffers more before the grab stops, which nobody retrieves.
    const int64_t unretrieved = Node<GenApi::IInteger>(stream, "Statistic_Total_Buffer_Count")->GetValue() - total;
    ASSERT_GE(unretrieved, 0);
    const int64_t failedCount = Node<GenApi::IInteger>(stream, "Statistic_Failed_Buffer_Count")->GetValue();
    EXPECT_GE(failedCount, failed);
    EXPECT_LE(failedCount, failed + unretrieved);
    EXPECT_GE(Node<GenApi::IInteger>(stream, "Statistic_Failed_Packet_Count")->GetValue(), failed);
    camera.Close();
}

TEST(GigEFakeCamera, RemoteCameraFoundByUnicastOnly)
{
    GIGE_REQUIRE_FAKE();
    GigETest::CFakeCamera fake;
    ASSERT_TRUE(fake.WaitForDevice().IsSerialNumberAvailable());
    ITransportLayer* tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
    auto* gige = dynamic_cast<IGigETransportLayer*>(tl);
    ASSERT_NE(gige, nullptr);
    // No interface allowed: discovery finds nothing, the added address does.
    SetGigEDiscoveryInterfaces("no-such-interface");
    DeviceInfoList list;
    gige->EnumerateDevices(list);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(gige->AnnounceRemoteDevice("127.0.0.9"));
    EXPECT_FALSE(gige->AnnounceRemoteDevice("127.0.0.1; rm -rf /"));
    EXPECT_FALSE(gige->AnnounceRemoteDevice("300.1.1.1"));
    CDeviceInfo info = gige->CreateDeviceInfo();
    ASSERT_TRUE(gige->AnnounceRemoteDevice("127.0.0.1", &info));
    EXPECT_EQ(info.GetSerialNumber(), "GV01");
    gige->EnumerateDevices(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].GetIpAddress(), "127.0.0.1");
    SetGigEDiscoveryInterfaces("lo");
    CTlFactory::GetInstance().ReleaseTl(tl);
}
