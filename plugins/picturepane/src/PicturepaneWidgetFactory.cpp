/*
 * Opens an image window when a matching node appears in the active scene and removes the node
 * again after the window is destroyed. onActiveSceneChanged moves the nodeCreated connection from
 * scene to scene; onNodeCreated keeps the new node in m_pendingNode and passes this factory to the
 * feature service. createDockPanel then reads that node to pick the camera, connect the model's
 * image signals and record window name and node id in m_windows. onWidgetDestroyed uses that
 * record to find the node. Services must be injected before a window is made, because
 * createDockPanel skips the connections of a status or control service that is still null.
 */
#include "PicturepaneWidgetFactory.h"

#include "Picturepane/PicturepaneConstants.h"
#include "PicturepaneNodeDataModel.h"
#include "PicturepaneServices.h"
#include "PicturepaneWidget.h"

#include <DeviceRoster/Services.h>
#include <Flowbase/INodeService.h>
#include <Flowbase/NodeBase.h>
#include <Flowbase/NodeScene.h>
#include <Hubrix/IFeatureInstantiationService.h>
#include <Hubrix/IMenuService.h>

#include <QTimer>

namespace Plugin {
namespace Picturepane {
namespace Internal {

int CPicturepaneWidgetFactory::m_imageWindowCnt = 0;

CPicturepaneWidgetFactory::CPicturepaneWidgetFactory(const Core::CId& id, QObject* parent)
    : Plugin::Hubrix::IDockPanelFactory(id, parent)
{
    // Qt finds a metatype by its spelled name, so the pointer is registered both in the qualified
    // spelling that the signal and slot declarations use and in the short one.
    qRegisterMetaType<CPicturepaneWidget*>("Plugin::Picturepane::Internal::CPicturepaneWidget*");
    qRegisterMetaType<CPicturepaneWidget*>("CPicturepaneWidget*");
}

CPicturepaneWidgetFactory::~CPicturepaneWidgetFactory() = default;

void CPicturepaneWidgetFactory::injectNodeService(QSharedPointer<Plugin::Flowbase::INodeService> service)
{
    m_nodeService = service;
    if (m_nodeService)
        connect(m_nodeService.data(), &Plugin::Flowbase::INodeService::activeSceneChanged, this,
                &CPicturepaneWidgetFactory::onActiveSceneChanged);
}

void CPicturepaneWidgetFactory::injectActionService(QSharedPointer<Plugin::Hubrix::IMenuService> service)
{
    m_menuService = service;
}

void CPicturepaneWidgetFactory::injectFeatureService(
    QSharedPointer<Plugin::Hubrix::IFeatureInstantiationService> service)
{
    m_featureService = service;
}

void CPicturepaneWidgetFactory::injectCameraControlService(
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> service)
{
    m_cameraControlService = service;
}

void CPicturepaneWidgetFactory::injectCameraStatusService(
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service)
{
    m_cameraStatusService = service;
}

void CPicturepaneWidgetFactory::injectPicturepaneStatusService(QSharedPointer<IPicturepaneStatusService> service)
{
    m_statusService = service;
}

void CPicturepaneWidgetFactory::injectPicturepaneControlService(QSharedPointer<CPicturepaneControlService> service)
{
    m_controlService = service;
    // Windows created before this injection are not announced to the service, as the signal is not
    // repeated for them.
    if (m_controlService)
        connect(this, &CPicturepaneWidgetFactory::picturepaneWidgetCreated, m_controlService.data(),
                &CPicturepaneControlService::onPicturepaneWidgetCreated);
}

void CPicturepaneWidgetFactory::onActiveSceneChanged(Plugin::Flowbase::CNodeScene* scene)
{
    // Connecting to the same scene twice would run onNodeCreated twice for one node and so ask for
    // two windows.
    if (scene == m_activeScene.data())
        return;
    // The weak pointer is null when the old scene has been deleted; Qt has dropped its connections
    // by then.
    if (m_activeScene)
        disconnect(m_activeScene.data(), &Plugin::Flowbase::CNodeScene::nodeCreated, this,
                   &CPicturepaneWidgetFactory::onNodeCreated);
    m_activeScene = scene;
    if (scene)
        connect(scene, &Plugin::Flowbase::CNodeScene::nodeCreated, this, &CPicturepaneWidgetFactory::onNodeCreated);
}

void CPicturepaneWidgetFactory::onNodeCreated(Plugin::Flowbase::CNodeBase& node)
{
    Plugin::Flowbase::CNodeDataModel* model = node.nodeDataModel();
    if (!model || model->name() != QLatin1String(Constants::CPICTUREPANE_NODEDATAMODEL_NAME))
        return;
    // createDockPanel takes no arguments, so the node has to be stored here before the panel is
    // requested.
    m_pendingNode = &node;
    if (m_featureService)
        m_featureService->instantiateDockPanel(this);
}

Plugin::Hubrix::SDockPanelFactoryProduct CPicturepaneWidgetFactory::createDockPanel()
{
    // The window shows the camera whose scene holds the display node; the
    // active device stands in only when the node carries no camera.
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera;
    // The cast yields null when the node's info is no camera, which leads to the active device
    // below.
    if (m_pendingNode && m_pendingNode->nodeDataModel())
        camera = m_pendingNode->nodeDataModel()->info().dynamicCast<Plugin::DeviceRoster::ICameraInfo>();
    if (!camera && m_cameraStatusService)
        camera = m_cameraStatusService->getActiveDevice().dynamicCast<Plugin::DeviceRoster::ICameraInfo>();

    // The counter is raised before use and not lowered on close, so the first window gets suffix 1
    // and a closed window's number is not given out again.
    ++m_imageWindowCnt;
    const Core::CId windowId = getId().withSuffix(m_imageWindowCnt);
    auto* window =
        new CPicturepaneWidget(windowId, m_menuService, m_cameraStatusService, m_cameraControlService, camera, nullptr);

    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = window;
    product.placement = Plugin::Hubrix::DockDocument;
    product.inWindowMenu = false;
    product.floatable = false;
    product.icon = QIcon(QStringLiteral(":/picturepane/resources/Icon_24x24.png"));
    if (camera)
        product.title = camera->getFriendlyName();

    if (m_pendingNode) {
        if (auto* model = qobject_cast<CPicturepaneNodeDataModel*>(m_pendingNode->nodeDataModel())) {
            connect(model, &CPicturepaneNodeDataModel::imageUpdated, window, &CPicturepaneWidget::onImageUpdated);
            connect(model, &CPicturepaneNodeDataModel::overlayUpdated, window, &CPicturepaneWidget::onOverlayUpdated);
            connect(model, &CPicturepaneNodeDataModel::statisticUpdated, window,
                    &CPicturepaneWidget::onStatisticUpdated);
            // This is the direction from node to window: the end of the model closes the window,
            // which the user may still have open.
            connect(model, &QObject::destroyed, window, &QWidget::close);
        }
    }
    connect(window, &CPicturepaneWidget::closed, this, &CPicturepaneWidgetFactory::onClose);
    connect(window, &QObject::destroyed, this, &CPicturepaneWidgetFactory::onWidgetDestroyed);
    if (m_statusService) {
        connect(window, &CPicturepaneWidget::aoiSelectionChanged, m_statusService.data(),
                &IPicturepaneStatusService::aoiSelectionChanged);
        connect(window, &CPicturepaneWidget::focusChanged, m_statusService.data(),
                &IPicturepaneStatusService::activeWindowChanged);
    }
    if (m_controlService)
        connect(window, &CPicturepaneWidget::focusChanged, m_controlService.data(),
                &CPicturepaneControlService::onActiveWidgetFocusChanged);
    // The object name is the key because onWidgetDestroyed gets a bare QObject, from which the
    // name can still be read.
    if (m_pendingNode)
        m_windows.insert(window->objectName(), m_pendingNode->id());
    // Emitted last, so receivers get a window that is already connected and recorded. The camera
    // may be null here.
    emit picturepaneWidgetCreated(camera, window);
    return product;
}

void CPicturepaneWidgetFactory::onClose(CPicturepaneWidget* window)
{
    // The window itself is the sender, so it is deleted from the event loop, not in the middle of
    // its own signal.
    if (window)
        window->deleteLater();
}

void CPicturepaneWidgetFactory::onWidgetDestroyed(QObject* object)
{
    // A window made without a pending node has no entry, so there is no node to remove.
    if (!object || !m_windows.contains(object->objectName()))
        return;
    const Core::CId nodeId = m_windows.value(object->objectName());
    m_windows.remove(object->objectName());
    // The node goes once the window is gone completely, so that the node's
    // end cannot reach back into a window in destruction.
    QPointer<Plugin::Flowbase::INodeService> service = m_nodeService.data();
    // The lambda holds a weak pointer and a copy of the id, since the service may be gone when it
    // runs. With this as the context, the call is dropped if the factory dies first.
    QTimer::singleShot(0, this, [service, nodeId] {
        if (service)
            service->removeNode(nodeId, false);
    });
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
