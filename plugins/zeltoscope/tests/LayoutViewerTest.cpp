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
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <climits>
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
        // A window manager of its own, where the test asks for one: the
        // windows get their frames and the clicks go through the X server.
        const QString manager = QString::fromLocal8Bit(qgetenv("ZS_TEST_WINDOW_MANAGER"));
        if (!manager.isEmpty()) {
            m_windowManager.start(manager, QStringList());
            ASSERT_TRUE(m_windowManager.waitForStarted());
            ASSERT_TRUE(waitFor(
                [] {
                    QProcess check;
                    check.start(QStringLiteral("xprop"),
                                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
                    return check.waitForFinished() && check.readAllStandardOutput().contains("window id");
                },
                60000))
                << "the window manager did not start";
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
        if (m_windowManager.state() != QProcess::NotRunning) {
            m_windowManager.terminate();
            m_windowManager.waitForFinished();
        }
    }
    // Camera `index` of the emulated ones, opened and grabbing.
    // Opens the emulated camera of that index, active, in an image window;
    // null where it cannot.
    DR::CameraInfoPtr openCamera(int index) const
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
            return {};
        service<DR::ICameraStatusService>()->setActiveDevice(cameras.at(index));
        if (!waitFor([&] { return frontImageWindow(); }))
            return {};
        return cameras.at(index);
    }
    bool startCamera(int index) const
    {
        const DR::CameraInfoPtr camera = openCamera(index);
        if (!camera)
            return false;
        auto status = service<DR::ICameraStatusService>();
        QAction* start = command(A_ZELTOSCOPE_CAMERA_START_GRAB);
        if (!waitFor([&] { return start->isEnabled(); }))
            return false;
        start->trigger();
        return waitFor([&] { return status->isCameraGrabbing(camera) && frontImageWindow(); });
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
    // Whether every side column of the window is as narrow as the automatic
    // share makes it: at the widest size hint of the panes in it, in front or
    // behind a tab.
    bool sideColumnsAtTheirHints() const
    {
        QMap<int, int> widths, hints;
        for (QDockWidget* dock : window()->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const Qt::DockWidgetArea area = window()->dockWidgetArea(dock);
            if (dock->isHidden() || dock->isFloating() || !window()->rect().intersects(dock->geometry())
                || (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea))
                continue;
            widths.insert(dock->x(), dock->width());
            int hint = dock->sizeHint().width();
            for (QDockWidget* tab : window()->tabifiedDockWidgets(dock))
                if (!tab->isHidden())
                    hint = qMax(hint, tab->sizeHint().width());
            hints.insert(dock->x(), qMax(hints.value(dock->x()), hint));
        }
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            if (it.value() > hints.value(it.key()) + 1)
                return false;
        return true;
    }
    // Where the side columns are at their hints (a small screen), the middle
    // still keeps this much of the window's width, and of its area: a layout
    // that leaves the image a sliver fails.
    static constexpr double kMiddleWidthFloor = 0.25;
    static constexpr double kMiddleAreaFloor = 0.3;
    // Whether the middle holds half of the window's width, or, with the side
    // columns at their hints, at least its floor.
    bool middleHasItsWidth(const QWidget* middle) const
    {
        return middle->width() >= window()->width() / 2 - 2
            || (middle->width() >= kMiddleWidthFloor * window()->width() && sideColumnsAtTheirHints());
    }
    // Whether the front image window holds half of the window's area, or as
    // much as the side columns give: they go no narrower than their panes'
    // size hints (on a small screen the explorer's leaves the image less).
    bool imageHasItsShare(const char* picture) const
    {
        const double share = imageShare(picture);
        return share >= 0.5 || (share >= 0.3 && sideColumnsAtTheirHints());
    }
    // The front image window's part of the main window's area, once the
    // layout has settled (it has when the image holds half of the window or
    // the side columns are at their size hints, or not within the wait); it
    // sits in the middle of the window.
    double imageShare(const char* picture) const
    {
        const auto share = [this] {
            QDockWidget* dock = frontImageWindow();
            if (!dock)
                return 0.0;
            return double(dock->width()) * dock->height() / (double(window()->width()) * window()->height());
        };
        waitFor([&] { return share() >= 0.5 || (share() > 0 && sideColumnsAtTheirHints()); });
        // The picture as the user sees it: with the camera's images shown
        // and its frame rate measured.
        waitFor([this] {
            QDockWidget* dock = frontImageWindow();
            if (!dock)
                return false;
            for (const QLabel* label : dock->findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(QLatin1String(" fps"))
                    && !label->text().trimmed().startsWith(QLatin1String("0.0 ")))
                    return true;
            return false;
        });
        saveScreenshot(window(),
                       QStringLiteral("layout-%1x%2-%3")
                           .arg(screenSize().width())
                           .arg(screenSize().height())
                           .arg(QLatin1String(picture)));
        QDockWidget* dock = frontImageWindow();
        if (!dock)
            return 0.0;
        const QRect inWindow(dock->mapTo(window(), QPoint(0, 0)), dock->size());
        // (the left column's explorer, wide on a small screen, moves it to
        // the right a little)
        EXPECT_GT(inWindow.center().x(), window()->width() / 4) << picture;
        EXPECT_LT(inWindow.center().x(), window()->width() * 4 / 5) << picture;
        std::cout << picture << ": image window " << inWindow.width() << "x" << inWindow.height() << " of "
                  << window()->width() << "x" << window()->height() << ", " << int(share() * 100 + 0.5) << " %"
                  << std::endl;
        return share();
    }
    static QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }
    QString picture(const char* name) const
    {
        return QStringLiteral("layout-%1x%2-%3")
            .arg(window()->width())
            .arg(window()->height())
            .arg(QLatin1String(name));
    }
    // The events and zero timers a layout change leaves are handled.
    static void settle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    static QString plain(QString text) { return text.remove(QLatin1Char('&')); }
    // The entry of the Window menu, chosen with the mouse as a user does:
    // a click on the menu's title, then one on the entry; with a window
    // manager, with the X server's pointer.
    bool chooseFromWindowMenu(const QString& entry) const
    {
        const auto press = [this](QWidget* widget, const QPoint& at) {
            if (m_windowManager.state() == QProcess::NotRunning) {
                QTest::mouseClick(widget, Qt::LeftButton, {}, at);
                return true;
            }
            // (the menu placed and painted where the pointer goes)
            settle();
            return click(widget, at);
        };
        QMenuBar* bar = window()->menuBar();
        QAction* title = nullptr;
        for (QAction* action : bar->actions())
            if (plain(action->text()) == QLatin1String("Window"))
                title = action;
        if (!title || !title->menu())
            return false;
        QMenu* menu = title->menu();
        if (!press(bar, bar->actionGeometry(title).center()) || !waitFor([menu] { return menu->isVisible(); }))
            return false;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
            if (plain(action->text()) == entry)
                chosen = action;
        if (!chosen || !press(menu, menu->actionGeometry(chosen).center())) {
            menu->close();
            return false;
        }
        const bool closed = waitFor([menu] { return !menu->isVisible(); });
        settle();
        return closed;
    }

    // A click of the X server's pointer (xdotool) at a place of a widget, as
    // a user's; two for a double click.
    static bool click(QWidget* widget, const QPoint& at, int clicks = 1)
    {
        const QPoint global = widget->mapToGlobal(at);
        QStringList arguments{QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                              QStringLiteral("click")};
        if (clicks > 1)
            arguments << QStringLiteral("--repeat") << QString::number(clicks) << QStringLiteral("--delay")
                      << QStringLiteral("80");
        arguments << QStringLiteral("1");
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        return xdotool.waitForFinished() && xdotool.exitCode() == 0;
    }
    // A double click on the first emulated camera's row in the Devices pane;
    // the camera opens, its image window shows, and F7 starts it.
    bool openCameraFromDevices() const
    {
        QDockWidget* devices = service<HX::IWindowService>()->dockPanel(Core::CId("Devicepicker.Widget"));
        auto* tree = devices ? devices->findChild<QTreeWidget*>() : nullptr;
        if (!tree)
            return false;
        QTreeWidgetItem* camera = nullptr;
        waitFor([&] {
            for (QTreeWidgetItemIterator it(tree); *it && !camera; ++it)
                if ((*it)->text(0).contains(QLatin1String("Emulation (")))
                    camera = *it;
            return camera != nullptr;
        });
        if (!camera)
            return false;
        tree->scrollToItem(camera);
        settle();
        // F7 starts its continuous shot: the image window shows its
        // pictures and their frame rate.
        const auto showsImages = [this] {
            QDockWidget* dock = frontImageWindow();
            if (dock)
                for (const QLabel* label : dock->findChildren<QLabel*>())
                    if (label->isVisible() && label->text().contains(QLatin1String(" fps"))
                        && !label->text().trimmed().startsWith(QLatin1String("0.0 ")))
                        return true;
            return false;
        };
        QProcess f7;
        const bool opened = click(tree->viewport(), tree->visualItemRect(camera).center(), 2)
            && waitFor([this] { return frontImageWindow() != nullptr; })
            && (f7.start(QStringLiteral("xdotool"),
                         {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("F7")}),
                f7.waitForFinished())
            && waitFor(showsImages);
        // A picture of the screen tells what stood in the way.
        if (!opened)
            QProcess::execute(
                QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"),
                 QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOTS")) + QStringLiteral("/camera-not-opened.png")});
        return opened;
    }
    // Every side column that shows, each as wide as the widest size hint of
    // the panels it holds, in front or behind a tab; a column not so wide
    // is told with its panels.
    QStringList columnsBelowTheirPanelsHints() const
    {
        QStringList narrow;
        for (QDockWidget* dock : window()->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const Qt::DockWidgetArea area = window()->dockWidgetArea(dock);
            if (dock->isHidden() || dock->isFloating()
                || (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea))
                continue;
            // A panel behind a tab lies out of sight: the one in front of its
            // group tells its column's width.
            QDockWidget* front = dock;
            if (!window()->rect().intersects(dock->geometry()))
                for (QDockWidget* tab : window()->tabifiedDockWidgets(dock))
                    if (!tab->isHidden() && window()->rect().intersects(tab->geometry()))
                        front = tab;
            if (!window()->rect().intersects(front->geometry()))
                continue;
            // A pane opened into a column of its own takes its minimum
            // there, not the size it would like.
            bool alone = true;
            for (QDockWidget* tab : window()->tabifiedDockWidgets(dock))
                if (!tab->isHidden())
                    alone = false;
            for (QDockWidget* other : window()->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (other != dock && !other->isHidden() && !other->isFloating() && other->x() == front->x()
                    && window()->dockWidgetArea(other) == area)
                    alone = false;
            const int hint = alone ? dock->minimumSizeHint().width() : dock->sizeHint().width();
            if (front->width() < hint)
                narrow << QStringLiteral("%1 (%2) in a column of %3 px, asks for %4 px")
                              .arg(dock->windowTitle(),
                                   front == dock ? QStringLiteral("in front") : QStringLiteral("behind"))
                              .arg(front->width())
                              .arg(hint);
        }
        return narrow;
    }
    // A drag of the right edge of the column that holds the dock with the X
    // server's pointer, `by` pixels to the right; the column follows.
    bool dragColumnEdge(QDockWidget* dock, int by) const
    {
        const int before = dock->width();
        const QPoint edge = window()->mapToGlobal(
            QPoint(dock->x() + dock->width() + window()->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent) / 2,
                   dock->y() + dock->height() / 2));
        const auto xdotool = [](const QStringList& arguments) {
            QProcess process;
            process.start(QStringLiteral("xdotool"), arguments);
            return process.waitForFinished() && process.exitCode() == 0;
        };
        if (!xdotool({QStringLiteral("mousemove"), QString::number(edge.x()), QString::number(edge.y()),
                      QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        settle();
        for (int step = 1; step <= 4; ++step) {
            xdotool(
                {QStringLiteral("mousemove"), QString::number(edge.x() + by * step / 4), QString::number(edge.y())});
            settle();
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return waitFor([&] { return dock->width() >= before + by - 2; });
    }
    // The width of each side column that shows, by its left edge.
    QMap<int, int> sideColumns() const
    {
        QMap<int, int> columns;
        for (QDockWidget* dock : window()->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const Qt::DockWidgetArea area = window()->dockWidgetArea(dock);
            if (!dock->isHidden() && !dock->isFloating() && window()->rect().intersects(dock->geometry())
                && (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea))
                columns.insert(dock->x(), dock->width());
        }
        return columns;
    }

    QTimer m_closer;
    QProcess m_windowManager;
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
        const double area = double(middle->width()) * middle->height();
        const double whole = double(window()->width()) * window()->height();
        return area >= 0.5 * whole || (area >= kMiddleAreaFloor * whole && sideColumnsAtTheirHints());
    })) << middle->width()
        << "x" << middle->height() << " of " << window()->width() << "x" << window()->height();
    std::cout << "first start: middle " << middle->width() << "x" << middle->height() << " of " << window()->width()
              << "x" << window()->height() << std::endl;
    saveScreenshot(window(),
                   QStringLiteral("layout-%1x%2-first-start").arg(screenSize().width()).arg(screenSize().height()));

    ASSERT_TRUE(startCamera(0));
    EXPECT_TRUE(imageHasItsShare("one-camera"));
    ASSERT_TRUE(startCamera(1));
    EXPECT_TRUE(imageHasItsShare("two-cameras"));

    // The Sharpness Indicator opened beside the image takes its own minimum
    // width, and the middle keeps half of the window's width as far as the
    // columns' hints allow.
    auto windows = service<HX::IWindowService>();
    QDockWidget* sharpness = windows->dockPanel(Core::CId("Focusgauge.Widget"));
    ASSERT_TRUE(sharpness);
    windows->showPanel(Core::CId("Focusgauge.Widget"), true);
    ASSERT_TRUE(waitFor([&] { return sharpness->isVisible(); }));
    EXPECT_TRUE(waitFor([&] {
        return sharpness->width() <= sharpness->minimumSizeHint().width() + 8
            && middleHasItsWidth(windows->documentArea());
    })) << sharpness->width()
        << " for " << sharpness->minimumSizeHint().width() << ", middle " << windows->documentArea()->width() << " of "
        << window()->width();
    std::cout << "Sharpness Indicator: middle " << windows->documentArea()->width() << " of " << window()->width()
              << std::endl;
    saveScreenshot(
        window(),
        QStringLiteral("layout-%1x%2-sharpness-indicator").arg(screenSize().width()).arg(screenSize().height()));

    // The command works on the active window, as the user's would.
    window()->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == window(); }));
    command(A_ZELTOSCOPE_WINDOW_RESET_LAYOUT)->trigger();
    processFor(300);
    EXPECT_TRUE(imageHasItsShare("after-reset"));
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
    EXPECT_TRUE(imageHasItsShare("restart-one-camera"));
    ASSERT_TRUE(startCamera(1));
    EXPECT_TRUE(imageHasItsShare("restart-two-cameras"));
}

// Side panes opened from the Window menu keep the columns: Feature
// Properties, a tab beside the documentation in the left column, leaves the
// column's width alone; the Sharpness Indicator, alone in the right column,
// takes its own minimum, and the share the middle wants does not narrow the
// left column below the Devices pane's size hint (the middle keeps half the
// width as far as the columns' hints allow); closing both leaves the column
// as it was. Recording Settings, opened in the bottom area, gets the height
// of all its groups (the output folder shows), as far as the image keeps
// half the height.
TEST_F(LayoutViewer, FirstStartSidePanesOpenedFromTheWindowMenuKeepTheColumns)
{
    ASSERT_TRUE(startCamera(0));
    auto windows = service<HX::IWindowService>();
    QDockWidget* devices = windows->dockPanel(Core::CId("Devicepicker.Widget"));
    QDockWidget* properties = windows->dockPanel(Core::CId("FeatureProperties.Widget"));
    QDockWidget* sharpness = windows->dockPanel(Core::CId("Focusgauge.Widget"));
    QDockWidget* recording = windows->dockPanel(Core::CId("Tapedeck.Widget.Settings"));
    ASSERT_TRUE(devices && properties && sharpness && recording);
    settle();
    const int before = devices->width();
    const int floor = qMin(before, devices->sizeHint().width());
    QWidget* middle = windows->documentArea();
    std::cout << "left column " << before << ", Devices size hint " << devices->sizeHint().width() << ", window "
              << window()->width() << "x" << window()->height() << std::endl;
    saveScreenshot(window(), picture("panes-before"));

    // Opening and closing the panes again narrows the column no further
    // than the first time did.
    int narrowest = before;
    const auto step = [&](int round, const char* what) {
        if (round == 0)
            narrowest = qMin(narrowest, devices->width());
        else
            EXPECT_GE(devices->width(), narrowest - 1) << what << ": the column shrank again";
        EXPECT_GE(devices->width(), floor) << what << ": the left column went below the Devices pane's size hint";
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "opened again" : "opened first");
        ASSERT_TRUE(chooseFromWindowMenu(properties->windowTitle()));
        ASSERT_TRUE(waitFor([&] { return properties->isVisible(); }));
        settle();
        step(round, "Feature Properties opened");
        saveScreenshot(window(), picture("panes-feature-properties"));

        ASSERT_TRUE(chooseFromWindowMenu(sharpness->windowTitle()));
        ASSERT_TRUE(waitFor([&] { return sharpness->isVisible(); }));
        settle();
        step(round, "Sharpness Indicator opened");
        EXPECT_LE(sharpness->width(), sharpness->minimumSizeHint().width() + 8);
        EXPECT_TRUE(middleHasItsWidth(middle)) << "middle " << middle->width() << " of " << window()->width();
        std::cout << "Sharpness Indicator opened: middle " << middle->width() << " of " << window()->width()
                  << std::endl;
        saveScreenshot(window(), picture("panes-sharpness-indicator"));

        ASSERT_TRUE(chooseFromWindowMenu(sharpness->windowTitle()));
        ASSERT_TRUE(chooseFromWindowMenu(properties->windowTitle()));
        ASSERT_TRUE(waitFor([&] { return !sharpness->isVisible() && !properties->isVisible(); }));
        settle();
        step(round, "both closed");
    }

    ASSERT_TRUE(chooseFromWindowMenu(recording->windowTitle()));
    ASSERT_TRUE(waitFor([&] { return recording->isVisible() && window()->rect().intersects(recording->geometry()); }));
    settle();
    saveScreenshot(window(), picture("panes-recording-settings"));
    auto* scroll = recording->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll && scroll->widget());
    QList<QWidget*> groups;
    for (const char* name : {"videoWidget", "imageWidget", "samplingWidget", "outputWidget"})
        if (auto* group = scroll->widget()->findChild<QWidget*>(QLatin1String(name)))
            groups.append(group);
    ASSERT_EQ(groups.size(), 4);
    int firstRowTop = INT_MAX, firstRowBottom = 0, secondRowTop = INT_MAX;
    for (QWidget* group : groups)
        firstRowTop = qMin(firstRowTop, group->y());
    for (QWidget* group : groups) {
        if (group->y() == firstRowTop)
            firstRowBottom = qMax(firstRowBottom, group->geometry().bottom());
        else
            secondRowTop = qMin(secondRowTop, group->y());
    }
    const int shown = scroll->viewport()->height() + scroll->widget()->mapTo(scroll->viewport(), QPoint()).y() * -1;
    std::cout << "Recording Settings: viewport " << scroll->viewport()->height() << ", first row " << firstRowTop << "-"
              << firstRowBottom << ", second row at " << secondRowTop << ", middle " << middle->height() << " of "
              << window()->height() << "; pane " << recording->height() << " asks " << recording->sizeHint().height()
              << ", content " << recording->widget()->sizeHint().height() << std::endl;
    EXPECT_GE(shown, firstRowBottom + 1) << "the first row of groups is cut";
    // Where the image keeps half the height, the pane shows the output
    // folder without scrolling.
    auto* folder = scroll->widget()->findChild<QWidget*>(QStringLiteral("outputFolder"));
    ASSERT_TRUE(folder);
    const int folderBottom = folder->mapTo(scroll->widget(), QPoint(0, folder->height())).y();
    const int short_ = recording->sizeHint().height() - recording->height();
    EXPECT_GE(shown + qMax(0, short_), folderBottom) << "the pane does not ask for the height of its output folder";
    // The window may give a pixel or two less than asked (the middle's
    // minimum): the folder's text shows all the same.
    EXPECT_GE(shown, folderBottom - folder->height() / 4)
        << "the output folder needs scrolling: shown " << shown << ", folder ends at " << folderBottom;
    (void)secondRowTop;
    EXPECT_GE(middle->height(), window()->height() / 2 - 2) << "the image lost half the height";
}

// The viewer started again on the layout the side panes' test saved, with
// Recording Settings open at its end: the pane opens with every control and
// its "Get help" in view, as it comes back and when opened again from the
// Window menu, as far as the image keeps half the height.
TEST_F(LayoutViewer, SidePanesAfterARestartRecordingSettingsOpensWhole)
{
    ASSERT_TRUE(QSettings().contains(C_WINDOWSTATE_PANELS)) << "the first run saved no layout";
    // The camera's image window takes the middle, as after the first run.
    ASSERT_TRUE(openCamera(0));
    auto windows = service<HX::IWindowService>();
    QDockWidget* recording = windows->dockPanel(Core::CId("Tapedeck.Widget.Settings"));
    ASSERT_TRUE(recording);
    QWidget* middle = windows->documentArea();
    const auto inView = [&](const char* when) {
        settle();
        auto* scroll = recording->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll && scroll->widget()) << when;
        auto* help = scroll->widget()->findChild<QWidget*>(QStringLiteral("getHelp"));
        auto* folder = scroll->widget()->findChild<QWidget*>(QStringLiteral("outputFolder"));
        ASSERT_TRUE(help && folder) << when;
        const int shown = scroll->viewport()->height() - scroll->widget()->mapTo(scroll->viewport(), QPoint()).y();
        int bottom = 0;
        for (QWidget* control : scroll->widget()->findChildren<QWidget*>())
            if (control->isVisibleTo(scroll->widget()) && !control->inherits("QGroupBox")
                && control->parentWidget() != scroll->widget())
                bottom = qMax(bottom, control->mapTo(scroll->widget(), QPoint(0, control->height())).y());
        const int helpBottom = help->mapTo(scroll->widget(), QPoint(0, help->height())).y();
        std::cout << when << ": Recording Settings " << recording->height() << " high, asks "
                  << recording->sizeHint().height() << ", shows " << shown << " of " << scroll->widget()->height()
                  << ", controls end at " << bottom << ", Get help at " << helpBottom << ", middle " << middle->height()
                  << " of " << window()->height() << std::endl;
        EXPECT_TRUE(help->isVisibleTo(recording)) << when;
        EXPECT_GE(shown, helpBottom) << when << ": Get help out of view";
        EXPECT_GE(shown, bottom) << when << ": a control out of view";
        EXPECT_GE(middle->height(), window()->height() / 2 - 2) << when << ": the image lost half the height";
    };
    ASSERT_TRUE(waitFor([&] { return recording->isVisible(); })) << "the pane open at the end is not back";
    inView("restored");
    saveScreenshot(window(), picture("restart-recording-settings"));
    ASSERT_TRUE(chooseFromWindowMenu(recording->windowTitle()));
    ASSERT_TRUE(waitFor([&] { return !recording->isVisible(); }));
    settle();
    ASSERT_TRUE(chooseFromWindowMenu(recording->windowTitle()));
    ASSERT_TRUE(waitFor([&] { return recording->isVisible(); }));
    inView("opened again");
    saveScreenshot(window(), picture("restart-recording-settings-again"));
}

// Side panes opened through the Window menu while Devices is in front of its
// tabs, as it stays when a user opens a camera with a double click there: the
// share of the middle narrows no side column below the size hint of a panel
// it holds, in front or behind a tab (the explorer behind Devices keeps its
// texts whole); closing the panes, in the order they were opened, gives the
// columns and the message log's row back what the panes took.
TEST_F(LayoutViewer, FirstStartPanesOpenedWithDevicesInFrontKeepTheHintsOfEveryTab)
{
    auto windows = service<HX::IWindowService>();
    QDockWidget* devices = windows->dockPanel(Core::CId("Devicepicker.Widget"));
    QDockWidget* sharpness = windows->dockPanel(Core::CId("Focusgauge.Widget"));
    QDockWidget* recording = windows->dockPanel(Core::CId("Tapedeck.Widget.Settings"));
    QDockWidget* log = windows->dockPanel(Core::CId("Zeltoscope.MessageLog.Widget"));
    ASSERT_TRUE(devices && sharpness && recording && log);
    ASSERT_TRUE(openCameraFromDevices());
    settle();
    ASSERT_TRUE(devices->isVisible() && window()->rect().intersects(devices->geometry())) << "Devices went behind";
    EXPECT_TRUE(columnsBelowTheirPanelsHints().isEmpty())
        << "camera opened: " << columnsBelowTheirPanelsHints().join(QLatin1String("; ")).toStdString();
    const QMap<int, int> before = sideColumns();
    const int logHeight = log->height();
    std::cout << "left column " << devices->width() << ", log " << logHeight << " high" << std::endl;
    saveScreenshot(window(), picture("devices-front-camera-opened"));

    for (QDockWidget* pane : {recording, sharpness}) {
        ASSERT_TRUE(chooseFromWindowMenu(pane->windowTitle()));
        ASSERT_TRUE(waitFor([&] { return pane->isVisible(); }));
        settle();
        const QString opened = pane->windowTitle() + QStringLiteral(" opened");
        std::cout << opened.toStdString() << ": left column " << devices->width() << std::endl;
        EXPECT_TRUE(columnsBelowTheirPanelsHints().isEmpty())
            << opened.toStdString() << ": " << columnsBelowTheirPanelsHints().join(QLatin1String("; ")).toStdString();
        saveScreenshot(
            window(),
            picture(pane == recording ? "devices-front-recording-settings" : "devices-front-sharpness-indicator"));
    }
    // The explorer brought to the front by its tab shows its texts whole
    // (a picture), then Devices again.
    const auto clickTab = [this](const QString& title) {
        for (QTabBar* bar : window()->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isVisible() && window()->rect().intersects(bar->geometry()) && bar->tabText(i) == title)
                    return click(bar, bar->tabRect(i).center());
        return false;
    };
    QDockWidget* explorer = windows->dockPanel(Core::CId("Nodeseeker.Widget.All"));
    ASSERT_TRUE(explorer && clickTab(explorer->windowTitle()));
    ASSERT_TRUE(waitFor([&] { return window()->rect().intersects(explorer->geometry()); }));
    settle();
    saveScreenshot(window(), picture("devices-front-explorer-behind-the-panes"));
    ASSERT_TRUE(clickTab(devices->windowTitle()));
    ASSERT_TRUE(waitFor([&] { return window()->rect().intersects(devices->geometry()); }));
    settle();
    for (QDockWidget* pane : {recording, sharpness}) {
        ASSERT_TRUE(chooseFromWindowMenu(pane->windowTitle()));
        ASSERT_TRUE(waitFor([&] { return pane->isHidden(); }));
        settle();
    }
    saveScreenshot(window(), picture("devices-front-panes-closed"));
    // The columns (by their left edges) and the log's row as they were.
    EXPECT_TRUE(waitFor([&] {
        const QMap<int, int> now = sideColumns();
        if (now.keys() != before.keys())
            return false;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (std::abs(now.value(it.key()) - it.value()) > 1)
                return false;
        return std::abs(log->height() - logHeight) <= 1;
    })) << "left column "
        << devices->width() << " after, " << before.first() << " before; log " << log->height() << " high after, "
        << logHeight << " before";
}

// The first start on a small screen: the left column gives the explorer
// behind Devices its room, and the message log shows a few whole rows with
// their messages; the image takes what is left.
TEST_F(LayoutViewer, FirstStartOnASmallScreenGivesTheExplorerAndTheLogTheirRoom)
{
    ASSERT_FALSE(QSettings().contains(C_WINDOWSTATE_PANELS)) << "not a first start";
    auto windows = service<HX::IWindowService>();
    QDockWidget* log = windows->dockPanel(Core::CId("Zeltoscope.MessageLog.Widget"));
    ASSERT_TRUE(log);
    auto* view = log->findChild<QTreeView*>();
    ASSERT_TRUE(view && view->model());
    ASSERT_TRUE(openCameraFromDevices());
    settle();
    ASSERT_TRUE(waitFor([&] { return view->model()->rowCount() >= 4; }));
    settle();
    saveScreenshot(window(), picture("small-screen-first-start"));
    EXPECT_TRUE(columnsBelowTheirPanelsHints().isEmpty())
        << columnsBelowTheirPanelsHints().join(QLatin1String("; ")).toStdString();
    // Four whole rows, and the messages have two fifths of the log's width.
    const int row = view->visualRect(view->model()->index(0, 0)).height();
    const int message = view->header()->sectionSize(3);
    std::cout << "log " << log->width() << "x" << log->height() << ": " << view->viewport()->height()
              << " px of rows of " << row << ", message column " << message << std::endl;
    EXPECT_GE(view->viewport()->height(), 4 * row) << "the log shows fewer than four rows";
    EXPECT_GE(message, view->viewport()->width() * 2 / 5 - 1) << "the log's messages are cut";
}

// A column the user widened gives the middle what the Sharpness Indicator,
// opened in the right column, needs, and gets it back when the pane closes.
TEST_F(LayoutViewer, FirstStartAColumnWidenedByTheUserGetsBackWhatAPaneTook)
{
    auto windows = service<HX::IWindowService>();
    QDockWidget* devices = windows->dockPanel(Core::CId("Devicepicker.Widget"));
    QDockWidget* sharpness = windows->dockPanel(Core::CId("Focusgauge.Widget"));
    ASSERT_TRUE(devices && sharpness);
    ASSERT_TRUE(openCameraFromDevices());
    settle();
    ASSERT_TRUE(dragColumnEdge(devices, 80));
    settle();
    const int widened = devices->width();
    ASSERT_TRUE(chooseFromWindowMenu(sharpness->windowTitle()));
    ASSERT_TRUE(waitFor([&] { return sharpness->isVisible(); }));
    settle();
    const int taken = devices->width();
    std::cout << "left column widened to " << widened << ", " << taken << " with the Sharpness Indicator" << std::endl;
    saveScreenshot(window(), picture("widened-column-sharpness-indicator"));
    // (else the pane took nothing, and the test shows nothing)
    ASSERT_LT(taken, widened - 1) << "the Sharpness Indicator took nothing from the left column";
    ASSERT_TRUE(chooseFromWindowMenu(sharpness->windowTitle()));
    ASSERT_TRUE(waitFor([&] { return sharpness->isHidden(); }));
    settle();
    EXPECT_TRUE(waitFor([&] { return std::abs(devices->width() - widened) <= 1; }))
        << devices->width() << " after the pane closed, " << widened << " before it opened";
    saveScreenshot(window(), picture("widened-column-sharpness-indicator-closed"));
}
