#pragma once

#include <DeviceRoster/Services.h>
#include <Faultguide/IFaultguideService.h>
#include <Ventrix/IPluginInitializer.h>

#include <QMap>
#include <QPointer>
#include <QVector>

namespace Plugin {
namespace Faultwatch {
namespace Internal {

class AAutomatedParameterFaultwatch;

// Watches the roster's cameras and turns what it sees into reports of the
// problem assistant: per opened camera the stream and transfer detectors of
// its transport layer, the trigger mode at grab start, incomplete GigE
// buffers, unreachable GigE devices and USB3 cameras on slow ports.
class CFaultwatch : public QObject
{
    Q_OBJECT
public:
    CFaultwatch(QPointer<Core::Plugin::IPluginInitializer> initializer, QObject* parent);
    ~CFaultwatch() override;

    // The detectors of a device (for tests and diagnostics).
    QVector<AAutomatedParameterFaultwatch*> detectorsOf(const Plugin::DeviceRoster::BaseInfoPtr& device) const
    {
        return m_detectors.value(device.data());
    }

private Q_SLOTS:
    void deviceOpened(const Plugin::DeviceRoster::BaseInfoPtr& device);
    void deviceClosed(const Plugin::DeviceRoster::BaseInfoPtr& device);
    void cameraGrabStarted(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void cameraImageGrabbed(const Plugin::DeviceRoster::CameraInfoPtr& camera, const Zelto::CGrabResultPtr& result);
    void enumerationChanged();
    void problemDetected(const Plugin::Faultguide::Problem& problem);
    void problemSolved(const Plugin::Faultguide::Problem& problem);

private:
    template <typename F>
    void guarded(const Plugin::DeviceRoster::BaseInfoPtr& device, F&& f);
    void deviceOpenedUnguarded(const Plugin::DeviceRoster::BaseInfoPtr& device);
    void cameraGrabStartedUnguarded(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void cameraImageGrabbedUnguarded(const Plugin::DeviceRoster::CameraInfoPtr& camera,
                                     const Zelto::CGrabResultPtr& result);
    void enumerationChangedUnguarded();
    void problemDetectedUnguarded(const Plugin::Faultguide::Problem& problem);
    void problemSolvedUnguarded(const Plugin::Faultguide::Problem& problem);

    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::Faultguide::IFaultguideService> m_faultguide;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Plugin::DeviceRoster::ICameraEnumerationService> m_enumerationService;
    // Keyed by the identity of the device description.
    QMap<const Plugin::DeviceRoster::IBaseInfo*, QVector<AAutomatedParameterFaultwatch*>> m_detectors;
};

} // namespace Internal
} // namespace Faultwatch
} // namespace Plugin
