// Live frames of emulated cameras through the graph template into the image
// window: every pixel format the cameras send, shown in the right colours.

#include "Harness.h"

#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace PicturepaneTest;

namespace {
// Sends frames with a known pattern from an emulated camera through a fresh harness for each pixel
// format and compares the painted pixels with the pattern. The case table says how far a channel
// may be off and whether colour must survive. showFrames has to succeed first, because the test
// then reads the window's image and its painting. The pixel checks run at zoom 1.0, before the
// zoom to fit that prepares the picture for the contact sheet.
struct SFormatCase
{
    const char* format;
    // Largest difference allowed per 8-bit channel: with 6, an expected 100 may be painted as 94
    // to 106; with 0 it must match exactly.
    int tolerance; // demosaicing and YUV round a little
    bool colour;
};

// Pumps frames until the window shows an image of the camera's size.
bool showFrames(CHarness& h, Zelto::CInstantCamera& camera, const QSharedPointer<CFakeCameraInfo>& info,
                CPicturepaneWidget& window, int frames = 3)
{
    for (int i = 0; i < frames; ++i) {
        h.send(grabOne(camera), info);
        if (!waitFor([&] { return window.image().isValid(); }))
            return false;
        QCoreApplication::processEvents();
    }
    // A valid image may still be waiting for its paint event, so success also needs at least one
    // finished paint.
    return waitFor([&] { return window.renderWidget()->paintCount() > 0; });
}
} // namespace

TEST(LivePath, EveryPixelFormatReachesTheWindowInItsColours)
{
    const SFormatCase cases[] = {
        {"Mono8", 0, false},   {"Mono12", 0, false},         {"Mono12p", 0, false},
        {"BayerRG8", 6, true}, {"BayerGB12Packed", 6, true}, {"RGB8", 0, true},
        {"BGR8", 0, true},     {"YUV422_8_UYVY", 6, true},   {"YUV422_8", 6, true},
    };
    QImage sheet(4 * 168, 3 * 140, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    int tile = 0;
    for (const SFormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        CHarness h;
        const auto info = QSharedPointer<CFakeCameraInfo>::create(QString::fromLatin1(c.format));
        CPicturepaneWidget* window = h.openScene(info);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->camera(), info); // the scene's own camera
        window->resize(400, 320);
        window->show();
        auto camera = openCamera(c.format, 160, 120);
        ASSERT_TRUE(showFrames(h, *camera, info, *window));
        camera->Close();
        const Plugin::Flowworks::CImage shown = window->image();
        EXPECT_EQ(shown.format(), c.colour ? Plugin::Flowworks::CImage::Bgra32 : Plugin::Flowworks::CImage::Mono8);

        // One image pixel per screen pixel, then read what was painted.
        window->renderWidget()->setZoom(1.0);
        window->renderWidget()->resize(160, 120);
        const QImage painted = window->renderWidget()->grab().toImage();
        for (int y = 8; y < 56; y += 9)
            for (int x = 8; x < 24; x += 5) {
                const QRgb p = painted.pixel(x, y);
                const int r = pattern(uint32_t(x), uint32_t(y), 0);
                // A mono pixel has a single value, so green and blue are expected to equal red.
                const int g = c.colour ? pattern(uint32_t(x), uint32_t(y), 1) : r;
                const int b = c.colour ? pattern(uint32_t(x), uint32_t(y), 2) : r;
                ASSERT_NEAR(qRed(p), r, c.tolerance) << x << "," << y;
                ASSERT_NEAR(qGreen(p), g, c.tolerance) << x << "," << y;
                ASSERT_NEAR(qBlue(p), b, c.tolerance) << x << "," << y;
            }
        QMetaObject::invokeMethod(window, "zoomToFit");
        QCoreApplication::processEvents();
        const QImage shot =
            window->renderWidget()->grab().toImage().scaled(160, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&sheet);
        // Four tiles to a row, each 168 by 140 with a margin of 4: the ninth format has tile 8, so
        // column 0 and row 2, and lands at (4, 284).
        const QPoint at((tile % 4) * 168 + 4, (tile / 4) * 140 + 4);
        painter.drawImage(at, shot);
        painter.setPen(Qt::white);
        painter.drawText(at + QPoint(2, 134), QString::fromLatin1(c.format));
        ++tile;
        // The window goes while the harness and its services still exist; h is destroyed only at
        // the end of this round.
        delete window;
    }
    sheet.save(screenshotPath(QStringLiteral("picturepane-formats.png")));
}
