#pragma once

#include "Faultguide/FaultguideGlobal.h"

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

#include <memory>

namespace Plugin {
namespace Faultguide {
namespace Internal {
class FaultguideService;
class CProblemLog;
} // namespace Internal

// Registers the problem assistant service and keeps the user's muted
// problem ids across runs (settings group "Faultguide").
class FAULTGUIDE_EXPORT CFaultguidePlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Faultguide.json")
public:
    CFaultguidePlugin();
    ~CFaultguidePlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QSharedPointer<Internal::FaultguideService> m_service;
    std::unique_ptr<Internal::CProblemLog> m_problemLog;
};

} // namespace Faultguide
} // namespace Plugin
