/*
 * Shows the feature tree of one device at a time, or a placeholder when there is none. Each
 * registered device gets its own tree in m_trees, while m_collections maps each parameter
 * collection to the device it belongs to. Registering a device builds and shows its tree, a change
 * of the active device swaps the shown tree, and unregistering clears and deletes it. The
 * favourites and polling choices belong to the pane: they are loaded from the settings, passed on
 * to the trees and saved on destruction.
 */
#include "NodetreeWidget.h"

#include "Nodetree/Constants.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IContext.h>
#include <Hubrix/IMenuService.h>
#include <Widgetry/Constants.h>
#include <Widgetry/NodetreeServiceClasses.h>
#include <Widgetry/NodetreeWidget.h>

#include <QAction>
#include <QDebug>
#include <QKeySequence>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace Plugin {
namespace Nodetree {

namespace {
// Ids of the viewer's camera menu (owned by the main plug-in).
const char* const kCameraMenu = "Zeltoscope.Menu.Camera";
const char* const kCameraFeaturesGroup = "Zeltoscope.Group.Camera.Features";
} // namespace

CNodetreeWidget::CNodetreeWidget(QSharedPointer<Plugin::Hubrix::IMenuService> menuService,
                                 QSharedPointer<Internal::CNodetreeControlService> controlService,
                                 QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService)
    : QWidget(nullptr)
    , m_menuService(menuService)
    , m_parameterService(parameterService)
    , m_controlService(controlService)
{
    // The action has no parent, so the destructor has to delete it.
    m_copyAction = new QAction(tr("Copy Camera Features"), nullptr);
    setMinimumWidth(350);
    setMinimumHeight(350);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);

    m_placeholder = Plugin::Nodetree::Internal::addDevicePlaceholder(
        this, tr("<i>Select any open camera in the Devices pane to display its features.</i>"));

    Plugin::Nodetree::Internal::followControlService(m_controlService.data(), this);

    // There is nothing to copy until a device's tree is shown; onActiveDeviceChanged() enables the
    // action.
    m_copyAction->setEnabled(false);
    m_copyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C"), QKeySequence::NativeText));
    // The shortcut has to work from any window of the application, also while the pane is a
    // floating dock.
    m_copyAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_copyAction, &QAction::triggered, this, &CNodetreeWidget::onCopyCameraFeaturesTriggered);

    if (m_menuService) {
        // The pane's own context is active while the focus is inside it.
        m_context = new Plugin::Hubrix::IContext(this);
        m_context->setContext({Core::CId(Constants::W_NODETREE_WIDGET)});
        m_context->setWidget(this);
        m_menuService->addContextObject(m_context);
        Plugin::Hubrix::ICommand* command = m_menuService->registerAction(
            m_copyAction, Core::CId(Constants::A_ZELTOSCOPE_CAMERA_COPY_CAMERA_FEATURES),
            Plugin::Hubrix::CContext{Core::CId(Constants::W_NODETREE_WIDGET),
                                     Core::CId(Plugin::Hubrix::Constants::C_HUBRIX_GLOBAL)});
        if (command)
            command->setAttribute(Plugin::Hubrix::ICommand::CA_Hide);
        // Without the viewer's camera menu the command stays reachable by
        // its shortcut only.
        if (Plugin::Hubrix::IActionContainer* cameraMenu = m_menuService->actionContainer(Core::CId(kCameraMenu)))
            cameraMenu->addAction(command, Core::CId(kCameraFeaturesGroup));
    }

    QSettings settings;
    settings.beginGroup(QString::fromLatin1(Widgetry::Constants::K_WIDGETRY_NODETREE));
    // Both values are false when nothing is stored. No tree exists yet, so they are kept here and
    // applied to each tree as it is created.
    m_viewAllFavorites =
        settings.value(QString::fromLatin1(Widgetry::Constants::K_WIDGETRY_NODETREE_VIEWALLFAVORITES), false).toBool();
    m_polling = settings.value(QString::fromLatin1(Widgetry::Constants::K_WIDGETRY_NODETREE_POLLING), false).toBool();
}

CNodetreeWidget::~CNodetreeWidget()
{
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(Widgetry::Constants::K_WIDGETRY_NODETREE));
    settings.setValue(QString::fromLatin1(Widgetry::Constants::K_WIDGETRY_NODETREE_VIEWALLFAVORITES),
                      m_viewAllFavorites);
    settings.setValue(QString::fromLatin1(Widgetry::Constants::K_WIDGETRY_NODETREE_POLLING), m_polling);
    settings.endGroup();
    // The menu service was given pointers to the context and the action, so both are withdrawn
    // before they are destroyed.
    if (m_menuService) {
        m_menuService->removeContextObject(m_context);
        m_menuService->unregisterAction(m_copyAction, Core::CId(Constants::A_ZELTOSCOPE_CAMERA_COPY_CAMERA_FEATURES));
    }
    delete m_copyAction;
}

// Turns a node map's name into the heading shown in the tree. The camera and interface maps take
// the device's friendly name, some others a fixed text, and the rest their own name without the at
// sign: "@StreamGrabber0" becomes "Stream Parameters", while "@Other" becomes "Other".
QString CNodetreeWidget::caption(const QString& nodeMapName, const Plugin::DeviceRoster::BaseInfoPtr& info)
{
    if (nodeMapName == QLatin1String("@CameraDevice") || nodeMapName == QLatin1String("@Interface"))
        return info ? info->getFriendlyName() : QString();
    QString plain = nodeMapName;
    plain.remove(QLatin1Char('@'));
    if (plain == QLatin1String("DeviceTransportLayer"))
        return QStringLiteral("Host Transport Layer");
    if (plain == QLatin1String("StreamGrabber0"))
        return QStringLiteral("Stream Parameters");
    if (plain == QLatin1String("EventGrabber"))
        return QStringLiteral("Event Grabber Parameters");
    if (plain == QLatin1String("ImageFormatConverter"))
        return QStringLiteral("Image Format Conversion");
    return plain;
}

// A missing device, parameter service or collection is only logged, and the pane stays as it is.
void CNodetreeWidget::onDeviceRegistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo)
{
    if (!ptrCameraInfo) {
        qDebug() << "Info is null.";
        return;
    }
    QSharedPointer<Tunables::ITunables> tunables =
        m_parameterService ? m_parameterService->getTunables(ptrCameraInfo) : QSharedPointer<Tunables::ITunables>();
    if (!tunables) {
        qDebug() << "Tunables is null.";
        return;
    }
    addTunables(ptrCameraInfo, tunables);
}

void CNodetreeWidget::addTunables(const Plugin::DeviceRoster::BaseInfoPtr& info,
                                  const QSharedPointer<Tunables::ITunables>& tunables)
{
    // The shared pointer used as key keeps the collection alive until removeTunables() erases it,
    // and the value leads from a collection back to its device.
    m_collections.insert(tunables, info);
    ::NodetreeWidget* tree = m_trees.value(info);
    // A device registered again keeps its tree, and the node maps are added to the existing one.
    if (!tree) {
        tree = new ::NodetreeWidget(QString(), info, nullptr, GenApi::Guru, false);
        m_trees.insert(info, tree);
        connect(tree, &::NodetreeWidget::viewAllFavoritesStateChanged, this,
                &CNodetreeWidget::onViewAllFavoritesChanged);
        connect(tree, &::NodetreeWidget::pollingStateChanged, this, &CNodetreeWidget::onPollingStateChanged);
        tree->setViewAllFavorites(m_viewAllFavorites);
        tree->setPolling(m_polling);
        // Node maps may also be attached after the registration, so the pane listens for them;
        // those already present are added by the loop below.
        connect(tunables.data(), &Tunables::ITunables::nodeMapAttached, this, &CNodetreeWidget::onTunablesAttached);
        // The tree belongs to the pane from now on, shown or not.
        tree->hide();
        tree->setParent(this);
    }
    for (const QString& name : tunables->getTunablesNames())
        addTunables(tree, tunables, info, name);
    // A newly registered device is shown at once, in place of the one shown before.
    onActiveDeviceChanged(info);
}

void CNodetreeWidget::addTunables(::NodetreeWidget* tree, const QSharedPointer<Tunables::ITunables>& tunables,
                                  const Plugin::DeviceRoster::BaseInfoPtr& info, const QString& nodeMapName)
{
    bool utf8 = false;
    // The cast gives null for a device that is no camera, so the flag is set only for cameras on
    // the GigE transport layer.
    if (auto camera = info.dynamicCast<Plugin::DeviceRoster::ICameraInfo>())
        utf8 = camera->getTLType() == QLatin1String(Plugin::DeviceRoster::TLTypeGigE);
    tree->addTunables(tunables, caption(nodeMapName, info), nodeMapName, utf8);
}

// The signal carries only the node map's name, so the collection is found through the sender. Its
// raw pointer is looked up in m_collections to get back the shared pointer and the device that the
// tree needs.
void CNodetreeWidget::onTunablesAttached(const QString& parameterPath)
{
    auto* sender = qobject_cast<Tunables::ITunables*>(QObject::sender());
    if (!sender) {
        qDebug() << "Tunables is null.";
        return;
    }
    QSharedPointer<Tunables::ITunables> tunables;
    Plugin::DeviceRoster::BaseInfoPtr info;
    for (auto it = m_collections.cbegin(); it != m_collections.cend(); ++it) {
        if (it.key().data() == sender) {
            tunables = it.key();
            info = it.value();
            break;
        }
    }
    ::NodetreeWidget* tree = m_trees.value(info);
    // The device stays null when the sender is no longer in m_collections, for example after its
    // device was unregistered.
    if (!info || !tree) {
        qDebug() << "Info is null.";
        return;
    }
    addTunables(tree, tunables, info, parameterPath);
}

// A null device changes nothing, so the last tree stays in view. A device without a tree brings
// back the placeholder and disables copying.
void CNodetreeWidget::onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo)
{
    if (!ptrCameraInfo)
        return;
    if (::NodetreeWidget* tree = m_trees.value(ptrCameraInfo)) {
        setActiveNodetreeWidget(tree);
        // A hidden tree misses changes to the favourites choice, because only the shown one is
        // updated then. It catches up here when it comes into view.
        tree->setViewAllFavorites(m_viewAllFavorites);
        tree->setPolling(m_polling);
        m_copyAction->setEnabled(true);
    } else {
        setActiveNodetreeWidget(nullptr);
        m_copyAction->setEnabled(false);
    }
}

// Only the shown tree is connected, so that the pane's own signals speak for one device at a time.
void CNodetreeWidget::connectTree(::NodetreeWidget* tree)
{
    connect(tree, &::NodetreeWidget::visibilityChanged, this, &CNodetreeWidget::visibilityChanged);
    // The signal has several overloads, and QOverload picks the one that carries the parameter.
    connect(tree, QOverload<QSharedPointer<Tunables::IParameter>>::of(&::NodetreeWidget::onCurrentChanged), this,
            &CNodetreeWidget::currentChanged);
    connect(tree, &::NodetreeWidget::onNewText, this, &CNodetreeWidget::newText);
    connect(tree, &::NodetreeWidget::contextMenuRequested, this, &CNodetreeWidget::onContextMenuRequested);
}

// Has to undo each connection made in connectTree(). One left behind would be doubled when the
// tree is shown again, and its signal would then arrive twice.
void CNodetreeWidget::disconnectTree(::NodetreeWidget* tree)
{
    disconnect(tree, &::NodetreeWidget::visibilityChanged, this, &CNodetreeWidget::visibilityChanged);
    disconnect(tree, QOverload<QSharedPointer<Tunables::IParameter>>::of(&::NodetreeWidget::onCurrentChanged), this,
               &CNodetreeWidget::currentChanged);
    disconnect(tree, &::NodetreeWidget::onNewText, this, &CNodetreeWidget::newText);
    disconnect(tree, &::NodetreeWidget::contextMenuRequested, this, &CNodetreeWidget::onContextMenuRequested);
}

void CNodetreeWidget::setActiveNodetreeWidget(::NodetreeWidget* tree)
{
    // Covers the case of no tree requested and none shown as well, so the code below the branch
    // can rely on m_shownTree not being null.
    if (tree == m_shownTree)
        return;
    // The cast is unchecked, so the pane's layout has to be a QVBoxLayout.
    auto* box = static_cast<QVBoxLayout*>(layout());
    if (tree) {
        if (m_shownTree) {
            // Taking a widget out of a layout neither hides nor deletes it. The old tree stays a
            // child of the pane and has to be hidden, or it would remain on top of the new one.
            m_shownTree->hide();
            disconnectTree(m_shownTree);
            box->removeWidget(m_shownTree);
        }
        box->removeWidget(m_placeholder);
        box->addWidget(tree);
        tree->show();
        m_shownTree = tree;
        m_placeholder->hide();
        connectTree(tree);
        return;
    }
    disconnectTree(m_shownTree);
    box->removeWidget(m_shownTree);
    box->addWidget(m_placeholder);
    m_placeholder->show();
    m_shownTree->hide();
    m_shownTree = nullptr;
}

void CNodetreeWidget::onDeviceUnregistered(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo)
{
    if (!ptrCameraInfo) {
        qDebug() << "Info is null.";
        return;
    }
    removeTunables(ptrCameraInfo);
}

// Removes a device from the pane in a fixed order: the tree is emptied, the collections are
// released, the tree leaves the map and the layout, and only then is it deleted. A device without
// a tree is ignored.
void CNodetreeWidget::removeTunables(const Plugin::DeviceRoster::BaseInfoPtr& info)
{
    ::NodetreeWidget* tree = m_trees.value(info);
    if (!tree)
        return;
    // The tree lets go of every parameter before the device closes them.
    tree->clear();
    // The loop does not stop at the first hit, since several collections may belong to one device.
    // erase() returns the next iterator, so only the other branch advances it.
    for (auto it = m_collections.begin(); it != m_collections.end();) {
        if (it.value() == info) {
            disconnect(it.key().data(), &Tunables::ITunables::nodeMapAttached, this,
                       &CNodetreeWidget::onTunablesAttached);
            // The closed device's collection is not kept alive by the pane.
            it = m_collections.erase(it);
        } else {
            ++it;
        }
    }
    // Taken out of the map before it is deleted, so that no later lookup returns a dangling
    // pointer.
    m_trees.remove(info);
    // Also when another device's tree was shown, the pane returns to the
    // placeholder.
    setActiveNodetreeWidget(nullptr);
    m_copyAction->setEnabled(false);
    // By now the tree is disconnected and out of the layout if it was the shown one, so nothing in
    // the pane refers to it any more.
    delete tree;
}

void CNodetreeWidget::onContextMenuRequested(const QPoint& point, QSharedPointer<QMenu> ptrMenu)
{
    if (!ptrMenu)
        return;
    if (m_menuService) {
        Plugin::Hubrix::IActionContainer* container =
            m_menuService->actionContainer(Core::CId(Constants::ZELTOSCOPE_NODETREE_CONTEXT_MENU));
        if (container && container->menu()) {
            ptrMenu->addSeparator();
            // The menu only borrows these actions; they still belong to the container and appear
            // in each context menu.
            ptrMenu->addActions(container->menu()->actions());
        }
    }
    // The point is relative to the tree that sent the request, so it is mapped from there; the
    // pane itself is the fallback.
    const QPoint global = m_shownTree ? m_shownTree->mapToGlobal(point) : mapToGlobal(point);
    // exec() blocks until the menu closes. The shared pointer was passed by value and keeps the
    // menu alive for that time.
    ptrMenu->exec(global);
}

void CNodetreeWidget::onNodetreeRefreshRequested()
{
    if (m_shownTree)
        m_shownTree->Refresh();
}

void CNodetreeWidget::onCopyCameraFeaturesTriggered()
{
    // While the placeholder is shown there is no tree, and the request does nothing.
    if (m_shownTree)
        m_shownTree->copyToClipboard();
}

void CNodetreeWidget::onViewAllFavoritesChanged(bool viewAllFavorites)
{
    if (viewAllFavorites == m_viewAllFavorites)
        return;
    // The new value is stored before it goes to the tree. If the tree reports the change back, the
    // comparison above ends the round trip.
    m_viewAllFavorites = viewAllFavorites;
    if (m_shownTree)
        m_shownTree->setViewAllFavorites(viewAllFavorites);
}

void CNodetreeWidget::onPollingStateChanged(bool polling)
{
    m_polling = polling;
    // Polling is passed on to each tree, hidden ones included, unlike the favourites choice, which
    // goes to the shown tree only.
    for (::NodetreeWidget* tree : qAsConst(m_trees))
        tree->setPolling(polling);
}

} // namespace Nodetree
} // namespace Plugin
