/*
 * Declares the factory that pairs image windows with nodes. The services are held by shared
 * pointers that the inject methods fill, while the scene and the pending node belong to others and
 * are held weakly. Control enters through the slots: a scene change, a new node, a closed window
 * and a destroyed window, in that order over a window's life.
 */
#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Hubrix/IDockPanelFactory.h>

#include <QMap>
#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Flowbase {
class CNodeBase;
class CNodeScene;
class INodeService;
} // namespace Flowbase
namespace Hubrix {
class IFeatureInstantiationService;
class IMenuService;
} // namespace Hubrix
namespace DeviceRoster {
class ICameraStatusService;
class ICameraStreamControlService;
} // namespace DeviceRoster
namespace Picturepane {
class IPicturepaneStatusService;
namespace Internal {

class CPicturepaneControlService;
class CPicturepaneWidget;

// Opens a docked image window for every display node made in the active
// scene, and ties the two: closing the window removes the node, removing
// the node closes the window.
class CPicturepaneWidgetFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CPicturepaneWidgetFactory(const Core::CId& id, QObject* parent);
    ~CPicturepaneWidgetFactory() override;

    void injectNodeService(QSharedPointer<Plugin::Flowbase::INodeService> service);
    void injectActionService(QSharedPointer<Plugin::Hubrix::IMenuService> service);
    void injectFeatureService(QSharedPointer<Plugin::Hubrix::IFeatureInstantiationService> service);
    void injectCameraControlService(QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> service);
    void injectCameraStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service);
    void injectPicturepaneStatusService(QSharedPointer<IPicturepaneStatusService> service);
    void injectPicturepaneControlService(QSharedPointer<CPicturepaneControlService> service);

    // Works on m_pendingNode, so onNodeCreated has to store the node before the panel is
    // requested.
    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;

    // Counts the windows made so far by all factories of this class, not those now open.
    static int imageWindowCount() { return m_imageWindowCnt; }

Q_SIGNALS:
    // The window type is written with its full namespace so that it matches the name registered in
    // the constructor. The camera is null when neither the node nor the status service supplied
    // one.
    void picturepaneWidgetCreated(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera,
                                  Plugin::Picturepane::Internal::CPicturepaneWidget* window);

public Q_SLOTS:
    void onActiveSceneChanged(Plugin::Flowbase::CNodeScene* scene);
    void onNodeCreated(Plugin::Flowbase::CNodeBase& node);
    void onWidgetDestroyed(QObject* object);
    void onClose(Plugin::Picturepane::Internal::CPicturepaneWidget* window);

private:
    QSharedPointer<Plugin::Flowbase::INodeService> m_nodeService;
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::Hubrix::IFeatureInstantiationService> m_featureService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> m_cameraControlService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_cameraStatusService;
    QSharedPointer<IPicturepaneStatusService> m_statusService;
    QSharedPointer<CPicturepaneControlService> m_controlService;
    // Becomes null by itself when the scene is deleted, so the next scene change does not touch a
    // dead object.
    QPointer<Plugin::Flowbase::CNodeScene> m_activeScene;
    QPointer<Plugin::Flowbase::CNodeBase> m_pendingNode;
    // Maps a window's object name to the id of its node. An entry is added by createDockPanel and
    // taken out when the window is destroyed.
    QMap<QString, Core::CId> m_windows;
    static int m_imageWindowCnt;
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
