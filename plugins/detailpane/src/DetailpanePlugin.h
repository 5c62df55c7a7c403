/*
 * Declares the plug-in that provides the property pane, the factory that builds its dock panel and
 * the property service. The plug-in keeps a pointer to the factory, which takes in the feature
 * trees' status services and the device services and makes the PropertiesWindow. The factory
 * follows that window through a guarded pointer, since the panel does not stay in its hands.
 */
#pragma once

#include "Detailpane/IPropertyService.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IDockPanelFactory.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>
#include <Widgetry/NodetreeServices.h>

#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class PropertiesWindow;

namespace Plugin {
namespace Detailpane {

// Inherits the interface's constructors and answers ShowHelp by doing nothing, so a help request
// through this service has no effect.
class CPropertyService : public IPropertyService
{
public:
    using IPropertyService::IPropertyService;
    void ShowHelp(QSharedPointer<Tunables::IParameter>) override {}
};

// Makes the property panel and feeds it the feature trees' current feature.
class CDetailpaneFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CDetailpaneFactory(const Core::CId& id, QObject* parent);
    ~CDetailpaneFactory() override;

    void injectServices(QVector<QSharedPointer<Plugin::Nodetree::INodetreeStatusService>> statusServices,
                        QSharedPointer<Plugin::DeviceRoster::IDeviceStatusService> deviceStatus,
                        QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> deviceParameters);
    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;

    // Null once the panel has been destroyed, because the guard clears itself; check it before
    // each use.
    PropertiesWindow* window() const { return m_window.data(); }

private:
    QVector<QSharedPointer<Plugin::Nodetree::INodetreeStatusService>> m_statusServices;
    QSharedPointer<Plugin::DeviceRoster::IDeviceStatusService> m_deviceStatus;
    // The main window takes the panel over once placed; the guard tells.
    QPointer<PropertiesWindow> m_window;
};

// The parameter property pane.
class CDetailpanePlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Detailpane.json")
public:
    CDetailpanePlugin();
    ~CDetailpanePlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    QSharedPointer<CPropertyService> m_service;
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    // A plain pointer, null until assigned: unlike the guarded m_initializer it does not notice
    // when its object is deleted.
    CDetailpaneFactory* m_factory = nullptr;
};

} // namespace Detailpane
} // namespace Plugin
