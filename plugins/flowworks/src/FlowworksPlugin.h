/*
 * Declares the plug-in class that ties the option, the services and the node models together. The
 * option's value lives in m_showFailedBuffers; the options page changes it through a slot, which
 * passes it on to the models in m_trackedModels. The scene and node slots keep that list up to
 * date.
 */
#pragma once

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Plugin {
namespace Flowbase {
class CNodeBase;
class CNodeScene;
} // namespace Flowbase
namespace Flowworks {

namespace Internal {
class CFlowworksOptionsPage;
}

// Registers the image-processing node models, hands the device roster's
// services to new converter and decompressor nodes and keeps their
// show-failed-buffers option.
class CFlowworksPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Flowworks.json")
public:
    CFlowworksPlugin();
    ~CFlowworksPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    bool showFailedBuffers() const { return m_showFailedBuffers; }

public Q_SLOTS:
    void onSceneAdded(Plugin::Flowbase::CNodeScene* scene);
    void onNodeCreated(Plugin::Flowbase::CNodeBase& nodeBase);
    void onNodeDeleted(Plugin::Flowbase::CNodeBase& nodeBase);
    void setShowFailedBuffers(bool showFailedBuffers);

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    bool m_showFailedBuffers = true;
    // Guarded pointers: a model destroyed elsewhere leaves a null entry, not a dangling one, until
    // the next node deletion drops it.
    QList<QPointer<QObject>> m_trackedModels;
    QPointer<Internal::CFlowworksOptionsPage> m_optionsPage;
    bool m_sceneSignalConnected = false;
};

} // namespace Flowworks
} // namespace Plugin
