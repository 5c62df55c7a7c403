// The image window: zoom steps and limits, fit, grid, crosshair, the area of
// interest, one paint per posted render, and the life cycle with its node.

#include "Harness.h"

#include "RubberBandExt.h"

#include <Flowworks/Image.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

using namespace PicturepaneTest;
using Plugin::Flowworks::CImage;
using Plugin::Picturepane::Internal::CRenderWidget;
using Plugin::Picturepane::Internal::EGridSize;

namespace {
// A grey display image of the given size and brightness.
CImage greyImage(uint32_t width, uint32_t height, uint8_t value = 0)
{
    CImage image =
        CImage::ImageFromZeltoImage(CImage::Mono8, Zelto::CZeltoImage(Zelto::PixelType_Mono8, width, height));
    std::memset(image.pixelData(), value, image.sizeBytes());
    return image;
}

std::unique_ptr<CPicturepaneWidget> makeWindow(const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& camera = {})
{
    return std::make_unique<CPicturepaneWidget>(Core::CId("Plugin.Zeltoscope.Picturepane.Test"), nullptr, nullptr,
                                                nullptr, camera, nullptr);
}

// Lets the zero-delay work of a frame (fit, status bar, render) run.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void setZoom(CPicturepaneWidget& window, double zoom)
{
    QMetaObject::invokeMethod(&window, "setZoom", Q_ARG(double, zoom));
}
void call(CPicturepaneWidget& window, const char* slot) { QMetaObject::invokeMethod(&window, slot); }
} // namespace

TEST(ImageWindow, ZoomStepsFollowTheTableAndStayWithinTheLimits)
{
    auto window = makeWindow();
    window->onImageUpdated(greyImage(640, 480));
    settle();
    struct Step
    {
        double from;
        const char* slot;
        double expected;
    };
    for (const Step& s : {Step{1.0, "zoomIn", 2.0}, Step{1.0, "zoomOut", 0.66666}, Step{0.4567, "zoomIn", 0.5},
                          Step{0.4567, "zoomOut", 0.33333}, Step{12.0, "zoomIn", 16.0}, Step{0.04, "zoomOut", 0.03}}) {
        setZoom(*window, s.from);
        call(*window, s.slot);
        EXPECT_DOUBLE_EQ(window->zoom(), s.expected) << s.from << " " << s.slot;
    }
    EXPECT_FALSE(window->isZoomOutEnabled()); // at 0.03
    EXPECT_DOUBLE_EQ(window->maxZoom(), 16.0);
    setZoom(*window, 0.01);
    EXPECT_DOUBLE_EQ(window->zoom(), 0.03);
    setZoom(*window, 100);
    EXPECT_DOUBLE_EQ(window->zoom(), 16.0);
    EXPECT_FALSE(window->isZoomInEnabled());
    EXPECT_EQ(window->renderWidget()->size(), QSize(640 * 16, 480 * 16));

    // A 4096-pixel-wide image stops at 7: the zoomed picture stays below 32768 pixels.
    window->onImageUpdated(greyImage(4096, 3000));
    settle();
    EXPECT_DOUBLE_EQ(window->maxZoom(), 7.0);
    setZoom(*window, 6.0);
    call(*window, "zoomIn");
    EXPECT_DOUBLE_EQ(window->zoom(), 7.0);
    EXPECT_FALSE(window->isZoomInEnabled());
    // The status bar shows the zoom as the window sets it.
    setZoom(*window, 0.125);
    EXPECT_EQ(window->statisticsBar()->zoomLabel()->text(), " 12.5 % ");
}

TEST(ImageWindow, FitUsesTheWholeViewAndANewSizeFitsAgain)
{
    auto window = makeWindow();
    window->resize(500, 400);
    window->show();
    window->onImageUpdated(greyImage(1000, 500));
    settle();
    const QSize view = window->scrollArea()->maximumViewportSize();
    EXPECT_DOUBLE_EQ(window->zoom(), std::min(view.width() / 1000.0, view.height() / 500.0));
    EXPECT_EQ(window->renderWidget()->width(), int(1000 * window->zoom()));
    setZoom(*window, 2.0);
    window->onImageUpdated(greyImage(200, 400)); // a new size fits again
    settle();
    EXPECT_DOUBLE_EQ(window->zoom(), std::min(view.width() / 200.0, view.height() / 400.0));
    EXPECT_TRUE(window->statusInfo().showSize);
    EXPECT_EQ(window->statisticsBar()->sizeLabel()->text(), " 200 x 400 ");
}

// Fitting follows the window's size until the user zooms; a picture smaller
// than the window sits in its middle.
TEST(ImageWindow, FitFollowsTheWindowUntilTheUserZoomsAndThePictureIsCentred)
{
    auto window = makeWindow();
    window->resize(500, 400);
    window->show();
    window->onImageUpdated(greyImage(1000, 500));
    settle();
    EXPECT_TRUE(window->isFittingToWindow());
    const auto fitted = [&] {
        const QSize view = window->scrollArea()->maximumViewportSize();
        return std::min(view.width() / 1000.0, view.height() / 500.0);
    };
    for (const QSize size : {QSize(900, 700), QSize(300, 600), QSize(1200, 300)}) {
        window->resize(size);
        settle();
        EXPECT_DOUBLE_EQ(window->zoom(), fitted()) << size.width() << "x" << size.height();
        // Centred along the side with room to spare.
        const QRect picture = window->renderWidget()->geometry();
        const QSize view = window->scrollArea()->viewport()->size();
        EXPECT_LE(std::abs(picture.center().x() - view.width() / 2), 1);
        EXPECT_LE(std::abs(picture.center().y() - view.height() / 2), 1);
    }
    call(*window, "zoomIn");
    const double chosen = window->zoom();
    EXPECT_FALSE(window->isFittingToWindow());
    window->resize(700, 500);
    settle();
    EXPECT_DOUBLE_EQ(window->zoom(), chosen);
    call(*window, "zoomToFit");
    EXPECT_TRUE(window->isFittingToWindow());
    window->resize(640, 480);
    settle();
    EXPECT_DOUBLE_EQ(window->zoom(), fitted());
}

TEST(ImageWindow, GridAndCrosshairSettingsWaitForTheFirstImage)
{
    auto window = makeWindow();
    window->setGridSize(EGridSize::Large);
    window->setCrosshairXOffset(10);
    window->setCrosshairYOffset(-20);
    window->setCrosshairLineWidth(4);
    EXPECT_EQ(window->renderWidget()->gridIntervalWidth(), 0); // only stored
    window->onImageUpdated(greyImage(1000, 800));
    EXPECT_EQ(window->renderWidget()->gridIntervalWidth(), 125);
    EXPECT_EQ(window->renderWidget()->crosshairCenter(), QPoint(510, 380));
    EXPECT_EQ(window->renderWidget()->crosshairLineWidth(), 4);
    struct Grid
    {
        EGridSize size;
        int interval;
    };
    for (const Grid& g : {Grid{EGridSize::Small, 31}, Grid{EGridSize::Medium, 62}, Grid{EGridSize(7), 1000}}) {
        window->setGridSize(g.size);
        EXPECT_EQ(window->renderWidget()->gridIntervalWidth(), g.interval);
    }
    window->onImageUpdated(greyImage(10, 10));
    window->setGridSize(EGridSize::Large);
    EXPECT_EQ(window->renderWidget()->gridIntervalWidth(), 2); // 10 / 8 = 1, raised to 2

    // Locking the crosshair reports its offsets from the image centre.
    window->onImageUpdated(greyImage(1280, 960));
    QSignalSpy x(window.get(), &CPicturepaneWidget::crosshairOffsetXChanged);
    QSignalSpy y(window.get(), &CPicturepaneWidget::crosshairOffsetYChanged);
    emit window->renderWidget()->crosshairLocked(QPoint(700, 300));
    ASSERT_EQ(x.count(), 1);
    EXPECT_EQ(x.at(0).at(0).toInt(), 60);
    EXPECT_EQ(y.at(0).at(0).toInt(), -180);
}

// Offsets from a settings file edited by hand may be any int: the crosshair
// then sits off the picture on that side, and drawing it is safe.
TEST(ImageWindow, CrosshairOffsetsOfAnyIntPutItOnOrOffThePicture)
{
    auto window = makeWindow();
    window->onImageUpdated(greyImage(1000, 800));
    window->renderWidget()->setCrosshairVisible(true);
    struct Case
    {
        int offset;
        int low, high; // the centre's range along the 1000-pixel side
    };
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    for (const Case& c : {Case{0, 500, 500}, Case{-10000, -9500, -9500}, Case{10000, 10500, 10500},
                          Case{most, 1000, most - 1000}, Case{least, least + 1000, -1}}) {
        window->setCrosshairXOffset(c.offset);
        window->setCrosshairYOffset(c.offset);
        const QPoint centre = window->renderWidget()->crosshairCenter();
        EXPECT_GE(centre.x(), c.low) << c.offset;
        EXPECT_LE(centre.x(), c.high) << c.offset;
        EXPECT_EQ(centre.y() > 800, centre.x() > 1000) << c.offset;
        EXPECT_EQ(centre.y() < 0, centre.x() < 0) << c.offset;
        EXPECT_FALSE(window->renderWidget()->grab().isNull()) << c.offset;
    }
}

TEST(ImageWindow, CrosshairColourFollowsTheBrightnessUnderIt)
{
    auto window = makeWindow();
    window->onImageUpdated(greyImage(64, 48));
    call(*window, "showCrosshair");
    ASSERT_TRUE(window->isCrosshairVisible());
    const QColor orange(255, 140, 23), blue(0, 68, 150);
    EXPECT_EQ(window->renderWidget()->crosshairColor(), orange);
    // Each frame samples the picture shown before it.
    const auto frames = [&](uint8_t value) {
        for (int i = 0; i < 11; ++i) {
            window->onImageUpdated(greyImage(64, 48, value));
            settle();
        }
    };
    frames(200);
    EXPECT_EQ(window->renderWidget()->crosshairColor(), blue);
    frames(100); // 95..110: stays
    EXPECT_EQ(window->renderWidget()->crosshairColor(), blue);
    frames(20);
    EXPECT_EQ(window->renderWidget()->crosshairColor(), orange);
}

TEST(ImageWindow, AreaOfInterestReportsImagePixels)
{
    QWidget parent;
    parent.resize(800, 600);
    RubberBandExt area(&parent);
    QSignalSpy reports(&area, &RubberBandExt::aoiSelectionChanged);
    area.setZoomAndGeometry(2.0, QRect(QPoint(100, 60), QPoint(299, 159))); // first change after construction: silent
    EXPECT_EQ(reports.count(), 0);
    area.setZoomAndGeometry(2.0, QRect(QPoint(100, 60), QPoint(299, 159)));
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.last().at(0).toRect(), QRect(QPoint(50, 30), QPoint(150, 80))); // 149.5 and 79.5 round up
    area.show(); // showing itself reports nothing, the next change does
    area.setGeometry(QRect(QPoint(100, 60), QPoint(299, 159)));
    EXPECT_EQ(reports.count(), 1);
    area.setZoom(1.0);
    EXPECT_EQ(reports.last().at(0).toRect(), QRect(QPoint(100, 60), QPoint(299, 159)));

    // In the window: the middle third with the first image, rescaled with the zoom.
    auto window = makeWindow();
    window->show();
    window->onImageUpdated(greyImage(600, 300));
    settle();
    setZoom(*window, 2.0);
    QSignalSpy selected(window.get(), &CPicturepaneWidget::aoiSelectionChanged);
    window->setAoiVisible(true);
    settle();
    EXPECT_TRUE(window->renderWidget()->isAoiVisible());
    QMetaObject::invokeMethod(window->renderWidget(), "onResetAoiTriggered"); // the context menu's reset
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(1).toRect(), QRect(QPoint(200, 100), QPoint(400, 200)));

    // The camera's area of interest shrinks (as 1024 x 768 of a larger
    // sensor): the area goes to the middle of the smaller image, not into its
    // bottom-right corner.
    const QRect middle(QPoint(100, 40), QPoint(199, 79)); // the middle third of 300 x 120
    window->onImageUpdated(greyImage(300, 120));
    ASSERT_TRUE(waitFor([&] { return selected.last().at(1).toRect() == middle; }))
        << selected.last().at(1).toRect().right();
    // Further frames of that size leave a place the user chose as it is.
    window->renderWidget()->findChild<RubberBandExt*>()->setGeometry(QRect(QPoint(0, 0), QPoint(59, 39)));
    const QRect chosen = selected.last().at(1).toRect();
    window->onImageUpdated(greyImage(300, 120));
    settle();
    EXPECT_EQ(selected.last().at(1).toRect(), chosen);
}

// A zoom by key or a scroll moves the picture under a pointer that stays
// put: the position read is the pixel now under the pointer, as a move of the
// pointer to the same place would read it.
TEST(ImageWindow, PointerReadsThePixelUnderItAfterAZoomOrScrollWithoutAMove)
{
    auto window = makeWindow();
    window->resize(500, 400);
    window->show();
    window->onImageUpdated(greyImage(1000, 800));
    settle();
    setZoom(*window, 1.0);
    settle();
    CRenderWidget* render = window->renderWidget();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(render, &enter);
    const QPointF inWindow =
        QPointF(window->scrollArea()->viewport()->mapTo(window->window(), QPoint(140, 90))) + QPointF(0.5, 0.5);
    const auto read = [render] {
        int x = -1, y = -1;
        render->getRgbInfo(nullptr, nullptr, nullptr, &x, &y);
        return QPoint(x, y);
    };
    // What a move of the pointer to the same place in the window reads.
    const auto moved = [&] {
        const QPointF local = inWindow - QPointF(render->mapTo(render->window(), QPoint(0, 0)));
        QMouseEvent move(QEvent::MouseMove, local, inWindow, inWindow, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(render, &move);
        return read();
    };
    const QPoint first = moved();
    ASSERT_GE(first.x(), 0);
    QSignalSpy reads(render, &CRenderWidget::mouseMoved);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"zoom in", [&] { call(*window, "zoomIn"); }},
        {"zoom in again", [&] { call(*window, "zoomIn"); }},
        {"scroll right", [&] { window->scrollArea()->horizontalScrollBar()->setValue(137); }},
        {"scroll down", [&] { window->scrollArea()->verticalScrollBar()->setValue(91); }},
        {"zoom out", [&] { call(*window, "zoomOut"); }},
        {"zoom 100 %", [&] { call(*window, "zoom100"); }},
    };
    QPoint before = first;
    for (const auto& [name, step] : steps) {
        step();
        settle();
        const QPoint after = read();
        EXPECT_NE(after, before) << name << ": the picture moved under the pointer";
        EXPECT_EQ(after, moved()) << name;
        before = after;
    }
    EXPECT_GE(reads.count(), int(std::size(steps))); // the status bar hears of each
    // Outside the picture nothing follows the picture.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(render, &leave);
    call(*window, "zoomIn");
    settle();
    EXPECT_EQ(read(), before);
}

// On a scaled screen (the program run again with QT_SCALE_FACTOR 2 and 1.5)
// the position read under the pointer is that of the camera pixel the screen
// pixel under it shows, at every zoom, and a reduced picture uses every
// screen pixel rather than being reduced to logical pixels and enlarged.
TEST(ImageWindowScaled, PointerReadsTheCameraPixelTheScreenShows)
{
    // Each pixel shows x + y, so the screen tells which pixel it shows.
    const uint32_t w = 120, h = 80;
    CImage image = CImage::ImageFromZeltoImage(CImage::Mono8, Zelto::CZeltoImage(Zelto::PixelType_Mono8, w, h));
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            image.pixelData()[y * w + x] = uint8_t(x + y);
    CRenderWidget render; // a window of its own: its corner is the window's
    render.setImage(image);
    render.setMouseTracking(true); // as with the pointer inside
    const qreal ratio = render.devicePixelRatioF();
    for (double zoom : {0.5, 0.75, 1.0, 2.0, 7.0}) {
        render.setZoom(zoom);
        render.resize(int(w * zoom), int(h * zoom));
        const QImage shown = render.grab().toImage();
        ASSERT_EQ(shown.size(), render.size() * ratio) << zoom;
        // The pointer on screen pixel (dx, dy), delivered as Qt delivers it:
        // rounded to a logical pixel for the widget, exact in the window.
        const auto pointedSum = [&render, ratio](int dx, int dy) {
            const QPointF inWindow(dx / ratio, dy / ratio);
            QMouseEvent move(QEvent::MouseMove, QPointF(inWindow.toPoint()), inWindow, inWindow, Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&render, &move);
            bool valid = false;
            int x = -1, y = -1;
            render.getRgbInfo(&valid, nullptr, nullptr, &x, &y);
            return valid ? x + y : -1;
        };
        const int row = shown.height() / 2, column = shown.width() / 3;
        QSet<int> rowValues;
        for (int dx = 0; dx < shown.width(); ++dx) {
            const int value = qGray(shown.pixel(dx, row));
            rowValues.insert(value);
            ASSERT_EQ(pointedSum(dx, row), value) << "zoom " << zoom << ", screen pixel " << dx << ", " << row;
        }
        for (int dy = 0; dy < shown.height(); ++dy)
            ASSERT_EQ(pointedSum(column, dy), qGray(shown.pixel(column, dy)))
                << "zoom " << zoom << ", screen pixel " << column << ", " << dy;
        EXPECT_EQ(rowValues.size(), std::min(int(w), shown.width())) << zoom;
    }
}

// The notice of the full-screen display shows its text at the screen's
// resolution: two screen pixels of one logical pixel differ somewhere in it,
// which a notice drawn at the logical size and enlarged never does.
TEST(ImageWindowScaled, FullScreenNoticeIsDrawnAtTheScreensResolution)
{
    auto window = makeWindow();
    window->resize(500, 400);
    window->show();
    const QSize screen = QGuiApplication::screens().first()->geometry().size();
    window->onImageUpdated(greyImage(uint32_t(screen.width()), uint32_t(screen.height()), 90));
    settle();
    call(*window, "showFullscreen");
    CRenderWidget* render = window->renderWidget();
    ASSERT_TRUE(render->isFullScreenMode());
    const qreal ratio = render->devicePixelRatioF();
    if (ratio <= 1)
        GTEST_SKIP() << "needs a scaled screen";
    const QImage shot = render->grab().toImage();
    // The middle of the notice's band, over an even picture.
    const int top = int(render->height() / 40 * ratio), bottom = int((render->height() / 40 + 80) * ratio);
    int finer = 0;
    for (int y = top; y < std::min(bottom, shot.height()); ++y)
        for (int x = shot.width() / 4 + 1; x < shot.width() * 3 / 4; ++x)
            if (int(x / ratio) == int((x - 1) / ratio) && shot.pixel(x, y) != shot.pixel(x - 1, y))
                ++finer;
    EXPECT_GT(finer, 0);
    call(*window, "showFullscreen");
    EXPECT_FALSE(render->isFullScreenMode());
}

TEST(ImageWindow, FramesDuringAPendingRenderGiveOnePaintOfTheNewest)
{
    auto window = makeWindow();
    window->resize(400, 300);
    window->show();
    window->onImageUpdated(greyImage(64, 48, 1));
    ASSERT_TRUE(waitFor([&] { return window->renderWidget()->paintCount() > 0; }));
    settle();
    // One frame painted gives no shown rate yet (the bar shows none, not 0).
    EXPECT_LT(window->renderWidget()->shownFps(), 0.0);
    const int before = window->renderWidget()->paintCount();
    for (int i = 0; i < 10; ++i)
        window->onImageUpdated(greyImage(64, 48, uint8_t(10 + i)));
    settle();
    EXPECT_EQ(window->renderWidget()->paintCount(), before + 1);
    const QImage painted = window->renderWidget()->grab().toImage();
    EXPECT_EQ(qRed(painted.pixel(5, 5)), 19); // the tenth frame
    // Two painted frames are one period, which may be the start's: still no
    // rate; a third gives one.
    EXPECT_LT(window->renderWidget()->shownFps(), 0.0);
    window->onImageUpdated(greyImage(64, 48, 19));
    settle();
    EXPECT_GE(window->renderWidget()->shownFps(), 0.0);

    // Rendering switched off: frames are dropped, the last picture stays.
    window->toggleDisableRendering();
    window->onImageUpdated(greyImage(64, 48, 99));
    EXPECT_EQ(window->image().pixelData()[0], 19);
    window->toggleDisableRendering();
}

TEST(ImageWindow, WindowAndDisplayNodeEndTogether)
{
    CHarness h;
    const auto first = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("First"));
    QPointer<CPicturepaneWidget> window = h.openScene(first);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(),
              QStringLiteral("Plugin.Zeltoscope.Picturepane.%1")
                  .arg(Plugin::Picturepane::Internal::CPicturepaneWidgetFactory::imageWindowCount()));
    EXPECT_EQ(h.featureService->products.last().title, "First");
    EXPECT_EQ(h.featureService->products.last().placement, 4);
    auto* scene = h.nodeService->getActiveScene().data();
    ASSERT_TRUE(scene);
    const auto displayNodes = [&] {
        int n = 0;
        scene->iterateOverNodes([&](Plugin::Flowbase::CNodeBase* node) {
            n += node->nodeDataModel()->name() == QLatin1String("PicturepaneWindow2D");
        });
        return n;
    };
    EXPECT_EQ(displayNodes(), 1);
    const int nodesBefore = int(scene->nodes().size());

    // Closing the window removes its display node and leaves the rest.
    window->close();
    ASSERT_TRUE(waitFor([&] { return window.isNull() && displayNodes() == 0; }));
    EXPECT_EQ(int(scene->nodes().size()), nodesBefore - 1);

    // Removing the node closes the window.
    h.nodeService->autoConnect();
    ASSERT_EQ(displayNodes(), 1);
    QPointer<CPicturepaneWidget> second = qobject_cast<CPicturepaneWidget*>(h.featureService->products.last().widget);
    ASSERT_TRUE(second);
    EXPECT_EQ(h.controlService->findWidget(first), second.data());
    Core::CId displayNode;
    scene->iterateOverNodes([&](Plugin::Flowbase::CNodeBase* node) {
        if (node->nodeDataModel()->name() == QLatin1String("PicturepaneWindow2D"))
            displayNode = node->id();
    });
    h.nodeService->removeNode(displayNode, false);
    ASSERT_TRUE(waitFor([&] { return second.isNull(); }));
    EXPECT_EQ(h.controlService->findWidget(first), nullptr);
}

TEST(ImageWindow, FullScreenFitsTheScreenAndGivesTheZoomBack)
{
    auto window = makeWindow();
    window->resize(500, 400);
    window->show();
    window->onImageUpdated(greyImage(1280, 1024, 90));
    settle();
    setZoom(*window, 0.25);
    call(*window, "showFullscreen");
    CRenderWidget* render = window->renderWidget();
    ASSERT_TRUE(render->isFullScreenMode());
    EXPECT_TRUE(window->isInFullScreenMode());
    const QSize screen = QGuiApplication::screens().first()->geometry().size();
    EXPECT_DOUBLE_EQ(render->zoom(), std::min(screen.width() / 1280.0, screen.height() / 1024.0));
    EXPECT_FALSE(window->isZoomInEnabled());
    EXPECT_FALSE(window->statisticsBar()->isVisibleTo(window.get()));
    call(*window, "zoomIn"); // does nothing in full screen
    EXPECT_DOUBLE_EQ(window->zoom(), 1.0);
    const QImage shot = render->grab().toImage();
    EXPECT_EQ(qRed(shot.pixel(shot.width() / 2, shot.height() / 2)), 90);

    call(*window, "showFullscreen");
    EXPECT_FALSE(render->isFullScreenMode());
    EXPECT_DOUBLE_EQ(window->zoom(), 0.25);
    EXPECT_TRUE(window->statisticsBar()->isVisibleTo(window.get()));
    EXPECT_EQ(render->parentWidget(), window->scrollArea()->viewport());
}

namespace {
QStringList g_warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}
} // namespace

// The image windows of two cameras in one main window: Escape has one owner
// there (none until full screen) and is never ambiguous; in full screen it
// leaves the full-screen display.
TEST(ImageWindow, EscapeIsNeverAmbiguousAndLeavesFullScreen)
{
    QWidget main;
    auto first = makeWindow();
    auto second = makeWindow();
    auto* layout = new QHBoxLayout(&main);
    layout->addWidget(first.get());
    layout->addWidget(second.get());
    main.resize(900, 400);
    main.show();
    for (CPicturepaneWidget* window : {first.get(), second.get()})
        window->onImageUpdated(greyImage(640, 480, 60));
    settle();
    QApplication::setActiveWindow(&main);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    QTest::keyClick(&main, Qt::Key_Escape);
    settle();

    call(*second, "showFullscreen");
    CRenderWidget* render = second->renderWidget();
    ASSERT_TRUE(render->isFullScreenMode());
    QApplication::setActiveWindow(render);
    QTest::keyClick(render, Qt::Key_Escape);
    settle();
    qInstallMessageHandler(previous);
    EXPECT_FALSE(render->isFullScreenMode());
    EXPECT_FALSE(second->isInFullScreenMode());
    EXPECT_TRUE(g_warnings.filter(QStringLiteral("Ambiguous")).isEmpty()) << g_warnings.join('\n').toStdString();
    EXPECT_EQ(render->parentWidget(), second->scrollArea()->viewport());
}
