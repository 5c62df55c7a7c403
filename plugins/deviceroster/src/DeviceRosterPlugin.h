/*
 * Declares the plugin object that owns the two device pools and shares ownership of the services
 * built on them. initialize fills the members, unInitialize deregisters the services, and the
 * destructor lets everything go.
 */
#pragma once

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace DeviceRoster {

namespace Internal {
// Declared only: the source file, which creates and deletes these objects, includes their full
// definitions.
class CDeviceRoster;
class CInterfacePool;
class CCameraEnumerationService;
class CStatusService;
class CControlService;
class CCameraParameterService;
class CCameraStreamControlService;
class CCameraSignalcastService;
class CDeviceFirmwareUpdateService;
class CImageDecompressorService;
} // namespace Internal

// Creates the camera and interface pools and registers the roster's eight services.
class CDeviceRosterPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "DeviceRoster.json")
public:
    CDeviceRosterPlugin();
    ~CDeviceRosterPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool aboutToUninitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    QList<QSharedPointer<Core::Service::IService>> services() const;

    // The pools belong to the plugin as QObject children. These pointers only watch them and turn
    // null when a pool is deleted.
    QPointer<Internal::CDeviceRoster> m_cameraPool;
    QPointer<Internal::CInterfacePool> m_interfacePool;
    // Shared, since the initializer is handed the same pointers when the services are registered.
    QSharedPointer<Internal::CCameraEnumerationService> m_enumerationService;
    QSharedPointer<Internal::CStatusService> m_statusService;
    QSharedPointer<Internal::CControlService> m_controlService;
    QSharedPointer<Internal::CCameraParameterService> m_parameterService;
    QSharedPointer<Internal::CCameraStreamControlService> m_streamControlService;
    QSharedPointer<Internal::CCameraSignalcastService> m_signalcastService;
    QSharedPointer<Internal::CDeviceFirmwareUpdateService> m_firmwareUpdateService;
    QSharedPointer<Internal::CImageDecompressorService> m_imageDecompressorService;
    // Not owned; turns null by itself if the initializer goes first.
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
};

} // namespace DeviceRoster
} // namespace Plugin
