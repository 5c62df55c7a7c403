#pragma once

#include "chromafitstep_v1.h"

// Gains for R, G and B that make the grey patches 19 to 21 neutral; the
// strongest channel keeps gain 1.
class WhiteBalance : public ChromafitStepV1
{
public:
    using ChromafitStepV1::ChromafitStepV1;
    void Run() override
    {
        Calculate();
        Apply();
    }
    // False when no grey patch qualifies (all clipped) or a channel sum is 0:
    // the gains are then left at 1.
    bool Calculate();
    void Apply();
    void GetWhiteBalance(double& r, double& g, double& b) const
    {
        r = m_gain[0];
        g = m_gain[1];
        b = m_gain[2];
    }
    bool IsValid() const { return m_valid; }

private:
    double m_gain[3] = {1.0, 1.0, 1.0};
    bool m_valid = true;
};
