/*
 * Measures how far one chart patch lies from its reference colour in L*a*b*, on the input or the
 * output chart, and limits chart values to 0 to 255.
 */
#include "chromafitstep_v1.h"

#include <cmath>

double ChromafitStepV1::GetError(int patch, bool deltaC, bool fromOutput)
{
    const Chart& chart = fromOutput ? *m_output : *m_input;
    const chart_matrix targets = m_checker->GetTargetRgb();
    const pixel_lab measured = m_colorSpace->RGB_To_Lab(dlib::rowm(chart, patch));
    const pixel_lab target = m_colorSpace->RGB_To_Lab(dlib::rowm(targets, patch));
    return deltaC ? m_colorSpace->DeltaC2000(measured, target) : m_colorSpace->DeltaE2000(measured, target, false);
}

void ChromafitStepV1::ClipResult()
{
    Chart& out = *m_output;
    for (long r = 0; r < out.nr(); ++r)
        for (long c = 0; c < 3; ++c) {
            const double v = out(r, c);
            // NaN fails both comparisons and so falls to the last value, 255.
            out(r, c) = (v > 0 && v < 255) ? v : (v <= 0 ? 0.0 : 255.0);
        }
}

double ChromafitStepV1::Clamp(double v)
{
    if (std::isnan(v))
        return 255.0;
    return std::fmax(0.0, std::fmin(255.0, v));
}
