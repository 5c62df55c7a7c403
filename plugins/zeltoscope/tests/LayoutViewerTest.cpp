// The main window's layout as a user meets it on a given screen: every
// plug-in of the viewer loaded, two emulated cameras. The program runs twice
// on the same settings: a first start (then one camera, two cameras, Reset
// Window Layout), and a restart on the layout the first run saved. The live
// image takes the middle of the window and at least half of its area.

#include "TestSupport.h"
#include "ViewerPlugins.h"

#include "CameraHandler.h"
#include "ZeltoscopeApp.h"

#include "Zeltoscope/Constants.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/IPlugin.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;
using namespace Plugin::Zeltoscope::Constants;

namespace {

class LayoutViewer : public ViewerPluginsTest
{
protected:
    void SetUp() override
    {
        // The first start begins on no settings at all, whatever an earlier
        // run of this program left in the folder the two runs share.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (test.rfind("FirstStart", 0) == 0) {
            QSettings().clear();
            const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
            if (!folder.isEmpty()) {
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
            }
        }
        loadViewer();
        // Questions are answered yes (Reset Window Layout asks first).
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->accept();
            }
        });
        m_closer.start(30);
        ASSERT_TRUE(waitFor([this] { return window() && window()->isVisible(); }));
    }
    void TearDown() override
    {
        m_closer.stop();
        unloadViewer();
    }
    // Camera `index` of the emulated ones, opened and grabbing.
    bool startCamera(int index) const
    {
        QList<DR::CameraInfoPtr> cameras;
        waitFor([&] {
            cameras.clear();
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& camera : layer->getCameraInfoList())
                    if (camera && camera->getModelName().contains(QLatin1String("Emulation")))
                        cameras.append(camera);
            return cameras.size() > index;
        });
        if (cameras.size() <= index || !handler()->openZeltoscopeControlledDevice(cameras.at(index), false))
            return false;
        auto status = service<DR::ICameraStatusService>();
        status->setActiveDevice(cameras.at(index));
        QAction* start = command(A_ZELTOSCOPE_CAMERA_START_GRAB);
        if (!waitFor([&] { return start->isEnabled(); }))
            return false;
        start->trigger();
        return waitFor([&] { return status->isCameraGrabbing(cameras.at(index)) && frontImageWindow(); });
    }
    // The image window in front in the central area, if one shows.
    QDockWidget* frontImageWindow() const
    {
        QMainWindow* area = service<HX::IWindowService>()->documentArea();
        if (!area)
            return nullptr;
        for (QDockWidget* dock : area->findChildren<QDockWidget*>())
            if (dock->isVisible() && area->rect().intersects(dock->geometry()) && dock->widget()
                && dock->widget()->objectName().startsWith(QLatin1String("Plugin.Zeltoscope.Picturepane")))
                return dock;
        return nullptr;
    }
    // The front image window's part of the main window's area, once the
    // layout has settled (it has when the image holds half of the window, or
    // not within the wait); it sits in the middle of the window.
    double imageShare(const char* picture) const
    {
        const auto share = [this] {
            QDockWidget* dock = frontImageWindow();
            if (!dock)
                return 0.0;
            return double(dock->width()) * dock->height() / (double(window()->width()) * window()->height());
        };
        waitFor([&] { return share() >= 0.5; });
        saveScreenshot(window(),
                       QStringLiteral("layout-%1x%2-%3")
                           .arg(screenSize().width())
                           .arg(screenSize().height())
                           .arg(QLatin1String(picture)));
        QDockWidget* dock = frontImageWindow();
        if (!dock)
            return 0.0;
        const QRect inWindow(dock->mapTo(window(), QPoint(0, 0)), dock->size());
        EXPECT_GT(inWindow.center().x(), window()->width() / 4) << picture;
        EXPECT_LT(inWindow.center().x(), window()->width() * 3 / 4) << picture;
        std::cout << picture << ": image window " << inWindow.width() << "x" << inWindow.height() << " of "
                  << window()->width() << "x" << window()->height() << ", " << int(share() * 100 + 0.5) << " %"
                  << std::endl;
        return share();
    }
    static QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

    QTimer m_closer;
};

} // namespace

TEST_F(LayoutViewer, FirstStartOneAndTwoCamerasAndAReset)
{
    ASSERT_FALSE(QSettings().contains(C_WINDOWSTATE_PANELS)) << "not a first start";
    // Most of the screen, centred.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(window()->width(), available.width() * 3 / 4);
    EXPECT_LE(std::abs(window()->geometry().center().x() - available.center().x()), 2);
    QMainWindow* middle = service<HX::IWindowService>()->documentArea();
    ASSERT_TRUE(middle);
    EXPECT_TRUE(waitFor([&] {
        return double(middle->width()) * middle->height() >= 0.5 * window()->width() * window()->height();
    })) << middle->width()
        << "x" << middle->height() << " of " << window()->width() << "x" << window()->height();
    saveScreenshot(window(),
                   QStringLiteral("layout-%1x%2-first-start").arg(screenSize().width()).arg(screenSize().height()));

    ASSERT_TRUE(startCamera(0));
    EXPECT_GE(imageShare("one-camera"), 0.5);
    ASSERT_TRUE(startCamera(1));
    EXPECT_GE(imageShare("two-cameras"), 0.5);

    // The Sharpness Indicator opened beside the image takes its own minimum
    // width, and the middle keeps half of the window's width.
    auto windows = service<HX::IWindowService>();
    QDockWidget* sharpness = windows->dockPanel(Core::CId("Focusgauge.Widget"));
    ASSERT_TRUE(sharpness);
    windows->showPanel(Core::CId("Focusgauge.Widget"), true);
    ASSERT_TRUE(waitFor([&] { return sharpness->isVisible(); }));
    EXPECT_TRUE(waitFor([&] {
        return sharpness->width() <= sharpness->minimumSizeHint().width() + 8
            && windows->documentArea()->width() >= window()->width() / 2 - 2;
    })) << sharpness->width()
        << " for " << sharpness->minimumSizeHint().width() << ", middle " << windows->documentArea()->width() << " of "
        << window()->width();
    saveScreenshot(
        window(),
        QStringLiteral("layout-%1x%2-sharpness-indicator").arg(screenSize().width()).arg(screenSize().height()));

    // The command works on the active window, as the user's would.
    window()->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == window(); }));
    command(A_ZELTOSCOPE_WINDOW_RESET_LAYOUT)->trigger();
    processFor(300);
    EXPECT_GE(imageShare("after-reset"), 0.5);
    // Shutting down saves the layout for the next start.
}

TEST_F(LayoutViewer, AfterARestart)
{
    ASSERT_TRUE(QSettings().contains(C_WINDOWSTATE_PANELS)) << "the first run saved no layout";
    // The pane in front holds its minimum again: the column does not go
    // below what the Devices pane needs.
    QDockWidget* devices = service<HX::IWindowService>()->dockPanel(Core::CId("Devicepicker.Widget"));
    ASSERT_TRUE(devices);
    ASSERT_TRUE(waitFor([&] { return devices->isVisible(); }));
    window()->resizeDocks({devices}, {50}, Qt::Horizontal);
    processFor(100);
    EXPECT_GE(devices->width(), devices->widget()->minimumSizeHint().width());
    // The saved layout brings the image back at half of the window's width
    // or more.
    EXPECT_GE(service<HX::IWindowService>()->documentArea()->width(), window()->width() / 2 - 2);
    ASSERT_TRUE(startCamera(0));
    EXPECT_GE(imageShare("restart-one-camera"), 0.5);
    ASSERT_TRUE(startCamera(1));
    EXPECT_GE(imageShare("restart-two-cameras"), 0.5);
}
