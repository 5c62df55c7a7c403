#pragma once

#include "Hubrix/HubrixGlobal.h"
#include "Hubrix/IContext.h"

#include <QObject>

class QMenu;
class QMenuBar;
class QToolBar;

namespace Plugin {
namespace Hubrix {

class ICommand;
class IMenuService;

// A menu, a menu bar or a tool bar whose entries are ordered in groups:
// entries of a group stay together, groups keep the order they were appended in.
class HUBRIX_EXPORT IActionContainer : public QObject
{
    Q_OBJECT
public:
    enum OnAllDisabledBehavior
    {
        Disable = 0,
        Hide = 1,
        Show = 2
    };

    using QObject::QObject;

    virtual Core::CId id() const = 0;
    // The container's widget; null when it is of another kind.
    virtual QMenu* menu() const = 0;
    virtual QMenuBar* menuBar() const = 0;
    virtual QToolBar* toolBar() const = 0;

    // Adds the group at the end (no-op when present).
    virtual void appendGroup(const Core::CId& group) = 0;
    // Appends the command's entry to the group (an unknown group is appended first).
    virtual void addAction(ICommand* command, const Core::CId& group = Core::CId()) = 0;
    // Appends a sub-menu to the group.
    virtual void addMenu(IActionContainer* menu, const Core::CId& group = Core::CId()) = 0;
    // Appends a separator to the group, shown only while the context is active.
    virtual ICommand* addSeparator(IMenuService* menuService, const Core::CId& group, const CContext& context) = 0;

    // What a menu does when none of its entries is enabled (default Disable).
    virtual void setOnAllDisabledBehavior(int behavior) = 0;
    virtual int onAllDisabledBehavior() const = 0;

    enum ContainerFlag
    {
        // Filled by other plug-ins (tools, windows): an empty menu is normal.
        FilledByPlugins = 1
    };
    // ContainerFlag bits, informative for the menu's users.
    virtual void setFlags(int flags) { m_flags = flags; }
    virtual int flags() const { return m_flags; }

private:
    int m_flags = 0;
};

} // namespace Hubrix
} // namespace Plugin
