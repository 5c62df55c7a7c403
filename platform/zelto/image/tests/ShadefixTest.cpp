#include <Zelto/ShadefixParameter.h>
#include <Zelto/ZeltoImage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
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

// How a lens's light falls off towards the corners: the share of the
// centre's light at a distance from the centre (1 at the corners) that loses
// `loss` there. Power laws gather the fall-off towards the corners the more
// the higher their power; cos^4 spreads it.
enum class EShape
{
    R2,
    R4,
    R8,
    Cos4
};

const char* name(EShape shape)
{
    return shape == EShape::R2 ? "r^2" : shape == EShape::R4 ? "r^4" : shape == EShape::R8 ? "r^8" : "cos^4";
}

double light(EShape shape, double r, double loss)
{
    switch (shape) {
    case EShape::R2:
        return 1.0 - loss * r * r;
    case EShape::R4:
        return 1.0 - loss * std::pow(r, 4);
    case EShape::R8:
        return 1.0 - loss * std::pow(r, 8);
    default: {
        const double q = 1.0 + r * r * (1.0 / std::sqrt(1.0 - loss) - 1.0);
        return 1.0 / (q * q);
    }
    }
}

// An evenly lit field through such a lens at 200 of 255 in the centre, with
// noise of a share of the light, seen by a grey camera or through a Bayer
// filter (red, green and blue sites of their own brightness).
CZeltoImage lensField(EPixelType type, uint32_t w, uint32_t h, EShape shape, double loss, double noise)
{
    CZeltoImage image(type, w, h);
    std::mt19937 random(w + 7 * uint32_t(shape) + uint32_t(loss * 100) + uint32_t(noise * 1000));
    std::normal_distribution<double> normal;
    const double corner = std::sqrt(w * w + h * h) / 2.0;
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            const double r = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) / corner;
            const double site = type == PixelType_Mono8 ? 1.0
                : (x % 2 == 0 && y % 2 == 0)            ? 0.8
                : (x + y) % 2                           ? 1.0
                                                        : 0.6;
            const double v = 200.0 * site * light(shape, r, loss);
            image.GetRow(y)[x] =
                static_cast<uint8_t>(std::clamp(std::lround(v * (1.0 + noise * normal(random))), 0L, 255L));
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

// Flat fields through lenses whose fall-off gathers towards the corners (as
// camera modules with strong lens shading show) are as smooth as those whose
// fall-off spreads: taken, noisy or not, grey or through a Bayer filter, with
// a small error, the corners lifted.
TEST(Shadefix, FlatFieldsOfSteepAndNoisyLensesAreTaken)
{
    const struct
    {
        EShape shape;
        std::vector<double> losses;
    } lenses[] = {
        {EShape::R2, {0.3, 0.6, 0.9}},
        {EShape::R4, {0.3, 0.5, 0.75, 0.9}},
        {EShape::R8, {0.3, 0.5, 0.75}},
        {EShape::Cos4, {0.3, 0.6, 0.9}},
    };
    for (const EPixelType type : {PixelType_Mono8, PixelType_BayerRG8}) {
        for (const auto& lens : lenses) {
            for (const double loss : lens.losses) {
                for (const double noise : {0.0, 0.01, 0.03}) {
                    SCOPED_TRACE(std::string(name(lens.shape)) + ", corners lose " + std::to_string(loss) + ", noise "
                                 + std::to_string(noise) + (type == PixelType_Mono8 ? ", grey" : ", Bayer"));
                    CZeltoImage image = lensField(type, 640, 480, lens.shape, loss, noise);
                    const SResult r = compute(image);
                    ASSERT_EQ(r.refusal, "");
                    EXPECT_GE(r.error, 0.0);
                    EXPECT_LT(r.error, 0.025);
                    EXPECT_GT(r.gain(0, 0), r.gain(7, 7) * (1.0 + loss / 2)) << "the corner is lifted";
                }
            }
        }
    }
}

// Scenes that are not a featureless field, with or without fall-off (one
// that spreads, one that gathers in the corners): stripes and chequer boards
// at the scale of pixels, of blocks within a cell, of a cell and of several
// cells, dark by 40 % and by 5 %, are refused with the reason, and so are
// faint ones in noisy fields of a camera's size; the error is not set.
TEST(Shadefix, StripesAndChequerBoardsAreRefused)
{
    const struct
    {
        EShape shape;
        double loss;
    } lenses[] = {{EShape::Cos4, 0.0}, {EShape::Cos4, 0.4}, {EShape::R4, 0.75}, {EShape::R8, 0.5}};
    const struct
    {
        uint32_t w, h;
        double noise;
        std::vector<uint32_t> periods;
        std::vector<double> dims;
    } scenes[] = {
        {128, 96, 0.0, {1, 3, 8, 24, 64}, {0.6, 0.95}},
        {640, 480, 0.01, {40, 120, 320}, {0.95}},
        {640, 480, 0.03, {40, 120, 320}, {0.95}},
    };
    for (const auto& scene : scenes) {
        for (const bool chequer : {false, true}) {
            for (const uint32_t period : scene.periods) {
                for (const auto& lens : lenses) {
                    for (const double dim : scene.dims) {
                        if (dim > 0.9 && period < 8)
                            continue; // too faint to tell from noise between pixels
                        SCOPED_TRACE(std::to_string(scene.w) + "x" + std::to_string(scene.h) + ", noise "
                                     + std::to_string(scene.noise) + ", " + (chequer ? "chequer board" : "stripes")
                                     + " of " + std::to_string(period) + " px, " + name(lens.shape) + " losing "
                                     + std::to_string(lens.loss) + ", dark parts at " + std::to_string(dim));
                        CZeltoImage image =
                            lensField(PixelType_Mono8, scene.w, scene.h, lens.shape, lens.loss, scene.noise);
                        for (uint32_t y = 0; y < scene.h; ++y) {
                            for (uint32_t x = 0; x < scene.w; ++x) {
                                const bool dark = chequer ? (x / period + y / period) % 2 == 1 : (x / period) % 2 == 1;
                                if (dark)
                                    image.GetRow(y)[x] = static_cast<uint8_t>(std::lround(image.GetRow(y)[x] * dim));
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
}
