#pragma once

#include <Ventrix/ALocalizedPlugin.h>

#include <QSharedPointer>

namespace Plugin {
namespace Flowbase {

class CNodeService;

// The data-flow plug-in: registers the node service, through which every
// other plug-in works on the graph, and the grab-result decoupler model.
class CFlowbasePlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Flowbase.json")
public:
    CFlowbasePlugin();
    ~CFlowbasePlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    QSharedPointer<CNodeService> m_nodeService;
};

} // namespace Flowbase
} // namespace Plugin
