#include "WindowService.h"
#include "FeatureInstantiationService.h"
#include "MenuService.h"
#include "TestApp.h"

#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICentralWidgetFactory.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IDockPanelFactory.h>
#include <Hubrix/INotifyAboutToClose.h>

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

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

} // namespace

class WindowServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { testApp(); }
};

// A dock panel's place and the window geometry survive a restart.
TEST_F(WindowServiceTest, LayoutSurvivesRestart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("layout.ini"));
    const QRect geometry(40, 50, 900, 640);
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

#include "WindowServiceTest.moc"
