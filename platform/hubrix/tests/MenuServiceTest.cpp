/*
 * Exercises CMenuService through the commands, menus and contexts it hands out, without the rest
 * of the framework. Tests register QActions under string ids, then change the active contexts,
 * either directly or by naming a focused widget, and check which action the command serves and
 * what its menu entry shows. The entry is the command's own action, so a trigger on it has to
 * reach the registered action, which signal spies observe. Shortcut tests also cover competing
 * commands and real key events in two windows, and the last test covers the order of menu groups.
 */
#include "MenuService.h"
#include "TestApp.h"

#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Plugin::Hubrix;

// googletest builds a new fixture for each test, so ids and contexts registered in one test don't
// reach the next.
class MenuServiceTest : public ::testing::Test
{
protected:
    // Runs before the test body, whose widgets need a QApplication to exist.
    void SetUp() override { testApp(); }
    // Outlives the locals of a test body: the actions, widgets and context objects registered with
    // it are destroyed first.
    CMenuService menus;
};

// One command, two contexts: the entry shows and triggers the action of the active context.
TEST_F(MenuServiceTest, CommandFollowsActiveContext)
{
    QAction first(QStringLiteral("Open Device"));
    QAction second(QStringLiteral("Close Device"));
    // Disabled from the start, so that the entry can later be seen disabled although its context
    // is active.
    second.setEnabled(false);
    ICommand* command = menus.registerAction(&first, "Test.OpenClose", CContext{"Camera.A"});
    ASSERT_NE(command, nullptr);
    // The same id with another context joins the existing command, so the same pointer comes back
    // instead of a second command.
    EXPECT_EQ(menus.registerAction(&second, "Test.OpenClose", CContext{"Camera.B"}), command);
    // The text checks below depend on the entry taking over the text of whichever action is
    // active.
    command->setAttribute(ICommand::CA_UpdateText | ICommand::CA_UpdateIcon);

    IActionContainer* menu = menus.createMenu("Test.Menu.Camera");
    menu->appendGroup("Test.Group.Open");
    menu->addAction(command, "Test.Group.Open");
    ASSERT_EQ(menu->menu()->actions().size(), 1);
    QAction* entry = menu->menu()->actions().first();
    EXPECT_EQ(entry, command->action());

    // Neither camera context active: nothing to trigger.
    EXPECT_FALSE(entry->isEnabled());

    // The spies watch the registered actions, not the entry, so a count proves that the trigger
    // was passed on.
    QSignalSpy firstSpy(&first, &QAction::triggered);
    QSignalSpy secondSpy(&second, &QAction::triggered);

    // The first argument lists the contexts to leave, the second those to enter; nothing is left
    // here.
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
    // Camera.B is active, but its action was disabled at the start, and the entry has to mirror
    // that.
    EXPECT_FALSE(entry->isEnabled());
    second.setEnabled(true); // the entry follows state changes of the active action
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    // Still 1 from the trigger under Camera.A: the second trigger went to the other action alone.
    EXPECT_EQ(firstSpy.count(), 1);
    EXPECT_EQ(secondSpy.count(), 1);

    // Unregistered, the action no longer serves the command.
    menus.unregisterAction(&second, "Test.OpenClose");
    // Camera.B is still active but has no action now, and the remaining one belongs to Camera.A,
    // so the command has nothing to serve.
    EXPECT_EQ(command->activeAction(), nullptr);
    EXPECT_FALSE(entry->isEnabled());
}

// The checked state has to travel both ways: a trigger on the entry checks the action, and a
// change made on the action itself shows on the entry.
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
    // A context object ties a context id to a widget; once added to the service, focus on that
    // widget makes the id active.
    leftContext.setContext({"View.Left"});
    leftContext.setWidget(left);
    rightContext.setContext({"View.Right"});
    rightContext.setWidget(right);
    menus.addContextObject(&leftContext);
    menus.addContextObject(&rightContext);

    QAction global(QStringLiteral("Global")), onLeft(QStringLiteral("Left"));
    // Registered with an empty context list, this action is active before any widget has focus, so
    // it serves as the fallback.
    ICommand* command = menus.registerAction(&global, "Test.Zoom", {});
    menus.registerAction(&onLeft, "Test.Zoom", {"View.Left"});
    EXPECT_EQ(command->activeAction(), &global);

    // Focus is reported by hand, so the window needs neither to be shown nor to get real focus.
    menus.updateFocusWidget(left);
    // The context of the focused widget comes ahead of the global one, which is why the left
    // action wins over the fallback.
    EXPECT_EQ(menus.activeContexts().first(), Core::CId("View.Left"));
    EXPECT_EQ(command->activeAction(), &onLeft);

    menus.updateFocusWidget(right);
    // View.Right is active now, but no action of this command is registered for it, so the global
    // one takes over again.
    EXPECT_EQ(command->activeAction(), &global);

    // Removed while its widget is the last one reported as focused: its context must go at once,
    // and the global one must stay.
    menus.removeContextObject(&rightContext);
    EXPECT_FALSE(menus.activeContexts().contains(Core::CId("View.Right")));
    EXPECT_TRUE(menus.activeContexts().contains(Core::CId(Constants::C_HUBRIX_GLOBAL)));
}

// Two commands with one shortcut, each in its own context and the global
// one: the command of the focused context takes the shortcut and the menu
// entry, the other steps back (disabled, and hidden as it asks); neither is
// reported as a clash.
TEST_F(MenuServiceTest, SharedShortcutGoesToTheCommandOfTheFocusedContext)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* left = new QLineEdit;
    auto* right = new QLineEdit;
    // Has no context object, so with focus here only the global context, which both commands
    // share, is left to decide.
    auto* elsewhere = new QLineEdit;
    layout->addWidget(left);
    layout->addWidget(right);
    layout->addWidget(elsewhere);
    IContext leftContext, rightContext;
    leftContext.setContext({"Pane.Left"});
    leftContext.setWidget(left);
    rightContext.setContext({"Pane.Right"});
    rightContext.setWidget(right);
    menus.addContextObject(&leftContext);
    menus.addContextObject(&rightContext);

    QAction copyLeft(QStringLiteral("Copy")), copyRight(QStringLiteral("Copy"));
    ICommand* leftCommand =
        menus.registerAction(&copyLeft, "Left.Copy", CContext{"Pane.Left", Constants::C_HUBRIX_GLOBAL});
    ICommand* rightCommand =
        menus.registerAction(&copyRight, "Right.Copy", CContext{"Pane.Right", Constants::C_HUBRIX_GLOBAL});
    for (ICommand* command : {leftCommand, rightCommand}) {
        command->setDefaultKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        command->setAttribute(ICommand::CA_Hide);
    }
    // The order of the rows matters, as each starts from the state the one before left. On
    // "elsewhere" the left command is expected to keep the shortcut it held in the row before. The
    // last row hands it back to the right command, which the trigger checks after the loop need.
    const struct
    {
        QWidget* focus;
        ICommand* taker;
        ICommand* other;
    } steps[] = {{right, rightCommand, leftCommand},
                 {left, leftCommand, rightCommand},
                 {elsewhere, leftCommand, rightCommand},
                 {right, rightCommand, leftCommand}};
    for (const auto& step : steps) {
        menus.updateFocusWidget(step.focus);
        EXPECT_TRUE(step.taker->isActive());
        EXPECT_TRUE(step.taker->action()->isEnabled());
        EXPECT_TRUE(step.taker->action()->isVisible());
        EXPECT_FALSE(step.other->isActive());
        EXPECT_EQ(step.other->activeAction(), nullptr);
        EXPECT_FALSE(step.other->action()->isEnabled());
        EXPECT_FALSE(step.other->action()->isVisible());
    }
    QSignalSpy rightCopies(&copyRight, &QAction::triggered);
    QSignalSpy leftCopies(&copyLeft, &QAction::triggered);
    leftCommand->action()->trigger(); // stepped back: does nothing
    rightCommand->action()->trigger();
    EXPECT_EQ(leftCopies.count(), 0);
    EXPECT_EQ(rightCopies.count(), 1);

    // One pane gone: the other serves everywhere.
    menus.unregisterAction(&copyRight, "Right.Copy");
    EXPECT_TRUE(leftCommand->isActive());
    EXPECT_TRUE(leftCommand->action()->isVisible());

    // Qt takes a plain function as message handler, so the lambda can't capture; it reaches the
    // local list through a static pointer instead. It ignores the message type, so any Qt message
    // logged meanwhile counts as a warning.
    QStringList warnings;
    static QStringList* sink = nullptr;
    sink = &warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
    // Right.Copy gets no key sequence again, so the clash expected below relies on the command
    // having kept its key while it had no action.
    menus.registerAction(&copyRight, "Right.Copy", CContext{"Pane.Right", Constants::C_HUBRIX_GLOBAL});
    menus.finalizeInitialization();
    // The same shortcut in the very same contexts is a clash.
    QAction twin(QStringLiteral("Twin"));
    ICommand* twinCommand =
        menus.registerAction(&twin, "Twin.Copy", CContext{"Pane.Right", Constants::C_HUBRIX_GLOBAL});
    twinCommand->setDefaultKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // Counted after the twin is set up but before the second check, so the one message expected in
    // the end must come from that check.
    const int before = warnings.size();
    menus.finalizeInitialization();
    // Put back before the list goes out of scope, since the handler writes into it.
    qInstallMessageHandler(previous);
    EXPECT_EQ(before, 0) << warnings.join('\n').toStdString();
    EXPECT_EQ(warnings.size(), 1);
}

// A command registered without any menu entry, or with its menu closed, still
// answers its shortcut with the context its action asks for: an application
// shortcut fires from another window too, a window shortcut only from the
// window that hosts the commands.
TEST_F(MenuServiceTest, ShortcutsWorkWithTheContextTheirActionsAsk)
{
    QWidget mainWindow;
    QLineEdit floating; // a second top-level window, such as a floating pane
    mainWindow.resize(200, 100);
    mainWindow.show();
    floating.show();
    // From here the actions of commands are added to this window, which lets Qt find their
    // shortcuts without a menu entry.
    menus.setShortcutHost(&mainWindow);

    struct Row
    {
        const char* id;
        const char* key;
        Qt::ShortcutContext context;
        bool onTheAction; // else given to the command as its default key
        bool firesFromFloating;
    };
    const Row rows[] = {
        {"T.Plugins", "Ctrl+Alt+Shift+P", Qt::ApplicationShortcut, true, true},
        {"T.Copy", "Ctrl+Shift+C", Qt::ApplicationShortcut, true, true},
        {"T.Bandwidth", "Ctrl+B", Qt::ApplicationShortcut, false, true},
        {"T.Exit", "Ctrl+Q", Qt::WindowShortcut, false, false},
    };
    // Held by pointer, so the addresses given to the service and the spies stay valid while the
    // vector grows. The spies are declared later and so are destroyed before the actions they
    // watch.
    std::vector<std::unique_ptr<QAction>> actions;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const Row& row : rows) {
        const QKeySequence key(QString::fromLatin1(row.key));
        actions.emplace_back(new QAction(QString::fromLatin1(row.id)));
        QAction* action = actions.back().get();
        // Set before registration, because the command's action is expected to carry the same
        // shortcut context right afterwards.
        action->setShortcutContext(row.context);
        if (row.onTheAction)
            action->setShortcut(key);
        ICommand* command = menus.registerAction(action, row.id, {});
        ASSERT_NE(command, nullptr);
        if (!row.onTheAction)
            command->setDefaultKeySequence(key);
        EXPECT_EQ(command->action()->shortcut(), key) << row.id;
        EXPECT_EQ(command->action()->shortcutContext(), row.context) << row.id;
        EXPECT_TRUE(mainWindow.actions().contains(command->action())) << row.id;
        spies.emplace_back(new QSignalSpy(action, &QAction::triggered));
    }

    for (QWidget* from : {static_cast<QWidget*>(&mainWindow), static_cast<QWidget*>(&floating)}) {
        // Qt matches shortcuts against the active window, so it is set explicitly for each sender.
        QApplication::setActiveWindow(from);
        from->setFocus();
        for (size_t i = 0; i < actions.size(); ++i) {
            // The spies keep counting across both windows, so only the difference tells. T.Exit
            // goes from 0 to 1 in the main window and stays at 1 in the floating one; T.Copy goes
            // on to 2.
            const int before = spies[i]->count();
            // The first entry of a key sequence holds key and modifiers in one integer, which the
            // masks below split for keyClick: Ctrl+B becomes Key_B and the control modifier.
            const int combined = QKeySequence(QString::fromLatin1(rows[i].key))[0];
            QTest::keyClick(from, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
            const bool expected = from == &mainWindow || rows[i].firesFromFloating;
            EXPECT_EQ(spies[i]->count() - before, expected ? 1 : 0)
                << rows[i].id << (from == &mainWindow ? " from the main window" : " from the floating window");
        }
    }
    // Without a host the window must lose every command action it was given.
    menus.setShortcutHost(nullptr);
    EXPECT_TRUE(mainWindow.actions().isEmpty());
}

// Groups are shown in the order they were appended, whatever the order in which entries are added,
// and within a group entries keep the order of adding.
TEST_F(MenuServiceTest, GroupsKeepTheirOrder)
{
    IActionContainer* menu = menus.createMenu("Test.Menu.File");
    // Asking again for a known id returns the existing container, while looking up an unknown id
    // gives null and creates nothing.
    EXPECT_EQ(menus.createMenu("Test.Menu.File"), menu);
    EXPECT_EQ(menus.actionContainer("Test.Menu.File"), menu);
    EXPECT_EQ(menus.actionContainer("Test.Menu.None"), nullptr);
    menu->appendGroup("G.Open");
    menu->appendGroup("G.Exit");
    QAction exit(QStringLiteral("Exit")), open(QStringLiteral("Open")), recent(QStringLiteral("Recent"));
    // Exit is added first but must end up last, because its group was appended after G.Open.
    menu->addAction(menus.registerAction(&exit, "T.Exit", {}), "G.Exit");
    menu->addAction(menus.registerAction(&open, "T.Open", {}), "G.Open");
    IActionContainer* sub = menus.createMenu("Test.Menu.Recent");
    // A submenu appears in its parent through its menu action, whose text is this title; the list
    // of texts below reads it.
    sub->menu()->setTitle(QStringLiteral("Recent"));
    menu->addMenu(sub, "G.Open");
    QStringList texts;
    for (QAction* action : menu->menu()->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Open", "Recent", "Exit"}));

    // Goes to the end of G.Exit, the last group, and so follows Exit as the last entry of the
    // whole menu.
    ICommand* separator = menu->addSeparator(&menus, "G.Exit", {Constants::C_HUBRIX_GLOBAL});
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->action()->isSeparator());
    EXPECT_EQ(menu->menu()->actions().last(), separator->action());
}
