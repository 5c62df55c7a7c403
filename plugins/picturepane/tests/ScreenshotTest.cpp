// The window as the user sees it: a live emulated camera with grid,
// crosshair and area of interest; the services that steer the windows.

#include "Harness.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>

#include <gtest/gtest.h>

using namespace PicturepaneTest;
namespace DeviceRoster = Plugin::DeviceRoster; // the type text other plug-ins call setStatusBar with

TEST(ImageWindowPicture, LiveCameraWithGridCrosshairAndAreaOfInterest)
{
    CHarness h;
    const auto info = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("Emulated <BayerRG8>"));
    CPicturepaneWidget* window = h.openShownScene(info, {900, 700});
    ASSERT_TRUE(window);
    auto camera = openCamera("BayerRG8", 640, 480);
    // The moving pattern, so that frames differ.
    node<GenApi::IEnumeration>(camera->GetNodeMap(), "TestImageSelector")->FromString("Off");
    emit h.statusService->cameraGrabStarted(info);
    for (int i = 0; i < 4; ++i) {
        h.send(grabOne(*camera), info);
        ASSERT_TRUE(waitFor([&] { return window->image().isValid(); }));
    }
    h.sources.at(0)->onCameraStatisticUpdated(info, 4, 0, 29.97, 9216000, CCompressionStatistic());
    camera->Close();
    QMetaObject::invokeMethod(window, "showGrid");
    QMetaObject::invokeMethod(window, "showCrosshair");
    window->setAoiVisible(true);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(window->isGridVisible());
    EXPECT_TRUE(window->isCrosshairVisible());
    EXPECT_TRUE(window->renderWidget()->isAoiVisible());
    EXPECT_FALSE(window->statisticsBar()->sizeLabel()->text().isEmpty());
    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(screenshotPath(QStringLiteral("picturepane-window.png"))));
    // Not blank: the picture has many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 13)
        for (int x = 0; x < shot.width(); x += 13)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
    delete window;
}

TEST(PicturepaneServices, StatusBarsFocusAndTheActiveWindow)
{
    CHarness h;
    const auto first = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("A"));
    const auto second = QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("B"));
    QPointer<CPicturepaneWidget> a = h.openScene(first);
    QPointer<CPicturepaneWidget> b = h.openScene(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->camera(), second);
    a->show();
    b->show();
    for (CPicturepaneWidget* w : {a.data(), b.data()}) // past the pending state
        w->onImageUpdated(Plugin::Flowworks::CImage::ImageFromZeltoImage(
            Plugin::Flowworks::CImage::Mono8, Zelto::CZeltoImage(Zelto::PixelType_Mono8, 64, 48)));

    // Other plug-ins put their bar into a camera's window by name.
    QStatusBar recording;
    ASSERT_TRUE(QMetaObject::invokeMethod(h.controlService.data(), "setStatusBar",
                                          Q_ARG(DeviceRoster::CameraInfoPtr, second), Q_ARG(QStatusBar*, &recording)));
    EXPECT_EQ(recording.parentWidget(), b.data());
    EXPECT_TRUE(a->statisticsBar()->isVisibleTo(a));
    EXPECT_FALSE(b->statisticsBar()->isVisibleTo(b));
    h.controlService->setStatusBar(second, nullptr);
    EXPECT_TRUE(b->statisticsBar()->isVisibleTo(b));
    EXPECT_EQ(recording.parentWidget(), nullptr);       // lent, not given
    h.controlService->setStatusBar(second, &recording); // the window goes first: the bar stays
    QStatusBar other;
    h.controlService->setStatusBar(QSharedPointer<CFakeCameraInfo>::create(QStringLiteral("B")), &other);
    EXPECT_EQ(other.parentWidget(), nullptr); // same contents, another object: no window

    // Before any focus the first window is the active one, so the area of
    // interest switched on (the sharpness indicator opened) reaches it.
    EXPECT_EQ(h.controlService->activeWidget(), a.data());
    h.controlService->setAoiSelectionVisible(true);
    EXPECT_TRUE(a->renderWidget()->isAoiVisible());

    // Focus makes a window active; only the active one follows the options.
    QSignalSpy active(h.pictureStatus.data(), &Plugin::Picturepane::IPicturepaneStatusService::activeWindowChanged);
    h.controlService->setAoiSelectionVisible(true);
    emit a->focusChanged(first);
    emit b->focusChanged(second);
    ASSERT_EQ(active.count(), 2);
    EXPECT_EQ(h.controlService->activeWidget(), b.data());
    EXPECT_FALSE(a->renderWidget()->isAoiVisible());
    EXPECT_TRUE(b->renderWidget()->isAoiVisible());
    h.options->setCrosshairLineWidth(5); // reaches the active window only
    EXPECT_EQ(b->renderWidget()->crosshairLineWidth(), 5);
    EXPECT_NE(a->renderWidget()->crosshairLineWidth(), 5);
    delete b.data();
    EXPECT_EQ(h.controlService->activeWidget(), nullptr);
    h.controlService->setAoiSelectionVisible(false); // touches no destroyed window
    delete a.data();
    EXPECT_EQ(recording.parentWidget(), nullptr);
}
