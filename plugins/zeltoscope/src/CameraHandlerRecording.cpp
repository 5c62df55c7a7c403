// The camera command handler's record commands and its reactions to the
// recording service's reports.
#include "CameraHandler.h"

#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Tapedeck/ITapedeckOptionsService.h>
#include <Tapedeck/ITapedeckService.h>
#include <Utils/Exceptions.h>
#include <Widgetry/AsyncErrorQueue.h>
#include <Widgetry/ErrorHandling.h>

#include <QAction>

#include <exception>

namespace Plugin {
namespace Zeltoscope {

namespace DR = Plugin::DeviceRoster;
namespace TD = Plugin::Tapedeck;

void CZeltoscopeCameraHandler::connectRecordingService()
{
    if (!hasRecording())
        return;
    TD::ITapedeckService* service = m_tapedeckService.data();
    connect(service, &TD::ITapedeckService::recordingFailed, this, &CZeltoscopeCameraHandler::onRecordingFailed);
    connect(service, &TD::ITapedeckService::recordingStarted, this, &CZeltoscopeCameraHandler::onRecordingStarted);
    connect(service, &TD::ITapedeckService::recordingStopped, this, &CZeltoscopeCameraHandler::onRecordingStopped);
    connect(service, &TD::ITapedeckService::recordingPaused, this, &CZeltoscopeCameraHandler::onRecordingPaused);
}

void CZeltoscopeCameraHandler::onTapedeckStartTriggered()
{
    const DR::CameraInfoPtr camera = activeCamera();
    if (!camera || !m_tapedeckService || m_tapedeckService->isRecording(camera) || !m_tapedeckOptionsService)
        return;
    const QSharedPointer<TD::CRecordingOptions> options = m_tapedeckOptionsService->getRecordingOptions(camera);
    if (!options)
        return;
    // A failure while the recording is prepared (a parameter that cannot be
    // read or set) ends here with a message, never in the event loop.
    try {
        if (m_statusService && m_streamControlService && !m_statusService->isCameraGrabbing(camera)) {
            // The recording grabs continuously, whatever the last grab command was.
            noteSingleShot(camera, false);
            m_streamControlService->startGrabbing(camera);
        }
        m_tapedeckService->startRecording(camera, options);
    } catch (...) {
        showCriticalMessage(tr("Recording Error"), QStringLiteral("onTapedeckStartTriggered"),
                            tr("The recording could not be started."),
                            Core::Logging::caughtFailureText("onTapedeckStartTriggered"), nullptr);
    }
}

void CZeltoscopeCameraHandler::onTapedeckPauseTriggered()
{
    const DR::CameraInfoPtr camera = activeCamera();
    if (camera && m_tapedeckService && m_tapedeckService->isRecording(camera))
        m_tapedeckService->pauseRecording(camera);
}

void CZeltoscopeCameraHandler::onRecordingStarted(const DR::CameraInfoPtr& camera)
{
    auto it = m_deviceActions.find(camera);
    if (it == m_deviceActions.end() || !it->recordingStartAction || !it->recordingPauseAction)
        return;
    it->recordingStartAction->setEnabled(false);
    it->recordingPauseAction->setEnabled(it->isZeltoscopeControlled);
    const QString name = camera->getFriendlyName();
    // A recording that runs again after a pause continues.
    if (it->isRecording) {
        Core::Logging::logInfo(tr("Recording has been continued."), name);
        return;
    }
    it->isRecording = true;
    Core::Logging::logInfo(tr("Recording has been started."), name);
    if (!m_tapedeckOptionsService)
        return;
    const QSharedPointer<TD::CRecordingOptions> options = m_tapedeckOptionsService->getRecordingOptions(camera);
    if (options && !options->isFixedFpsPlaybackEnabled())
        Core::Logging::logInfo(
            tr("Playback frame rate set to \"%1\".").arg(QString::number(options->getFpsPlaybackRate(), 'g', -1)),
            name);
}

void CZeltoscopeCameraHandler::onRecordingPaused(const DR::CameraInfoPtr& camera)
{
    auto it = m_deviceActions.find(camera);
    if (it == m_deviceActions.end() || !it->recordingPauseAction)
        return;
    Core::Logging::logInfo(it->recordingPauseAction->isChecked() ? tr("Recording has been paused.")
                                                                 : tr("Recording has been continued."),
                           camera->getFriendlyName());
}

void CZeltoscopeCameraHandler::onRecordingStopped(const DR::CameraInfoPtr& camera)
{
    auto it = m_deviceActions.find(camera);
    if (it == m_deviceActions.end() || !it->recordingStartAction || !it->recordingPauseAction)
        return;
    it->recordingStartAction->setEnabled(it->isZeltoscopeControlled);
    it->recordingPauseAction->setEnabled(false);
    it->recordingPauseAction->setChecked(false);
    // A recording that failed to start never ran: it is not told as stopped.
    if (it->isRecording)
        Core::Logging::logInfo(tr("Recording has been stopped."), camera->getFriendlyName());
    it->isRecording = false;
}

void CZeltoscopeCameraHandler::onRecordingFailed(const DR::CameraInfoPtr& camera, const QString& errorMessage,
                                                 const QString& addlInfo)
{
    onRecordingStopped(camera);
    // The box and its one line in the message log; nothing more on
    // standard error, which the log writes to already.
    if (AsyncErrorQueue* queue = GetTheGlobalAsyncErrorQueue())
        queue->reportErrorAsync(AsyncErrorQueue::Critical, errorMessage, addlInfo, nullptr);
}

} // namespace Zeltoscope
} // namespace Plugin
