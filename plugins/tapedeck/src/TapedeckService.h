#pragma once

#include "Tapedeck/ITapedeckService.h"

#include <DeviceRoster/Services.h>
#include <Zelto/GrabResult.h>

#include <QMap>
#include <QMutex>
#include <QStatusBar>
#include <QThread>

#include <functional>
#include <memory>

class QProgressDialog;

namespace Plugin {
namespace Picturepane {
class IPicturepaneControlService;
}
namespace Tapedeck {
namespace Internal {

class CRecordingController;
class IMediaWriter;

// Keeps at most one recording controller per camera, feeds it the camera's
// frames and turns its state changes and failures into the service's
// signals. The service lives in a thread of its own; start, pause, stop and
// isRecording are called from the GUI thread, and the controller map is
// guarded by a lock for both.
class CTapedeckService : public ITapedeckService
{
    Q_OBJECT
public:
    explicit CTapedeckService(QObject* parent = nullptr);
    ~CTapedeckService() override;

    void injectServices(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService,
                        QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> statusService,
                        QSharedPointer<Plugin::Picturepane::IPicturepaneControlService> picturepaneControlService,
                        QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> streamControlService);

    void startRecording(Plugin::DeviceRoster::CameraInfoPtr camera, QSharedPointer<CRecordingOptions> options) override;
    void pauseRecording(Plugin::DeviceRoster::CameraInfoPtr camera) override;
    void stopRecording(Plugin::DeviceRoster::CameraInfoPtr camera) override;
    bool isRecording(Plugin::DeviceRoster::CameraInfoPtr camera) override;

    // The camera's controller, or null (for tests and tools).
    CRecordingController* controllerOf(const Plugin::DeviceRoster::CameraInfoPtr& camera) const;
    // The playback rate of the camera: its resulting frame rate within 1 .. 200, else 25.
    double getAutomaticFps(const Plugin::DeviceRoster::CameraInfoPtr& camera) const;
    // True when the recording may start as far as image compression goes.
    bool checkForCompression(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    // Makes the writers of the recordings started from now on (tests and
    // tools: a slow or failing disk); null restores the writers the options
    // choose.
    void setWriterFactory(std::function<IMediaWriter*()> factory);
    // How long closing the service waits for the recordings to write what
    // they queued, in all (for tests; CRecordingController::FinishMilliseconds
    // unless set).
    void setFinishMilliseconds(int milliseconds);

private slots:
    void onControllerRecordingStateChanged(Plugin::Tapedeck::ERecordingState state);
    void onErrorOccured(QString errorMessage, QString addlInfo);
    void onGrabbingStopped(DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void onCameraImageGrabbedDelegate(DeviceRoster::CameraInfoPtr ptrCameraInfo, Zelto::CGrabResultPtr ptrGrabResult);
    void destroyRecordingController(DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void onCameraConnectionLost(DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void onDeviceClosing(DeviceRoster::BaseInfoPtr info);
    void onDeviceDisconnected(DeviceRoster::BaseInfoPtr info);

private:
    void startRecordingUnguarded(const Plugin::DeviceRoster::CameraInfoPtr& camera,
                                 const QSharedPointer<CRecordingOptions>& options);
    CRecordingController* getRecordingController(const Plugin::DeviceRoster::CameraInfoPtr& camera,
                                                 const QSharedPointer<CRecordingOptions>& options);
    CRecordingController* createRecordingController(const Plugin::DeviceRoster::CameraInfoPtr& camera,
                                                    const QSharedPointer<CRecordingOptions>& options);
    Plugin::DeviceRoster::CameraInfoPtr getInfo(QObject* controller) const;
    void setStatusBar(const Plugin::DeviceRoster::CameraInfoPtr& camera, QStatusBar* bar);
    // Ends the camera's recording without waiting: the queued frames are
    // written, the file is finished and the summary logged as a warning,
    // after a warning that names the reason.
    void endRecording(const Plugin::DeviceRoster::CameraInfoPtr& camera, const QString& reason);
    // Ends every recording when the service goes: waits for their queues
    // at most the finish time in all, showing what is left in the window
    // given (the one the wait for the service's thread showed), or in one
    // of its own once it waits.
    void finishAll(std::unique_ptr<QProgressDialog> progress);
    // The window that says how much is left to write while the viewer
    // closes; none without a display or off the GUI thread.
    std::unique_ptr<QProgressDialog> progressWindow() const;
    // True when the launcher marked the run's display as gone.
    static bool displayLost();
    // The frames the recordings still have to write, and the window's text
    // that tells them.
    quint64 framesLeftToWrite() const;
    static QString framesLeftText(quint64 left);

    // Keyed by the identity of the roster's info object.
    QMap<Plugin::DeviceRoster::ICameraInfo*, QPair<Plugin::DeviceRoster::CameraInfoPtr, CRecordingController*>>
        m_controllers;
    mutable QRecursiveMutex m_mutex;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::Picturepane::IPicturepaneControlService> m_picturepaneControlService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> m_streamControlService;
    QThread m_thread;
    std::function<IMediaWriter*()> m_writerFactory;
    int m_finishMilliseconds;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
