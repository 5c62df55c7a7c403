/*
 * Runs one update job per thread start: the job is handed over and moved to this thread, run()
 * relays its signals while apply() works, then gives it back to the application's thread. Each new
 * job needs its own setFirmwareUpdate() and start().
 */
#include "firmwareupdatethread.h"

#include <QCoreApplication>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

using Plugin::DeviceRoster::IDeviceFirmwareUpdate;

CFirmwareUpdateThread::CFirmwareUpdateThread(QObject* parent) : QThread(parent) {}

void CFirmwareUpdateThread::setFirmwareUpdate(const QSharedPointer<IDeviceFirmwareUpdate>& update)
{
    if (update == m_update || isRunning())
        return;
    m_update = update;
    if (m_update)
        m_update->moveToThread(this);
}

void CFirmwareUpdateThread::run()
{
    if (!m_update)
        return;
    IDeviceFirmwareUpdate* job = m_update.data();
    connect(job, &IDeviceFirmwareUpdate::firmwareUpdateDone, this, &CFirmwareUpdateThread::firmwareUpdateDone);
    connect(job, &IDeviceFirmwareUpdate::firmwareUpdateError, this, &CFirmwareUpdateThread::firmwareUpdateError);
    connect(job, &IDeviceFirmwareUpdate::firmwareUpdateBegin, this, &CFirmwareUpdateThread::firmwareUpdateBegin);
    connect(job, &IDeviceFirmwareUpdate::firmwareUpdateProgressStepBegin, this,
            &CFirmwareUpdateThread::firmwareUpdateProgressStepBegin);
    connect(job, &IDeviceFirmwareUpdate::firmwareUpdateProgressStepDone, this,
            &CFirmwareUpdateThread::firmwareUpdateProgressStepDone);
    connect(job, &IDeviceFirmwareUpdate::firmwareUpdateProgressStepProgressChanged, this,
            &CFirmwareUpdateThread::firmwareUpdateProgressStepProgressChanged);
    job->apply();
    disconnect(job, nullptr, this, nullptr);
    // A QObject can only be pushed away by the thread it lives in, so this has to happen here,
    // before run() returns.
    job->moveToThread(QCoreApplication::instance()->thread());
    // Dropped so that a restart without a new job returns at once.
    m_update.reset();
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
