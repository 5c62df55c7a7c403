#include <Zelto/ShadefixParameter.h>
#include <Zelto/ZeltoImage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace Zelto;

namespace {

// An evenly lit scene seen through a lens that darkens towards the corners.
CZeltoImage vignetted(uint32_t w, uint32_t h, double centre)
{
    CZeltoImage image(PixelType_Mono8, w, h);
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / w, dy = (y - h / 2.0) / h;
            image.GetRow(y)[x] = static_cast<uint8_t>(std::min(255.0, centre * (1.0 - 0.8 * (dx * dx + dy * dy))));
        }
    }
    return image;
}

// A lit field through a lens with cos^4-like fall-off (the corners get
// 1 - loss of the centre's light), seen by a camera of the given type.
CZeltoImage fallOff(EPixelType type, uint32_t w, uint32_t h, double centre, double loss)
{
    CZeltoImage image(type, w, h);
    const double corner2 = (w * w + h * h) / 4.0;
    const double invF2 = loss > 0 ? (1.0 / std::sqrt(1.0 - loss) - 1.0) / corner2 : 0.0;
    const uint32_t samples = type == PixelType_RGB8packed ? 3 : 1;
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            const double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
            const double q = 1.0 + (dx * dx + dy * dy) * invF2;
            for (uint32_t c = 0; c < samples; ++c)
                image.GetRow(y)[x * samples + c] =
                    static_cast<uint8_t>(std::lround(centre / (q * q) * (1.0 - 0.1 * c)));
        }
    }
    return image;
}

// The table and error of an image; the exception's text when it is refused.
struct SResult
{
    std::vector<unsigned char> table;
    double error = -1;
    std::string refusal;
    double gain(uint32_t cx, uint32_t cy, uint32_t channels = 1, uint32_t c = 0) const
    {
        const unsigned char* p = table.data() + 20 + 2 * ((cy * 16 + cx) * channels + c);
        return (p[0] | (p[1] << 8)) / 4096.0;
    }
};

SResult compute(CZeltoImage& image)
{
    SResult r;
    unsigned long size = 0;
    internal::ComputeShadefixParameter(image, nullptr, size, r.error);
    r.table.resize(size);
    try {
        internal::ComputeShadefixParameter(image, r.table.data(), size, r.error);
    } catch (const std::exception& e) {
        r.refusal = e.what();
    }
    return r;
}

} // namespace

TEST(Shadefix, TableLiftsTheCornersToTheCentre)
{
    CZeltoImage image = vignetted(128, 96, 200);
    unsigned long size = 0;
    double error = -1;
    internal::ComputeShadefixParameter(image, nullptr, size, error);
    ASSERT_EQ(size, 20u + 2u * 16 * 16);
    std::vector<unsigned char> table(size);
    internal::ComputeShadefixParameter(image, table.data(), size, error);
    EXPECT_EQ(std::string(table.begin(), table.begin() + 4), "ZSFT");
    auto gain = [&](int cx, int cy) {
        const unsigned char* p = table.data() + 20 + 2 * (cy * 16 + cx);
        return (p[0] | (p[1] << 8)) / 4096.0;
    };
    EXPECT_GT(gain(0, 0), gain(8, 8));
    EXPECT_NEAR(gain(7, 7), 1.0, 0.02);
    EXPECT_GE(error, 0.0);
    EXPECT_LT(error, 0.01);
}

TEST(Shadefix, UnusableImagesAreRefusedWithAText)
{
    unsigned long size = 0;
    double error = 0;
    CZeltoImage dark = vignetted(128, 96, 5);
    internal::ComputeShadefixParameter(dark, nullptr, size, error);
    std::vector<unsigned char> table(size);
    EXPECT_THROW(internal::ComputeShadefixParameter(dark, table.data(), size, error), std::exception);
    CZeltoImage bright = vignetted(128, 96, 255 / 0.8);
    std::fill_n(static_cast<uint8_t*>(bright.GetBuffer()), bright.GetImageSize(), 255);
    EXPECT_THROW(internal::ComputeShadefixParameter(bright, table.data(), size, error), std::exception);
    CZeltoImage tiny(PixelType_Mono8, 8, 8);
    EXPECT_THROW(internal::ComputeShadefixParameter(tiny, nullptr, size, error), std::exception);
    CZeltoImage invalid;
    EXPECT_THROW(internal::ComputeShadefixParameter(invalid, nullptr, size, error), std::exception);
    unsigned long wrong = size - 1;
    CZeltoImage good = vignetted(128, 96, 200);
    EXPECT_THROW(internal::ComputeShadefixParameter(good, table.data(), wrong, error), std::exception);
}

// Lit fields with and without fall-off, mono and colour, small and at a
// camera's size: taken, with a small error.
TEST(Shadefix, AFlatFieldIsTakenWithASmallError)
{
    const struct
    {
        EPixelType type;
        uint32_t w, h;
        double loss;
    } cases[] = {
        {PixelType_Mono8, 128, 96, 0.0},       {PixelType_Mono8, 128, 96, 0.4},
        {PixelType_Mono8, 640, 480, 0.4},      {PixelType_Mono8, 1280, 960, 0.7},
        {PixelType_Mono8, 36, 33, 0.4},        {PixelType_RGB8packed, 640, 480, 0.4},
        {PixelType_RGB8packed, 320, 240, 0.0}, {PixelType_Mono8, 2048, 1500, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " loss " + std::to_string(c.loss)
                     + (c.type == PixelType_Mono8 ? " mono" : " colour"));
        CZeltoImage image = fallOff(c.type, c.w, c.h, 220, c.loss);
        const SResult r = compute(image);
        ASSERT_EQ(r.refusal, "");
        EXPECT_GE(r.error, 0.0);
        EXPECT_LT(r.error, 0.01);
        const uint32_t channels = c.type == PixelType_Mono8 ? 1 : 3;
        for (uint32_t ch = 0; ch < channels; ++ch) {
            if (c.loss == 0) {
                for (uint32_t cy = 0; cy < 16; ++cy)
                    for (uint32_t cx = 0; cx < 16; ++cx)
                        EXPECT_NEAR(r.gain(cx, cy, channels, ch), 1.0, 0.01) << cx << "," << cy;
            } else {
                EXPECT_GT(r.gain(0, 0, channels, ch), 1.0 / (1.0 - c.loss) * 0.8);
                EXPECT_NEAR(r.gain(7, 7, channels, ch), 1.0, 0.01);
            }
        }
    }
}

// Scenes that are not a featureless field, with or without fall-off:
// stripes and chequer boards at the scale of pixels, of blocks within a cell,
// of a cell and of several cells, dark by 40 % and by 5 %, are refused with
// the reason; the error is not set.
TEST(Shadefix, StripesAndChequerBoardsAreRefused)
{
    for (const bool chequer : {false, true}) {
        for (const uint32_t period : {1u, 3u, 8u, 24u, 64u}) {
            for (const double loss : {0.0, 0.4}) {
                for (const double dim : {0.6, 0.95}) {
                    if (dim > 0.9 && period < 8)
                        continue; // too faint to tell from noise between pixels
                    SCOPED_TRACE(std::string(chequer ? "chequer board" : "stripes") + " of " + std::to_string(period)
                                 + " px, loss " + std::to_string(loss) + ", dark parts at " + std::to_string(dim));
                    CZeltoImage image = fallOff(PixelType_Mono8, 128, 96, 220, loss);
                    for (uint32_t y = 0; y < 96; ++y) {
                        for (uint32_t x = 0; x < 128; ++x) {
                            const bool dark = chequer ? (x / period + y / period) % 2 == 1 : (x / period) % 2 == 1;
                            if (dark)
                                image.GetRow(y)[x] = static_cast<uint8_t>(image.GetRow(y)[x] * dim);
                        }
                    }
                    const SResult r = compute(image);
                    EXPECT_NE(r.refusal.find("not of an evenly lit, featureless scene"), std::string::npos)
                        << "error " << r.error << ", refusal: " << r.refusal;
                    EXPECT_EQ(r.error, -1);
                }
            }
        }
    }
}
