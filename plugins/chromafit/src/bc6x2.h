#pragma once

#include "chromafitstep_v1.h"

// The six-axis hue and saturation operator (red, yellow, green, cyan, blue,
// magenta): P[0..5] hue, P[6..11] saturation; hue 0 and saturation 1 leave
// every colour unchanged.
class Bc6x2 : public ChromafitStepV1
{
public:
    using Params = dlib::matrix<double, 12, 1>;

    explicit Bc6x2(ColorChecker* checker);
    void Run() override
    {
        Calculate();
        Apply();
    }
    // Throws std::runtime_error when a chromatic patch is exactly neutral.
    void Calculate();
    void Apply();
    void GetBc6x2(Params& p) const { p = m_params; }

    static rgb_vector Bc6x2Operator(rgb_vector rgb, const Params& p);
    // 0 to 5, or -1 for a neutral colour.
    static int HueToSector6(const double& r, const double& g, const double& b);

private:
    Params m_params;
};
