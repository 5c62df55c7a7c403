/*
 * Builds the camera pool and the interface pool, then the services that work on them, and
 * registers each service as soon as it is ready. The pools come first because the services take
 * them when they are made. Shutting down runs the other way: the services are deregistered, then
 * the plugin drops its references to them, and the pools are deleted last.
 */
#include "DeviceRosterPlugin.h"

#include "DeviceRoster.h"
#include "Enumeration.h"
#include "InterfacePool.h"
#include "ServicesImpl.h"

#include <Ventrix/IPluginInitializer.h>

namespace Plugin {
namespace DeviceRoster {

CDeviceRosterPlugin::CDeviceRosterPlugin() = default;

CDeviceRosterPlugin::~CDeviceRosterPlugin()
{
    // Dropped in reverse order of creation and before the pools the services were given. A service
    // that someone else still holds outlives its reset here.
    m_initializer.clear();
    m_imageDecompressorService.reset();
    m_firmwareUpdateService.reset();
    m_signalcastService.reset();
    m_streamControlService.reset();
    m_parameterService.reset();
    m_controlService.reset();
    m_statusService.reset();
    m_enumerationService.reset();
    // The pools are children and go with the QObject base, camera pool first.
    delete m_cameraPool.data();
    // Deleting a child takes it off its parent's list, so the QObject base does not delete it
    // again.
    delete m_interfacePool.data();
}

QList<QSharedPointer<Core::Service::IService>> CDeviceRosterPlugin::services() const
{
    // The entries are null until initialize has run, hence the check in unInitialize.
    return {m_enumerationService,   m_statusService,     m_controlService,        m_parameterService,
            m_streamControlService, m_signalcastService, m_firmwareUpdateService, m_imageDecompressorService};
}

bool CDeviceRosterPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    m_cameraPool = new Internal::CDeviceRoster(this);
    m_interfacePool = new Internal::CInterfacePool(this);
    // Without an initializer the services are still created, just not registered.
    auto reg = [this](const QSharedPointer<Core::Service::IService>& service) {
        if (m_initializer)
            m_initializer->registerService(service);
    };
    m_enumerationService.reset(new Internal::CCameraEnumerationService(m_cameraPool, m_interfacePool));
    reg(m_enumerationService);
    m_statusService.reset(new Internal::CStatusService(m_cameraPool, m_interfacePool));
    reg(m_statusService);
    m_controlService.reset(new Internal::CControlService(m_cameraPool, m_interfacePool));
    reg(m_controlService);
    m_parameterService.reset(new Internal::CCameraParameterService(nullptr));
    // Both pools are added before the service is registered, so whoever finds it there finds it
    // complete.
    m_parameterService->addPool(QPointer<Internal::ADevicePool>(m_cameraPool.data()));
    m_parameterService->addPool(QPointer<Internal::ADevicePool>(m_interfacePool.data()));
    reg(m_parameterService);
    // This service and the three after it work on cameras only and get no interface pool.
    m_streamControlService.reset(new Internal::CCameraStreamControlService(m_cameraPool));
    reg(m_streamControlService);
    m_signalcastService.reset(new Internal::CCameraSignalcastService(m_cameraPool));
    reg(m_signalcastService);
    m_firmwareUpdateService.reset(new Internal::CDeviceFirmwareUpdateService(m_cameraPool));
    reg(m_firmwareUpdateService);
    m_imageDecompressorService.reset(new Internal::CImageDecompressorService(m_cameraPool));
    reg(m_imageDecompressorService);
    return true;
}

bool CDeviceRosterPlugin::postInitialize() { return true; }

bool CDeviceRosterPlugin::aboutToUninitialize()
{
    // The viewer ends: what ends with it (recordings that finish their files)
    // may hold the cameras' images for a while, which is no camera's silence.
    if (m_cameraPool)
        m_cameraPool->stopWatchingImages();
    return false;
}

bool CDeviceRosterPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    // Deregistering does not end the services: the plugin holds them until its destructor.
    if (initializer)
        for (const auto& service : services())
            if (service)
                initializer->deRegisterService(service);
    return true;
}

} // namespace DeviceRoster
} // namespace Plugin
