/*
 * Cuts a chart outline into 24 trimmed cells and takes one median colour per cell from a camera
 * image. Moving the outline just marks cells and values as stale; the measuring methods rebuild
 * the cells when they need them. A second path refreshes one grey patch in the same stored colours
 * and derives a brightness and a rate from it. It leaves the set marked stale, so a full
 * measurement must come before the whole set can be read again.
 */
#include "chartdiscriminator.h"

#include <Zelto/ZeltoImage.h>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Cells are stored row by row, so 19 = 3 * 6 + 1 is the second patch of the bottom row.
constexpr int kGreyPatch = 19;

QPointF intersect(const QLineF& a, const QLineF& b)
{
    QPointF p;
    // Lines that cross beyond their end points still give that crossing; without one, as for
    // parallel lines, the corner becomes (0, 0).
    if (a.intersects(b, &p) == QLineF::NoIntersection)
        return QPointF(0, 0);
    return p;
}

} // namespace

ChartDiscriminator::ChartDiscriminator(int percent) : m_percent(percent) {}

ChartDiscriminator::~ChartDiscriminator() = default;

void ChartDiscriminator::setGridPosition(const CTrapezoid& position)
{
    m_grid = position;
    m_cellsStale = true;
    m_valuesStale = true;
}

bool ChartDiscriminator::updateChartPositions()
{
    const QPointF p1 = m_grid.getTopLeft(), p2 = m_grid.getTopRight(), p3 = m_grid.getBottomLeft(),
                  p4 = m_grid.getBottomRight();
    // Margin cut from each side of a cell, as a share of its width or height. At 50 percent it is
    // 0.25, so the first cell, 0 to 0.1667 across, is measured from 0.0417 to 0.125.
    const double inset = (100.0 - m_percent) / 100.0 * 0.5;
    auto vertical = [&](double u) { return QLineF(p1 + u * (p2 - p1), p3 + u * (p4 - p3)); };
    auto horizontal = [&](double t) { return QLineF(p1 + t * (p3 - p1), p2 + t * (p4 - p2)); };
    m_cells.clear();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 6; ++j) {
            const double u0 = j / 6.0, u1 = (j + 1) / 6.0;
            const double uL = u0 + (u1 - u0) * inset, uR = u1 - (u1 - u0) * inset;
            const double t0 = i / 4.0, t1 = (i + 1) / 4.0;
            const double tT = t0 + inset * (t1 - t0), tB = t1 - inset * (t1 - t0);
            m_cells.append(CTrapezoid(
                intersect(horizontal(tT), vertical(uL)).toPoint(), intersect(horizontal(tT), vertical(uR)).toPoint(),
                intersect(horizontal(tB), vertical(uL)).toPoint(), intersect(horizontal(tB), vertical(uR)).toPoint()));
        }
    }
    m_cellsStale = false;
    return true;
}

void ChartDiscriminator::getChartPositions(QVector<CTrapezoid>& out)
{
    if (m_cellsStale)
        updateChartPositions();
    out += m_cells;
}

// One above the largest pixel value: 8 bits give 256, so 255 scales to 0.996. It reads pixel (0,
// 0), so callers check the image first.
int ChartDiscriminator::maxValueOf(const Zelto::CZeltoImage* image) { return 1 << image->GetPixelData(0, 0).BitDepth; }

bool ChartDiscriminator::getColorPatchValue(const CTrapezoid& cell, const Zelto::CZeltoImage* image, int maxValue,
                                            QColor& colour) const
{
    if (!image || !image->IsValid() || maxValue <= 0)
        return false;
    const QPolygon polygon = cell.toPolygon();
    const QRect r = polygon.boundingRect();
    const int width = int(image->GetWidth()), height = int(image->GetHeight());
    std::vector<rgb16> pixels;
    for (int y = r.top(); y < r.bottom(); ++y) {
        for (int x = r.left(); x < r.right(); ++x) {
            // Pixels outside the image have no value.
            if (x < 0 || y < 0 || x >= width || y >= height || !polygon.containsPoint(QPoint(x, y), Qt::OddEvenFill))
                continue;
            const Zelto::SPixelData d = image->GetPixelData(uint32_t(x), uint32_t(y));
            rgb16 p;
            p.R = d.Data[0];
            p.G = d.PixelDataType == Zelto::SPixelData::PixelDataType_RGB
                    || d.PixelDataType == Zelto::SPixelData::PixelDataType_RGBA
                ? d.Data[1]
                : d.Data[0];
            p.B = d.PixelDataType == Zelto::SPixelData::PixelDataType_RGB
                    || d.PixelDataType == Zelto::SPixelData::PixelDataType_RGBA
                ? d.Data[2]
                : d.Data[0];
            pixels.push_back(p);
        }
    }
    // A cell needs at least 24 counted pixels; with fewer, the caller's colour stays untouched.
    if (pixels.size() <= 23)
        return false;
    const auto middle = pixels.begin() + long(pixels.size() / 2);
    // The median goes by the largest channel, and all three channels come from that one pixel, so
    // a few extreme pixels hardly matter and no mixed colour arises.
    std::nth_element(pixels.begin(), middle, pixels.end());
    colour.setRedF(middle->R / maxValue);
    colour.setGreenF(middle->G / maxValue);
    colour.setBlueF(middle->B / maxValue);
    return true;
}

bool ChartDiscriminator::updateColorPatchValues(Zelto::CZeltoImage* image)
{
    if (!image || !image->IsValid())
        return !m_valuesStale;
    const int maxValue = maxValueOf(image);
    if (m_cellsStale)
        updateChartPositions();
    m_values.clear();
    for (const CTrapezoid& cell : qAsConst(m_cells)) {
        QColor colour;
        // A cell without a colour is skipped, not filled in, so an index is sure to match its
        // patch just when all 24 are present.
        if (getColorPatchValue(cell, image, maxValue, colour))
            m_values.append(colour);
    }
    if (!m_values.isEmpty())
        m_valuesStale = false;
    return !m_valuesStale;
}

void ChartDiscriminator::getColorPatchValues(QVector<QColor>& out) const
{
    if (!m_valuesStale)
        out += m_values;
}

bool ChartDiscriminator::update80PercentGrayPatchValue(Zelto::CZeltoImage* image)
{
    bool result = false;
    // The first call measures the whole chart; later ones replace the grey patch alone. A set of
    // any other size fails here until updateColorPatchValues yields all 24.
    if (m_values.isEmpty()) {
        result = updateColorPatchValues(image) && m_values.size() == 24;
    } else if (m_values.size() == 24 && image && image->IsValid()) {
        if (m_cellsStale)
            updateChartPositions();
        QColor colour;
        if (getColorPatchValue(m_cells[kGreyPatch], image, maxValueOf(image), colour)) {
            m_values[kGreyPatch] = colour;
            result = true;
        }
    }
    m_greyInvalid = !result;
    // The other patches may stem from an earlier image, so getColorPatchValues gives nothing until
    // the next full measurement.
    m_valuesStale = true;
    return result;
}

int ChartDiscriminator::get80PercentGrayPatchBrightness() const
{
    if (m_greyInvalid || m_values.size() <= kGreyPatch)
        return 0;
    const QColor& c = m_values[kGreyPatch];
    return int(std::max({c.redF(), c.greenF(), c.blueF()}) * 255);
}

double ChartDiscriminator::get80PercentGrayPatch150DnHitRate() const
{
    if (m_greyInvalid)
        return 0;
    // A brightness of 150 gives 100, 75 gives 50, and brighter patches go above 100.
    return get80PercentGrayPatchBrightness() * 100.0 / 150.0;
}
