#pragma once

#include "chromafitstep_v1.h"

// A 3 x 3 colour matrix whose rows sum to 1 (neutral colours stay neutral),
// fitted to the chromatic patches in linearised L*a*b*.
class Matrix3x3 : public ChromafitStepV1
{
public:
    explicit Matrix3x3(ColorChecker* checker);
    void Run() override
    {
        Calculate();
        Apply();
    }
    void Calculate();
    void Apply();
    void GetMatrix(dlib::matrix<double, 3, 3>& m) const { m = m_matrix; }

private:
    dlib::matrix<double, 3, 3> m_matrix;
};
