/*
 * Declares the widget that fills one explorer panel and keeps a separate device view for each
 * camera, with at most one of them active. Device events come in through the public slots. The
 * device map leads from a camera to its view, and the collection map leads back from a parameter
 * collection to its camera. The user-tab part shares a name, an ordered list of feature names, a
 * menu action and a stored copy in QSettings. View state such as user level, polling and column
 * widths is held here as well, outside the individual views.
 */
#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <GenApi/Types.h>
#include <Tunables/ITunables.h>
#include <Tunables/ParameterName.h>
#include <Utils/Id.h>

#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class QSettings;
#include <QWidget>

class QAction;
class QLabel;
class QQuickCloseEvent;
class QQuickView;
class QScreen;

namespace Plugin {
namespace Hubrix {
class ICommand;
class IMenuService;
class IContext;
class IWindowService;
} // namespace Hubrix
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Nodetree {
namespace Internal {
class CNodetreeControlService;
}
} // namespace Nodetree
namespace Nodeseeker {
class INodetreeUseCaseService;
namespace Legacy {
class NodetreeWidget;
}
namespace Internal {
namespace View {
class CFeatureOptionsMenu;
}
using Plugin::Nodetree::Internal::CNodetreeControlService;
} // namespace Internal

// One panel of the use-case explorer ("All", "Basic" or a user tab): a device
// widget per registered camera, the active camera's shown.
class CNodetreeWidget : public QWidget
{
    Q_OBJECT
public:
    // The services need not all be present: the tests pass null for the menu and window services,
    // and in one case for the parameter service and the options view too. The control and use-case
    // services are given each time. The panel id decides which tab this is, so the id ending in
    // User1 reads the settings entries ending in 1.
    CNodetreeWidget(QSharedPointer<Plugin::Hubrix::IMenuService> menuService,
                    QSharedPointer<Internal::CNodetreeControlService> controlService,
                    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService,
                    QSharedPointer<INodetreeUseCaseService> useCaseService,
                    QSharedPointer<Plugin::Hubrix::IWindowService> windowService, Core::CId panelId,
                    QQuickView* optionsMenuView);
    ~CNodetreeWidget() override;

    // A stored feature list is read up to this many names: no camera has a
    // tab's worth more, and the options window shows one item per name.
    static constexpr int MaxStoredFeatureNames = 1000;

    void setUserTabAvailable(bool available);
    void setUserTabMenuItemChecked(bool checked);
    bool isUserTabMenuItemChecked() const;
    void setUserTabVisible(bool visible);
    bool isUserTabVisible() const;
    void setOptionsMenuVisible(bool visible);
    void setUserTabName(const QString& name);
    void setUserTabFeatureNameList(const QString& text);
    void setUserTabParameterNameList(const QList<Tunables::ParameterName>& list);
    static QString getDisplayName(QString nodeMapName);

    int userIndex() const { return m_userIndex; }
    QString userTabName() const { return m_userTabName; }
    // Names come back in the tab's own order, including features the current camera lacks. A tab
    // made with Gain and Missing returns both after a restart.
    QStringList userTabFeatures() const;
    QAction* copyAction() const { return m_copyAction; }
    QAction* userTabMenuAction() const { return m_userTabMenuAction; }
    // Null while no device view is active, so check it before use.
    Legacy::NodetreeWidget* activeWidget() const { return m_active; }
    QLabel* placeholder() const { return m_placeholder; }
    // Wide enough for the use-case list, the whole search hint, the
    // category names and the table's names and values.
    QSize sizeHint() const override;

signals:
    void visibilityChanged(GenApi::EVisibility level);
    void currentChanged(QSharedPointer<Tunables::IParameter> parameter);
    void newText(QString text);
    void addUserTab(unsigned int i, const QString& name);

public slots:
    void onContextMenuRequested(const QPoint& point, QSharedPointer<QMenu> ptrMenu);
    void onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo);
    void onDeviceRegistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo);
    void onDeviceUnregistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo);
    void onTunablesAttached(const QString& parameterPath);
    void onNodetreeRefreshRequested();
    void onClosing(QQuickCloseEvent* pClose);

private slots:
    // The user level chosen in a device's view holds for every device.
    void onUserLevelChanged(GenApi::EVisibility level) { m_visibility = level; }
    void onScalingChanged(double dpi);
    void onFirstSectionSizeChanged(int width, bool isConnectedToTreeView);
    void onCategoryColumnWidthChanged(int width);
    void onCopyCameraFeaturesTriggered();
    void onPollingStateChanged(bool polling);
    void onToggleVisibility();
    void onNewParameterNameList(int userTabIndex, const QList<Tunables::ParameterName>& featureNameList);
    void onCancel();
    void onAdd();
    void onHide();
    void onAddFavoriteButtonClicked();
    // Both numbers are positions in the full feature list, counting rows hidden because the camera
    // lacks the feature.
    void onOrderOfTableItemsChanged(int from, int to);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool isAll() const;
    bool isBasic() const;
    Internal::View::CFeatureOptionsMenu* optionsMenu() const;
    void addTunables(Plugin::DeviceRoster::BaseInfoPtr info, QSharedPointer<Tunables::ITunables> tunables);
    void addTunables(Legacy::NodetreeWidget* widget, QSharedPointer<Tunables::ITunables> tunables,
                     Plugin::DeviceRoster::BaseInfoPtr info, const QString& nodeMapName);
    void removeTunables(Plugin::DeviceRoster::BaseInfoPtr info);
    void setActiveNodetreeWidget(Legacy::NodetreeWidget* widget);
    void connectRelays(Legacy::NodetreeWidget* widget);
    void disconnectRelays(Legacy::NodetreeWidget* widget);
    void mergeBasicUseCase();
    void updateWindowMenuEntry();
    QString userTabTitle() const;

    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Internal::CNodetreeControlService> m_controlService;
    QSharedPointer<INodetreeUseCaseService> m_useCaseService;
    QSharedPointer<Plugin::Hubrix::IWindowService> m_windowService;
    Core::CId m_id;
    // The view can be destroyed independently of this widget. QPointer then turns null, so test it
    // before each use.
    QPointer<QQuickView> m_view;
    // The values are plain pointers, so an entry has to leave the map before or together with the
    // deletion of its widget.
    QMap<Plugin::DeviceRoster::BaseInfoPtr, Legacy::NodetreeWidget*> m_widgets;
    // The key is a shared pointer: as long as an entry stays here, the parameter collection stays
    // alive even if everyone else has let go of it.
    QMap<QSharedPointer<Tunables::ITunables>, Plugin::DeviceRoster::BaseInfoPtr> m_tunablesDevices;
    // Does not reset itself when the widget it names is deleted. Move it to another widget or
    // clear it first.
    Legacy::NodetreeWidget* m_active = nullptr;
    QLabel* m_placeholder = nullptr;
    QAction* m_copyAction = nullptr;
    Plugin::Hubrix::IContext* m_context = nullptr;
    QAction* m_userTabMenuAction = nullptr;
    Plugin::Hubrix::ICommand* m_userTabCommand = nullptr;
    bool m_polling = false;
    // onUserLevelChanged only stores the level here; that slot does not itself touch views that
    // already exist.
    GenApi::EVisibility m_visibility = GenApi::Guru;
    QString m_userTabName;
    QList<Tunables::ParameterName> m_userTabParameterNameList;
    // A stored list that was cut short or could not be read is written back
    // only once the user changed the tab: what was not read is not erased.
    void readStoredFeatureNames(const QSettings& settings, const QString& key);
    // Const because only the passed settings change, not the widget. Tests show an unquoted list
    // ending up as one comma-joined text.
    void storeFeatureNames(QSettings& settings, const QString& key) const;
    bool m_storedListPartial = false;
    QList<Tunables::ParameterName> m_storedListRead;
    // Counts from zero, with -1 as the start value. Index 2 goes with the default name "My tab 3".
    int m_userIndex = -1;
    // Screens can be unplugged while the program runs; QPointer then reads as null instead of
    // dangling.
    QPointer<QScreen> m_screen;
    // No column can be -1 wide, so the start value is distinct from each real width.
    int m_categoryColumnWidth = -1;
    int m_connectedFeatureColumnWidth = -1;
    int m_basicFeatureColumnWidth = -1;
    // The braces make four entries of -1, so indexes 0 to 3 are valid from the start.
    QVector<int> m_featureColumnWidths{-1, -1, -1, -1};
};

} // namespace Nodeseeker
} // namespace Plugin
