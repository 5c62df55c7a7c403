/*
 * Brings the chart's grey patch to a target brightness by steering the camera in a closed loop:
 * measure, compare, correct, pause, measure again. It starts at the lowest gain and changes only
 * the exposure time; once that hits a limit, the gain takes over for the rest of the run. The
 * patch values and all changes go through the calibration model, while the limits are read
 * straight from the camera's parameters. An empty failure text from run means success, and doWork
 * announces the end in either case.
 */
#include "cameraautobrightnesshelper.h"

#include "calibrationinterfaces.h"

#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Tunables/Tunables.h>
#include <Utils/Exceptions.h>

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The chart's 80 % grey patch (ColorChecker::GetIndex80percent()).
constexpr int kMeasuredPatch = 19;
// On the 0 to 255 scale, for the brightest channel of the patch.
constexpr double kTarget = 150.0;
// In percent of the ratio of target to measured value, so the loop ends with the patch between
// about 136.4 and 166.7.
constexpr double kTolerance = 10.0;
// Each step makes only this share of the computed correction, which keeps the loop from
// overshooting and swinging round the target.
constexpr double kDamping = 0.8;
constexpr unsigned long kPauseMs = 200;
// A run gives up when the grey patch was not measured this many times in a
// row (grabs that time out, a grid too small for the patches), or when it has
// not reached the target after this many steps.
constexpr int kMaxUnmeasured = 15;
constexpr int kMaxSteps = 100;

} // namespace

CameraAutoBrightnessHelper::CameraAutoBrightnessHelper(CalibrationInterface* model,
                                                       QSharedPointer<Tunables::ITunables> tunables)
    : m_model(model), m_tunables(tunables)
{}

void CameraAutoBrightnessHelper::doWork()
{
    // A slot must not let an exception escape: a missing limit feature or a
    // camera error ends the run, which is reported as ended all the same.
    QString failure;
    try {
        failure = run();
    } catch (...) {
        failure = Core::Logging::caughtFailureText("CameraAutoBrightnessHelper");
    }
    if (!failure.isEmpty())
        Core::Logging::log(Core::Logging::ELogLevel::Warning,
                           tr("The automatic brightness adjustment failed: %1").arg(failure), tr("Color Calibrator"));
    // Set before the signal, so a slot that reacts to the end already finds the outcome of this
    // run.
    m_succeeded = failure.isEmpty();
    m_running = false;
    emit AutoBrightnessFinished();
}

QString CameraAutoBrightnessHelper::run()
{
    m_running = true;
    if (!m_tunables)
        return tr("The camera has no parameters.");
    // Cameras before SFNC 2.0 use other parameter names and hold the gain as a raw integer, so
    // their limits are read as integers and converted to double.
    const bool older = m_tunables->getSfncVersion() < Tunables::Sfnc_2_0_0;
    double gainLower, gainUpper, exposureLower, exposureUpper;
    if (older) {
        gainLower = double(
            m_tunables->get(Tunables::IntegerParameterName(QStringLiteral("AutoGainRawLowerLimit")))->getValue());
        gainUpper = double(
            m_tunables->get(Tunables::IntegerParameterName(QStringLiteral("AutoGainRawUpperLimit")))->getValue());
        exposureLower =
            m_tunables->get(Tunables::FloatParameterName(QStringLiteral("AutoExposureTimeAbsLowerLimit")))->getValue();
        exposureUpper =
            m_tunables->get(Tunables::FloatParameterName(QStringLiteral("AutoExposureTimeAbsUpperLimit")))->getValue();
    } else {
        gainLower = m_tunables->get(Tunables::FloatParameterName(QStringLiteral("AutoGainLowerLimit")))->getValue();
        gainUpper = m_tunables->get(Tunables::FloatParameterName(QStringLiteral("AutoGainUpperLimit")))->getValue();
        exposureLower =
            m_tunables->get(Tunables::FloatParameterName(QStringLiteral("AutoExposureTimeLowerLimit")))->getValue();
        exposureUpper =
            m_tunables->get(Tunables::FloatParameterName(QStringLiteral("AutoExposureTimeUpperLimit")))->getValue();
    }
    const double gainStepScale = older ? 10.0 : 1.0;

    double gainMin = 0, gainValue = 0, gainMax = 0;
    m_model->GetGainRange(gainMin, gainValue, gainMax);
    m_model->SetGainValue(gainMin);
    QVector<QColor> patches;
    // The values of this first grab are not used; the loop clears the list and measures again.
    m_model->GetColorPatchValues(patches, true);

    bool exposurePhase = true;
    double error = 0;
    int unmeasured = 0;
    int steps = 0;
    do {
        if (++steps > kMaxSteps)
            return tr("The grey patch did not reach the target brightness.");
        patches.clear();
        m_model->GetColorPatchValues(patches, true);
        double expMin = 0, expValue = 0, expMax = 0;
        m_model->GetGainRange(gainMin, gainValue, gainMax);
        m_model->GetExposureTimeRange(expMin, expValue, expMax);
        // Index 19 must exist, so at least 20 patches are needed.
        if (patches.size() <= kMeasuredPatch) {
            // No chart measured in this image: nothing to steer by.
            if (++unmeasured >= kMaxUnmeasured)
                return tr("The grey patch of the chart could not be measured. Check that the grid covers the chart "
                          "and that the camera delivers images.");
            QThread::msleep(kPauseMs);
            // In a do-while loop, continue goes on to the condition. Without a large error here,
            // the initial 0 would pass for a target already reached and end the run.
            error = 100.0;
            continue;
        }
        unmeasured = 0;
        const QColor& grey = patches[kMeasuredPatch];
        // The floor of 1.0 prevents a division by zero on a black patch and limits the ratio to
        // 150.
        const double m = std::max({grey.redF() * 255.0, grey.greenF() * 255.0, grey.blueF() * 255.0, 1.0});
        const double ratio = kTarget / m;
        error = (ratio - 1.0) * 100.0;
        if (exposurePhase) {
            if (gainValue > gainMin)
                m_model->SetGainValue(gainMin);
            // A patch at 100 gives ratio 1.5 and step 0.4, so an exposure time of 10000 becomes
            // 14000.
            const double step = (ratio - 1.0) * kDamping;
            const double next = step * expValue + expValue;
            qDebug().noquote()
                << QStringLiteral("Error: %1, OldValue: %2, NewValue: %3").arg(step).arg(expValue).arg(next);
            if (exposureLower <= next && next <= exposureUpper) {
                m_model->SetExposureTimeValue(next);
            } else {
                // The exposure time stays at the limit it reached, and from the next measurement
                // on only the gain is changed.
                m_model->SetExposureTimeValue(std::max(std::min(next, exposureUpper), exposureLower));
                exposurePhase = false;
            }
        } else {
            // Gain acts logarithmically, so the ratio becomes an addition: 1.5 adds ln(1.5) * 10 *
            // 0.8, about 3.2, or about 32 in raw units on an older camera. A patch that is too
            // bright gives a ratio below 1 and a negative addition.
            const double added = std::log(ratio) * 10.0 * kDamping * gainStepScale;
            const double next = gainValue + added;
            qDebug().noquote() << QStringLiteral("GainError: %1, OldValue: %2, NewValue: %3 Added: %4")
                                      .arg(ratio)
                                      .arg(gainValue)
                                      .arg(next)
                                      .arg(added);
            if (gainLower <= next && next <= gainUpper) {
                m_model->SetGainValue(next);
            } else {
                m_model->SetGainValue(std::max(std::min(next, gainUpper), gainLower));
                // Exposure and gain are now both used up, so further steps could not help. The run
                // ends after the pause with an empty text and therefore does not count as failed.
                m_running = false;
            }
        }
        QThread::msleep(kPauseMs);
    } while (m_running && std::fabs(error) >= kTolerance);
    return QString();
}
