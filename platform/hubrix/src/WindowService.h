#pragma once

#include "Hubrix/IWindowService.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QStringList>

class QJsonObject;

namespace Plugin {
namespace Hubrix {

class CMenuService;

// The framework's window service. The plug-in builds the window once every
// plug-in is initialized and shows it after every plug-in's postInitialize.
class HUBRIX_EXPORT CWindowService : public IWindowService
{
    Q_OBJECT
public:
    explicit CWindowService(CMenuService* menuService, QObject* parent = nullptr);
    ~CWindowService() override;

    // Creates the main window with the menu bar and tool bars made so far.
    // Panels added before are placed now. Idempotent.
    void buildMainWindow();
    // windowAboutToShow, show, windowShown.
    void showMainWindow();

    QMainWindow* mainWindow() const override;
    QMainWindow* documentArea() const override;

    QDockWidget* addDockPanel(const SDockPanelFactoryProduct& product) override;
    QDockWidget* dockPanel(const Core::CId& id) const override;
    QList<Core::CId> dockPanelIds() const override;
    bool isPanelVisible(const Core::CId& id) const override;
    bool isPanelClosed(const Core::CId& id) const override;
    void showPanel(const Core::CId& id, bool show) override;
    void setPanelTitle(const Core::CId& id, const QString& title) override;
    void removeDockPanel(const Core::CId& id) override;

    void setCentralWidget(QWidget* widget) override;
    void setStatusBar(QStatusBar* statusBar) override;

    bool hasStoredLayout(const QSettings* settings, const QString& geometryKey, const QString& barsKey,
                         const QString& panelsKey) const override;
    void saveLayout(QSettings* settings, const QString& geometryKey, const QString& barsKey,
                    const QString& panelsKey) const override;
    bool restoreLayout(const QSettings* settings, const QString& geometryKey, const QString& barsKey,
                       const QString& panelsKey) override;
    bool loadLayoutFile(const QString& path) override;
    void fitToScreen() override;
    void refreshLayout() override;

    // The three layout values as stored.
    QByteArray barsState() const;
    QByteArray panelsState() const;
    bool applyLayout(const QByteArray& geometry, const QByteArray& bars, const QByteArray& panels);

    // Puts back the minimum size of a panel's content that waited behind
    // another tab; for a content handed back to its owner.
    static void restoreMinimum(QWidget* content);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One group of panels that a layout puts as tabs into one dock area.
    struct SPanelGroup
    {
        Qt::DockWidgetArea area = Qt::LeftDockWidgetArea;
        QList<QPointer<QDockWidget>> docks;
        double share = 0.0;  // depth: of the window's width (left, right) or height
        double length = 0.0; // along the side: of the window's height (left, right) or width
    };

    void attachBars();
    void placeDockPanel(QDockWidget* dock, int placement);
    void placeDocument(QDockWidget* dock);
    QMainWindow* ensureDocumentArea();
    void updateDocumentBackground();
    bool isDocument(const Core::CId& id) const;
    void arrangePanels(const QJsonObject& layout);
    void followFrontTab(QDockWidget* dock, bool inFront);
    void onDocumentTabActivated(QDockWidget* dock);
    void followFrontTabs();
    void raiseFrontPanels();
    void applyPanelShares();
    // The panels docked in the window's side areas that show, in front of
    // their tabs, in the order of the panels.
    QList<QDockWidget*> shownDockedPanels() const;
    bool hasLineToItself(QDockWidget* dock) const;
    void fitOpenedPanel(QDockWidget* dock);
    void keepMiddleHalf();
    int widestHint(QDockWidget* dock) const;
    int givenWidth(QDockWidget* dock) const;
    // The row's height an opened panel took: the tab that was in front, and
    // the middle's height then.
    struct STakenHeight
    {
        QPointer<QDockWidget> tab;
        int middleHeight = 0;
    };
    void giveBack(const STakenHeight& taken);
    void keepOnScreen();
    void notifyAboutToClose();
    bool isBehindTab(const QWidget* widget) const;
    void onFocusChanged(QWidget* now);
    void focusFrontOfGroup(QWidget* behind);

    QPointer<CMenuService> m_menuService;
    QPointer<QMainWindow> m_window;
    QHash<Core::CId, QPointer<QDockWidget>> m_panels;
    QList<Core::CId> m_panelOrder;
    QHash<Core::CId, int> m_placements;
    QByteArray m_lastGeometry, m_lastBars, m_lastPanels;
    bool m_geometryRestored = false; // by the last layout applied
    QPointer<QMainWindow> m_documentArea;
    QList<SPanelGroup> m_groups;
    bool m_applyingLayout = false;
    // What the share of the middle took from the side columns (their widths
    // before, by the panels of their tab groups) and what panels that open at
    // their own height took from their rows (by the panel): given back when
    // panels close.
    QHash<QDockWidget*, int> m_takenWidths;
    QHash<QDockWidget*, STakenHeight> m_takenHeights;
    // Set while the service takes its window down: the window is then no
    // longer a main window, and its parts going are none of the filter's business.
    bool m_destroying = false;
    int m_tabKey = 0; // Qt::Key_Tab or Qt::Key_Backtab while one is pressed in the window
};

} // namespace Hubrix
} // namespace Plugin
