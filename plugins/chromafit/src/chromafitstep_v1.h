// One step of the calibration chain: an input chart, an output chart and the
// step's own parameters, fitted by Calculate() and applied by Apply().
#pragma once

#include "colorchecker.h"
#include "colorspace.h"

#include <memory>

template <int N>
class ChromafitStep
{
public:
    using Chart = dlib::matrix<double, N, 3>;

    ChromafitStep() : m_input(new Chart), m_output(new Chart)
    {
        *m_input = 0;
        *m_output = 0;
    }
    virtual ~ChromafitStep() = default;
    ChromafitStep(const ChromafitStep&) = delete;
    ChromafitStep& operator=(const ChromafitStep&) = delete;

    virtual double GetError(int patch, bool deltaC, bool fromOutput) = 0;
    virtual void Run() = 0;

    Chart& Input() { return *m_input; }
    Chart& Output() { return *m_output; }

protected:
    std::unique_ptr<Chart> m_input;
    std::unique_ptr<Chart> m_output;
};

class ChromafitStepV1 : public ChromafitStep<24>
{
public:
    explicit ChromafitStepV1(ColorChecker* checker) : m_checker(checker), m_colorSpace(new ColorSpace) {}

    double GetError(int patch, bool deltaC, bool fromOutput) override;
    // Every value of the output chart into 0 to 255 (NaN becomes 255).
    void ClipResult();

protected:
    // v clamped as fmax(0, fmin(255, v)), NaN becoming 255.
    static double Clamp(double v);

    ColorChecker* m_checker;
    std::unique_ptr<ColorSpace> m_colorSpace;
};
