/*
 * Turns the list of corners from the search into a result with named corners, decides whether they
 * form a plausible upright chart, and hands it out both as return value and as signal.
 */
#include "colorcorrectionautochartfinder.h"

#include "colorcorrectionautochartfinder_impl.h"

ColorCorrectionAutoChartFinder::ColorCorrectionAutoChartFinder(QObject* parent)
    : QObject(parent), m_impl(new ColorCorrectionAutoChartFinderImpl)
{
    // Queued connections need the type registered to carry the result between threads.
    qRegisterMetaType<ColorCorrectionAutoChartFinderResult>("ColorCorrectionAutoChartFinderResult");
}

ColorCorrectionAutoChartFinder::~ColorCorrectionAutoChartFinder() = default;

ColorCorrectionAutoChartFinderResult ColorCorrectionAutoChartFinder::GetChartPosition(const QImage& image)
{
    const QVector<QPoint> corners = m_impl->GetChartPosition(image);
    ColorCorrectionAutoChartFinderResult result;
    if (corners.size() == 4) {
        result.topLeft = corners[0];
        result.topRight = corners[1];
        result.bottomLeft = corners[2];
        result.bottomRight = corners[3];
        bool inside = true;
        for (const QPoint& p : corners)
            inside = inside && p.x() >= 0 && p.y() >= 0 && p.x() <= image.width() && p.y() <= image.height();
        // The strict comparisons also refuse the four zero points of a failed search, since 0 < 0
        // is false.
        result.valid = inside && result.topLeft.x() < result.topRight.x() && result.topLeft.y() < result.bottomLeft.y()
            && result.topRight.y() < result.bottomRight.y() && result.bottomLeft.x() < result.bottomRight.x();
    }
    emit autoChartFinderFinished(result);
    return result;
}
