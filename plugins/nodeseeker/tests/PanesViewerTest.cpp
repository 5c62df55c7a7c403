// The feature panes and the use-case explorer in the viewer, loaded through
// the plug-in manager as the launcher loads them, with an emulated camera
// opened by a double click in the Devices pane.

#include "TestSupport.h"

#include "DocWindow.h"
#include "NodetreeWidget.h"
#include "PropertiesWindow.h"
#include "devicepickerwidget.h"
#include "devicepickerwidget_ui.h"
#include "internal/legacy/NodetreeDelegate.h"
#include "internal/legacy/NodetreeItem.h"
#include "internal/legacy/NodetreeProxyModel.h"
#include "internal/legacy/NodetreeWidget.h"
#include "internal/model/FeatureTableModel.h"
#include "internal/view/FeatureOptionsMenu.h"
#include "internal/view/FeatureTableView.h"
#include "src/NodeseekerWidget.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginService.h>
#include <Widgetry/NodetreeView.h>
#include <Widgetry/NodetreeWidget.h>
#include <ZsTest/Wheel.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QQuickView>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;
using Plugin::Nodeseeker::Internal::Model::CFeatureTableModel;

namespace {

// Runs every test against one viewer that is loaded once for the suite, so windows, panes and the
// camera carry over from test to test. The helpers build on each other: service() asks the plug-in
// manager for an interface, window() and find() reach the widgets through it, and openCamera() and
// explorerPanel() give a test the camera and the pane it works on. Since state is shared, a test
// that floats a dock or ticks a box affects those that run after it.
class PanesViewer : public ::testing::Test
{
protected:
    // Settings and environment are put in order before the plug-ins load, because panes read their
    // settings while they are being constructed.
    static void SetUpTestSuite()
    {
        // Without this, choices stored by an earlier run, such as the feature tree's polling
        // state, would change what the tests see.
        QSettings().clear();
        qunsetenv("ZELTO_MIRROX");
        s_manager = new Core::Plugin::PluginService(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        // The plug-in directory comes from the ZS_VIEWER_PLUGINS environment variable, which has
        // to be set before the suite starts.
        s_manager->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VIEWER_PLUGINS"))});
        s_manager->loadPlugins();
        // Error boxes neither block nor pass unnoticed.
        s_closer = new QTimer;
        QObject::connect(s_closer, &QTimer::timeout, [] {
            // The timer also fires inside the nested event loop of a modal dialog, so a dialog
            // opened by exec() is closed and the test gets control back. A message box fails the
            // running test with its text, while other modal widgets are closed without a failure.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    ADD_FAILURE() << box->text().toStdString();
                modal->close();
            }
        });
        s_closer->start(30);
    }
    static void TearDownTestSuite()
    {
        delete s_closer;
        // The plug-ins are shut down while the manager still exists; deleting the manager comes
        // last.
        s_manager->shutdown();
        delete s_manager;
    }
    template <class T>
    static QSharedPointer<T> service()
    {
        return s_manager->initializer()->getService<T>();
    }
    static QMainWindow* window() { return service<HX::IWindowService>()->mainWindow(); }
    template <class T>
    static T* find()
    {
        return window()->findChild<T*>();
    }
    // Opens the emulated camera as a user would and returns its info. A null pointer comes back
    // when no emulated camera turns up in the Devices tree. When the camera is already open from a
    // previous test, the wait at the end can succeed at once, so each test may call this without
    // closing the camera first.
    static DR::CameraInfoPtr openCamera()
    {
        auto* picker = find<CDevicepickerWidget>();
        QTreeWidget* tree = picker->form()->treeWidget;
        QTreeWidgetItem* item = nullptr;
        // The device list may fill only after the viewer has started, so the tree is searched
        // again on each poll. Only items with a parent count, which leaves out top-level entries,
        // and when several match, the last one is taken.
        waitFor([&] {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->parent() && (*it)->text(0).contains(QLatin1String("Emulation (")))
                    item = *it;
            return item != nullptr;
        });
        if (!item)
            return {};
        // The item's rectangle is in viewport coordinates, which is why the clicks go to the
        // viewport and not to the tree itself.
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        auto status = service<DR::ICameraStatusService>();
        DR::CameraInfoPtr camera;
        // The active device is read anew on each poll, because it may change only after the double
        // click was handled. Being active is not enough: the camera must also be reported as open.
        waitFor([&] {
            camera = status->getActiveDevice().dynamicCast<DR::ICameraInfo>();
            return camera && status->isDeviceOpen(camera);
        });
        return camera;
    }
    // Finds a use-case explorer pane by its dock id. The pane is either the dock's widget itself
    // or sits somewhere below it, so both are tried. The result is null when there is no such dock
    // or it holds no explorer pane.
    static Plugin::Nodeseeker::CNodetreeWidget* explorerPanel(const char* id)
    {
        QDockWidget* dock = service<HX::IWindowService>()->dockPanel(Core::CId(id));
        if (!dock)
            return nullptr;
        if (auto* panel = qobject_cast<Plugin::Nodeseeker::CNodetreeWidget*>(dock->widget()))
            return panel;
        return dock->findChild<Plugin::Nodeseeker::CNodetreeWidget*>();
    }
    // Lets events run for a moment before the picture is taken, so that pending layout and paint
    // work is done.
    static void shoot(QWidget* widget, const char* name)
    {
        processFor(300);
        saveScreenshot(widget, QString::fromLatin1(name));
    }

    static Core::Plugin::PluginService* s_manager;
    static QTimer* s_closer;
};

Core::Plugin::PluginService* PanesViewer::s_manager = nullptr;
QTimer* PanesViewer::s_closer = nullptr;

} // namespace

// First, while the camera still has its start-up settings: a reset brings
// them back, so the camera's feature stream is the same afterwards.
TEST_F(PanesViewer, ExecutingAResetInTheTableClosesTheCameraAndNothingElse)
{
    DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    auto parameters = service<DR::IDeviceParameterService>();
    // The whole camera state as text. It is compared with the same text after the camera was
    // opened again, which shows that the reset left the start-up settings in place.
    const QString before = parameters->getTunables(camera)->saveFeatureStreamToString(QStringLiteral("@CameraDevice"));
    ASSERT_FALSE(before.isEmpty());
    auto* all = explorerPanel("Nodeseeker.Widget.All");
    // The lambda checks the pane itself too, so a missing pane ends in a failed assertion and not
    // in a null access.
    ASSERT_TRUE(waitFor([&] { return all && all->activeWidget(); }));
    Plugin::Nodeseeker::Legacy::NodetreeWidget* device = all->activeWidget();
    ASSERT_TRUE(device->selectCategory("@CameraDevice/DeviceControl"));
    CFeatureTableModel* table = device->table()->featureModel();
    // The last argument is the column: 0 is the feature's name and 1 its value, where the
    // command's button sits.
    const QModelIndex reset = table->findItemByFullName("@CameraDevice/DeviceReset", nullptr, 1);
    ASSERT_TRUE(reset.isValid());
    // The command's button in its value cell, clicked as a user does.
    QAbstractButton* button = nullptr;
    // The view shows the proxy model, so the index from the feature model has to be mapped before
    // the view can find its cell widget. The button may be created later than the row, hence the
    // wait.
    ASSERT_TRUE(waitFor([&] {
        button = qobject_cast<QAbstractButton*>(
            device->table()->indexWidget(device->table()->proxy()->mapFromSource(reset)));
        return button != nullptr;
    }));
    QTest::mouseClick(button, Qt::LeftButton);
    auto status = service<DR::ICameraStatusService>();
    ASSERT_TRUE(waitFor([&] { return !status->isDeviceOpen(camera); }));
    EXPECT_TRUE(waitFor([&] { return all->activeWidget() == nullptr; })) << "the closed camera's table is gone";
    // A child of a hidden widget never reports itself as visible, so a hidden pane is accepted in
    // place of a visible placeholder.
    EXPECT_TRUE(waitFor([&] { return all->placeholder()->isVisible() || !all->isVisible(); }));

    // The viewer goes on: the camera opens again, as it was at the start.
    camera = openCamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(parameters->getTunables(camera)->saveFeatureStreamToString(QStringLiteral("@CameraDevice")), before);
}

// Selecting a feature in the tree is the only input here; the documentation and properties panes
// have to follow that selection on their own.
TEST_F(PanesViewer, FeaturesDocumentationAndPropertiesFollowTheCamera)
{
    auto windows = service<HX::IWindowService>();
    for (const char* id : {"Nodetree.Widget", "FeautreDocumentation.Widget", "FeatureProperties.Widget"})
        ASSERT_NE(windows->dockPanel(Core::CId(id)), nullptr) << id;
    windows->showPanel(Core::CId("Nodetree.Widget"), true);
    windows->showPanel(Core::CId("FeatureProperties.Widget"), true);
    window()->resize(1560, 960);
    // The panes are checked and photographed on screen, so the main window has to be shown first.
    window()->show();
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);

    auto* pane = find<Plugin::Nodetree::CNodetreeWidget>();
    ASSERT_NE(pane, nullptr);
    // The pane shows a tree only after the device was registered with it, which can come after the
    // camera is reported open.
    ASSERT_TRUE(waitFor([&] { return pane->shownTree() != nullptr; }));
    ::NodetreeWidget* tree = pane->shownTree();
    auto* extension = tree->getFeatureExtension();
    const QModelIndex gain = extension->findItemByFullName("@CameraDevice/Gain", nullptr, 0);
    ASSERT_TRUE(gain.isValid());
    // Walks from the feature's parent up to the top level and expands each node, since a row is
    // only visible when all its ancestors are expanded.
    for (QModelIndex up = gain.parent(); up.isValid(); up = up.parent())
        tree->nodetreeView()->expand(up);
    // Making the index current is what a click on the row does, and it starts the update of the
    // other two panes.
    tree->nodetreeView()->setCurrentIndex(gain);
    // Each pane on its own, large enough to read.
    for (const char* id : {"Nodetree.Widget", "FeautreDocumentation.Widget", "FeatureProperties.Widget"}) {
        QDockWidget* dock = windows->dockPanel(Core::CId(id));
        // The docks stay floating when the test ends; a later test that needs the pane inside the
        // main window has to dock it again.
        dock->setFloating(true);
        dock->resize(640, 620);
    }

    auto* doc = find<DocWindow>();
    // The page is filled some time after the selection, so its text is polled. The sample call
    // names the feature, which proves that the page belongs to Gain and not to an earlier
    // selection.
    ASSERT_TRUE(waitFor([&] { return doc->browser()->toPlainText().contains("camera.Gain.SetValue("); }))
        << doc->browser()->toPlainText().toStdString();
    auto* properties = find<PropertiesWindow>();
    // Waiting for more than ten rows makes sure the table is filled before its first row is read,
    // as item() returns null for a cell without content.
    ASSERT_TRUE(waitFor([&] { return properties->table()->rowCount() > 10; }));
    EXPECT_EQ(properties->table()->item(0, 0)->text(), "Value");
    shoot(window(), "panes_main_window");
    shoot(pane, "panes_features");
    shoot(doc, "panes_documentation_gain");
    shoot(properties, "panes_properties_gain");

    // An enumeration's page lists its values.
    const QModelIndex pixelFormat = extension->findItemByFullName("@CameraDevice/PixelFormat", nullptr, 0);
    tree->nodetreeView()->expand(pixelFormat.parent());
    tree->nodetreeView()->setCurrentIndex(pixelFormat);
    // This heading is waited for because the Gain page is still shown right after the selection
    // changes.
    ASSERT_TRUE(waitFor([&] { return doc->browser()->toPlainText().contains("Possible Values"); }));
    EXPECT_TRUE(doc->browser()->toPlainText().contains("EnumEntry_PixelFormat_Mono8"));
    shoot(doc, "panes_documentation_pixelformat");
}

TEST_F(PanesViewer, ExplorerShowsTreeAndTableAndEditsTheCamera)
{
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    auto* all = explorerPanel("Nodeseeker.Widget.All");
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(waitFor([&] { return all->activeWidget() != nullptr; }));
    Plugin::Nodeseeker::Legacy::NodetreeWidget* device = all->activeWidget();
    // The table shows the features of the chosen category, so the category has to be selected
    // before Gain can be looked for.
    ASSERT_TRUE(device->selectCategory("@CameraDevice/AnalogControl"));
    CFeatureTableModel* table = device->table()->featureModel();
    ASSERT_TRUE(waitFor([&] { return table->features().contains("@CameraDevice/Gain"); }))
        << table->features().join(",").toStdString();

    // Editing the value cell writes to the camera; the cell reads it back.
    const QModelIndex value = table->findItemByFullName("@CameraDevice/Gain", nullptr, 1);
    // The value goes in as text, as a cell editor would hand it over, and the model turns it into
    // a number for the camera.
    EXPECT_TRUE(table->setData(value, QStringLiteral("7.5"), Qt::EditRole));
    // The value is read through the parameter service and not from the table, so a table that only
    // changed its own text would fail here. 7.5 has an exact binary form, so no rounding gets in
    // the way.
    auto gain = service<DR::IDeviceParameterService>()
                    ->getTunables(camera)
                    ->get(QStringLiteral("@CameraDevice/Gain"))
                    .dynamicCast<Tunables::IFloatParameter>();
    EXPECT_DOUBLE_EQ(gain->getValue(), 7.5);
    // Only the start of the text is compared, as the cell may show further digits: "7.5" and
    // "7.50000" both pass.
    EXPECT_TRUE(waitFor([&] { return value.data().toString().startsWith("7.5"); }))
        << value.data().toString().toStdString();

    // Search marks hits whatever their case.
    device->searchLine()->setText("GAIN");
    EXPECT_FALSE(device->table()->getHighlighter()->getIndiceesToHighlight("Gain").isEmpty());
    // A use case marks its features in the table and its categories in the
    // tree.
    const int brightness = device->useCaseBox()->findText("Controlling the brightness");
    // findText() returns -1 for an unknown text. Index 0 is refused as well, so the use case has
    // to come after the first entry of the box.
    ASSERT_GT(brightness, 0);
    device->useCaseBox()->setCurrentIndex(brightness);
    ASSERT_TRUE(device->selectCategory("@CameraDevice/AcquisitionControl"));
    const QModelIndex exposure = table->findItemByFullName("@CameraDevice/ExposureTime", nullptr, 0);
    ASSERT_TRUE(exposure.isValid());
    // The highlight is read through the model's own role, so the check does not depend on the
    // colour or font the view draws.
    EXPECT_TRUE(exposure.data(Plugin::Nodeseeker::Legacy::IsHighlightedRole).toBool());
    window()->resize(1560, 960);
    shoot(all, "explorer_all");

    auto* basic = explorerPanel("Nodeseeker.Widget.Basic");
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(basic->activeWidget(), nullptr);
    // value(0) gives an empty string for an empty list, so a table without features fails the
    // comparison and does not crash.
    EXPECT_EQ(basic->activeWidget()->table()->featureModel()->features().value(0), "@CameraDevice/Width");
    // Basic features this camera lacks are left out of the table until the
    // user asks for unavailable features.
    const int abs = basic->activeWidget()->table()->featureModel()->features().indexOf("@CameraDevice/ExposureTimeAbs");
    // The missing feature is still in the model's list; only the view leaves it out. Its index in
    // that list therefore has to be valid before the row in the view is asked for.
    ASSERT_GE(abs, 0);
    // A negative view row means that the row is filtered out. Ticking the box has to give the same
    // feature a row of 0 or more.
    EXPECT_LT(basic->activeWidget()->table()->viewRowOf(abs), 0);
    basic->activeWidget()->unavailableBox()->setChecked(true);
    EXPECT_GE(basic->activeWidget()->table()->viewRowOf(abs), 0);
    // Ticked off again so that the screenshot and the tests that follow find the pane in its usual
    // state.
    basic->activeWidget()->unavailableBox()->setChecked(false);
    service<HX::IWindowService>()->showPanel(Core::CId("Nodeseeker.Widget.Basic"), true);
    shoot(basic, "explorer_basic");
}

// The viewer leaves the wheel over a value the user has not picked to the
// table around it: the pixel format stays.
TEST_F(PanesViewer, TheWheelOverAValueWithoutFocusChangesNothing)
{
    window()->show();
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    auto* all = explorerPanel("Nodeseeker.Widget.All");
    ASSERT_TRUE(waitFor([&] { return all && all->activeWidget(); }));
    Plugin::Nodeseeker::Legacy::NodetreeWidget* device = all->activeWidget();
    ASSERT_TRUE(device->selectCategory("@CameraDevice/ImageFormatControl"));
    const QModelIndex cell =
        device->table()->featureModel()->findItemByFullName("@CameraDevice/PixelFormat", nullptr, 1);
    ASSERT_TRUE(cell.isValid());
    // The view may replace or delete its cell widgets while events run. A QPointer then turns
    // null, so the later wait can notice this and does not touch a deleted box.
    QPointer<QComboBox> box;
    ASSERT_TRUE(waitFor([&] {
        box = qobject_cast<QComboBox*>(device->table()->indexWidget(device->table()->proxy()->mapFromSource(cell)));
        return box != nullptr;
    }));
    auto format =
        service<DR::IDeviceParameterService>()->getTunables(camera)->get(QStringLiteral("@CameraDevice/PixelFormat"));
    // Both the camera's value and the box's index are kept, because a changed box that had not yet
    // reached the camera would be a failure too.
    const QString before = format->toString();
    const int shown = box->currentIndex();
    // There must be an entry after the shown one. With a single entry the index is 0 and 0 + 1 < 1
    // is false: the wheel could not move the box anyway, and an unchanged index would prove
    // nothing.
    ASSERT_LT(shown + 1, box->count());
    // The pane on its own, large enough to show the box whole.
    QDockWidget* dock = service<HX::IWindowService>()->dockPanel(Core::CId("Nodeseeker.Widget.All"));
    dock->setFloating(true);
    dock->resize(640, 620);
    // The visible part has to cover the whole box. If it were cut off or scrolled away, the wheel
    // event could land on another widget and the test would pass without testing the box.
    ASSERT_TRUE(waitFor([&] { return box && box->visibleRegion().boundingRect() == box->rect(); }));
    QWidget* under = turnWheel(box, -1);
    // The event may go to a child of the box, such as its line edit, so the box and its
    // descendants are both accepted.
    ASSERT_TRUE(under == box || box->isAncestorOf(under)) << "the box is in sight";
    EXPECT_EQ(box->currentIndex(), shown);
    // The wheel must not give the box the focus either, or the next turn would count as one over a
    // picked value.
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(format->toString(), before);
    // Docked again, as the main window is shared with the tests that run afterwards.
    dock->setFloating(false);
}

TEST_F(PanesViewer, EditFeatureTabsMakesAUserTab)
{
    ASSERT_TRUE(openCamera());
    auto* all = explorerPanel("Nodeseeker.Widget.All");
    ASSERT_TRUE(waitFor([&] { return all && all->activeWidget(); }));
    all->activeWidget()->addFavoriteButton()->click();
    QQuickView* options = nullptr;
    // The options dialog is a top-level Qt Quick window and no child of the main window, so
    // findChild() cannot reach it and the application's windows are searched.
    for (QWindow* w : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickView*>(w))
            options = quick;
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    // The dialog's logic lives in the root item of its Qt Quick scene, and the test drives that
    // object directly in place of clicking through the scene.
    auto* menu = qobject_cast<Plugin::Nodeseeker::Internal::View::CFeatureOptionsMenu*>(options->rootObject());
    ASSERT_NE(menu, nullptr);
    // The name holds an ampersand on purpose, to check how it is written in the menu entry further
    // down. Index 1 is the tab whose pane has the id ending in User1.
    menu->onNameChanged(1, "Exposure & gain");
    menu->onAddFeature(1, "@CameraDevice/ExposureTime");
    menu->onAddFeature(1, "@CameraDevice/Gain");
    menu->setUserTabIndex(1);
    processFor(300);
    if (!qEnvironmentVariableIsEmpty("ZS_SCREENSHOTS"))
        options->grabWindow().save(qEnvironmentVariable("ZS_SCREENSHOTS") + "/explorer_edit_feature_tabs.png");
    // The method is called by name through the meta-object system. Caller and object live in the
    // same thread, so the call has finished when the next line checks that the window is gone.
    QMetaObject::invokeMethod(menu, "add");
    EXPECT_FALSE(options->isVisible());

    auto* user = explorerPanel("Nodeseeker.Widget.User1");
    ASSERT_NE(user, nullptr);
    // The order counts as well: the features have to appear in the order in which they were added.
    EXPECT_EQ(user->userTabFeatures(), QStringList({"@CameraDevice/ExposureTime", "@CameraDevice/Gain"}));
    QAction* entry = user->userTabMenuAction();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(entry->isChecked());
    // In an action's text a single ampersand marks the mnemonic, so the one in the tab's name has
    // to be doubled to be shown: "Exposure & gain" becomes "Exposure && gain".
    EXPECT_EQ(entry->text(), QString::fromUtf8("Features \u2013 Exposure && gain"));
    ASSERT_NE(user->activeWidget(), nullptr);
    EXPECT_EQ(user->activeWidget()->table()->featureModel()->rowCount(), 2);
    shoot(user, "explorer_user_tab");
}

namespace {
// Held outside the test because a Qt message handler is a plain function and cannot capture local
// variables.
QStringList g_warnings;
// While installed, this takes the place of the previous handler: warnings are stored for the check
// at the end of the test, and other messages are dropped.
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
}
} // namespace

TEST_F(PanesViewer, CopyCameraFeaturesCopiesThePaneTheUserWorksIn)
{
    auto windows = service<HX::IWindowService>();
    windows->showPanel(Core::CId("Nodetree.Widget"), true);
    // An earlier test leaves this pane floating. Here it has to be part of the main window, so
    // that the focus moves between panes of one window.
    windows->dockPanel(Core::CId("Nodetree.Widget"))->setFloating(false);
    window()->show();
    ASSERT_TRUE(openCamera());
    auto* all = explorerPanel("Nodeseeker.Widget.All");
    auto* pane = find<Plugin::Nodetree::CNodetreeWidget>();
    ASSERT_TRUE(waitFor([&] { return all && all->activeWidget() && pane && pane->shownTree(); }));
    HX::IActionContainer* cameraMenu =
        service<HX::IMenuService>()->actionContainer(Core::CId("Zeltoscope.Menu.Camera"));
    ASSERT_NE(cameraMenu, nullptr);
    // Counts the visible entries with this text. Two commands bear it, one for each kind of pane,
    // and the user should see exactly one of them at a time.
    const auto copyEntries = [&] {
        int shown = 0;
        for (QAction* entry : cameraMenu->menu()->actions())
            shown += entry->isVisible() && entry->text() == QLatin1String("Copy Camera Features");
        return shown;
    };
    const QString explorerDump = all->activeWidget()->dumpText();
    ASSERT_FALSE(explorerDump.isEmpty());
    // This word tells the two dumps apart: the Features pane's text contains it and the explorer's
    // does not, so the clipboard shows which pane was copied.
    ASSERT_FALSE(explorerDump.contains("Favorites"));

    // The cases alternate between the panes, so each step has to hand the command over to the
    // other pane, and the last one checks the way back to the explorer from an input field.
    const struct
    {
        const char* name;
        QWidget* focus;
        bool explorer;
    } cases[] = {{"explorer", all->activeWidget()->treeView(), true},
                 {"Features pane", pane->shownTree()->nodetreeView(), false},
                 {"explorer's search line", all->activeWidget()->searchLine(), true}};
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    for (const auto& c : cases) {
        // The window is made the application's active one here: without a
        // window manager (Xvfb) the display may never activate it, and a
        // focus change the display reports later is undone until the focus
        // is where the user would have put it.
        ASSERT_TRUE(waitFor([&] {
            if (QApplication::focusWidget() != c.focus) {
                QApplication::setActiveWindow(c.focus->window());
                c.focus->setFocus(Qt::OtherFocusReason);
            }
            return QApplication::focusWidget() == c.focus;
        })) << c.name;
        EXPECT_EQ(copyEntries(), 1) << c.name;
        // A marker text, so that a shortcut that copies nothing is noticed and not mistaken for
        // the result of the previous case.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(c.focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();
        if (c.explorer) {
            EXPECT_EQ(copied, explorerDump) << c.name;
        } else {
            EXPECT_NE(copied, QLatin1String("before")) << c.name;
            EXPECT_TRUE(copied.contains("Favorites")) << c.name;
        }
        // The menu's entry does what the shortcut does.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        for (QAction* entry : cameraMenu->menu()->actions())
            if (entry->isVisible() && entry->text() == QLatin1String("Copy Camera Features"))
                entry->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), copied) << c.name;
    }
    qInstallMessageHandler(previous);
    // Qt warns about an ambiguous shortcut when two enabled actions claim the same keys at once.
    // The missing first letter makes the search match both "Ambiguous" and "ambiguous".
    for (const QString& warning : qAsConst(g_warnings))
        EXPECT_FALSE(warning.contains("mbiguous")) << warning.toStdString();
}

TEST_F(PanesViewer, ClosingTheCameraEmptiesEveryPane)
{
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    auto* pane = find<Plugin::Nodetree::CNodetreeWidget>();
    ASSERT_TRUE(waitFor([&] { return pane->shownTree() != nullptr; }));
    ::NodetreeWidget* tree = pane->shownTree();
    const QModelIndex gain = tree->getFeatureExtension()->findItemByFullName("@CameraDevice/Gain", nullptr, 0);
    // Gain is selected so that the documentation and properties panes have content; otherwise
    // finding them empty after closing would prove nothing.
    tree->nodetreeView()->setCurrentIndex(gain);
    auto* doc = find<DocWindow>();
    auto* properties = find<PropertiesWindow>();
    ASSERT_TRUE(waitFor([&] { return !doc->browser()->toPlainText().isEmpty() && properties->table()->rowCount(); }));
    auto* all = explorerPanel("Nodeseeker.Widget.All");
    ASSERT_NE(all->activeWidget(), nullptr);
    // With polling on, a timer that outlived the camera would still try to read it during the wait
    // after closing.
    all->activeWidget()->setPolling(true);

    service<DR::ICameraControlService>()->close(DR::BaseInfoPtr(camera));
    ASSERT_TRUE(waitFor([&] { return !service<DR::ICameraStatusService>()->isDeviceOpen(camera); }));
    // Everything lets go of the camera; then a while for polling and
    // snapshots, which would run now, before the panes are checked again.
    EXPECT_TRUE(waitFor([&] {
        return !pane->shownTree() && doc->browser()->toPlainText().isEmpty() && properties->table()->rowCount() == 0
            && !all->activeWidget();
    }));
    processFor(700);
    // The same conditions are checked once more without waiting, to catch a late update that fills
    // a pane again after it was emptied.
    EXPECT_EQ(pane->shownTree(), nullptr);
    EXPECT_FALSE(pane->copyAction()->isEnabled());
    EXPECT_TRUE(doc->browser()->toPlainText().isEmpty());
    EXPECT_EQ(properties->table()->rowCount(), 0);
    EXPECT_EQ(all->activeWidget(), nullptr);
    EXPECT_FALSE(all->copyAction()->isEnabled());
}
