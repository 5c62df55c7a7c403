// Colour spaces and the CIEDE2000 colour difference of the colour
// calibration. RGB values are dlib row vectors (R, G, B) on a 0 to 255 scale.
#pragma once

#include <dlib/matrix.h>

using rgb_vector = dlib::matrix<double, 1, 3>;

struct pixel_xyz
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

struct pixel_lab
{
    double L = 0.0;
    double a = 0.0;
    double b = 0.0;
};

class ColorSpace
{
public:
    double sRGB_to_RGB(double value) const;
    rgb_vector sRGB_to_RGB(const rgb_vector& value) const;
    double RGB_to_sRGB(double value) const;
    rgb_vector RGB_to_sRGB(const rgb_vector& value) const;

    pixel_xyz RGB_To_XYZ(const rgb_vector& rgb, const dlib::matrix<double, 3, 3>& m) const;
    pixel_lab XYZ_To_Lab(const pixel_xyz& xyz, const rgb_vector& whitePoint) const;

    double DeltaE2000(const pixel_lab& lab1, const pixel_lab& lab2, bool chromaOnly) const;
    double DeltaC2000(const pixel_lab& lab1, const pixel_lab& lab2) const;

    dlib::matrix<double, 3, 3> GetMatrixRGB2XYZatD65() const;
    rgb_vector GetWhitePointAtD65() const;

    // Linear RGB (0 to 255) to L*a*b* under D65: the two conversions above in a row.
    pixel_lab RGB_To_Lab(const rgb_vector& rgb) const;
};
