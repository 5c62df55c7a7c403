// A camera scene built from the real graph template, with the image window
// the factory opens for its display node.
#pragma once

#include "TestSupport.h" // of the image-processing node tests

#include "PicturepaneNodeDataModel.h"
#include "PicturepaneServices.h"
#include "PicturepaneWidget.h"
#include "PicturepaneWidgetFactory.h"
#include "RenderWidget.h"

#include <DeviceRoster/CameraNodeDataModel.h>
#include <Flowbase/NodeBase.h>
#include <Flowbase/NodeDecouplerDataModel.h>
#include <Flowworks/ImageConverterDataModel.h>
#include <Flowworks/ImageDecompressorDataModel.h>
#include <Hubrix/IFeatureInstantiationService.h>
#include <NodeService.h>

#include <QDir>
#include <QFile>
#include <QPointer>

namespace PicturepaneTest {

using namespace FlowworksTest;
using Plugin::Picturepane::Internal::CPicturepaneWidget;

// Docks nothing: keeps the widget of every product it is asked for.
class CFakeFeatureService : public Plugin::Hubrix::IFeatureInstantiationService
{
public:
    // Refuses every factory; the harness holds its own and does not look it up here.
    bool registerFactory(Core::Factory::IFactory*) override { return false; }
    // Creates the panel at once, in the caller's call, and reports success. The newest product is
    // the last, which openScene relies on. The factory must not be null.
    bool instantiateDockPanel(Plugin::Hubrix::IDockPanelFactory* factory) override
    {
        products.append(factory->createDockPanel());
        return true;
    }
    QList<Plugin::Hubrix::SDockPanelFactoryProduct> products;
};

class CFakeCameraStatusService : public Plugin::DeviceRoster::ICameraStatusService
{
public:
    // The answers here are fixed: any device is open, and none is held exclusively or grabbing,
    // whatever a test does. Only the active device can change.
    bool isDeviceOpen(Plugin::DeviceRoster::BaseInfoPtr) override { return true; }
    void setActiveDevice(Plugin::DeviceRoster::BaseInfoPtr info) override
    {
        // Emits only on a real change, and stores the device first, so that a slot asking
        // getActiveDevice already gets the new one.
        if (info != active) {
            active = info;
            emit activeDeviceChanged(info);
        }
    }
    Plugin::DeviceRoster::BaseInfoPtr getActiveDevice() override { return active; }
    bool isCameraOpenExclusive(Plugin::DeviceRoster::CameraInfoPtr) override { return false; }
    bool isCameraGrabbing(Plugin::DeviceRoster::CameraInfoPtr) override { return false; }
    qint64 getCountGrabbing() override { return 0; }
    Plugin::DeviceRoster::BaseInfoPtr active;
};

class CFakeStreamControlService : public Plugin::DeviceRoster::ICameraStreamControlService
{
public:
    void startGrabbing(Plugin::DeviceRoster::CameraInfoPtr) override {}
    // The one call recorded: a test reads from the list which cameras were told to stop, and how
    // often. The overloads without a camera leave no trace.
    void stopGrabbing(Plugin::DeviceRoster::CameraInfoPtr info) override { stopped.append(info); }
    void singleShot(Plugin::DeviceRoster::CameraInfoPtr, unsigned int) override {}
    void stopGrabbing() override {}
    void stopGrabbingAll() override {}
    void startGrabbing() override {}
    void singleShot(unsigned int) override {}
    QList<Plugin::DeviceRoster::CameraInfoPtr> stopped;
};

// Must run before the first autoConnect, since the template's nodes are built from the models
// registered here.
inline void registerModels(Plugin::Flowbase::CNodeService& service)
{
    auto& registry = service.registry();
    registry.registerModel<Plugin::DeviceRoster::Internal::CCameraNodeDataModel>(QStringLiteral("Sources"));
    registry.registerModel<Plugin::Flowworks::CImageConverterDataModel>(QStringLiteral("Converter"));
    registry.registerModel<Plugin::Flowbase::CGenericNodeDecouplerDataModel<Plugin::Flowworks::CImageData>>(
        QStringLiteral("Tools"));
    registry.registerModel<Plugin::Flowworks::CImageDecompressorDataModel>(QStringLiteral("Decompressor"));
    registry.registerModel<Plugin::Picturepane::Internal::CPicturepaneNodeDataModel>(QStringLiteral("Image Viewer"));
    QFile file(QStringLiteral(":/picturepane/resources/template.json"));
    // If the resource cannot be opened, no template is registered and nothing is reported here; a
    // test notices it only by what autoConnect then fails to build.
    if (file.open(QIODevice::ReadOnly))
        service.registerAutoConnectTemplate(QString::fromUtf8(file.readAll()));
}

// The services, one camera scene and its window.
struct CHarness
{
    CHarness()
        : nodeService(new Plugin::Flowbase::CNodeService)
        , featureService(new CFakeFeatureService)
        , statusService(new CFakeCameraStatusService)
        , streamControl(new CFakeStreamControlService)
        , controlService(new Plugin::Picturepane::Internal::CPicturepaneControlService)
        , pictureStatus(new Plugin::Picturepane::Internal::CPicturepaneStatusService)
        , factory(Core::CId("Plugin.Zeltoscope.Picturepane"), nullptr)
    {
        registerModels(*nodeService);
        factory.injectNodeService(nodeService);
        factory.injectFeatureService(featureService);
        factory.injectCameraStatusService(statusService);
        factory.injectCameraControlService(streamControl);
        factory.injectPicturepaneStatusService(pictureStatus);
        factory.injectPicturepaneControlService(controlService);
        // The options exist by now although they are declared after the factory: all members are
        // initialised before this body runs.
        controlService->injectPicturepaneOptions(options);
    }

    // A scene for the camera, completed by the template; answers its window.
    CPicturepaneWidget* openScene(const QSharedPointer<CFakeCameraInfo>& camera)
    {
        auto source = std::make_unique<Plugin::DeviceRoster::Internal::CCameraNodeDataModel>();
        // Noted before the move below, which hands the model to the service and leaves the local
        // pointer empty.
        sources.append(source.get());
        nodeService->createNode(std::move(source), camera);
        nodeService->autoConnect();
        if (featureService->products.isEmpty())
            return nullptr;
        return qobject_cast<CPicturepaneWidget*>(featureService->products.last().widget);
    }

    // The same, its window shown at the size given.
    CPicturepaneWidget* openShownScene(const QSharedPointer<CFakeCameraInfo>& camera, const QSize& size)
    {
        CPicturepaneWidget* window = openScene(camera);
        if (window) {
            // Sized before it is shown, so its first layout already has the size asked for.
            window->resize(size);
            window->show();
        }
        return window;
    }

    // Sends one grab result through the camera source of scene n.
    void send(const Zelto::CGrabResultPtr& result, const QSharedPointer<CFakeCameraInfo>& camera, int scene = 0)
    {
        // Calls the model directly, as if the camera had delivered the result. Scenes count from 0
        // in the order of the openScene calls; the index must exist and its model must still be
        // alive.
        sources.at(scene)->onCameraImageGrabbed(camera, result);
    }

    // Members are destroyed in reverse order, so the factory goes before the harness lets go of
    // the services injected into it. Keep the services declared above it.
    QSharedPointer<Plugin::Flowbase::CNodeService> nodeService;
    QSharedPointer<CFakeFeatureService> featureService;
    QSharedPointer<CFakeCameraStatusService> statusService;
    QSharedPointer<CFakeStreamControlService> streamControl;
    QSharedPointer<Plugin::Picturepane::Internal::CPicturepaneControlService> controlService;
    QSharedPointer<Plugin::Picturepane::Internal::CPicturepaneStatusService> pictureStatus;
    Plugin::Picturepane::Internal::CPicturepaneWidgetFactory factory;
    // The defaults, without reading or writing settings.
    QSharedPointer<Plugin::Picturepane::Internal::CPicturepaneOptions> options{
        new Plugin::Picturepane::Internal::CPicturepaneOptions(Plugin::Picturepane::Internal::EGridSize::Medium, 3, 0,
                                                               0)};
    // The node service owns the models; a QPointer turns null when its model is deleted instead of
    // dangling.
    QList<QPointer<Plugin::DeviceRoster::Internal::CCameraNodeDataModel>> sources;
};

// The folder the screenshots go to.
inline QString screenshotPath(const QString& name)
{
    // The variable must be set before a path is asked for: without it the folder is empty and the
    // answer is just "/" and the name. The folder is created with its parents, and one that exists
    // already is fine.
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_PICTUREPANE_SCREENSHOTS"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace PicturepaneTest
