// The calibration engine: a chain of five steps that turns the measured
// chart into white balance gains, a colour matrix, six-axis hue and
// saturation values and a gamma.
#pragma once

#include <dlib/matrix.h>

#include <memory>

enum CHROMAFIT_STEP_TYPE
{
    STEP_ORIGINAL = 0,
    STEP_DIGITAL_GAIN = 1,
    STEP_WHITE_BALANCE = 2,
    STEP_MATRIX3X3 = 3,
    STEP_BC6X2 = 4
};

template <int N>
class Chromafit
{
public:
    using Chart = dlib::matrix<double, N, 3>;

    virtual ~Chromafit() = default;
    // The whole chain; the mean CIEDE2000 error of the last step's output.
    virtual double Run() = 0;
    // One step on the output of another; -1 for an unknown step.
    virtual double Run(CHROMAFIT_STEP_TYPE step, CHROMAFIT_STEP_TYPE source) = 0;
    virtual void GetWhiteBalance(double& r, double& g, double& b) = 0;
    virtual void GetMatrix(dlib::matrix<double, 3, 3>& m) = 0;
    virtual void GetBc6x2(dlib::matrix<double, 12, 1>& p) = 0;
    virtual void GetGamma(double& gamma) = 0;
    virtual Chart GetChart(CHROMAFIT_STEP_TYPE step) = 0;
    virtual void SetChart(CHROMAFIT_STEP_TYPE step, const Chart& chart) = 0;
    virtual Chart GetTargetChart() = 0;
    virtual double GetError(CHROMAFIT_STEP_TYPE step, bool deltaC, bool fromOutput) = 0;
    virtual double GetError(CHROMAFIT_STEP_TYPE step, int patch, bool deltaC, bool fromOutput) = 0;
};

class ChromafitV1Impl;

class ChromafitV1 : public Chromafit<24>
{
public:
    ChromafitV1();
    ~ChromafitV1() override;

    double Run() override;
    double Run(CHROMAFIT_STEP_TYPE step, CHROMAFIT_STEP_TYPE source) override;
    void GetWhiteBalance(double& r, double& g, double& b) override;
    void GetMatrix(dlib::matrix<double, 3, 3>& m) override;
    void GetBc6x2(dlib::matrix<double, 12, 1>& p) override;
    void GetGamma(double& gamma) override;
    Chart GetChart(CHROMAFIT_STEP_TYPE step) override;
    void SetChart(CHROMAFIT_STEP_TYPE step, const Chart& chart) override;
    Chart GetTargetChart() override;
    double GetError(CHROMAFIT_STEP_TYPE step, bool deltaC, bool fromOutput) override;
    double GetError(CHROMAFIT_STEP_TYPE step, int patch, bool deltaC, bool fromOutput) override;

private:
    std::unique_ptr<ChromafitV1Impl> m_impl;
};
