#include <Zelto/ShadefixParameter.h>

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include "Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace Zelto {
namespace internal {

namespace {

constexpr uint32_t kGrid = 16; // cells per row and column
constexpr size_t kHeaderSize = 20;
constexpr double kMaxGain = 8.0;
constexpr uint32_t kBlocksPerCell = 4; // per row and column, for the checks of the scene
// What an evenly lit, featureless scene stays within: the relative spread of
// neighbouring pixels, a step in the cell map (a share of the brightest
// cell's light; lenses that keep the light until far out and lose three
// quarters in the corners bend it by up to 3 %), and the non-uniformity
// left after correction.
constexpr double kMaxTexture = 0.1;
constexpr double kMaxStep = 0.035;
constexpr double kMaxResidual = 0.03;

void put16(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char* p, uint32_t v)
{
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

std::string percent(double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100.0);
    return text;
}

} // namespace

void ComputeShadefixParameter(IImage& image, unsigned char* buffer, unsigned long& size, double& error)
{
    if (!image.IsValid())
        Internal::ThrowRuntime("The image for the vignetting correction is not valid.");
    const uint32_t width = image.GetWidth();
    const uint32_t height = image.GetHeight();
    if (width < kGrid * 2 || height < kGrid * 2)
        Internal::ThrowRuntime("The image for the vignetting correction is too small.");
    const EPixelType type = image.GetPixelType();
    const uint32_t channels = IsMono(type) ? 1 : 3;
    const unsigned long tableSize = static_cast<unsigned long>(kHeaderSize + size_t(2) * channels * kGrid * kGrid);
    if (!buffer) {
        size = tableSize;
        return;
    }
    if (size != tableSize)
        Internal::ThrowRuntime("The buffer for the vignetting correction table has the wrong size.");

    // Work on 16-bit samples: grey for mono cameras, demosaiced RGB otherwise.
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(channels == 1 ? PixelType_Mono16 : PixelType_RGB16);
    converter.SetOutputOrientation(OutputOrientation_TopDown);
    CZeltoImage samples;
    converter.Convert(samples, image);

    // Sums of every cell and channel, and finer: sums and sums of squares of
    // every block of a grid four times as fine (at least two pixels a block).
    const uint32_t blocksX = std::min(kGrid * kBlocksPerCell, width / 2);
    const uint32_t blocksY = std::min(kGrid * kBlocksPerCell, height / 2);
    std::vector<double> means(size_t(kGrid) * kGrid * channels, 0.0);
    std::vector<double> blockSums(size_t(blocksX) * blocksY * channels, 0.0);
    std::vector<double> blockSquares(blockSums.size(), 0.0);
    std::vector<uint32_t> blockOfColumn(width);
    for (uint32_t x = 0; x < width; ++x)
        blockOfColumn[x] = uint32_t(uint64_t(x) * blocksX / width);
    size_t saturated = 0;
    for (uint32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint16_t*>(samples.GetRow(y));
        const uint32_t cy = y * kGrid / height;
        const uint32_t by = uint32_t(uint64_t(y) * blocksY / height);
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t cx = x * kGrid / width;
            const size_t block = (size_t(by) * blocksX + blockOfColumn[x]) * channels;
            for (uint32_t c = 0; c < channels; ++c) {
                const uint16_t v = row[size_t(x) * channels + c];
                means[(size_t(cy) * kGrid + cx) * channels + c] += v;
                blockSums[block + c] += v;
                blockSquares[block + c] += double(v) * v;
                saturated += v >= 0xFF00;
            }
        }
    }
    // Pixels of each cell and block, as the loop above assigned them.
    auto counts = [](uint32_t parts, uint32_t pixels) {
        std::vector<uint32_t> n(parts, 0);
        for (uint32_t i = 0; i < pixels; ++i)
            ++n[uint64_t(i) * parts / pixels];
        return n;
    };
    const std::vector<uint32_t> cellColumns = counts(kGrid, width), cellRows = counts(kGrid, height);
    const std::vector<uint32_t> blockColumns = counts(blocksX, width), blockRows = counts(blocksY, height);
    for (uint32_t cy = 0; cy < kGrid; ++cy) {
        for (uint32_t cx = 0; cx < kGrid; ++cx) {
            for (uint32_t c = 0; c < channels; ++c)
                means[(size_t(cy) * kGrid + cx) * channels + c] /= double(cellRows[cy]) * cellColumns[cx];
        }
    }
    if (saturated > size_t(width) * height * channels / 100)
        Internal::ThrowRuntime("The image for the vignetting correction is overexposed.");

    // Each channel is lifted to its brightest cell.
    std::vector<double> target(channels, 0.0);
    for (size_t i = 0; i < means.size(); ++i)
        target[i % channels] = std::max(target[i % channels], means[i]);
    for (double t : target) {
        if (t < 0.05 * 65535)
            Internal::ThrowRuntime("The image for the vignetting correction is too dark.");
    }

    // A flat field varies little from pixel to pixel: the spread of the
    // pixels around the means of their blocks, relative to those means.
    std::vector<double> blockMeans(blockSums.size(), 0.0);
    double spread = 0, level = 0;
    for (uint32_t by = 0; by < blocksY; ++by) {
        for (uint32_t bx = 0; bx < blocksX; ++bx) {
            const double n = double(blockRows[by]) * blockColumns[bx];
            for (uint32_t c = 0; c < channels; ++c) {
                const size_t i = (size_t(by) * blocksX + bx) * channels + c;
                const double mean = blockSums[i] / n;
                blockMeans[i] = mean;
                spread += std::max(0.0, blockSquares[i] - n * mean * mean);
                level += n * mean * mean;
            }
        }
    }
    const double texture = level > 0 ? std::sqrt(spread / level) : 0.0;
    if (texture > kMaxTexture)
        Internal::ThrowRuntime("The image is not of an evenly lit, featureless scene: its brightness varies by "
                               + percent(texture) + " between neighbouring pixels (at most " + percent(kMaxTexture)
                               + " is taken). Take the image of a flat field, for instance a diffuser in front of "
                                 "the lens.");

    // Lens fall-off changes the light smoothly across the image: from cell
    // to cell the light, as a share of the brightest cell's, bends, but its
    // bend changes little (third differences); a step between two cells
    // shows as twice its size. The share rather than its logarithm: where a
    // lens's fall-off gathers in the corners, the logarithm of the light
    // bends ever more steeply there (it tends to minus infinity as the light
    // tends to none), while the light itself bends by a few per cent at
    // most. Noise moves the cells' means a little, by its spread over the
    // root of a cell's pixels: allowed for at four standard deviations of
    // the difference of four cells, it is not taken for a step.
    const int64_t grid = kGrid;
    double step = 0;
    auto share = [&](int64_t cx, int64_t cy, uint32_t c) {
        return means[(size_t(cy) * kGrid + size_t(cx)) * channels + c] / target[c];
    };
    for (uint32_t c = 0; c < channels; ++c) {
        for (int64_t a = 0; a < grid; ++a) {
            for (int64_t b = 1; b + 2 < grid; ++b) {
                const double across =
                    share(b + 2, a, c) - 3 * share(b + 1, a, c) + 3 * share(b, a, c) - share(b - 1, a, c);
                const double down =
                    share(a, b + 2, c) - 3 * share(a, b + 1, c) + 3 * share(a, b, c) - share(a, b - 1, c);
                step = std::max(step, std::max(std::abs(across), std::abs(down)) / 2);
            }
        }
    }
    const double cellPixels = double(*std::min_element(cellRows.begin(), cellRows.end()))
        * *std::min_element(cellColumns.begin(), cellColumns.end());
    const double noise = 4 * std::sqrt(20.0) / 2 * texture / std::sqrt(cellPixels);
    if (step > kMaxStep + noise)
        Internal::ThrowRuntime("The image is not of an evenly lit, featureless scene: its brightness does not change "
                               "smoothly across the image (a step of "
                               + percent(step) + " of the brightest light between neighbouring areas, at most "
                               + percent(kMaxStep + noise)
                               + " is taken). Take the image of a flat field, for instance a diffuser in front of "
                                 "the lens.");

    unsigned char* p = buffer;
    std::memcpy(p, "ZSFT", 4);
    put16(p + 4, 1);
    put16(p + 6, channels);
    put16(p + 8, kGrid);
    put16(p + 10, kGrid);
    put32(p + 12, width);
    put32(p + 16, height);
    p += kHeaderSize;
    std::vector<double> gains(means.size());
    for (size_t i = 0; i < means.size(); ++i) {
        const double mean = std::max(means[i], 1.0);
        const double gain = std::min(target[i % channels] / mean, kMaxGain);
        const uint32_t fixed = std::min<uint32_t>(static_cast<uint32_t>(std::lround(gain * 4096.0)), 0xFFFF);
        put16(p + 2 * i, fixed);
        gains[i] = fixed / 4096.0;
    }

    // What is left after correction, finer than the cells: every block's
    // mean under the gain the camera applies there (interpolated between the
    // cell centres, extrapolated linearly beyond the outer ones), relative
    // to the target.
    auto cellCoordinate = [](uint32_t block, uint32_t blocks, uint32_t pixels, size_t& first) {
        const double centre = (double(block) + 0.5) * pixels / blocks;
        const double u = centre * kGrid / pixels - 0.5;
        first = size_t(std::clamp<int64_t>(int64_t(std::floor(u)), 0, int64_t(kGrid) - 2));
        return u - double(first);
    };
    double sumSquares = 0;
    for (uint32_t by = 0; by < blocksY; ++by) {
        size_t j = 0;
        const double fy = cellCoordinate(by, blocksY, height, j);
        for (uint32_t bx = 0; bx < blocksX; ++bx) {
            size_t i = 0;
            const double fx = cellCoordinate(bx, blocksX, width, i);
            for (uint32_t c = 0; c < channels; ++c) {
                auto g = [&](size_t col, size_t row) { return gains[(row * kGrid + col) * channels + c]; };
                const double top = g(i, j) + (g(i + 1, j) - g(i, j)) * fx;
                const double bottom = g(i, j + 1) + (g(i + 1, j + 1) - g(i, j + 1)) * fx;
                const double gain = std::max(0.0, top + (bottom - top) * fy);
                const double left = blockMeans[(size_t(by) * blocksX + bx) * channels + c] * gain / target[c] - 1.0;
                sumSquares += left * left;
            }
        }
    }
    const double residual = std::sqrt(sumSquares / double(blockMeans.size()));
    if (residual > kMaxResidual)
        Internal::ThrowRuntime("The image is not of an evenly lit, featureless scene: after correction its "
                               "brightness still varies by "
                               + percent(residual) + " (at most " + percent(kMaxResidual)
                               + " is taken). Take the image of a flat field, for instance a diffuser in front of "
                                 "the lens.");
    error = residual;
}

} // namespace internal
} // namespace Zelto
