#pragma once

#include "Hubrix/ICommand.h"

#include <QAction>
#include <QList>
#include <QPair>
#include <QPointer>

namespace Plugin {
namespace Hubrix {
namespace Internal {

class CCommand : public ICommand
{
    Q_OBJECT
public:
    CCommand(const Core::CId& id, QObject* parent);
    ~CCommand() override;

    Core::CId id() const override { return m_id; }
    QAction* action() const override { return m_proxy; }
    QAction* activeAction() const override { return m_overridden ? nullptr : m_active.data(); }
    QAction* actionForContext(const Core::CId& context) const override;
    bool isActive() const override { return m_active && !m_overridden; }

    void setDefaultKeySequence(const QKeySequence& key) override;
    QKeySequence keySequence() const override;

    void setAttribute(int attribute) override;
    void removeAttribute(int attribute) override;
    bool hasAttribute(int attribute) const override { return (m_attributes & attribute) == attribute; }

    void addAction(QAction* action, const CContext& contexts);
    void removeAction(QAction* action);
    bool isEmpty() const { return m_actions.isEmpty(); }
    // Picks the action of the first active context that has one.
    void setActiveContexts(const CContext& active);
    // Position of the active action's context among the active contexts
    // (0 = the innermost), -1 without an active action.
    int activeRank() const { return m_activeRank; }
    // The contexts that carry an action of this command.
    CContext contexts() const;
    // Another command with the same shortcut belongs to a context that ranks
    // higher: this one steps back (disabled, hidden with CA_Hide) so that the
    // shortcut is never ambiguous.
    void setOverridden(bool overridden);

private:
    void setActive(QAction* action);
    void updateProxy();
    // The proxy carries the registered actions' shortcut and its context
    // (an action that is in no widget never sees its own shortcut).
    void updateShortcut();
    void onProxyTriggered(bool checked);

    Core::CId m_id;
    QAction* m_proxy;
    QList<QPair<Core::CId, QPointer<QAction>>> m_actions;
    QPointer<QAction> m_active;
    QMetaObject::Connection m_activeChanged;
    CContext m_lastActive;
    int m_attributes = 0;
    int m_activeRank = -1;
    bool m_overridden = false;
    bool m_syncing = false;
    bool m_hasDefaultKey = false;
};

} // namespace Internal
} // namespace Hubrix
} // namespace Plugin
