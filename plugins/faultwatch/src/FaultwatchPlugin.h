#pragma once

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>

namespace Plugin {
namespace Faultwatch {
namespace Internal {
class CFaultwatch;
}

// Announces the ten camera problems once every plug-in is initialized, then
// starts the camera problem detector.
class CFaultwatchPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Faultwatch.json")
public:
    CFaultwatchPlugin();
    ~CFaultwatchPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    Internal::CFaultwatch* faultwatch() const { return m_faultwatch; }

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    Internal::CFaultwatch* m_faultwatch = nullptr;
};

} // namespace Faultwatch
} // namespace Plugin
