/*
 * Shows, paints and removes the dock panels of a window service. A panel tells its content before
 * it closes and draws its own title when that contains an ampersand. The manager is a child of the
 * service and is found again through that parentage, so forService gives the same manager on later
 * calls. Removal frees the content at once but leaves the panel itself to the next pass of the
 * event loop.
 */
#include "Hubrix/DockPanels.h"

#include "Hubrix/INotifyAboutToClose.h"
#include "Hubrix/IWindowService.h"
#include "WindowService.h"

#include <QApplication>
#include <QStyleOptionDockWidget>
#include <QStylePainter>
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
    // The content widget is asked, not the panel, and it hears of the close before QDockWidget
    // handles the event.
    if (auto* notify = qobject_cast<INotifyAboutToClose*>(widget()))
        notify->onAboutToClose();
    QDockWidget::closeEvent(event);
}

void DockPanelBase::paintEvent(QPaintEvent* event)
{
    const QString title = windowTitle();
    // Floating, the window system may draw the title; a title bar widget or a
    // vertical title bar is drawn by others.
    if (!title.contains(QLatin1Char('&')) || titleBarWidget() || isFloating()
        || features().testFlag(QDockWidget::DockWidgetVerticalTitleBar)) {
        QDockWidget::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionDockWidget option;
    initStyleOption(&option);
    // The title font applies as long as the panel's font is still the application's one for dock
    // widgets; a font set on the panel itself wins.
    if (font() == QApplication::font("QDockWidget")) {
        const QFont titleFont = QApplication::font("QDockWidgetTitle");
        option.fontMetrics = QFontMetrics(titleFont);
        painter.setFont(titleFont);
    }
    // The style draws the bar; the text is drawn here, with the ampersands
    // read as in a menu.
    option.title.clear();
    painter.drawControl(QStyle::CE_DockWidgetTitle, option);
    // The elided text keeps its ampersand and drawItemText interprets it: "&Log" appears as "Log",
    // without an underline.
    const QRect area = style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, this);
    const QString shown = painter.fontMetrics().elidedText(title, Qt::ElideRight, area.width(), Qt::TextShowMnemonic);
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, option.palette,
                          option.state & QStyle::State_Enabled, shown, QPalette::WindowText);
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
    // The constructor makes the service the parent, so a direct child is the existing manager, and
    // it is destroyed with the service.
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
    // Without a parent the content survives the deletion of the panel; from here on it belongs to
    // whoever holds it.
    if (QWidget* widget = panel->widget()) {
        CWindowService::restoreMinimum(widget);
        widget->hide();
        widget->setParent(nullptr);
    }
    panel->hide();
    const Core::CId id(panel->objectName());
    QPointer<IWindowService> service = m_service;
    QPointer<DockWidgetPanel> guard = panel;
    // The id was read beforehand because the panel may be gone when this runs. If the service by
    // then holds another panel under that id, that one stays and the removed panel is deleted
    // directly.
    QTimer::singleShot(0, this, [service, guard, id] {
        if (service && service->dockPanel(id) == guard)
            service->removeDockPanel(id);
        else if (guard)
            guard->deleteLater();
    });
}

} // namespace Hubrix
} // namespace Plugin
