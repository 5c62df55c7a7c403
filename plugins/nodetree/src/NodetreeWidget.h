/*
 * Shows the feature tree of one camera at a time and keeps the trees of the other registered
 * cameras hidden beside it, with a label in their place when no tree applies. Device events from
 * the control service reach the public slots, which find the tree by device pointer and swap the
 * shown one. The features themselves come from the parameter service. The current parameter is
 * forwarded from the shown tree alone, so a switch involves both disconnectTree() and
 * connectTree().
 */
#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <GenApi/Types.h>
#include <Tunables/ITunables.h>

#include <QMap>
#include <QMenu>
#include <QSharedPointer>
#include <QWidget>

class NodetreeWidget;
class QAction;
class QLabel;

namespace Plugin {
namespace Hubrix {
class IMenuService;
class IContext;
} // namespace Hubrix
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Nodetree {
namespace Internal {
class CNodetreeControlService;
}

// The content of the "Features" panel: one feature tree per registered
// device, the tree of the active device shown, a placeholder otherwise.
class CNodetreeWidget : public QWidget
{
    Q_OBJECT
public:
    // The menu service may be null; the tests build the widget that way.
    CNodetreeWidget(QSharedPointer<Plugin::Hubrix::IMenuService> menuService,
                    QSharedPointer<Internal::CNodetreeControlService> controlService,
                    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService);
    ~CNodetreeWidget() override;

    // For tests and the copy command's state.
    ::NodetreeWidget* shownTree() const { return m_shownTree; }
    ::NodetreeWidget* treeOf(const Plugin::DeviceRoster::BaseInfoPtr& info) const { return m_trees.value(info); }
    QAction* copyAction() const { return m_copyAction; }
    QLabel* placeholder() const { return m_placeholder; }

    // The caption of a node map's subtree.
    static QString caption(const QString& nodeMapName, const Plugin::DeviceRoster::BaseInfoPtr& info);

signals:
    void visibilityChanged(GenApi::EVisibility level);
    void currentChanged(QSharedPointer<Tunables::IParameter> parameter);
    void newText(QString text);

public slots:
    void onContextMenuRequested(const QPoint& point, QSharedPointer<QMenu> ptrMenu);
    // A null device leaves the shown tree as it is; a device without a tree brings up the
    // placeholder.
    void onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo);
    void onDeviceRegistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo);
    // Has to run before the camera closes and its parameters go. The placeholder appears even if
    // another camera's tree was shown.
    void onDeviceUnregistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo);
    void onTunablesAttached(const QString& parameterPath);
    void onNodetreeRefreshRequested();

private slots:
    void onCopyCameraFeaturesTriggered();
    void onViewAllFavoritesChanged(bool viewAllFavorites);
    void onPollingStateChanged(bool polling);

private:
    void addTunables(const Plugin::DeviceRoster::BaseInfoPtr& info,
                     const QSharedPointer<Tunables::ITunables>& tunables);
    void addTunables(::NodetreeWidget* tree, const QSharedPointer<Tunables::ITunables>& tunables,
                     const Plugin::DeviceRoster::BaseInfoPtr& info, const QString& nodeMapName);
    void removeTunables(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void setActiveNodetreeWidget(::NodetreeWidget* tree);
    void connectTree(::NodetreeWidget* tree);
    void disconnectTree(::NodetreeWidget* tree);

    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Internal::CNodetreeControlService> m_controlService;
    // Keyed by pointer, so a second info object for the same camera finds no tree and value()
    // gives nullptr.
    QMap<Plugin::DeviceRoster::BaseInfoPtr, ::NodetreeWidget*> m_trees;
    // Leads from a parameter collection back to its device; each key also keeps its collection
    // alive.
    QMap<QSharedPointer<Tunables::ITunables>, Plugin::DeviceRoster::BaseInfoPtr> m_collections;
    ::NodetreeWidget* m_shownTree = nullptr;
    QLabel* m_placeholder = nullptr;
    QAction* m_copyAction = nullptr;
    Plugin::Hubrix::IContext* m_context = nullptr;
    bool m_viewAllFavorites = false;
    bool m_polling = false;
};

} // namespace Nodetree
} // namespace Plugin
