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
#include <QDataStream>
#include <QDockWidget>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace Plugin {
namespace Hubrix {

namespace {
// The minimum size of a panel's content while it waits behind another tab.
const char* const WaitingMinimum = "hubrixWaitingMinimum";

// Notes whether the key being handled is Tab or Shift+Tab.
class CTabKeyWatcher : public QObject
{
public:
    CTabKeyWatcher(int* key, QObject* parent) : QObject(parent), m_key(key) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            *m_key = event->type() == QEvent::KeyPress && (key == Qt::Key_Tab || key == Qt::Key_Backtab) ? key : 0;
        }
        return false;
    }

private:
    int* m_key;
};
} // namespace

CWindowService::CWindowService(CMenuService* menuService, QObject* parent)
    : IWindowService(parent), m_menuService(menuService)
{}

CWindowService::~CWindowService()
{
    m_destroying = true;
    delete m_window.data();
}

void CWindowService::buildMainWindow()
{
    if (m_window)
        return;
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("Hubrix.MainWindow"));
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    // The side columns run from the tool bar to the status bar; the bottom
    // area sits under the document area only.
    window->setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    window->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    window->installEventFilter(this);
    m_window = window;
    qApp->installEventFilter(new CTabKeyWatcher(&m_tabKey, this));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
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
    QTimer::singleShot(0, this, &CWindowService::followFrontTabs);
    emit windowShown();
}

QMainWindow* CWindowService::mainWindow() const { return m_window.data(); }

QMainWindow* CWindowService::documentArea() const { return m_documentArea.data(); }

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
        // A panel switched on comes to the front of its tab group, so that
        // the user sees what the command did.
        connect(toggle, &QAction::triggered, dock, [dock](bool checked) {
            if (checked)
                dock->raise();
        });
        ICommand* command = m_menuService->registerAction(toggle, product.id.withSuffix(Constants::TOGGLE_VIEW_SUFFIX),
                                                          CContext{Core::CId(Constants::C_HUBRIX_GLOBAL)});
        command->setAttribute(ICommand::CA_UpdateText);
        if (product.inWindowMenu)
            if (IActionContainer* windowMenu = m_menuService->actionContainer(Constants::M_WINDOW))
                windowMenu->addAction(command, Constants::G_WINDOW_PANELS);
    }
    if (product.placement != DockDocument) {
        // Until the panel is known to be in front: a layout restored now
        // keeps the sizes it was saved with.
        followFrontTab(dock, false);
        connect(dock, &QDockWidget::visibilityChanged, this,
                [this, dock](bool inFront) { followFrontTab(dock, inFront); });
        connect(dock, &QDockWidget::topLevelChanged, this,
                [this, dock](bool) { followFrontTab(dock, !dock->isHidden()); });
        // Opened by the user: sized once the window has placed it.
        dock->installEventFilter(this);
    }
    if (m_window)
        placeDockPanel(dock, product.placement);
    return dock;
}

// A panel behind another one in a tab group lends the column none of its
// minimum size: its content's minimum is lifted while it waits behind and put
// back when it comes to the front. A wide pane in a background tab then does
// not keep the image narrow, and the column widens to that pane's minimum when
// the user brings it to the front.
void CWindowService::followFrontTab(QDockWidget* dock, bool inFront)
{
    QWidget* content = dock->widget();
    // A content already handed back to its owner is not ours to change.
    if (!content || content->parentWidget() != dock)
        return;
    // The keyboard focus does not stay unseen in a panel that went behind.
    if (!inFront && dock->isAncestorOf(QApplication::focusWidget()))
        QTimer::singleShot(0, this, [this] {
            if (QWidget* focus = QApplication::focusWidget())
                focusFrontOfGroup(focus);
        });
    if (inFront || dock->isFloating()) {
        restoreMinimum(content);
    } else if (!content->property(WaitingMinimum).isValid()) {
        content->setProperty(WaitingMinimum, content->minimumSize());
        content->setMinimumSize(1, 1);
    }
}

// Once the window is laid out, the panels in front of their tab groups are
// the ones inside the window (Qt keeps the others out of sight).
void CWindowService::followFrontTabs()
{
    if (!m_window)
        return;
    if (QLayout* layout = m_window->layout())
        layout->activate();
    for (const Core::CId& id : qAsConst(m_panelOrder)) {
        QDockWidget* dock = dockPanel(id);
        if (dock && !isDocument(id) && dock->parentWidget() == m_window)
            followFrontTab(dock,
                           !dock->isHidden() && (dock->isFloating() || m_window->rect().intersects(dock->geometry())));
    }
}

// Qt keeps a panel behind another tab, and the tab bars it holds in
// reserve, out of sight without hiding them: Tab would walk through them
// unseen, and a focus a panel holds when it goes behind stays there.
bool CWindowService::isBehindTab(const QWidget* widget) const
{
    if (!m_window)
        return false;
    for (const QWidget* w = widget; w && w != m_window; w = w->parentWidget()) {
        if (w->isWindow())
            return false;
        // The window and the document area in its middle each hold panels.
        auto* area = qobject_cast<QMainWindow*>(w->parentWidget());
        if (!area || (area != m_window && area != m_documentArea))
            continue;
        if (w->isHidden())
            return false;
        const bool outside = !area->rect().intersects(w->geometry());
        if (qobject_cast<const QTabBar*>(w))
            return outside;
        auto* dock = qobject_cast<const QDockWidget*>(w);
        if (!dock || area->tabifiedDockWidgets(const_cast<QDockWidget*>(dock)).isEmpty())
            return false;
        // The tab bars know each panel's tab by the panel's address; a panel
        // just put behind may still be where it was, under the other.
        for (QTabBar* bar : area->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
            if (!bar->isHidden() && area->rect().intersects(bar->geometry()))
                for (int i = 0; i < bar->count(); ++i)
                    if (bar->tabData(i).value<quintptr>() == quintptr(dock))
                        return i != bar->currentIndex();
        return outside;
    }
    return false;
}

void CWindowService::onFocusChanged(QWidget* now)
{
    // Tab goes on to the next field in sight. A focus given otherwise is
    // left alone: the program may bring that panel to the front next.
    if (!m_tabKey || !now || !m_window || now->window() != m_window || !isBehindTab(now))
        return;
    const bool back = m_tabKey == Qt::Key_Backtab;
    QWidget* next = now;
    do {
        next = back ? next->previousInFocusChain() : next->nextInFocusChain();
        if (next && next != m_window && next->window() == m_window && next->isVisible() && next->isEnabled()
            && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && !isBehindTab(next)) {
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    } while (next && next != now);
}

// Gives the focus that `behind` holds in a panel behind a tab to the panel in
// front of that tab group: to the field it last had, else its first one.
void CWindowService::focusFrontOfGroup(QWidget* behind)
{
    if (!isBehindTab(behind))
        return;
    QDockWidget* dock = nullptr;
    for (QWidget* w = behind; w && !dock; w = w->parentWidget())
        dock = qobject_cast<QDockWidget*>(w);
    if (!dock)
        return;
    auto* area = qobject_cast<QMainWindow*>(dock->parentWidget());
    if (!area)
        return;
    for (QDockWidget* front : area->tabifiedDockWidgets(dock)) {
        if (front->isHidden() || isBehindTab(front) || !front->widget())
            continue;
        QWidget* target = front->widget()->focusWidget();
        if (!target || !target->isVisible() || !target->isEnabled()) {
            target = nullptr;
            for (QWidget* w = front->nextInFocusChain(); w && w != front; w = w->nextInFocusChain())
                if (front->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                    && !w->focusProxy()) {
                    target = w;
                    break;
                }
        }
        if (target)
            target->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void CWindowService::restoreMinimum(QWidget* content)
{
    const QVariant minimum = content ? content->property(WaitingMinimum) : QVariant();
    if (!minimum.isValid())
        return;
    content->setProperty(WaitingMinimum, QVariant());
    content->setMinimumSize(minimum.toSize());
}

void CWindowService::placeDockPanel(QDockWidget* dock, int placement)
{
    if (placement == DockDocument) {
        placeDocument(dock);
        return;
    }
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

QMainWindow* CWindowService::ensureDocumentArea()
{
    buildMainWindow();
    QWidget* central = m_window->centralWidget();
    if (m_documentArea && central == m_documentArea)
        return m_documentArea;
    // A central widget that is a main window of its own is the document
    // area; any other central widget becomes the background of one.
    auto* area = qobject_cast<QMainWindow*>(central);
    if (!area) {
        area = new QMainWindow;
        area->setObjectName(QStringLiteral("Hubrix.DocumentArea"));
        if (central)
            area->setCentralWidget(m_window->takeCentralWidget());
        m_window->setCentralWidget(area);
    }
    area->setWindowFlags(Qt::Widget);
    area->setDockOptions(QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    area->setDocumentMode(true);
    area->setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
    area->installEventFilter(this);
    connect(area, &QMainWindow::tabifiedDockWidgetActivated, this, &CWindowService::onDocumentTabActivated,
            Qt::UniqueConnection);
    m_documentArea = area;
    return area;
}

// A document brought to the front by its tab (a click, the keyboard) gets the
// focus, as a click into it gives it: the document the user looks at is the
// one the commands work on.
void CWindowService::onDocumentTabActivated(QDockWidget* dock)
{
    if (auto* panel = qobject_cast<DockWidgetPanel*>(dock))
        if (panel->widget() && panel->parentWidget() == m_documentArea)
            DockPanelManager::forService(this)->showDockPanel(panel, true);
}

void CWindowService::placeDocument(QDockWidget* dock)
{
    QMainWindow* area = ensureDocumentArea();
    if (dock->parentWidget() == area)
        return;
    // Documents are tabs of one group; the newest is in front.
    QDockWidget* tabWith = nullptr;
    for (const Core::CId& id : m_panelOrder) {
        QDockWidget* other = m_panels.value(id);
        if (other && other != dock && other->parentWidget() == area && !other->isFloating())
            tabWith = other;
    }
    area->addDockWidget(Qt::TopDockWidgetArea, dock);
    if (tabWith)
        area->tabifyDockWidget(tabWith, dock);
    dock->installEventFilter(this);
    dock->show();
    dock->raise();
    updateDocumentBackground();
}

// The background of the document area shows only while no document does.
void CWindowService::updateDocumentBackground()
{
    if (!m_documentArea || !m_documentArea->centralWidget())
        return;
    bool shown = false;
    for (const Core::CId& id : m_panelOrder)
        if (QDockWidget* dock = dockPanel(id))
            if (dock->parentWidget() == m_documentArea && !dock->isHidden())
                shown = true;
    m_documentArea->centralWidget()->setVisible(!shown);
}

bool CWindowService::isDocument(const Core::CId& id) const
{
    return m_placements.value(id, DockDefault) == DockDocument;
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
    if (m_menuService) {
        const Core::CId toggleId = id.withSuffix(Constants::TOGGLE_VIEW_SUFFIX);
        m_menuService->unregisterAction(dock->toggleViewAction(), toggleId);
        // A panel the Window menu lists keeps its (disabled) entry there; one
        // it does not list, such as an image window (a new id for each
        // camera opened), leaves no command behind.
        const IActionContainer* windowMenu = m_menuService->actionContainer(Constants::M_WINDOW);
        const ICommand* toggle = m_menuService->command(toggleId);
        if (toggle && !(windowMenu && windowMenu->menu() && windowMenu->menu()->actions().contains(toggle->action())))
            m_menuService->removeCommand(toggleId);
    }
    restoreMinimum(dock->widget());
    m_takenWidths.remove(dock);
    m_takenHeights.remove(dock);
    if (auto* owner = qobject_cast<QMainWindow*>(dock->parentWidget()))
        owner->removeDockWidget(dock);
    delete dock;
    updateDocumentBackground();
}

void CWindowService::setCentralWidget(QWidget* widget)
{
    buildMainWindow();
    // Documents already open move to the new document area.
    QList<QDockWidget*> documents;
    if (m_documentArea)
        for (const Core::CId& id : m_panelOrder)
            if (QDockWidget* dock = dockPanel(id))
                if (dock->parentWidget() == m_documentArea) {
                    m_documentArea->removeDockWidget(dock);
                    dock->setParent(nullptr);
                    documents.append(dock);
                }
    m_documentArea = nullptr;
    m_window->setCentralWidget(widget);
    if (qobject_cast<QMainWindow*>(widget) || !documents.isEmpty())
        ensureDocumentArea();
    for (QDockWidget* dock : documents)
        placeDocument(dock);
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
    // Documents belong to what is open now (cameras), not to the layout.
    // The panels known when the layout was saved: one that is new at the
    // next start (its plug-in was just switched on) opens there.
    QJsonArray active, known;
    for (const Core::CId& id : m_panelOrder)
        if (QDockWidget* dock = dockPanel(id))
            if (!isDocument(id)) {
                known.append(id.toString());
                if (!dock->isHidden())
                    active.append(id.toString());
            }
    const QByteArray state = m_window ? m_window->saveState() : QByteArray();
    return QJsonDocument(QJsonObject{{QStringLiteral("panelsActive"), active},
                                     {QStringLiteral("panelsKnown"), known},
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
    if (!applyLayout(settings->value(geometryKey).toByteArray(), settings->value(barsKey).toByteArray(),
                     settings->value(panelsKey).toByteArray()))
        return false;
    // A layout without a usable window geometry opens at the size of a first
    // start, not at the window's minimum.
    if (!m_geometryRestored)
        fitToScreen();
    return true;
}

bool CWindowService::applyLayout(const QByteArray& geometry, const QByteArray& bars, const QByteArray& panels)
{
    QJsonParseError barsError{}, panelsError{};
    const QJsonObject barsObject = QJsonDocument::fromJson(bars, &barsError).object();
    const QJsonObject panelsObject = QJsonDocument::fromJson(panels, &panelsError).object();
    if (barsError.error != QJsonParseError::NoError || panelsError.error != QJsonParseError::NoError)
        return false;
    buildMainWindow();
    // The panels shown here keep the sizes the layout gives them.
    const QScopedValueRollback<bool> applying(m_applyingLayout, true);
    m_lastGeometry = geometry;
    m_takenWidths.clear();
    m_takenHeights.clear();
    m_lastBars = bars;
    m_lastPanels = panels;
    // The layout keeps the sizes it names; which panels are in front, and so
    // hold their minimum size, is known once the window is laid out again.
    for (const Core::CId& id : qAsConst(m_panelOrder))
        if (QDockWidget* dock = dockPanel(id))
            if (!isDocument(id))
                followFrontTab(dock, false);
    m_geometryRestored = !geometry.isEmpty() && m_window->restoreGeometry(geometry);
    if (m_geometryRestored)
        keepOnScreen();
    // The panel layout is either the state the window saved, or, in layout
    // files written by hand, an object naming the panels of each area.
    const QJsonValue layout = panelsObject.value(QStringLiteral("panelsLayout"));
    m_groups.clear();
    if (layout.isObject()) {
        arrangePanels(layout.toObject());
    } else {
        const QByteArray state = QByteArray::fromBase64(layout.toString().toLatin1());
        if (!state.isEmpty())
            m_window->restoreState(state);
    }
    // Panels created after the state was saved keep their place; the list of
    // open panels decides what is shown. A panel the saved layout did not
    // know at all (its plug-in was switched on since) opens in its place, in
    // front of its tabs. Documents stay as they are.
    QList<QDockWidget*> newcomers;
    if (panelsObject.contains(QStringLiteral("panelsActive"))) {
        const auto names = [&panelsObject](const char* key) {
            QStringList list;
            for (const QJsonValue& value : panelsObject.value(QLatin1String(key)).toArray())
                list.append(value.toString());
            return list;
        };
        const QStringList open = names("panelsActive");
        const bool knowsAll = panelsObject.contains(QStringLiteral("panelsKnown"));
        const QStringList known = names("panelsKnown");
        for (const Core::CId& id : m_panelOrder)
            if (QDockWidget* dock = dockPanel(id))
                if (!isDocument(id)) {
                    const bool newcomer = knowsAll && !known.contains(id.toString());
                    dock->setVisible(newcomer || open.contains(id.toString()));
                    if (newcomer)
                        newcomers.append(dock);
                }
    }
    raiseFrontPanels();
    // The panels may have widened the window while they were placed; the
    // layout's own minimum decides now.
    if (m_geometryRestored) {
        if (QLayout* windowLayout = m_window->layout())
            windowLayout->activate();
        m_window->restoreGeometry(geometry);
        keepOnScreen();
    }
    for (const QJsonValue& value : barsObject.value(QStringLiteral("barsLayout")).toArray()) {
        const QJsonObject bar = value.toObject();
        if (auto* toolBar = m_window->findChild<QToolBar*>(bar.value(QStringLiteral("id")).toString()))
            toolBar->setVisible(bar.value(QStringLiteral("visible")).toBool(true));
    }
    // A newcomer comes to the front of its tabs once the window has placed
    // the tabs the layout names.
    for (QDockWidget* dock : qAsConst(newcomers))
        QTimer::singleShot(0, dock, [dock] { dock->raise(); });
    // The shares need the window's final size: once it is laid out.
    QTimer::singleShot(0, this, &CWindowService::followFrontTabs);
    if (!m_groups.isEmpty())
        QTimer::singleShot(0, this, &CWindowService::applyPanelShares);
    // A layout saved with wide panels does not bring back a narrow image; the
    // image windows settle in the pass after the shares.
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &CWindowService::keepMiddleHalf); });
    return true;
}

// Whether the panel has its column (left, right) or its row (top, bottom) to
// itself: no other panel of its area shows beside it along the window's
// side, the tabs of its own group aside.
QList<QDockWidget*> CWindowService::shownDockedPanels() const
{
    QList<QDockWidget*> docks;
    for (const Core::CId& id : qAsConst(m_panelOrder)) {
        QDockWidget* dock = dockPanel(id);
        if (dock && !isDocument(id) && !dock->isHidden() && !dock->isFloating() && dock->parentWidget() == m_window
            && m_window->rect().intersects(dock->geometry()))
            docks.append(dock);
    }
    return docks;
}

bool CWindowService::hasLineToItself(QDockWidget* dock) const
{
    const Qt::DockWidgetArea area = m_window->dockWidgetArea(dock);
    const bool column = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    const QList<QDockWidget*> tabs = m_window->tabifiedDockWidgets(dock);
    for (QDockWidget* other : shownDockedPanels()) {
        if (other == dock || tabs.contains(other) || m_window->dockWidgetArea(other) != area)
            continue;
        const bool overlaps = column
            ? other->x() < dock->x() + dock->width() && dock->x() < other->x() + other->width()
            : other->y() < dock->y() + dock->height() && dock->y() < other->y() + other->height();
        if (overlaps)
            return false;
    }
    return true;
}

// A side panel the user opens takes the size it needs, not the size its
// content would like (a column of 550 pixels beside a small image), but only
// where it has the column (or, at the top and bottom, the row) to itself:
// the panels it shares one with keep it as it is. The middle of the window
// keeps its half.
void CWindowService::fitOpenedPanel(QDockWidget* dock)
{
    if (!m_window || !dock || dock->isHidden() || dock->isFloating() || dock->parentWidget() != m_window)
        return;
    if (QLayout* layout = m_window->layout())
        layout->activate();
    const Qt::DockWidgetArea area = m_window->dockWidgetArea(dock);
    if (hasLineToItself(dock)) {
        if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
            const int needed = qMax(dock->minimumSizeHint().width(), dock->minimumWidth());
            if (dock->width() > needed)
                m_window->resizeDocks({dock}, {needed}, Qt::Horizontal);
        } else if ((area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) && dock->widget()
                   && dock->widget()->property(PanelOpensAtSizeHintHeight).toBool()) {
            // The height the panel asks for (a form of groups in rows asks
            // for its first row).
            const int needed = qMax(dock->sizeHint().height(), dock->minimumSizeHint().height());
            // The window may place a few pixels off the size asked for (the
            // tab bar of a group): the difference is asked for again.
            int asked = needed;
            for (int i = 0; i < 3 && needed > 0 && dock->height() != needed; ++i) {
                m_window->resizeDocks({dock}, {asked}, Qt::Vertical);
                if (QLayout* layout = m_window->layout())
                    layout->activate();
                asked += needed - dock->height();
            }
        }
    }
    keepMiddleHalf();
}

// On a screen of 1280 x 800 and more, the middle (the image windows) keeps at
// least half of the window's width and half of its height, and the image
// window in front at least half of the window's area (without one, the middle
// itself) as far as the side columns allow: the side columns (the areas at
// the top and bottom) give up what they take beyond that, each in proportion
// to its size. An automatic share never narrows a column below the size hint
// of a panel it holds, in front or behind a tab (nor one the user made
// narrower any further): only the user's drag does. What it takes from a
// column is given back when panels close (giveBack).
void CWindowService::keepMiddleHalf()
{
    if (!m_window)
        return;
    QWidget* middle = m_window->centralWidget();
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!middle || !screen || screen->size().width() < 1280 || screen->size().height() < 800)
        return;
    const auto layOut = [this] {
        if (QLayout* layout = m_window->layout())
            layout->activate();
        if (QLayout* layout = m_documentArea ? m_documentArea->layout() : nullptr)
            layout->activate();
    };
    layOut();
    // The panels of the window's side areas that show, in front of their tabs.
    const auto shownPanels = [this](bool columns) {
        QList<QDockWidget*> docks;
        for (QDockWidget* dock : shownDockedPanels()) {
            const Qt::DockWidgetArea area = m_window->dockWidgetArea(dock);
            const bool column = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
            const bool row = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
            if (columns ? column : row)
                docks.append(dock);
        }
        return docks;
    };

    // The middle's height: the areas at the top and bottom give up what they
    // take beyond half of the window's height, down to their minimums.
    for (int pass = 0; pass < 4; ++pass) {
        const int shortfall = (m_window->height() + 1) / 2 - middle->height();
        const QList<QDockWidget*> docks = shownPanels(false);
        if (shortfall <= 0 || docks.isEmpty())
            break;
        // Docks side by side in one row share its top edge and its height.
        QMap<int, int> rows;
        for (QDockWidget* dock : docks)
            rows.insert(dock->y(), dock->height());
        int total = 0;
        for (const int height : qAsConst(rows))
            total += height;
        if (total <= 0)
            break;
        const double factor = qMax(0.0, double(total - shortfall) / total);
        QList<int> heights;
        for (QDockWidget* dock : docks)
            heights.append(qMax(1, int(dock->height() * factor)));
        const int before = middle->height();
        m_window->resizeDocks(docks, heights, Qt::Vertical);
        layOut();
        if (middle->height() <= before)
            break;
    }

    const double halfArea = 0.5 * m_window->width() * m_window->height();
    const auto wantedWidth = [&] {
        QWidget* image = middle;
        for (const Core::CId& id : qAsConst(m_panelOrder)) {
            QDockWidget* dock = isDocument(id) ? dockPanel(id) : nullptr;
            if (dock && dock->isVisible() && !dock->isFloating() && middle->isAncestorOf(dock)
                && (image == middle || dock->width() * dock->height() > image->width() * image->height()))
                image = dock;
        }
        int wanted = (m_window->width() + 1) / 2;
        if (image->height() > 0)
            wanted =
                qMax(wanted, qMax(0, middle->width() - image->width()) + int(std::ceil(halfArea / image->height())));
        return qMin(wanted, m_window->width());
    };
    // A column that stays wider than asked is at its floor (its size hint or
    // its minimum) and gives no more: the others give the rest in the next
    // pass. (The image windows follow the middle's width a pass later: the
    // width wanted is taken once.)
    const int wanted = wantedWidth();
    QSet<int> atFloor; // columns, by their left edge
    for (int pass = 0; pass < 4; ++pass) {
        const int shortfall = wanted - middle->width();
        if (shortfall <= 0)
            return;
        // Docks stacked in one column share its left edge and its width; the
        // column goes no narrower than the widest size hint among them and
        // the tabs behind them, or than it is when it is narrower already.
        QMap<int, int> columns, floors;
        QList<QDockWidget*> docks;
        for (QDockWidget* dock : shownPanels(true)) {
            if (atFloor.contains(dock->x()))
                continue;
            docks.append(dock);
            columns.insert(dock->x(), dock->width());
            floors.insert(dock->x(), qMax(floors.value(dock->x()), qMin(dock->width(), widestHint(dock))));
        }
        int total = 0;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            total += it.value() - floors.value(it.key());
        if (docks.isEmpty() || total <= 0)
            return;
        // One factor takes from every column alike what it holds beyond its
        // floor; rounding down leaves the pixel to the middle.
        const double factor = qMax(0.0, double(total - shortfall) / total);
        QList<int> widths;
        for (QDockWidget* dock : qAsConst(docks)) {
            const int floor = floors.value(dock->x());
            widths.append(qMax(1, floor + int((columns.value(dock->x()) - floor) * factor)));
        }
        QList<int> edges;
        for (QDockWidget* dock : qAsConst(docks)) {
            edges.append(dock->x());
            // The width the column had before the share first took from
            // it: closing panes gives it back.
            if (givenWidth(dock) == 0)
                m_takenWidths.insert(dock, dock->width());
        }
        m_window->resizeDocks(docks, widths, Qt::Horizontal);
        layOut();
        for (int i = 0; i < docks.size(); ++i)
            if (widths.at(i) <= floors.value(edges.at(i)) || docks.at(i)->width() > widths.at(i))
                atFloor.insert(docks.at(i)->x());
    }
}

// The widest size hint among a panel and the tabs behind it that show.
int CWindowService::widestHint(QDockWidget* dock) const
{
    int hint = dock->sizeHint().width();
    for (QDockWidget* tab : m_window->tabifiedDockWidgets(dock))
        if (!tab->isHidden())
            hint = qMax(hint, tab->sizeHint().width());
    return hint;
}

// The width the share took a side column from, known by any of the panels
// of its tab group; 0 when it took nothing.
int CWindowService::givenWidth(QDockWidget* dock) const
{
    int width = m_takenWidths.value(dock);
    for (QDockWidget* tab : m_window->tabifiedDockWidgets(dock))
        width = qMax(width, m_takenWidths.value(tab));
    return width;
}

// A side panel closed gives back what the share took when panels opened: the
// columns widen to the widths they had before, as far as the middle keeps its
// half. A panel that opened at its own height in a row of tabs gives the
// middle back the height it took: the tab in front before gets the row's
// height again.
void CWindowService::giveBack(const STakenHeight& taken)
{
    if (!m_window || m_applyingLayout)
        return;
    if (QLayout* layout = m_window->layout())
        layout->activate();
    QWidget* middle = m_window->centralWidget();
    QDockWidget* front = taken.tab;
    if (front && middle && !front->isHidden() && m_window->rect().intersects(front->geometry())
        && middle->height() < taken.middleHeight) {
        m_window->resizeDocks({front}, {front->height() - (taken.middleHeight - middle->height())}, Qt::Vertical);
        if (QLayout* layout = m_window->layout())
            layout->activate();
    }
    QList<QDockWidget*> docks;
    QList<int> widths;
    for (QDockWidget* dock : shownDockedPanels()) {
        const Qt::DockWidgetArea area = m_window->dockWidgetArea(dock);
        const int given = givenWidth(dock);
        if ((area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) && given > dock->width()) {
            docks.append(dock);
            widths.append(given);
        }
    }
    if (!docks.isEmpty())
        m_window->resizeDocks(docks, widths, Qt::Horizontal);
    keepMiddleHalf();
    // A column back at its width has nothing more to get.
    for (QDockWidget* dock : shownDockedPanels())
        if (givenWidth(dock) > 0 && dock->width() >= givenWidth(dock) - 1) {
            m_takenWidths.remove(dock);
            for (QDockWidget* tab : m_window->tabifiedDockWidgets(dock))
                m_takenWidths.remove(tab);
        }
}

// Layout object: {"left": {"share": 0.18, "panels": ["A", "B"]}, "right": ...,
// "bottom": ..., "top": ...}. The panels of a group are tabs in list order;
// the first open one is in front. "share" is the area's depth as a part of
// the window's width (left, right) or height (top, bottom). An area may also
// hold a list of groups, placed one after the other along the window's side
// (top to bottom, or left to right); "length" gives a group's extent along
// the side as a part of the window's height (or width). Panels not named keep
// their place.
void CWindowService::arrangePanels(const QJsonObject& layout)
{
    static const std::pair<const char*, Qt::DockWidgetArea> areas[] = {{"left", Qt::LeftDockWidgetArea},
                                                                       {"right", Qt::RightDockWidgetArea},
                                                                       {"bottom", Qt::BottomDockWidgetArea},
                                                                       {"top", Qt::TopDockWidgetArea}};
    for (const auto& entry : areas) {
        const QJsonValue value = layout.value(QLatin1String(entry.first));
        const QJsonArray groups = value.isArray() ? value.toArray() : QJsonArray{value};
        for (const QJsonValue& groupValue : groups) {
            const QJsonObject group = groupValue.toObject();
            SPanelGroup panels;
            panels.area = entry.second;
            panels.share = qBound(0.0, group.value(QStringLiteral("share")).toDouble(), 0.5);
            panels.length = qBound(0.0, group.value(QStringLiteral("length")).toDouble(), 1.0);
            // A panel added to an area goes after the groups already there;
            // the rest of the group joins the first as tabs.
            for (const QJsonValue& id : group.value(QStringLiteral("panels")).toArray()) {
                QDockWidget* dock = dockPanel(Core::CId(id.toString()));
                if (!dock || isDocument(Core::CId(id.toString())))
                    continue;
                dock->setFloating(false);
                m_window->addDockWidget(entry.second, dock);
                if (!panels.docks.isEmpty())
                    m_window->tabifyDockWidget(panels.docks.first(), dock);
                panels.docks.append(dock);
            }
            if (!panels.docks.isEmpty())
                m_groups.append(panels);
        }
    }
}

void CWindowService::raiseFrontPanels()
{
    for (const SPanelGroup& group : qAsConst(m_groups))
        for (const QPointer<QDockWidget>& dock : group.docks)
            if (dock && !dock->isHidden()) {
                dock->raise();
                break;
            }
}

void CWindowService::applyPanelShares()
{
    if (!m_window)
        return;
    const int width = m_window->width(), height = m_window->height();
    // The groups along one side get their lengths together, so that one
    // does not take what the next was given.
    QHash<int, QPair<QList<QDockWidget*>, QList<int>>> lengths;
    for (const SPanelGroup& group : qAsConst(m_groups)) {
        for (const QPointer<QDockWidget>& dock : group.docks) {
            if (!dock || dock->isHidden() || dock->parentWidget() != m_window)
                continue;
            const bool side = group.area == Qt::LeftDockWidgetArea || group.area == Qt::RightDockWidgetArea;
            if (group.share > 0.0) {
                int depth = int(group.share * (side ? width : height));
                // A side column is at least as wide as its panels would like
                // (their tabs behind the front one included), up to 11/20 of
                // the window's width (the image takes less than half of a
                // small window then; its half of the area is kept afterwards
                // as far as the columns' hints allow); a row at the top or
                // bottom is as high, up to a quarter of the window's height. A
                // panel's minimum alone is no wish: a pane waiting behind
                // another tab lends the column none of its minimum.
                int wanted = 0;
                for (const QPointer<QDockWidget>& member : group.docks) {
                    QWidget* content = member && !member->isHidden() ? member->widget() : nullptr;
                    if (!content)
                        continue;
                    const QSize hint = content->sizeHint();
                    // (while it waits behind a tab, its minimum is kept aside)
                    const QVariant waiting = content->property(WaitingMinimum);
                    const QSize minimum = waiting.isValid() ? waiting.toSize() : content->minimumSize();
                    if (side ? hint.width() > minimum.width() : hint.height() > minimum.height())
                        wanted = qMax(wanted, side ? member->sizeHint().width() : member->sizeHint().height());
                }
                depth = qMax(depth, qMin(wanted, side ? width * 11 / 20 : height / 4));
                m_window->resizeDocks({dock.data()}, {depth}, side ? Qt::Horizontal : Qt::Vertical);
            }
            if (group.length > 0.0) {
                lengths[group.area].first.append(dock.data());
                lengths[group.area].second.append(qMax(1, int(group.length * (side ? height : width))));
            }
            break;
        }
    }
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it) {
        const bool side = it.key() == Qt::LeftDockWidgetArea || it.key() == Qt::RightDockWidgetArea;
        m_window->resizeDocks(it.value().first, it.value().second, side ? Qt::Vertical : Qt::Horizontal);
    }
    if (QLayout* layout = m_window->layout())
        layout->activate();
    raiseFrontPanels();
}

bool CWindowService::loadLayoutFile(const QString& path)
{
    if (!QFileInfo(path).isFile() && !path.startsWith(QLatin1Char(':')))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("General"));
    if (file.status() != QSettings::NoError)
        return false;
    // A layout file without a geometry keeps the window's size.
    const QString geometry = QStringLiteral("geometry"), bars = QStringLiteral("layoutBarsState"),
                  panels = QStringLiteral("layoutPanelsState");
    return hasStoredLayout(&file, geometry, bars, panels)
        && applyLayout(file.value(geometry).toByteArray(), file.value(bars).toByteArray(),
                       file.value(panels).toByteArray());
}

void CWindowService::fitToScreen()
{
    if (!m_window)
        return;
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // About 80 % of the screen, centred; small screens get more of it, so
    // that the image in the middle keeps a useful size.
    const QRect available = screen->availableGeometry();
    const int width = qMin(int(available.width() * 0.95), qMax(int(available.width() * 0.8), 1200));
    const int height = qMin(int(available.height() * 0.9), qMax(int(available.height() * 0.8), 740));
    QRect frame(0, 0, width, height);
    frame.moveCenter(available.center());
    m_window->setGeometry(frame);
}

namespace {
// The frame the window manager drew around the window when its geometry was
// stored: the stored outer rectangle less the inner one (the two rectangles
// that follow the header of a stored window geometry).
QMargins storedFrameMargins(const QByteArray& geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect outer, inner;
    stream >> magic >> major >> minor >> outer >> inner;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || !outer.isValid() || !inner.isValid()
        || !outer.contains(inner))
        return QMargins();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
    // A frame of a hundred pixels is no frame but a stored geometry made up.
    const int most = 100;
    if (margins.left() > most || margins.top() > most || margins.right() > most || margins.bottom() > most)
        return QMargins();
    return margins;
}
} // namespace

// A stored geometry from a larger screen, or one that grew by the window
// frame, is brought back onto the available area, frame and title bar
// included: a geometry stored on a screen of more logical pixels (another
// scale factor) would otherwise fill the screen with the title bar above it.
void CWindowService::keepOnScreen()
{
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen || m_window->isMaximized() || m_window->isFullScreen())
        return;
    // The frame is known once the window is shown; before, it is the one the
    // stored geometry had.
    const QRect outer = m_window->frameGeometry(), inner = m_window->geometry();
    QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
    if (margins.isNull())
        margins = storedFrameMargins(m_lastGeometry);
    const QRect available = screen->availableGeometry().marginsRemoved(margins);
    QRect frame = m_window->geometry();
    frame.setSize(frame.size().boundedTo(available.size()));
    frame.moveLeft(qBound(available.left(), frame.left(), available.right() + 1 - frame.width()));
    frame.moveTop(qBound(available.top(), frame.top(), available.bottom() + 1 - frame.height()));
    if (frame != m_window->geometry())
        m_window->setGeometry(frame);
}

void CWindowService::refreshLayout()
{
    if (!m_lastPanels.isEmpty())
        applyLayout(QByteArray(), m_lastBars, m_lastPanels);
}

bool CWindowService::eventFilter(QObject* watched, QEvent* event)
{
    if (m_destroying)
        return IWindowService::eventFilter(watched, event);
    if (watched == m_window && event->type() == QEvent::Close)
        notifyAboutToClose();
    // The tab bars of docked panels show whole titles; where they run out of
    // room they scroll instead of cutting the titles to "Feat...".
    if (event->type() == QEvent::ChildPolished && (watched == m_window || watched == m_documentArea))
        if (auto* bar = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child())) {
            bar->setElideMode(Qt::ElideNone);
            bar->setUsesScrollButtons(true);
            // Those buttons are for the mouse: the arrow keys move between the
            // tabs, and Tab does not stop on a button that may not be shown.
            for (QToolButton* button : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
                button->setFocusPolicy(Qt::NoFocus);
        }
    if (event->type() == QEvent::ShowToParent && !m_applyingLayout && m_window && m_window->isVisible())
        if (auto* dock = qobject_cast<QDockWidget*>(watched)) {
            // The height its row had goes back to the tab in front before
            // when a panel that opens at its own height closes.
            if (dock->parentWidget() == m_window && dock->widget()
                && dock->widget()->property(PanelOpensAtSizeHintHeight).toBool())
                for (QDockWidget* tab : m_window->tabifiedDockWidgets(dock))
                    if (!tab->isHidden() && m_window->rect().intersects(tab->geometry()) && m_window->centralWidget()) {
                        m_takenHeights.insert(dock, {tab, m_window->centralWidget()->height()});
                        break;
                    }
            if (dock->parentWidget() == m_window)
                QTimer::singleShot(0, this, [this, guard = QPointer<QDockWidget>(dock)] {
                    if (guard)
                        fitOpenedPanel(guard);
                });
            // An image window opened in the middle keeps its half as well.
            else if (dock->parentWidget() == m_documentArea)
                QTimer::singleShot(0, this, &CWindowService::keepMiddleHalf);
        }
    if (event->type() == QEvent::HideToParent && !m_applyingLayout && m_window && m_window->isVisible())
        if (auto* dock = qobject_cast<QDockWidget*>(watched))
            if (dock->parentWidget() == m_window && !dock->isFloating())
                QTimer::singleShot(0, this, [this, taken = m_takenHeights.take(dock)] { giveBack(taken); });
    // The user's drag of a column's edge makes its width the user's own.
    if (watched == m_window && event->type() == QEvent::MouseButtonPress)
        m_takenWidths.clear();
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && m_documentArea
        && qobject_cast<QDockWidget*>(watched) && static_cast<QWidget*>(watched)->parentWidget() == m_documentArea)
        updateDocumentBackground();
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
