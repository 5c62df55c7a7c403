/*
 * Locates the chart by its colours in a copy of the image that is 640 pixels wide.
 * GetChartPosition drives the chain: the copy is blurred, nine neighbouring patches are searched
 * for, these are grown into all 24 centres, and the corners derived from them are scaled back to
 * the caller's image. The steps share no state and hand plain point lists on. A search without a
 * match yields points at (0, 0), which the later steps carry through to four zero corners, so the
 * corners themselves have to be tested.
 */
#include "colorcorrectionautochartfinder_impl.h"

#include "colorchecker.h"

#include <cmath>
#include <vector>

namespace {

// Correlation of the best match's ratios with the template's below which
// the match is taken for chance.
constexpr double kMinCorrelation = 0.6;

int roundHalfAway(double v) { return int(std::lround(v)); }

double distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// One channel of an ARGB32 pixel as a 0 to 1 value.
inline float channelF(QRgb p, int channel)
{
    switch (channel) {
    case 0:
        return qRed(p) / 255.0f;
    case 1:
        return qGreen(p) / 255.0f;
    default:
        return qBlue(p) / 255.0f;
    }
}

// Least squares of the anchors' x or y on (1, row, column[, row * column]).
dlib::matrix<float> features(const QVector<QPoint>& grid, int count, bool bilinear)
{
    // With three columns the fitted grid is a parallelogram; the fourth, the product, also lets
    // opposite sides differ in length and direction, as they do in a perspective view.
    dlib::matrix<float> x(count, bilinear ? 4 : 3);
    for (int i = 0; i < count; ++i) {
        x(i, 0) = 1;
        x(i, 1) = float(grid[i].x());
        x(i, 2) = float(grid[i].y());
        if (bilinear)
            x(i, 3) = float(grid[i].x() * grid[i].y());
    }
    return x;
}

} // namespace

QVector<QPoint> ColorCorrectionAutoChartFinderImpl::GetChartPosition(QImage image)
{
    // An unusable image gives an empty list, not the four zero points of a search that found
    // nothing.
    if (image.isNull() || image.width() <= 0)
        return {};
    const int w = image.width();
    // The fixed width gives the blur radius and the smallest patch pitch, both in pixels, the same
    // weight at every camera resolution.
    const QImage copy = image.scaledToWidth(640, Qt::FastTransformation);
    const QImage filtered = boxFilter(copy, 5);
    const QVector<QPoint> nine = getInitialRegressionPatches(filtered);
    const QVector<QPoint> all = getAllPatchCenter(filtered, nine);
    QVector<QPoint> corners = getColorCheckerCorners(all);
    const double scale = double(w) / 640.0;
    // For a width of 1920 the scale is 3, so a corner at (100, 50) becomes (300, 150); fractions
    // are cut off.
    for (QPoint& p : corners)
        p = QPoint(int(p.x() * scale), int(p.y() * scale));
    return corners;
}

// Keeps a running sum within 0 to max, given scale = 1 / max. Repeated adding and subtracting of
// floats can drift slightly past either end, and QColor::fromRgbF wants channel values from 0 to
// 1.
void ColorCorrectionAutoChartFinderImpl::checkError(float& sum, float scale, int max)
{
    if (sum * scale > 1.0f)
        sum = float(max);
    else if (sum * scale < 0.0f)
        sum = 0.0f;
}

// Averages over a square of 2 * radius + 1 pixels by a vertical pass followed by a horizontal one.
// Each pass slides a running sum along the line, so the work per pixel does not grow with the
// radius.
QImage ColorCorrectionAutoChartFinderImpl::boxFilter(QImage image, int radius)
{
    const int n = 2 * radius + 1;
    const float s = 1.0f / float(n);
    auto pass = [&](const QImage& src, bool vertical) {
        const QImage in = src.convertToFormat(QImage::Format_ARGB32);
        QImage out(in.size(), QImage::Format_ARGB32);
        const int w = in.width(), h = in.height();
        const int lines = vertical ? w : h, length = vertical ? h : w;
        auto at = [&](int line, int i) {
            // Beyond either end the border pixel repeats, so the window holds n samples everywhere
            // and the factor s stays right.
            i = i < 0 ? 0 : (i > length - 1 ? length - 1 : i);
            return vertical ? reinterpret_cast<const QRgb*>(in.constScanLine(i))[line]
                            : reinterpret_cast<const QRgb*>(in.constScanLine(line))[i];
        };
        for (int line = 0; line < lines; ++line) {
            float sum[3] = {0, 0, 0};
            // Starts one sample short: for radius 5 this sums indices -5 to 4, and the loop below
            // adds index 5 before it writes pixel 0.
            for (int i = -radius; i < radius; ++i)
                for (int c = 0; c < 3; ++c)
                    sum[c] = float(double(sum[c]) + channelF(at(line, i), c));
            for (int i = 0; i < length; ++i) {
                const QRgb add = at(line, i + radius);
                for (int c = 0; c < 3; ++c) {
                    sum[c] = float(double(sum[c]) + channelF(add, c));
                    checkError(sum[c], s, n);
                }
                const QRgb value =
                    QColor::fromRgbF(double(sum[0] * s), double(sum[1] * s), double(sum[2] * s), 1.0).rgba();
                if (vertical)
                    reinterpret_cast<QRgb*>(out.scanLine(i))[line] = value;
                else
                    reinterpret_cast<QRgb*>(out.scanLine(line))[i] = value;
                // The oldest sample may leave only after the write, which needs the full window.
                const QRgb remove = at(line, i - radius);
                for (int c = 0; c < 3; ++c)
                    sum[c] = float(double(sum[c]) - channelF(remove, c));
            }
        }
        return out;
    };
    return pass(pass(image, true), false);
}

// Multiplies channels of 0 to 255 by mask channels of 0 to 1. A mask channel set to 1 of 255
// therefore keeps its channel as it was: 200 * (1 / 255) = 0.784, which is stored as 200 again.
// Mask channels of 0 blank theirs.
QImage ColorCorrectionAutoChartFinderImpl::killAllChannelBut(QColor mask, QImage image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const double mr = mask.redF(), mg = mask.greenF(), mb = mask.blueF();
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = QColor::fromRgbF(std::fmin(1.0, qRed(p) * mr), std::fmin(1.0, qGreen(p) * mg),
                                       std::fmin(1.0, qBlue(p) * mb), 1.0)
                          .rgba();
        }
    }
    return out;
}

// Divides the channel sums of two images pixel by pixel; for single-channel images that is the
// ratio of those channels. The map is indexed (x, y), so its rows are image columns. Images that
// differ in size or format give a 1 x 1 map holding 0.
ColorCorrectionAutoChartFinderImpl::RatioMap ColorCorrectionAutoChartFinderImpl::divideQImage(QImage a, QImage b)
{
    if (a.size() != b.size() || a.format() != b.format()) {
        RatioMap m(1, 1);
        m(0, 0) = 0;
        return m;
    }
    const QImage ia = a.convertToFormat(QImage::Format_ARGB32), ib = b.convertToFormat(QImage::Format_ARGB32);
    RatioMap m(a.width(), a.height());
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(ia.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(ib.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const double num = (double(qRed(la[x])) + qGreen(la[x]) + qBlue(la[x])) / 255.0;
            const double den = (double(qRed(lb[x])) + qGreen(lb[x]) + qBlue(lb[x])) / 255.0;
            // A black divisor gives the neutral ratio 1, as an infinite one would spoil the sums
            // of every template position touching it.
            m(x, y) = den <= 0 ? 1.0f : float(num) / float(den);
        }
    }
    return m;
}

// Slides a 3 x 3 template, columns 1 to 3 of the chart's rows 0 to 2, over the image at several
// pitches and returns the nine centres of the best match, row by row.
QVector<QPoint> ColorCorrectionAutoChartFinderImpl::getInitialRegressionPatches(QImage image)
{
    const int w = image.width(), h = image.height();
    QVector<QPoint> best(9, QPoint(0, 0));
    const double p0 = std::min(w / 6.0, h / 4.0);
    const double pMin = std::max(20.0, p0 / 8.0);
    // The pitch starts where 6 x 4 patches just fill the image and shrinks by 0.75 per scale; the
    // divisor is the logarithm of 4 / 3. At 640 x 480, p0 is 106.7 and pMin 20, which gives 6
    // scales with pitches 107, 80, 60, 45, 34 and 25.
    const int scales = int(std::ceil(std::log(p0 / pMin) / 0.2876820724517809));
    // A p0 of 20 or less, as for an image of 640 x 80, leaves no scale to try.
    if (scales <= 0 || p0 <= 0)
        return best;

    const chart_matrix targets = ColorChecker().GetTargetRgb();
    float m[9], o[9];
    int dx[9], dy[9];
    for (int l = 0; l < 9; ++l) {
        const int row = l / 3, column = 1 + l % 3;
        const int patch = row * 6 + column;
        // Dividing by green cancels brightness: twice the light leaves both ratios as they were.
        m[l] = float(targets(patch, 0) / targets(patch, 1));
        o[l] = float(targets(patch, 2) / targets(patch, 1));
        // Offsets count from the template's middle patch, row 1 and column 2, which the search
        // loops move about.
        dx[l] = column - 2;
        dy[l] = row - 1;
    }
    double sumM2 = 0, sumO2 = 0;
    for (int l = 0; l < 9; ++l) {
        sumM2 += double(m[l]) * m[l];
        sumO2 += double(o[l]) * o[l];
    }

    QColor red, green, blue;
    red.setRgb(1, 0, 0, 255);
    green.setRgb(0, 1, 0, 255);
    blue.setRgb(0, 0, 1, 255);
    const QImage greenOnly = killAllChannelBut(green, image);
    const RatioMap rg = divideQImage(killAllChannelBut(red, image), greenOnly);
    const RatioMap bg = divideQImage(killAllChannelBut(blue, image), greenOnly);

    // Practically zero, so a position needs a positive score to be taken at all.
    float bestScore = 1.1754944e-38f;
    for (int f = 0; f < scales; ++f) {
        const int pitch = roundHalfAway(p0 * std::pow(0.75, f));
        const int step = std::max(1, pitch / 3);
        // The template reaches one pitch from its middle, so margins of 1.5 pitches above and
        // below and 2 at the sides keep every px and py inside the ratio maps.
        const int y0 = roundHalfAway(1.5 * pitch);
        if (y0 >= h - y0)
            continue;
        for (int x = 2 * pitch; x < w - 2 * pitch; x += step) {
            for (int y = y0; y < h - y0; y += step) {
                double rm = 0, r2 = 0, bo = 0, b2 = 0;
                QPoint pts[9];
                for (int l = 0; l < 9; ++l) {
                    const int px = roundHalfAway(float(dx[l] * pitch + x));
                    const int py = roundHalfAway(float(dy[l] * pitch + y));
                    pts[l] = QPoint(px, py);
                    const float r = rg(px, py), b = bg(px, py);
                    rm += double(r) * m[l];
                    r2 += double(r) * r;
                    bo += double(b) * o[l];
                    b2 += double(b) * b;
                }
                // Product of two cosine similarities, each 1 when the nine ratios are a multiple
                // of the template's, so a constant colour cast costs nothing. If a ratio is zero
                // at all nine points, the division gives NaN, which fails the comparison below and
                // skips the position.
                const float score = float(rm / std::sqrt(r2 * sumM2)) * float(bo / std::sqrt(b2 * sumO2));
                if (score > bestScore) {
                    bestScore = score;
                    for (int l = 0; l < 9; ++l)
                        best[l] = pts[l];
                }
            }
        }
    }
    // The score above is blind to a uniform image (every ratio the same fits
    // any template by scale); the best match must also follow the template's
    // ups and downs, or no chart was found.
    auto follows = [&](const RatioMap& map, const float* reference) {
        double mean = 0, meanRef = 0;
        for (int l = 0; l < 9; ++l) {
            mean += map(best[l].x(), best[l].y()) / 9.0;
            meanRef += reference[l] / 9.0;
        }
        double cov = 0, var = 0, varRef = 0;
        for (int l = 0; l < 9; ++l) {
            const double a = map(best[l].x(), best[l].y()) - mean, b = reference[l] - meanRef;
            cov += a * b;
            var += a * a;
            varRef += b * b;
        }
        // The variance is tested first, so flat ratios are refused before the division. With cov
        // 0.07, var 0.04 and varRef 0.25 the correlation is 0.07 / 0.1 = 0.7, which passes.
        return var > 1e-6 && cov / std::sqrt(var * varRef) > kMinCorrelation;
    };
    // If no position scored, all nine points are still (0, 0) and read the same ratio, so this
    // refuses them too.
    if (!follows(rg, m) || !follows(bg, o))
        return QVector<QPoint>(9, QPoint(0, 0));
    return best;
}

// Sums green from p along (dx, dy) with weights falling from n to 1, for n = 3 these are 3, 2, 1,
// so the nearest pixels count most. Pixels outside the image add nothing and thus act like black.
float ColorCorrectionAutoChartFinderImpl::reverseWeightedSum(QImage image, QPoint p, int dy, int dx, int n)
{
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        const int x = p.x() + i * dx, y = p.y() + i * dy;
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
            continue;
        sum += float(n - i) * float(qGreen(image.pixel(x, y)) / 255.0);
    }
    return sum;
}

// Moves p step by step towards the middle of a patch. For each reach n it compares the sums on
// both sides and shifts p by one pixel to the brighter side (sign 1) or the darker one (sign -1);
// equal sums leave it in place. A dark gap within reach on the left so pushes p to the right. In
// each axis p moves at most as many pixels as there are reaches between start and radius.
QPoint ColorCorrectionAutoChartFinderImpl::findPatchCenter(QImage image, QPoint p, double radius, int sign, int start)
{
    const int last = roundHalfAway(radius);
    for (int n = start + 1; n <= last; ++n) {
        const float l = reverseWeightedSum(image, p, 0, -1, n), r = reverseWeightedSum(image, p, 0, +1, n);
        if (l != r)
            p.rx() += (l * sign > r * sign) ? -1 : 1;
        // The vertical sums start from the point already shifted in x.
        const float u = reverseWeightedSum(image, p, -1, 0, n), d = reverseWeightedSum(image, p, +1, 0, n);
        if (u != d)
            p.ry() += (u * sign > d * sign) ? -1 : 1;
    }
    return p;
}

dlib::matrix<float, 0, 1> ColorCorrectionAutoChartFinderImpl::buildPatchMatrix(QVector<QPoint> points, bool xs)
{
    dlib::matrix<float, 0, 1> m(points.size());
    for (int i = 0; i < points.size(); ++i)
        m(i) = float(xs ? points[i].x() : points[i].y());
    return m;
}

// Grows the nine matches into 24 centres, row by row. Three matches become anchors; five more are
// predicted by a fit through the anchors so far and refined in the image. The centres come from a
// last fit through all eight, which evens out small errors of single anchors.
QVector<QPoint> ColorCorrectionAutoChartFinderImpl::getAllPatchCenter(QImage image, QVector<QPoint> nine)
{
    if (nine.size() != 9)
        return QVector<QPoint>(24, QPoint(0, 0));
    QColor greenMask;
    greenMask.setRgb(0, 1, 0, 255);
    const QImage g = killAllChannelBut(greenMask, image);
    // Grid coordinates (row, column) of the anchors, stored as (x = row, y = column).
    const QVector<QPoint> grid = {{0, 1}, {2, 3}, {2, 1}, {3, 0}, {3, 1}, {1, 0}, {1, 5}, {0, 5}};
    // anchors[i] has to be the image point of grid[i]: nine[0] is row 0, column 1, nine[8] is row
    // 2, column 3, and nine[6] is row 2, column 1.
    QVector<QPoint> anchors(8);

    const double d = distance(nine[0], nine[1]);
    anchors[0] = findPatchCenter(g, nine[0], d / 2, 1, 1);
    anchors[1] = findPatchCenter(g, nine[8], d / 2, 1, 1);
    // The two anchors lie two rows and two columns apart, which is 2 * sqrt(2) pitches, and the
    // factor is the inverse of that: a distance of 170 means a pitch of about 60.
    float pitch = float(distance(anchors[1], anchors[0]) * 0.35355339059327373);
    // The second refinement uses the long reaches alone: at a pitch of 60, n runs from 25 to 30.
    anchors[0] = findPatchCenter(g, anchors[0], pitch / 2.0, 1, roundHalfAway(0.4 * pitch));
    anchors[1] = findPatchCenter(g, anchors[1], pitch / 2.0, 1, roundHalfAway(0.4 * pitch));
    pitch = float(distance(anchors[1], anchors[0]) * 0.35355339059327373);
    const double radius = pitch / 2.0;
    anchors[2] = findPatchCenter(g, nine[6], radius, 1, 1);

    auto fit = [&](int count, bool bilinear, bool xs) -> dlib::matrix<float> {
        // The pseudo-inverse gives the least-squares coefficients; with three anchors and three
        // columns the fit meets the anchors exactly.
        const dlib::matrix<float> x = features(grid, count, bilinear);
        return dlib::pinv(x) * buildPatchMatrix(anchors.mid(0, count), xs);
    };
    auto predict = [](const dlib::matrix<float>& c, int row, int column) {
        float v = c(0) + c(1) * row + c(2) * column;
        if (c.size() > 3)
            v += c(3) * row * column;
        return v;
    };
    for (int i = 3; i < 8; ++i) {
        // The four bilinear coefficients wait until five anchors are known. The two anchors in
        // column 5, the furthest from the first three, come last, when the fit has the most points
        // to lean on.
        const bool bilinear = i >= 5;
        const dlib::matrix<float> cx = fit(i, bilinear, true), cy = fit(i, bilinear, false);
        const QPoint prediction(int(predict(cx, grid[i].x(), grid[i].y())), int(predict(cy, grid[i].x(), grid[i].y())));
        anchors[i] = findPatchCenter(g, prediction, radius, 1, 1);
    }
    const dlib::matrix<float> cx = fit(8, true, true), cy = fit(8, true, false);
    QVector<QPoint> all;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            all.append(QPoint(int(predict(cx, row, column)), int(predict(cy, row, column))));
    return all;
}

// Pushes each outer patch centre outwards by half the distance to its neighbour: centres at x =
// 100 and 160 put the left edge at 70. The order top-left, top-right, bottom-left, bottom-right is
// what callers index by.
QVector<QPoint> ColorCorrectionAutoChartFinderImpl::getColorCheckerCorners(QVector<QPoint> c)
{
    if (c.size() != 24)
        return QVector<QPoint>(4, QPoint(0, 0));
    auto half = [](int a, int b) { return std::abs(a - b) / 2.0; };
    return {
        QPoint(int(c[0].x() - half(c[0].x(), c[1].x())), int(c[0].y() - half(c[0].y(), c[6].y()))),
        QPoint(int(c[5].x() + half(c[5].x(), c[4].x())), int(c[5].y() - half(c[5].y(), c[11].y()))),
        QPoint(int(c[18].x() - half(c[18].x(), c[19].x())), int(c[18].y() + half(c[18].y(), c[12].y()))),
        QPoint(int(c[23].x() + half(c[23].x(), c[22].x())), int(c[23].y() + half(c[23].y(), c[17].y()))),
    };
}
