#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <DeviceRoster/Services.h>
#include <Flowbase/INodeService.h>

#include <QMap>
#include <QObject>
#include <QTimer>

namespace Plugin {
namespace Zeltoscope {

// One data-flow scene per opened camera, headed by the roster's camera
// source node; the active device's scene is the active scene; a camera's
// scene goes when it closes or is lost.
class ZELTOSCOPE_EXPORT CActiveNodeSceneHelper : public QObject
{
    Q_OBJECT
public:
    CActiveNodeSceneHelper(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> statusService,
                           QSharedPointer<Plugin::Flowbase::INodeService> nodeService, QObject* parent);
    ~CActiveNodeSceneHelper() override;

    Plugin::Flowbase::CNodeScene* sceneOf(const Plugin::DeviceRoster::CameraInfoPtr& camera) const
    {
        return m_scenes.value(camera);
    }
    Core::CId nodeIdOf(const Plugin::DeviceRoster::CameraInfoPtr& camera) const { return m_nodeIds.value(camera); }

private Q_SLOTS:
    void onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr info);
    void onSceneAdded(Plugin::Flowbase::CNodeScene* scene);
    void onNodeCreated(Plugin::Flowbase::CNodeBase& node);
    void onDeviceOpened(Plugin::DeviceRoster::BaseInfoPtr info);
    void onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr info);
    void onCameraConnectionLost(Plugin::DeviceRoster::CameraInfoPtr camera);

private:
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::Flowbase::INodeService> m_nodeService;
    QMap<Plugin::DeviceRoster::CameraInfoPtr, Plugin::Flowbase::CNodeScene*> m_scenes;
    QMap<Plugin::DeviceRoster::CameraInfoPtr, Core::CId> m_nodeIds;
    // Some time after a camera closed (its nodes, threads and windows are
    // gone by then) the heap hands the memory it keeps free back to the
    // system: a camera's frame and display buffers are many megabytes each.
    QTimer m_giveBackTimer;
};

} // namespace Zeltoscope
} // namespace Plugin
