/*
 * Ties open cameras to node scenes. Opening a camera creates a node for it through the node
 * service; the scene is learned separately, from the nodeCreated signal of a scene that sceneAdded
 * announced. Node id and scene are kept in two maps keyed by the camera, and a change of the
 * active device looks up the scene there and activates it. Closing a camera or losing its
 * connection removes the scene and both entries, then starts a timer that gives freed memory back.
 */
#include "ActiveNodeSceneHelper.h"

#include <DeviceRoster/CameraNodeDataModel.h>
#include <Flowbase/NodeBase.h>
#include <Flowbase/NodeScene.h>

#include <QDebug>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Plugin {
namespace Zeltoscope {

namespace DR = Plugin::DeviceRoster;
namespace FB = Plugin::Flowbase;

CActiveNodeSceneHelper::CActiveNodeSceneHelper(QSharedPointer<DR::ICameraStatusService> statusService,
                                               QSharedPointer<FB::INodeService> nodeService, QObject* parent)
    : QObject(parent), m_statusService(statusService), m_nodeService(nodeService)
{
    // Restarting a running timer begins the second anew, so closing several cameras in a row leads
    // to one timeout: closes at 0 and 400 ms give it at 1400 ms.
    m_giveBackTimer.setSingleShot(true);
    m_giveBackTimer.setInterval(1000);
#ifdef __GLIBC__
    // Freed image memory can stay in the glibc heap; malloc_trim hands it back to the system.
    // Without glibc the timer runs out with no effect.
    connect(&m_giveBackTimer, &QTimer::timeout, this, [] { malloc_trim(0); });
#endif
    // Without both services no signal is connected, so the object stays idle.
    if (!m_statusService || !m_nodeService) {
        qDebug("AcitveNodeSceneHelper is not functional due to missing services.");
        return;
    }
    connect(m_statusService.data(), &DR::IDeviceStatusService::deviceOpened, this,
            &CActiveNodeSceneHelper::onDeviceOpened);
    connect(m_statusService.data(), &DR::IDeviceStatusService::deviceClosed, this,
            &CActiveNodeSceneHelper::onDeviceClosed);
    connect(m_statusService.data(), &DR::ICameraStatusService::cameraConnectionLost, this,
            &CActiveNodeSceneHelper::onCameraConnectionLost);
    connect(m_statusService.data(), &DR::IDeviceStatusService::activeDeviceChanged, this,
            &CActiveNodeSceneHelper::onActiveDeviceChanged);
    connect(m_nodeService.data(), &FB::INodeService::sceneAdded, this, &CActiveNodeSceneHelper::onSceneAdded);
}

CActiveNodeSceneHelper::~CActiveNodeSceneHelper() = default;

void CActiveNodeSceneHelper::onActiveDeviceChanged(DR::BaseInfoPtr info)
{
    const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>();
    if (!camera || !m_nodeService)
        return;
    // A camera with no scene recorded yields null, and the active scene then stays as it is.
    if (FB::CNodeScene* scene = m_scenes.value(camera))
        m_nodeService->setActiveScene(QPointer<FB::CNodeScene>(scene));
}

void CActiveNodeSceneHelper::onSceneAdded(FB::CNodeScene* scene)
{
    if (scene)
        connect(scene, &FB::CNodeScene::nodeCreated, this, &CActiveNodeSceneHelper::onNodeCreated);
}

void CActiveNodeSceneHelper::onNodeCreated(FB::CNodeBase& node)
{
    auto* model = qobject_cast<DR::Internal::CCameraNodeDataModel*>(node.nodeDataModel());
    // sender() is null when the slot is called directly, so this works through the signal alone.
    auto* scene = qobject_cast<FB::CNodeScene*>(sender());
    if (!model || !scene)
        return;
    const DR::CameraInfoPtr camera = model->info().dynamicCast<DR::ICameraInfo>();
    m_scenes.insert(camera, scene);
    // The first camera node settles which scene belongs to the camera, so later nodes are no
    // longer listened to. A node of another type returns above and keeps the connection.
    disconnect(scene, &FB::CNodeScene::nodeCreated, this, &CActiveNodeSceneHelper::onNodeCreated);
}

void CActiveNodeSceneHelper::onDeviceOpened(DR::BaseInfoPtr info)
{
    const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>();
    if (!camera || !m_nodeService)
        return;
    std::unique_ptr<DR::Internal::CCameraNodeDataModel> model(new DR::Internal::CCameraNodeDataModel);
    model->setCaption(camera->getModelName());
    const Core::CId id = m_nodeService->createNode(std::move(model), info);
    m_nodeIds.insert(camera, id);
    // The model was moved into the service, so it is fetched again through the node's id.
    FB::CNodeBase* node = m_nodeService->findNode(id);
    auto* source = node ? qobject_cast<DR::Internal::CCameraNodeDataModel*>(node->nodeDataModel()) : nullptr;
    if (!source)
        return;
    // Qt drops both connections when the model is destroyed, so closing needs no disconnect.
    connect(m_statusService.data(), &DR::ICameraStatusService::cameraImageGrabbed, source,
            &DR::Internal::CCameraNodeDataModel::onCameraImageGrabbed);
    connect(m_statusService.data(), &DR::ICameraStatusService::cameraStatisticUpdated, source,
            &DR::Internal::CCameraNodeDataModel::onCameraStatisticUpdated);
}

void CActiveNodeSceneHelper::onDeviceClosed(DR::BaseInfoPtr info)
{
    const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>();
    if (!camera || !m_nodeService)
        return;
    // Read the id before its entry is removed, since the scene is removed by the node's id.
    m_nodeService->removeScene(m_nodeIds.value(camera));
    m_nodeIds.remove(camera);
    m_scenes.remove(camera);
    m_giveBackTimer.start();
}

void CActiveNodeSceneHelper::onCameraConnectionLost(DR::CameraInfoPtr camera) { onDeviceClosed(camera); }

} // namespace Zeltoscope
} // namespace Plugin
