/*
 * Leaves the start and end of the plug-ins to the test: loadViewer() creates the manager, the
 * accessors look everything up through it on each call, and unloadViewer() ends it. The fixture
 * calls neither by itself, and the accessors need a loaded manager.
 */
#pragma once

#include "CameraHandler.h"
#include "ZeltoscopeApp.h"

#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/IPlugin.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>

#include <QAction>
#include <QMainWindow>

#include <gtest/gtest.h>

// A fixture that loads the viewer's plug-ins as the launcher does (from
// ZS_VIEWER_PLUGINS) and reaches them through their services.
class ViewerPluginsTest : public ::testing::Test
{
protected:
    // Overwrites the manager pointer, so unload before loading again.
    void loadViewer()
    {
        m_manager = new Core::Plugin::PluginService(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        m_manager->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VIEWER_PLUGINS"))});
        m_manager->loadPlugins();
    }
    // Does nothing when no manager is loaded, so a repeated call is harmless.
    void unloadViewer()
    {
        if (!m_manager)
            return;
        m_manager->shutdown();
        delete m_manager;
        m_manager = nullptr;
    }
    template <class T>
    QSharedPointer<T> service() const
    {
        return m_manager->initializer()->getService<T>();
    }
    QMainWindow* window() const { return service<Plugin::Hubrix::IWindowService>()->mainWindow(); }
    // Null when the menu service has no command for the id.
    QAction* command(const char* id) const
    {
        Plugin::Hubrix::ICommand* c = service<Plugin::Hubrix::IMenuService>()->command(Core::CId(id));
        return c ? c->action() : nullptr;
    }
    // Searches the plug-in object's QObject children for the app; null if the plug-in, its
    // instance or the app is not found.
    Plugin::Zeltoscope::CZeltoscopeCameraHandler* handler() const
    {
        Core::Plugin::PluginInfo* info = m_manager->plugin(QStringLiteral("Zeltoscope"));
        auto* app = info && info->plugin() ? info->plugin()->findChild<Plugin::Zeltoscope::CZeltoscopeApp*>() : nullptr;
        return app ? app->cameraHandler() : nullptr;
    }

    Core::Plugin::PluginService* m_manager = nullptr;
};
