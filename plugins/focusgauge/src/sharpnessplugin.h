#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>

class QAction;

namespace Plugin {
namespace Flowbase {
class CNodeBase;
class CNodeDataFlowProxy;
class CNodeScene;
class INodeService;
} // namespace Flowbase
namespace Picturepane {
class IPicturepaneControlService;
class IPicturepaneStatusService;
} // namespace Picturepane
namespace DeviceRoster {
class IDeviceStatusService;
}
namespace Sharpness {

class CSharpnessWidgetFactory;
class SharpnessExtractor;

// The sharpness indicator: a measuring chain behind every camera's image
// decompressor (from a graph template), the dock panel with the gauge, a
// tool-bar button that opens and closes it, and the image window's area of
// interest forwarded to the extractor of the current camera.
class CSharpnessPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Focusgauge.json")
public:
    CSharpnessPlugin();
    ~CSharpnessPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    CSharpnessWidgetFactory* factory() const { return m_factory.data(); }
    QAction* toggleAction() const { return m_toggleAction; }
    SharpnessExtractor* currentExtractor() const { return m_currentExtractor.data(); }
    Plugin::Flowbase::CNodeDataFlowProxy* currentProxy() const { return m_currentProxy.data(); }

private Q_SLOTS:
    void onInitializationDone();
    void onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo);
    void onActiveSceneChanged(Plugin::Flowbase::CNodeScene* scene);
    void onNodeCreated(Plugin::Flowbase::CNodeBase& n);
    void onSharpnessToggleViewTrigged(bool checked);
    void onAoiSelectionChanged(Plugin::DeviceRoster::CameraInfoPtr ptrCameraInfo, QRect rect);

private:
    void connectProxy(Plugin::Flowbase::CNodeDataFlowProxy* proxy);
    void makeCurrent(SharpnessExtractor* extractor);

    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QAction* m_toggleAction = nullptr;
    QSharedPointer<Plugin::Flowbase::INodeService> m_nodeService;
    QSharedPointer<Plugin::Picturepane::IPicturepaneControlService> m_pictureControl;
    QSharedPointer<Plugin::Picturepane::IPicturepaneStatusService> m_pictureStatus;
    QSharedPointer<Plugin::DeviceRoster::IDeviceStatusService> m_deviceStatus;
    QPointer<CSharpnessWidgetFactory> m_factory;
    QPointer<Plugin::Flowbase::CNodeDataFlowProxy> m_currentProxy;
    QPointer<SharpnessExtractor> m_currentExtractor;
    QPointer<Plugin::Flowbase::CNodeScene> m_currentScene;
    // By scene; entries go when the node service removes their scene.
    QMap<Plugin::Flowbase::CNodeScene*, QPointer<SharpnessExtractor>> m_extractors;
    QMap<Plugin::Flowbase::CNodeScene*, QPointer<Plugin::Flowbase::CNodeDataFlowProxy>> m_proxies;
};

} // namespace Sharpness
} // namespace Plugin
