#pragma once

#include "Hubrix/IMenuService.h"

#include <QHash>
#include <QList>
#include <QPointer>

class QWidget;

namespace Plugin {
namespace Hubrix {
namespace Internal {
class CCommand;
class CActionContainer;
} // namespace Internal

// The framework's menu service.
class HUBRIX_EXPORT CMenuService : public IMenuService
{
    Q_OBJECT
public:
    explicit CMenuService(QObject* parent = nullptr);
    ~CMenuService() override;

    IActionContainer* createMenuBar(const Core::CId& id, int flags = 0) override;
    IActionContainer* createMenu(const Core::CId& id) override;
    IActionContainer* createToolBar(const Core::CId& id, int area = 4) override;
    IActionContainer* actionContainer(const Core::CId& id) const override;

    ICommand* registerAction(QAction* action, const Core::CId& id, const CContext& contexts) override;
    void unregisterAction(QAction* action, const Core::CId& id) override;
    void removeCommand(const Core::CId& id) override;
    ICommand* command(const Core::CId& id) const override;
    QList<ICommand*> commands() const override;

    void addContextObject(IContext* context) override;
    void removeContextObject(IContext* context) override;
    void replaceContext(const CContext& remove, const CContext& add) override;
    CContext activeContexts() const override;

    void finalizeInitialization() override;

    // For the window: the first menu bar, and the tool bars with their areas.
    IActionContainer* mainMenuBar() const;
    QList<QPair<IActionContainer*, int>> toolBars() const;

    // The widget that carries every command's proxy, so that a command's
    // shortcut works although its entry is in no menu or its menu is closed
    // (the main window once it exists).
    void setShortcutHost(QWidget* host);

    // Makes the contexts of the widget's context objects (and its parents')
    // the focus contexts; a widget without any keeps the current ones.
    void updateFocusWidget(QWidget* widget);

private:
    void updateContext();
    // Of the active commands that share a shortcut, the one whose context
    // ranks first keeps it; the others step back.
    void resolveSharedShortcuts();

    QHash<Core::CId, Internal::CCommand*> m_commands;
    QList<Core::CId> m_commandOrder;
    QHash<Core::CId, Internal::CActionContainer*> m_containers;
    QList<QPointer<IContext>> m_contextObjects;
    CContext m_focusContexts;
    CContext m_additionalContexts;
    CContext m_active;
    Core::CId m_mainMenuBar;
    QList<QPair<Core::CId, int>> m_toolBars;
    int m_separatorCount = 0;
    QPointer<QWidget> m_shortcutHost;
    bool m_resolvingShortcuts = false;
};

} // namespace Hubrix
} // namespace Plugin
