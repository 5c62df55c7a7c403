/*
 * Converts colours between encoded sRGB, linear RGB, XYZ and L*a*b*, and measures how far apart
 * two L*a*b* colours look. A measured colour goes from linear RGB through a matrix to XYZ, then
 * relative to a white point to L*a*b*, and two such results go into the difference formula.
 * Encoded values have to be linearised first, as the matrix step does not do it. The methods keep
 * no state, so they can be called in any order.
 */
#include "colorspace.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double k25Pow7 = 6103515625.0;

// Limits to 0 to 255. NaN fails the comparison and becomes 0 as well.
double clampEncoded(double r) { return r > 0 ? std::fmin(r, 255.0) : 0.0; }

} // namespace

double ColorSpace::sRGB_to_RGB(double value) const
{
    const double c = value / 255.0;
    // Dark values take the straight segment, the rest the power curve: 128 gives c = 0.502, l =
    // 0.216 and a result of about 55.
    const double l = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    return clampEncoded(255.0 * l);
}

rgb_vector ColorSpace::sRGB_to_RGB(const rgb_vector& value) const
{
    rgb_vector out;
    for (long i = 0; i < 3; ++i)
        out(0, i) = sRGB_to_RGB(value(0, i));
    return out;
}

double ColorSpace::RGB_to_sRGB(double value) const
{
    const double c = value / 255.0;
    // The threshold is 0.04045 / 12.92, the image of the other direction's break point, so both
    // functions change branch at the same colour and stay inverses.
    const double s = c <= 0.0031308049535603713 ? 12.92 * c : 1.055 * std::pow(c, 0.4166666666666667) - 0.055;
    return clampEncoded(255.0 * s);
}

rgb_vector ColorSpace::RGB_to_sRGB(const rgb_vector& value) const
{
    rgb_vector out;
    for (long i = 0; i < 3; ++i)
        out(0, i) = RGB_to_sRGB(value(0, i));
    return out;
}

pixel_xyz ColorSpace::RGB_To_XYZ(const rgb_vector& rgb, const dlib::matrix<double, 3, 3>& m) const
{
    const double r = rgb(0, 0) / 255.0, g = rgb(0, 1) / 255.0, b = rgb(0, 2) / 255.0;
    pixel_xyz xyz;
    xyz.X = 100.0 * (m(0, 0) * r + m(0, 1) * g + m(0, 2) * b);
    xyz.Y = 100.0 * (m(1, 0) * r + m(1, 1) * g + m(1, 2) * b);
    xyz.Z = 100.0 * (m(2, 0) * r + m(2, 1) * g + m(2, 2) * b);
    return xyz;
}

pixel_lab ColorSpace::XYZ_To_Lab(const pixel_xyz& xyz, const rgb_vector& whitePoint) const
{
    // The straight branch replaces the cube root near zero, where its slope grows without bound.
    // Black gives 16 / 116, which makes L exactly 0.
    auto f = [](double t) { return t > 0.008856 ? std::pow(t, 0.3333333333333333) : (903.3 * t + 16.0) / 116.0; };
    // XYZ runs to 100 while the white point is given with Y = 1, hence the factor of 100.
    const double fx = f(xyz.X / (100.0 * whitePoint(0, 0)));
    const double fy = f(xyz.Y / (100.0 * whitePoint(0, 1)));
    const double fz = f(xyz.Z / (100.0 * whitePoint(0, 2)));
    pixel_lab lab;
    lab.L = 116.0 * fy - 16.0;
    lab.a = 500.0 * (fx - fy);
    lab.b = 200.0 * (fy - fz);
    return lab;
}

double ColorSpace::DeltaE2000(const pixel_lab& lab1, const pixel_lab& lab2, bool chromaOnly) const
{
    const double c1 = std::sqrt(lab1.a * lab1.a + lab1.b * lab1.b);
    const double c2 = std::sqrt(lab2.a * lab2.a + lab2.b * lab2.b);
    const double cMean = (c1 + c2) / 2.0;
    const double cMean7 = std::pow(cMean, 7.0);
    // Close to 0.5 for greyish colours and close to 0 for saturated ones, so a is stretched by up
    // to half near the neutral axis.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + k25Pow7)));
    const double a1 = (1.0 + g) * lab1.a, a2 = (1.0 + g) * lab2.a;
    const double c1p = std::sqrt(a1 * a1 + lab1.b * lab1.b);
    const double c2p = std::sqrt(a2 * a2 + lab2.b * lab2.b);
    auto hue = [](double a, double b) {
        if (std::fabs(a) + std::fabs(b) < kEpsilon)
            return 0.0;
        double h = std::atan2(b, a);
        if (h < 0)
            h += 2.0 * kPi;
        return h;
    };
    const double h1 = hue(a1, lab1.b), h2 = hue(a2, lab2.b);
    const double dL = lab2.L - lab1.L;
    const double dC = c2p - c1p;
    const bool zeroChroma = std::fabs(c1p * c2p) < kEpsilon;
    double dh = h2 - h1;
    // Takes the short way round the hue circle: hues of 350 and 10 degrees differ by -340, which
    // becomes 20.
    if (dh > kPi)
        dh -= 2.0 * kPi;
    if (dh < -kPi)
        dh += 2.0 * kPi;
    if (zeroChroma)
        dh = 0.0;
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(dh / 2.0);
    const double lMean = (lab1.L + lab2.L) / 2.0;
    const double cpMean = (c1p + c2p) / 2.0;
    double hMean = (h1 + h2) / 2.0;
    // The plain mean of two hues on either side of zero points the opposite way: 350 and 10
    // degrees give 180, corrected to 0. For 300 and 20 degrees, 160 becomes -20, and the next step
    // lifts it to 340.
    if (std::fabs(h1 - h2) > kPi)
        hMean -= kPi;
    if (hMean < 0)
        hMean += 2.0 * kPi;
    // A grey has no hue and counts as 0, so the sum is the hue of the other colour.
    if (zeroChroma)
        hMean = h1 + h2;
    const double t = 1.0 - 0.17 * std::cos(hMean - 0.5235987755982988) + 0.24 * std::cos(2.0 * hMean)
        + 0.32 * std::cos(3.0 * hMean + 0.10471975511965977) - 0.20 * std::cos(4.0 * hMean - 1.0995574287564276);
    const double q = (hMean * 57.29577951308232 - 275.0) / 25.0;
    const double dTheta = 0.5235987755982988 * std::exp(-q * q);
    const double cpMean7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + k25Pow7));
    const double rt = -rc * std::sin(2.0 * dTheta);
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    // With chromaOnly the huge divisor makes the lightness term vanish, so only chroma and hue
    // differences remain.
    const double sl = chromaOnly ? std::numeric_limits<double>::max() : 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    const double tl = dL / sl, tc = dC / sc, th = dH / sh;
    return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

double ColorSpace::DeltaC2000(const pixel_lab& lab1, const pixel_lab& lab2) const
{
    return DeltaE2000(lab1, lab2, true);
}

dlib::matrix<double, 3, 3> ColorSpace::GetMatrixRGB2XYZatD65() const
{
    dlib::matrix<double, 3, 3> m;
    // Filled row by row. The rows add up to the white point of GetWhitePointAtD65, so RGB 255,
    // 255, 255 comes out as L = 100 with a and b at 0; change the two together.
    m = 0.4124564, 0.3575761, 0.1804375, //
        0.2126729, 0.7151522, 0.072175,  //
        0.0193339, 0.119192, 0.9503041;
    return m;
}

rgb_vector ColorSpace::GetWhitePointAtD65() const
{
    rgb_vector w;
    w = 0.95047, 1.0, 1.08883;
    return w;
}

pixel_lab ColorSpace::RGB_To_Lab(const rgb_vector& rgb) const
{
    return XYZ_To_Lab(RGB_To_XYZ(rgb, GetMatrixRGB2XYZatD65()), GetWhitePointAtD65());
}
