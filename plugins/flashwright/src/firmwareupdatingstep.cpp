/*
 * Updates the ticked cameras one after another; m_queue holds those still to do, with the running
 * one at its front. The job's done signal closes the front entry and puts the next job in
 * m_nextUpdate, then the thread's finished signal calls startUpdate(), which launches that job or,
 * with the queue empty, emits firmwareUpdateDone. An error or a cancel empties the queue, so both
 * end along the same path. The slots run in the thread that owns the step; only the job runs in
 * the worker.
 */
#include "firmwareupdatingstep.h"

#include "wizarddialogs.h"

#include <Diarist/Logging.h>

#include <QEventLoop>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

using Core::Logging::ELogLevel;
using Entity::CFirmwareUpdateEntity;
using Plugin::DeviceRoster::EFirmwareUpdateStep;

CFirmwareUpdatingStep::CFirmwareUpdatingStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog,
                                             QState* parent)
    : CFirmwareUpdateStepBase(initializer, dialog, parent), m_thread(new CFirmwareUpdateThread(this))
{
    m_resetTimer.setInterval(250);
    // While a camera resets, progress is estimated from the clock: with an estimate of 10000 ms
    // and 2500 ms elapsed, 25 percent is reported. An estimate of 0 reports 0 and avoids the
    // division.
    connect(&m_resetTimer, &QTimer::timeout, this, [this] {
        const double percent = m_stepEstimate ? double(m_resetClock.elapsed()) / m_stepEstimate * 100.0 : 0.0;
        onFirmwareUpdateProgressStepProgressChanged(EFirmwareUpdateStep::DeviceReset, double(int(percent)));
    });
    connect(m_thread, &CFirmwareUpdateThread::firmwareUpdateDone, this, &CFirmwareUpdatingStep::onFirmwareUpdateDone);
    connect(m_thread, &CFirmwareUpdateThread::firmwareUpdateError, this, &CFirmwareUpdatingStep::onFirmwareUpdateError);
    connect(m_thread, &CFirmwareUpdateThread::firmwareUpdateBegin, this, &CFirmwareUpdatingStep::onFirmwareUpdateBegin);
    connect(m_thread, &CFirmwareUpdateThread::firmwareUpdateProgressStepBegin, this,
            &CFirmwareUpdatingStep::onFirmwareUpdateProgressStepBegin);
    connect(m_thread, &CFirmwareUpdateThread::firmwareUpdateProgressStepDone, this,
            &CFirmwareUpdatingStep::onFirmwareUpdateProgressStepDone);
    connect(m_thread, &CFirmwareUpdateThread::firmwareUpdateProgressStepProgressChanged, this,
            &CFirmwareUpdatingStep::onFirmwareUpdateProgressStepProgressChanged);
    // The next job hangs on the thread's end, not on the job's done signal: run() is still active
    // when done is emitted, and setFirmwareUpdate() ignores a job while the thread runs.
    connect(m_thread, &QThread::finished, this, &CFirmwareUpdatingStep::startUpdate);
}

CFirmwareUpdatingStep::~CFirmwareUpdatingStep()
{
    // Disconnecting first keeps the thread's signals from reaching a step being destroyed. The
    // wait is needed because the thread is a child of this object, and destroying a running
    // QThread aborts the program.
    disconnect(m_thread, nullptr, this, nullptr);
    m_thread->wait();
}

QString CFirmwareUpdatingStep::updateStepToString(EFirmwareUpdateStep step)
{
    // The enumerator's number is the array position, so the order has to follow
    // EFirmwareUpdateStep; values outside 0 to 7 give an empty string.
    static const char* const names[] = {"CheckPreconditions", "AcquireUpdateData", "FeatureWrite", "FeatureExecute",
                                        "FeatureAssert",      "FileUpload",        "DeviceReset",  "Invalid"};
    const int value = int(step);
    return value >= 0 && value <= 7 ? QString::fromLatin1(names[value]) : QString();
}

void CFirmwareUpdatingStep::log(ELogLevel level, const QString& message)
{
    if (m_service)
        m_service->addTemporaryLogMessage(level, message);
}

void CFirmwareUpdatingStep::updateProgress(int value, int maximum)
{
    if (auto* dialog = qobject_cast<View::CFirmwareUpdateDialog*>(getDialog().data()))
        dialog->updateProgress(value, maximum);
}

void CFirmwareUpdatingStep::markCamera(CFirmwareUpdateEntity* camera, int column, int value)
{
    auto* dialog = qobject_cast<View::CFirmwareUpdateDialog*>(getDialog().data());
    if (!dialog || !dialog->getModel() || !camera || !camera->getCameraInfo())
        return;
    // Written through the model, not the entity, so that the views hear of the change. A camera
    // not found gives an invalid index, which setData() refuses without effect.
    const auto model = dialog->getModel();
    const QModelIndex index = model->getModelIndexForCameraId(camera->getCameraInfo()->getTransportLayerName(),
                                                              camera->getCameraInfo()->getFullName(), column);
    model->setData(index, QVariant(value), Qt::EditRole);
}

void CFirmwareUpdatingStep::onEntry(QEvent* event)
{
    auto* dialog = qobject_cast<View::CFirmwareUpdateDialog*>(getDialog().data());
    if (!dialog)
        return;
    // A cancel in an earlier run leaves the buttons disabled.
    dialog->enableButtons(true);
    CFirmwareUpdateStepBase::onEntry(event);
    m_queue =
        dialog->getModel() ? dialog->getModel()->getSelectedCameraList() : QList<QPointer<CFirmwareUpdateEntity>>();
    dialog->updateOverallProgress(1, m_queue.size());
    dialog->updateProgress(0, 0);
    m_started = false;
    m_canceled = false;
    m_total = m_queue.size();
    m_estimatedDuration = 0;
    // Called with m_started false, this closes no camera; it prepares the first one and starts it.
    onFirmwareUpdateDone();
}

void CFirmwareUpdatingStep::onFirmwareUpdateDone()
{
    m_estimatedDuration = 0;
    m_accumulatedTime = 0;
    m_resetTimer.stop();
    auto* dialog = qobject_cast<View::CFirmwareUpdateDialog*>(getDialog().data());
    if (!dialog) {
        log(ELogLevel::Critical, QStringLiteral("Internal error. Stopping firmware update of cameras"));
    } else {
        const auto model = dialog->getModel();
        // On the call from onEntry() the front camera has not run yet, so it must stay queued.
        // With three cameras, closing the first leaves two, so 3 - 2 = 1 logs 1/3, and the start
        // message below gives 3 - 2 + 1 = 2, thus 2/3.
        if (m_started && !m_queue.isEmpty()) {
            CFirmwareUpdateEntity* finished = m_queue.takeFirst();
            markCamera(finished, CFirmwareUpdateEntity::UpdateResult, CFirmwareUpdateEntity::OK);
            markCamera(finished, CFirmwareUpdateEntity::UpdateStatus, CFirmwareUpdateEntity::Complete);
            dialog->updateProgress(m_total - m_queue.size(), m_total);
            log(ELogLevel::Info,
                QStringLiteral("Finished firmware update (%1/%2)").arg(m_total - m_queue.size()).arg(m_total));
            // The message log keeps each camera's update, beside the
            // update's own log file.
            if (finished && finished->getCameraInfo()) {
                const QString name = finished->getCameraInfo()->getFriendlyName();
                Core::Logging::logInfo(tr("The firmware of \"%1\" has been updated.").arg(name), name);
            }
        }
        if (!m_queue.isEmpty()) {
            // The lock guards m_canceled, which onUpdatesCanceled() sets. A cancel is looked at
            // only here, between cameras, so a running update is completed and not broken off.
            QMutexLocker lock(&m_mutex);
            if (m_canceled) {
                log(ELogLevel::Info, QStringLiteral("Firmware updates have been canceled by the user"));
                if (m_service)
                    m_service->setUpdateFailureMessage(tr("Firmware updates have been canceled by the user."));
                m_queue.clear();
            } else {
                CFirmwareUpdateEntity* next = m_queue.first();
                log(ELogLevel::Info,
                    QStringLiteral("Starting firmware update (%1/%2) for camera %3")
                        .arg(QString::number(m_total - m_queue.size() + 1), QString::number(m_total),
                             next && next->getCameraInfo() ? next->getCameraInfo()->getFriendlyName() : QString()));
                markCamera(next, CFirmwareUpdateEntity::UpdateStatus, CFirmwareUpdateEntity::Updating);
                dialog->setModel(model);
                m_nextUpdate = next ? next->getDeviceFirmwareUpdate() : nullptr;
            }
        }
    }
    // No thread has run yet, so no finished signal will come to call startUpdate().
    if (!m_started) {
        m_started = true;
        startUpdate();
    }
}

void CFirmwareUpdatingStep::startUpdate()
{
    if (m_queue.isEmpty()) {
        log(ELogLevel::Info, QStringLiteral("Finished all firmware updates"));
        emit firmwareUpdateDone();
        return;
    }
    if (m_nextUpdate) {
        if (auto* dialog = qobject_cast<View::CFirmwareUpdateDialog*>(getDialog().data()))
            dialog->updateOverallProgress(m_total - m_queue.size() + 1, m_total);
        m_thread->setFirmwareUpdate(m_nextUpdate);
        // Cleared so that a job that ends with neither done nor error is not started again: the
        // next call finds no job and takes the error path below.
        m_nextUpdate.reset();
        m_thread->start(QThread::InheritPriority);
        return;
    }
    // The thread was not started for this camera, so no finished signal follows and the end has to
    // be signalled here.
    onFirmwareUpdateError(QStringLiteral("Internal error: Firmware update is missing and could not be applied."));
    emit firmwareUpdateDone();
}

void CFirmwareUpdatingStep::onFirmwareUpdateError(QString errorMessage)
{
    log(ELogLevel::Critical, errorMessage);
    if (m_service)
        m_service->setUpdateFailureMessage(errorMessage);
    m_estimatedDuration = 0;
    m_accumulatedTime = 0;
    m_resetTimer.stop();
    if (m_queue.isEmpty())
        return;
    // Logged before takeFirst(), which would shift the count: when the second of three fails, two
    // are still queued and 3 - 2 + 1 gives 2/3.
    log(ELogLevel::Critical,
        QStringLiteral("Firmware update (%1/%2) failed.").arg(m_total - m_queue.size() + 1).arg(m_total));
    CFirmwareUpdateEntity* failed = m_queue.takeFirst();
    if (failed && failed->getCameraInfo()) {
        const QString name = failed->getCameraInfo()->getFriendlyName();
        Core::Logging::logCritical(tr("The firmware update of \"%1\" failed: %2").arg(name, errorMessage), name);
    }
    if (!m_queue.isEmpty())
        log(ELogLevel::Warning, QStringLiteral("Further firmware updates will be skipped"));
    markCamera(failed, CFirmwareUpdateEntity::UpdateResult, CFirmwareUpdateEntity::Failed);
    markCamera(failed, CFirmwareUpdateEntity::UpdateStatus, CFirmwareUpdateEntity::Complete);
    if (auto* dialog = qobject_cast<View::CFirmwareUpdateDialog*>(getDialog().data()))
        dialog->setModel(dialog->getModel());
    // One failure ends the whole run: the cameras behind it are dropped without a result being
    // written, and the empty queue makes startUpdate() finish the step once the thread ends.
    m_queue.clear();
}

void CFirmwareUpdatingStep::onUpdatesCanceled()
{
    QMutexLocker lock(&m_mutex);
    if (m_canceled)
        return;
    // Only records the request; onFirmwareUpdateDone() acts on it before the next camera would
    // start.
    m_canceled = true;
    log(ELogLevel::Warning, QStringLiteral("User canceled firmware update"));
    if (auto* dialog = qobject_cast<View::CFirmwareUpdateDialog*>(getDialog().data()))
        dialog->enableButtons(false);
}

void CFirmwareUpdatingStep::onFirmwareUpdateBegin(QSharedPointer<Plugin::DeviceRoster::IFirmwareUpdateInfo> info,
                                                  uint estimatedDuration)
{
    if (info) {
        log(ELogLevel::Info, QStringLiteral("Update infos:"));
        log(ELogLevel::Info, QStringLiteral("Filename: %1").arg(info->getUpdateFilename()));
        log(ELogLevel::Info, QStringLiteral("Version: %1").arg(info->getVersion()));
        log(ELogLevel::Info, QStringLiteral("Description: %1").arg(info->getDescription()));
        log(ELogLevel::Info, QStringLiteral("Release Notes: %1").arg(info->getReleaseNotes()));
    }
    log(ELogLevel::Info, QStringLiteral("Update will take approximately %1 msec").arg(estimatedDuration));
    // Progress within a camera is counted in estimated milliseconds, with the job's total estimate
    // as the maximum.
    m_estimatedDuration = int(estimatedDuration);
    updateProgress(0, m_estimatedDuration);
}

void CFirmwareUpdatingStep::onFirmwareUpdateProgressStepBegin(EFirmwareUpdateStep step, uint estimatedUpdateTime,
                                                              QString description)
{
    log(ELogLevel::Info, QStringLiteral("Entering update step: %1").arg(updateStepToString(step)));
    if (!description.isEmpty())
        log(ELogLevel::Info, QStringLiteral("Update step description: %1").arg(description));
    log(ELogLevel::Info, QStringLiteral("Update step will take approximately %1 msec").arg(estimatedUpdateTime));
    m_stepEstimate = estimatedUpdateTime;
    if (step == EFirmwareUpdateStep::DeviceReset) {
        m_resetClock.start();
        m_resetTimer.start();
    }
}

void CFirmwareUpdatingStep::onFirmwareUpdateProgressStepDone(EFirmwareUpdateStep step, uint estimatedUpdateTime)
{
    log(ELogLevel::Info, QStringLiteral("Finished update step: %1").arg(updateStepToString(step)));
    log(ELogLevel::Info, QStringLiteral("Update remaining time approximately %1 msec").arg(estimatedUpdateTime));
    if (step == EFirmwareUpdateStep::DeviceReset)
        m_resetTimer.stop();
    m_accumulatedTime += int(estimatedUpdateTime);
    updateProgress(m_accumulatedTime, m_estimatedDuration);
}

void CFirmwareUpdatingStep::onFirmwareUpdateProgressStepProgressChanged(EFirmwareUpdateStep step, double percent)
{
    log(ELogLevel::Info, QStringLiteral("%1 progress: %2%").arg(updateStepToString(step)).arg(percent, 0, 'f', 0));
    // The current step's share is added to the time of the finished steps. With 4000 ms
    // accumulated and a step estimated at 6000 ms, 50 percent gives 0.5 * 6000 + 4000 = 7000.
    updateProgress(int(percent / 100.0 * double(m_stepEstimate) + double(m_accumulatedTime)), m_estimatedDuration);
}

void CFirmwareUpdatingStep::onExit(QEvent* event)
{
    if (m_thread->isRunning()) {
        // A local event loop is used instead of QThread::wait(), so that the job's queued signals
        // are still handled meanwhile. The second isRunning() test covers a thread that ended
        // before the connection was made, whose finished signal would never reach the loop.
        QEventLoop loop;
        connect(m_thread, &QThread::finished, &loop, &QEventLoop::quit);
        if (m_thread->isRunning())
            loop.exec();
    }
    m_nextUpdate.reset();
    m_queue.clear();
    CFirmwareUpdateStepBase::onExit(event);
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
