// Chart finding and patch sampling at 1920 x 1080 and 4096 x 3000 on one
// core, in milliseconds, beside a memcpy of the image's bytes measured in the
// same run. The chart finder should stay under 200 ms at 4096 x 3000 so that
// the grid can follow the live image.
//   chromafit_bench [repetitions]

#include "../common/BenchTimer.h"

#include "ChartRendering.h"

#include "chartdiscriminator.h"
#include "colorcorrectionautochartfinder.h"

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

using Bench::timeIt;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QSize sizes[] = {{1920, 1080}, {4096, 3000}};
    for (const QSize& size : sizes) {
        const double w = size.width(), h = size.height();
        const SRenderedChart chart =
            renderChart(size, {0.18 * w, 0.2 * h}, {0.82 * w, 0.18 * h}, {0.17 * w, 0.8 * h}, {0.83 * w, 0.78 * h});
        ColorCorrectionAutoChartFinder finder;
        ColorCorrectionAutoChartFinderResult result;
        const double find = timeIt(n, [&] { result = finder.GetChartPosition(chart.image); });

        // The sampler reads the 16-bit RGB image the calibration measures on.
        const QImage rgb = chart.image.convertToFormat(QImage::Format_RGB888);
        Zelto::CZeltoImage source;
        source.CopyImage(rgb.constBits(), size_t(rgb.sizeInBytes()), Zelto::PixelType_RGB8packed, uint32_t(rgb.width()),
                         uint32_t(rgb.height()), size_t(rgb.bytesPerLine() - 3 * rgb.width()));
        Zelto::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(Zelto::PixelType_RGB16packed);
        Zelto::CZeltoImage rgb16;
        converter.Convert(rgb16, source);
        ChartDiscriminator sampler(70);
        sampler.setGridPosition(CTrapezoid(result.topLeft, result.topRight, result.bottomLeft, result.bottomRight));
        bool sampled = false;
        const double sample = timeIt(n, [&] {
            sampler.setGridPosition(sampler.getGridPosition());
            sampled = sampler.updateColorPatchValues(&rgb16);
        });
        const double grey = timeIt(n, [&] { sampler.update80PercentGrayPatchValue(&rgb16); });

        std::vector<uint8_t> copy(rgb16.GetImageSize());
        const double memcpyMs = timeIt(n, [&] { std::memcpy(copy.data(), rgb16.GetBuffer(), rgb16.GetImageSize()); });
        std::printf("%4dx%-4d chart finding %7.2f ms (found: %s) | all 24 patches %7.2f ms (%s) | grey patch %6.2f ms "
                    "| memcpy of the RGB16 image %6.2f ms (finding x%.1f)\n",
                    size.width(), size.height(), find, result.valid ? "yes" : "no", sample,
                    sampled ? "sampled" : "none", grey, memcpyMs, find / memcpyMs);
    }
    return 0;
}
