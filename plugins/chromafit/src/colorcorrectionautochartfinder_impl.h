#pragma once

#include <dlib/matrix.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QVector>

// The steps of the chart finder: a template of nine chromatic patches matched
// by their R/G and B/G ratios at several scales, patch centres refined on the
// green channel, a bilinear grid through them and the corners extrapolated.
class ColorCorrectionAutoChartFinderImpl
{
public:
    using RatioMap = dlib::matrix<float>;

    // Top-left, top-right, bottom-left, bottom-right, in the image's pixels.
    QVector<QPoint> GetChartPosition(QImage image);

    QImage boxFilter(QImage image, int radius);
    QImage killAllChannelBut(QColor mask, QImage image);
    RatioMap divideQImage(QImage a, QImage b);
    QVector<QPoint> getInitialRegressionPatches(QImage image);
    QVector<QPoint> getAllPatchCenter(QImage image, QVector<QPoint> nine);
    QPoint findPatchCenter(QImage image, QPoint p, double radius, int sign, int start);
    float reverseWeightedSum(QImage image, QPoint p, int dy, int dx, int n);
    dlib::matrix<float, 0, 1> buildPatchMatrix(QVector<QPoint> points, bool xs);
    QVector<QPoint> getColorCheckerCorners(QVector<QPoint> centres);
    void checkError(float& sum, float scale, int max);
};
