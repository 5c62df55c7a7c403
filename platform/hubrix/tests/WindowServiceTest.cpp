#include "WindowService.h"
#include "FeatureInstantiationService.h"
#include "Hubrix/DockPanels.h"
#include "MenuService.h"
#include "TestApp.h"

#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICentralWidgetFactory.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IDockPanelFactory.h>
#include <Hubrix/INotifyAboutToClose.h>

#include <QAction>
#include <QDataStream>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>

#include <gtest/gtest.h>

using namespace Plugin::Hubrix;

namespace {

SDockPanelFactoryProduct panel(const char* id, int placement, bool toggle = true)
{
    SDockPanelFactoryProduct product;
    product.widget = new QLabel(QString::fromLatin1(id));
    product.placement = placement;
    product.inWindowMenu = toggle;
    product.title = QString::fromLatin1(id);
    product.id = Core::CId(id);
    return product;
}

class PanelFactory : public IDockPanelFactory
{
public:
    using IDockPanelFactory::IDockPanelFactory;
    SDockPanelFactoryProduct createDockPanel() override
    {
        ++calls;
        if (!widget)
            widget = new QLabel(QStringLiteral("factory panel"));
        SDockPanelFactoryProduct product;
        product.widget = widget;
        product.placement = DockLeft;
        product.id = getId();
        return product;
    }
    QPointer<QWidget> widget;
    int calls = 0;
};

class CentralFactory : public ICentralWidgetFactory
{
public:
    using ICentralWidgetFactory::ICentralWidgetFactory;
    QWidget* createWidget() override { return new QLabel(QStringLiteral("central")); }
};

class ClosingPanel
    : public QLabel
    , public INotifyAboutToClose
{
    Q_OBJECT
    Q_INTERFACES(Plugin::Hubrix::INotifyAboutToClose)
public:
    void onAboutToClose() override { ++closed; }
    int closed = 0;
};

// The title of the current tab of the tab bar that lists `title`.
QString currentTabBeside(QMainWindow* window, const QString& title)
{
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == title && bar->isVisible())
                return bar->tabText(bar->currentIndex());
    return QString();
}

// A layout file as the viewer ships one, with the panel layout given.
void writeLayoutFile(const QString& path, const char* panels)
{
    QSettings layout(path, QSettings::IniFormat);
    layout.beginGroup(QStringLiteral("General"));
    layout.setValue("geometry", QByteArray());
    layout.setValue("layoutBarsState", QByteArray("{\"barsLayout\":[]}"));
    layout.setValue("layoutPanelsState", QByteArray(panels));
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class WindowServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { testApp(); }
};

// A dock panel's place and the window geometry survive a restart. A panel the
// stored layout does not know (its plug-in was switched on since) opens in its
// default place.
TEST_F(WindowServiceTest, LayoutSurvivesRestart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("layout.ini"));
    const QRect geometry(40, 50, 700, 500); // within the offscreen screen
    {
        CMenuService menus;
        menus.createToolBar("Test.ToolBar");
        CWindowService windows(&menus);
        windows.addDockPanel(panel("Test.Devices", DockLeft));
        windows.addDockPanel(panel("Test.Properties", DockRight));
        windows.addDockPanel(panel("Test.Log", DockBottom));
        windows.showMainWindow();
        QMainWindow* window = windows.mainWindow();
        window->setGeometry(geometry);
        // The user moves the device panel to the bottom and closes the log.
        window->addDockWidget(Qt::BottomDockWidgetArea, windows.dockPanel("Test.Devices"));
        windows.showPanel("Test.Log", false);
        QSettings settings(store, QSettings::IniFormat);
        windows.saveLayout(&settings, "windowGeometry6.2", "barState6.2", "panelState6.2");
    }
    CMenuService menus;
    menus.createToolBar("Test.ToolBar");
    CWindowService windows(&menus);
    windows.addDockPanel(panel("Test.Devices", DockLeft));
    windows.addDockPanel(panel("Test.Properties", DockRight));
    windows.addDockPanel(panel("Test.Log", DockBottom));
    windows.addDockPanel(panel("Test.Features", DockRight));
    windows.buildMainWindow();
    QSettings settings(store, QSettings::IniFormat);
    ASSERT_TRUE(windows.hasStoredLayout(&settings, "windowGeometry6.2", "barState6.2", "panelState6.2"));
    ASSERT_TRUE(windows.restoreLayout(&settings, "windowGeometry6.2", "barState6.2", "panelState6.2"));
    windows.showMainWindow();
    QMainWindow* window = windows.mainWindow();
    EXPECT_EQ(window->dockWidgetArea(windows.dockPanel("Test.Devices")), Qt::BottomDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(windows.dockPanel("Test.Properties")), Qt::RightDockWidgetArea);
    EXPECT_TRUE(windows.isPanelClosed("Test.Log"));
    EXPECT_FALSE(windows.isPanelClosed("Test.Devices"));
    EXPECT_EQ(window->geometry().size(), geometry.size());
    EXPECT_FALSE(windows.isPanelClosed("Test.Features"));
    EXPECT_EQ(window->dockWidgetArea(windows.dockPanel("Test.Features")), Qt::RightDockWidgetArea);
    settle();
    EXPECT_TRUE(windows.isPanelVisible("Test.Features"));
}

TEST_F(WindowServiceTest, MissingOrBrokenLayoutChangesNothing)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("broken.ini")), QSettings::IniFormat);
    CMenuService menus;
    CWindowService windows(&menus);
    windows.addDockPanel(panel("Test.Devices", DockLeft));
    windows.buildMainWindow();
    EXPECT_FALSE(windows.restoreLayout(&settings, "g", "b", "p"));
    settings.setValue("g", QByteArray("x"));
    settings.setValue("b", QByteArray("{"));
    settings.setValue("p", QByteArray("not json"));
    EXPECT_FALSE(windows.restoreLayout(&settings, "g", "b", "p"));
    EXPECT_FALSE(windows.loadLayoutFile(dir.filePath(QStringLiteral("absent.ini"))));
    EXPECT_FALSE(windows.isPanelClosed("Test.Devices"));
}

// A stored layout whose window geometry is empty or unusable keeps its panels
// and opens the window at the size of a first start, not at its minimum.
TEST_F(WindowServiceTest, ALayoutWithoutAUsableGeometryOpensAtTheFirstStartSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("layout.ini"));
    {
        CMenuService menus;
        CWindowService windows(&menus);
        windows.addDockPanel(panel("Test.Devices", DockLeft));
        windows.showMainWindow();
        QSettings settings(store, QSettings::IniFormat);
        windows.saveLayout(&settings, "g", "b", "p");
    }
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QByteArray& geometry : {QByteArray(), QByteArray("x")}) {
        QSettings settings(store, QSettings::IniFormat);
        settings.setValue("g", geometry);
        CMenuService menus;
        CWindowService windows(&menus);
        windows.addDockPanel(panel("Test.Devices", DockLeft));
        windows.buildMainWindow();
        windows.mainWindow()->setGeometry(0, 0, 305, 255); // what the panels alone ask for
        ASSERT_TRUE(windows.restoreLayout(&settings, "g", "b", "p")) << geometry.constData();
        const QRect frame = windows.mainWindow()->geometry();
        EXPECT_GE(frame.width(), int(available.width() * 0.8) - 1) << geometry.constData();
        EXPECT_GE(frame.height(), int(available.height() * 0.8) - 1) << geometry.constData();
        EXPECT_FALSE(windows.isPanelClosed("Test.Devices"));
    }
}

// A window stored on a screen of more logical pixels (the viewer started
// before with a smaller scale factor, or on a larger screen) comes back within
// the available area with its frame: its title bar stays on the screen.
TEST_F(WindowServiceTest, AWindowStoredOnALargerScreenKeepsItsTitleBarOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame(1, 20, 1, 5); // the window manager's, when it was stored
    // As the window stores its geometry: the outer and the inner rectangle,
    // the screen, the maximized and full-screen flags, the screen's width
    // and the inner rectangle again.
    const QRect inner(available.left() + 40, available.top() + 30, available.width() * 5 / 4,
                      available.height() * 5 / 4);
    QByteArray geometry;
    {
        QDataStream stream(&geometry, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << inner.marginsAdded(frame) << inner << qint32(0)
               << quint8(0) << quint8(0) << qint32(available.width()) << inner;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath(QStringLiteral("layout.ini")), QSettings::IniFormat);
    {
        CMenuService menus;
        CWindowService windows(&menus);
        windows.addDockPanel(panel("Test.Devices", DockLeft));
        windows.showMainWindow();
        windows.saveLayout(&settings, "g", "b", "p");
    }
    settings.setValue("g", geometry);
    CMenuService menus;
    CWindowService windows(&menus);
    windows.addDockPanel(panel("Test.Devices", DockLeft));
    windows.buildMainWindow();
    ASSERT_TRUE(windows.restoreLayout(&settings, "g", "b", "p"));
    const QRect restored = windows.mainWindow()->geometry();
    EXPECT_TRUE(available.contains(restored.marginsAdded(frame)))
        << restored.x() << "," << restored.y() << " " << restored.width() << "x" << restored.height();
    // It still takes what the screen has.
    EXPECT_EQ(restored.size(), available.marginsRemoved(frame).size());
}

TEST_F(WindowServiceTest, PanelsGetToggleCommandsInTheWindowMenu)
{
    CMenuService menus;
    IActionContainer* windowMenu = menus.createMenu(Constants::M_WINDOW);
    CWindowService windows(&menus);
    windows.buildMainWindow();
    windows.addDockPanel(panel("Test.Focus", DockRight));
    windows.addDockPanel(panel("Test.Image", DockDocument, false));
    windows.showMainWindow();

    ICommand* toggle = menus.command(Core::CId("Test.Focus").withSuffix(Constants::TOGGLE_VIEW_SUFFIX));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(windowMenu->menu()->actions().contains(toggle->action()));
    // Every panel has the command; only listed ones appear in the Window menu.
    ICommand* imageToggle = menus.command(Core::CId("Test.Image").withSuffix(Constants::TOGGLE_VIEW_SUFFIX));
    ASSERT_NE(imageToggle, nullptr);
    EXPECT_FALSE(windowMenu->menu()->actions().contains(imageToggle->action()));
    EXPECT_TRUE(toggle->action()->isChecked());
    toggle->action()->trigger();
    EXPECT_TRUE(windows.isPanelClosed("Test.Focus"));
    EXPECT_FALSE(toggle->action()->isChecked());
    windows.showPanel("Test.Focus", true);
    EXPECT_TRUE(toggle->action()->isChecked());

    windows.setPanelTitle("Test.Focus", QStringLiteral("Focus"));
    EXPECT_EQ(windows.dockPanel("Test.Focus")->windowTitle(), QStringLiteral("Focus"));
    windows.removeDockPanel("Test.Focus");
    EXPECT_EQ(windows.dockPanel("Test.Focus"), nullptr);
    EXPECT_FALSE(toggle->action()->isEnabled());
}

// An image window gets a panel of a new id for each camera opened: a panel
// the Window menu does not list leaves no command behind when it goes.
TEST_F(WindowServiceTest, APanelOutsideTheWindowMenuLeavesNoCommandBehind)
{
    CMenuService menus;
    menus.createMenu(Constants::M_WINDOW);
    CWindowService windows(&menus);
    windows.buildMainWindow();
    windows.showMainWindow();
    const int before = menus.commands().size();
    for (const char* id : {"Test.Image.1", "Test.Image.2", "Test.Image.3"}) {
        const Core::CId toggle = Core::CId(id).withSuffix(Constants::TOGGLE_VIEW_SUFFIX);
        windows.addDockPanel(panel(id, DockDocument, false));
        ASSERT_NE(menus.command(toggle), nullptr);
        windows.removeDockPanel(id);
        EXPECT_EQ(menus.command(toggle), nullptr) << id;
    }
    EXPECT_EQ(menus.commands().size(), before);
}

TEST_F(WindowServiceTest, FactoriesWaitForTheWindowAndPanelsHearAboutClosing)
{
    CMenuService menus;
    CWindowService windows(&menus);
    CFeatureInstantiationService features(&windows);
    PanelFactory dock("Test.FactoryPanel");
    CentralFactory central("Test.Central");
    EXPECT_TRUE(features.registerFactory(&dock));
    EXPECT_TRUE(features.registerFactory(&central));
    EXPECT_FALSE(features.registerFactory(nullptr));
    EXPECT_EQ(dock.calls, 0);
    windows.buildMainWindow();
    features.instantiatePending();
    EXPECT_EQ(dock.calls, 1);
    ASSERT_NE(windows.dockPanel("Test.FactoryPanel"), nullptr);
    EXPECT_EQ(windows.dockPanel("Test.FactoryPanel")->widget(), dock.widget);
    ASSERT_NE(qobject_cast<QLabel*>(windows.mainWindow()->centralWidget()), nullptr);

    auto* closing = new ClosingPanel;
    SDockPanelFactoryProduct product;
    product.widget = closing;
    product.id = "Test.Closing";
    windows.addDockPanel(product);
    QSignalSpy aboutToClose(&windows, &IWindowService::windowAboutToClose);
    windows.showMainWindow();
    windows.mainWindow()->close();
    EXPECT_EQ(closing->closed, 1);
    EXPECT_EQ(aboutToClose.count(), 1);
}

// Documents (image windows) are tabs of the central area, the newest in front;
// the side panels stay around it. A layout, the default one included, leaves
// the documents alone.
TEST_F(WindowServiceTest, DocumentsFillTheCentralAreaAndSurviveALayoutReset)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("default.ini"));
    writeLayoutFile(file,
                    "{\"panelsActive\":[\"Test.Devices\",\"Test.Log\"],\"panelsLayout\":{"
                    "\"left\":{\"share\":0.2,\"panels\":[\"Test.Features\",\"Test.Devices\"]},"
                    "\"bottom\":{\"share\":0.15,\"panels\":[\"Test.Log\"]}}}");
    CMenuService menus;
    CWindowService windows(&menus);
    windows.addDockPanel(panel("Test.Devices", DockLeft));
    windows.addDockPanel(panel("Test.Features", DockLeft));
    windows.addDockPanel(panel("Test.Log", DockRight));
    windows.setCentralWidget(new QMainWindow); // as the viewer's central widget factory does
    windows.showMainWindow();
    QMainWindow* window = windows.mainWindow();
    window->resize(1000, 700);
    ASSERT_TRUE(windows.loadLayoutFile(file));
    settle();
    EXPECT_EQ(window->dockWidgetArea(windows.dockPanel("Test.Log")), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(windows.isPanelClosed("Test.Features"));
    EXPECT_EQ(windows.dockPanel("Test.Log")->height(), int(0.15 * window->height()));

    windows.addDockPanel(panel("Test.Camera1", DockDocument, false));
    windows.addDockPanel(panel("Test.Camera2", DockDocument, false));
    settle();
    ASSERT_NE(windows.documentArea(), nullptr);
    EXPECT_EQ(window->centralWidget(), windows.documentArea());
    for (const char* id : {"Test.Camera1", "Test.Camera2"})
        EXPECT_EQ(windows.dockPanel(id)->parentWidget(), windows.documentArea()) << id;
    EXPECT_EQ(currentTabBeside(windows.documentArea(), "Test.Camera1"), QStringLiteral("Test.Camera2"));
    // The documents take the middle: more than half of the window.
    const QSize middle = windows.dockPanel("Test.Camera2")->size();
    EXPECT_GT(middle.width() * middle.height(), window->width() * window->height() / 2);

    // Reset: the default layout again, documents untouched.
    ASSERT_TRUE(windows.loadLayoutFile(file));
    windows.refreshLayout();
    settle();
    EXPECT_FALSE(windows.isPanelClosed("Test.Camera1"));
    EXPECT_FALSE(windows.isPanelClosed("Test.Camera2"));
    EXPECT_EQ(windows.dockPanel("Test.Camera2")->parentWidget(), windows.documentArea());
    // Documents are no part of a saved layout.
    EXPECT_FALSE(windows.panelsState().contains("Test.Camera"));

    windows.removeDockPanel("Test.Camera2");
    EXPECT_EQ(windows.dockPanel("Test.Camera2"), nullptr);
    EXPECT_FALSE(windows.isPanelClosed("Test.Camera1"));
}

// A panel switched on from the Window menu comes to the front of its tabs,
// also when it was closed behind another one.
TEST_F(WindowServiceTest, APanelSwitchedOnIsTheCurrentTab)
{
    CMenuService menus;
    menus.createMenu(Constants::M_WINDOW);
    CWindowService windows(&menus);
    windows.addDockPanel(panel("Test.Devices", DockLeft));
    windows.addDockPanel(panel("Test.Features", DockLeft));
    windows.addDockPanel(panel("Test.Basic", DockLeft));
    windows.showMainWindow();
    settle();
    QAction* features = menus.command(Core::CId("Test.Features").withSuffix(Constants::TOGGLE_VIEW_SUFFIX))->action();
    QAction* devices = menus.command(Core::CId("Test.Devices").withSuffix(Constants::TOGGLE_VIEW_SUFFIX))->action();
    features->trigger();
    settle();
    ASSERT_TRUE(windows.isPanelClosed("Test.Features"));
    devices->trigger(); // off
    devices->trigger(); // on again
    settle();
    EXPECT_EQ(currentTabBeside(windows.mainWindow(), "Test.Devices"), QStringLiteral("Test.Devices"));
    features->trigger();
    settle();
    EXPECT_TRUE(windows.isPanelVisible("Test.Features"));
    EXPECT_EQ(currentTabBeside(windows.mainWindow(), "Test.Features"), QStringLiteral("Test.Features"));
}

// A panel behind another tab is out of sight: Tab passes it by, and a focus
// it holds when it goes behind moves to the panel now in front.
TEST_F(WindowServiceTest, KeyboardFocusStaysInPanelsInSight)
{
    CMenuService menus;
    CWindowService windows(&menus);
    QHash<QString, QLineEdit*> fields;
    for (const char* id : {"Test.Devices", "Test.Features", "Test.Log", "Test.Recording"}) {
        const bool bottom = !std::strcmp(id, "Test.Log") || !std::strcmp(id, "Test.Recording");
        SDockPanelFactoryProduct product = panel(id, bottom ? DockBottom : DockLeft);
        delete product.widget;
        product.widget = fields[id] = new QLineEdit;
        windows.addDockPanel(product);
    }
    windows.setCentralWidget(new QLabel(QStringLiteral("central")));
    windows.showMainWindow();
    QMainWindow* window = windows.mainWindow();
    QApplication::setActiveWindow(window);
    windows.dockPanel("Test.Features")->raise();
    settle();
    ASSERT_EQ(currentTabBeside(window, "Test.Devices"), QStringLiteral("Test.Features"));
    QLineEdit* behind = fields["Test.Devices"];
    QLineEdit* front = fields["Test.Features"];
    // A panel opened into the log's group puts the log behind it.
    windows.dockPanel("Test.Log")->raise();
    settle();
    windows.showPanel("Test.Recording", false);
    settle();
    windows.showPanel("Test.Recording", true);
    settle();
    ASSERT_EQ(currentTabBeside(window, "Test.Log"), QStringLiteral("Test.Recording"));
    QLineEdit* log = fields["Test.Recording"];
    QLineEdit* logBehind = fields["Test.Log"];
    // A tab bar Qt holds in reserve, out of sight.
    auto* reserve = new QTabBar(window);
    reserve->addTab(QStringLiteral("spare"));
    reserve->setGeometry(-600, -530, 100, 30);
    reserve->show();
    // The tab bar's scroll buttons are no stop for Tab.
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();

    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        log->setFocus();
        bool reachedFront = false;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_NE(QApplication::focusWidget(), behind) << "key " << key << ", press " << i;
            EXPECT_NE(QApplication::focusWidget(), reserve) << "key " << key << ", press " << i;
            EXPECT_NE(QApplication::focusWidget(), logBehind) << "key " << key << ", press " << i;
            reachedFront = reachedFront || QApplication::focusWidget() == front;
        }
        EXPECT_TRUE(reachedFront) << "key " << key;
    }

    // The user brings the other tab to the front while the focus is in the
    // one that goes behind.
    front->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), front);
    windows.dockPanel("Test.Devices")->raise();
    settle();
    ASSERT_EQ(currentTabBeside(window, "Test.Devices"), QStringLiteral("Test.Devices"));
    EXPECT_EQ(QApplication::focusWidget(), behind);
}

// Closing a panel with its own close button tells its widget first: an image
// window stops its camera there.
TEST_F(WindowServiceTest, ClosingAPanelTellsItsWidget)
{
    CMenuService menus;
    CWindowService windows(&menus);
    auto* closing = new ClosingPanel;
    SDockPanelFactoryProduct product;
    product.widget = closing;
    product.id = "Test.Camera";
    product.placement = DockDocument;
    windows.addDockPanel(product);
    windows.showMainWindow();
    settle();
    windows.dockPanel("Test.Camera")->close();
    EXPECT_EQ(closing->closed, 1);
    EXPECT_TRUE(windows.isPanelClosed("Test.Camera"));
    // Shown again (the camera grabs again): back in the middle.
    auto* dock = qobject_cast<DockWidgetPanel*>(windows.dockPanel("Test.Camera"));
    ASSERT_NE(dock, nullptr);
    dock->showPanel();
    EXPECT_TRUE(windows.isPanelVisible("Test.Camera"));
    EXPECT_EQ(dock->parentWidget(), windows.documentArea());
}

// A layout file naming two groups for one side: they stand one above the
// other, each with its own tabs and its part of the window's height. A wide
// pane behind another tab lends the column none of its minimum width; in
// front, it widens the column.
TEST_F(WindowServiceTest, StackedGroupsAndTheMinimumWidthOfTheTabInFront)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stacked.ini"));
    writeLayoutFile(file,
                    "{\"panelsActive\":[\"Test.Devices\",\"Test.Explorer\",\"Test.Doc\"],"
                    "\"panelsLayout\":{\"left\":["
                    "{\"share\":0.2,\"length\":0.6,\"panels\":[\"Test.Devices\",\"Test.Explorer\"]},"
                    "{\"length\":0.4,\"panels\":[\"Test.Doc\",\"Test.Properties\"]}]}}");
    CMenuService menus;
    CWindowService windows(&menus);
    for (const char* id : {"Test.Devices", "Test.Explorer", "Test.Doc", "Test.Properties"})
        windows.addDockPanel(panel(id, DockRight));
    QWidget* explorer = windows.dockPanel("Test.Explorer")->widget();
    explorer->setMinimumWidth(350);
    windows.setCentralWidget(new QMainWindow);
    windows.showMainWindow();
    QMainWindow* window = windows.mainWindow();
    window->resize(1000, 800);
    settle();
    ASSERT_TRUE(windows.loadLayoutFile(file));
    settle();
    QDockWidget* devices = windows.dockPanel("Test.Devices");
    QDockWidget* doc = windows.dockPanel("Test.Doc");
    for (QDockWidget* dock : {devices, doc})
        EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(currentTabBeside(window, "Test.Explorer"), QStringLiteral("Test.Devices"));
    EXPECT_TRUE(windows.isPanelClosed("Test.Properties"));
    // One above the other, about 60 : 40.
    EXPECT_LT(devices->geometry().bottom(), doc->geometry().top());
    EXPECT_NEAR(double(devices->height()) / doc->height(), 1.5, 0.4);
    // The explorer behind the devices does not hold the column at 350.
    EXPECT_EQ(devices->width(), 200);
    EXPECT_EQ(doc->width(), 200);

    // The user brings the explorer to the front: the column widens.
    windows.dockPanel("Test.Explorer")->raise();
    settle();
    EXPECT_EQ(explorer->minimumWidth(), 350);
    EXPECT_GE(windows.dockPanel("Test.Explorer")->width(), 350);
    EXPECT_GE(doc->width(), 350);
    // Back to the devices: the column keeps the width the user now has.
    devices->raise();
    settle();
    EXPECT_GE(devices->width(), 350);

    // Closing the pane in front brings the one behind it with its minimum.
    devices->close();
    settle();
    EXPECT_EQ(explorer->minimumWidth(), 350);
    windows.showPanel("Test.Devices", true);
    settle();
    EXPECT_EQ(currentTabBeside(window, "Test.Explorer"), QStringLiteral("Test.Devices"));
    EXPECT_LT(explorer->minimumWidth(), 350);
    // Floated, a pane keeps its minimum.
    QDockWidget* explorerDock = windows.dockPanel("Test.Explorer");
    explorerDock->setFloating(true);
    settle();
    EXPECT_EQ(explorer->minimumWidth(), 350);
    // Handed back to its owner from behind a tab, the content is as it was.
    explorerDock->setFloating(false);
    window->tabifyDockWidget(devices, explorerDock);
    settle();
    devices->raise();
    settle();
    ASSERT_LT(explorer->minimumWidth(), 350);
    DockPanelManager::forService(&windows)->removeDockPanel(qobject_cast<DockWidgetPanel*>(explorerDock));
    EXPECT_EQ(explorer->parentWidget(), nullptr);
    EXPECT_EQ(explorer->minimumWidth(), 350);
    delete explorer;
    settle();
}

// The first start gives the window most of the screen, centred.
TEST_F(WindowServiceTest, FitToScreenCentresTheWindow)
{
    CMenuService menus;
    CWindowService windows(&menus);
    windows.buildMainWindow();
    windows.mainWindow()->setGeometry(0, 0, 300, 200);
    windows.fitToScreen();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = windows.mainWindow()->geometry();
    EXPECT_GE(frame.width(), int(available.width() * 0.8) - 1);
    EXPECT_LE(frame.width(), available.width());
    EXPECT_LE(frame.height(), available.height());
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 1);
}

#include "WindowServiceTest.moc"

// The panel title is a command text: its tab and its Window-menu entry show
// "&&" as one ampersand, and so does its title bar, drawn as a plain title
// with one ampersand would be.
TEST(DockPanelTitle, AnAmpersandWrittenTwiceShowsOnceInTheTitleBar)
{
    testApp();
    const auto titleBar = [](QDockWidget* dock) {
        QMainWindow window;
        window.resize(500, 300);
        dock->setWidget(new QWidget);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return dock->grab(QRect(0, 0, dock->width(), dock->widget()->y())).toImage();
    };
    const QImage panel = titleBar(new DockWidgetPanel(QStringLiteral("Features – Focus && Light"), nullptr));
    const QImage single = titleBar(new QDockWidget(QStringLiteral("Features – Focus & Light")));
    const QImage doubled = titleBar(new QDockWidget(QStringLiteral("Features – Focus && Light")));
    ASSERT_FALSE(panel.isNull());
    ASSERT_GT(panel.height(), 5);
    EXPECT_EQ(panel, single);
    EXPECT_NE(panel, doubled) << "the style itself would show both ampersands";
    // Titles without an ampersand are the style's own.
    EXPECT_EQ(titleBar(new DockWidgetPanel(QStringLiteral("Message Log"), nullptr)),
              titleBar(new QDockWidget(QStringLiteral("Message Log"))));
}
