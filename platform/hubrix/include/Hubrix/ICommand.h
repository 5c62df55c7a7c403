#pragma once

#include "Hubrix/HubrixGlobal.h"
#include "Hubrix/IContext.h"

#include <QKeySequence>
#include <QObject>

class QAction;

namespace Plugin {
namespace Hubrix {

// One user command (a menu or tool-bar entry) that may be carried by a
// different QAction in each context. The command's own proxy action is what
// menus and tool bars show: it follows the action of the active context
// (enabled, checkable, checked, tool tip; text and icon as the attributes
// say) and triggers it. Without an action for any active context the proxy
// is disabled.
class HUBRIX_EXPORT ICommand : public QObject
{
    Q_OBJECT
public:
    enum CommandAttribute
    {
        CA_Hide = 1,       // hidden while no active context carries an action
        CA_UpdateText = 2, // the entry shows the text of the active action
        CA_UpdateIcon = 4, // the entry shows the icon of the active action
        CA_NonConfigurable = 8
    };

    using QObject::QObject;

    virtual Core::CId id() const = 0;
    // The proxy shown in menus and tool bars.
    virtual QAction* action() const = 0;
    // The action of the active context, or null.
    virtual QAction* activeAction() const = 0;
    virtual QAction* actionForContext(const Core::CId& context) const = 0;
    virtual bool isActive() const = 0;

    virtual void setDefaultKeySequence(const QKeySequence& key) = 0;
    virtual QKeySequence keySequence() const = 0;

    // A set of CommandAttribute bits (an int, so callers may pass 6).
    virtual void setAttribute(int attribute) = 0;
    virtual void removeAttribute(int attribute) = 0;
    virtual bool hasAttribute(int attribute) const = 0;

signals:
    // The active action changed (another context became active).
    void activeStateChanged();
};

} // namespace Hubrix
} // namespace Plugin
