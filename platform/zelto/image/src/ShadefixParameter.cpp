#include <Zelto/ShadefixParameter.h>

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include "Errors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Zelto {
namespace internal {

namespace {

constexpr uint32_t kGrid = 16; // cells per row and column
constexpr size_t kHeaderSize = 20;
constexpr double kMaxGain = 8.0;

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

    // Mean of every cell and channel.
    std::vector<double> means(size_t(kGrid) * kGrid * channels, 0.0);
    size_t saturated = 0;
    for (uint32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint16_t*>(samples.GetRow(y));
        const uint32_t cy = y * kGrid / height;
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t cx = x * kGrid / width;
            for (uint32_t c = 0; c < channels; ++c) {
                const uint16_t v = row[size_t(x) * channels + c];
                means[(size_t(cy) * kGrid + cx) * channels + c] += v;
                saturated += v >= 0xFF00;
            }
        }
    }
    for (uint32_t cy = 0; cy < kGrid; ++cy) {
        const uint32_t rows = (cy + 1) * height / kGrid - cy * height / kGrid;
        for (uint32_t cx = 0; cx < kGrid; ++cx) {
            const uint32_t cols = (cx + 1) * width / kGrid - cx * width / kGrid;
            for (uint32_t c = 0; c < channels; ++c)
                means[(size_t(cy) * kGrid + cx) * channels + c] /= double(rows) * cols;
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

    unsigned char* p = buffer;
    std::memcpy(p, "ZSFT", 4);
    put16(p + 4, 1);
    put16(p + 6, channels);
    put16(p + 8, kGrid);
    put16(p + 10, kGrid);
    put32(p + 12, width);
    put32(p + 16, height);
    p += kHeaderSize;
    double sumSquares = 0;
    for (size_t i = 0; i < means.size(); ++i) {
        const double mean = std::max(means[i], 1.0);
        const double gain = std::min(target[i % channels] / mean, kMaxGain);
        const uint32_t fixed = static_cast<uint32_t>(std::lround(gain * 4096.0));
        put16(p + 2 * i, std::min<uint32_t>(fixed, 0xFFFF));
        const double corrected = mean * (fixed / 4096.0) / target[i % channels] - 1.0;
        sumSquares += corrected * corrected;
    }
    error = std::sqrt(sumSquares / double(means.size()));
}

} // namespace internal
} // namespace Zelto
