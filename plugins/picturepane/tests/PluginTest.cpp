// The viewer's plug-ins loaded for real: a camera opened through the device
// roster shows its live frames in a docked image window of the main window.

#include "TestSupport.h" // of the image-processing node tests

#include "Picturepane/IPicturepaneControlService.h"
#include "Picturepane/IPicturepaneStatusService.h"
#include "PicturepanePlugin.h"

#include <DeviceRoster/CameraNodeDataModel.h>
#include <DeviceRoster/Services.h>
#include <Flowbase/INodeService.h>
#include <Hubrix/DockPanels.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IOptionService.h>
#include <Hubrix/IWindowService.h>
#include <Tunables/ZTCamera.h>
#include <Ventrix/IPluginInitializer.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginService.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace FlowworksTest;
using namespace Plugin::DeviceRoster;

// Loads five plug-ins through the plugin manager and follows one camera from enumeration to a
// painted picture. The first half checks what loading registers: services, node models, option
// pages and window commands. The second half opens a camera, wraps it in a source node fed by the
// status service's signals, and lets the node service connect the scene, after which the image
// window must turn up in the main window. Grabbing starts only once that window is found and
// shown, and the teardown runs in reverse: stop, close the window, close the camera.
TEST(PicturepanePlugin, ACameraOfTheRosterShowsLiveFramesInADockedWindow)
{
    // Declared first and so destroyed last, after the service pointers and the camera pointer
    // below have been released.
    Core::Plugin::PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_PICTUREPANE_PLUGINS"))});
    // Checked before loading, so that a plug-in not found on the path stops the test here by name
    // instead of through a null pointer in the lines that follow.
    for (const char* name : {"Hubrix", "Flowbase", "DeviceRoster", "Flowworks", "Picturepane"})
        ASSERT_TRUE(manager.plugin(QString::fromLatin1(name))) << name;
    EXPECT_EQ(manager.plugin(QStringLiteral("Picturepane"))->version(), "6.2.3");
    manager.loadPlugins();
    for (const char* name : {"Hubrix", "Flowbase", "DeviceRoster", "Flowworks", "Picturepane"})
        ASSERT_FALSE(manager.plugin(QString::fromLatin1(name))->hasError())
            << manager.plugin(QString::fromLatin1(name))->errorString().toStdString();
    auto* initializer = manager.initializer();
    EXPECT_TRUE(initializer->getService<Plugin::Picturepane::IPicturepaneStatusService>());
    EXPECT_TRUE(initializer->getService<Plugin::Picturepane::IPicturepaneControlService>());
    auto nodeService = initializer->getService<Plugin::Flowbase::INodeService>();
    ASSERT_TRUE(nodeService);
    for (const char* model : {"ImageConverter", "DecouplerCI", "ImageDecompressor", "PicturepaneWindow2D"})
        EXPECT_EQ(nodeService->registry().registeredModelCreators().count(QString::fromLatin1(model)), 1u) << model;
    QStringList pages;
    for (auto* page : initializer->getService<Plugin::Hubrix::IOptionService>()->optionPages())
        pages << page->category().toString();
    EXPECT_TRUE(pages.contains("Picturepane.Options.Crosshair"));
    EXPECT_TRUE(pages.contains("Picturepane.Options.Grid"));
    EXPECT_TRUE(pages.contains("Zeltoscope.Options.Gerneral"));

    // Without the main window's tool bar and menus no placeholder exists;
    // with them, the eight window commands stand there, disabled.
    auto menus = initializer->getService<Plugin::Hubrix::IMenuService>();
    EXPECT_FALSE(menus->command(Core::CId("Zeltoscope.PicturepaneWindow.SaveImage")));
    EXPECT_FALSE(menus->command(Core::CId("Zeltoscope.PicturepaneWindow.DisableRender")));
    menus->createToolBar(Core::CId("Zeltoscope.ToolBar"));
    menus->createMenu(Core::CId("Zeltoscope.Menu.File"));
    menus->createMenu(Core::CId("Zeltoscope.Menu.View"));
    auto* plugin =
        qobject_cast<Plugin::Picturepane::CPicturepanePlugin*>(manager.plugin(QStringLiteral("Picturepane"))->plugin());
    ASSERT_TRUE(plugin);
    // Called by hand because loadPlugins ran before the tool bar and the two menus existed.
    // Creating them first is what lets the placeholders appear; the checks above show that the
    // commands were absent until then.
    plugin->registerDefaultActions(menus.data());
    // The ids are looked up literally, so their spelling here has to match the registered one
    // letter for letter.
    for (const char* id : {"SaveImage", "ZoomIn", "ZoomOut", "ZoomFit", "ZoomOriginal", "ToogleFullScreen",
                           "ToogleCrosshair", "ToggleGrid"}) {
        Plugin::Hubrix::ICommand* command =
            menus->command(Core::CId(QStringLiteral("Zeltoscope.PicturepaneWindow.%1").arg(QLatin1String(id))));
        ASSERT_TRUE(command) << id;
        EXPECT_FALSE(command->action()->isEnabled()) << id;
    }
    EXPECT_TRUE(menus->command(Core::CId("Zeltoscope.PicturepaneWindow.DisableRender")));
    EXPECT_TRUE(menus->command(Core::CId("Zeltoscope.PicturepaneWindow.OptionsLink")));

    // Open the first emulated camera, small, and give it a scene.
    auto enumeration = initializer->getService<ICameraEnumerationService>();
    auto control = initializer->getService<ICameraControlService>();
    auto status = initializer->getService<ICameraStatusService>();
    auto stream = initializer->getService<ICameraStreamControlService>();
    auto parameters = initializer->getService<IDeviceParameterService>();
    CameraInfoPtr camera;
    ASSERT_TRUE(waitFor([&] {
        // The loop goes on after a hit, so if several layers hold cameras, the first camera of the
        // last such layer is used. Empty layers are skipped, since first() needs a non-empty list.
        for (const auto& layer : enumeration->enumerate())
            if (!layer->getCameraInfoList().isEmpty())
                camera = layer->getCameraInfoList().first();
        return bool(camera);
    }));
    ASSERT_TRUE(control->open(camera, false));
    auto tunables = parameters->getTunables(camera);
    // Width and height set here come back as the text " 800 x 600 " that the wait for live frames
    // looks for; change them together.
    tunables->get(Tunables::ZTCamera::Width)->setValue(800, true);
    tunables->get(Tunables::ZTCamera::Height)->setValue(600, true);
    tunables->get(Tunables::ZTCamera::PixelFormat)->parseAndSetValue(QStringLiteral("BayerRG8"));
    status->setActiveDevice(camera);
    auto source = std::make_unique<Internal::CCameraNodeDataModel>();
    // The raw pointer is taken before the moves below empty the unique_ptr. It serves only to
    // connect the signals; ownership of the model passes to createNode.
    auto* sourceModel = source.get();
    QObject::connect(status.data(), &ICameraStatusService::cameraImageGrabbed, sourceModel,
                     &Internal::CCameraNodeDataModel::onCameraImageGrabbed);
    QObject::connect(status.data(), &ICameraStatusService::cameraStatisticUpdated, sourceModel,
                     &Internal::CCameraNodeDataModel::onCameraStatisticUpdated);
    std::unique_ptr<Plugin::Flowbase::ANodeDataModel> model = std::move(source);
    ASSERT_FALSE(nodeService->createNode(std::move(model), camera).isEmpty());
    ASSERT_TRUE(nodeService->autoConnect());

    // The window sits in a document panel of the main window.
    auto windowService = initializer->getService<Plugin::Hubrix::IWindowService>();
    QMainWindow* mainWindow = windowService->mainWindow();
    ASSERT_TRUE(mainWindow);
    // A QPointer turns null when its widget is destroyed, which is how the end of the test sees
    // that closing really deleted the window.
    QPointer<QWidget> window;
    ASSERT_TRUE(waitFor([&] {
        // The widget is recognised by its full class name as the meta-object reports it, so
        // renaming the class or its namespace makes this wait time out.
        for (QWidget* w : mainWindow->findChildren<QWidget*>())
            if (QLatin1String(w->metaObject()->className()) == "Plugin::Picturepane::Internal::CPicturepaneWidget")
                window = w;
        return !window.isNull();
    }));
    EXPECT_TRUE(qobject_cast<Plugin::Hubrix::DockDocumentPanel*>(window->parentWidget()));
    // The converter's parameters appear among the camera's.
    EXPECT_TRUE(tunables->contains(QStringLiteral("@ImageFormatConverter/Gamma")));

    mainWindow->resize(1280, 900);
    mainWindow->show();
    stream->startGrabbing(camera);
    // Live frames: the size box shows the camera's size once painted.
    ASSERT_TRUE(waitFor([&] {
        // The labels are searched by text, so the test does not depend on where the size box sits.
        // The spaces at both ends are part of the text.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == QLatin1String(" 800 x 600 "))
                return true;
        return false;
    }));
    // Keeps events running for at least 200 ms (20 rounds of 10 ms), giving layout and further
    // frames time to reach the screen before the screenshot.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const QImage shot = mainWindow->grab().toImage();
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_PICTUREPANE_SCREENSHOTS"));
    // QImage::save does not create folders, so the path is made first.
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/picturepane-mainwindow.png")));

    // Closing the window deletes it (and takes its display node out of the scene).
    stream->stopGrabbing(camera);
    // The stream is stopped before this, so the grab is no longer running while the window goes
    // away.
    window->close();
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    QCoreApplication::processEvents();
    control->close(camera);
}
