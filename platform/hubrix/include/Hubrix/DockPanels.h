#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <QDockWidget>
#include <QPointer>

namespace Plugin {
namespace Hubrix {

class DockPanelManager;
class IWindowService;

// A dock panel of the main window. The window service makes one for every
// dock-panel product: a DockDocumentPanel for the document area, a
// DockWidgetPanel otherwise. The widget inside reaches the panel as its
// parent and the panel manager through dockManager().
class HUBRIX_EXPORT DockPanelBase : public QDockWidget
{
    Q_OBJECT
public:
    DockPanelBase(const QString& title, DockPanelManager* manager, QWidget* parent = nullptr);
    ~DockPanelBase() override;

    DockPanelManager* dockManager() const;

protected:
    // The user closes the panel: a widget that must finish work first
    // (INotifyAboutToClose) hears about it before the panel hides.
    void closeEvent(QCloseEvent* event) override;
    // A panel title is a command text, as the panel's tab and its entry in
    // the Window menu show it: "&&" stands for one ampersand. The title bar
    // shows it the same way, whatever the style does with ampersands.
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<DockPanelManager> m_manager;
};

class HUBRIX_EXPORT DockWidgetPanel : public DockPanelBase
{
    Q_OBJECT
public:
    using DockPanelBase::DockPanelBase;

    // Shows the panel and brings it to the front of its tab group.
    void showPanel();
};

class HUBRIX_EXPORT DockDocumentPanel : public DockWidgetPanel
{
    Q_OBJECT
public:
    using DockWidgetPanel::DockWidgetPanel;
};

// Shows and removes the panels of one window service.
class HUBRIX_EXPORT DockPanelManager : public QObject
{
    Q_OBJECT
public:
    // The manager of that window service, made on first use as its child.
    static DockPanelManager* forService(IWindowService* service);

    // Shows the panel; with `activate` it also gets the focus.
    void showDockPanel(DockWidgetPanel* panel, bool activate);
    // Takes the panel out of the window. The widget inside is released to
    // its owner (it may be the one asking, from its own close event); the
    // panel itself is deleted once control returns to the event loop.
    void removeDockPanel(DockWidgetPanel* panel);

private:
    explicit DockPanelManager(IWindowService* service);

    QPointer<IWindowService> m_service;
};

} // namespace Hubrix
} // namespace Plugin
