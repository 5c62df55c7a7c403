// The chart outline, its 6 x 4 patch cells and the measurement of one
// representative colour per cell in a camera image.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QVector>

namespace Zelto {
class CZeltoImage;
}

// Four corners: top-left, top-right, bottom-left, bottom-right.
class CTrapezoid
{
public:
    CTrapezoid() : m_tl(0, 0), m_tr(2, 0), m_bl(2, 0), m_br(2, 2) {}
    CTrapezoid(const QPoint& tl, const QPoint& tr, const QPoint& bl, const QPoint& br)
        : m_tl(tl), m_tr(tr), m_bl(bl), m_br(br)
    {}
    void setTopLeft(const QPoint& p) { m_tl = p; }
    void setTopRight(const QPoint& p) { m_tr = p; }
    void setBottomLeft(const QPoint& p) { m_bl = p; }
    void setBottomRight(const QPoint& p) { m_br = p; }
    QPoint getTopLeft() const { return m_tl; }
    QPoint getTopRight() const { return m_tr; }
    QPoint getBottomLeft() const { return m_bl; }
    QPoint getBottomRight() const { return m_br; }
    // Closed: top-left, top-right, bottom-right, bottom-left, top-left.
    QPolygon toPolygon() const { return QPolygon({m_tl, m_tr, m_br, m_bl, m_tl}); }
    bool operator==(const CTrapezoid& o) const
    {
        return m_tl == o.m_tl && m_tr == o.m_tr && m_bl == o.m_bl && m_br == o.m_br;
    }

private:
    QPoint m_tl, m_tr, m_bl, m_br;
};

// Set the outline first, then call an update method with an image, then the matching getter. Stale
// cells are rebuilt on demand, but stale values need a new image. There is no locking, so callers
// on several threads must take turns.
class ChartDiscriminator
{
public:
    struct rgb16
    {
        double R = 0, G = 0, B = 0;
        double max() const { return R > G ? (R > B ? R : B) : (G > B ? G : B); }
        // Compares the largest channel alone: (9, 0, 0) and (1, 9, 2) count as equal.
        bool operator<(const rgb16& o) const { return max() < o.max(); }
    };

    explicit ChartDiscriminator(int percent);
    virtual ~ChartDiscriminator();

    void setGridPosition(const CTrapezoid& position);
    CTrapezoid getGridPosition() const { return m_grid; }
    bool updateChartPositions();
    // Appends to the list without clearing it, as getColorPatchValues does.
    void getChartPositions(QVector<CTrapezoid>& out);
    bool updateColorPatchValues(Zelto::CZeltoImage* image);
    void getColorPatchValues(QVector<QColor>& out) const;
    bool getColorPatchValue(const CTrapezoid& cell, const Zelto::CZeltoImage* image, int maxValue,
                            QColor& colour) const;
    bool update80PercentGrayPatchValue(Zelto::CZeltoImage* image);
    int get80PercentGrayPatchBrightness() const;
    double get80PercentGrayPatch150DnHitRate() const;

private:
    static int maxValueOf(const Zelto::CZeltoImage* image);

    CTrapezoid m_grid;
    // Share of a cell's width and of its height, not of its area: 50 measures a quarter of the
    // area.
    int m_percent;
    QVector<CTrapezoid> m_cells;
    bool m_cellsStale = true;
    // Kept when the outline moves, so m_valuesStale, not the size, tells whether they are current.
    QVector<QColor> m_values;
    bool m_valuesStale = true;
    // Starts true, so the grey getters return 0 until update80PercentGrayPatchValue succeeds.
    bool m_greyInvalid = true;
};
