#pragma once

#include "firmwareupdatestepbase.h"
#include "firmwareupdatethread.h"
#include "firmwareupdatetreemodel.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTimer>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// Step 4: updates the ticked cameras one after another in the update
// thread, drives the progress page and writes every step to the run's log.
// A failure ends the run after that camera; a cancellation lets the running
// update finish and skips the rest.
class CFirmwareUpdatingStep : public CFirmwareUpdateStepBase
{
    Q_OBJECT
public:
    CFirmwareUpdatingStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog, QState* parent);
    ~CFirmwareUpdatingStep() override;

    static QString updateStepToString(Plugin::DeviceRoster::EFirmwareUpdateStep step);

Q_SIGNALS:
    void firmwareUpdateDone();

public Q_SLOTS:
    void onUpdatesCanceled();

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private Q_SLOTS:
    void onFirmwareUpdateDone();
    void startUpdate();
    void onFirmwareUpdateError(QString errorMessage);
    void onFirmwareUpdateBegin(QSharedPointer<Plugin::DeviceRoster::IFirmwareUpdateInfo> firmwareUpdateInfo,
                               uint estimatedDuration);
    void onFirmwareUpdateProgressStepBegin(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep,
                                           uint estimatedUpdateTime, QString description);
    void onFirmwareUpdateProgressStepDone(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep,
                                          uint estimatedUpdateTime);
    void onFirmwareUpdateProgressStepProgressChanged(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep,
                                                     double progressPercentDone);

private:
    void log(Core::Logging::ELogLevel level, const QString& message);
    void markCamera(Entity::CFirmwareUpdateEntity* camera, int column, int value);
    void updateProgress(int value, int maximum);

    CFirmwareUpdateThread* m_thread;
    QSharedPointer<Plugin::DeviceRoster::IDeviceFirmwareUpdate> m_nextUpdate;
    int m_total = 0;
    int m_estimatedDuration = 0;
    QList<QPointer<Entity::CFirmwareUpdateEntity>> m_queue;
    bool m_started = false;
    bool m_canceled = false;
    QMutex m_mutex;
    unsigned int m_stepEstimate = 0;
    int m_accumulatedTime = 0;
    QTimer m_resetTimer;
    QElapsedTimer m_resetClock;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
