/*
 * Couples a spin box and a slider that works in one of two modes. In linear mode the calls go to
 * DoubleComboSlider or straight to the slider; in logarithmic mode the slider holds only
 * positions, and the integer range and its logarithms are kept in members here. Setting a range
 * recomputes logScale, which both transform methods read. A value set by code is kept aside as
 * pending, because the trip through a position loses precision.
 */
#include "Widgetry/TwoModeDoubleComboSlider.h"

#include <algorithm>
#include <cmath>

TwoModeDoubleComboSlider::TwoModeDoubleComboSlider(QWidget* parent, ETwoModeDoubleComboSliderMode mode)
    : DoubleComboSlider(parent), sliderMode(mode)
{
    connect(spinBox, &QDoubleSpinBox::editingFinished, this, &TwoModeDoubleComboSlider::onSpinBoxEditingFinished);
    connect(slider, &QSlider::valueChanged, this, &TwoModeDoubleComboSlider::onSliderValueChanged);
    // A value set on the position the slider already had changes nothing and
    // is not reported by the slider; the user's next move is the user's
    // value, not that one.
    connect(slider, &QSlider::actionTriggered, this, [this] { pendingIntValueSet = false; });
    // Drops every connection made to this signal so far, so that a step runs only the handler
    // connected next; done after that connect, it would drop that one too.
    disconnect(spinBox, &ZeltoQtDoubleSpinBox::stepTriggered, nullptr, nullptr);
    connect(spinBox, &ZeltoQtDoubleSpinBox::stepTriggered, this, &TwoModeDoubleComboSlider::onSpinBoxStepTriggered);
}

namespace {
// The logarithm of a range end: ends below 1 (an exposure alias may start
// at 0) count as 1, so the mapping stays finite for every range.
double logOf(double value) { return std::log2(std::max(value, 1.0)); }
} // namespace

// With a range of 1 to 1024 on positions 0 to 1000, logScale is 0.01 and 32 maps to 5 / 0.01 =
// position 500.
double TwoModeDoubleComboSlider::transformLogarithmic(double value) const
{
    // An empty range (or none set yet) has every value at the first position.
    if (!(logScale > 0.0))
        return positionMinimum;
    const double position = (logOf(value) - logMinimum) / logScale + positionMinimum;
    return qBound<double>(positionMinimum, position, positionMaximum);
}

double TwoModeDoubleComboSlider::transformLinear(double position) const
{
    const double v = std::exp2(std::fma(position - positionMinimum, logScale, logMinimum));
    return qBound<double>(logIntMinimum, v, logIntMaximum);
}

void TwoModeDoubleComboSlider::updateScale()
{
    // Setting one end on its own can leave the minimum above the maximum for a while; the scale is
    // then 0 instead of negative, which transformLogarithmic catches before it divides.
    logScale = std::max(0.0, (logMaximum - logMinimum) / static_cast<double>(positionMaximum - positionMinimum));
}

void TwoModeDoubleComboSlider::setIntMinimum(int min)
{
    if (!logarithmic())
        return DoubleComboSlider::setIntMinimum(min);
    logIntMinimum = min;
    logMinimum = logOf(min);
    updateScale();
    // The slider's own range stays on positions and reports nothing here, so the new limits are
    // announced by hand.
    emit rangeChanged(min, logIntMaximum);
    updateToolTip();
}

void TwoModeDoubleComboSlider::setIntMaximum(int max)
{
    if (!logarithmic())
        return DoubleComboSlider::setIntMaximum(max);
    logIntMaximum = max;
    logMaximum = logOf(max);
    updateScale();
    emit rangeChanged(logIntMinimum, max);
    updateToolTip();
}

void TwoModeDoubleComboSlider::setIntRange(int min, int max)
{
    if (!logarithmic())
        return DoubleComboSlider::setIntRange(min, max);
    logIntMinimum = min;
    logIntMaximum = max;
    logMinimum = logOf(min);
    logMaximum = logOf(max);
    updateScale();
    emit rangeChanged(min, max);
    updateToolTip();
}

void TwoModeDoubleComboSlider::setIntValue(int value)
{
    if (!logarithmic())
        return DoubleComboSlider::setIntValue(value);
    // Marked before the slider moves, since setValue runs onSliderValueChanged before it returns.
    // On positions 0 to 1000 for 1 to 1024, 100 is cut to position 664, which reads back as 99;
    // the pending value lets 100 be reported.
    pendingIntValueSet = true;
    pendingIntValue = value;
    slider->setValue(static_cast<int>(transformLogarithmic(value)));
}

void TwoModeDoubleComboSlider::onSliderValueChanged(int val)
{
    if (!logarithmic()) {
        emit valueChanged(val);
        return;
    }
    if (pendingIntValueSet) {
        pendingIntValueSet = false;
        emit valueChanged(pendingIntValue);
        return;
    }
    emit valueChanged(static_cast<int>(transformLinear(val)));
}

int TwoModeDoubleComboSlider::intValue()
{
    if (!logarithmic())
        return slider->value();
    if (pendingIntValueSet) {
        pendingIntValueSet = false;
        return pendingIntValue;
    }
    return static_cast<int>(transformLinear(slider->value()));
}

int TwoModeDoubleComboSlider::intMinimum() const { return logarithmic() ? logIntMinimum : slider->minimum(); }

int TwoModeDoubleComboSlider::intMaximum() const { return logarithmic() ? logIntMaximum : slider->maximum(); }

int TwoModeDoubleComboSlider::trimSliderValue(int value)
{
    if (!logarithmic())
        return DoubleComboSlider::trimSliderValue(value);
    // Rounds down to the grid that starts at the minimum: with minimum 10 and increment 4, 21
    // becomes 21 - 11 % 4 = 18. An increment of 0 must not reach the modulo.
    if (slider->singleStep() != 0 && intIncrement != 0)
        return static_cast<int>(value - (static_cast<qint64>(value) - logIntMinimum) % intIncrement);
    return value;
}

bool TwoModeDoubleComboSlider::checkIfLimitsChanged(int min, int max, int increment)
{
    return min != intMinimum() || max != intMaximum() || increment != intIncrement;
}

void TwoModeDoubleComboSlider::setRangeStepAndIncrement(double minRangeLimit, double maxRangeLimit, int increment)
{
    DoubleComboSlider::setRangeStepAndIncrement(minRangeLimit, maxRangeLimit, increment);
}

void TwoModeDoubleComboSlider::setRangeStepAndIncrement(int minIntRangeLimit, int maxIntRangeLimit, int increment)
{
    setIntRange(minIntRangeLimit, maxIntRangeLimit);
    setIntIncrement(increment);
    setPageStep();
}

void TwoModeDoubleComboSlider::initControls(double minRangeLimit, double maxRangeLimit, int value, int minIntRangeLimit,
                                            int maxIntRangeLimit, int increment)
{
    if (!logarithmic())
        return DoubleComboSlider::initControls(minRangeLimit, maxRangeLimit, value, minIntRangeLimit, maxIntRangeLimit,
                                               increment);
    setRange(minRangeLimit, maxRangeLimit);
    slider->setSingleStep(1);
    slider->setRange(positionMinimum, positionMaximum);
    // Has to come before setIntValue, which needs the new logScale to find its position.
    setRangeStepAndIncrement(minIntRangeLimit, maxIntRangeLimit, increment);
    setIntValue(value);
}

void TwoModeDoubleComboSlider::onSpinBoxStepTriggered(int val)
{
    if (!logarithmic())
        return DoubleComboSlider::onSpinBoxStepTriggered(val);
    const double v = spinBox->value();
    // A step is one percent of the value, and a change smaller than 1 is enlarged by 1. Stepping
    // 1000 by -1 gives c = -10, t = 990.5 and the value 990; stepping 50 by -1 gives c = -0.5,
    // then -1.5, and t = 49.
    double c = v * 0.01 * val;
    if (std::fabs(c) < 1.0)
        c = c >= 0 ? c + 1 : c - 1;
    const double t = v + c + 0.5;
    slider->setValue(static_cast<int>(transformLogarithmic(t)));
    setValue(c >= 0 ? std::ceil(t) : std::floor(t));
    updateEnabled = true;
}

void TwoModeDoubleComboSlider::onSpinBoxEditingFinished() { emit editingFinished(); }
