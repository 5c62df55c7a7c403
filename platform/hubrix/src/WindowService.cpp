#include "WindowService.h"

#include "Hubrix/Constants.h"
#include "Hubrix/DockPanels.h"
#include "Hubrix/IActionContainer.h"
#include "Hubrix/ICommand.h"
#include "Hubrix/IDockPanelFactory.h"
#include "Hubrix/INotifyAboutToClose.h"
#include "MenuService.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace Plugin {
namespace Hubrix {

CWindowService::CWindowService(CMenuService* menuService, QObject* parent)
    : IWindowService(parent), m_menuService(menuService)
{}

CWindowService::~CWindowService() { delete m_window.data(); }

void CWindowService::buildMainWindow()
{
    if (m_window)
        return;
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("Hubrix.MainWindow"));
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    window->installEventFilter(this);
    m_window = window;
    attachBars();
    for (const Core::CId& id : m_panelOrder)
        if (QDockWidget* dock = m_panels.value(id))
            placeDockPanel(dock, m_placements.value(id, DockDefault));
}

void CWindowService::attachBars()
{
    if (!m_window || !m_menuService)
        return;
    m_menuService->setShortcutHost(m_window);
    IActionContainer* bar = m_menuService->mainMenuBar();
    if (bar && bar->menuBar() && m_window->menuBar() != bar->menuBar())
        m_window->setMenuBar(bar->menuBar());
    for (const auto& entry : m_menuService->toolBars()) {
        QToolBar* toolBar = entry.first ? entry.first->toolBar() : nullptr;
        if (!toolBar || toolBar->parent() == m_window)
            continue;
        const int area = entry.second & Qt::AllToolBarAreas ? entry.second : Qt::TopToolBarArea;
        m_window->addToolBar(Qt::ToolBarArea(area), toolBar);
    }
}

void CWindowService::showMainWindow()
{
    buildMainWindow();
    // Bars made by plug-ins after the window was built.
    attachBars();
    emit windowAboutToShow();
    m_window->show();
    emit windowShown();
}

QMainWindow* CWindowService::mainWindow() const { return m_window.data(); }

QDockWidget* CWindowService::addDockPanel(const SDockPanelFactoryProduct& given)
{
    // A product without an id is known by its widget's object name.
    SDockPanelFactoryProduct product = given;
    if (product.widget && !product.id.isValid())
        product.id = Core::CId(product.widget->objectName());
    if (!product.widget || !product.id.isValid())
        return nullptr;
    if (QDockWidget* existing = dockPanel(product.id))
        return existing;
    DockPanelManager* manager = DockPanelManager::forService(this);
    QDockWidget* dock = product.placement == DockDocument ? new DockDocumentPanel(product.title, manager)
                                                          : new DockWidgetPanel(product.title, manager);
    dock->setObjectName(product.id.toString());
    dock->setWindowIcon(product.icon);
    dock->setWidget(product.widget);
    QDockWidget::DockWidgetFeatures features = QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable;
    if (product.floatable)
        features |= QDockWidget::DockWidgetFloatable;
    dock->setFeatures(features);
    m_panels.insert(product.id, dock);
    m_panelOrder.append(product.id);
    m_placements.insert(product.id, product.placement);

    if (m_menuService) {
        QAction* toggle = dock->toggleViewAction();
        toggle->setIcon(product.icon);
        ICommand* command = m_menuService->registerAction(toggle, product.id.withSuffix(Constants::TOGGLE_VIEW_SUFFIX),
                                                          CContext{Core::CId(Constants::C_HUBRIX_GLOBAL)});
        command->setAttribute(ICommand::CA_UpdateText);
        if (product.inWindowMenu)
            if (IActionContainer* windowMenu = m_menuService->actionContainer(Constants::M_WINDOW))
                windowMenu->addAction(command, Constants::G_WINDOW_PANELS);
    }
    if (m_window)
        placeDockPanel(dock, product.placement);
    return dock;
}

void CWindowService::placeDockPanel(QDockWidget* dock, int placement)
{
    if (dock->parent() == m_window)
        return;
    Qt::DockWidgetArea area = Qt::RightDockWidgetArea;
    switch (placement) {
    case DockLeft:
        area = Qt::LeftDockWidgetArea;
        break;
    case DockBottom:
        area = Qt::BottomDockWidgetArea;
        break;
    case DockDocument:
        area = Qt::TopDockWidgetArea;
        break;
    default:
        break;
    }
    // Panels of one area share it as tabs.
    QDockWidget* tabWith = nullptr;
    for (const Core::CId& id : m_panelOrder) {
        QDockWidget* other = m_panels.value(id);
        if (other && other != dock && other->parent() == m_window && m_window->dockWidgetArea(other) == area
            && !other->isFloating())
            tabWith = other;
    }
    m_window->addDockWidget(area, dock);
    if (placement == DockNone)
        dock->setFloating(true);
    else if (tabWith)
        m_window->tabifyDockWidget(tabWith, dock);
}

QDockWidget* CWindowService::dockPanel(const Core::CId& id) const { return m_panels.value(id).data(); }

QList<Core::CId> CWindowService::dockPanelIds() const { return m_panelOrder; }

bool CWindowService::isPanelVisible(const Core::CId& id) const
{
    QDockWidget* dock = dockPanel(id);
    return dock && dock->isVisible();
}

bool CWindowService::isPanelClosed(const Core::CId& id) const
{
    QDockWidget* dock = dockPanel(id);
    return !dock || dock->isHidden();
}

void CWindowService::showPanel(const Core::CId& id, bool show)
{
    if (QDockWidget* dock = dockPanel(id)) {
        dock->setVisible(show);
        if (show)
            dock->raise();
    }
}

void CWindowService::setPanelTitle(const Core::CId& id, const QString& title)
{
    if (QDockWidget* dock = dockPanel(id))
        dock->setWindowTitle(title);
}

void CWindowService::removeDockPanel(const Core::CId& id)
{
    QDockWidget* dock = dockPanel(id);
    m_panels.remove(id);
    m_panelOrder.removeAll(id);
    m_placements.remove(id);
    if (!dock)
        return;
    if (m_menuService)
        m_menuService->unregisterAction(dock->toggleViewAction(), id.withSuffix(Constants::TOGGLE_VIEW_SUFFIX));
    if (m_window)
        m_window->removeDockWidget(dock);
    delete dock;
}

void CWindowService::setCentralWidget(QWidget* widget)
{
    buildMainWindow();
    m_window->setCentralWidget(widget);
}

void CWindowService::setStatusBar(QStatusBar* statusBar)
{
    buildMainWindow();
    m_window->setStatusBar(statusBar);
}

bool CWindowService::hasStoredLayout(const QSettings* settings, const QString& geometryKey, const QString& barsKey,
                                     const QString& panelsKey) const
{
    return settings && settings->contains(geometryKey) && settings->contains(barsKey) && settings->contains(panelsKey);
}

QByteArray CWindowService::barsState() const
{
    QJsonArray bars;
    if (m_window)
        for (QToolBar* bar : m_window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            bars.append(
                QJsonObject{{QStringLiteral("id"), bar->objectName()}, {QStringLiteral("visible"), !bar->isHidden()}});
    return QJsonDocument(QJsonObject{{QStringLiteral("barsLayout"), bars}}).toJson(QJsonDocument::Compact);
}

QByteArray CWindowService::panelsState() const
{
    QJsonArray active;
    for (const Core::CId& id : m_panelOrder)
        if (QDockWidget* dock = dockPanel(id))
            if (!dock->isHidden())
                active.append(id.toString());
    const QByteArray state = m_window ? m_window->saveState() : QByteArray();
    return QJsonDocument(QJsonObject{{QStringLiteral("panelsActive"), active},
                                     {QStringLiteral("panelsLayout"), QString::fromLatin1(state.toBase64())}})
        .toJson(QJsonDocument::Compact);
}

void CWindowService::saveLayout(QSettings* settings, const QString& geometryKey, const QString& barsKey,
                                const QString& panelsKey) const
{
    if (!settings || !m_window)
        return;
    settings->setValue(geometryKey, m_window->saveGeometry());
    settings->setValue(barsKey, barsState());
    settings->setValue(panelsKey, panelsState());
}

bool CWindowService::restoreLayout(const QSettings* settings, const QString& geometryKey, const QString& barsKey,
                                   const QString& panelsKey)
{
    if (!hasStoredLayout(settings, geometryKey, barsKey, panelsKey))
        return false;
    return applyLayout(settings->value(geometryKey).toByteArray(), settings->value(barsKey).toByteArray(),
                       settings->value(panelsKey).toByteArray());
}

bool CWindowService::applyLayout(const QByteArray& geometry, const QByteArray& bars, const QByteArray& panels)
{
    QJsonParseError barsError{}, panelsError{};
    const QJsonObject barsObject = QJsonDocument::fromJson(bars, &barsError).object();
    const QJsonObject panelsObject = QJsonDocument::fromJson(panels, &panelsError).object();
    if (barsError.error != QJsonParseError::NoError || panelsError.error != QJsonParseError::NoError)
        return false;
    buildMainWindow();
    m_lastGeometry = geometry;
    m_lastBars = bars;
    m_lastPanels = panels;
    if (!geometry.isEmpty())
        m_window->restoreGeometry(geometry);
    const QByteArray state =
        QByteArray::fromBase64(panelsObject.value(QStringLiteral("panelsLayout")).toString().toLatin1());
    if (!state.isEmpty())
        m_window->restoreState(state);
    // Panels created after the state was saved keep their place; the list of
    // open panels decides what is shown.
    if (panelsObject.contains(QStringLiteral("panelsActive"))) {
        QStringList open;
        for (const QJsonValue& value : panelsObject.value(QStringLiteral("panelsActive")).toArray())
            open.append(value.toString());
        for (const Core::CId& id : m_panelOrder)
            if (QDockWidget* dock = dockPanel(id))
                dock->setVisible(open.contains(id.toString()));
    }
    for (const QJsonValue& value : barsObject.value(QStringLiteral("barsLayout")).toArray()) {
        const QJsonObject bar = value.toObject();
        if (auto* toolBar = m_window->findChild<QToolBar*>(bar.value(QStringLiteral("id")).toString()))
            toolBar->setVisible(bar.value(QStringLiteral("visible")).toBool(true));
    }
    return true;
}

bool CWindowService::loadLayoutFile(const QString& path)
{
    if (!QFileInfo(path).isFile() && !path.startsWith(QLatin1Char(':')))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("General"));
    if (file.status() != QSettings::NoError)
        return false;
    return restoreLayout(&file, QStringLiteral("geometry"), QStringLiteral("layoutBarsState"),
                         QStringLiteral("layoutPanelsState"));
}

void CWindowService::fitToScreen()
{
    if (!m_window)
        return;
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = m_window->geometry();
    frame.setWidth(qMin(frame.width(), available.width()));
    frame.setHeight(qMin(frame.height(), available.height()));
    if (!available.contains(frame))
        frame.moveCenter(available.center());
    m_window->setGeometry(frame);
}

void CWindowService::refreshLayout()
{
    if (!m_lastPanels.isEmpty())
        applyLayout(m_lastGeometry, m_lastBars, m_lastPanels);
}

bool CWindowService::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        notifyAboutToClose();
    return IWindowService::eventFilter(watched, event);
}

void CWindowService::notifyAboutToClose()
{
    for (const Core::CId& id : m_panelOrder)
        if (QDockWidget* dock = dockPanel(id))
            if (auto* notify = qobject_cast<INotifyAboutToClose*>(dock->widget()))
                notify->onAboutToClose();
    emit windowAboutToClose();
}

} // namespace Hubrix
} // namespace Plugin
