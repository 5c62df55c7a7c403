// Loads the plug-ins of the folder ZS_TEST_PLUGINS through the plug-in
// manager, as the launcher does, and hands out their services.
#pragma once

#include <Ventrix/IPlugin.h>
#include <Ventrix/IPluginInitializer.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>

#include <memory>

class CPluginHarness
{
public:
    CPluginHarness()
    {
        m_manager = std::make_unique<Core::Plugin::PluginService>(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        m_manager->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_TEST_PLUGINS"))});
        m_manager->loadPlugins();
    }
    ~CPluginHarness() { m_manager->shutdown(); }

    template <class T>
    QSharedPointer<T> service() const
    {
        return m_manager->initializer()->getService<T>();
    }
    // The first factory of the registered features that is a T.
    template <class T>
    T* factory() const
    {
        for (const auto& feature : m_manager->initializer()->getFeatures())
            for (QObject* child : feature->children())
                if (auto* typed = qobject_cast<T*>(child))
                    return typed;
        return nullptr;
    }
    Core::Plugin::IPlugin* plugin(const QString& name) const
    {
        Core::Plugin::PluginInfo* info = m_manager->plugin(name);
        return info ? info->plugin() : nullptr;
    }
    Core::Plugin::PluginService& manager() { return *m_manager; }

private:
    std::unique_ptr<Core::Plugin::PluginService> m_manager;
};
