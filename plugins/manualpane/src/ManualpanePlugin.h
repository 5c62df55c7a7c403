/*
 * Declares the documentation pane's plug-in, the factory that builds its dock panel, and a help
 * service that does nothing when asked. The factory takes in the feature trees' status services
 * and the camera status service through its inject methods and holds them by shared pointer. The
 * window it makes is held only by a guarded pointer, so the factory never keeps it alive.
 */
#pragma once

#include "Manualpane/IDocumentationService.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IDockPanelFactory.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>
#include <Widgetry/NodetreeServices.h>

#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class DocWindow;

namespace Plugin {
namespace Manualpane {

class CDocumentationService : public IDocumentationService
{
public:
    using IDocumentationService::IDocumentationService;
    // The parameter is never looked at, so a null one is as harmless as a real one.
    void ShowHelp(QSharedPointer<Tunables::IParameter>) override {}
};

// Makes the documentation panel and wires the window to the feature trees and
// the active device.
class CManualpaneFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CManualpaneFactory(const Core::CId& id, QObject* parent);
    ~CManualpaneFactory() override;

    void injectCameraStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service);
    void injectNodetreeLegacyStatusService(QVector<QSharedPointer<Plugin::Nodetree::INodetreeStatusService>> services);
    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;

    // Null while no window is set and again after the window is destroyed, so callers check before
    // use.
    DocWindow* window() const { return m_window.data(); }

private:
    // Several trees may report at once: the factory test emits from the second of two services and
    // expects the page to follow.
    QVector<QSharedPointer<Plugin::Nodetree::INodetreeStatusService>> m_statusServices;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_cameraStatus;
    // The main window takes the panel over once placed; the guard tells.
    QPointer<DocWindow> m_window;
};

// The parameter documentation pane.
class CManualpanePlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Manualpane.json")
public:
    CManualpanePlugin();
    ~CManualpanePlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    QSharedPointer<CDocumentationService> m_service;
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    // Unlike m_initializer, this plain pointer does not clear itself when its object is destroyed.
    CManualpaneFactory* m_factory = nullptr;
};

} // namespace Manualpane
} // namespace Plugin
