// The whole road of a frame: the camera SDK's GenTL consumer finds the
// producers on GENICAM_GENTL64_PATH, lists the simulated camera and grabs
// through an instant camera.
#include <Zelto/Zelto.h>

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

using namespace Zelto;

namespace {

// The simulated Alder5C module among the cameras found, or none.
const CDeviceInfo* FindAlder5C(DeviceInfoList& found)
{
    CTlFactory::GetInstance().EnumerateDevices(found);
    const CDeviceInfo* camera = nullptr;
    for (const CDeviceInfo& info : found)
        if (info.GetModelName() == "Alder5C")
            camera = &info;
    return camera;
}

} // namespace

TEST(SdkEndToEnd, TheInstantCameraGrabsAHundredFramesFromTheSimulatedModule)
{
    DeviceInfoList found;
    const CDeviceInfo* camera = FindAlder5C(found);
    ASSERT_NE(camera, nullptr) << "the Alder5C module is listed";
    EXPECT_EQ(camera->GetSerialNumber(), "42");

    CInstantCamera instant(CTlFactory::GetInstance().CreateDevice(*camera));
    instant.Open();
    GenApi::INodeMap& map = instant.GetNodeMap();
    auto* width = dynamic_cast<GenApi::IInteger*>(map.GetNode("Width"));
    auto* height = dynamic_cast<GenApi::IInteger*>(map.GetNode("Height"));
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    width->SetValue(640);
    height->SetValue(480);
    EXPECT_EQ(dynamic_cast<GenApi::IInteger*>(map.GetNode("PayloadSize"))->GetValue(), 640 * 480 * 2);

    instant.MaxNumBuffer.SetValue(5);
    instant.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    int64_t last = 0;
    for (int i = 0; i < 100; ++i) {
        CGrabResultPtr result;
        ASSERT_TRUE(instant.RetrieveResult(5000, result)) << "frame " << i;
        ASSERT_TRUE(result->GrabSucceeded());
        EXPECT_EQ(result->GetWidth(), 640u);
        EXPECT_EQ(result->GetHeight(), 480u);
        EXPECT_EQ(int32_t(result->GetPixelType()), 0x0210001F);
        EXPECT_GT(int64_t(result->GetBlockID()), last);
        last = int64_t(result->GetBlockID());
    }
    instant.StopGrabbing();
    instant.Close();
    instant.DestroyDevice();
}

// The capture node vanishes (an unplug), or its driver fails every dequeue,
// while the instant camera grabs: the camera is reported removed and the
// grab ends, as the viewer needs to tell the user.
TEST(SdkEndToEnd, ACameraWhoseCaptureCannotGoOnIsReportedRemoved)
{
    const std::string before = getenv("MIPISIM_DEVICES") ? getenv("MIPISIM_DEVICES") : "";
    for (const char* devices : {"video1=Alder5C,serial=SN:43,vanish=20", "video2=Alder5C,serial=SN:44,eiostuck=20"}) {
        SCOPED_TRACE(devices);
        setenv("MIPISIM_DEVICES", devices, 1);
        DeviceInfoList found;
        const CDeviceInfo* camera = FindAlder5C(found);
        ASSERT_NE(camera, nullptr) << "the Alder5C module is listed";

        class CRemoved : public CConfigurationEventHandler
        {
        public:
            void OnCameraDeviceRemoved(CInstantCamera&) override { removed.Signal(); }
            void OnGrabStopped(CInstantCamera&) override { stopped.Signal(); }
            WaitObjectEx removed = WaitObjectEx::Create();
            WaitObjectEx stopped = WaitObjectEx::Create();
        } handler;
        CInstantCamera instant(CTlFactory::GetInstance().CreateDevice(*camera));
        instant.RegisterConfiguration(&handler, RegistrationMode_Append, Cleanup_None);
        instant.Open();
        instant.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
        EXPECT_TRUE(handler.removed.Wait(60000)) << "the camera is reported removed";
        EXPECT_TRUE(handler.stopped.Wait(60000)) << "the grab ends";
        EXPECT_TRUE(instant.IsCameraDeviceRemoved());
        EXPECT_FALSE(instant.IsGrabbing());
        instant.DestroyDevice();
        instant.DeregisterConfiguration(&handler);
    }
    setenv("MIPISIM_DEVICES", before.c_str(), 1);
}
