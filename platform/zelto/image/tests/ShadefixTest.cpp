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
