/*
 * Declares the engine behind ChromafitV1: it owns one object per step and finds them by step type,
 * so that charts can be passed between any two. The step classes are just named here, which keeps
 * their headers out of this one but requires constructor and destructor to be defined in the
 * source file.
 */
#pragma once

#include "chromafit_v1.h"
#include "chromafitstep_v1.h"

#include <map>

class Original;
class DigitalGain;
class WhiteBalance;
class Matrix3x3;
class Bc6x2;

class ChromafitV1Impl : public Chromafit<24>
{
public:
    ChromafitV1Impl();
    ~ChromafitV1Impl() override;

    double Run() override;
    double Run(CHROMAFIT_STEP_TYPE step, CHROMAFIT_STEP_TYPE source) override;
    void GetWhiteBalance(double& r, double& g, double& b) override;
    void GetMatrix(dlib::matrix<double, 3, 3>& m) override;
    void GetBc6x2(dlib::matrix<double, 12, 1>& p) override;
    /* A constant, not fitted to the chart. */
    void GetGamma(double& gamma) override { gamma = 0.45; }
    Chart GetChart(CHROMAFIT_STEP_TYPE step) override;
    void SetChart(CHROMAFIT_STEP_TYPE step, const Chart& chart) override;
    Chart GetTargetChart() override;
    double GetError(CHROMAFIT_STEP_TYPE step, bool deltaC, bool fromOutput) override;
    double GetError(CHROMAFIT_STEP_TYPE step, int patch, bool deltaC, bool fromOutput) override;

private:
    /* Null for an unknown type. The three helpers below don't check for that, so public methods
       must do so first. */
    ChromafitStep<24>* Step(int type) const;
    void HandOver(int from, int to);
    void RunStep(int type);
    double MeanError(int type, bool deltaC, bool fromOutput);

    /* Declared before the steps, so it is destroyed after them. */
    std::unique_ptr<ColorChecker> m_checker;
    std::unique_ptr<Original> m_original;
    std::unique_ptr<DigitalGain> m_digitalGain;
    std::unique_ptr<WhiteBalance> m_whiteBalance;
    std::unique_ptr<Matrix3x3> m_matrix;
    std::unique_ptr<Bc6x2> m_bc6x2;
    std::map<int, ChromafitStep<24>*> m_steps;
};
