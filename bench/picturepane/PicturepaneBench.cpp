// Milliseconds per 4208 x 3120 UYVY frame on the display path, one core:
// the conversion alone (the SDK converter into a display buffer), the
// converter node (its worker thread and the hand-over back), the render
// widget's paint at fit-to-window (offscreen), and the whole path.
//   QT_QPA_PLATFORM=offscreen picturepane_bench [frames]

#include "../common/BenchTimer.h"
#include "RenderWidget.h"

#include <Flowworks/Image.h>
#include <Flowworks/ImageConverterDataModel.h>
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/PixelType.h>
#include <Zelto/ZeltoImage.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CImageData;

namespace {
constexpr uint32_t kWidth = 4208;
constexpr uint32_t kHeight = 3120;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    Zelto::CZeltoImage uyvy(Zelto::PixelType_YUV422packed, kWidth, kHeight);
    std::mt19937 random(7);
    auto* bytes = static_cast<uint8_t*>(uyvy.GetBuffer());
    for (size_t i = 0; i < uyvy.GetImageSize(); ++i)
        bytes[i] = uint8_t(random());
    const auto input = Plugin::Flowbase::CNodeDataPtr(new CImageData(CImage::ImageFromZeltoImage(CImage::None, uyvy)));

    // The conversion alone, into a display buffer that is reused as the
    // node reuses its buffers.
    Zelto::CImageFormatConverter converter;
    converter.SetOutputPixelFormat(Zelto::PixelType_BGRA8packed);
    CImage converted = CImage::ImageFromZeltoImage(CImage::Bgra32, uyvy);
    const double conversion = Bench::medianOf(n, [&] {
        converter.Convert(converted.pixelData(), converted.sizeBytes(), uyvy.GetBuffer(), uyvy.GetImageSize(),
                          uyvy.GetPixelType(), kWidth, kHeight, 0, Zelto::ImageOrientation_TopDown);
    });

    // The converter node: input in, converted image announced back.
    Plugin::Flowworks::CImageConverterDataModel node;
    int outputs = 0;
    QObject::connect(&node, &Plugin::Flowworks::CImageConverterDataModel::dataUpdated, [&] { ++outputs; });
    const double nodeTime = Bench::medianOf(n, [&] {
        const int before = outputs;
        node.setInData(input, 0);
        while (outputs == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });

    // The paint at fit-to-window in a 1280 x 960 view.
    Plugin::Picturepane::Internal::CRenderWidget widget;
    const double zoom = std::min(1280.0 / kWidth, 960.0 / kHeight);
    widget.setZoom(zoom);
    widget.resize(int(kWidth * zoom), int(kHeight * zoom));
    widget.show();
    widget.setImage(node.outData(0).dynamicCast<CImageData>()->image());
    QCoreApplication::processEvents();
    const double paint = Bench::medianOf(n, [&] { widget.repaint(); });

    const double whole = Bench::medianOf(n, [&] {
        const int before = outputs;
        node.setInData(input, 0);
        while (outputs == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        widget.setImage(node.outData(0).dynamicCast<CImageData>()->image());
        widget.repaint();
    });

    std::printf("4208 x 3120 UYVY -> BGRA, median of %d, one core\n", n);
    std::printf("  conversion alone     %7.2f ms\n", conversion);
    std::printf("  converter node       %7.2f ms (x%.2f of the conversion)\n", nodeTime, nodeTime / conversion);
    std::printf("  paint at fit (%.3f)  %7.2f ms (x%.2f of the conversion)\n", zoom, paint, paint / conversion);
    std::printf("  whole display path   %7.2f ms = %.1f frames per second (goal 30)\n", whole, 1000.0 / whole);
    return 0;
}
