#pragma once

#include "Hubrix/HubrixGlobal.h"
#include "Hubrix/IContext.h"

#include <Bureaux/IService.h>

class QAction;

namespace Plugin {
namespace Hubrix {

class IActionContainer;
class ICommand;

// Menus, tool bars and commands of the main window, and the active contexts.
//
// Active contexts, in priority order: the contexts of the context objects
// whose widget has the focus (or contains it), the contexts added with
// replaceContext (latest first), and the global context. A command shows the
// action registered for the first active context that has one.
class HUBRIX_EXPORT IMenuService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // The main menu bar (the window uses the first one created).
    virtual IActionContainer* createMenuBar(const Core::CId& id, int flags = 0) = 0;
    virtual IActionContainer* createMenu(const Core::CId& id) = 0;
    // area: a Qt::ToolBarArea.
    virtual IActionContainer* createToolBar(const Core::CId& id, int area = 4) = 0;
    // The container of that id, or null.
    virtual IActionContainer* actionContainer(const Core::CId& id) const = 0;

    // Lets the action carry command `id` in each of the contexts; answers the
    // command (created on first use). An empty context list means global.
    virtual ICommand* registerAction(QAction* action, const Core::CId& id, const CContext& contexts) = 0;
    // The action no longer carries the command, in any context.
    virtual void unregisterAction(QAction* action, const Core::CId& id) = 0;
    // Forgets the command of that id once no action carries it any more (an
    // id that is not used again, such as an image window's); a command that
    // still has actions stays. Pointers to it are no longer valid.
    virtual void removeCommand(const Core::CId& id) = 0;
    // The command of that id, or null.
    virtual ICommand* command(const Core::CId& id) const = 0;
    virtual QList<ICommand*> commands() const = 0;

    // Context objects: their contexts are active while their widget has the focus.
    virtual void addContextObject(IContext* context) = 0;
    virtual void removeContextObject(IContext* context) = 0;
    // Removes one set of additional contexts and adds another, in one step.
    virtual void replaceContext(const CContext& remove, const CContext& add) = 0;
    virtual CContext activeContexts() const = 0;

    // Called once all plug-ins registered their entries: menus update their
    // enabled state, shortcuts are checked for clashes.
    virtual void finalizeInitialization() = 0;

signals:
    void contextChanged(const Plugin::Hubrix::CContext& active);
};

} // namespace Hubrix
} // namespace Plugin
