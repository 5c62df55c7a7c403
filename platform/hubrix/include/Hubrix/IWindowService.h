#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <Bureaux/IService.h>
#include <Utils/Id.h>

class QDockWidget;
class QMainWindow;
class QSettings;
class QStatusBar;
class QWidget;

namespace Plugin {
namespace Hubrix {

struct SDockPanelFactoryProduct;

// The main window: dock panels, central widget, status bar and the saving
// and restoring of its layout.
//
// A layout is three values: the window geometry, the tool bars and the dock
// panels. Layout files are INI files with the keys "geometry",
// "layoutBarsState" and "layoutPanelsState" in group "General".
class HUBRIX_EXPORT IWindowService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // Null before the window is built.
    virtual QMainWindow* mainWindow() const = 0;
    // The document area in the middle of the main window, where document
    // panels (placement DockDocument) are tabs of their own; it is the
    // central widget. Null until the first document panel or central widget.
    virtual QMainWindow* documentArea() const = 0;

    // Places a panel; answers its dock widget (null for a product without
    // widget or id, or an id already placed: then the panel of that id).
    virtual QDockWidget* addDockPanel(const SDockPanelFactoryProduct& product) = 0;
    virtual QDockWidget* dockPanel(const Core::CId& id) const = 0;
    virtual QList<Core::CId> dockPanelIds() const = 0;
    virtual bool isPanelVisible(const Core::CId& id) const = 0;
    // True when the panel is closed (hidden by the user or never shown).
    virtual bool isPanelClosed(const Core::CId& id) const = 0;
    virtual void showPanel(const Core::CId& id, bool show) = 0;
    virtual void setPanelTitle(const Core::CId& id, const QString& title) = 0;
    // Removes and deletes the panel and its toggle command.
    virtual void removeDockPanel(const Core::CId& id) = 0;

    virtual void setCentralWidget(QWidget* widget) = 0;
    virtual void setStatusBar(QStatusBar* statusBar) = 0;

    virtual bool hasStoredLayout(const QSettings* settings, const QString& geometryKey, const QString& barsKey,
                                 const QString& panelsKey) const = 0;
    virtual void saveLayout(QSettings* settings, const QString& geometryKey, const QString& barsKey,
                            const QString& panelsKey) const = 0;
    // Answers false (changing nothing) when a value is missing or unreadable.
    virtual bool restoreLayout(const QSettings* settings, const QString& geometryKey, const QString& barsKey,
                               const QString& panelsKey) = 0;
    virtual bool loadLayoutFile(const QString& path) = 0;
    // After a layout file at start-up: gives the window about 80 % of the
    // available screen area (more on small screens), centred.
    virtual void fitToScreen() = 0;
    // Applies the panels and bars of the last restored layout again (panels
    // created since included); the window keeps its geometry.
    virtual void refreshLayout() = 0;

signals:
    // Before the main window is shown (again); the layout may be restored here.
    void windowAboutToShow();
    void windowShown();
    // The user closes the main window; panels were told already.
    void windowAboutToClose();
};

} // namespace Hubrix
} // namespace Plugin
