#include "Hubrix/DockPanels.h"

#include "Hubrix/INotifyAboutToClose.h"
#include "Hubrix/IWindowService.h"
#include "WindowService.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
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

// The document left in front, if any: a tabbed document behind others is
// hidden, a document of its own is shown.
static DockWidgetPanel* frontDocument(QMainWindow* area, const DockWidgetPanel* leaving)
{
    if (!area)
        return nullptr;
    for (auto* panel : area->findChildren<DockWidgetPanel*>(QString(), Qt::FindDirectChildrenOnly))
        if (panel != leaving && panel->isVisible() && panel->widget())
            return panel;
    return nullptr;
}

void DockPanelManager::removeDockPanel(DockWidgetPanel* panel)
{
    if (!panel)
        return;
    // A document that had the focus hands it to the document now in front,
    // as a click on that document's tab would: the camera the user looks at
    // stays the one the commands work on.
    QPointer<QMainWindow> area = m_service ? m_service->documentArea() : nullptr;
    const bool focusedDocument =
        area && panel->parentWidget() == area && panel->isAncestorOf(QApplication::focusWidget());
    if (QWidget* widget = panel->widget()) {
        CWindowService::restoreMinimum(widget);
        widget->hide();
        widget->setParent(nullptr);
    }
    panel->hide();
    const Core::CId id(panel->objectName());
    QPointer<IWindowService> service = m_service;
    QPointer<DockWidgetPanel> guard = panel;
    QTimer::singleShot(0, this, [this, service, guard, id, area, focusedDocument] {
        if (service && service->dockPanel(id) == guard)
            service->removeDockPanel(id);
        else if (guard)
            guard->deleteLater();
        if (focusedDocument)
            showDockPanel(frontDocument(area, guard), true);
    });
}

} // namespace Hubrix
} // namespace Plugin
