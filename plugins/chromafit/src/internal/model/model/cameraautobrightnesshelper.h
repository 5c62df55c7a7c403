// Brings the chart's 80 % grey patch to 150 digital numbers: first with the
// exposure time, then, once that reaches a limit of the automatic functions,
// with the gain. Runs in a thread of its own.
#pragma once

#include <Tunables/ITunables.h>

#include <QObject>
#include <QSharedPointer>

#include <atomic>

class CalibrationInterface;

class CameraAutoBrightnessHelper : public QObject
{
    Q_OBJECT
public:
    CameraAutoBrightnessHelper(CalibrationInterface* model, QSharedPointer<Tunables::ITunables> tunables);

    void stop() { m_running = false; }

signals:
    void AutoBrightnessFinished();

public slots:
    void doWork();

private:
    void run();

    CalibrationInterface* m_model;
    QSharedPointer<Tunables::ITunables> m_tunables;
    std::atomic<bool> m_running{false};
};
