#pragma once

#include "chromafitstep_v1.h"

// One gain for all channels that brings the 80 % grey patch to its brightness target.
class DigitalGain : public ChromafitStepV1
{
public:
    using ChromafitStepV1::ChromafitStepV1;
    void Run() override
    {
        Calculate();
        Apply();
    }
    void Calculate();
    void Apply();
    void GetDigitalGain(double& gain) const { gain = m_gain; }

private:
    double m_gain = 1.0;
};
