#pragma once

#include <Zelto/ZeltoImage.h>

#include <cstdint>
#include <random>
#include <vector>

namespace Bench {

// Mono8 frames of a moving gradient with noise, so the encoders have work
// to do.
inline std::vector<Zelto::CZeltoImage> makeFrames(uint32_t width, uint32_t height, int count)
{
    std::vector<Zelto::CZeltoImage> frames;
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
        Zelto::CZeltoImage image(Zelto::PixelType_Mono8, width, height);
        auto* p = static_cast<uint8_t*>(image.GetBuffer());
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                p[size_t(y) * width + x] = uint8_t(x + y + 4 * i + (random() & 7));
        frames.push_back(std::move(image));
    }
    return frames;
}

} // namespace Bench
