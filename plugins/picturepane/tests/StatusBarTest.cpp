// The statistics bars: frame and data rate texts, counts, pixel values and
// the compression bar a compressing camera brings up.

#include "Harness.h"

#include <DeviceRoster/Device.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace PicturepaneTest;
using Plugin::Picturepane::Internal::CCompressionStatisticStatusBar;
using Plugin::Picturepane::Internal::ImageStatisticStatusBar;

TEST(StatisticsBar, FormatsRatesAsTheViewerShowsThem)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ImageStatisticStatusBar bar;
    struct Case
    {
        double fps;
        unsigned long bps;
        const char* text;
    };
    for (const Case& c :
         {Case{30.0, 12345678ul, " 30.0 fps (12.3 MB/s) "}, Case{499.9, 45600ul, " 499.9 fps (45.6 kB/s) "},
          Case{500, 512ul, " 500 fps (512 B/s) "}, Case{0.0, 2000ul, " 0.0 fps (0.0 MB/s) "},
          Case{-1, 5ul, " -- (--) "}, Case{NAN, 5ul, " -- (--) "}, Case{1.0, 999ul, " 1.0 fps (999 B/s) "},
          Case{1.0, 1000ul, " 1.0 fps (1.0 kB/s) "}, Case{1.0, 99999ul, " 1.0 fps (100.0 kB/s) "},
          Case{1.0, 100000ul, " 1.0 fps (0.1 MB/s) "}})
        EXPECT_EQ(bar.formatFPS(c.fps, c.bps), QString::fromUtf8(c.text)) << c.fps << " " << c.bps;
    // The painted rate appears only where it falls behind the camera's.
    struct Shown
    {
        double fps, shown;
        const char* text;
    };
    for (const Shown& c : {Shown{30.0, 21.0, " 21.0 fps shown "}, Shown{30.0, 29.2, ""}, Shown{30.0, -1, ""},
                           Shown{200.0, 150.0, " 150.0 fps shown "}, Shown{5.0, 4.5, ""},
                           // No camera rate yet (a grab's first images): nothing to fall behind.
                           Shown{-1, 0.1, ""}})
        EXPECT_EQ(bar.formatShownFPS(c.fps, c.shown), QString::fromUtf8(c.text)) << c.fps << " " << c.shown;
    EXPECT_EQ(ImageStatisticStatusBar::formatZoom(16.0), " 1,600 % ");
    EXPECT_EQ(ImageStatisticStatusBar::formatZoom(0.3333), " 33.33 % ");

    // Sections: off clears the box, size waits for its change flag.
    ImageStatisticStatusBar::StatusInfo info;
    info.showFps = true;
    info.fps = 25.0;
    info.bps = 1000000;
    info.showCounts = true;
    info.imagesGrabbed = 1234;
    info.imagesFailed = 5;
    info.sizeChanged = true; // showSize still off
    info.width = 640;
    info.height = 480;
    bar.update(&info);
    EXPECT_EQ(bar.fpsLabel()->text(), " 25.0 fps (1.0 MB/s) ");
    EXPECT_TRUE(bar.shownLabel()->text().isEmpty()); // rate unknown
    info.shownFps = 12.5;
    bar.update(&info);
    EXPECT_EQ(bar.shownLabel()->text(), " 12.5 fps shown ");
    EXPECT_EQ(bar.countsLabel()->text(), "Images: 1,234; Errors: 5");
    EXPECT_TRUE(bar.sizeLabel()->text().isEmpty());
    EXPECT_TRUE(info.sizeChanged);
    info.showSize = true;
    info.showFps = false;
    bar.update(&info);
    EXPECT_EQ(bar.sizeLabel()->text(), " 640 x 480 ");
    EXPECT_FALSE(info.sizeChanged);
    EXPECT_TRUE(bar.fpsLabel()->text().isEmpty());
    bar.update(nullptr);

    // Pixel values: a grey pixel of a 10-bit camera, and an unknown type.
    Zelto::SPixelData mono;
    mono.PixelDataType = 1;
    mono.Data[0] = 1023;
    const quint32 grey = 0xff7f7f7fu;
    const QString cells = bar.formatPixelData(mono, &grey);
    EXPECT_TRUE(cells.contains("Mono:</td><td align='right' width='20%'>1023</td>")) << cells.toStdString();
    EXPECT_TRUE(cells.contains("RGB:</td><td align='right' width='12%'>127</td>"));
    mono.PixelDataType = 3;
    EXPECT_FALSE(bar.formatPixelData(mono, &grey).contains("RGB:</td><td align='right' width='12%'>"));
    for (int type : {0, -1, 8}) {
        mono.PixelDataType = type;
        EXPECT_TRUE(bar.formatPixelData(mono, &grey).isEmpty());
    }
}

// A bar narrower than all its boxes first makes the boxes as narrow as their
// texts, then hides some rather than cut them: the counts always show; the
// frame rate, the pointer's position and value and the zoom stay before the
// size and the painted rate, and the readout, empty while the pointer is not
// over the picture, then gives way to them.
TEST(StatisticsBar, BoxesThatDoNotFitGiveWayAndTheCountsAreTheLastToGo)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Inside a window, as in the image window: the parent sets its width.
    QWidget window;
    window.resize(4000, 100);
    auto& bar = *new ImageStatisticStatusBar(&window);
    window.show();
    ImageStatisticStatusBar::StatusInfo info;
    info.showFps = info.showCounts = info.showSize = info.showZoom = true;
    info.fps = 30.0;
    info.bps = 360000000;
    info.imagesGrabbed = 507;
    info.width = 4096;
    info.height = 3000;
    info.zoom = 0.25;
    info.pixelData.PixelDataType = 1; // mono
    info.pixelData.Data[0] = 77;
    const auto point = [&](bool over) {
        info.showPixelInfo = over;
        info.sizeChanged = info.zoomChanged = true;
        bar.update(&info);
    };
    QLabel* const fps = bar.fpsLabel();
    QLabel* const counts = bar.countsLabel();
    const QList<QLabel*> order{
        fps, bar.shownLabel(), counts, bar.sizeLabel(), bar.positionLabel(), bar.pixelLabel(), bar.zoomLabel()};
    int all = 0;
    for (QLabel* box : order)
        all += box->minimumWidth() + 10;
    const auto shownAt = [&](int width) {
        bar.setGeometry(0, 0, width, bar.sizeHint().height());
        QCoreApplication::processEvents();
        QList<QLabel*> shown;
        for (QLabel* box : order)
            if (box->isVisible()) {
                if (box != counts) {
                    EXPECT_LE(box->geometry().right(), bar.width()) << width << " box " << order.indexOf(box);
                }
                if (box != bar.pixelLabel()) {
                    EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(box->text()))
                        << width << " box " << order.indexOf(box);
                }
                shown.append(box);
            }
        EXPECT_TRUE(shown.contains(counts)) << width;
        return shown;
    };
    for (const bool over : {false, true}) {
        point(over);
        EXPECT_EQ(shownAt(all + 400).size(), order.size()) << over;
        EXPECT_EQ(shownAt(20), QList<QLabel*>{counts}) << over;
        for (int width = 200; width < all + 400; width += 23)
            shownAt(width);
    }
    // Just too narrow for the boxes as they were made: each as wide as its
    // text, the empty one (the painted rate) gone.
    point(true);
    shownAt(all + 400);
    const QMargins margins = bar.layout()->contentsMargins();
    const int spacing = bar.layout()->spacing();
    const auto barFor = [&](int boxes) {
        return boxes + margins.left() + margins.right() + bar.width() - bar.contentsRect().width();
    };
    int made = -spacing;
    for (QLabel* box : order)
        if (!box->text().isEmpty())
            made += box->minimumWidth() + spacing;
    EXPECT_EQ(shownAt(barFor(made) - 1).size(), order.size() - 1);
    EXPECT_LT(counts->width(), barFor(made) / 6) << "the counts box is as wide as it was made";
    // Room for the counts, the frame rate, the readout and the zoom and
    // little more.
    int narrow = bar.sizeLabel()->width() - 1;
    for (QLabel* box : {counts, fps, bar.positionLabel(), bar.pixelLabel(), bar.zoomLabel()})
        narrow += box->width() + spacing;
    EXPECT_EQ(shownAt(barFor(narrow)),
              (QList<QLabel*>{fps, counts, bar.positionLabel(), bar.pixelLabel(), bar.zoomLabel()}));
    // The pointer away: the size takes the readout's place (empty boxes
    // may fill the room left).
    point(false);
    QList<QLabel*> away = shownAt(barFor(narrow));
    away.erase(std::remove_if(away.begin(), away.end(), [](const QLabel* box) { return box->text().isEmpty(); }),
               away.end());
    EXPECT_EQ(away, (QList<QLabel*>{fps, counts, bar.sizeLabel(), bar.zoomLabel()}));
    // The boxes take their places as soon as they change, before any other
    // event: none is drawn over another in the meantime.
    for (const bool over : {true, false}) {
        point(over);
        QList<QRect> places;
        for (QLabel* box : order)
            if (box->isVisible()) {
                for (const QRect& other : places)
                    EXPECT_FALSE(box->geometry().intersects(other)) << over << " box " << order.indexOf(box);
                places.append(box->geometry());
            }
    }

    // Built without a parent and then laid out, as the image window does: it
    // does not make its window as wide as all its boxes.
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* loose = new ImageStatisticStatusBar();
    layout->addWidget(loose);
    EXPECT_LT(holder.minimumSizeHint().width(), all / 2);
}

TEST(CompressionBar, ShowsOnlyChangedValuesWithAllThreeRatios)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CCompressionStatisticStatusBar bar;
    bar.setCompressionRatio(0);
    bar.setLosslessCount(0);
    EXPECT_TRUE(bar.ratioLabel()->text().isEmpty());
    EXPECT_TRUE(bar.countLabel()->text().isEmpty());
    bar.setMinCompressionRatio(40.1);
    EXPECT_EQ(bar.ratioLabel()->text(), "Compression ratio: 0.0 % (min.: 40.1 %; max.: 0.0 %)");
    bar.setCompressionRatio(45.3);
    bar.setMaxCompressionRatio(50);
    EXPECT_EQ(bar.ratioLabel()->text(), "Compression ratio: 45.3 % (min.: 40.1 %; max.: 50.0 %)");
    bar.setLosslessCount(1200);
    bar.setLossyCount(3);
    EXPECT_EQ(bar.countLabel()->text(), "Lossless: 1,200 Lossy: 3 Failed: 0");
    EXPECT_DOUBLE_EQ(bar.property("compressiontRatio").toDouble(), 45.3);
}

TEST(CompressionBar, AppearsForACompressingCameraWithItsRatio)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CHarness h;
    const auto info = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("Compressing <camera>"));
    CPicturepaneWidget* window = h.openScene(info);
    ASSERT_TRUE(window);
    auto camera = openCamera("Mono8", 320, 240);
    node<GenApi::IEnumeration>(camera->GetNodeMap(), "ImageCompressionMode")->FromString("Lossless");
    // The ratio as the roster computes it: compressed payload over image size.
    const Zelto::CGrabResultPtr frame = grabOne(*camera);
    Zelto::CompressionInfo_t compression;
    ASSERT_TRUE(
        Zelto::CImageDecompressor::GetCompressionInfo(compression, frame->GetBuffer(), frame->GetPayloadSize()));
    const double ratio = 100.0 * double(frame->GetPayloadSize()) / double(compression.decompressedImageSize);
    camera->Close();
    CCompressionStatistic statistic;
    statistic.compressionEnabled = true;
    statistic.compressionRatio = ratio;
    statistic.minCompressionRatio = ratio;
    statistic.maxCompressionRatio = ratio;
    statistic.losslessCount = 1;
    h.sources.at(0)->onCameraStatisticUpdated(info, 1, 0, 30.0, 12345678, statistic);
    ASSERT_TRUE(waitFor([&] { return window->compressionBar() != nullptr; }));
    auto* layout = qobject_cast<QVBoxLayout*>(window->layout());
    EXPECT_EQ(layout->indexOf(window->compressionBar()), 1);
    EXPECT_EQ(window->compressionBar()->ratioLabel()->text(),
              QStringLiteral("Compression ratio: %1 % (min.: %1 %; max.: %1 %)").arg(ratio, 0, 'f', 1));
    EXPECT_LT(ratio, 100.0);
    EXPECT_EQ(window->windowTitle(), "Compressing <camera>");

    // The frame rate shows once grabbing started; compression off removes the bar.
    emit h.statusService->cameraGrabStarted(info);
    h.sources.at(0)->onCameraStatisticUpdated(info, 2, 0, 30.0, 12345678, CCompressionStatistic());
    ASSERT_TRUE(waitFor([&] { return window->compressionBar() == nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->statisticsBar()->fpsLabel()->text(), " 30.0 fps (12.3 MB/s) ");
    delete window;
}

TEST(StatisticsBar, AGrabStartsWithoutTheRateOfTheGrabBefore)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CHarness h;
    const auto info = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("Triggered camera"));
    CPicturepaneWidget* window = h.openScene(info);
    ASSERT_TRUE(window);
    QLabel* fps = window->statisticsBar()->fpsLabel();
    emit h.statusService->cameraGrabStarted(info);
    h.sources.at(0)->onCameraStatisticUpdated(info, 300, 0, 30.0, 12345678, CCompressionStatistic());
    ASSERT_TRUE(waitFor([&] { return fps->text() == " 30.0 fps (12.3 MB/s) "; })) << fps->text().toStdString();
    emit h.statusService->cameraGrabStopped(info);
    ASSERT_TRUE(waitFor([&] { return fps->text().isEmpty(); }));

    // Grabbing again, now waiting for triggers: no frame, so no statistics
    // from the camera. The rate of the grab before is not shown as this one's.
    emit h.statusService->cameraGrabStarted(info);
    EXPECT_TRUE(waitFor([&] { return fps->text() == " -- (--) "; })) << fps->text().toStdString();
    EXPECT_EQ(window->statisticsBar()->countsLabel()->text(), "Images: 300; Errors: 0");
    // The first frame's statistics show at once.
    h.sources.at(0)->onCameraStatisticUpdated(info, 301, 0, 2.0, 245760, CCompressionStatistic());
    EXPECT_TRUE(waitFor([&] { return fps->text() == " 2.0 fps (0.2 MB/s) "; })) << fps->text().toStdString();
    delete window;
}

// Another tool takes the grabbing camera (the colour calibrator): the bar
// says the camera is in use elsewhere instead of the last frame rate; given
// back stopped, no rate shows.
TEST(StatisticsBar, ACameraHeldByAnotherToolSaysSoInsteadOfItsLastRate)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CHarness h;
    const auto info = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("Colour camera"));
    CPicturepaneWidget* window = h.openScene(info);
    ASSERT_TRUE(window);
    QLabel* fps = window->statisticsBar()->fpsLabel();
    emit h.statusService->cameraGrabStarted(info);
    h.sources.at(0)->onCameraStatisticUpdated(info, 778, 0, 30.0, 12345678, CCompressionStatistic());
    ASSERT_TRUE(waitFor([&] { return fps->text() == " 30.0 fps (12.3 MB/s) "; })) << fps->text().toStdString();

    emit h.statusService->cameraDetached(info);
    EXPECT_TRUE(waitFor([&] { return fps->text() == " In use by another tool "; })) << fps->text().toStdString();
    EXPECT_GE(fps->contentsRect().width(), fps->fontMetrics().horizontalAdvance(fps->text()));
    emit h.statusService->cameraAttached(info);
    EXPECT_TRUE(waitFor([&] { return fps->text().isEmpty(); })) << fps->text().toStdString();
    delete window;
}

// A camera that has grabbed for weeks at a high rate: counts beyond 32 bits
// show as they are, whole, the compressed frames' counts too.
TEST(StatisticsBar, CountsBeyondThirtyTwoBitsShowAsTheyAre)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CHarness h;
    const auto info = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("Line camera"));
    CPicturepaneWidget* window = h.openShownScene(info, {1200, 600});
    ASSERT_TRUE(window);
    emit h.statusService->cameraGrabStarted(info);
    h.sources.at(0)->onCameraStatisticUpdated(info, 5000000123LL, 4294967297LL, 1000.0, 12345678,
                                              CCompressionStatistic());
    QLabel* counts = window->statisticsBar()->countsLabel();
    const QString expected = QStringLiteral("Images: 5,000,000,123; Errors: 4,294,967,297");
    ASSERT_TRUE(waitFor([&] { return counts->text() == expected; })) << counts->text().toStdString();
    ASSERT_TRUE(waitFor([&] { return counts->isVisible(); }));
    EXPECT_GE(counts->contentsRect().width(), counts->fontMetrics().horizontalAdvance(counts->text()))
        << "the count is cut";
    // So do the counts of a compressing camera.
    CCompressionStatistic compression;
    compression.compressionEnabled = true;
    compression.compressionRatio = compression.minCompressionRatio = compression.maxCompressionRatio = 50.0;
    compression.losslessCount = 3000000000LL;
    compression.lossyCount = 2200000000LL;
    compression.failedCount = 5;
    h.sources.at(0)->onCameraStatisticUpdated(info, 5200000006LL, 5, 1000.0, 12345678, compression);
    ASSERT_TRUE(waitFor([&] { return window->compressionBar() != nullptr; }));
    QLabel* compressed = window->compressionBar()->countLabel();
    ASSERT_TRUE(waitFor([&] {
        return compressed->text() == QStringLiteral("Lossless: 3,000,000,000 Lossy: 2,200,000,000 Failed: 5");
    })) << compressed->text().toStdString();
    ASSERT_TRUE(waitFor([&] { return compressed->isVisible(); }));
    EXPECT_GE(compressed->contentsRect().width(), compressed->fontMetrics().horizontalAdvance(compressed->text()))
        << "the compressed counts are cut";
    delete window;
}

namespace {
// A box shows its whole text, and is no wider than its sample or than that
// text needs with its frame and a padding.
void expectWholeAndBounded(const QLabel* box, int sampleWidth, const std::string& where)
{
    ASSERT_TRUE(box->isVisible()) << where;
    const int text = box->fontMetrics().horizontalAdvance(box->text());
    EXPECT_GE(box->contentsRect().width(), text) << where;
    EXPECT_LE(box->width(), std::max(sampleWidth, text + 80)) << where;
    EXPECT_LE(box->geometry().right(), box->parentWidget()->width()) << where;
}
} // namespace

// The counts of a grab, one update per frame for hundreds of frames, in a
// window of the image window's width: the counts box stays shown, its text
// whole, its width that of its text.
TEST(StatisticsBarAsAGrab, TheCountsBoxStaysShownWholeAndBoundedForHundredsOfUpdates)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch(1);
    auto* bar = new ImageStatisticStatusBar();
    layout->addWidget(bar);
    window.resize(1280, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ImageStatisticStatusBar::StatusInfo info;
    info.showFps = info.showCounts = info.showSize = info.showZoom = true;
    info.fps = 30.0;
    info.bps = 9216000;
    info.width = 640;
    info.height = 480;
    info.zoom = 1.0;
    info.sizeChanged = info.zoomChanged = true;
    const int sample = bar->countsLabel()->width();
    // Counts past the sample's digits on the way.
    for (quint64 frame = 1; frame <= 700; ++frame) {
        info.imagesGrabbed = frame < 650 ? frame : frame * 1000003u;
        info.imagesFailed = frame / 7;
        bar->update(&info);
        QCoreApplication::processEvents();
        expectWholeAndBounded(bar->countsLabel(), sample, "frame " + std::to_string(frame));
        if (HasFailure())
            return;
    }
    EXPECT_TRUE(bar->fpsLabel()->isVisible());
    EXPECT_TRUE(bar->sizeLabel()->isVisible());
}

TEST(StatisticsBarAsAGrab, TheCompressionCountsBoxStaysShownWholeAndBoundedForHundredsOfUpdates)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch(1);
    auto* bar = new CCompressionStatisticStatusBar();
    layout->addWidget(bar);
    window.resize(1280, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int ratioSample = bar->ratioLabel()->width(), countSample = bar->countLabel()->width();
    for (qint64 frame = 1; frame <= 700; ++frame) {
        bar->setCompressionRatio(40.0 + double(frame % 10));
        bar->setLosslessCount(frame < 650 ? frame : frame * 1000003);
        if (frame % 5 == 0)
            bar->setFailedCount(frame / 5);
        QCoreApplication::processEvents();
        expectWholeAndBounded(bar->countLabel(), countSample, "frame " + std::to_string(frame));
        expectWholeAndBounded(bar->ratioLabel(), ratioSample, "frame " + std::to_string(frame));
        if (HasFailure())
            return;
    }
}

// An image window as narrow as one of two side by side (a tab dragged out
// beside another), grabbing: at each width the counts box shows whole,
// inside the bar, and the other boxes give way; the frame rate shows
// wherever it fits beside the counts. Counts of many digits widen their box,
// which still shows whole.
TEST(StatisticsBarAsAGrab, InANarrowWindowTheCountsBoxIsTheLastToGiveWay)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CHarness h;
    const auto info = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("Narrow window"));
    CPicturepaneWidget* window = h.openShownScene(info, {1200, 400});
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto camera = openCamera("Mono8", 640, 480);
    emit h.statusService->cameraGrabStarted(info);
    h.send(grabOne(*camera), info);
    ASSERT_TRUE(waitFor([&] { return window->image().isValid(); }));
    camera->Close();
    ImageStatisticStatusBar* bar = window->statisticsBar();
    QLabel* counts = bar->countsLabel();
    QLabel* fps = bar->fpsLabel();
    const QList<QLabel*> boxes{
        fps, bar->shownLabel(), counts, bar->sizeLabel(), bar->positionLabel(), bar->pixelLabel(), bar->zoomLabel()};
    const struct
    {
        int width;
        qint64 grabbed, failed;
        const char* text;
    } cases[] = {
        {325, 1234, 5, "Images: 1,234; Errors: 5"},
        {400, 1234, 5, "Images: 1,234; Errors: 5"},
        {500, 98765, 432, "Images: 98,765; Errors: 432"},
        {640, 98765, 432, "Images: 98,765; Errors: 432"},
        {500, 5000000123LL, 4294967297LL, "Images: 5,000,000,123; Errors: 4,294,967,297"},
    };
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.width) + " px, " + c.text;
        h.sources.at(0)->onCameraStatisticUpdated(info, c.grabbed, c.failed, 30.0, 9216000, CCompressionStatistic());
        ASSERT_TRUE(waitFor([&] { return counts->text() == QLatin1String(c.text); })) << counts->text().toStdString();
        ASSERT_TRUE(waitFor([&] { return !fps->text().isEmpty(); }));
        window->resize(c.width, 400);
        ASSERT_TRUE(waitFor([&] { return window->width() == c.width && bar->width() == c.width; }))
            << where << ": " << window->width();
        QCoreApplication::processEvents();
        EXPECT_TRUE(counts->isVisible()) << where;
        EXPECT_GE(counts->contentsRect().width(), counts->fontMetrics().horizontalAdvance(counts->text())) << where;
        QList<QRect> places;
        for (QLabel* box : boxes) {
            if (!box->isVisible())
                continue;
            EXPECT_GE(box->geometry().left(), 0) << where << ", box " << boxes.indexOf(box);
            EXPECT_LE(box->geometry().right(), bar->contentsRect().right()) << where << ", box " << boxes.indexOf(box);
            for (const QRect& other : places)
                EXPECT_FALSE(box->geometry().intersects(other)) << where << ", box " << boxes.indexOf(box);
            places.append(box->geometry());
        }
        const QMargins margins = bar->layout()->contentsMargins();
        const int room = bar->contentsRect().width() - margins.left() - margins.right();
        if (counts->width() + bar->layout()->spacing() + fps->minimumWidth() <= room) {
            EXPECT_TRUE(fps->isVisible()) << where;
        }
        window->grab().save(screenshotPath(QStringLiteral("statusbar-narrow-%1-%2.png").arg(c.width).arg(c.grabbed)));
        if (HasFailure())
            break;
    }
    delete window;
}
