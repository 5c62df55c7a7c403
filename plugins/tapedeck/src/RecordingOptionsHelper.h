#pragma once

#include "Tapedeck/ITapedeckOptionsService.h"

#include <DeviceRoster/Services.h>

#include <QMap>
#include <QMutex>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

// Keeps one options object per opened camera: restored from the settings
// under the camera's friendly name when it opens, saved when it closes (and,
// for the cameras still open, when the application quits), and announced
// when its camera becomes the active device.
class CRecordingOptionsHelper : public ITapedeckOptionsService
{
    Q_OBJECT
public:
    explicit CRecordingOptionsHelper(QObject* parent = nullptr);
    ~CRecordingOptionsHelper() override;

    void injectStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service);

    QSharedPointer<CRecordingOptions>
    getRecordingOptions(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) override;
    QSharedPointer<CRecordingOptions> getActiveRecordingOptions() override;

    // Writes the options of every camera still open to the settings. At
    // quit the cameras close only after this service is gone.
    void saveOpenCameraOptions();

signals:
    void activeRecordingOptionsChanged(QSharedPointer<Plugin::Tapedeck::CRecordingOptions> options);

private slots:
    void onDeviceOpened(Plugin::DeviceRoster::BaseInfoPtr device);
    void onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr device);
    void onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr device);

private:
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    // Keyed by the identity of the roster's info object.
    QMap<Plugin::DeviceRoster::ICameraInfo*,
         QPair<Plugin::DeviceRoster::CameraInfoPtr, QSharedPointer<CRecordingOptions>>>
        m_options;
    QMutex m_mutex;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
