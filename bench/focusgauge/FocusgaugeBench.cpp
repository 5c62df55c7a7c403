// Single-threaded speed of the sharpness measure on a 4096 x 3000 Mono8
// area (12.3 megapixels) inside a slightly larger image, in nanoseconds per
// pixel: the whole measure as the extractor runs it, the Laplacian sums
// alone, and, in the same run, OpenCV's Laplacian followed by the variance
// (the usual focus measure) on the same area.
//   focusgauge_bench [repetitions]

#include "../common/BenchTimer.h"

#include "SharpnessExtractor.h"

#include <Zelto/ZeltoImage.h>

#ifdef FOCUSGAUGE_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

using namespace Plugin::Sharpness;

using Bench::timeIt;

namespace {

constexpr uint32_t kAreaWidth = 4096;
constexpr uint32_t kAreaHeight = 3000;

} // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // One pixel more on each side: the area starts at (1, 1), so its edge pixels have real
    // neighbours within the image.
    const uint32_t width = kAreaWidth + 2, height = kAreaHeight + 2;
    Zelto::CZeltoImage image(Zelto::PixelType_Mono8, width, height);
    // The fixed seed gives the same image on each start, so results of different runs compare.
    std::mt19937 random(11);
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = image.GetRow(y);
        // Cells of 7 x 5 pixels alternate between two grey levels plus noise of 0 to 39: x = 7, y
        // = 0 gives 180 to 219, x = 7, y = 5 gives 60 to 99, so no value leaves 8 bits.
        for (uint32_t x = 0; x < width; ++x)
            row[x] = uint8_t(((x / 7 + y / 5) % 2 ? 180 : 60) + random() % 40);
    }
    const double pixels = double(kAreaWidth) * kAreaHeight;
    // Collects a result of each timed call and decides the exit code at the end, so the compiler
    // can't drop the measured work.
    double sink = 0;

    SharpnessExtractor extractor;
    // Area and visibility are set once, outside the timed call.
    extractor.onAoiSelectionChanged(QRect(1, 1, kAreaWidth, kAreaHeight));
    extractor.onVisibilityChanged(true);
    const double measure = timeIt(n, [&] { sink += extractor.setBuffer(image); });
    // The sums start anew in each run; the step between rows is the whole image's width, not the
    // area's.
    const double sums = timeIt(n, [&] {
        SSharpnessSums s;
        AddLaplacianSums(image.GetRow(1) + 1, width, kAreaWidth, kAreaHeight, s);
        sink += s.squaredResponses;
    });
    std::printf("area %u x %u (%.1f MP), best of %d, one thread\n", kAreaWidth, kAreaHeight, pixels / 1e6, n);
    // Milliseconds times 1e6 are nanoseconds: 12.288 ms over 12,288,000 pixels is 1.00 ns per
    // pixel.
    std::printf("%-34s %7.2f ms  %5.2f ns/pixel\n", "sharpness measure (extractor)", measure, measure * 1e6 / pixels);
    std::printf("%-34s %7.2f ms  %5.2f ns/pixel\n", "Laplacian sums alone", sums, sums * 1e6 / pixels);

#ifdef FOCUSGAUGE_BENCH_OPENCV
    cv::setNumThreads(1);
    // Wraps the image's memory without a copy, with rows taken as exactly `width` bytes apart.
    const cv::Mat whole(int(height), int(width), CV_8UC1, image.GetBuffer(), width);
    const cv::Mat area = whole(cv::Rect(1, 1, int(kAreaWidth), int(kAreaHeight)));
    cv::Mat lap;
    cv::Scalar mean, stddev;
    // 16 bits are enough: the default kernel gives at most 4 * 255 = 1020 either way.
    const double cv16 = timeIt(n, [&] {
        cv::Laplacian(area, lap, CV_16S);
        cv::meanStdDev(lap, mean, stddev);
        sink += stddev[0];
    });
    const double cv64 = timeIt(n, [&] {
        cv::Laplacian(area, lap, CV_64F);
        cv::meanStdDev(lap, mean, stddev);
        sink += stddev[0];
    });
    std::printf("%-34s %7.2f ms  %5.2f ns/pixel  (ours/OpenCV %.2f)\n", "OpenCV Laplacian 16S + meanStdDev", cv16,
                cv16 * 1e6 / pixels, measure / cv16);
    std::printf("%-34s %7.2f ms  %5.2f ns/pixel  (ours/OpenCV %.2f)\n", "OpenCV Laplacian 64F + meanStdDev", cv64,
                cv64 * 1e6 / pixels, measure / cv64);
#else
    std::printf("OpenCV not found at build time: no reference measured\n");
#endif
    return sink == 12345.678 ? 1 : 0;
}
