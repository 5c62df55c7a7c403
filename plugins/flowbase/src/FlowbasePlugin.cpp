/*
 * Creates the node service together with the plug-in object, registers it with the host in
 * initialize, fills its registry in postInitialize, and deregisters and drops it in unInitialize.
 * m_nodeService links these steps: it is null after unInitialize, so postInitialize must not
 * follow.
 */
#include "FlowbasePlugin.h"

#include "Flowbase/NodeDataModel.h"
#include "Flowbase/NodeDecouplerDataModel.h"
#include "Flowbase/ZeltoGrabResultData.h"
#include "NodeService.h"

namespace Plugin {
namespace Flowbase {

CFlowbasePlugin::CFlowbasePlugin() : m_nodeService(new CNodeService(nullptr)) {}

CFlowbasePlugin::~CFlowbasePlugin() { m_nodeService.reset(); }

bool CFlowbasePlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    // Graph signals carry port indices; queued connections need the name.
    qRegisterMetaType<NodePortIndex>("NodePortIndex");
    if (initializer)
        initializer->registerService(m_nodeService.staticCast<Core::Service::IService>());
    return true;
}

bool CFlowbasePlugin::postInitialize()
{
    // Registering builds one short-lived model just to read its name(), so the constructor must
    // work without a scene.
    m_nodeService->registry().registerModel<CGenericNodeDecouplerDataModel<CZeltoGrabResultData>>(
        QStringLiteral("Tools"));
    return true;
}

bool CFlowbasePlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (initializer)
        initializer->deRegisterService(m_nodeService.staticCast<Core::Service::IService>());
    m_nodeService.reset();
    return true;
}

} // namespace Flowbase
} // namespace Plugin
