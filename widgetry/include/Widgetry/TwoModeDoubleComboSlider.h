#pragma once

#include "Widgetry/ComboSlider.h"

// A DoubleComboSlider whose slider is linear (slider value = integer value)
// or logarithmic (positions 0..100000 mapped through base-2 logarithms onto
// the integer range).
class WIDGETRY_EXPORT TwoModeDoubleComboSlider : public DoubleComboSlider
{
    Q_OBJECT
public:
    enum ETwoModeDoubleComboSliderMode
    {
        Linear = 0,
        Logarithmic = 1
    };
    Q_ENUM(ETwoModeDoubleComboSliderMode)

    TwoModeDoubleComboSlider(QWidget* parent, ETwoModeDoubleComboSliderMode mode);

    ETwoModeDoubleComboSliderMode mode() const { return sliderMode; }
    int trimSliderValue(int value);
    bool checkIfLimitsChanged(double min, double max, int increment)
    {
        return DoubleComboSlider::checkIfLimitsChanged(min, max, increment);
    }
    bool checkIfLimitsChanged(int min, int max, int increment);
    int intMinimum() const;
    int intMaximum() const;
    int intValue();
    double transformLogarithmic(double value) const;
    double transformLinear(double position) const;

signals:
    void editingFinished();
    void valueChanged(int value);

public slots:
    void setIntValue(int value) override;
    void setIntMinimum(int min) override;
    void setIntMaximum(int max) override;
    void setIntRange(int min, int max) override;
    void setMode(ETwoModeDoubleComboSliderMode value) { sliderMode = value; }
    void setRangeStepAndIncrement(double minRangeLimit, double maxRangeLimit, int intIncrement) override;
    void setRangeStepAndIncrement(int minIntRangeLimit, int maxIntRangeLimit, int intIncrement) override;
    void initControls(double minRangeLimit, double maxRangeLimit, int value, int minIntRangeLimit, int maxIntRangeLimit,
                      int intIncrement) override;
    void onSpinBoxStepTriggered(int val);

private slots:
    void onSpinBoxEditingFinished();
    void onSliderValueChanged(int val);

private:
    bool logarithmic() const { return sliderMode == Logarithmic; }
    void updateScale();

    ETwoModeDoubleComboSliderMode sliderMode;
    int logIntMinimum = 0;
    int logIntMaximum = 0;
    double logMinimum = 0.0;
    double logMaximum = 0.0;
    int positionMinimum = 0;
    int positionMaximum = 100000;
    double logScale = 0.0;
    bool pendingIntValueSet = false;
    int pendingIntValue = 0;
};
