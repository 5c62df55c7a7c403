/*
 * Declares the plug-in that offers the Devices pane and the device selector service. initialize
 * makes the factory and builds the service on its tree widget; postInitialize then hands that
 * widget the services of other plug-ins, so it relies on initialize having run.
 */
#pragma once

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Devicepicker {
namespace Internal {
class CDevicepickerService;
class CDockWidgetFactory;
} // namespace Internal

// The device picker: the Devices pane and the device selector service.
class CDevicepickerPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Devicepicker.json")
public:
    CDevicepickerPlugin();
    ~CDevicepickerPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    // Handed to the feature in initialize and kept here only to reach the tree widget again.
    Internal::CDockWidgetFactory* m_factory = nullptr;
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QSharedPointer<Internal::CDevicepickerService> m_service;
};

} // namespace Devicepicker
} // namespace Plugin
