// A rendered 24-patch chart for the chart location tests and benchmarks:
// black frame, patches in sRGB, a slightly perspective outline, on a
// textured grey surround.
#pragma once

#include "colorchecker.h"
#include "colorspace.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <random>

// A picture together with the true corner positions that a finder's result is measured against.
struct SRenderedChart
{
    QImage image;
    // Outer corners of the patch grid: top-left, top-right, bottom-left, bottom-right.
    QPointF corners[4];
};

inline SRenderedChart renderChart(QSize size, QPointF tl, QPointF tr, QPointF bl, QPointF br)
{
    SRenderedChart chart;
    chart.corners[0] = tl;
    chart.corners[1] = tr;
    chart.corners[2] = bl;
    chart.corners[3] = br;
    chart.image = QImage(size, QImage::Format_RGB32);
    // The fixed seed gives the same texture on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grey(95, 140);
    {
        QPainter painter(&chart.image);
        // The texture grows with the picture: blocks of 4 pixels at 640 wide, 12 at 1920, 25 at
        // 4096.
        const int block = std::max(4, size.width() / 160);
        for (int y = 0; y < size.height(); y += block)
            for (int x = 0; x < size.width(); x += block) {
                const int g = grey(random);
                painter.fillRect(x, y, block, block, QColor(g, g, g));
            }
        // Blends the four corners: (0, 0) is tl and (1, 1) is br. Values outside 0 to 1 reach
        // beyond the grid, which the black frame uses.
        auto at = [&](double u, double t) { return (1 - t) * ((1 - u) * tl + u * tr) + t * ((1 - u) * bl + u * br); };
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 20));
        painter.drawPolygon(QPolygonF({at(-0.03, -0.04), at(1.03, -0.04), at(1.03, 1.04), at(-0.03, 1.04)}));
        const ColorSpace cs;
        const chart_matrix targets = ColorChecker().GetTargetRgb();
        for (int k = 0; k < 24; ++k) {
            const int row = k / 6, column = k % 6;
            // A patch fills the middle 80 percent of its cell. For k = 7, row 1 and column 1, u
            // runs from 1.1 / 6 to 1.9 / 6.
            const double u0 = (column + 0.1) / 6, u1 = (column + 0.9) / 6, t0 = (row + 0.1) / 4, t1 = (row + 0.9) / 4;
            // The targets are linear RGB and are encoded to sRGB here; adding 0.5 before the cut
            // to int rounds to the nearest value.
            painter.setBrush(QColor(int(cs.RGB_to_sRGB(targets(k, 0)) + 0.5), int(cs.RGB_to_sRGB(targets(k, 1)) + 0.5),
                                    int(cs.RGB_to_sRGB(targets(k, 2)) + 0.5)));
            painter.drawPolygon(QPolygonF({at(u0, t0), at(u1, t0), at(u1, t1), at(u0, t1)}));
        }
    }
    return chart;
}
