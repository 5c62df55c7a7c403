#include "SupportPlugin.h"

#include <Sidekick/HelpHelper.h>

namespace Plugin {
namespace Support {

bool CSupportService::openHelpTopic(const QString& topic)
{
    if (topic.isEmpty())
        return false;
    return DocumentationHelper::CallSoftwareHelp(topic);
}

CSupportPlugin::CSupportPlugin(QObject* parent) : IPlugin(parent) {}

CSupportPlugin::~CSupportPlugin() = default;

bool CSupportPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (!initializer)
        return false;
    m_service = QSharedPointer<CSupportService>::create();
    initializer->registerService(m_service);
    return true;
}

bool CSupportPlugin::postInitialize() { return true; }

bool CSupportPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (initializer && m_service)
        initializer->deRegisterService(m_service);
    m_service.reset();
    return true;
}

} // namespace Support
} // namespace Plugin
