#include "Widgetry/TwoModeDoubleComboSlider.h"

#include <cmath>

TwoModeDoubleComboSlider::TwoModeDoubleComboSlider(QWidget* parent, ETwoModeDoubleComboSliderMode mode)
    : DoubleComboSlider(parent), sliderMode(mode)
{
    connect(spinBox, &QDoubleSpinBox::editingFinished, this, &TwoModeDoubleComboSlider::onSpinBoxEditingFinished);
    connect(slider, &QSlider::valueChanged, this, &TwoModeDoubleComboSlider::onSliderValueChanged);
    disconnect(spinBox, &ZeltoQtDoubleSpinBox::stepTriggered, nullptr, nullptr);
    connect(spinBox, &ZeltoQtDoubleSpinBox::stepTriggered, this, &TwoModeDoubleComboSlider::onSpinBoxStepTriggered);
}

double TwoModeDoubleComboSlider::transformLogarithmic(double value) const
{
    return (std::log2(value) - logMinimum) / logScale + positionMinimum;
}

double TwoModeDoubleComboSlider::transformLinear(double position) const
{
    const double v = std::exp2(std::fma(position - positionMinimum, logScale, logMinimum));
    return qBound<double>(logIntMinimum, v, logIntMaximum);
}

void TwoModeDoubleComboSlider::updateScale()
{
    logScale = (logMaximum - logMinimum) / static_cast<double>(positionMaximum - positionMinimum);
}

void TwoModeDoubleComboSlider::setIntMinimum(int min)
{
    if (!logarithmic())
        return DoubleComboSlider::setIntMinimum(min);
    logIntMinimum = min;
    logMinimum = std::log2(min);
    updateScale();
    emit rangeChanged(min, logIntMaximum);
    updateToolTip();
}

void TwoModeDoubleComboSlider::setIntMaximum(int max)
{
    if (!logarithmic())
        return DoubleComboSlider::setIntMaximum(max);
    logIntMaximum = max;
    logMaximum = std::log2(max);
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
    logMinimum = std::log2(min);
    logMaximum = std::log2(max);
    updateScale();
    emit rangeChanged(min, max);
    updateToolTip();
}

void TwoModeDoubleComboSlider::setIntValue(int value)
{
    if (!logarithmic())
        return DoubleComboSlider::setIntValue(value);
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
    setRangeStepAndIncrement(minIntRangeLimit, maxIntRangeLimit, increment);
    setIntValue(value);
}

void TwoModeDoubleComboSlider::onSpinBoxStepTriggered(int val)
{
    if (!logarithmic())
        return DoubleComboSlider::onSpinBoxStepTriggered(val);
    const double v = spinBox->value();
    double c = v * 0.01 * val;
    if (std::fabs(c) < 1.0)
        c = c >= 0 ? c + 1 : c - 1;
    const double t = v + c + 0.5;
    slider->setValue(static_cast<int>(transformLogarithmic(t)));
    setValue(c >= 0 ? std::ceil(t) : std::floor(t));
    updateEnabled = true;
}

void TwoModeDoubleComboSlider::onSpinBoxEditingFinished() { emit editingFinished(); }
