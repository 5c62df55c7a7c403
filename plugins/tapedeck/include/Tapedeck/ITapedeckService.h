#pragma once

#include "Tapedeck/RecordingOptions.h"
#include "Tapedeck/RecordingState.h"

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>

namespace Plugin {
namespace Tapedeck {

// Starts, pauses and stops the recordings of cameras. The operations run in
// the GUI thread (startRecording may ask the user); the signals come from
// the service's own thread.
class TAPEDECK_EXPORT ITapedeckService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    virtual void startRecording(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera,
                                QSharedPointer<CRecordingOptions> options) = 0;
    // Pauses a running recording, continues a paused one.
    virtual void pauseRecording(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) = 0;
    // Stops after the queued images are written.
    virtual void stopRecording(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) = 0;
    // Started, paused or still writing its queue.
    virtual bool isRecording(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) = 0;

signals:
    void recordingStarted(Plugin::DeviceRoster::CameraInfoPtr camera);
    void recordingPaused(Plugin::DeviceRoster::CameraInfoPtr camera);
    void recordingStopped(Plugin::DeviceRoster::CameraInfoPtr camera);
    void recordingFailed(Plugin::DeviceRoster::CameraInfoPtr camera, const QString& errorMessage,
                         const QString& addlInfo);
};

} // namespace Tapedeck
} // namespace Plugin
