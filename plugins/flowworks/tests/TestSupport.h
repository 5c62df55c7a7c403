// Emulated cameras, grab results and a parameter collection for the node tests.
#pragma once

#include <ZsTest/EventLoop.h>

#include <DeviceRoster/DeviceInfo.h>
#include <DeviceRoster/Services.h>
#include <GenApi/GenApi.h>
#include <Tunables/ObjectState.h>
#include <Tunables/Tunables.h>
#include <Zelto/ImageDecompressor.h>
#include <Zelto/Zelto.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSharedPointer>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace FlowworksTest {

using ::waitFor;
// Finds a node by name and casts it to the wanted interface. A name the map does not have and a
// node of another type both leave a null pointer after the cast, so both throw with the name in
// the text, and the test stops there instead of using a null node.
template <class T>
T* node(GenApi::INodeMap& map, const char* name)
{
    auto* n = dynamic_cast<T*>(map.GetNode(name));
    if (!n)
        throw std::runtime_error(std::string("missing node ") + name);
    return n;
}

// An opened emulated camera showing the static test pattern at full
// brightness: channel c of pixel (x, y) is (x + y + 85 c) mod 256.
inline std::unique_ptr<Zelto::CInstantCamera> openCamera(const char* pixelFormat, uint32_t width = 64,
                                                         uint32_t height = 48, int index = 0)
{
    // The device is picked by class and serial number, so the index chooses which emulated camera
    // is opened; two cameras in one test need two indexes.
    Zelto::CDeviceInfo info;
    info.SetDeviceClass(Zelto::MirroxDeviceClass);
    info.SetSerialNumber(Zelto::Mirrox::SerialNumberOf(index));
    auto camera = std::make_unique<Zelto::CInstantCamera>(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    camera->Open();
    // The nodes are set on the camera opened just before. Size and format come from the caller,
    // the rest is the same for each test.
    GenApi::INodeMap& map = camera->GetNodeMap();
    node<GenApi::IInteger>(map, "Width")->SetValue(width);
    node<GenApi::IInteger>(map, "Height")->SetValue(height);
    node<GenApi::IEnumeration>(map, "PixelFormat")->FromString(pixelFormat);
    // With this pattern a pixel's value can be computed: at (60, 40) in channel 2 it is 60 + 40 +
    // 170 = 270, which wraps to 14.
    node<GenApi::IEnumeration>(map, "TestImageSelector")->FromString("Testimage1");
    node<GenApi::IBoolean>(map, "AcquisitionFrameRateEnable")->SetValue(false);
    return camera;
}

// Grabs a single frame and throws when the grab gives none within its timeout, so a caller does
// not have to test for a missing frame.
inline Zelto::CGrabResultPtr grabOne(Zelto::CInstantCamera& camera)
{
    Zelto::CGrabResultPtr result;
    if (!camera.GrabOne(5000, result))
        throw std::runtime_error("no frame");
    return result;
}

// Switches the camera to lossless compression and answers a decompressor
// for its frames.
inline QSharedPointer<const Zelto::CImageDecompressor> compressLossless(GenApi::INodeMap& map)
{
    GenApi::CEnumerationPtr(map.GetNode("ImageCompressionMode"))->FromString("Lossless");
    // The descriptor is asked for twice: the call without a buffer gives its size, the second
    // fills a buffer of that size. The compression mode has to be set before, as the descriptor is
    // read from the same map.
    size_t size = 0;
    Zelto::CImageDecompressor::GetCompressionDescriptor(nullptr, &size, map);
    std::vector<uint8_t> descriptor(size);
    Zelto::CImageDecompressor::GetCompressionDescriptor(descriptor.data(), &size, map);
    return QSharedPointer<const Zelto::CImageDecompressor>(new Zelto::CImageDecompressor(descriptor.data(), size));
}

// Collects the critical messages while it lives.
struct CCriticalsCaught
{
    // The handler is a plain function pointer, so its lambda cannot capture this object and writes
    // to a static list instead. That list outlives the object, so it is cleared here to drop what
    // an earlier one caught. Messages of other types are swallowed meanwhile.
    CCriticalsCaught()
    {
        texts().clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtCriticalMsg)
                texts().append(m);
        });
    }
    // Puts the earlier handler back, so nested objects have to end in the reverse order of their
    // making.
    ~CCriticalsCaught() { qInstallMessageHandler(m_previous); }
    static QStringList& texts()
    {
        static QStringList caught;
        return caught;
    }

private:
    QtMessageHandler m_previous;
};

// The test pattern's value of channel c at (x, y).
inline int pattern(uint32_t x, uint32_t y, int channel) { return int((x + y + 85u * unsigned(channel)) & 255u); }

// A camera description as the roster makes them; only the name matters here.
class CFakeCameraInfo : public Plugin::DeviceRoster::ICameraInfo
{
public:
    // One name answers for the friendly, full and model names; the serial number stays empty.
    explicit CFakeCameraInfo(const QString& name = QStringLiteral("Emulated camera")) : m_name(name) {}
    QString getFriendlyName() const override { return m_name; }
    QString getFullName() const override { return m_name; }
    QString getVendorName() const override { return QStringLiteral("Vardek"); }
    QString getTLType() const override { return QStringLiteral("Mirrox"); }
    int getType() const override { return 0; }
    QString errorString() const override { return {}; }
    void clearError() override {}
    QString getTransportLayerName() const override { return QStringLiteral("Mirrox"); }
    QString getCameraVersion() const override { return {}; }
    QString getModelName() const override { return m_name; }
    QString getSerialNumber() const override { return {}; }
    QString getUserDefinedName() const override { return {}; }
    Zelto::CDeviceInfo getZeltoDeviceInfo() const override { return {}; }

private:
    QString m_name;
};

// The camera's parameter collection and decompressor, as the device roster
// hands them out.
class CFakeRosterServices : public Plugin::DeviceRoster::IDeviceParameterService
{
public:
    // Builds the collection in the open state and announces the map's name before the camera's map
    // is attached under that same name.
    explicit CFakeRosterServices(GenApi::INodeMap* cameraMap)
    {
        state.reset(new Tunables::CObjectState(nullptr));
        state->setState(Tunables::EObjectState::Open);
        tunables.reset(new Tunables::CTunables(state));
        tunables->announceNodeMap(QStringLiteral("@CameraDevice"));
        tunables->attachNodeMap(QStringLiteral("@CameraDevice"), cameraMap);
    }
    // Answers the one collection whichever device is asked about.
    QSharedPointer<Tunables::ITunables> getTunables(Plugin::DeviceRoster::BaseInfoPtr) override { return tunables; }

    QSharedPointer<Tunables::CObjectState> state;
    QSharedPointer<Tunables::CTunables> tunables;
};

class CFakeDecompressorService : public Plugin::DeviceRoster::IImageDecompressorService
{
public:
    QSharedPointer<const Zelto::CImageDecompressor>
    getImageDecompressor(const Plugin::DeviceRoster::BaseInfoPtr&) const override
    {
        return decompressor;
    }
    // Null until a test sets it, for example with the answer of compressLossless.
    QSharedPointer<const Zelto::CImageDecompressor> decompressor;
};

} // namespace FlowworksTest
