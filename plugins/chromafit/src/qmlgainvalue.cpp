/*
 * Converts between the camera's gain and a slider position from 0 to 1. initialize() takes the
 * range and the current gain from the model; after that setValue() carries slider moves to the
 * camera and onChangedValue() takes in the camera's changes. Both start the same timer, which
 * keeps the answer to a move from pushing the slider again.
 */
#include "qmlgainvalue.h"

#include "colorcorrectionmodel.h"
#include "qmlslidervalue.h"

#include <QCoreApplication>

#include <cmath>

QMLGainvalue::QMLGainvalue(ColorCorrectionModel* model, QObject* parent) : QObject(parent), m_model(model)
{
    m_echo.setSingleShot(true);
}

QString QMLGainvalue::lastError()
{
    const QString e = m_lastError;
    m_lastError.clear();
    return e;
}

bool QMLGainvalue::initialize()
{
    double min = 0, value = 0, max = 0;
    if (!m_model || !m_model->GetGainRange(min, value, max))
        return false;
    m_min = min;
    m_value = value;
    m_max = max;
    if (!m_model->SetGainValue(value))
        return false;
    emit signalValueChanged();
    return true;
}

double QMLGainvalue::value() const
{
    if (m_value < 0)
        return -1;
    // An empty range shows the slider at its start.
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0;
}

void QMLGainvalue::setValue(double position)
{
    if (position < 0)
        return;
    // With a gain range of 100 to 300, position 0.25 gives 0.25 * 200 + 100 = 150.
    const double g = position * (m_max - m_min) + m_min;
    if (std::fabs(m_value - g) <= QmlSliderValue::kWriteEpsilon)
        return;
    m_value = g;
    // Started before the write, so that an answer arriving during SetGainValue() already finds the
    // timer running.
    m_echo.start(QmlSliderValue::kEchoMs);
    if (!m_model || !m_model->SetGainValue(g)) {
        m_lastError = QCoreApplication::translate("QMLGainvalue", "Couldn't set gain value!<br>");
        emit lastErrorChanged();
    }
}

void QMLGainvalue::onChangedValue(double value)
{
    if (value == m_value)
        return;
    const double d = m_max > m_min ? std::fabs(m_value - value) / (m_max - m_min) : 1.0;
    // Stored even when no notice goes out, so the next read of value() is current. Over a range of
    // 100 to 300, a change from 150 to 150.5 is 0.0025 and stays quiet, while 151 is 0.005 and
    // passes.
    m_value = value;
    if (d > QmlSliderValue::kPassOn && !m_echo.isActive()) {
        m_echo.start(QmlSliderValue::kEchoMs);
        emit signalValueChanged();
    }
}

void QMLGainvalue::reset() { m_min = m_max = m_value = -1; }
