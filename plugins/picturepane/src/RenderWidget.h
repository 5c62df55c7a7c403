/*
 * Holds one image together with the zoom, overlays, crosshair and grid settings it is painted
 * with. Public slots feed that state, paintEvent() turns it into a picture, and signals tell the
 * surrounding window about pointer, crosshair and area-of-interest changes. The area of interest
 * is a separate RubberBandExt widget, which works in widget pixels and needs the current zoom to
 * report image pixels. Full-screen mode shares the same image and settings but has its own screen
 * rectangle, notice and icon state.
 */
#pragma once

#include "Picturepane/OverlayData.h"

#include <Flowworks/Image.h>
#include <Utils/FpsStatistic.h>
#include <Zelto/Image.h>

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

class QAction;
class QMouseEvent;
class QPainter;
// Declared outside namespace Plugin because the class is global; inside, the name would mean a
// different type. Code that includes only this header can pass the aoi() pointer on but not call
// through it.
class RubberBandExt;

namespace Plugin {
namespace Hubrix {
class IMenuService;
}
namespace Picturepane {
namespace Internal {

// Paints the image at the window's zoom with overlays, grid, crosshair and
// the area of interest, answers pixel queries and runs the full-screen view.
class CRenderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CRenderWidget(QWidget* parent = nullptr);
    ~CRenderWidget() override;

    void injectActionService(QSharedPointer<Plugin::Hubrix::IMenuService> menuService);
    bool isFullScreenMode() const { return m_fullScreen; }
    bool isCrosshairVisible() const { return m_crosshairVisible; }
    bool isCrosshairMoveable() const { return m_crosshairMoveable; }
    bool isGridVisible() const { return m_gridVisible; }
    bool isAoiVisible() const;
    int gridIntervalWidth() const { return m_gridInterval; }
    int crosshairLineWidth() const { return m_crosshairLineWidth; }
    QColor crosshairColor() const { return m_crosshairColor; }
    QPoint crosshairCenter() const { return m_crosshairCenter; }
    double zoom() const { return m_zoom; }
    RubberBandExt* aoi() const { return m_aoi; }
    QSize sizeHint() const override;

    void getRgbInfo(bool* valid, Zelto::SPixelData* pixelData, unsigned int* rgb, int* x, int* y);
    void getCrosshairInfo(unsigned int* rgb, int* x, int* y);

    // Paints now; the window calls it through update() once per posted render.
    int paintCount() const { return m_paintCount; }
    // New images painted per second over the last second (GUI thread); -1
    // until two have been painted.
    double shownFps();

public Q_SLOTS:
    // Argument types carry their full namespaces because moc records them as text, and
    // string-based or queued connections look them up by that name.
    void setImage(Plugin::Flowworks::CImage image);
    void setOverlay(Plugin::Flowworks::COverlayData overlay);
    void setZoom(double zoom);
    void setZoomToFit(QSize destSize);
    void setCrosshairCenterPosition(QPoint centerPoint);
    void setCrosshairCenterX(int x);
    void setCrosshairCenterY(int y);
    void setCrosshairLineWidth(int lineWidth);
    void setCrosshairVisible(bool visible);
    void setCrosshairColor(QColor color);
    void setGridIntervalWidth(int gridIntervallWidth);
    void setGridVisible(bool visible);
    void setAoiVisible(bool isVisible);
    void toggleFullscreenMode();
    void toogleCrosshairMoveable();
    void showFullscreenMode(int screenNumber);
    void exitFullscreenMode();

Q_SIGNALS:
    void mouseTrackingChanged(bool isTracking);
    void mouseMoved();
    void toggleViewEvent();
    void crosshairCenterPositionChanged(QPoint centerPoint);
    void crosshairMoveableChanged(bool isMoveable);
    void crosshairLocked(QPoint);
    void aoiSelectionChanged(QRect);

private Q_SLOTS:
    void onScreen1();
    void onScreen2();
    void onScreen3();
    void onScreen4();
    void onNoticeTimer();
    void onIconTimer();
    void onSetCrosshairCenter();
    void onResetAoiTriggered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Takes a plain QEvent; with a Qt whose QWidget::enterEvent() takes a QEnterEvent, override
    // stops this from compiling.
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void render();
    void setUpPainter(QPainter& painter, bool clipToScreen);
    void renderNormal();
    bool updateScaledImage();
    void renderFullscreen();
    void renderOverlays();
    void renderGrid();
    void renderCrosshair();
    void renderFullscreenNotice();
    // RubberBandExt divides its position by its own zoom, so the two must change together: x 200
    // at zoom 2 stands for image x 100. Its setZoomAndGeometry() sets both with no report in
    // between.
    void resizeAoi();
    void switchToScreen(int n);
    void resetAoiToImage(const Plugin::Flowworks::CImage& image);
    void moveAoiBy(int dx, int dy);
    QPen thinPen(const QColor& color) const;
    QPointF pointedScreenPixel(const QMouseEvent* event) const;
    void pointAt(QPointF local);
    void pointerStayed();

    Plugin::Flowworks::COverlayData m_overlays;
    Plugin::Flowworks::CImage m_image;
    // Recursive, so a method that holds the lock can call another that takes it on the same
    // thread; a plain mutex would deadlock there.
    QRecursiveMutex m_lock;
    double m_zoom = 1.0;
    double m_previousZoom = 1.0;
    // Starts at -1 because 0 is a real image column and row.
    int m_mouseX = -1;
    int m_mouseY = -1;
    QPointF m_pointerInWindow; // the last pointed screen pixel's centre, in the window
    // Needed beside m_pointerInWindow, whose default (0, 0) is itself a possible position.
    bool m_pointerKnown = false;
    bool m_fullScreen = false;
    QRect m_screenRect;
    bool m_noticeShown = false;
    QPixmap m_noticePixmap;
    bool m_exitIconShown = false;
    QPixmap m_exitIconPixmap;
    QTimer m_iconTimer;
    QRect m_exitIconRect;
    int m_screenIndex = 0;
    int m_imageOffsetX = 0;
    int m_imageOffsetY = 0;
    // (-1, -1) is an invalid QSize, so isValid() can tell it from a real limit, even one of 0 by
    // 0.
    QSize m_savedMinimumSize{-1, -1};
    QSize m_savedMaximumSize{-1, -1};
    QRect m_savedGeometry;
    QAction* m_centerCrosshairAction = nullptr;
    QAction* m_moveCrosshairAction = nullptr;
    QPoint m_crosshairCenter{0, 0};
    QColor m_crosshairColor{255, 140, 23};
    int m_crosshairLineWidth = 0;
    bool m_crosshairMoveable = false;
    bool m_crosshairVisible = false;
    int m_gridInterval = 0;
    bool m_gridVisible = false;
    // The getter aoi() hands this out as it stands, null included.
    RubberBandExt* m_aoi = nullptr;
    bool m_aoiDrag = false;
    // Starts true, so a reset is already due before any image has arrived.
    bool m_aoiResetPending = true;
    // The size of the image the area of interest was placed on.
    QSize m_aoiImageSize;
    QAction* m_aoiResetAction = nullptr;
    QAction* m_leaveAction = nullptr;
    // Shared ownership keeps the service alive while it is held here. The forward declaration is
    // enough, since QSharedPointer fixes its deleter when the object is first wrapped.
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    int m_paintCount = 0;
    // Tells a new image from a mere repaint, such as one after a crosshair move, so that
    // shownFps() can count images while paintCount() counts paints.
    bool m_imageIsNew = false;
    FpsStatistic m_shown;
    // The image reduced to the widget (zoom below one), remade per frame.
    QImage m_scaled;
    // True at first because m_scaled is still a null image.
    bool m_scaledStale = true;
    std::vector<int> m_scaledColumns;
    int m_scaledSourceWidth = 0;
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
