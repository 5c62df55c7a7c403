// The viewer's plug-ins loaded through the plug-in manager as the launcher
// does, driven like a user: emulated cameras only.

#include "TestSupport.h"

#include "CameraHandler.h"
#include "FileAccessDialog.h"
#include "LoggingWidget.h"
#include "OptionPages.h"
#include "PluginDialog.h"
#include "ZeltoscopeApp.h"
#include "devicepickerwidget.h"
#include "devicepickerwidget_ui.h"

#include "Zeltoscope/Constants.h"
#include "Zeltoscope/IDeviceStateService.h"

#include <DeviceRoster/Services.h>
#include <Devicepicker/IDeviceSelectorService.h>
#include <Diarist/Logging.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Hubrix/LanguageHelper.h>
#include <Sidekick/HelpHelper.h>
#include <Tunables/ITunables.h>
#include <Tunables/Tunables.h>
#include <Tunables/ZTCamera.h>
#include <Ventrix/IPlugin.h>
#include <Ventrix/IPluginInfoService.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>
#include <Ventrix/PluginView.h>
#include <Widgetry/ErrorHandling.h>
#include <Zelto/Mirrox.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <ZsTest/ShownText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;
namespace ZS = Plugin::Zeltoscope;
using namespace Plugin::Zeltoscope::Constants;

namespace {

// Closes every modal dialog that comes up and remembers its text, so that
// error boxes neither block the test nor go unnoticed.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    texts.append(box->text());
                    shown.append(shownText(box->text(), box->textFormat()));
                }
                if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                    folders.append(dialog->directory().absolutePath());
                modal->close();
            }
        });
        m_timer.start(30);
    }
    QStringList texts;
    QStringList shown;   // the texts as the boxes showed them
    QStringList folders; // the folders file dialogs opened in

private:
    QTimer m_timer;
};

} // namespace

class Viewer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QSettings().clear();
        QSettings(QStringLiteral("Vardek"), QStringLiteral("Global")).clear();
        qunsetenv("ZELTO_MIRROX");
        s_manager = new Core::Plugin::PluginService(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        s_manager->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VIEWER_PLUGINS"))});
        s_manager->loadPlugins();
        s_closer = new ModalCloser;
    }
    static void TearDownTestSuite()
    {
        delete s_closer;
        s_closer = nullptr;
        if (s_manager) {
            s_manager->shutdown();
            delete s_manager;
            s_manager = nullptr;
        }
    }

    // The file access dialog of the first camera, opened, and the name of
    // the camera's first file; null when there is none.
    std::unique_ptr<FileAccessDialog> openFileAccess(QString& cameraFile)
    {
        const DR::CameraInfoPtr camera = firstCamera();
        if (!camera || !ensureOpen(camera))
            return nullptr;
        auto dialog =
            std::make_unique<FileAccessDialog>(service<DR::IDeviceParameterService>()->getTunables(camera), nullptr);
        if (dialog->fileList()->count() < 1)
            return nullptr;
        cameraFile = dialog->fileList()->itemData(0).toString();
        return dialog;
    }

    // Every test ends where the next one begins: no camera open, the one
    // emulated camera of the start in the Devices pane.
    void TearDown() override
    {
        if (!s_manager)
            return; // the plug-ins were shut down by the test
        auto status = service<DR::ICameraStatusService>();
        QList<DR::CameraInfoPtr> open;
        for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
            for (const auto& camera : layer->getCameraInfoList())
                if (camera && status->isDeviceOpen(camera))
                    open << camera;
        for (const DR::CameraInfoPtr& camera : open) {
            service<DR::ICameraStreamControlService>()->stopGrabbing(camera);
            service<DR::ICameraControlService>()->close(camera);
        }
        EXPECT_TRUE(waitFor([&] {
            return std::none_of(open.cbegin(), open.cend(),
                                [&](const DR::CameraInfoPtr& camera) { return status->isDeviceOpen(camera); });
        }));
        if (qEnvironmentVariableIsSet("ZELTO_MIRROX")) {
            EXPECT_TRUE(showEmulatedCameras(1));
        }
    }

    // Sets the number of emulated cameras and waits until the Devices pane
    // lists that many, each with its commands. A camera that went away is
    // dropped by the second round that misses it: each announced round asks
    // for the next until one changes nothing.
    static bool showEmulatedCameras(int count)
    {
        if (count == 1)
            qunsetenv("ZELTO_MIRROX");
        else
            qputenv("ZELTO_MIRROX", QByteArray::number(count));
        auto enumeration = service<DR::ICameraEnumerationService>();
        const auto next = QObject::connect(enumeration.data(), &DR::ICameraEnumerationService::enumerationChanged,
                                           enumeration.data(), [enumeration] { enumeration->forceUpdate(); });
        enumeration->forceUpdate();
        const bool shown = waitFor([&] {
            if (cameraItems().size() != count)
                return false;
            for (const auto& layer : enumeration->enumerate())
                for (const auto& camera : layer->getCameraInfoList())
                    if (camera && !handler()->actionsOf(camera))
                        return false;
            return true;
        });
        QObject::disconnect(next);
        return shown;
    }

    template <class T>
    static QSharedPointer<T> service()
    {
        return s_manager->initializer()->getService<T>();
    }
    static QMainWindow* window() { return service<HX::IWindowService>()->mainWindow(); }
    static CDevicepickerWidget* picker() { return window()->findChild<CDevicepickerWidget*>(); }
    static ZS::CZeltoscopeApp* app()
    {
        Core::Plugin::PluginInfo* info = s_manager->plugin(QStringLiteral("Zeltoscope"));
        return info && info->plugin() ? info->plugin()->findChild<ZS::CZeltoscopeApp*>() : nullptr;
    }
    static ZS::CZeltoscopeCameraHandler* handler() { return app() ? app()->cameraHandler() : nullptr; }
    static QAction* command(const char* id)
    {
        HX::ICommand* command = service<HX::IMenuService>()->command(Core::CId(id));
        return command ? command->action() : nullptr;
    }
    static QList<QTreeWidgetItem*> cameraItems()
    {
        QList<QTreeWidgetItem*> items;
        QTreeWidget* tree = picker()->form()->treeWidget;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->parent() && (*it)->text(0).contains(QLatin1String("Emulation (")))
                items.append(*it);
        return items;
    }
    // The first emulated camera, once the roster has enumerated it.
    static DR::CameraInfoPtr firstCamera()
    {
        DR::CameraInfoPtr found;
        waitFor([&found] {
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& camera : layer->getCameraInfoList())
                    if (camera) {
                        found = camera;
                        return true;
                    }
            return false;
        });
        return found;
    }
    static bool logContains(const QString& text)
    {
        auto* log = window()->findChild<ZS::CLoggingWidget*>();
        if (!log)
            return false;
        for (int r = 0; r < log->model()->rowCount(); ++r)
            if (log->model()->item(r, 3)->text().contains(text))
                return true;
        return false;
    }
    // Opens the first camera with a double click in the Devices pane.
    static DR::CameraInfoPtr openByDoubleClick()
    {
        if (!waitFor([] { return !cameraItems().isEmpty(); }))
            return {};
        QTreeWidget* tree = picker()->form()->treeWidget;
        QTreeWidgetItem* item = cameraItems().first();
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const DR::CameraInfoPtr camera = firstCamera();
        auto status = service<DR::ICameraStatusService>();
        if (!waitFor([&] { return camera && status->isDeviceOpen(camera); }))
            return {};
        return camera;
    }

    static bool ensureOpen(const DR::CameraInfoPtr& camera)
    {
        return service<DR::ICameraStatusService>()->isDeviceOpen(camera) || openByDoubleClick();
    }

    // Two emulated cameras opened from the Devices pane, both grabbing, each
    // in an image window of its own; the first is the active one.
    static QList<DR::CameraInfoPtr> openTwoGrabbingCameras()
    {
        QList<DR::CameraInfoPtr> cameras;
        if (!showEmulatedCameras(2))
            return cameras;
        auto status = service<DR::ICameraStatusService>();
        QTreeWidget* tree = picker()->form()->treeWidget;
        for (int i = 0; i < 2; ++i) {
            const QPoint at = tree->visualItemRect(cameraItems().at(i)).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            if (!waitFor([&] {
                    const DR::BaseInfoPtr active = status->getActiveDevice();
                    return active && status->isDeviceOpen(active)
                        && !cameras.contains(active.dynamicCast<DR::ICameraInfo>());
                }))
                return {};
            cameras << status->getActiveDevice().dynamicCast<DR::ICameraInfo>();
            command(A_ZELTOSCOPE_CAMERA_START_GRAB)->trigger();
            if (!waitFor([&] { return status->isCameraGrabbing(cameras.last()) && imageWindowOf(cameras.last()); }))
                return {};
        }
        picker()->setSeletectedDevice(cameras.at(0));
        return status->getActiveDevice() == cameras.at(0) ? cameras : QList<DR::CameraInfoPtr>();
    }

    // The image window of the camera, found by its title (also while it
    // waits behind another tab); null while it is not there.
    static QWidget* imageWindowOf(const DR::CameraInfoPtr& camera)
    {
        for (QWidget* widget : window()->findChildren<QWidget*>())
            if (QByteArray(widget->metaObject()->className()).endsWith("CPicturepaneWidget")
                && widget->windowTitle() == camera->getFriendlyName())
                return widget;
        return nullptr;
    }

    // Whether the image window shows a picture and its status bar the rate:
    // the camera's pattern gives a line through the middle of the window many
    // shades (an empty window has one); the rate is counted once a second. A
    // window too narrow for the rate beside the counts shows the counts.
    static bool showsLivePictures(QWidget* pane)
    {
        const QImage shot = pane->grab().toImage();
        QSet<QRgb> shades;
        for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x)
            shades.insert(shot.pixel(x, shot.height() / 2));
        if (shades.size() < 8)
            return false;
        for (const QLabel* label : pane->findChildren<QLabel*>()) {
            const QString text = label->text().trimmed();
            if (!label->isVisible())
                continue;
            if (text.contains(QStringLiteral("fps")) && !text.startsWith(QStringLiteral("0.0")))
                return true;
            if (text.startsWith(QStringLiteral("Images: ")) && !text.startsWith(QStringLiteral("Images: 0;")))
                return true;
        }
        return false;
    }

    // Closes the camera as the user does when an earlier test left it open.
    static bool ensureClosed(const DR::CameraInfoPtr& camera)
    {
        auto status = service<DR::ICameraStatusService>();
        if (status->isDeviceOpen(camera)) {
            picker()->setSeletectedDevice(camera);
            command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
        }
        return waitFor([&] { return !status->isDeviceOpen(camera); });
    }

    // The tab bar of the image windows and the index of the camera's tab.
    static QPair<QTabBar*, int> imageTabOf(const DR::CameraInfoPtr& camera)
    {
        if (QMainWindow* area = service<HX::IWindowService>()->documentArea())
            for (QTabBar* tabs : area->findChildren<QTabBar*>())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->isVisible() && tabs->tabText(i) == camera->getFriendlyName())
                        return {tabs, i};
        return {nullptr, -1};
    }

    static void closeTwoCameras(const QList<DR::CameraInfoPtr>& cameras)
    {
        auto status = service<DR::ICameraStatusService>();
        for (const DR::CameraInfoPtr& camera : cameras) {
            service<DR::ICameraStreamControlService>()->stopGrabbing(camera);
            service<DR::ICameraControlService>()->close(camera);
        }
        EXPECT_TRUE(waitFor([&] {
            for (const DR::CameraInfoPtr& camera : cameras)
                if (status->isDeviceOpen(camera))
                    return false;
            return true;
        }));
        EXPECT_TRUE(showEmulatedCameras(1));
    }

    static Core::Plugin::PluginService* s_manager;
    static ModalCloser* s_closer;
};

Core::Plugin::PluginService* Viewer::s_manager = nullptr;
ModalCloser* Viewer::s_closer = nullptr;

TEST_F(Viewer, MainWindowShowsMenusDevicePickerAndMessageLog)
{
    Core::Plugin::PluginInfo* info = s_manager->plugin(QStringLiteral("Zeltoscope"));
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->hasError()) << info->errorString().toStdString();
    ASSERT_TRUE(waitFor([] { return window() && window()->isVisible(); }));

    QStringList titles;
    for (QAction* action : window()->menuBar()->actions())
        if (action->menu())
            titles << action->text();
    EXPECT_EQ(titles, QStringList({"&File", "&View", "&Camera", "&Tools", "&Window", "&Help"}));

    ASSERT_NE(picker(), nullptr);
    ASSERT_TRUE(waitFor([] { return !cameraItems().isEmpty(); }));
    EXPECT_TRUE(waitFor([] { return logContains("Zeltoscope 6.2.3.8556 64-Bit has been started."); }));
    // The installed plug-ins are reachable by their shortcut only.
    EXPECT_EQ(command(A_ZELTOSCOPE_ABOUT_PLUGINS)->text(), "Installed Plugins");
    for (QAction* menu : window()->menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction* entry : menu->menu()->actions())
            EXPECT_NE(entry->text(), "Installed Plugins");
    }
    // Before any device is selected the camera commands are disabled.
    EXPECT_FALSE(command(A_ZELTOSCOPE_CAMERA_START_GRAB)->isEnabled());
    EXPECT_FALSE(command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->isEnabled());
    EXPECT_TRUE(command(A_ZELTOSCOPE_CAMERA_ADD_REMOTE)->isEnabled());
    // The default layout compiled into the plug-in is readable by the window framework.
    EXPECT_TRUE(service<HX::IWindowService>()->loadLayoutFile(QLatin1String(DEFAULT_LAYOUT_FILE)));
    window()->resize(1200, 800);
    processFor(200);
    EXPECT_FALSE(saveScreenshot(window(), "zeltoscope_main_window").isEmpty());
}

TEST_F(Viewer, DoubleClickOpensAndTheGrabCommandsFollowTheCamera)
{
    const DR::CameraInfoPtr camera = openByDoubleClick();
    ASSERT_TRUE(camera);
    auto status = service<DR::ICameraStatusService>();
    EXPECT_EQ(status->getActiveDevice(), camera);
    EXPECT_TRUE(
        waitFor([&] { return logContains(QStringLiteral("\"%1\" has been opened.").arg(camera->getFriendlyName())); }));

    QAction* openClose = command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE);
    QAction* start = command(A_ZELTOSCOPE_CAMERA_START_GRAB);
    QAction* stop = command(A_ZELTOSCOPE_CAMERA_STOP_GRAB);
    QAction* single = command(A_ZELTOSCOPE_CAMERA_SINGLE_SHOT);
    EXPECT_EQ(openClose->text(), "Close Device");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(single->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(command(A_ZELTOSCOPE_CAMERA_SAVE_FEATURES)->isEnabled());
    EXPECT_TRUE(command(A_ZELTOSCOPE_CAMERA_FILE_ACCESS)->isEnabled());
    HX::IMenuService* menus = service<HX::IMenuService>().data();
    EXPECT_EQ(menus->command(A_ZELTOSCOPE_CAMERA_START_GRAB)->keySequence(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(menus->command(A_ZELTOSCOPE_CAMERA_STOP_GRAB)->keySequence(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(menus->command(A_ZELTOSCOPE_CAMERA_SINGLE_SHOT)->keySequence(), QKeySequence(Qt::Key_F6));

    // F7: continuous shot.
    start->trigger();
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(camera) && stop->isEnabled(); }));
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(single->isEnabled());
    EXPECT_FALSE(command(A_ZELTOSCOPE_CAMERA_LOAD_FEATURES)->isEnabled());
    processFor(300);
    saveScreenshot(window(), "zeltoscope_live");

    // F8: stop.
    stop->trigger();
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera) && start->isEnabled(); }));
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(waitFor([&] {
        return logContains(
            QStringLiteral("Continuous shot on \"%1\" has been stopped.").arg(camera->getFriendlyName()));
    }));

    // F6: one frame, then the commands are back.
    int frames = 0;
    auto connection = QObject::connect(status.data(), &DR::ICameraStatusService::cameraImageGrabbed,
                                       [&frames](DR::CameraInfoPtr, Zelto::CGrabResultPtr) { ++frames; });
    single->trigger();
    EXPECT_TRUE(waitFor([&] { return frames == 1 && start->isEnabled(); }));
    processFor(200);
    EXPECT_EQ(frames, 1);
    QObject::disconnect(connection);
    EXPECT_TRUE(logContains(QStringLiteral("Single shot on \"%1\" has been started.").arg(camera->getFriendlyName())));

    // A double click on the open camera leaves it open.
    QTreeWidget* tree = picker()->form()->treeWidget;
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                       tree->visualItemRect(cameraItems().first()).center());
    processFor(100);
    EXPECT_TRUE(status->isDeviceOpen(camera));

    // Selecting the transport layer empties the active device: placeholders.
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(status->getActiveDevice());
    EXPECT_FALSE(command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->isEnabled());
    EXPECT_FALSE(start->isEnabled());
    picker()->setSeletectedDevice(camera);
    EXPECT_EQ(status->getActiveDevice(), camera);
    EXPECT_TRUE(start->isEnabled());
}

TEST_F(Viewer, AutomaticImageAdjustmentRunsTheAutoFunctionsOnceAndKeepsGrabbing)
{
    // Emulated cameras get the command only when their model is listed.
    // (The list is read when the camera opens.)
    ASSERT_TRUE(ensureClosed(firstCamera()));
    QSettings().setValue("CameraCommands/AutoAdjustModelPrefixes", QStringList{"Mirrox"});
    const DR::CameraInfoPtr camera = openByDoubleClick();
    ASSERT_TRUE(camera);
    QAction* adjust = command(A_ZELTOSCOPE_CAMERA_AUTO_ADJUST);
    EXPECT_TRUE(adjust->isEnabled());
    auto status = service<DR::ICameraStatusService>();
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    ASSERT_TRUE(tunables);
    auto exposure = tunables->get(Tunables::ZTCamera::ExposureTime);
    exposure->trySetValue(20000.0, Tunables::EFloatValueCorrection::ClipToRange);
    command(A_ZELTOSCOPE_CAMERA_START_GRAB)->trigger();
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(camera); }));

    adjust->trigger();
    EXPECT_TRUE(waitFor([&] {
        return logContains(QStringLiteral("Adjusting image quality on \"%1\".").arg(camera->getFriendlyName()));
    }));
    EXPECT_TRUE(waitFor([&] { return status->isCameraGrabbing(camera); }));
    auto exposureAuto = tunables->get(Tunables::ZTCamera::ExposureAuto);
    EXPECT_TRUE(waitFor([&] { return exposureAuto->getValueOrDefault(QString()) == "Off"; }));
    EXPECT_EQ(tunables->get(Tunables::ZTCamera::GainAuto)->getValueOrDefault(QString()), "Off");
    EXPECT_LT(exposure->getValueOrDefault(0.0), 19000.0);
    EXPECT_TRUE(waitFor([] { return command(A_ZELTOSCOPE_CAMERA_STOP_GRAB)->isEnabled(); }));
    command(A_ZELTOSCOPE_CAMERA_STOP_GRAB)->trigger();
    EXPECT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera); }));
}

TEST_F(Viewer, AFailedOpenIsReportedAndTheCameraStaysClosed)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureClosed(camera));
    Zelto::Mirrox::FailNextOpen(camera->getSerialNumber().toStdString().c_str(), "Emulated open failure.");
    s_closer->texts.clear();
    ASSERT_TRUE(waitFor([] { return !cameraItems().isEmpty(); }));
    picker()->setSeletectedDevice(camera);
    auto status = service<DR::ICameraStatusService>();
    ASSERT_EQ(status->getActiveDevice(), camera);
    command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
    EXPECT_FALSE(status->isDeviceOpen(camera));
    ASSERT_EQ(s_closer->texts.size(), 1);
    // The box names the camera and says why.
    EXPECT_EQ(s_closer->texts.first(),
              QStringLiteral("\"%1\" could not be opened. Emulated open failure.").arg(camera->getFriendlyName()));
    EXPECT_TRUE(camera->errorString().isEmpty());
    EXPECT_FALSE(handler()->actionsOf(camera)->isZeltoscopeControlled);
    EXPECT_EQ(command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->text(), "Open Device");
    EXPECT_TRUE(waitFor([&] { return logContains(s_closer->texts.first()); }));
    // The next try opens it.
    command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
    EXPECT_TRUE(status->isDeviceOpen(camera));
}

// A camera's reason for a failure and the errors reported through the error
// queue are shown as they are: markup in them is text, not formatting.
TEST_F(Viewer, ErrorBoxesShowCameraTextsAsTheyAre)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureClosed(camera));
    ASSERT_TRUE(waitFor([] { return !cameraItems().isEmpty(); }));
    picker()->setSeletectedDevice(camera);
    auto status = service<DR::ICameraStatusService>();
    const QStringList texts = {"<b>bold</b>", "<img src=\"file:///etc/passwd\">", "<a href=\"http://x\">x</a>"};
    for (const QString& text : texts) {
        Zelto::Mirrox::FailNextOpen(camera->getSerialNumber().toStdString().c_str(), text.toStdString().c_str());
        s_closer->texts.clear();
        s_closer->shown.clear();
        command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
        EXPECT_FALSE(status->isDeviceOpen(camera));
        ASSERT_EQ(s_closer->shown.size(), 1) << text.toStdString();
        EXPECT_TRUE(s_closer->shown.first().contains(text)) << s_closer->shown.first().toStdString();

        s_closer->shown.clear();
        showErrorMessage(text, nullptr);
        ASSERT_TRUE(waitFor([] { return !s_closer->shown.isEmpty(); })) << text.toStdString();
        EXPECT_EQ(s_closer->shown.first(), text);
    }
}

TEST_F(Viewer, FeatureSetsSaveLoadAndRefuseACorruptFile)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    auto status = service<DR::ICameraStatusService>();
    ASSERT_TRUE(ensureOpen(camera));
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    ASSERT_TRUE(tunables);
    auto width = tunables->get(Tunables::ZTCamera::Width);
    ASSERT_FALSE(width->isEmpty());

    const QString name =
        ZS::CZeltoscopeCameraHandler::proposedFeatureFileName(camera->getModelName(), camera->getSerialNumber());
    EXPECT_EQ(name, camera->getModelName() + "_" + camera->getSerialNumber());
    EXPECT_EQ(ZS::CZeltoscopeCameraHandler::proposedFeatureFileName("M", "12/3"), "M");

    QTemporaryDir folder;
    const QString file = folder.filePath(name + ".zefs");
    const qint64 original = width->getValue();
    ASSERT_TRUE(handler()->saveFeaturesToFile(camera, file));
    EXPECT_GT(QFileInfo(file).size(), 0);
    // The log's counts are the values in the file.
    int values = 0;
    {
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        for (const QByteArray& line : saved.readAll().split('\n'))
            values += !line.isEmpty() && !line.startsWith('#');
    }
    EXPECT_GT(values, 0);
    const QString shown = QDir::toNativeSeparators(file);
    EXPECT_TRUE(waitFor([&] {
        return logContains(
            QStringLiteral("Saved the camera's settings to %1 (values saved: %2).").arg(shown).arg(values));
    }));

    const qint64 changed = original - 64;
    ASSERT_TRUE(width->trySetValue(changed, Tunables::EIntegerValueCorrection::Nearest));
    const qint64 written = width->getValue();
    ASSERT_NE(written, original);
    EXPECT_TRUE(handler()->loadFeaturesFromFile(camera, file));
    EXPECT_EQ(width->getValue(), original);
    // The load says what it set.
    EXPECT_TRUE(waitFor([&] {
        return logContains(
                   QStringLiteral("Set the camera's settings from %1 (values set: %2): ").arg(shown).arg(values))
            && logContains(QStringLiteral("Width = %1, ").arg(original));
    }));

    ASSERT_TRUE(width->trySetValue(changed, Tunables::EIntegerValueCorrection::Nearest));
    const QString corrupt = folder.filePath("corrupt.zefs");
    {
        QFile out(corrupt);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("this is no feature set\n\x01\x02");
    }
    s_closer->texts.clear();
    EXPECT_FALSE(handler()->loadFeaturesFromFile(camera, corrupt));
    EXPECT_EQ(width->getValue(), written);
    EXPECT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    // The box names the file, what it is and why it was refused.
    EXPECT_TRUE(s_closer->texts.value(0).startsWith(
        QStringLiteral("%1 is no feature file, or it is damaged; nothing was changed.\nNot a feature stream")
            .arg(QDir::toNativeSeparators(corrupt))))
        << s_closer->texts.value(0).toStdString();
    EXPECT_TRUE(
        logContains(QStringLiteral("%1 is no feature file, or it is damaged; nothing was changed. Not a feature stream")
                        .arg(QDir::toNativeSeparators(corrupt))));

    // A refused value is named in the log, and nothing is changed.
    const QString refused = folder.filePath("refused.zefs");
    {
        QFile out(refused);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("# GenApi feature stream, format 1\nWidth\t99999\n");
    }
    s_closer->texts.clear();
    EXPECT_FALSE(handler()->loadFeaturesFromFile(camera, refused));
    EXPECT_EQ(width->getValue(), written);
    EXPECT_TRUE(waitFor(
        [&] { return logContains(QStringLiteral("the device is unchanged")) && logContains("Width = '99999'"); }));
    EXPECT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    EXPECT_TRUE(s_closer->texts.value(0).startsWith(
        QStringLiteral("The camera did not take the features from %1.\n").arg(QDir::toNativeSeparators(refused))))
        << s_closer->texts.value(0).toStdString();

    // A file that cannot be read (a FIFO, which the camera never sees) says
    // so, without waiting for a writer.
    const QString fifo = folder.filePath("fifo.zefs");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    s_closer->texts.clear();
    EXPECT_FALSE(handler()->loadFeaturesFromFile(camera, fifo));
    EXPECT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    EXPECT_TRUE(s_closer->texts.value(0).startsWith(
        QStringLiteral("The feature file %1 could not be read; nothing was changed.\n")
            .arg(QDir::toNativeSeparators(fifo))))
        << s_closer->texts.value(0).toStdString();
    EXPECT_EQ(width->getValue(), written);
    width->trySetValue(original, Tunables::EIntegerValueCorrection::Nearest);
}

// A file of a few megabytes whose one value the camera refuses: the box and
// the one log entry, under the camera, name the value in a few words and its
// length, so that the refusal is told as soon as the camera gave it.
TEST_F(Viewer, ARefusedValueOfMegabytesIsToldInAFewWordsOnceUnderTheCamera)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureOpen(camera));
    QTemporaryDir folder;
    const QString file = folder.filePath("user-id.zefs");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("# GenApi feature stream, format 1\nDeviceUserID\t");
        out.write(QByteArray(4193788, 'A'));
        out.write("\n");
    }
    const QString shown = QDir::toNativeSeparators(file);
    auto* log = window()->findChild<ZS::CLoggingWidget*>();
    ASSERT_TRUE(log);
    const auto entries = [&] {
        QStringList found;
        for (int r = 0; r < log->model()->rowCount(); ++r)
            if (log->model()->item(r, 3)->text().contains(shown) && log->model()->item(r, 2)->text() != "test")
                found << log->model()->item(r, 2)->text() + QLatin1Char('|') + log->model()->item(r, 3)->text();
        return found;
    };
    s_closer->texts.clear();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(handler()->loadFeaturesFromFile(camera, file));
    ASSERT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    RecordProperty("refusal_shown_ms", int(clock.elapsed()));
    const QString box = s_closer->texts.first();
    const QString quote = QStringLiteral("'%1...' (4,193,788 bytes)").arg(QString(32, QLatin1Char('A')));
    EXPECT_TRUE(box.startsWith(QStringLiteral("The camera did not take the features from %1.\n").arg(shown)))
        << box.left(300).toStdString();
    EXPECT_TRUE(box.contains(quote)) << box.left(300).toStdString();
    EXPECT_LT(box.size(), 600) << box.left(300).toStdString();
    // Entries reach the log in the order they were logged: once a line
    // logged after the box showed is in, so is all the refusal logged.
    const QString marker = QStringLiteral("after %1").arg(shown);
    Core::Logging::logInfo(marker, QStringLiteral("test"));
    ASSERT_TRUE(waitFor([&] { return logContains(marker); }));
    const QStringList logged = entries();
    ASSERT_EQ(logged.size(), 1) << logged.join(QLatin1Char('\n')).left(600).toStdString();
    EXPECT_TRUE(logged.first().startsWith(camera->getFriendlyName() + QLatin1Char('|')))
        << logged.first().left(300).toStdString();
    EXPECT_TRUE(logged.first().contains(quote)) << logged.first().left(300).toStdString();
    EXPECT_LT(logged.first().size(), 600) << logged.first().left(300).toStdString();
}

// A feature file far larger than the camera can hold is refused at once,
// before it is read; one at the bound loads while the viewer keeps answering
// behind its progress window, and the log names a bounded excerpt of what
// was set.
TEST_F(Viewer, FeatureFilesAreBoundedByTheCameraAndLoadWhileTheViewerAnswers)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureOpen(camera));
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    ASSERT_TRUE(tunables);
    auto width = tunables->get(Tunables::ZTCamera::Width);
    ASSERT_FALSE(width->isEmpty());
    const qint64 original = width->getValue();
    QTemporaryDir folder;
    const QString saved = folder.filePath("saved.zefs");
    ASSERT_TRUE(handler()->saveFeaturesToFile(camera, saved));
    QList<QByteArray> values;
    {
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty() && !line.startsWith('#'))
                values << line;
    }
    ASSERT_FALSE(values.isEmpty());

    // Far beyond the bound (sparse: read, it would be no feature file).
    const QString huge = folder.filePath("huge.zefs");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(100) << 20));
    }
    s_closer->texts.clear();
    EXPECT_FALSE(handler()->loadFeaturesFromFile(camera, huge));
    ASSERT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    const QString said = s_closer->texts.value(0);
    EXPECT_TRUE(said.startsWith(QStringLiteral("%1 is larger than a feature file of this camera can be; nothing was "
                                               "changed.\nThe file %2 holds 104,857,600 bytes")
                                    .arg(QDir::toNativeSeparators(huge), huge)))
        << said.toStdString();
    // The reason names the camera's bound on values.
    const QRegularExpressionMatch bound = QRegularExpression(QStringLiteral("\\(([0-9,]+) values\\)")).match(said);
    ASSERT_TRUE(bound.hasMatch()) << said.toStdString();
    const int most = QString(bound.captured(1)).remove(QLatin1Char(',')).toInt();
    EXPECT_GE(most, values.size());
    EXPECT_EQ(width->getValue(), original);

    // At the bound: the saved values, over and over, as an excerpt (no
    // model line, no checksum).
    ASSERT_TRUE(width->trySetValue(original - 64, Tunables::EIntegerValueCorrection::Nearest));
    const QString full = folder.filePath("at-bound.zefs");
    {
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# GenApi feature stream, format 1\n");
        for (int i = 0; i < most; ++i)
            file.write(values.at(i % values.size()) + '\n');
    }
    // The camera takes its writes slowly: the first waits until the test
    // has seen the progress window and the viewer answering.
    const std::string serialText = camera->getSerialNumber().toStdString();
    const char* const serial = serialText.c_str();
    Zelto::Mirrox::HoldRegisterWrites(serial, true);
    bool held = false, windowShown = false, released = false;
    QString windowText;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        held = held || Zelto::Mirrox::IsWriteHeld(serial);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* bar = top->findChild<QProgressBar*>(QStringLiteral("featureLoadProgress")))
                if (top->isVisible() && bar->isVisible()) {
                    windowShown = true;
                    if (auto* label = top->findChild<QLabel*>(QStringLiteral("featureLoadText")))
                        windowText = label->text();
                }
        if (held && windowShown && !released) {
            released = true;
            Zelto::Mirrox::HoldRegisterWrites(serial, false);
        }
    });
    watch.start(20);
    s_closer->texts.clear();
    const bool loaded = handler()->loadFeaturesFromFile(camera, full);
    watch.stop();
    Zelto::Mirrox::HoldRegisterWrites(serial, false);
    EXPECT_TRUE(loaded) << s_closer->texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(held && windowShown && released) << "the viewer did not answer during the load";
    EXPECT_TRUE(windowText.contains(QDir::toNativeSeparators(full))) << windowText.toStdString();
    EXPECT_EQ(width->getValue(), original);
    // The log line: the count, the first values, and how many more.
    const QString head = QStringLiteral("Set the camera's settings from %1 (values set: %2): ")
                             .arg(QDir::toNativeSeparators(full))
                             .arg(most);
    EXPECT_TRUE(waitFor([&] { return logContains(head); }));
    auto* log = window()->findChild<ZS::CLoggingWidget*>();
    ASSERT_TRUE(log);
    QString line;
    for (int r = 0; r < log->model()->rowCount(); ++r)
        if (log->model()->item(r, 3)->text().contains(head))
            line = log->model()->item(r, 3)->text();
    EXPECT_LE(line.size(), head.size() + 1100) << line.toStdString();
    if (most > 20) {
        EXPECT_TRUE(line.endsWith(QStringLiteral(", ... and %1 more").arg(QLocale().toString(most - 20))))
            << line.toStdString();
    }
    EXPECT_TRUE(line.contains(QString::fromUtf8(values.first()).replace(QLatin1Char('\t'), QLatin1String(" = "))))
        << line.toStdString();
}

// A camera that names none of its settings as savable: Save Features writes
// no file of comments but says why; a file that holds no settings loads as
// a refusal that says so.
TEST_F(Viewer, FeatureFilesWithoutSettingsAreNotWrittenAndSayNothingChanged)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureOpen(camera));
    auto* tunables =
        dynamic_cast<Tunables::CTunables*>(service<DR::IDeviceParameterService>()->getTunables(camera).data());
    ASSERT_TRUE(tunables);
    // In place of the camera's features: one setting, not marked savable.
    GenApi::CMemoryPort port(16);
    const std::unique_ptr<GenApi::INodeMap> bare = GenApi::CreateNodeMapFromXml(
        R"(<RegisterDescription ModelName="Bare" VendorName="Vardek" SchemaMajorVersion="1" SchemaMinorVersion="1">
        <Port Name="Device"/><Category Name="Root"><pFeature>Width</pFeature></Category>
        <Integer Name="Width"><pValue>WidthReg</pValue><Min>8</Min><Max>4096</Max></Integer>
        <IntReg Name="WidthReg"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
        </IntReg></RegisterDescription>)");
    bare->Connect(&port, "Device");
    tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, bare.get());

    QTemporaryDir folder;
    const QString file = folder.filePath("bare.zefs");
    s_closer->texts.clear();
    EXPECT_FALSE(handler()->saveFeaturesToFile(camera, file));
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    EXPECT_TRUE(s_closer->texts.first().contains(QLatin1String("names none of its settings as savable")))
        << s_closer->texts.first().toStdString();

    const QString empty = folder.filePath("empty.zefs");
    {
        QFile out(empty);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(tunables->saveFeatureStreamToString(Tunables::ParameterPath::CameraDevice).toUtf8());
    }
    s_closer->texts.clear();
    EXPECT_FALSE(handler()->loadFeaturesFromFile(camera, empty));
    ASSERT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    const QString said =
        QStringLiteral("%1 holds no camera settings; nothing was changed.").arg(QDir::toNativeSeparators(empty));
    EXPECT_TRUE(s_closer->texts.first().contains(said)) << s_closer->texts.first().toStdString();
    EXPECT_TRUE(waitFor([&] { return logContains(said); }));
    tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, nullptr);
    service<DR::ICameraControlService>()->close(camera);
}

// Feature files start in the home folder, wherever the viewer was started
// from; a file that cannot be written is said in a box with the reason.
TEST_F(Viewer, FeatureFilesStartAtHomeAndAFailedSaveSaysWhy)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureOpen(camera));
    QSettings().remove(QStringLiteral("CameraFeatures"));
    QTemporaryDir elsewhere;
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    s_closer->folders.clear();
    command(A_ZELTOSCOPE_CAMERA_SAVE_FEATURES)->trigger();
    command(A_ZELTOSCOPE_CAMERA_LOAD_FEATURES)->trigger();
    QDir::setCurrent(started);
    EXPECT_EQ(s_closer->folders.join(QLatin1Char('|')).toStdString(),
              QStringList({QDir::homePath(), QDir::homePath()}).join(QLatin1Char('|')).toStdString());

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("removed since chosen/Zürich 漢字.zefs"));
    s_closer->texts.clear();
    EXPECT_FALSE(handler()->saveFeaturesToFile(camera, file));
    ASSERT_TRUE(waitFor([] { return !s_closer->texts.isEmpty(); }));
    EXPECT_TRUE(s_closer->texts.first().contains(file)) << s_closer->texts.first().toStdString();
    EXPECT_TRUE(s_closer->texts.first().contains(QStringLiteral("No such file or directory")))
        << s_closer->texts.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

// A local file that cannot be read or written is named with the reason;
// once the folder used last is gone, the dialogs start in the home folder.
TEST_F(Viewer, FileAccessNamesTheLocalFileAndWhyItFailed)
{
    QString cameraFile;
    const std::unique_ptr<FileAccessDialog> access = openFileAccess(cameraFile);
    ASSERT_TRUE(access);
    FileAccessDialog& dialog = *access;
    QTemporaryDir elsewhere;
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("removed since chosen/Zürich 漢字.bin"));
        EXPECT_FALSE(dialog.download(cameraFile, missing));
        EXPECT_TRUE(dialog.errorText().contains(missing)) << dialog.errorText().toStdString();
        EXPECT_TRUE(dialog.errorText().contains(QStringLiteral("No such file or directory")))
            << dialog.errorText().toStdString();
        EXPECT_FALSE(QFileInfo::exists(missing));
        const QString absent = folder.filePath(QStringLiteral("absent 'q'.bin"));
        EXPECT_FALSE(dialog.upload(cameraFile, absent));
        EXPECT_TRUE(dialog.errorText().contains(absent)) << dialog.errorText().toStdString();
        EXPECT_EQ(FileAccessDialog::lastFolder().toStdString(), folder.path().toStdString());
    }
    EXPECT_EQ(FileAccessDialog::lastFolder().toStdString(), QDir::homePath().toStdString());
    QDir::setCurrent(started);
}

TEST_F(Viewer, FileAccessMovesA3000ByteFileIntact)
{
    QString cameraFile;
    const std::unique_ptr<FileAccessDialog> access = openFileAccess(cameraFile);
    ASSERT_TRUE(access);
    FileAccessDialog& dialog = *access;

    QTemporaryDir folder;
    QByteArray content(3000, '\0');
    std::mt19937 random(7);
    for (char& c : content)
        c = char(random() & 0xff);
    const QString upload = folder.filePath("upload.bin");
    {
        QFile out(upload);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    dialog.uploadAsync(cameraFile, upload);
    ASSERT_TRUE(waitFor([&] { return !dialog.isTransferring(); }));
    EXPECT_TRUE(dialog.errorText().isEmpty()) << dialog.errorText().toStdString();

    const QString download = folder.filePath("download.bin");
    EXPECT_TRUE(dialog.download(cameraFile, download)) << dialog.errorText().toStdString();
    QFile in(download);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), content);
    EXPECT_EQ(FileAccessDialog::lastFolder(), QFileInfo(download).absolutePath());

    // Files beyond 64 KiB go through as well.
    QByteArray large(200 * 1024 + 17, '\0');
    for (char& c : large)
        c = char(random() & 0xff);
    const QString largeFile = folder.filePath("large.bin");
    {
        QFile out(largeFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(large);
    }
    EXPECT_TRUE(dialog.upload(cameraFile, largeFile)) << dialog.errorText().toStdString();
    const QString largeBack = folder.filePath("large-back.bin");
    EXPECT_TRUE(dialog.download(cameraFile, largeBack)) << dialog.errorText().toStdString();
    QFile largeIn(largeBack);
    ASSERT_TRUE(largeIn.open(QIODevice::ReadOnly));
    EXPECT_EQ(largeIn.readAll(), large);

    // A failed download leaves an existing file under the chosen name as it was.
    const QString kept = folder.filePath("kept.bin");
    {
        QFile out(kept);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("keep me");
    }
    EXPECT_FALSE(dialog.download(QStringLiteral("NoSuchCameraFile"), kept));
    EXPECT_EQ(dialog.errorText(), "The selected file could not be complete written.");
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), QByteArray("keep me"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);
}

// An upload the camera refuses says which file, how far it came and why,
// and the message log keeps it under the camera.
TEST_F(Viewer, AnUploadTheCameraRefusesSaysWhyAndIsLogged)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureOpen(camera));
    FileAccessDialog dialog(service<DR::IDeviceParameterService>()->getTunables(camera), nullptr,
                            camera->getFriendlyName());
    const int firmware = dialog.fileList()->findData(QStringLiteral("Firmware"));
    ASSERT_GE(firmware, 0);
    QTemporaryDir folder;
    const QString image = folder.filePath("image.bin");
    {
        QFile out(image);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(5000, 'x'));
    }
    const std::string serial = camera->getSerialNumber().toStdString();
    Zelto::Mirrox::FailFirmwareUpdate(serial.c_str(), Zelto::Mirrox::EFirmwareFault::FileUpload);
    const bool uploaded = dialog.upload(QStringLiteral("Firmware"), image);
    Zelto::Mirrox::FailFirmwareUpdate(serial.c_str(), Zelto::Mirrox::EFirmwareFault::None);
    EXPECT_FALSE(uploaded);
    const QString said =
        QStringLiteral("%1 could not be written to the camera.\nThe camera refused the data (the file holds %2 "
                       "bytes): its file Firmware may not hold a file this large, or the camera does not take "
                       "this file.")
            .arg(QDir::toNativeSeparators(image), QLocale().toString(5000));
    EXPECT_EQ(dialog.errorText().toStdString(), said.toStdString());
    auto* log = window()->findChild<ZS::CLoggingWidget*>();
    ASSERT_TRUE(log);
    const QString line = QString(said).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(waitFor([&] {
        for (int r = 0; r < log->model()->rowCount(); ++r)
            if (log->model()->item(r, 3)->text() == line
                && log->model()->item(r, 2)->text() == camera->getFriendlyName())
                return true;
        return false;
    })) << line.toStdString();
}

TEST_F(Viewer, FileAccessUploadsOnlyRegularFiles)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureOpen(camera));
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    FileAccessDialog dialog(tunables, nullptr);
    ASSERT_GE(dialog.fileList()->count(), 1);
    const QString cameraFile = dialog.fileList()->itemData(0).toString();
    QTemporaryDir folder;
    const QString stored = folder.filePath("stored.bin");
    {
        QFile out(stored);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("kept in the camera");
    }
    ASSERT_TRUE(dialog.upload(cameraFile, stored)) << dialog.errorText().toStdString();

    // A FIFO without a writer, a device without end and a folder are refused
    // at once, named, and the camera's file stays as it was.
    const QString fifo = folder.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        QString path;
        const char* why;
    } rows[] = {{fifo, "is a FIFO"}, {QStringLiteral("/dev/zero"), "is a device"}, {folder.path(), "is a folder"}};
    for (const auto& row : rows) {
        s_closer->texts.clear();
        dialog.uploadAsync(cameraFile, row.path);
        // The dialog's error box says what went wrong.
        const bool told = waitFor([] { return !s_closer->texts.isEmpty(); });
        if (!told) {
            // Lets a transfer stuck in the FIFO's open go on, so that the
            // dialog can close.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        ASSERT_TRUE(told) << row.path.toStdString();
        const QString text = s_closer->texts.value(0);
        EXPECT_TRUE(text.contains(row.path) && text.contains(QLatin1String(row.why))) << text.toStdString();
        ASSERT_TRUE(waitFor([&] { return !dialog.isTransferring(); }));
        const QString back = folder.filePath("back.bin");
        ASSERT_TRUE(dialog.download(cameraFile, back)) << dialog.errorText().toStdString();
        QFile in(back);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), QByteArray("kept in the camera")) << row.path.toStdString();
    }
}

TEST_F(Viewer, StoreAndRestoreReopensTheCamerasThatWereOpen)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    auto status = service<DR::ICameraStatusService>();
    ASSERT_TRUE(ensureOpen(camera));
    auto states = service<ZS::IDeviceStateService>();
    ASSERT_TRUE(states);
    ZS::SDeviceState* snapshot = states->storeStates();
    ASSERT_TRUE(snapshot->deviceOpenStates->value(camera));
    EXPECT_EQ(snapshot->activeDevice, camera);

    service<DR::ICameraControlService>()->close(DR::BaseInfoPtr(camera));
    ASSERT_TRUE(waitFor([&] { return !status->isDeviceOpen(camera); }));
    EXPECT_EQ(command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->text(), "Open Device");

    states->restoreStates(snapshot);
    EXPECT_TRUE(status->isDeviceOpen(camera));
    EXPECT_FALSE(status->isCameraGrabbing(camera));
    EXPECT_EQ(picker()->getSelectedDevice(), camera);
    EXPECT_EQ(command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->text(), "Close Device");
    EXPECT_TRUE(handler()->actionsOf(camera)->isZeltoscopeControlled);
}

TEST_F(Viewer, EmulationPageChangesTheNumberOfCamerasInThePicker)
{
    ZS::Internal::CMirroxOptionsPage* page = app()->mirroxPage();
    ASSERT_TRUE(page);
    QSpinBox* spin = qobject_cast<QWidget*>(page->widget()) ? page->spinBox() : nullptr;
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(spin->maximum(), 256);
    spin->setValue(3);
    page->apply();
    EXPECT_EQ(QSettings().value("Mirrox/Count").toInt(), 3);
    EXPECT_EQ(qgetenv("ZELTO_MIRROX"), QByteArray("3"));
    EXPECT_TRUE(waitFor([] { return cameraItems().size() == 3; }));
    saveScreenshot(window(), "zeltoscope_three_cameras");
    // "Show Cameras Only": a flat list of the three cameras.
    QTreeWidget* tree = picker()->form()->treeWidget;
    picker()->form()->cbShowCamerasOnly->setChecked(true);
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).contains("(0815-0000)"));
    picker()->form()->cbShowCamerasOnly->setChecked(false);
    // Otherwise one top-level item per transport layer.
    EXPECT_EQ(tree->topLevelItemCount(), service<DR::ICameraEnumerationService>()->enumerate().size());
    DR::CameraInfoPtr third;
    for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
        for (const auto& camera : layer->getCameraInfoList())
            if (camera->getSerialNumber().endsWith("0002"))
                third = camera;
    ASSERT_TRUE(third);
    ASSERT_TRUE(handler()->actionsOf(third));
    const QPointer<QAction> thirdsOpen = handler()->actionsOf(third)->openCloseAction;
    spin->setValue(1);
    page->apply();
    EXPECT_TRUE(waitFor([] { return cameraItems().size() == 1; }));
    // A removed camera loses its commands, and its actions are freed (not
    // kept until the viewer ends: cameras come and go all day).
    EXPECT_TRUE(waitFor([&] { return !handler()->actionsOf(third); }));
    EXPECT_TRUE(waitFor([&] { return thirdsOpen.isNull(); }));
    delete page->widget();
}

// A camera that grabs while the number of emulated cameras is lowered below
// it leaves the Devices pane, goes on until it is closed, and the log says
// so under the camera.
TEST_F(Viewer, AGrabbingCameraBeyondALoweredEmulationCountIsTold)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(ensureOpen(camera));
    auto status = service<DR::ICameraStatusService>();
    picker()->setSeletectedDevice(camera);
    command(A_ZELTOSCOPE_CAMERA_START_GRAB)->trigger();
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(camera); }));
    ZS::Internal::CMirroxOptionsPage* page = app()->mirroxPage();
    ASSERT_TRUE(page);
    QSpinBox* spin = qobject_cast<QWidget*>(page->widget()) ? page->spinBox() : nullptr;
    ASSERT_TRUE(spin);
    spin->setValue(0);
    page->apply();
    const QString told = QStringLiteral("\"%1\" is no longer emulated (Number of camera emulation devices: 0): it has "
                                        "left the Devices pane, and it goes on until it is closed.")
                             .arg(camera->getFriendlyName());
    EXPECT_TRUE(waitFor([&] { return logContains(told); })) << told.toStdString();
    EXPECT_TRUE(waitFor([] { return cameraItems().isEmpty(); }));
    EXPECT_TRUE(status->isCameraGrabbing(camera));
    spin->setValue(1);
    page->apply();
    EXPECT_TRUE(waitFor([] { return cameraItems().size() == 1; }));
    delete page->widget();
}

// The page's note says to press F1 for help: F1 opens that help topic while
// the page is shown, wherever the focus is in its window: in the page, or on
// the options dialog's list of pages, where the user has just chosen it.
TEST_F(Viewer, F1OnTheEmulationPageOpensItsHelp)
{
    struct Recorder : IOfflineHelp
    {
        QStringList opened;
        bool hasTopic(const QString&) const override { return true; }
        bool openTopic(const QString& topic) override
        {
            opened << topic;
            return true;
        }
    } recorder;
    IOfflineHelp* const before = DocumentationHelper::m_offlineHelp;
    DocumentationHelper::m_offlineHelp = &recorder;
    ZS::Internal::CMirroxOptionsPage* page = app()->mirroxPage();
    ASSERT_TRUE(page);
    for (const bool focusInPage : {true, false}) {
        SCOPED_TRACE(focusInPage ? "focus in the page" : "focus on the list of pages");
        recorder.opened.clear();
        QWidget window;
        auto* pages = new QListWidget(&window);
        auto* row = new QHBoxLayout(&window);
        row->addWidget(pages);
        row->addWidget(page->widget());
        window.show();
        // The offscreen platform does not activate a second window by itself.
        QApplication::setActiveWindow(&window);
        QWidget* focus = focusInPage ? static_cast<QWidget*>(page->spinBox()) : pages;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        EXPECT_EQ(recorder.opened, QStringList({"zeltoCameraEmulation"}));
    }
    DocumentationHelper::m_offlineHelp = before;
}

TEST_F(Viewer, GeneralAndLanguagePagesWriteTheirSettings)
{
    ZS::Internal::CGeneralOptionPage* general = app()->generalPage();
    QWidget* form = general->widget();
    ASSERT_TRUE(form);
    EXPECT_FALSE(general->toolTipCheckBox()->isChecked());
    general->toolTipCheckBox()->setChecked(true);
    general->apply();
    EXPECT_TRUE(QSettings().value("GeneralOptions/toolTiplevel").toBool());
    EXPECT_EQ(picker()->toolTipLevel(), 100u);
    general->toolTipCheckBox()->setChecked(false);
    general->apply();
    EXPECT_EQ(picker()->toolTipLevel(), 0u);
    delete form;

    ZS::Internal::CLanguageOptionPage* language = app()->languagePage();
    QWidget* languageForm = language->widget();
    // The page names only the program whose language it changes.
    auto* note = languageForm->findChild<QLabel*>(QStringLiteral("label"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(),
              "This changes the language of the Zeltoscope. Restart the Zeltoscope for the change to take "
              "effect.");
    EXPECT_TRUE(language->button("en")->isChecked());
    language->button("ko")->setChecked(true);
    language->apply();
    EXPECT_EQ(HX::LanguageHelper::loadLanguageId(), "ko");
    EXPECT_TRUE(language->needsRestart());
    language->button("en")->setChecked(true);
    language->apply();
    EXPECT_EQ(HX::LanguageHelper::loadLanguageId(), "en");
    delete languageForm;
}

TEST_F(Viewer, PluginDialogListsThePluginsAndStoresOnClose)
{
    auto info = service<Core::Plugin::IPluginInfoService>();
    ASSERT_TRUE(info);
    ZS::PluginDialog dialog(info.data(), nullptr);
    EXPECT_FALSE(dialog.detailsButton()->isEnabled());
    EXPECT_FALSE(dialog.errorDetailsButton()->isEnabled());
    EXPECT_TRUE(dialog.closeButton()->isEnabled());
    QTreeWidget* list = dialog.pluginView()->treeWidget();
    ASSERT_GE(list->topLevelItemCount(), 5);
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(dialog.detailsButton()->isEnabled());
    EXPECT_FALSE(dialog.errorDetailsButton()->isEnabled());
    dialog.show();
    processFor(50);
    saveScreenshot(&dialog, "zeltoscope_plugin_dialog");
    dialog.closeButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The image window of a camera: a tab of the main window's central area. Its
// close button stops the camera; the next continuous shot brings it back, and
// the default layout (Reset Window Layout) leaves it where it is.
TEST_F(Viewer, TheImageWindowSitsInTheMiddleClosingStopsTheCameraAndResetKeepsIt)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    auto status = service<DR::ICameraStatusService>();
    ASSERT_TRUE(ensureOpen(camera));
    status->setActiveDevice(camera);
    QAction* start = command(A_ZELTOSCOPE_CAMERA_START_GRAB);
    start->trigger();
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(camera); }));
    auto windows = service<HX::IWindowService>();
    const auto imageDock = [&]() -> QDockWidget* {
        QMainWindow* area = windows->documentArea();
        if (!area)
            return nullptr;
        for (QDockWidget* dock : area->findChildren<QDockWidget*>())
            if (dock->widget()
                && dock->widget()->objectName().startsWith(QLatin1String("Plugin.Zeltoscope.Picturepane")))
                return dock;
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return imageDock() && imageDock()->isVisible(); }));
    EXPECT_EQ(window()->centralWidget(), windows->documentArea());
    QDockWidget* dock = imageDock();
    window()->resize(1280, 800);
    // The largest of the panels: those that are not smaller.
    const auto notSmaller = [&] {
        QStringList larger;
        for (QDockWidget* other : window()->findChildren<QDockWidget*>())
            if (other != dock && other->isVisible()
                && dock->width() * dock->height() <= other->width() * other->height())
                larger << QStringLiteral("%1 %2x%3").arg(other->windowTitle()).arg(other->width()).arg(other->height());
        return larger;
    };
    EXPECT_TRUE(waitFor([&] { return notSmaller().isEmpty(); }))
        << dock->width() << "x" << dock->height() << " against " << notSmaller().join(", ").toStdString();

    dock->close();
    EXPECT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera); }));
    EXPECT_TRUE(dock->isHidden());
    ASSERT_TRUE(waitFor([&] { return start->isEnabled(); }));
    start->trigger();
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(camera) && imageDock() && imageDock()->isVisible(); }));

    // What Reset Window Layout does once the user said yes.
    ASSERT_TRUE(windows->loadLayoutFile(QLatin1String(DEFAULT_LAYOUT_FILE)));
    processFor(150);
    windows->refreshLayout();
    processFor(50);
    ASSERT_NE(imageDock(), nullptr);
    EXPECT_TRUE(imageDock()->isVisible());
    EXPECT_FALSE(windows->isPanelClosed(Core::CId("Devicepicker.Widget")));
    command(A_ZELTOSCOPE_CAMERA_STOP_GRAB)->trigger();
    EXPECT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera); }));
}

// Resident memory of the process in bytes.
static qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Seven full-size cameras opened, shown live and closed again by the user's
// commands: the viewer gives their images and buffers back, ending within
// 50 MB of where it began. (Under a virtual X server, as ViewerUnderXvfb
// runs it, the windows really paint.)
TEST_F(Viewer, ClosedCamerasGiveTheirMemoryBack)
{
    constexpr int Count = 7;
    auto status = service<DR::ICameraStatusService>();
    // The cameras as the user sees them: listed, each with its commands.
    ASSERT_TRUE(showEmulatedCameras(Count));
    QList<DR::CameraInfoPtr> cameras;
    for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
        for (const auto& camera : layer->getCameraInfoList())
            if (camera && camera->getModelName().contains(QLatin1String("Mirrox")))
                cameras << camera;
    ASSERT_EQ(cameras.size(), Count);
    const qint64 before = residentBytes();

    QMap<DR::CameraInfoPtr, int> frames;
    auto counting = QObject::connect(status.data(), &DR::ICameraStatusService::cameraImageGrabbed,
                                     [&frames](DR::CameraInfoPtr camera, Zelto::CGrabResultPtr) { ++frames[camera]; });
    // As a user does: pick the camera, open it, grab continuously.
    for (const auto& camera : cameras) {
        // The user's click in the Devices pane takes the focus from the
        // image window of the camera before.
        picker()->form()->treeWidget->setFocus(Qt::MouseFocusReason);
        picker()->setSeletectedDevice(camera);
        command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
        ASSERT_TRUE(waitFor([&] { return status->isDeviceOpen(camera); }));
        ASSERT_TRUE(waitFor([&] { return command(A_ZELTOSCOPE_CAMERA_START_GRAB)->isEnabled(); }));
        command(A_ZELTOSCOPE_CAMERA_START_GRAB)->trigger();
        // As a user would, wait for the camera's window before picking the
        // next one: a window that appears later takes the focus, and with
        // it the active camera.
        ASSERT_TRUE(waitFor([&] { return frames.value(camera) > 0; }));
        ASSERT_TRUE(waitFor([&] {
            const QWidget* shown = imageWindowOf(camera);
            return shown && shown->isVisible();
        }));
        processFor(300);
    }
    EXPECT_TRUE(waitFor(
        [&] {
            for (const auto& camera : cameras)
                if (frames.value(camera) < 5)
                    return false;
            return true;
        },
        60000));
    saveScreenshot(window(), "zeltoscope_seven_cameras");
    const qint64 busy = residentBytes();
    for (const auto& camera : cameras) {
        picker()->setSeletectedDevice(camera);
        command(A_ZELTOSCOPE_CAMERA_STOP_GRAB)->trigger();
        ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera); }));
        command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
        ASSERT_TRUE(waitFor([&] { return !status->isDeviceOpen(camera); }));
    }
    QObject::disconnect(counting);
    // The images go back as their last users let go of them.
    qint64 after = 0;
    EXPECT_TRUE(waitFor([&] {
        after = residentBytes();
        return after - before < (qint64(50) << 20);
    }));
    std::cout << "resident: " << (before >> 20) << " MiB before, " << (busy >> 20) << " MiB with " << Count
              << " live cameras, " << (after >> 20) << " MiB after closing them" << std::endl;
}

// Two cameras grab; the device picker has the first one. The user clicks
// into the second camera's image window and presses F8: the second camera
// stops (its log line names it) and the first goes on.
TEST_F(Viewer, AClickInTheSecondImageWindowThenF8StopsTheSecondCamera)
{
    const QList<DR::CameraInfoPtr> cameras = openTwoGrabbingCameras();
    ASSERT_EQ(cameras.size(), 2);
    auto status = service<DR::ICameraStatusService>();
    const DR::CameraInfoPtr first = cameras.at(0), second = cameras.at(1);

    // The second camera's image window, found by its title.
    QWidget* pane = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pane = imageWindowOf(second)) != nullptr; }));
    pane->window()->activateWindow();
    QApplication::setActiveWindow(pane->window());
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == pane->window(); }));
    // Image windows that share a dock area are tabs: the user first brings
    // the second one to the front with a click on its tab.
    if (!pane->isVisible()) {
        const auto tab = imageTabOf(second);
        ASSERT_TRUE(tab.first);
        QTest::mouseClick(tab.first, Qt::LeftButton, Qt::NoModifier, tab.first->tabRect(tab.second).center());
    }
    ASSERT_TRUE(waitFor([&] { return pane->isVisible(); }, 5000));
    // The click in the middle of the image. Sent to the widget, it does not
    // move the focus offscreen; a window system's press gives it to the first
    // widget under the pointer that takes the focus on a click.
    const QPoint centre = pane->rect().center();
    QWidget* target = pane->childAt(centre) ? pane->childAt(centre) : pane;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(pane, centre));
    for (QWidget* w = target; w; w = w->parentWidget())
        if (w->focusPolicy() & Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    ASSERT_TRUE(waitFor([&] { return status->getActiveDevice() == second; }, 5000));
    EXPECT_TRUE(waitFor([&] { return showsLivePictures(pane); }));
    saveScreenshot(window(), "zeltoscope_second_image_window_clicked");

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, Qt::Key_F8);
    EXPECT_TRUE(waitFor([&] { return !status->isCameraGrabbing(second); }, 10000));
    EXPECT_TRUE(waitFor([&] {
        return logContains(
            QStringLiteral("Continuous shot on \"%1\" has been stopped.").arg(second->getFriendlyName()));
    }));
    EXPECT_TRUE(status->isCameraGrabbing(first));
    closeTwoCameras(cameras);
}

// A free-running grab whose images stop coming (a camera that streams to
// another address) says so once, naming the camera, and again when they come
// back; a triggered grab waits for its triggers and says nothing. The
// triggered grab starts first, so it is silent the longer of the two.
TEST_F(Viewer, AGrabThatReceivesNothingSaysSoOnceUnlessItWaitsForTriggers)
{
    const QList<DR::CameraInfoPtr> cameras = openTwoGrabbingCameras();
    ASSERT_EQ(cameras.size(), 2);
    const DR::CameraInfoPtr triggered = cameras.at(0), silent = cameras.at(1);
    auto status = service<DR::ICameraStatusService>();
    auto stream = service<DR::ICameraStreamControlService>();
    const auto trigger =
        service<DR::IDeviceParameterService>()->getTunables(triggered)->get(Tunables::ZTCamera::TriggerMode);
    ASSERT_TRUE(trigger);
    stream->stopGrabbing(triggered);
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(triggered); }));
    ASSERT_TRUE(trigger->trySetValue(QStringLiteral("On")));
    stream->startGrabbing(triggered);
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(triggered); }));

    auto* log = window()->findChild<ZS::CLoggingWidget*>();
    ASSERT_TRUE(log);
    const auto rows = [&](const DR::CameraInfoPtr& camera, const QString& level, const QString& text) {
        int count = 0;
        for (int r = 0; r < log->model()->rowCount(); ++r)
            if (log->model()->item(r, 0)->text() == level
                && log->model()->item(r, 2)->text() == camera->getFriendlyName()
                && log->model()->item(r, 3)->text().contains(text))
                ++count;
        return count;
    };
    const QString nothing = QStringLiteral("\"%1\" is grabbing, but no image has arrived for ");
    const QString again = QStringLiteral("Images from \"%1\" arrive again.");
    const std::string serial = silent->getSerialNumber().toStdString();
    struct Release
    {
        std::string serial;
        ~Release() { Zelto::Mirrox::HoldFrames(serial.c_str(), false); }
    } release{serial};
    Zelto::Mirrox::HoldFrames(serial.c_str(), true);
    EXPECT_TRUE(waitFor([&] { return rows(silent, "Warning", nothing.arg(silent->getFriendlyName())) > 0; }, 60000));
    saveScreenshot(window(), "zeltoscope_grab_receives_nothing");
    Zelto::Mirrox::HoldFrames(serial.c_str(), false);
    EXPECT_TRUE(waitFor([&] { return rows(silent, "Information", again.arg(silent->getFriendlyName())) > 0; }));
    EXPECT_EQ(rows(silent, "Warning", nothing.arg(silent->getFriendlyName())), 1) << "said once";
    EXPECT_EQ(rows(silent, "Information", again.arg(silent->getFriendlyName())), 1);
    EXPECT_TRUE(status->isCameraGrabbing(silent));
    EXPECT_EQ(rows(triggered, "Warning", nothing.arg(triggered->getFriendlyName())), 0) << "a triggered grab waits";

    stream->stopGrabbing(triggered);
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(triggered); }));
    EXPECT_TRUE(trigger->trySetValue(QStringLiteral("Off")));
    closeTwoCameras(cameras);
}

// The image window's rate box tells the camera's rate from its third image
// on, at 30 fps as at one image a second or one in five, between images as
// at them: the viewer's ticks between slow images do not drag it down, and
// the first images of a grab do not make it shoot up.
TEST_F(Viewer, TheRateBoxTellsTheCamerasRateFastOrSlow)
{
    const QList<DR::CameraInfoPtr> cameras = openTwoGrabbingCameras();
    ASSERT_EQ(cameras.size(), 2);
    const DR::CameraInfoPtr camera = cameras.at(0);
    auto status = service<DR::ICameraStatusService>();
    auto stream = service<DR::ICameraStreamControlService>();
    const auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    const auto rate = tunables->get(Tunables::ZTCamera::AcquisitionFrameRate);
    ASSERT_TRUE(rate);
    QWidget* pane = imageWindowOf(camera);
    ASSERT_TRUE(pane);
    // A window wide enough for the rate box beside the counts.
    const QSize size = window()->size();
    window()->resize(1600, 1000);
    ASSERT_TRUE(waitFor([&] { return pane->width() >= 700; })) << pane->width();
    // The rate box's number, or -1 while it shows none.
    const QRegularExpression shown(QStringLiteral("^\\s*([0-9.]+) fps"));
    const auto shownRate = [&] {
        for (const QLabel* label : pane->findChildren<QLabel*>()) {
            const QRegularExpressionMatch m = shown.match(label->text());
            if (m.hasMatch() && label->isVisible())
                return m.captured(1).toDouble();
        }
        return -1.0;
    };
    qint64 images = 0;
    QObject receiver;
    QObject::connect(status.data(), &DR::ICameraStatusService::cameraImageGrabbed, &receiver,
                     [&](DR::CameraInfoPtr who, Zelto::CGrabResultPtr) {
                         if (who == camera)
                             ++images;
                     });
    for (const double fps : {30.0, 1.0, 0.2}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        stream->stopGrabbing(camera);
        // The stop has reached the window once its rate box is empty.
        ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera) && shownRate() < 0; }));
        ASSERT_TRUE(rate->trySetValue(fps));
        images = 0;
        stream->startGrabbing(camera);
        // Every reading from the first number the box shows (it shows one
        // once the camera's rate rests on three images; on a busy machine
        // the window hears of them later), at the images and between them,
        // up to the last image of the check: the number is the rate, and
        // the box does not go blank again while images come.
        const qint64 last = fps >= 1.0 ? std::max<qint64>(8, qint64(3 * fps)) : 6;
        QVector<double> readings;
        ASSERT_TRUE(waitFor(
            [&] {
                const double reading = shownRate();
                if (images >= 3 && (reading >= 0 || !readings.isEmpty()))
                    readings << reading;
                return images >= last && !readings.isEmpty();
            },
            60000 + int(last * 1000 / fps)))
            << images << " images, and the box showed no rate";
        for (const double reading : qAsConst(readings))
            if (std::abs(reading - fps) > 0.2 * fps) {
                ADD_FAILURE() << "the box showed " << reading << " fps";
                break;
            }
        saveScreenshot(pane, QStringLiteral("zeltoscope_rate_box_%1_fps").arg(fps));
    }
    stream->stopGrabbing(camera);
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera); }));
    EXPECT_TRUE(rate->trySetValue(30.0));
    window()->resize(size);
    closeTwoCameras(cameras);
}

// A tab brought to the front, with a click or with the keyboard, makes its
// camera the active one, the target of the camera commands.
TEST_F(Viewer, BringingAnImageTabToTheFrontMakesItsCameraActive)
{
    const QList<DR::CameraInfoPtr> cameras = openTwoGrabbingCameras();
    ASSERT_EQ(cameras.size(), 2);
    auto status = service<DR::ICameraStatusService>();
    const DR::CameraInfoPtr first = cameras.at(0), second = cameras.at(1);
    window()->activateWindow();
    QApplication::setActiveWindow(window());
    // The first camera's tab is in front and the first camera active.
    ASSERT_TRUE(waitFor([&] { return imageWindowOf(first) && imageWindowOf(first)->isVisible(); }));
    ASSERT_EQ(status->getActiveDevice(), first);

    auto tab = imageTabOf(second);
    ASSERT_TRUE(tab.first);
    QTest::mouseClick(tab.first, Qt::LeftButton, Qt::NoModifier, tab.first->tabRect(tab.second).center());
    EXPECT_TRUE(waitFor([&] { return status->getActiveDevice() == second; }, 5000)) << "a click on the tab";
    EXPECT_TRUE(waitFor([&] { return imageWindowOf(second) && showsLivePictures(imageWindowOf(second)); }));
    saveScreenshot(window(), "zeltoscope_second_image_tab_clicked");

    // The keyboard on the tab bar: back to the first camera's tab.
    tab = imageTabOf(first);
    tab.first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tab.first, tab.second < tab.first->currentIndex() ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_TRUE(waitFor([&] { return status->getActiveDevice() == first; }, 5000)) << "the arrow key on the tabs";

    // F8 stops the camera whose tab is in front, and only that one.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_F8);
    EXPECT_TRUE(waitFor([&] { return !status->isCameraGrabbing(first); }, 10000));
    EXPECT_TRUE(status->isCameraGrabbing(second));
    closeTwoCameras(cameras);
}

// A camera that fails on every frame writes its first failure at once, then
// one line a second that counts the others, into one entry replaced in
// place; its grab stop writes what is still counted.
TEST_F(Viewer, RepeatedGrabFailuresOfACameraCollapseIntoCountingLines)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    auto status = service<DR::ICameraStatusService>();
    auto* log = window()->findChild<ZS::CLoggingWidget*>();
    ASSERT_TRUE(log);
    const auto lines = [&](const QString& text) {
        int count = 0;
        for (int r = 0; r < log->model()->rowCount(); ++r)
            if (log->model()->item(r, 3)->text().contains(text))
                ++count;
        return count;
    };
    const QString name = camera->getFriendlyName();
    const QString failed = QStringLiteral("Image acquisition on \"%1\" failed! Error").arg(name);
    const QString counted =
        QStringLiteral("Image acquisition on \"%1\" failed 29 more times in the last second").arg(name);
    const int before = lines(failed);
    for (int i = 0; i < 30; ++i)
        emit status->cameraImageGrabFailed(camera);
    ASSERT_TRUE(waitFor([&] { return lines(counted) == 1; }, 10000)) << "the others counted in one line";
    EXPECT_EQ(lines(failed), before + 1) << "only the first is written at once";

    // A grab stop writes what is counted and ends the burst: the next
    // failure is written at once again.
    const QString onceMore = QStringLiteral("\"%1\" failed once more").arg(name);
    const int counts = lines(onceMore);
    emit status->cameraImageGrabFailed(camera);
    emit status->cameraGrabStopped(camera);
    EXPECT_TRUE(waitFor([&] { return lines(onceMore) == counts + 1; }));
    EXPECT_EQ(lines(counted), 0) << "the stop's count replaced the burst's counting entry";
    emit status->cameraImageGrabFailed(camera);
    EXPECT_TRUE(waitFor([&] { return lines(failed) == before + 2; }));
    emit status->cameraGrabStopped(camera);
    EXPECT_EQ(lines(onceMore), counts + 1);
}

// As many failures as 80 s of a failing 30 fps camera, over several seconds:
// one counting row, replaced each second, and a hint logged meanwhile stays
// among the top rows of the message log, in view.
TEST_F(Viewer, ARunOfFailuresKeepsOneCountingRowAndAHintLoggedMeanwhileInView)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    auto status = service<DR::ICameraStatusService>();
    ASSERT_TRUE(waitFor([] { return window() && window()->isVisible(); }));
    auto* log = window()->findChild<ZS::CLoggingWidget*>();
    ASSERT_TRUE(log);
    ASSERT_TRUE(waitFor([&] { return log->isVisible(); }));
    QStandardItemModel* model = log->model();
    const QString name = camera->getFriendlyName();
    const QString counting = QStringLiteral("Image acquisition on \"%1\" failed ").arg(name);
    const auto countingRows = [&](const QString& count) {
        QList<int> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString text = model->item(r, 3)->text();
            if (text.startsWith(counting + count) && text.contains(QLatin1String("more times in the last second")))
                rows << r;
        }
        return rows;
    };
    const QString hint =
        QStringLiteral("Problem: frames of \"%1\" are incomplete. Tip: lower the packet size.").arg(name);
    const auto hintRow = [&] {
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->item(r, 3)->text() == hint)
                return r;
        return -1;
    };
    int failures = 0;
    for (int second = 0; failures < 80 * 30; ++second) {
        // A count of its own each second, so that each update shows.
        const int now = 400 + second;
        for (int i = 0; i < now; ++i, ++failures)
            emit status->cameraImageGrabFailed(camera);
        if (second == 1)
            Core::Logging::log(Core::Logging::ELogLevel::Warning, hint, name);
        const QString count = QString::number(second == 0 ? now - 1 : now);
        ASSERT_TRUE(waitFor([&] { return !countingRows(count + QLatin1Char(' ')).isEmpty(); }, 30000))
            << "second " << second;
    }
    EXPECT_EQ(countingRows(QString()).size(), 1);
    const int row = hintRow();
    ASSERT_GE(row, 0);
    EXPECT_LT(row, 3);
    const QRect place = log->getWidget()->visualRect(model->index(row, 0));
    const QRect viewport = log->getWidget()->viewport()->rect();
    EXPECT_TRUE(viewport.contains(place.topLeft()))
        << "the hint is in view: at " << place.top() << " of " << viewport.height();
    saveScreenshot(window(), "zeltoscope_failure_run_and_hint");

    // The user clears the log while the run goes on: the run counts on in
    // one new row.
    service<ZS::ILoggingService>()->clearAll();
    ASSERT_EQ(model->rowCount(), 0);
    for (int second = 0; second < 3; ++second) {
        const int now = 700 + second;
        for (int i = 0; i < now; ++i)
            emit status->cameraImageGrabFailed(camera);
        ASSERT_TRUE(waitFor([&] { return !countingRows(QString::number(now) + QLatin1Char(' ')).isEmpty(); }, 30000))
            << "second " << second << " after the clear";
        EXPECT_EQ(countingRows(QString()).size(), 1) << "second " << second << " after the clear";
    }
    emit status->cameraGrabStopped(camera);
}

TEST_F(Viewer, ShutdownClosesGrabbingCamerasAndSavesTheLayout)
{
    const DR::CameraInfoPtr camera = firstCamera();
    ASSERT_TRUE(camera);
    auto status = service<DR::ICameraStatusService>();
    ASSERT_TRUE(ensureOpen(camera));
    status->setActiveDevice(camera);
    command(A_ZELTOSCOPE_CAMERA_START_GRAB)->trigger();
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(camera); }));
    TearDownTestSuite();
    QSettings settings;
    EXPECT_TRUE(settings.contains(C_WINDOWSTATE_GEOMETRY));
    EXPECT_TRUE(settings.contains(C_WINDOWSTATE_BARS));
    EXPECT_TRUE(settings.contains(C_WINDOWSTATE_PANELS));
    EXPECT_TRUE(settings.value("devicepicker/autoUpdate").toBool());
    EXPECT_EQ(settings.value("LogWindow/maxLogMessages").toInt(), 200);
    EXPECT_FALSE(status->isCameraGrabbing(camera));
}
