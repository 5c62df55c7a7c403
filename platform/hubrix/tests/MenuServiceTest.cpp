#include "MenuService.h"
#include "TestApp.h"

#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Plugin::Hubrix;

class MenuServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { testApp(); }
    CMenuService menus;
};

// One command, two contexts: the entry shows and triggers the action of the active context.
TEST_F(MenuServiceTest, CommandFollowsActiveContext)
{
    QAction first(QStringLiteral("Open Device"));
    QAction second(QStringLiteral("Close Device"));
    second.setEnabled(false);
    ICommand* command = menus.registerAction(&first, "Test.OpenClose", CContext{"Camera.A"});
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(menus.registerAction(&second, "Test.OpenClose", CContext{"Camera.B"}), command);
    command->setAttribute(ICommand::CA_UpdateText | ICommand::CA_UpdateIcon);

    IActionContainer* menu = menus.createMenu("Test.Menu.Camera");
    menu->appendGroup("Test.Group.Open");
    menu->addAction(command, "Test.Group.Open");
    ASSERT_EQ(menu->menu()->actions().size(), 1);
    QAction* entry = menu->menu()->actions().first();
    EXPECT_EQ(entry, command->action());

    // Neither camera context active: nothing to trigger.
    EXPECT_FALSE(entry->isEnabled());

    QSignalSpy firstSpy(&first, &QAction::triggered);
    QSignalSpy secondSpy(&second, &QAction::triggered);

    menus.replaceContext({}, CContext{"Camera.A"});
    EXPECT_EQ(command->activeAction(), &first);
    EXPECT_EQ(entry->text(), QStringLiteral("Open Device"));
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(firstSpy.count(), 1);
    EXPECT_EQ(secondSpy.count(), 0);

    menus.replaceContext(CContext{"Camera.A"}, CContext{"Camera.B"});
    EXPECT_EQ(command->activeAction(), &second);
    EXPECT_EQ(entry->text(), QStringLiteral("Close Device"));
    EXPECT_FALSE(entry->isEnabled());
    second.setEnabled(true); // the entry follows state changes of the active action
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(firstSpy.count(), 1);
    EXPECT_EQ(secondSpy.count(), 1);

    // Unregistered, the action no longer serves the command.
    menus.unregisterAction(&second, "Test.OpenClose");
    EXPECT_EQ(command->activeAction(), nullptr);
    EXPECT_FALSE(entry->isEnabled());
}

TEST_F(MenuServiceTest, CheckableActionStaysInStepWithEntry)
{
    QAction action(QStringLiteral("Crosshair"));
    action.setCheckable(true);
    ICommand* command = menus.registerAction(&action, "Test.Crosshair", CContext{Constants::C_HUBRIX_GLOBAL});
    QAction* entry = command->action();
    EXPECT_TRUE(entry->isCheckable());
    entry->trigger();
    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(entry->isChecked());
    action.setChecked(false);
    EXPECT_FALSE(entry->isChecked());
}

TEST_F(MenuServiceTest, FocusedWidgetMakesItsContextActiveAndGlobalIsTheFallback)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* left = new QLineEdit;
    auto* right = new QLineEdit;
    layout->addWidget(left);
    layout->addWidget(right);
    IContext leftContext, rightContext;
    leftContext.setContext({"View.Left"});
    leftContext.setWidget(left);
    rightContext.setContext({"View.Right"});
    rightContext.setWidget(right);
    menus.addContextObject(&leftContext);
    menus.addContextObject(&rightContext);

    QAction global(QStringLiteral("Global")), onLeft(QStringLiteral("Left"));
    ICommand* command = menus.registerAction(&global, "Test.Zoom", {});
    menus.registerAction(&onLeft, "Test.Zoom", {"View.Left"});
    EXPECT_EQ(command->activeAction(), &global);

    menus.updateFocusWidget(left);
    EXPECT_EQ(menus.activeContexts().first(), Core::CId("View.Left"));
    EXPECT_EQ(command->activeAction(), &onLeft);

    menus.updateFocusWidget(right);
    EXPECT_EQ(command->activeAction(), &global);

    menus.removeContextObject(&rightContext);
    EXPECT_FALSE(menus.activeContexts().contains(Core::CId("View.Right")));
    EXPECT_TRUE(menus.activeContexts().contains(Core::CId(Constants::C_HUBRIX_GLOBAL)));
}

TEST_F(MenuServiceTest, GroupsKeepTheirOrder)
{
    IActionContainer* menu = menus.createMenu("Test.Menu.File");
    EXPECT_EQ(menus.createMenu("Test.Menu.File"), menu);
    EXPECT_EQ(menus.actionContainer("Test.Menu.File"), menu);
    EXPECT_EQ(menus.actionContainer("Test.Menu.None"), nullptr);
    menu->appendGroup("G.Open");
    menu->appendGroup("G.Exit");
    QAction exit(QStringLiteral("Exit")), open(QStringLiteral("Open")), recent(QStringLiteral("Recent"));
    menu->addAction(menus.registerAction(&exit, "T.Exit", {}), "G.Exit");
    menu->addAction(menus.registerAction(&open, "T.Open", {}), "G.Open");
    IActionContainer* sub = menus.createMenu("Test.Menu.Recent");
    sub->menu()->setTitle(QStringLiteral("Recent"));
    menu->addMenu(sub, "G.Open");
    QStringList texts;
    for (QAction* action : menu->menu()->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Open", "Recent", "Exit"}));

    ICommand* separator = menu->addSeparator(&menus, "G.Exit", {Constants::C_HUBRIX_GLOBAL});
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->action()->isSeparator());
    EXPECT_EQ(menu->menu()->actions().last(), separator->action());
}
