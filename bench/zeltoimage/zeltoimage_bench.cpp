// Single-threaded conversion speed at 4208 x 3120: our converter against a
// memcpy of the output bytes and against OpenCV's cvtColor, in one run.
//   zeltoimage_bench [repetitions]

#include "../common/BenchTimer.h"

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#ifdef ZELTO_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

using namespace Zelto;

using Bench::timeIt;

namespace {

constexpr uint32_t kWidth = 4208;
constexpr uint32_t kHeight = 3120;

// Times are in milliseconds. Ratios above 1 mean our converter is slower: 12 ms against a 4 ms
// copy prints x3.00. A negative opencv time means not measured and drops that column.
void report(const char* what, double ours, double copy, double opencv)
{
    std::printf("%-22s ours %7.2f ms | memcpy %7.2f ms (x%.2f)", what, ours, copy, ours / copy);
    if (opencv > 0)
        std::printf(" | OpenCV %7.2f ms (ours/OpenCV %.2f)", opencv, ours / opencv);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is no number; max raises that, and negative counts, to one
    // repetition.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
#ifdef ZELTO_BENCH_OPENCV
    // Keeps OpenCV to one thread, to match the single-threaded comparison.
    cv::setNumThreads(1);
#endif
    // The fixed seed gives the same input bytes in every run, so results can be compared between
    // runs.
    std::mt19937 random(7);
    // UYVY takes two bytes per pixel, raw Bayer one.
    std::vector<uint8_t> uyvy(size_t(kWidth) * kHeight * 2), bayer(size_t(kWidth) * kHeight);
    for (auto& b : uyvy)
        b = static_cast<uint8_t>(random());
    for (auto& b : bayer)
        b = static_cast<uint8_t>(random());
    // BGRa8 takes four bytes per pixel: 4208 * 3120 * 4 = 52,515,840 bytes. Both conversions write
    // this much, so one memcpy time serves as reference for both.
    const size_t outBytes = size_t(kWidth) * kHeight * 4;
    std::vector<uint8_t> out(outBytes), copyTarget(outBytes), copySource(outBytes, 1);

    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    const double copy = timeIt(n, [&] { std::memcpy(copyTarget.data(), copySource.data(), outBytes); });

    const double oursUyvy = timeIt(n, [&] {
        converter.Convert(out.data(), out.size(), uyvy.data(), uyvy.size(), PixelType_YUV422_8_UYVY, kWidth, kHeight, 0,
                          ImageOrientation_TopDown);
    });
    const double oursBayer = timeIt(n, [&] {
        converter.Convert(out.data(), out.size(), bayer.data(), bayer.size(), PixelType_BayerRG8, kWidth, kHeight, 0,
                          ImageOrientation_TopDown);
    });
    // Stays at -1 in a build without OpenCV, which report takes as not measured.
    double cvUyvy = -1, cvBayer = -1;
#ifdef ZELTO_BENCH_OPENCV
    {
        // These Mats wrap the existing vectors without copying. dst already has the size and type
        // cvtColor produces, so it writes into out, the same buffer our converter used.
        cv::Mat src(kHeight, kWidth, CV_8UC2, uyvy.data());
        cv::Mat dst(kHeight, kWidth, CV_8UC4, out.data());
        cvUyvy = timeIt(n, [&] { cv::cvtColor(src, dst, cv::COLOR_YUV2BGRA_UYVY); });
        cv::Mat raw(kHeight, kWidth, CV_8UC1, bayer.data());
        // OpenCV names Bayer patterns by the second row's first two pixels.
        cvBayer = timeIt(n, [&] { cv::cvtColor(raw, dst, cv::COLOR_BayerBG2BGRA); });
    }
#endif
    std::printf("%u x %u, best of %d, single thread\n", kWidth, kHeight, n);
    report("UYVY -> BGRa8", oursUyvy, copy, cvUyvy);
    report("BayerRG8 -> BGRa8", oursBayer, copy, cvBayer);
    return 0;
}
