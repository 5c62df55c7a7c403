// The decompressor node with the frames of an emulated GigE camera: a failed
// grab is shown with what its buffer holds, unless the frame describes no
// image at all.

#include "TestSupport.h"
#include "gige/GigETestSupport.h"

#include <Flowbase/ZeltoGrabResultData.h>
#include <Flowworks/Image.h>
#include <Flowworks/ImageDecompressorDataModel.h>
#include <Zelto/GigE.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace FlowworksTest;
using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CImageData;
using Plugin::Flowworks::CImageDecompressorDataModel;

namespace {

// The first emulated GigE camera, opened with a small Mono8 image.
std::unique_ptr<Zelto::CInstantCamera> openGigECamera()
{
    setenv("ZELTO_GIGE_EMULATION", "1", 1);
    Zelto::ITransportLayer* tl = Zelto::CTlFactory::GetInstance().CreateTl(Zelto::GigEDeviceClass);
    Zelto::DeviceInfoList list;
    tl->EnumerateDevices(list);
    Zelto::CTlFactory::GetInstance().ReleaseTl(tl);
    const auto found = std::find_if(list.begin(), list.end(), [](const Zelto::CDeviceInfo& info) {
        return std::string(info.GetSerialNumber()) == "GE0000";
    });
    if (found == list.end())
        throw std::runtime_error("no emulated GigE camera");
    auto camera = std::make_unique<Zelto::CInstantCamera>(Zelto::CTlFactory::GetInstance().CreateDevice(*found));
    camera->Open();
    GenApi::INodeMap& map = camera->GetNodeMap();
    node<GenApi::IInteger>(map, "Width")->SetValue(64);
    node<GenApi::IInteger>(map, "Height")->SetValue(48);
    node<GenApi::IEnumeration>(map, "PixelFormat")->FromString("Mono8");
    return camera;
}

struct Fixture
{
    Fixture() : camera(openGigECamera()), roster(new CFakeRosterServices(&camera->GetNodeMap()))
    {
        model.setInfo(QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("GigE camera")));
        model.injectParameterService(roster);
    }
    ~Fixture()
    {
        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_FRAME_FAULT", nullptr);
        camera->Close();
    }

    // The images that came out while the result was processed: the worker
    // has let the result go once the test holds the last reference.
    int imagesFor(const Zelto::CGrabResultPtr& result)
    {
        int updated = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&model, &CImageDecompressorDataModel::dataUpdated, [&updated] { ++updated; });
        model.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(result)), 0);
        EXPECT_TRUE(waitFor([&] { return result.IsUnique(); }));
        // An image is announced by a call queued after it was stored: once
        // the whole frame fed next is stored, its announcement and any
        // before it wait to be delivered.
        const Zelto::CGrabResultPtr whole = grabOne(*camera);
        EXPECT_TRUE(whole->GrabSucceeded()) << whole->GetErrorDescription();
        model.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(whole)), 0);
        const auto shown = [&] {
            const auto data = model.outData(0).dynamicCast<CImageData>();
            return data && data->image().zeltoImage().GetBuffer() == whole->GetBuffer();
        };
        EXPECT_TRUE(waitFor(shown));
        QCoreApplication::sendPostedEvents();
        QObject::disconnect(counting);
        return updated - 1;
    }

    std::unique_ptr<Zelto::CInstantCamera> camera;
    QSharedPointer<CFakeRosterServices> roster;
    CImageDecompressorDataModel model;
};

} // namespace

// "Display partial or corrupt images" shows a frame that lost packets with
// what arrived, but not one whose leader describes no image (a width or
// height of 0, pixel format 0): painted with the camera's size, its buffer
// would pass for a live picture while every frame counts as an error.
TEST(ImageDecompressorGigE, AFrameThatDescribesNoImageIsNotShownAPartialOneIs)
{
    Fixture f;
    GenApi::INodeMap& map = f.camera->GetNodeMap();
    for (const char* fault : {"no_width", "no_height", "no_format"}) {
        SCOPED_TRACE(fault);
        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_FRAME_FAULT", fault);
        const Zelto::CGrabResultPtr none = grabOne(*f.camera);
        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_FRAME_FAULT", nullptr);
        ASSERT_FALSE(none->GrabSucceeded());
        EXPECT_EQ(f.imagesFor(none), 0) << none->GetErrorDescription();
    }

    // Packets lost and not sent again: a partial frame, shown.
    node<GenApi::IBoolean>(f.camera->GetStreamGrabberNodeMap(), "EnableResend")->SetValue(false);
    node<GenApi::IInteger>(map, "EmulationPacketLossPerMille")->SetValue(500);
    Zelto::CGrabResultPtr partial;
    for (int i = 0; i < 20 && (!partial || partial->GrabSucceeded()); ++i)
        partial = grabOne(*f.camera);
    node<GenApi::IInteger>(map, "EmulationPacketLossPerMille")->SetValue(0);
    node<GenApi::IBoolean>(f.camera->GetStreamGrabberNodeMap(), "EnableResend")->SetValue(true);
    ASSERT_FALSE(partial->GrabSucceeded());
    EXPECT_EQ(f.imagesFor(partial), 1) << partial->GetErrorDescription();
}
