// The colour calibration in the viewer, its plug-ins loaded as the launcher
// loads them, on a virtual X server: the Devices pane's context menu offers
// "Color Calibrator" for the emulated colour camera and opens the wizard on
// its live chart. Pictures go to the build's tests folder.

#include "WizardPages.h"

#include <DeviceRoster/Services.h>
#include <Devicepicker/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;

namespace {

// The limits end hangs only: on two busy cores a grab takes seconds and the
// chart search over a minute.
bool waitFor(const std::function<bool()>& condition, int ms = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

QString screenshotPath(const char* name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOTS"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(QLatin1String(name));
}

void screenshot(QWidget* widget, const char* name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    screen->grabWindow(0).copy(area).save(screenshotPath(name));
}

QQuickView* wizardView()
{
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* view = qobject_cast<QQuickView*>(window))
            if (view->source().toString().contains(QLatin1String("Chromix")))
                return view;
    return nullptr;
}

} // namespace

TEST(ColorCalibratorInTheViewer, TheContextMenuOpensTheWizardOnTheLiveChart)
{
    QSettings().clear();
    Core::Plugin::PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VIEWER_PLUGINS"))});
    manager.loadPlugins();
    Core::Plugin::PluginInfo* plugin = manager.plugin(QStringLiteral("Chromafit"));
    ASSERT_NE(plugin, nullptr);
    ASSERT_FALSE(plugin->hasError()) << plugin->errorString().toStdString();
    auto initializer = manager.initializer();
    QMainWindow* window = initializer->getService<HX::IWindowService>()->mainWindow();
    ASSERT_TRUE(window);
    window->resize(1280, 900);
    ASSERT_TRUE(waitFor([&] { return window->isVisible(); }));

    // Right-click the emulated camera in the Devices pane.
    auto* tree = window->findChild<QTreeWidget*>();
    ASSERT_TRUE(tree);
    QTreeWidgetItem* cameraItem = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->parent() && (*it)->text(0).contains(QLatin1String("Emulation (")))
                cameraItem = *it;
        return cameraItem != nullptr;
    }));
    // Opened with a double click: the colour pipeline's version is read from
    // the open camera.
    const QPoint at = tree->visualItemRect(cameraItem).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    HX::IActionContainer* contextMenu = initializer->getService<HX::IMenuService>()->actionContainer(
        Core::CId(Plugin::Devicepicker::Constants::ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU));
    ASSERT_TRUE(contextMenu && contextMenu->menu());
    QAction* calibrator = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QAction* action : contextMenu->menu()->actions())
            if (action->text() == QLatin1String("Color Calibrator") && action->isVisible())
                calibrator = action;
        return calibrator != nullptr;
    })) << "the action shows for the emulated colour camera";

    bool wizardSeen = false;
    QTimer::singleShot(0, [&] {
        // Inside the context menu's and then the wizard's modal loops.
        QMetaObject::invokeMethod(calibrator, "trigger", Qt::QueuedConnection);
        QTimer::singleShot(300, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
    });
    QTimer::singleShot(200, [&] {
        QDialog* dialog = nullptr;
        if (!waitFor([&] {
                // The question whether to stop grabbing first: yes.
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Yes)->click();
                    return false;
                }
                dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && wizardView() != nullptr;
            }))
            return;
        QQuickView* view = wizardView();
        if (!view || !view->rootObject())
            return;
        wizardSeen = true;
        // The live chart, then the grid placed on it.
        if (!waitFor([&] { return showsLivePictureAfter(view, 0); }))
            ADD_FAILURE() << "the wizard shows no live chart";
        auto* model = view->rootContext()->contextProperty(QStringLiteral("qmlModelInterface")).value<QObject*>();
        QSignalSpy found(model, SIGNAL(autoChartFindFinished(bool)));
        QMetaObject::invokeMethod(view->rootObject(), "autoPositionGrid");
        if (!waitFor([&] { return !found.isEmpty(); }, 300000))
            ADD_FAILURE() << "the grid was not placed";
        const int picture = pictureNumber(view);
        if (!waitFor([&] { return showsLivePictureAfter(view, picture); }))
            ADD_FAILURE() << "no live chart after the grid was placed";
        screenshot(dialog, "chromafit_viewer_wizard.png");
        dialog->reject();
    });
    contextMenu->menu()->popup(tree->viewport()->mapToGlobal(at));
    ASSERT_TRUE(waitFor([&] { return wizardSeen && !QApplication::activeModalWidget(); }, 540000));
    screenshot(window, "chromafit_viewer_after.png");
    manager.shutdown();
    // The wizard's view and its QML engine went with the plug-in: left to
    // the application object's end, the engine's image reader kept the
    // process from ending.
    EXPECT_EQ(wizardView(), nullptr);
}
