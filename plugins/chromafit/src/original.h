#pragma once

#include "chromafitstep_v1.h"

// The measured chart, scaled and clamped: the start of the chain.
class Original : public ChromafitStepV1
{
public:
    Original(ColorChecker* checker, double scale) : ChromafitStepV1(checker), m_scale(scale) {}
    void Run() override { Apply(); }
    void Apply();

private:
    double m_scale;
};
