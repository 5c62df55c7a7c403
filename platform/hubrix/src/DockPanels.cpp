#include "Hubrix/DockPanels.h"

#include "Hubrix/INotifyAboutToClose.h"
#include "Hubrix/IWindowService.h"
#include "WindowService.h"

#include <QTimer>

namespace Plugin {
namespace Hubrix {

DockPanelBase::DockPanelBase(const QString& title, DockPanelManager* manager, QWidget* parent)
    : QDockWidget(title, parent), m_manager(manager)
{}

DockPanelBase::~DockPanelBase() = default;

DockPanelManager* DockPanelBase::dockManager() const { return m_manager.data(); }

void DockPanelBase::closeEvent(QCloseEvent* event)
{
    if (auto* notify = qobject_cast<INotifyAboutToClose*>(widget()))
        notify->onAboutToClose();
    QDockWidget::closeEvent(event);
}

void DockWidgetPanel::showPanel()
{
    show();
    raise();
}

DockPanelManager::DockPanelManager(IWindowService* service) : QObject(service), m_service(service) {}

DockPanelManager* DockPanelManager::forService(IWindowService* service)
{
    if (!service)
        return nullptr;
    if (auto* manager = service->findChild<DockPanelManager*>(QString(), Qt::FindDirectChildrenOnly))
        return manager;
    return new DockPanelManager(service);
}

void DockPanelManager::showDockPanel(DockWidgetPanel* panel, bool activate)
{
    if (!panel)
        return;
    panel->showPanel();
    if (activate) {
        panel->activateWindow();
        if (QWidget* widget = panel->widget())
            widget->setFocus(Qt::OtherFocusReason);
    }
}

void DockPanelManager::removeDockPanel(DockWidgetPanel* panel)
{
    if (!panel)
        return;
    if (QWidget* widget = panel->widget()) {
        CWindowService::restoreMinimum(widget);
        widget->hide();
        widget->setParent(nullptr);
    }
    panel->hide();
    const Core::CId id(panel->objectName());
    QPointer<IWindowService> service = m_service;
    QPointer<DockWidgetPanel> guard = panel;
    QTimer::singleShot(0, this, [service, guard, id] {
        if (service && service->dockPanel(id) == guard)
            service->removeDockPanel(id);
        else if (guard)
            guard->deleteLater();
    });
}

} // namespace Hubrix
} // namespace Plugin
