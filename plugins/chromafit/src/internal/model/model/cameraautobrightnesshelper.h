// Brings the chart's 80 % grey patch to 150 digital numbers: first with the
// exposure time, then, once that reaches a limit of the automatic functions,
// with the gain. Runs in a thread of its own.
#pragma once

#include <Tunables/ITunables.h>

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>

class CalibrationInterface;

class CameraAutoBrightnessHelper : public QObject
{
    Q_OBJECT
public:
    CameraAutoBrightnessHelper(CalibrationInterface* model, QSharedPointer<Tunables::ITunables> tunables);

    void stop() { m_running = false; }
    // Whether the last run reached the target (a failed run says why in the
    // message log).
    bool succeeded() const { return m_succeeded; }

signals:
    void AutoBrightnessFinished();

public slots:
    void doWork();

private:
    // An empty text when the run ended normally, else why it failed.
    QString run();

    CalibrationInterface* m_model;
    QSharedPointer<Tunables::ITunables> m_tunables;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_succeeded{false};
};
