/*
 * Fits twelve hue and saturation parameters to a colour chart and applies them to its patches.
 * Calculate must run before Apply, which otherwise uses the neutral parameters of the constructor.
 * Both sort a colour into one of six sectors and look up its channel order and axes in kSectors,
 * so the fit's matrix and the operator must keep the same formula.
 */
#include "bc6x2.h"

#include <stdexcept>

namespace {

// Per sector: channel of the largest, middle and smallest value; primary
// axis p, secondary axis q and the sign s.
struct SSector
{
    int hi, md, lo, p, q, s;
};
const SSector kSectors[6] = {
    {0, 1, 2, 0, 1, +1}, {1, 0, 2, 2, 1, -1}, {1, 2, 0, 2, 3, +1},
    {2, 1, 0, 4, 3, -1}, {2, 0, 1, 4, 5, +1}, {0, 2, 1, 0, 5, -1},
};

} // namespace

Bc6x2::Bc6x2(ColorChecker* checker) : ChromafitStepV1(checker) { m_params = 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1; }

int Bc6x2::HueToSector6(const double& r, const double& g, const double& b)
{
    if (r >= b && r > g)
        return g < b ? 5 : 0;
    if (g >= r && g > b)
        return r > b ? 1 : 2;
    if (g <= b && r < b)
        return g > r ? 3 : 4;
    return -1;
}

// For (200, 120, 40) the sector is 0, a = 80 and b = 80; hue 0 and saturation 1 give back 200, 200
// - 80 and 200 - 80 - 80.
rgb_vector Bc6x2::Bc6x2Operator(rgb_vector rgb, const Params& p)
{
    const int sector = HueToSector6(rgb(0, 0), rgb(0, 1), rgb(0, 2));
    if (sector < 0)
        return rgb;
    const SSector& s = kSectors[sector];
    const double hi = rgb(0, s.hi), md = rgb(0, s.md), lo = rgb(0, s.lo);
    const double a = hi - md, b = md - lo;
    rgb_vector out;
    out(0, s.hi) = hi + s.s * p(s.q) * b;
    out(0, s.md) = hi - a * (s.s * p(s.p) + p(s.p + 6)) - s.s * p(s.q) * b;
    out(0, s.lo) = hi - a * (p(s.p + 6) - s.s * p(s.p)) - p(s.q + 6) * b;
    return out;
}

// Writes the operator as v + w * params, with v the largest channel, and solves for the params by
// least squares, weighted by the Jacobian. Only the first 18 patches take part, three rows each.
void Bc6x2::Calculate()
{
    const chart_matrix targets = m_checker->GetTargetRgb();
    dlib::matrix<double, 54, 1> t, v;
    dlib::matrix<double, 54, 12> w;
    w = 0;
    for (long k = 0; k < 18; ++k) {
        const double rgb[3] = {Input()(k, 0), Input()(k, 1), Input()(k, 2)};
        const int sector = HueToSector6(rgb[0], rgb[1], rgb[2]);
        if (sector < 0)
            throw std::runtime_error("Cannot determine hue sector on gray image");
        const SSector& s = kSectors[sector];
        const double hi = rgb[s.hi], a = hi - rgb[s.md], b = rgb[s.md] - rgb[s.lo];
        for (long j = 0; j < 3; ++j) {
            t(3 * k + j) = targets(k, j);
            v(3 * k + j) = hi;
        }
        w(3 * k + s.hi, s.q) = s.s * b;
        w(3 * k + s.md, s.p) = -s.s * a;
        w(3 * k + s.md, s.p + 6) = -a;
        w(3 * k + s.md, s.q) = -s.s * b;
        w(3 * k + s.lo, s.p) = s.s * a;
        w(3 * k + s.lo, s.p + 6) = -a;
        w(3 * k + s.lo, s.q + 6) = -b;
    }
    const dlib::matrix<double, 54, 54> jac = dlib::subm(m_checker->GetTargetFullJacobian(), 0, 0, 54, 54);
    m_params = dlib::pinv(jac * w) * jac * (t - v);
}

void Bc6x2::Apply()
{
    for (long k = 0; k < 24; ++k) {
        const rgb_vector out = Bc6x2Operator(dlib::rowm(Input(), k), m_params);
        for (long c = 0; c < 3; ++c)
            Output()(k, c) = Clamp(out(0, c));
    }
}
