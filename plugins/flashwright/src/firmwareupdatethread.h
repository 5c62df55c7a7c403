#pragma once

#include <DeviceRoster/FirmwareUpdate.h>

#include <QThread>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// Runs one camera's update job outside the GUI thread and relays the job's
// notifications; they arrive queued in the thread that owns this object.
class CFirmwareUpdateThread : public QThread
{
    Q_OBJECT
public:
    explicit CFirmwareUpdateThread(QObject* parent = nullptr);

    // Holds the job unless the thread runs or holds that job already.
    void setFirmwareUpdate(const QSharedPointer<Plugin::DeviceRoster::IDeviceFirmwareUpdate>& update);

Q_SIGNALS:
    void firmwareUpdateBegin(QSharedPointer<Plugin::DeviceRoster::IFirmwareUpdateInfo> firmwareUpdateInfo,
                             uint estimatedDuration);
    void firmwareUpdateProgressStepBegin(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep, uint estimatedUpdateTime,
                                         QString description);
    void firmwareUpdateProgressStepProgressChanged(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep,
                                                   double progressPercentDone);
    void firmwareUpdateProgressStepDone(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep, uint estimatedUpdateTime);
    void firmwareUpdateDone();
    void firmwareUpdateError(QString errorMessage);

protected:
    void run() override;

private:
    QSharedPointer<Plugin::DeviceRoster::IDeviceFirmwareUpdate> m_update;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
