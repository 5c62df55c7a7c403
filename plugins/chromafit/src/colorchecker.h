// The 24-patch reference chart every fit of the colour calibration aims at:
// its target colours (linear RGB, 0 to 255, patches row by row from the
// top-left of a 6 x 4 chart) and the L*a*b* Jacobian near each target.
#pragma once

#include <dlib/matrix.h>

using chart_matrix = dlib::matrix<double, 24, 3>;

class ColorChecker
{
public:
    static constexpr int PatchCount = 24;
    static constexpr int Columns = 6;
    static constexpr int Rows = 4;

    int GetIndex80percent() const { return 19; }
    double GetBrightness80percent(bool high) const { return high ? 200.0 : 150.0; }
    chart_matrix GetTargetRgb() const;
    dlib::matrix<double, 72, 72> GetTargetFullJacobian() const;
};
