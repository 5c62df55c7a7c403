/*
 * Offers the exposure time to a logarithmic slider: QML sees log10 positions, while m_min, m_value
 * and m_max hold the plain times. initialize() reads them from the model, setValue() writes slider
 * moves to it, and onChangedValue() takes changes that come back. The m_echo timer links these two
 * and keeps the camera's replies from moving the slider.
 */
#include "qmlexposuretime.h"

#include "colorcorrectionmodel.h"
#include "qmlslidervalue.h"

#include <QCoreApplication>

#include <cmath>

QMLExposureTime::QMLExposureTime(ColorCorrectionModel* model, QObject* parent) : QObject(parent), m_model(model)
{
    m_echo.setSingleShot(true);
}

void QMLExposureTime::setMin(double v)
{
    if (v == m_logMin)
        return;
    m_logMin = v;
    emit signalMinChanged();
}

void QMLExposureTime::setMax(double v)
{
    if (v == m_logMax)
        return;
    m_logMax = v;
    emit signalMaxChanged();
}

QString QMLExposureTime::lastError()
{
    // Reading clears the text, so each error is shown once.
    const QString e = m_lastError;
    m_lastError.clear();
    return e;
}

bool QMLExposureTime::initialize()
{
    double min = 0, value = 0, max = 0;
    if (!m_model || !m_model->GetExposureTimeRange(min, value, max))
        return false;
    m_min = min;
    m_value = value;
    m_max = max;
    if (!m_model->SetExposureTimeValue(value))
        return false;
    emit signalValueChanged();
    return true;
}

double QMLExposureTime::value()
{
    if (m_value <= 0)
        return -1;
    // A minimum of 1 or less becomes position 0, which also avoids the logarithm of 0.
    setMin(m_min <= 1 ? 0.0 : std::log10(m_min));
    setMax(std::log10(m_max));
    return std::log10(m_value);
}

void QMLExposureTime::setValue(double position)
{
    if (position <= 0)
        return;
    // Position 3 stands for a time of 1000.
    const double t = std::pow(10.0, position);
    if (std::fabs(m_value - t) <= QmlSliderValue::kWriteEpsilon)
        return;
    m_value = t;
    // Started before the write, so that a reply arriving during the call already counts as an
    // echo.
    m_echo.start(QmlSliderValue::kEchoMs);
    if (!m_model || !m_model->SetExposureTimeValue(t)) {
        m_lastError = QCoreApplication::translate("QMLExposureTime", "Couldn't set exposureTime!<br>");
        emit lastErrorChanged();
    }
}

void QMLExposureTime::onChangedValue(double value)
{
    if (value == m_value)
        return;
    const double range = std::log10(m_max) - std::log10(m_min);
    // The change as a share of the slider's length: with a range from 10 to 100000, going from
    // 1000 to 10000 gives 1/4. Values without a logarithm count as a full-length change.
    const double d =
        value > 0 && m_value > 0 && range > 0 ? std::fabs(std::log10(value) - std::log10(m_value)) / range : 1.0;
    // Stored even if the slider isn't told, so the next comparison starts from the camera's real
    // value.
    m_value = value;
    if (d > QmlSliderValue::kPassOn && !m_echo.isActive()) {
        m_echo.start(QmlSliderValue::kEchoMs);
        emit signalValueChanged();
    }
}

// A negative m_value makes value() return -1.
void QMLExposureTime::reset() { m_min = m_max = m_value = -1; }
