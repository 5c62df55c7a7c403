/*
 * Keeps one action per context and mirrors the chosen one into a proxy action. Registration,
 * removal and a change of contexts all lead to setActiveContexts, which picks the action, then
 * setActive, which follows its changed signal, then updateProxy, which copies its state. In the
 * other direction, onProxyTriggered passes a click on the proxy to the active action. The last
 * context list is remembered so that the choice can be repeated when the actions change.
 */
#include "Command.h"

#include <QAction>

namespace Plugin {
namespace Hubrix {
namespace Internal {

CCommand::CCommand(const Core::CId& id, QObject* parent) : ICommand(parent), m_id(id), m_proxy(new QAction(this))
{
    m_proxy->setObjectName(id.toString());
    // Nothing can be triggered until an active context finds an action.
    m_proxy->setEnabled(false);
    connect(m_proxy, &QAction::triggered, this, &CCommand::onProxyTriggered);
}

CCommand::~CCommand() { disconnect(m_activeChanged); }

QAction* CCommand::actionForContext(const Core::CId& context) const
{
    for (const auto& entry : m_actions)
        if (entry.first == context && entry.second)
            return entry.second.data();
    return nullptr;
}

void CCommand::setDefaultKeySequence(const QKeySequence& key)
{
    // From here on the shortcuts of registered actions are no longer copied, even if this key is
    // empty; updateShortcut then takes over only the shortcut context.
    m_hasDefaultKey = true;
    m_proxy->setShortcut(key);
    updateShortcut();
}

QKeySequence CCommand::keySequence() const { return m_proxy->shortcut(); }

void CCommand::setAttribute(int attribute)
{
    m_attributes |= attribute;
    updateProxy();
}

void CCommand::removeAttribute(int attribute)
{
    m_attributes &= ~attribute;
    updateProxy();
}

// The action must not be null. An empty context list adds no entry, so the caller has to name the
// global context itself.
void CCommand::addAction(QAction* action, const CContext& contexts)
{
    for (const Core::CId& context : contexts) {
        bool present = false;
        for (auto& entry : m_actions) {
            if (entry.first == context) {
                // A context carries one action: the latest registration wins.
                entry.second = action;
                present = true;
            }
        }
        if (!present)
            m_actions.append(qMakePair(context, QPointer<QAction>(action)));
    }
    // The entry keeps the text of the first action unless it follows the active one.
    if (m_proxy->text().isEmpty()) {
        m_proxy->setText(action->text());
        m_proxy->setIcon(action->icon());
        m_proxy->setMenuRole(action->menuRole());
        // Menus show the proxy, so it must be a separator itself when the action is one.
        m_proxy->setSeparator(action->isSeparator());
    }
    // Guarded pointers are already null when destroyed is emitted, so choosing again passes over
    // the dying action.
    connect(action, &QObject::destroyed, this, [this] { setActiveContexts(m_lastActive); });
    updateShortcut();
    setActiveContexts(m_lastActive);
}

void CCommand::removeAction(QAction* action)
{
    // Runs backwards so that a removal does not shift entries still to be visited; entries of dead
    // actions are dropped on the way.
    for (int i = m_actions.size() - 1; i >= 0; --i)
        if (m_actions.at(i).second == action || !m_actions.at(i).second)
            m_actions.removeAt(i);
    disconnect(action, nullptr, this, nullptr);
    setActiveContexts(m_lastActive);
}

// The first context with a live action wins. With active contexts [A, B, C] and actions for B and
// C, B's action is taken and the rank is 1; without a match the rank is -1.
void CCommand::setActiveContexts(const CContext& active)
{
    m_lastActive = active;
    QAction* found = nullptr;
    m_activeRank = -1;
    for (int i = 0; i < active.size(); ++i) {
        if ((found = actionForContext(active.at(i)))) {
            m_activeRank = i;
            break;
        }
    }
    setActive(found);
}

CContext CCommand::contexts() const
{
    CContext result;
    for (const auto& entry : m_actions)
        if (entry.second && !result.contains(entry.first))
            result.append(entry.first);
    return result;
}

// While overridden, the proxy looks as if no action were active, but m_active is kept, so lifting
// the override brings its state back.
void CCommand::setOverridden(bool overridden)
{
    if (m_overridden == overridden)
        return;
    m_overridden = overridden;
    updateProxy();
    emit activeStateChanged();
}

void CCommand::setActive(QAction* action)
{
    // The same action again only refreshes the proxy; activeStateChanged is not emitted.
    if (m_active == action) {
        updateProxy();
        return;
    }
    disconnect(m_activeChanged);
    m_active = action;
    if (action)
        m_activeChanged = connect(action, &QAction::changed, this, &CCommand::updateProxy);
    updateProxy();
    emit activeStateChanged();
}

void CCommand::updateProxy()
{
    // Writing to the proxy can run connected code that changes the active action, whose changed
    // signal would lead back here.
    if (m_syncing)
        return;
    m_syncing = true;
    QAction* active = m_overridden ? nullptr : m_active.data();
    if (active) {
        if (hasAttribute(CA_UpdateText)) {
            m_proxy->setText(active->text());
            m_proxy->setIconText(active->iconText());
        }
        if (hasAttribute(CA_UpdateIcon))
            m_proxy->setIcon(active->icon());
        m_proxy->setToolTip(active->toolTip());
        m_proxy->setStatusTip(active->statusTip());
        m_proxy->setCheckable(active->isCheckable());
        // Comes after setCheckable, as only a checkable action can be checked. It emits toggled
        // but not triggered, so the copy does not start the command.
        m_proxy->setChecked(active->isChecked());
        m_proxy->setEnabled(active->isEnabled());
        m_proxy->setVisible(active->isVisible());
        updateShortcut();
    } else {
        m_proxy->setEnabled(false);
        m_proxy->setVisible(!hasAttribute(CA_Hide));
    }
    m_syncing = false;
}

void CCommand::updateShortcut()
{
    // The active action decides; without one, the first registered action
    // that has a shortcut or a shortcut context of its own.
    QAction* source = m_active.data();
    if (!source)
        for (const auto& entry : qAsConst(m_actions))
            if (entry.second
                && (!entry.second->shortcut().isEmpty() || entry.second->shortcutContext() != Qt::WindowShortcut)) {
                source = entry.second.data();
                break;
            }
    if (!source)
        return;
    // A default key wins: with Ctrl+S set as default, an action with F5 leaves Ctrl+S in place. An
    // action without a shortcut does not clear the proxy's.
    if (!m_hasDefaultKey && !source->shortcut().isEmpty() && m_proxy->shortcut() != source->shortcut())
        m_proxy->setShortcut(source->shortcut());
    if (m_proxy->shortcutContext() != source->shortcutContext())
        m_proxy->setShortcutContext(source->shortcutContext());
}

// For a checkable action, `checked` is the state the proxy has just reached. If the active action
// is still unchecked and `checked` is true, trigger() brings it level; if it is already checked,
// triggering would undo that, so it is left alone.
void CCommand::onProxyTriggered(bool checked)
{
    QAction* active = activeAction();
    if (!active || !active->isEnabled())
        return;
    // trigger() toggles a checkable action; the proxy toggled itself already.
    if (!active->isCheckable() || active->isChecked() != checked)
        active->trigger();
    // Brings the proxy back in line if the active action did not take the new state.
    updateProxy();
}

} // namespace Internal
} // namespace Hubrix
} // namespace Plugin
