/*
 * Shows the features of the active device in one dock panel; the panel id decides whether it is
 * the All, the Basic or a user panel. A registered device gets its own inner widget, kept hidden
 * in a map until the device becomes active, when setActiveNodetreeWidget() swaps it into the
 * layout and connects its signals. Feature names, column widths and flags are read from the
 * settings in the constructor, changed in members while the panel lives, and written back in the
 * destructor. The options window is shared with the other panels, so its signals reach several of
 * these objects.
 */
#include "NodeseekerWidget.h"

#include "../internal/legacy/NodetreeWidget.h"
#include "../internal/view/FeatureOptionsMenu.h"
#include "../internal/view/FeatureTableView.h"
#include "Nodeseeker/Constants.h"
#include "Nodeseeker/INodetreeUseCaseService.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IContext.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Widgetry/NodetreeServiceClasses.h>

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <Widgetry/NodetreeWidget.h>

namespace Plugin {
namespace Nodeseeker {

namespace {
const char* const kCameraMenu = "Zeltoscope.Menu.Camera";
const char* const kCameraFeaturesGroup = "Zeltoscope.Group.Camera.Features";
const char* const kWindowMenu = "Zeltoscope.Menu.Window";
const char* const kWindowGroup = "Zeltoscope.Group.Window.Windows";
const QString kDash = QStringLiteral(" \u2013 ");

// The one text form of a name list, as in "Gain,Width". It is used for storing a list and for
// telling whether two lists are equal in content and order.
QString joined(const QList<Tunables::ParameterName>& list)
{
    QStringList texts;
    for (const Tunables::ParameterName& name : list)
        texts.append(name.text());
    return texts.join(QLatin1Char(','));
}
} // namespace

CNodetreeWidget::CNodetreeWidget(QSharedPointer<Plugin::Hubrix::IMenuService> menuService,
                                 QSharedPointer<Internal::CNodetreeControlService> controlService,
                                 QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService,
                                 QSharedPointer<INodetreeUseCaseService> useCaseService,
                                 QSharedPointer<Plugin::Hubrix::IWindowService> windowService, Core::CId panelId,
                                 QQuickView* optionsMenuView)
    : QWidget(nullptr)
    , m_menuService(menuService)
    , m_parameterService(parameterService)
    , m_controlService(controlService)
    , m_useCaseService(useCaseService)
    , m_windowService(windowService)
    , m_id(panelId)
    , m_view(optionsMenuView)
{
    qRegisterMetaType<Plugin::DeviceRoster::BaseInfoPtr>("DeviceRoster::BaseInfoPtr");
    // The position among the user panels, or -1 for All and Basic. The code below tests it for "is
    // a user panel" before using it as an index or a key suffix.
    m_userIndex = Constants::W_NODETREE_WIDGET_USER_IDS.indexOf(m_id.toString());
    m_copyAction = new QAction(tr("Copy Camera Features"), this);
    setMinimumWidth(350);
    setMinimumHeight(350);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_placeholder = Plugin::Nodetree::Internal::addDevicePlaceholder(
        this, tr("<i>Select any open camera in the Devices pane to display its features.</i>"));

    Plugin::Nodetree::Internal::followControlService(m_controlService.data(), this);

    // There is nothing to copy until a device is active; onActiveDeviceChanged() switches the
    // action on and off.
    m_copyAction->setEnabled(false);
    m_copyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    m_copyAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_copyAction, &QAction::triggered, this, &CNodetreeWidget::onCopyCameraFeaturesTriggered);
    // The context for actions that are not tied to the focus being inside one panel.
    const Plugin::Hubrix::CContext global{Core::CId(Plugin::Hubrix::Constants::C_HUBRIX_GLOBAL)};
    if (m_menuService) {
        // The panel's own context (its id) is active while the focus is
        // inside it; the All panel's copy also serves where no feature pane
        // has the focus.
        m_context = new Plugin::Hubrix::IContext(this);
        m_context->setContext({m_id});
        m_context->setWidget(this);
        m_menuService->addContextObject(m_context);
        Plugin::Hubrix::CContext copyContexts{m_id};
        if (isAll())
            copyContexts.append(global.first());
        Plugin::Hubrix::ICommand* command = m_menuService->registerAction(
            m_copyAction, Core::CId(Constants::A_CAMERA_COPY_CAMERA_FEATURES), copyContexts);
        if (command)
            command->setAttribute(Plugin::Hubrix::ICommand::CA_Hide);
        if (auto* menu = m_menuService->actionContainer(Core::CId(kCameraMenu)))
            menu->addAction(command, Core::CId(kCameraFeaturesGroup));
    }

    QSettings settings;
    settings.beginGroup(Constants::K_GROUP);
    m_polling = settings.value(Constants::K_POLLING, false).toBool();
    if (m_userIndex >= 0) {
        const QString n = QString::number(m_userIndex);
        const QString name = settings.value(Constants::K_USERTAB_NAME + n, QString()).toString();
        // A missing flag is read as an empty text and so as false: a tab that was never set up
        // stays hidden.
        const bool visible = settings.value(Constants::K_USERTAB_VISIBLE_FLAG + n, QString()).toBool();
        const bool available = settings.value(Constants::K_USERTAB_AVAILABLE_FLAG + n, QString()).toBool();
        // This text lasts until setUserTabName() below replaces it with the full title.
        m_userTabMenuAction = new QAction(tr("Features") + QLatin1Char('+') + name, this);
        m_userTabMenuAction->setCheckable(true);
        // triggered comes from the user's click and not from setChecked(), so the code can set the
        // check mark without showing or hiding the panel again.
        connect(m_userTabMenuAction, &QAction::triggered, this, &CNodetreeWidget::onToggleVisibility);
        if (m_menuService) {
            m_userTabCommand = m_menuService->registerAction(m_userTabMenuAction, m_id.withSuffix("menuItem"), global);
            if (auto* menu = m_menuService->actionContainer(Core::CId(kWindowMenu)))
                menu->addAction(m_userTabCommand, Core::CId(kWindowGroup));
        }
        // The action and its command must exist by now, because the title is handed to both.
        setUserTabName(name);
        readStoredFeatureNames(settings, Constants::K_USERTAB_FEATURE_NAME_LIST + n);
        setUserTabAvailable(available);
        // A tab that is not available stays closed even if it was stored as visible.
        if (visible && available) {
            setUserTabVisible(true);
            setUserTabMenuItemChecked(true);
        }
        // Where no width was stored the value is -1, which is later passed to the device widget
        // unchanged.
        m_featureColumnWidths[m_userIndex] = settings.value(Constants::K_FEATURE_COLUMN_WIDTH + n, -1).toInt();
    } else if (isBasic()) {
        readStoredFeatureNames(settings, Constants::K_USERTAB_FEATURE_NAME_LIST + m_id.toString());
        m_basicFeatureColumnWidth = settings.value(Constants::K_FEATURE_COLUMN_WIDTH + m_id.toString(), -1).toInt();
    } else if (isAll()) {
        m_categoryColumnWidth = settings.value(Constants::K_CATEGORY_COLUMN_WIDTH, -1).toInt();
        m_connectedFeatureColumnWidth = settings.value(Constants::K_CONNECTED_FEATURE_COLUMN_WIDTH, -1).toInt();
    }
    settings.endGroup();

    if (m_view) {
        // The text form of connect is needed because the type of the signal's argument is not in
        // Qt's public headers.
        connect(m_view.data(), SIGNAL(closing(QQuickCloseEvent*)), this, SLOT(onClosing(QQuickCloseEvent*)));
        if (QQuickItem* root = m_view->rootObject()) {
            // The window is shared, so one panel does the wiring that must happen once. If the
            // others did it too, the window's own slots would run several times for one signal.
            if (isAll()) {
                connect(root, SIGNAL(cancel()), this, SLOT(onCancel()));
                connect(root, SIGNAL(hide()), this, SLOT(onHide()));
                connect(root, SIGNAL(nameChanged(int, QString)), root, SLOT(onNameChanged(int, QString)));
                connect(root, SIGNAL(addFeature(int, QString)), root, SLOT(onAddFeature(int, QString)));
                connect(root, SIGNAL(removeFeature(int, QString)), root, SLOT(onRemoveFeature(int, QString)));
                connect(root, SIGNAL(remove(int)), root, SLOT(onRemove(int)));
                m_screen = QGuiApplication::primaryScreen();
                if (m_screen)
                    connect(m_screen.data(), &QScreen::logicalDotsPerInchChanged, this,
                            &CNodetreeWidget::onScalingChanged);
            }
            // Connected by every panel: onAdd() returns at once unless it belongs to a user tab,
            // and each user panel then takes over its own tab.
            connect(root, SIGNAL(add()), this, SLOT(onAdd()));
        }
    }
}

// Writes back what the constructor read, under the same keys. The visible and available flags are
// taken from the menu action, which holds that state, so this has to run before the base class
// deletes the action as a child.
CNodetreeWidget::~CNodetreeWidget()
{
    QSettings settings;
    settings.beginGroup(Constants::K_GROUP);
    settings.setValue(Constants::K_POLLING, m_polling);
    if (m_userIndex >= 0) {
        const QString n = QString::number(m_userIndex);
        settings.setValue(Constants::K_USERTAB_NAME + n, m_userTabName);
        storeFeatureNames(settings, Constants::K_USERTAB_FEATURE_NAME_LIST + n);
        settings.setValue(Constants::K_USERTAB_VISIBLE_FLAG + n, isUserTabMenuItemChecked());
        settings.setValue(Constants::K_USERTAB_AVAILABLE_FLAG + n, m_userTabMenuAction->isVisible());
        settings.setValue(Constants::K_FEATURE_COLUMN_WIDTH + n, m_featureColumnWidths[m_userIndex]);
    } else if (isBasic()) {
        storeFeatureNames(settings, Constants::K_USERTAB_FEATURE_NAME_LIST + m_id.toString());
        settings.setValue(Constants::K_FEATURE_COLUMN_WIDTH + m_id.toString(), m_basicFeatureColumnWidth);
    } else if (isAll()) {
        settings.setValue(Constants::K_CONNECTED_FEATURE_COLUMN_WIDTH, m_connectedFeatureColumnWidth);
        settings.setValue(Constants::K_CATEGORY_COLUMN_WIDTH, m_categoryColumnWidth);
    }
    settings.endGroup();
    // The actions and the context object are children of this widget; the menu service has to
    // forget them before they are destroyed.
    if (m_menuService) {
        m_menuService->removeContextObject(m_context);
        m_menuService->unregisterAction(m_copyAction, Core::CId(Constants::A_CAMERA_COPY_CAMERA_FEATURES));
        if (m_userTabMenuAction)
            m_menuService->unregisterAction(m_userTabMenuAction, m_id.withSuffix("menuItem"));
    }
    // The device widgets let go of their parameters before the services go.
    for (Legacy::NodetreeWidget* widget : qAsConst(m_widgets))
        widget->clear();
}

bool CNodetreeWidget::isAll() const { return m_id == Core::CId(Constants::W_NODETREE_WIDGET_ALL); }

bool CNodetreeWidget::isBasic() const { return m_id == Core::CId(Constants::W_NODETREE_WIDGET_BASIC); }

// Null when there is no window, when its QML failed to load or when its root is of another type.
// Callers test the result and go on without the menu.
Internal::View::CFeatureOptionsMenu* CNodetreeWidget::optionsMenu() const
{
    return m_view ? qobject_cast<Internal::View::CFeatureOptionsMenu*>(m_view->rootObject()) : nullptr;
}

QStringList CNodetreeWidget::userTabFeatures() const
{
    QStringList list;
    for (const Tunables::ParameterName& name : m_userTabParameterNameList)
        list.append(name.text());
    return list;
}

// Drops the "@" marks and gives four known node maps a readable title: "@StreamGrabber0" becomes
// "Stream Parameters". Other names are returned without the mark, so "@StreamGrabber1" gives
// "StreamGrabber1".
QString CNodetreeWidget::getDisplayName(QString nodeMapName)
{
    nodeMapName.remove(QLatin1Char('@'));
    if (nodeMapName == QLatin1String("DeviceTransportLayer"))
        return tr("Host Transport Layer");
    if (nodeMapName == QLatin1String("StreamGrabber0"))
        return tr("Stream Parameters");
    if (nodeMapName == QLatin1String("EventGrabber"))
        return tr("Event Grabber Parameters");
    if (nodeMapName == QLatin1String("ImageFormatConverter"))
        return tr("Image Format Conversion");
    return nodeMapName;
}

void CNodetreeWidget::onDeviceRegistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo)
{
    if (!ptrCameraInfo) {
        qDebug() << "Info is null.";
        return;
    }
    // A missing service ends in the same null check as a device without tunables.
    const auto tunables =
        m_parameterService ? m_parameterService->getTunables(ptrCameraInfo) : QSharedPointer<Tunables::ITunables>();
    if (!tunables) {
        qDebug() << "Tunables is null.";
        return;
    }
    addTunables(ptrCameraInfo, tunables);
}

void CNodetreeWidget::addTunables(Plugin::DeviceRoster::BaseInfoPtr info, QSharedPointer<Tunables::ITunables> tunables)
{
    // onTunablesAttached() later uses this entry to get from the sending object back to its
    // device.
    m_tunablesDevices.insert(tunables, info);
    Legacy::NodetreeWidget* widget = m_widgets.value(info);
    // The widget is made when the device is first seen; a further registration finds it in the map
    // and skips the set-up.
    if (!widget) {
        widget = new Legacy::NodetreeWidget(QString(), info, nullptr, GenApi::Guru, false);
        m_widgets.insert(info, widget);
        widget->injectDeviceParameterService(m_parameterService);
        connect(widget, &Legacy::NodetreeWidget::pollingStateChanged, this, &CNodetreeWidget::onPollingStateChanged);
        widget->setAddNewFavoriteButtonVisible(isAll());
        if (isAll())
            connect(widget, &Legacy::NodetreeWidget::addFavoriteButtonClicked, this,
                    &CNodetreeWidget::onAddFavoriteButtonClicked);
        // The All panel shows the full tree; the others show the features named in their filter
        // list.
        widget->setIsFilteredTreeWidget(!isAll());
        // The options window works with the collection of the device whose widget was made last.
        if (auto* menu = optionsMenu())
            menu->setTunables(tunables);
        widget->setPolling(m_polling);
        // Node maps that are attached later arrive through this signal. The unique connection
        // keeps one from being added twice for a single signal.
        connect(tunables.data(), &Tunables::ITunables::nodeMapAttached, this, &CNodetreeWidget::onTunablesAttached,
                Qt::UniqueConnection);
        // Hidden until setActiveNodetreeWidget() puts it into the layout and shows it.
        widget->hide();
        widget->setParent(this);
    }
    for (const QString& name : tunables->getTunablesNames())
        addTunables(widget, tunables, info, name);
    // A newly registered device becomes the active one at once.
    onActiveDeviceChanged(info);
}

void CNodetreeWidget::addTunables(Legacy::NodetreeWidget* widget, QSharedPointer<Tunables::ITunables> tunables,
                                  Plugin::DeviceRoster::BaseInfoPtr info, const QString& nodeMapName)
{
    // The device's and the interface's own node maps are titled with the friendly name of the
    // device. Without a device info the title falls back to the map's name, "CameraDevice" for
    // "@CameraDevice".
    const bool device = nodeMapName == QLatin1String("@CameraDevice") || nodeMapName == QLatin1String("@Interface");
    const QString root = device && info ? info->getFriendlyName() : getDisplayName(nodeMapName);
    bool utf8 = false;
    // The flag is set for cameras on the GigE transport layer; an info that is not a camera fails
    // the cast and leaves it false.
    if (auto camera = info.dynamicCast<Plugin::DeviceRoster::ICameraInfo>())
        utf8 = camera->getTLType() == QLatin1String(Plugin::DeviceRoster::TLTypeGigE);
    if (widget)
        widget->addTunables(tunables, root, nodeMapName, utf8);
}

// The signal carries just the path, so the device is found by comparing the sender with the keys
// of the map. Called directly instead of through a signal, there is no sender and nothing is
// added.
void CNodetreeWidget::onTunablesAttached(const QString& parameterPath)
{
    auto* sender = qobject_cast<Tunables::ITunables*>(QObject::sender());
    if (!sender) {
        qDebug() << "Tunables is null.";
        return;
    }
    for (auto it = m_tunablesDevices.cbegin(); it != m_tunablesDevices.cend(); ++it) {
        if (it.key().data() != sender)
            continue;
        if (!it.value()) {
            qDebug() << "Info is null.";
            return;
        }
        addTunables(m_widgets.value(it.value()), it.key(), it.value(), parameterPath);
        return;
    }
    qDebug() << "Info is null.";
}

// A null info keeps the current view. A device without a widget here brings back the placeholder
// and disables copying.
void CNodetreeWidget::onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo)
{
    if (!ptrCameraInfo)
        return;
    if (Legacy::NodetreeWidget* widget = m_widgets.value(ptrCameraInfo)) {
        setActiveNodetreeWidget(widget);
        widget->setPolling(m_polling);
        m_copyAction->setEnabled(true);
    } else {
        setActiveNodetreeWidget(nullptr);
        m_copyAction->setEnabled(false);
    }
}

// Only the widget on show is connected, so devices in the background cannot report a selection or
// change the stored column widths.
void CNodetreeWidget::connectRelays(Legacy::NodetreeWidget* w)
{
    connect(w, &Legacy::NodetreeWidget::visibilityChanged, this, &CNodetreeWidget::visibilityChanged);
    connect(w, &Legacy::NodetreeWidget::visibilityChanged, this, &CNodetreeWidget::onUserLevelChanged);
    connect(w, &Legacy::NodetreeWidget::onCurrentChanged, this, &CNodetreeWidget::currentChanged);
    connect(w, &Legacy::NodetreeWidget::onNewText, this, &CNodetreeWidget::newText);
    connect(w, &Legacy::NodetreeWidget::contextMenuRequested, this, &CNodetreeWidget::onContextMenuRequested);
    connect(w, &Legacy::NodetreeWidget::orderOfTableItemsChanged, this, &CNodetreeWidget::onOrderOfTableItemsChanged);
    connect(w, &Legacy::NodetreeWidget::firstSectionSizeChanged, this, &CNodetreeWidget::onFirstSectionSizeChanged);
    connect(w, &Legacy::NodetreeWidget::categoryColumnWidthChanged, this,
            &CNodetreeWidget::onCategoryColumnWidthChanged);
}

// Has to mirror connectRelays() line by line. A signal left out here would be connected a second
// time when the widget becomes active again, and its slot would then run twice.
void CNodetreeWidget::disconnectRelays(Legacy::NodetreeWidget* w)
{
    disconnect(w, &Legacy::NodetreeWidget::visibilityChanged, this, &CNodetreeWidget::visibilityChanged);
    disconnect(w, &Legacy::NodetreeWidget::visibilityChanged, this, &CNodetreeWidget::onUserLevelChanged);
    disconnect(w, &Legacy::NodetreeWidget::onCurrentChanged, this, &CNodetreeWidget::currentChanged);
    disconnect(w, &Legacy::NodetreeWidget::onNewText, this, &CNodetreeWidget::newText);
    disconnect(w, &Legacy::NodetreeWidget::contextMenuRequested, this, &CNodetreeWidget::onContextMenuRequested);
    disconnect(w, &Legacy::NodetreeWidget::orderOfTableItemsChanged, this,
               &CNodetreeWidget::onOrderOfTableItemsChanged);
    disconnect(w, &Legacy::NodetreeWidget::firstSectionSizeChanged, this, &CNodetreeWidget::onFirstSectionSizeChanged);
    disconnect(w, &Legacy::NodetreeWidget::categoryColumnWidthChanged, this,
               &CNodetreeWidget::onCategoryColumnWidthChanged);
}

void CNodetreeWidget::setActiveNodetreeWidget(Legacy::NodetreeWidget* widget)
{
    // This also covers null when nothing is active, so the branch for a null widget below can rely
    // on m_active.
    if (widget == m_active)
        return;
    // The cast is unchecked: the panel's layout has to be a QVBoxLayout and has to exist before
    // the first device arrives.
    auto* box = static_cast<QVBoxLayout*>(layout());
    if (!widget) {
        disconnectRelays(m_active);
        box->removeWidget(m_active);
        box->addWidget(m_placeholder);
        m_placeholder->show();
        m_active->hide();
        // With no active device the options window closes as well.
        if (m_view)
            m_view->hide();
        m_active = nullptr;
        return;
    }
    // The old widget leaves the layout but stays in the map, ready for when its device is active
    // again.
    if (m_active) {
        m_active->hide();
        disconnectRelays(m_active);
        box->removeWidget(m_active);
    }
    box->removeWidget(m_placeholder);
    box->addWidget(widget);
    // The level belongs to the panel, so a device shown for the first time takes over the one in
    // use.
    if (widget->visibility() != m_visibility)
        widget->setVisibility(m_visibility);
    if (isAll()) {
        QVariantMap map;
        if (m_useCaseService)
            map = m_useCaseService->getUseCaseMap();
        else
            qDebug() << "INodetreeUseCaseService not set!";
        widget->setUseCaseMap(map);
    } else if (isBasic()) {
        // This has to come before the filter list is handed over below, since it changes that
        // list.
        mergeBasicUseCase();
    }
    widget->show();
    m_active = widget;
    m_placeholder->hide();
    if (isAll()) {
        widget->setCategoryColumnSize(m_categoryColumnWidth);
        widget->setFeatureColumnSize(m_connectedFeatureColumnWidth);
    } else {
        widget->setParameterFilterList(m_userTabParameterNameList);
        widget->setFeatureColumnSize(m_userIndex >= 0 ? m_featureColumnWidths[m_userIndex] : m_basicFeatureColumnWidth);
    }
    // Connected last, so that signals raised by the set-up above are not taken for changes made by
    // the user.
    connectRelays(widget);
}

// Brings the stored Basic list in line with the current use case while keeping the user's order.
// With B, A, X stored and A, B, C in the use case, C is appended, X is removed and the result is
// B, A, C.
void CNodetreeWidget::mergeBasicUseCase()
{
    if (!m_useCaseService) {
        qDebug() << "INodetreeUseCaseService not set!";
        return;
    }
    const QVariantMap basic = m_useCaseService->getBasicUseCaseMap();
    // An empty map would otherwise clear the stored list.
    if (basic.isEmpty())
        return;
    const QStringList names = basic.first().toStringList();
    QStringList list = userTabFeatures();
    for (const QString& name : names)
        if (!list.contains(name))
            list.append(name);
    // The loop runs over a fresh copy of the stored names, so removing from the working list does
    // not disturb it. The member is cleared afterwards, once the old names are no longer needed.
    for (const QString& entry : userTabFeatures())
        if (!names.contains(entry))
            list.removeOne(entry);
    m_userTabParameterNameList.clear();
    for (const QString& name : qAsConst(list))
        m_userTabParameterNameList.append(Tunables::ParameterName(name));
}

void CNodetreeWidget::onDeviceUnregistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo)
{
    if (!ptrCameraInfo) {
        qDebug() << "Info is null.";
        return;
    }
    removeTunables(ptrCameraInfo);
}

void CNodetreeWidget::removeTunables(Plugin::DeviceRoster::BaseInfoPtr info)
{
    Legacy::NodetreeWidget* widget = m_widgets.value(info);
    if (!widget)
        return;
    // The widget lets go of every parameter before the device closes them.
    widget->clear();
    // erase() returns the next entry, so the iterator is advanced by hand only where nothing is
    // removed.
    for (auto it = m_tunablesDevices.begin(); it != m_tunablesDevices.end();) {
        if (it.value() == info) {
            // Disconnected first, because erasing the entry gives up this panel's reference to the
            // object.
            disconnect(it.key().data(), &Tunables::ITunables::nodeMapAttached, this,
                       &CNodetreeWidget::onTunablesAttached);
            it = m_tunablesDevices.erase(it);
        } else {
            ++it;
        }
    }
    m_widgets.remove(info);
    if (m_active) {
        disconnectRelays(m_active);
        layout()->removeWidget(m_active);
        m_active->hide();
    }
    layout()->addWidget(m_placeholder);
    m_placeholder->show();
    // The device may be going away inside one of the widget's own handlers
    // (a command such as a reset closes the camera while it runs).
    widget->deleteLater();
    m_active = nullptr;
    m_copyAction->setEnabled(false);
    // The options window holds no closed camera's collection.
    if (m_widgets.isEmpty())
        if (auto* menu = optionsMenu())
            menu->setTunables({});
}

// The host's registered context actions follow the widget's own in one menu. The menu is passed as
// a shared pointer by value, which keeps it alive while exec() waits for the user.
void CNodetreeWidget::onContextMenuRequested(const QPoint& point, QSharedPointer<QMenu> ptrMenu)
{
    if (!ptrMenu)
        return;
    if (m_menuService) {
        auto* container = m_menuService->actionContainer(Core::CId(Constants::CONTEXT_MENU));
        if (container && container->menu())
            ptrMenu->addActions(container->menu()->actions());
    }
    // The device widget reports the point in global coordinates.
    ptrMenu->exec(point);
}

void CNodetreeWidget::onCopyCameraFeaturesTriggered()
{
    if (m_active)
        m_active->copyToClipboard();
}

void CNodetreeWidget::onNodetreeRefreshRequested()
{
    if (m_active)
        m_active->refresh();
}

// One polling state serves the devices of this panel. It is kept in the member so that widgets
// made later start with it and the destructor can store it.
void CNodetreeWidget::onPollingStateChanged(bool polling)
{
    m_polling = polling;
    for (Legacy::NodetreeWidget* widget : qAsConst(m_widgets))
        widget->setPolling(polling);
}

// The title doubles an ampersand, which would otherwise be taken for a shortcut mark; the stored
// name stays as typed.
QString CNodetreeWidget::userTabTitle() const
{
    QString shown = m_userTabName;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return tr("Features") + kDash + shown;
}

// The raw name goes to the member and the options window, the escaped title to the menu action and
// the window service. Panels other than the user tabs keep their title and stop after the first
// step.
void CNodetreeWidget::setUserTabName(const QString& name)
{
    m_userTabName = name;
    if (m_userIndex < 0)
        return;
    const QString title = userTabTitle();
    if (m_userTabMenuAction)
        m_userTabMenuAction->setText(title);
    if (m_userTabCommand)
        m_userTabCommand->setAttribute(2);
    if (m_windowService)
        m_windowService->setPanelTitle(m_id, title);
    if (auto* menu = optionsMenu())
        menu->setUserTabName(m_userIndex, name);
}

// Empty parts are dropped, so "Gain,,Width" gives two names and an empty text gives an empty list.
// Spaces are kept, unlike in readStoredFeatureNames().
void CNodetreeWidget::setUserTabFeatureNameList(const QString& text)
{
    QList<Tunables::ParameterName> list;
    for (const QString& part : text.split(QLatin1Char(',')))
        if (!part.isEmpty())
            list.append(Tunables::ParameterName(part));
    setUserTabParameterNameList(list);
}

// The program stores a list as one text, which the settings file quotes
// where it holds commas; the same names written there by hand without quotes
// come back as a list of texts. Both are read.
void CNodetreeWidget::readStoredFeatureNames(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    QStringList parts;
    bool readable = true;
    if (value.type() == QVariant::StringList) {
        parts = value.toStringList();
    } else if (value.type() == QVariant::List) { // names starting with "@" come as a list of variants
        // The parts that are texts are still used; one part of another type marks the whole list
        // as not fully read.
        for (const QVariant& part : value.toList()) {
            if (part.type() == QVariant::String)
                parts.append(part.toString());
            else
                readable = false;
        }
    } else if (value.type() == QVariant::String || value.type() == QVariant::ByteArray) {
        parts = value.toString().split(QLatin1Char(','));
    } else {
        // A key that is not there is no error: it gives an empty list and no warning.
        readable = !value.isValid();
    }
    QList<Tunables::ParameterName> list;
    int total = 0;
    for (const QString& part : qAsConst(parts)) {
        // A list written by hand may have spaces after its commas, as in "Gain, Width".
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        // Counting goes on past the limit so that the warning can name the full number: with three
        // names too many the total is the limit plus three, and the list ends at the limit.
        if (++total <= MaxStoredFeatureNames)
            list.append(Tunables::ParameterName(name));
    }
    // "@{source};text" puts the line into the message log, as the other
    // warnings about settings files.
    if (!readable)
        qWarning().noquote() << QStringLiteral("@{Zeltoscope};The feature list %1 in %2 cannot be read; it is kept as "
                                               "stored.")
                                    .arg(key, settings.fileName());
    else if (total > MaxStoredFeatureNames)
        qWarning().noquote() << QStringLiteral("@{Zeltoscope};The feature list %1 in %2 names %3 features; the first "
                                               "%4 are used, the list is kept as stored.")
                                    .arg(key, settings.fileName())
                                    .arg(total)
                                    .arg(MaxStoredFeatureNames);
    // These two members let storeFeatureNames() see whether a list that was read in part has been
    // changed since.
    m_storedListPartial = !readable || total > MaxStoredFeatureNames;
    m_storedListRead = list;
    setUserTabParameterNameList(list);
}

void CNodetreeWidget::storeFeatureNames(QSettings& settings, const QString& key) const
{
    // Writing the shortened list back would lose the names that were not read, so the stored value
    // stays while the list is unchanged. Once the list differs in content or order, the new one
    // replaces it.
    if (m_storedListPartial && joined(m_userTabParameterNameList) == joined(m_storedListRead))
        return;
    settings.setValue(key, joined(m_userTabParameterNameList));
}

// Keeps the three holders of the list in step: this panel, the options window for a user tab, and
// the filter of the widget on show. Before a device is active the list waits in the member until
// setActiveNodetreeWidget() applies it.
void CNodetreeWidget::setUserTabParameterNameList(const QList<Tunables::ParameterName>& list)
{
    m_userTabParameterNameList = list;
    if (m_userIndex >= 0)
        if (auto* menu = optionsMenu())
            menu->setParameterNameList(m_userIndex, list);
    if (m_active)
        m_active->setParameterFilterList(list);
}

void CNodetreeWidget::onNewParameterNameList(int userTabIndex, const QList<Tunables::ParameterName>& featureNameList)
{
    // Lists meant for another tab are ignored.
    if (userTabIndex == m_userIndex)
        setUserTabParameterNameList(featureNameList);
}

void CNodetreeWidget::setUserTabAvailable(bool available)
{
    if (m_userTabMenuAction)
        m_userTabMenuAction->setVisible(available);
}

void CNodetreeWidget::setUserTabMenuItemChecked(bool checked)
{
    if (m_userTabMenuAction)
        m_userTabMenuAction->setChecked(checked);
}

// False for the panels that have no menu action.
bool CNodetreeWidget::isUserTabMenuItemChecked() const
{
    return m_userTabMenuAction && m_userTabMenuAction->isChecked();
}

void CNodetreeWidget::setUserTabVisible(bool visible)
{
    if (m_windowService)
        m_windowService->showPanel(m_id, visible);
}

bool CNodetreeWidget::isUserTabVisible() const { return m_windowService && m_windowService->isPanelVisible(m_id); }

// Takes over what was set in the options window for this tab. A tab with features but no name is
// given one, "My tab 1" for index 0. A tab with neither is hidden and loses its check mark; a name
// alone is enough to show it.
void CNodetreeWidget::onAdd()
{
    auto* menu = optionsMenu();
    if (m_userIndex < 0 || !menu)
        return;
    QList<Tunables::ParameterName> list;
    menu->getParameterNameList(m_userIndex, list);
    onNewParameterNameList(m_userIndex, list);
    QString name = menu->getUserTabNames().value(m_userIndex);
    if (name.isEmpty() && !list.isEmpty()) {
        name = tr("My tab ") + QString::number(m_userIndex + 1);
        // The options window has to learn the made-up name too, or it would go on showing an empty
        // one.
        menu->setUserTabName(m_userIndex, name);
    }
    setUserTabName(name);
    setUserTabParameterNameList(list);
    const bool used = !name.isEmpty();
    setUserTabAvailable(used);
    setUserTabMenuItemChecked(used);
    setUserTabVisible(used);
    setOptionsMenuVisible(false);
}

// QAction flips its check mark before it sends triggered, so the mark already tells the wanted
// state.
void CNodetreeWidget::onToggleVisibility() { setUserTabVisible(isUserTabMenuItemChecked()); }

void CNodetreeWidget::onOrderOfTableItemsChanged(int from, int to)
{
    // QList::move needs both positions inside the list. Moving 0 to 2 turns A, B, C into B, C, A;
    // positions outside the list change nothing.
    const auto move = [from, to](QList<Tunables::ParameterName>& list) {
        if (from >= 0 && to >= 0 && from < list.size() && to < list.size())
            list.move(from, to);
    };
    if (m_userIndex >= 0) {
        auto* menu = optionsMenu();
        // The options window has its own copy of the list. That copy is moved and written back so
        // that the two agree; without the window the panel's own list is used.
        QList<Tunables::ParameterName> list = m_userTabParameterNameList;
        if (menu)
            menu->getParameterNameList(m_userIndex, list);
        move(list);
        // Set directly and not through setUserTabParameterNameList(), which would set the filter
        // of the widget that is just sending this signal.
        m_userTabParameterNameList = list;
        if (menu)
            menu->setParameterNameList(m_userIndex, list);
    } else if (isBasic()) {
        move(m_userTabParameterNameList);
    }
}

void CNodetreeWidget::setOptionsMenuVisible(bool visible)
{
    if (!m_view)
        return;
    if (visible && m_active) {
        const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QPoint g = m_active->mapToGlobal(QPoint(0, 0));
        const int w = m_active->width();
        const QRect frame = m_view->frameGeometry();
        // The first choice is to the left of the panel, overlapping it by 4 pixels. A panel at x
        // 1500 with a frame 360 wide gives 1144.
        int x = g.x() - frame.width() + 4;
        int y = g.y() + titleBar + 2;
        // The screen is the one under the panel's top right corner. If that point is on no screen,
        // the position stays uncorrected.
        if (QScreen* screen = QGuiApplication::screenAt(QPoint(g.x() + w, g.y()))) {
            const QSize size = screen->size();
            // A window that would run off the bottom is moved up: with height 500, y 700 and a
            // screen of 1080, y becomes 580. One as tall as the screen or taller starts at 0.
            if (frame.height() < size.height()) {
                if (frame.height() + y > size.height())
                    y = size.height() - frame.height();
            } else {
                y = 0;
            }
            // If there is room, the window goes to the right instead. A panel at x 100 and 400
            // wide with a frame of 360 needs 860 of 1920 pixels, so x becomes 498, an overlap of
            // 2.
            if (frame.width() + w + g.x() < size.width())
                x = g.x() + w - 2;
        }
        m_view->setX(x);
        m_view->setY(y);
        m_view->raise();
    }
    // The menu is told before the window changes, so it is up to date when the window appears.
    if (auto* menu = optionsMenu()) {
        menu->resetUserSelection();
        menu->setWindowShown(visible);
    }
    m_view->setVisible(visible);
    m_view->update();
}

void CNodetreeWidget::onAddFavoriteButtonClicked() { setOptionsMenuVisible(true); }

// Leaves the panels' lists alone, in contrast to onAdd(): the menu is reset and the window hidden
// without anything being read from it.
void CNodetreeWidget::onCancel()
{
    if (!m_view)
        return;
    if (auto* menu = optionsMenu())
        menu->reset();
    setOptionsMenuVisible(false);
}

void CNodetreeWidget::onHide() { onCancel(); }

void CNodetreeWidget::onClosing(QQuickCloseEvent* pClose)
{
    // Only the window's own buttons close it. The event is a plain QObject
    // with an "accepted" property; its class is not public.
    if (pClose)
        reinterpret_cast<QObject*>(pClose)->setProperty("accepted", false);
}

// Uses the same base size as the plugin does when it creates the window. At 120 DPI the factor is
// 1.25, which gives 437 by 550 with the fraction cut off.
void CNodetreeWidget::onScalingChanged(double dpi)
{
    if (!isAll() || !m_view)
        return;
    const QSize size(int(dpi / 96.0 * 350), int(dpi / 96.0 * 440));
    m_view->setMinimumSize(size);
    m_view->resize(size);
}

// The flag singles out a table that belongs to a tree, whose width is kept apart from the Basic
// and user tab widths. The widths stay in members until the destructor stores them.
void CNodetreeWidget::onFirstSectionSizeChanged(int width, bool isConnectedToTreeView)
{
    if (isConnectedToTreeView)
        m_connectedFeatureColumnWidth = width;
    else if (m_userIndex >= 0)
        m_featureColumnWidths[m_userIndex] = width;
    else
        m_basicFeatureColumnWidth = width;
}

void CNodetreeWidget::onCategoryColumnWidthChanged(int width) { m_categoryColumnWidth = width; }

// Hide events also come when the main window is minimised or another dock tab covers the panel, so
// the check mark follows whether the panel is closed and not the event itself.
void CNodetreeWidget::updateWindowMenuEntry()
{
    if (m_userIndex >= 0 && m_userTabMenuAction && m_windowService)
        m_userTabMenuAction->setChecked(!m_windowService->isPanelClosed(m_id));
}

// Undoes the minimising done in hideEvent(). A minimised window still counts as visible, so the
// test also finds one that went down with the main window. Only the All panel does this, as the
// window is shared.
void CNodetreeWidget::showEvent(QShowEvent* event)
{
    if (isAll() && m_view && m_view->isVisible()) {
        m_view->setFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                         | Qt::WindowCloseButtonHint);
        m_view->showNormal();
        m_view->raise();
    } else {
        updateWindowMenuEntry();
    }
    QWidget::showEvent(event);
}

QSize CNodetreeWidget::sizeHint() const
{
    const QSize own = QWidget::sizeHint();
    // At least the preferred width of the device widget, also while just the placeholder is on
    // show.
    return QSize(qMax(own.width(), Legacy::NodetreeWidget::preferredWidth()), own.height());
}

void CNodetreeWidget::hideEvent(QHideEvent* event)
{
    if (isAll() && m_view && m_view->isVisible()) {
        // A spontaneous event comes from the window system, as when the main window is minimised;
        // the options window is then minimised too and showEvent() brings it back. Otherwise the
        // program hid the panel, and the options window closes with it.
        if (event->spontaneous())
            m_view->showMinimized();
        else
            setOptionsMenuVisible(false);
    } else {
        updateWindowMenuEntry();
    }
    QWidget::hideEvent(event);
}

} // namespace Nodeseeker
} // namespace Plugin
