/*
 * Keeps the commands, menus and tool bars of the application and decides which contexts are
 * active. Actions registered under one id share a command, which picks among them by context.
 * Focus changes, context objects and replaceContext all end in updateContext, which hands the new
 * list to the commands, settles shared shortcuts, refreshes the containers and then emits
 * contextChanged. The order of the active list matters throughout: an earlier context outranks a
 * later one.
 */
#include "MenuService.h"

#include "ActionContainer.h"
#include "Command.h"
#include "Hubrix/Constants.h"

#include <QDebug>

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace Plugin {
namespace Hubrix {

using Internal::CActionContainer;
using Internal::CCommand;

CMenuService::CMenuService(QObject* parent) : IMenuService(parent)
{
    // The global context is active from the start, so that commands registered before the first
    // focus change can already work.
    m_active.append(Core::CId(Constants::C_HUBRIX_GLOBAL));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { updateFocusWidget(now); });
}

CMenuService::~CMenuService()
{
    // Containers and commands are created without a parent, so the service has to delete them
    // itself.
    qDeleteAll(m_containers);
    qDeleteAll(m_commands);
}

IActionContainer* CMenuService::createMenuBar(const Core::CId& id, int)
{
    // An id stands for one container whatever its kind: asking for a menu under a tool bar's id
    // returns the tool bar.
    if (auto* existing = actionContainer(id))
        return existing;
    auto* container = new CActionContainer(id, CActionContainer::MenuBarKind, nullptr);
    m_containers.insert(id, container);
    if (!m_mainMenuBar.isValid())
        m_mainMenuBar = id;
    return container;
}

IActionContainer* CMenuService::createMenu(const Core::CId& id)
{
    if (auto* existing = actionContainer(id))
        return existing;
    auto* container = new CActionContainer(id, CActionContainer::MenuKind, nullptr);
    m_containers.insert(id, container);
    return container;
}

IActionContainer* CMenuService::createToolBar(const Core::CId& id, int area)
{
    if (auto* existing = actionContainer(id))
        return existing;
    auto* container = new CActionContainer(id, CActionContainer::ToolBarKind, nullptr);
    m_containers.insert(id, container);
    m_toolBars.append(qMakePair(id, area));
    return container;
}

IActionContainer* CMenuService::actionContainer(const Core::CId& id) const { return m_containers.value(id, nullptr); }

ICommand* CMenuService::registerAction(QAction* action, const Core::CId& id, const CContext& contexts)
{
    if (!action || !id.isValid()) {
        qWarning() << "Hubrix: registerAction needs an action and an id";
        return nullptr;
    }
    CCommand* command = m_commands.value(id, nullptr);
    if (!command) {
        command = new CCommand(id, nullptr);
        m_commands.insert(id, command);
        m_commandOrder.append(id);
        // A command whose action went (or came) changes who takes a shared shortcut.
        connect(command, &ICommand::activeStateChanged, this, [this] {
            // The flag keeps a signal raised while shortcuts are being resolved from starting the
            // same work again.
            if (!m_resolvingShortcuts)
                resolveSharedShortcuts();
        });
        if (m_shortcutHost)
            m_shortcutHost->addAction(command->action());
    }
    command->addAction(action, contexts.isEmpty() ? CContext{Core::CId(Constants::C_HUBRIX_GLOBAL)} : contexts);
    // Gives the command its rank, which resolveSharedShortcuts needs to compare it with the
    // others.
    command->setActiveContexts(m_active);
    resolveSharedShortcuts();
    return command;
}

void CMenuService::unregisterAction(QAction* action, const Core::CId& id)
{
    // The command stays registered even without actions, so references to it remain valid until
    // removeCommand.
    if (CCommand* command = m_commands.value(id, nullptr)) {
        command->removeAction(action);
        resolveSharedShortcuts();
    }
}

void CMenuService::removeCommand(const Core::CId& id)
{
    CCommand* command = m_commands.value(id, nullptr);
    if (!command || !command->isEmpty())
        return;
    // The command leaves both collections before it is deleted, as resolveSharedShortcuts looks up
    // each id in the order list and uses the result without a check. The call at the end lets
    // another command take over the freed shortcut.
    m_commands.remove(id);
    m_commandOrder.removeAll(id);
    if (m_shortcutHost)
        m_shortcutHost->removeAction(command->action());
    delete command;
    resolveSharedShortcuts();
}

ICommand* CMenuService::command(const Core::CId& id) const { return m_commands.value(id, nullptr); }

QList<ICommand*> CMenuService::commands() const
{
    QList<ICommand*> result;
    for (const Core::CId& id : m_commandOrder)
        result.append(m_commands.value(id));
    return result;
}

void CMenuService::addContextObject(IContext* context)
{
    if (!context || m_contextObjects.contains(context))
        return;
    m_contextObjects.append(context);
    // The widget of the new object may already have the focus, and no focus change would follow to
    // pick up its contexts.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        updateFocusWidget(app->focusWidget());
}

void CMenuService::removeContextObject(IContext* context)
{
    m_contextObjects.removeAll(context);
    m_contextObjects.removeAll(nullptr);
    if (!context)
        return;
    // The object is still asked for its contexts here, so it has to be removed before it is
    // destroyed.
    const CContext gone = context->getContext();
    bool changed = false;
    for (const Core::CId& id : gone) {
        // Another object may still stand for the same context.
        bool stillThere = false;
        for (const auto& other : m_contextObjects)
            if (other && other->getContext().contains(id))
                stillThere = true;
        if (!stillThere && m_focusContexts.removeAll(id) > 0)
            changed = true;
    }
    if (changed)
        updateContext();
}

void CMenuService::replaceContext(const CContext& remove, const CContext& add)
{
    for (const Core::CId& id : remove)
        m_additionalContexts.removeAll(id);
    // Going backwards while prepending keeps the order of the added contexts and puts them in
    // front: adding A, B to X, B gives A, B, X. A context in both lists is active afterwards.
    for (int i = add.size() - 1; i >= 0; --i) {
        m_additionalContexts.removeAll(add.at(i));
        m_additionalContexts.prepend(add.at(i));
    }
    updateContext();
}

CContext CMenuService::activeContexts() const { return m_active; }

void CMenuService::finalizeInitialization()
{
    // Commands may share a shortcut when their contexts tell them apart (the
    // one of the innermost active context takes it); a shortcut of two
    // commands in the very same contexts is a clash.
    QHash<QKeySequence, QList<Core::CId>> seen;
    for (const Core::CId& id : m_commandOrder) {
        CCommand* command = m_commands.value(id);
        const QKeySequence key = command->keySequence();
        if (key.isEmpty())
            continue;
        // A clash is only reported, once per command, and both commands keep their shortcut;
        // resolveSharedShortcuts decides between them at run time.
        for (const Core::CId& other : seen.value(key)) {
            if (m_commands.value(other)->contexts() == command->contexts()) {
                qWarning() << "Hubrix: shortcut" << key.toString() << "of" << id.toString() << "is taken by"
                           << other.toString();
                break;
            }
        }
        seen[key].append(id);
    }
    for (auto* container : m_containers)
        container->updateState();
}

void CMenuService::setShortcutHost(QWidget* host)
{
    if (m_shortcutHost == host)
        return;
    // The proxies leave the old host first, since two widgets carrying the same action would both
    // offer its shortcut. A null host just takes them off.
    if (m_shortcutHost)
        for (CCommand* command : qAsConst(m_commands))
            m_shortcutHost->removeAction(command->action());
    m_shortcutHost = host;
    if (host)
        for (const Core::CId& id : qAsConst(m_commandOrder))
            host->addAction(m_commands.value(id)->action());
}

void CMenuService::resolveSharedShortcuts()
{
    m_resolvingShortcuts = true;
    QHash<QKeySequence, CCommand*> winners;
    for (const Core::CId& id : qAsConst(m_commandOrder)) {
        CCommand* command = m_commands.value(id);
        const QKeySequence key = command->keySequence();
        // Inactive commands have rank -1 and would beat the innermost context, rank 0, if they
        // took part. The rank is used rather than isActive, which is false for an overridden
        // command: such a command could never win its shortcut back.
        if (key.isEmpty() || command->activeRank() < 0)
            continue;
        CCommand*& winner = winners[key];
        // With two commands on the same key, rank 0 beats rank 2. On equal ranks the one
        // registered first stays, because the comparison is strict.
        if (!winner || command->activeRank() < winner->activeRank())
            winner = command;
    }
    for (const Core::CId& id : qAsConst(m_commandOrder)) {
        CCommand* command = m_commands.value(id);
        const QKeySequence key = command->keySequence();
        // Runs for all commands, so one that stepped back earlier is released as soon as it wins,
        // turns inactive or has no shortcut.
        command->setOverridden(!key.isEmpty() && command->activeRank() >= 0 && winners.value(key) != command);
    }
    m_resolvingShortcuts = false;
}

IActionContainer* CMenuService::mainMenuBar() const { return actionContainer(m_mainMenuBar); }

QList<QPair<IActionContainer*, int>> CMenuService::toolBars() const
{
    QList<QPair<IActionContainer*, int>> result;
    for (const auto& entry : m_toolBars)
        result.append(qMakePair(actionContainer(entry.first), entry.second));
    return result;
}

void CMenuService::updateFocusWidget(QWidget* widget)
{
    // Qt reports a null widget when the focus leaves the application; the contexts then stay as
    // they were.
    if (!widget)
        return;
    // Innermost first: the focus widget's own contexts win over its parents'.
    CContext found;
    // The walk goes on through parent widgets across window borders, so a dialog also gets the
    // contexts of the window it belongs to.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        for (const auto& object : m_contextObjects)
            if (object && object->getWidget() == w)
                for (const Core::CId& id : object->getContext())
                    if (!found.contains(id))
                        found.append(id);
    }
    // A widget without contexts of its own (the device list, the message log)
    // lets the focus contexts go, so that what the user picked there (the
    // active device) counts again; a popup keeps them.
    if (found.isEmpty() && (widget->window()->windowFlags() & Qt::Popup) == Qt::Popup)
        return;
    // Focus often moves between widgets of the same contexts; this spares the full update and the
    // signal.
    if (found == m_focusContexts)
        return;
    m_focusContexts = found;
    updateContext();
}

void CMenuService::updateContext()
{
    CContext active;
    // The first occurrence counts: focus contexts A and additional contexts B, A give A, B,
    // followed by the global context, which ranks last unless one of the lists already names it.
    for (const CContext* part : {&m_focusContexts, &m_additionalContexts})
        for (const Core::CId& id : *part)
            if (!active.contains(id))
                active.append(id);
    const Core::CId global(Constants::C_HUBRIX_GLOBAL);
    if (!active.contains(global))
        active.append(global);
    m_active = active;
    // All commands get their new rank before shortcuts are resolved. A command that signals a
    // change during the loop may cause a comparison with ranks still half old; the call after the
    // loop puts that right.
    for (auto* command : m_commands)
        command->setActiveContexts(m_active);
    resolveSharedShortcuts();
    for (auto* container : m_containers)
        container->updateState();
    emit contextChanged(m_active);
}

} // namespace Hubrix
} // namespace Plugin
