/*
 * Runs the calibration steps in order by copying charts from one step to the next. A chart enters
 * through SetChart, each step works on the output handed to it, and the getters read the results
 * from the step that produced them. The error of a run is the mean over the 24 patches of the last
 * step. The public class at the end forwards each call to this engine.
 */
#include "chromafit_v1_impl.h"

#include "bc6x2.h"
#include "digitalgain.h"
#include "matrix3x3.h"
#include "original.h"
#include "whitebalance.h"

#include <stdexcept>

// The steps get the checker's raw pointer, so it must exist before them; members are built in the
// order of their declaration, whatever the order in this list.
ChromafitV1Impl::ChromafitV1Impl()
    : m_checker(new ColorChecker)
    , m_original(new Original(m_checker.get(), 1.0))
    , m_digitalGain(new DigitalGain(m_checker.get()))
    , m_whiteBalance(new WhiteBalance(m_checker.get()))
    , m_matrix(new Matrix3x3(m_checker.get()))
    , m_bc6x2(new Bc6x2(m_checker.get()))
{
    m_steps[STEP_ORIGINAL] = m_original.get();
    m_steps[STEP_DIGITAL_GAIN] = m_digitalGain.get();
    m_steps[STEP_WHITE_BALANCE] = m_whiteBalance.get();
    m_steps[STEP_MATRIX3X3] = m_matrix.get();
    m_steps[STEP_BC6X2] = m_bc6x2.get();
}

ChromafitV1Impl::~ChromafitV1Impl() = default;

ChromafitStep<24>* ChromafitV1Impl::Step(int type) const
{
    const auto it = m_steps.find(type);
    return it == m_steps.end() ? nullptr : it->second;
}

void ChromafitV1Impl::HandOver(int from, int to)
{
    // Output is preset along with input, so until the step runs GetChart shows the chart it was
    // handed, not a result of an earlier run.
    Step(to)->Input() = Step(from)->Output();
    Step(to)->Output() = Step(from)->Output();
}

void ChromafitV1Impl::RunStep(int type)
{
    Step(type)->Run();
    // Gains from grey patches that are all clipped, or a channel without
    // signal, would be infinite: nothing sensible can be written then.
    if (type == STEP_WHITE_BALANCE && !m_whiteBalance->IsValid())
        throw std::runtime_error("The grey patches give no white balance: the image is too bright or too dark");
}

double ChromafitV1Impl::MeanError(int type, bool deltaC, bool fromOutput)
{
    double sum = 0;
    for (int p = 0; p < 24; ++p)
        sum += Step(type)->GetError(p, deltaC, fromOutput);
    return sum / 24.0;
}

double ChromafitV1Impl::Run()
{
    RunStep(STEP_ORIGINAL);
    HandOver(STEP_ORIGINAL, STEP_DIGITAL_GAIN);
    RunStep(STEP_DIGITAL_GAIN);
    // White balance starts again from the original chart, not from the digital gain output.
    // Digital gain is thus a side branch: its chart can be read, but it doesn't feed the matrix or
    // the six-axis step. If white balance throws, those two keep the state of an earlier run.
    HandOver(STEP_ORIGINAL, STEP_WHITE_BALANCE);
    RunStep(STEP_WHITE_BALANCE);
    HandOver(STEP_WHITE_BALANCE, STEP_MATRIX3X3);
    RunStep(STEP_MATRIX3X3);
    HandOver(STEP_MATRIX3X3, STEP_BC6X2);
    RunStep(STEP_BC6X2);
    return MeanError(STEP_BC6X2, false, true);
}

double ChromafitV1Impl::Run(CHROMAFIT_STEP_TYPE step, CHROMAFIT_STEP_TYPE source)
{
    if (!Step(step) || !Step(source))
        return -1;
    // The original step has no predecessor and keeps the input given by SetChart; its source must
    // exist but is not used. For the others the source is free: matrix from original fits without
    // white balance. A step that is its own source works on its last output.
    if (step != STEP_ORIGINAL)
        HandOver(source, step);
    RunStep(step);
    return MeanError(step, false, true);
}

void ChromafitV1Impl::GetWhiteBalance(double& r, double& g, double& b) { m_whiteBalance->GetWhiteBalance(r, g, b); }

void ChromafitV1Impl::GetMatrix(dlib::matrix<double, 3, 3>& m) { m_matrix->GetMatrix(m); }

void ChromafitV1Impl::GetBc6x2(dlib::matrix<double, 12, 1>& p) { m_bc6x2->GetBc6x2(p); }

ChromafitV1Impl::Chart ChromafitV1Impl::GetChart(CHROMAFIT_STEP_TYPE step)
{
    Chart chart;
    // A dlib matrix starts with undefined elements; this fills all of them, so an unknown step
    // yields a chart of zeros.
    chart = 0;
    if (ChromafitStep<24>* s = Step(step))
        chart = s->Output();
    return chart;
}

void ChromafitV1Impl::SetChart(CHROMAFIT_STEP_TYPE step, const Chart& chart)
{
    if (ChromafitStep<24>* s = Step(step)) {
        // Run never writes the input of the original step, so a measured chart has to be put there
        // through this method before a run.
        s->Input() = chart;
        s->Output() = chart;
    }
}

ChromafitV1Impl::Chart ChromafitV1Impl::GetTargetChart() { return m_checker->GetTargetRgb(); }

double ChromafitV1Impl::GetError(CHROMAFIT_STEP_TYPE step, bool deltaC, bool fromOutput)
{
    return Step(step) ? MeanError(step, deltaC, fromOutput) : -1;
}

double ChromafitV1Impl::GetError(CHROMAFIT_STEP_TYPE step, int patch, bool deltaC, bool fromOutput)
{
    return Step(step) ? Step(step)->GetError(patch, deltaC, fromOutput) : -1;
}

ChromafitV1::ChromafitV1() : m_impl(new ChromafitV1Impl) {}
// Defined here because the unique_ptr needs the complete engine class to delete it.
ChromafitV1::~ChromafitV1() = default;
double ChromafitV1::Run() { return m_impl->Run(); }
double ChromafitV1::Run(CHROMAFIT_STEP_TYPE step, CHROMAFIT_STEP_TYPE source) { return m_impl->Run(step, source); }
void ChromafitV1::GetWhiteBalance(double& r, double& g, double& b) { m_impl->GetWhiteBalance(r, g, b); }
void ChromafitV1::GetMatrix(dlib::matrix<double, 3, 3>& m) { m_impl->GetMatrix(m); }
void ChromafitV1::GetBc6x2(dlib::matrix<double, 12, 1>& p) { m_impl->GetBc6x2(p); }
void ChromafitV1::GetGamma(double& gamma) { m_impl->GetGamma(gamma); }
ChromafitV1::Chart ChromafitV1::GetChart(CHROMAFIT_STEP_TYPE step) { return m_impl->GetChart(step); }
void ChromafitV1::SetChart(CHROMAFIT_STEP_TYPE step, const Chart& chart) { m_impl->SetChart(step, chart); }
ChromafitV1::Chart ChromafitV1::GetTargetChart() { return m_impl->GetTargetChart(); }
double ChromafitV1::GetError(CHROMAFIT_STEP_TYPE step, bool deltaC, bool fromOutput)
{
    return m_impl->GetError(step, deltaC, fromOutput);
}
double ChromafitV1::GetError(CHROMAFIT_STEP_TYPE step, int patch, bool deltaC, bool fromOutput)
{
    return m_impl->GetError(step, patch, deltaC, fromOutput);
}
