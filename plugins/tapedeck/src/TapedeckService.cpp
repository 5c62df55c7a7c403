#include "TapedeckService.h"

#include "MediaImageController.h"
#include "MediaWriters.h"
#include "RecordingController.h"

#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Picturepane/IPicturepaneControlService.h>
#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>
#include <Widgetry/MessageBoxCheckable.h>
#include <Zelto/PixelType.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QProgressDialog>

#include <climits>
#include <memory>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

namespace DR = Plugin::DeviceRoster;

CTapedeckService::CTapedeckService(QObject* parent)
    : ITapedeckService(parent), m_finishMilliseconds(CRecordingController::FinishMilliseconds)
{
    qRegisterMetaType<ERecordingState>("ERecordingState");
    qRegisterMetaType<ERecordingState>("Plugin::Tapedeck::ERecordingState");
    qRegisterMetaType<DR::CameraInfoPtr>("DeviceRoster::CameraInfoPtr");
    qRegisterMetaType<DR::CameraInfoPtr>("Plugin::DeviceRoster::CameraInfoPtr");
    qRegisterMetaType<Zelto::CGrabResultPtr>("Zelto::CGrabResultPtr");
    m_thread.setObjectName(QStringLiteral("Tapedeck"));
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

CTapedeckService::~CTapedeckService()
{
    // The thread ends after what was queued to it: the frames the camera
    // delivered until now are counted by their recordings (those that a
    // stalled disk keeps from the file too).
    QMetaObject::invokeMethod(
        this, [this] { m_thread.quit(); }, Qt::QueuedConnection);
    // The thread may be finishing a recording that its camera's close ended
    // (the viewer quits): that waits for the disk within its bound, and the
    // window says so meanwhile. The same window goes on while the
    // recordings still running are finished.
    std::unique_ptr<QProgressDialog> progress;
    if (!m_thread.wait(50)) {
        progress = progressWindow();
        do {
            if (progress) {
                progress->setLabelText(framesLeftText(framesLeftToWrite()));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            }
        } while (!m_thread.wait(10));
    }
    finishAll(std::move(progress));
}

bool CTapedeckService::displayLost()
{
    // The launcher marks a run whose display is gone, where showing a window
    // would end the process at once.
    return QCoreApplication::instance()->property("zeltoscope.displayLost").toBool();
}

std::unique_ptr<QProgressDialog> CTapedeckService::progressWindow() const
{
    // Only where there is a display, and in the GUI thread.
    const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread() && !displayLost();
    if (!gui)
        return nullptr;
    std::unique_ptr<QProgressDialog> progress(new QProgressDialog);
    progress->setWindowTitle(tr("Video Recording"));
    progress->setCancelButton(nullptr);
    progress->setRange(0, 0);
    progress->setMinimumDuration(0);
    progress->show();
    return progress;
}

quint64 CTapedeckService::framesLeftToWrite() const
{
    QMutexLocker lock(&m_mutex);
    quint64 left = 0;
    for (const auto& entry : qAsConst(m_controllers))
        left += entry.second->framesLeft();
    return left;
}

QString CTapedeckService::framesLeftText(quint64 left)
{
    return tr("Finishing the recordings before the viewer closes: %n frames left to write.", nullptr,
              int(qMin<quint64>(left, INT_MAX)));
}

void CTapedeckService::finishAll(std::unique_ptr<QProgressDialog> progress)
{
    // Recordings still running end here (the viewer quits, the plug-in is
    // unloaded): each writes what it queued in its own writer thread, all
    // within one time, while the window says how much is left; then the
    // files are finished and the summaries logged. A write that does not
    // return within the time is left behind, and the log says so.
    QMutexLocker lock(&m_mutex);
    if (m_controllers.isEmpty())
        return;
    for (const auto& entry : qAsConst(m_controllers)) {
        CRecordingController* controller = entry.second;
        if (!controller->endedUnasked())
            Core::Logging::log(Core::Logging::ELogLevel::Warning,
                               (controller->writesSequence()
                                    ? tr("The recording of \"%1\" ends because the viewer is closing. Its files keep "
                                         "the frames written until then.")
                                    : tr("The recording of \"%1\" ends because the viewer is closing. Its file is "
                                         "finished with the frames written until then."))
                                   .arg(entry.first->getFriendlyName()),
                               entry.first->getFriendlyName());
        controller->setEndedUnasked();
        controller->ForceStop();
        controller->beginShutDown();
    }
    QDeadlineTimer deadline(m_finishMilliseconds);
    bool discarded = false;
    // Events are served meanwhile only where there is a display.
    const bool serveEvents = !displayLost();
    for (;;) {
        const quint64 left = framesLeftToWrite();
        bool finishing = false;
        for (const auto& entry : qAsConst(m_controllers))
            finishing = finishing || entry.second->isFinishing();
        if (!finishing)
            break;
        if (deadline.hasExpired()) {
            if (discarded)
                break;
            // What is still queued then is dropped; a write in progress gets
            // a second more to return.
            for (const auto& entry : qAsConst(m_controllers))
                entry.second->discardQueued();
            discarded = true;
            deadline = QDeadlineTimer(1000);
        }
        if (!progress)
            progress = progressWindow();
        if (progress)
            progress->setLabelText(framesLeftText(left));
        if (serveEvents)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
    progress.reset();
    for (const auto& entry : qAsConst(m_controllers)) {
        entry.second->completeShutDown(QDeadlineTimer(0), true, 0);
        delete entry.second;
    }
    m_controllers.clear();
}

void CTapedeckService::setWriterFactory(std::function<IMediaWriter*()> factory)
{
    m_writerFactory = std::move(factory);
}

void CTapedeckService::setFinishMilliseconds(int milliseconds) { m_finishMilliseconds = milliseconds; }

void CTapedeckService::injectServices(QSharedPointer<DR::IDeviceParameterService> parameterService,
                                      QSharedPointer<DR::ICameraStatusService> statusService,
                                      QSharedPointer<Picturepane::IPicturepaneControlService> picturepaneControlService,
                                      QSharedPointer<DR::ICameraStreamControlService> streamControlService)
{
    m_parameterService = std::move(parameterService);
    m_statusService = std::move(statusService);
    m_picturepaneControlService = std::move(picturepaneControlService);
    m_streamControlService = std::move(streamControlService);
    if (!m_statusService)
        return;
    connect(m_statusService.data(), &DR::ICameraStatusService::cameraGrabStopped, this,
            &CTapedeckService::onGrabbingStopped);
    connect(m_statusService.data(), &DR::ICameraStatusService::cameraImageGrabbed, this,
            &CTapedeckService::onCameraImageGrabbedDelegate);
    connect(m_statusService.data(), &DR::ICameraStatusService::cameraConnectionLost, this,
            &CTapedeckService::onCameraConnectionLost);
    // Any end of a camera ends its recording.
    connect(m_statusService.data(), &DR::ICameraStatusService::deviceClosing, this, &CTapedeckService::onDeviceClosing);
    connect(m_statusService.data(), &DR::ICameraStatusService::deviceDisconnected, this,
            &CTapedeckService::onDeviceDisconnected);
}

CRecordingController* CTapedeckService::controllerOf(const DR::CameraInfoPtr& camera) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.value(camera.data()).second;
}

DR::CameraInfoPtr CTapedeckService::getInfo(QObject* controller) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& entry : m_controllers)
        if (entry.second == controller)
            return entry.first;
    return {};
}

void CTapedeckService::startRecording(DR::CameraInfoPtr camera, QSharedPointer<CRecordingOptions> options)
{
    // The parameter layer throws the viewer's own exceptions when a camera is
    // lost or a parameter refuses; the caller learns of it as a failed
    // recording, and nothing leaves this call.
    QString details;
    try {
        startRecordingUnguarded(camera, options);
        return;
    } catch (...) {
        // The user reads the description; the kind goes to standard error.
        details = Core::Logging::caughtFailureText("startRecording");
    }
    if (!camera)
        return;
    if (controllerOf(camera))
        destroyRecordingController(camera);
    emit recordingFailed(camera, tr("The recording could not be started."), details);
}

void CTapedeckService::startRecordingUnguarded(const DR::CameraInfoPtr& camera,
                                               const QSharedPointer<CRecordingOptions>& options)
{
    CRecordingController* controller = getRecordingController(camera, options);
    if (!controller)
        return;
    MessageBoxCheckable info(QStringLiteral("Tapedeck"), nullptr);
    info.setWindowTitle(tr("Video Recording"));
    info.setText(tr("<p>Video recording will be started with the current settings. To change them, open the "
                    "Recording Settings pane via the Window menu."));
    info.setStandardButtons(QMessageBox::Ok);
    info.setDefaultButton(QMessageBox::Ok);
    info.setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Info_32.png")));
    info.setSaveResultOnButton(QMessageBox::Ok);
    info.saveDoNotShowAgain(info.exec());
    if (!checkForCompression(camera))
        return;
    if (!m_statusService || !m_statusService->isDeviceOpen(camera))
        return;
    // The controller may have gone while the boxes were open (camera lost).
    if (controllerOf(camera) != controller)
        return;
    controller->StartRecording(camera->getFriendlyName());
}

CRecordingController* CTapedeckService::getRecordingController(const DR::CameraInfoPtr& camera,
                                                               const QSharedPointer<CRecordingOptions>& options)
{
    if (!camera)
        return nullptr;
    if (CRecordingController* existing = controllerOf(camera))
        return existing;
    return createRecordingController(camera, options);
}

CRecordingController* CTapedeckService::createRecordingController(const DR::CameraInfoPtr& camera,
                                                                  const QSharedPointer<CRecordingOptions>& options)
{
    if (!m_parameterService || !m_statusService || !options)
        return nullptr;
    const auto tunables = m_parameterService->getTunables(camera);
    if (!tunables || !m_statusService->isDeviceOpen(camera))
        return nullptr;
    auto width = tunables->get(Tunables::ZTCamera::Width);
    auto height = tunables->get(Tunables::ZTCamera::Height);
    auto pixelFormat = tunables->get(Tunables::ZTCamera::PixelFormat);
    if (!options->isFixedFpsPlaybackEnabled())
        options->setFpsPlaybackRate(getAutomaticFps(camera));
    for (const QSharedPointer<Tunables::IParameter>& p :
         {width.staticCast<Tunables::IParameter>(), height.staticCast<Tunables::IParameter>(),
          pixelFormat.staticCast<Tunables::IParameter>()})
        if (!p || p->isEmpty() || !p->isReadable())
            return nullptr;
    const Zelto::EPixelType pixelType =
        Zelto::CPixelTypeMapper::GetZeltoPixelTypeByName(pixelFormat->getValue().toStdString());
    const qint64 w = width->getValue();
    const qint64 h = height->getValue();
    if (pixelType == Zelto::PixelType_Undefined || w <= 0 || h <= 0)
        return nullptr;
    Core::Logging::logDebug(QStringLiteral("Start creating CRecordingController"));
    IMediaWriter* writer = m_writerFactory ? m_writerFactory() : nullptr;
    if (writer) {
    } else if (options->getOutputType() == EOutputType::Video) {
        if (options->getVideoOutputType() == EVideoOutputType::Mp4)
            writer = new CVideoMediaWriterAdapter(options->getFpsPlaybackRate(), pixelType, uint32_t(w), uint32_t(h),
                                                  options->getVideoQuality());
    } else if (options->getOutputType() == EOutputType::ImageSequence) {
        if (options->getImageOutputType() == EImageOutputType::Bitmap)
            writer = new CBitmapMediaWriter;
        else if (options->getImageOutputType() == EImageOutputType::Tiff)
            writer = new CTiffMediaWriter;
    }
    if (!writer)
        return nullptr;
    auto* sampling = new CTimeUnitMediaImageController(
        options->isStopSamplingLimitEnabled(), options->getStopSamplingTimeUnit(), options->getStopSamplingLimit(),
        options->getSampleRateUnit(), options->getSampleRate());
    auto* controller = new CRecordingController(options, sampling, writer, nullptr);
    Core::Logging::logDebug(QStringLiteral("Finished creating CRecordingController"));
    connect(controller, &CRecordingController::stateChanged, this, &CTapedeckService::onControllerRecordingStateChanged,
            Qt::QueuedConnection);
    connect(controller, &CRecordingController::recordingFailure, this, &CTapedeckService::onErrorOccured);
    QMutexLocker lock(&m_mutex);
    m_controllers.insert(camera.data(), qMakePair(camera, controller));
    return controller;
}

double CTapedeckService::getAutomaticFps(const DR::CameraInfoPtr& camera) const
{
    if (!camera || !m_parameterService)
        return 25.0;
    const auto tunables = m_parameterService->getTunables(camera);
    if (!tunables)
        return 25.0;
    double fps = 25.0;
    auto resulting = tunables->get(Tunables::ZTCamera::ResultingFrameRate);
    if (resulting && !resulting->isEmpty() && resulting->isReadable())
        fps = resulting->getValue();
    auto resultingAbs = tunables->get(Tunables::ZTCamera::ResultingFrameRateAbs);
    if (resultingAbs && !resultingAbs->isEmpty() && resultingAbs->isReadable())
        fps = resultingAbs->getValue();
    return qBound(1.0, fps, 200.0);
}

bool CTapedeckService::checkForCompression(const DR::CameraInfoPtr& camera)
{
    if (!m_parameterService || !m_statusService || !m_streamControlService)
        return false;
    const auto tunables = m_parameterService->getTunables(camera);
    if (!tunables)
        return false;
    auto mode = tunables->get(Tunables::EnumParameterName(QStringLiteral("ImageCompressionMode")));
    if (!mode || mode->isEmpty() || !mode->isReadable() || mode->getValue() == QLatin1String("Off"))
        return true;
    MessageBoxCheckable question(QStringLiteral("TapedeckCompressionEnabled"), nullptr);
    question.setWindowTitle(tr("Video Recording"));
    question.setText(
        tr("<p>To start recording, image compression has to be disabled first. If you click <b>Yes</b>, image "
           "compression will be disabled automatically and recording will be started immediately. If you click "
           "<b>No</b>, you have to disable image compression manually and then start recording again.</p><p>Do you "
           "want to disable image compression and start recording immediately?</p>"));
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    question.setDefaultButton(QMessageBox::Yes);
    question.setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Question_32.png")));
    question.setSaveResultOnButton(QMessageBox::Yes);
    const int answer = question.exec();
    if (answer != QMessageBox::Yes)
        return false;
    question.saveDoNotShowAgain(answer);
    const bool wasGrabbing = m_statusService->isCameraGrabbing(camera);
    if (wasGrabbing)
        m_streamControlService->stopGrabbing(camera);
    bool switchedOff = false;
    if (mode->isWriteable()) {
        mode->setValue(QStringLiteral("Off"));
        switchedOff = true;
    }
    // Grabbing goes on as before, whether or not compression could be
    // switched off: the camera is never left stopped by this question.
    if (wasGrabbing)
        m_streamControlService->startGrabbing(camera);
    return switchedOff;
}

void CTapedeckService::pauseRecording(DR::CameraInfoPtr camera)
{
    CRecordingController* controller = controllerOf(camera);
    if (!controller)
        return;
    const ERecordingState state = controller->GetState();
    if (state == ERecordingState::Started)
        controller->PauseRecording(true);
    else if (state == ERecordingState::Paused)
        controller->PauseRecording(false);
}

void CTapedeckService::stopRecording(DR::CameraInfoPtr camera)
{
    QMutexLocker lock(&m_mutex);
    CRecordingController* controller = m_controllers.value(camera.data()).second;
    if (controller && controller->GetState() != ERecordingState::Stopped)
        controller->stopRecording();
}

bool CTapedeckService::isRecording(DR::CameraInfoPtr camera)
{
    QMutexLocker lock(&m_mutex);
    CRecordingController* controller = m_controllers.value(camera.data()).second;
    if (!controller)
        return false;
    const ERecordingState state = controller->GetState();
    return state == ERecordingState::Started || state == ERecordingState::Paused
        || state == ERecordingState::StoppingWaitingForQueueEmptied;
}

void CTapedeckService::setStatusBar(const DR::CameraInfoPtr& camera, QStatusBar* bar)
{
    // Queued into the GUI thread, never waited for: the service thread must
    // not block on the GUI thread, which may be waiting for it.
    if (m_picturepaneControlService)
        QMetaObject::invokeMethod(m_picturepaneControlService.data(), "setStatusBar", Qt::QueuedConnection,
                                  Q_ARG(DeviceRoster::CameraInfoPtr, camera), Q_ARG(QStatusBar*, bar));
}

void CTapedeckService::onControllerRecordingStateChanged(ERecordingState state)
{
    // A report can come from a controller that has gone meanwhile: it is
    // looked up by address before it is touched.
    const DR::CameraInfoPtr camera = getInfo(sender());
    auto* controller = static_cast<CRecordingController*>(sender());
    if (!camera || !controller)
        return;
    switch (state) {
    case ERecordingState::Started:
        setStatusBar(camera, controller->getRecordingStatusBar());
        emit recordingStarted(camera);
        break;
    case ERecordingState::Paused:
        emit recordingPaused(camera);
        break;
    case ERecordingState::Stopped:
        setStatusBar(camera, nullptr);
        // The file is finished before the stop is announced: whoever hears
        // "stopped" finds the complete file.
        controller->shutDown(controller->endedUnasked());
        emit recordingStopped(camera);
        destroyRecordingController(camera);
        break;
    default:
        break;
    }
}

void CTapedeckService::onErrorOccured(QString errorMessage, QString addlInfo)
{
    const DR::CameraInfoPtr camera = getInfo(sender());
    if (!camera)
        return;
    setStatusBar(camera, nullptr);
    // What was written stays: the file is finished and its summary logged
    // before the failure is told.
    static_cast<CRecordingController*>(sender())->shutDown(true);
    emit recordingFailed(camera, errorMessage, addlInfo);
    destroyRecordingController(camera);
}

void CTapedeckService::destroyRecordingController(DR::CameraInfoPtr ptrCameraInfo)
{
    CRecordingController* controller = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_controllers.find(ptrCameraInfo.data());
        if (it == m_controllers.end())
            return;
        controller = it->second;
        m_controllers.erase(it);
    }
    disconnect(controller, &CRecordingController::stateChanged, this,
               &CTapedeckService::onControllerRecordingStateChanged);
    disconnect(controller, &CRecordingController::recordingFailure, this, &CTapedeckService::onErrorOccured);
    Core::Logging::logDebug(QStringLiteral("Start destroying CRecordingController"));
    controller->deleteLater();
    Core::Logging::logDebug(QStringLiteral("Finished destroying CRecordingController"));
}

void CTapedeckService::onGrabbingStopped(DeviceRoster::CameraInfoPtr ptrCameraInfo)
{
    if (!isRecording(ptrCameraInfo))
        return;
    Core::Logging::logInfo(tr("Grabbing has stopped. The recording stops once the buffered images are written."),
                           ptrCameraInfo->getFriendlyName());
    stopRecording(ptrCameraInfo);
}

void CTapedeckService::onCameraImageGrabbedDelegate(DeviceRoster::CameraInfoPtr ptrCameraInfo,
                                                    Zelto::CGrabResultPtr ptrGrabResult)
{
    // Controllers are destroyed only from this thread, so the one found
    // stays valid while it gets the frame.
    CRecordingController* controller = controllerOf(ptrCameraInfo);
    if (controller && isRecording(ptrCameraInfo))
        controller->onCameraBufferAvailable(ptrGrabResult);
}

void CTapedeckService::onCameraConnectionLost(DeviceRoster::CameraInfoPtr ptrCameraInfo)
{
    endRecording(ptrCameraInfo, tr("the camera's connection was lost"));
}

void CTapedeckService::onDeviceClosing(DeviceRoster::BaseInfoPtr info)
{
    endRecording(info.dynamicCast<DR::ICameraInfo>(), tr("the camera is being closed"));
}

void CTapedeckService::onDeviceDisconnected(DeviceRoster::BaseInfoPtr info)
{
    endRecording(info.dynamicCast<DR::ICameraInfo>(), tr("the camera was removed"));
}

void CTapedeckService::endRecording(const DR::CameraInfoPtr& camera, const QString& reason)
{
    CRecordingController* controller = camera ? controllerOf(camera) : nullptr;
    if (!controller || controller->endedUnasked())
        return;
    const ERecordingState state = controller->GetState();
    if (state == ERecordingState::Stopped || state == ERecordingState::Error)
        return;
    const QString name = camera->getFriendlyName();
    Core::Logging::log(Core::Logging::ELogLevel::Warning,
                       (controller->writesSequence()
                            ? tr("The recording of \"%1\" ends because %2. Its files keep the frames written until "
                                 "then.")
                            : tr("The recording of \"%1\" ends because %2. Its file is finished with the frames "
                                 "written until then."))
                           .arg(name, reason),
                       name);
    // As a stop by the user: the writer thread writes what is queued while
    // the window shows what is left; the stop report, the finished file and
    // its summary follow from the controller's stopped state.
    controller->setEndedUnasked();
    controller->stopRecording();
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
