/*
 * Declares a Qt widget that takes in one camera's images, overlays and statistics through slots
 * and keeps the current ones as members. The slots and the protected event handlers work on shared
 * state: the image, the zoom factor, the fit-to-window flag and the status record. Signals pass
 * status, selection, focus and crosshair changes outward, so other parts need not reach into the
 * widget. Two mutexes are declared beside the image and the luminance history, and a private event
 * type lets render requests travel through Qt's event queue.
 */
#pragma once

#include "Picturepane/OverlayData.h"
#include "PicturepaneOptions.h"
#include "StatisticStatusBar.h"

#include <DeviceRoster/DeviceInfo.h>
#include <DeviceRoster/JsonData.h>
#include <Flowworks/Image.h>
#include <Hubrix/INotifyAboutToClose.h>
#include <Utils/Id.h>

#include <QMutex>
#include <QPointer>
#include <QScroller>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class QAction;
class QScrollArea;
class QStatusBar;
class QVBoxLayout;

namespace Plugin {
namespace Hubrix {
class ICommand;
class IContext;
class IMenuService;
} // namespace Hubrix
namespace DeviceRoster {
// A forward declaration is enough for the shared pointers below, because QSharedPointer fixes its
// deleter when the pointer is first created. Code that calls the service still needs the full
// header.
class ICameraStatusService;
class ICameraStreamControlService;
} // namespace DeviceRoster
namespace Picturepane {
namespace Internal {

class CRenderWidget;

// The image window of one display node: the converted images of a camera in
// a render widget inside a scroll area, with zoom, grid, crosshair, area of
// interest, frame and compression statistics, image saving and eight window
// actions registered in the camera's context.
class CPicturepaneWidget
    : public QWidget
    , public Plugin::Hubrix::INotifyAboutToClose
{
    Q_OBJECT
    Q_INTERFACES(Plugin::Hubrix::INotifyAboutToClose)
public:
    using CameraInfoPtr = QSharedPointer<Plugin::DeviceRoster::ICameraInfo>;
    using BaseInfoPtr = QSharedPointer<Plugin::DeviceRoster::IBaseInfo>;

    // The pixel under the mouse or the crosshair.
    struct RgbInfo
    {
        quint32 rgb = 0;
        // Starts false because the other defaults look like real data: rgb 0 at position 0, 0
        // could be a black pixel in the top left corner. Check this flag before using the rest.
        bool valid = false;
        int x = 0;
        int y = 0;
        Zelto::SPixelData pixelData{};
    };

    // Zoom steps times 100000, from 3 % to 1600 %.
    static const std::array<quint64, 21> cIncreasingZoomLevels;

    // The three services and the camera arrive as shared pointers, and members of the same types
    // hold them. A stored copy keeps its object alive for as long as the widget holds it. A
    // non-null parent deletes the widget with itself, as usual in Qt.
    CPicturepaneWidget(const Core::CId& id, QSharedPointer<Plugin::Hubrix::IMenuService> menuService,
                       QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> statusService,
                       QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> streamControlService,
                       QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera, QWidget* parent = nullptr);
    ~CPicturepaneWidget() override;

    // Comes from the interface named in Q_INTERFACES, so qobject_cast can find it on a plain
    // QObject pointer. It is separate from closeEvent, which Qt calls for the window's own close
    // request.
    void onAboutToClose() override;

    CameraInfoPtr camera() const { return m_camera; }
    double zoom() const { return m_zoom; }
    // True until the user picks a zoom of their own: the picture then
    // follows the window's size.
    bool isFittingToWindow() const { return m_fitToWindow; }
    double maxZoom() const;
    double minZoom() const;
    double calcZoomInScale() const;
    double calcZoomOutScale() const;
    bool isZoomInEnabled() const;
    bool isZoomOutEnabled() const;
    bool isZoom100Enabled() const;
    bool isZoomToFitEnabled() const;
    bool isInFullScreenMode() const;
    bool isCrosshairVisible() const;
    bool isGridVisible() const;
    bool isRenderingDisabled() const;
    bool displayPartialOrCorruptImages() const { return m_displayPartialOrCorruptImages; }
    // Hands out the image by value, so the caller holds its own CImage object and not a reference
    // to the member.
    Plugin::Flowworks::CImage image() const;
    CRenderWidget* renderWidget() const { return m_renderWidget; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    ImageStatisticStatusBar* statisticsBar() const { return m_statisticsBar; }
    CCompressionStatisticStatusBar* compressionBar() const { return m_compressionBar; }
    // The reference points into the widget: it shows later changes to the record and dangles once
    // the widget is gone. Copy the record to keep a snapshot.
    const ImageStatisticStatusBar::StatusInfo& statusInfo() const { return m_statusInfo; }
    QAction* action(const char* id) const;
    Plugin::Hubrix::IContext* context() const { return m_context; }

Q_SIGNALS:
    // The argument is a pointer, not a copy, so the record it points to must still exist when a
    // receiver runs, which matters for queued connections. Qt keeps type names as written here,
    // and string-based connects must spell them the same way.
    void statusInfoUpdated(Plugin::Picturepane::Internal::ImageStatisticStatusBar::StatusInfo* info);
    void aoiSelectionChanged(DeviceRoster::CameraInfoPtr ptrCameraInfo, QRect rect);
    void focusChanged(DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void closed(Plugin::Picturepane::Internal::CPicturepaneWidget* widget);
    void crosshairOffsetXChanged(int);
    void crosshairOffsetYChanged(int);

public Q_SLOTS:
    // Taking the image by value suits queued delivery, where Qt copies the arguments into an
    // event. That route also needs the type to be known to Qt's meta-type system.
    void onImageUpdated(Plugin::Flowworks::CImage image);
    void onOverlayUpdated(Plugin::Flowworks::COverlayData overlay);
    void onStatisticUpdated(Plugin::Flowworks::CJsonData statistic);
    void setAoiVisible(bool isVisible);
    void onAoiVisibleTimer();
    void setSecondStatusBar(QStatusBar* statusBar);
    void setDisplayPartialOrCorruptImages(bool display);
    void setGridSize(Plugin::Picturepane::Internal::EGridSize gridSize);
    void setCrosshairXOffset(int offsetX);
    void setCrosshairYOffset(int offsetY);
    void setCrosshairLineWidth(int lineWidth);
    void toggleDisableRendering();

protected Q_SLOTS:
    void updateActions();
    void onToggleViewEvent();
    void saveImage();
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    void zoom100();
    // Protected, like the other zoom slots: outside code can read the factor through zoom() but
    // cannot call this directly.
    void setZoom(double zoom);
    void setGridVisible(bool enabled);
    void setCrosshairVisible(bool enabled);
    void showFullscreen();
    void showCrosshair();
    void showGrid();
    void mouseTrackingEnabled(bool enable);
    void onMouseMoved();
    void updateStatusBar();
    void onScrollerStateChanged(QScroller::State state);
    void onCrosshairCenterPositionChanged(QPoint centerPoint);
    void onCrosshairMoveableChanged(bool isMoveable);
    void onCrosshairLocked(QPoint point);
    void onActiveDeviceChanged(BaseInfoPtr ptrInfo);

private Q_SLOTS:
    void onGrabStopped(CameraInfoPtr camera);
    void setInUseElsewhere(CameraInfoPtr camera, bool elsewhere);
    void onGrabStarted(CameraInfoPtr camera);
    void onAoiSelectionChanged(QRect rect);

protected:
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    // Qt calls this only for objects on which the widget was installed as a filter. Returning true
    // stops the event there, so the watched object never sees it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CPicturepaneWidgetTestAccess;
    // Must stay within Qt's user range, 1000 to 65535, because QObject hands events from 1000
    // upward to customEvent(); 10000 qualifies. Other custom events sent to this widget need a
    // different number.
    static constexpr int RenderEventType = 10000;

    void registerDefaultActions();
    void releaseSecondStatusBar();
    void unRegisterDefaultActions();
    void setDragging(bool enable);
    void render();
    void updateCrosshairCursor(const RgbInfo& info);
    void updateCrosshairInfo();
    void updateRgbInfo(const RgbInfo& info);
    RgbInfo rgbInfo() const;
    void writeImage(const Plugin::Flowworks::CImage& image, const QString& fileName);

    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> m_streamControlService;
    CameraInfoPtr m_camera;
    Plugin::Hubrix::IContext* m_context = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    CRenderWidget* m_renderWidget = nullptr;
    QVBoxLayout* m_layout = nullptr;
    ImageStatisticStatusBar* m_statisticsBar = nullptr;
    CCompressionStatisticStatusBar* m_compressionBar = nullptr;
    // QPointer turns null by itself when the bar is destroyed elsewhere, so test it before each
    // use.
    QPointer<QStatusBar> m_secondStatusBar;
    Plugin::Flowworks::CImage m_image;
    Plugin::Flowworks::COverlayData m_overlays;
    double m_zoom = 1.0;
    double m_zoomBeforeFullScreen = 0.0;
    bool m_pending = true;
    // Empty means that no offset is stored, which differs from a stored offset of 0. Test
    // has_value(), not the number.
    std::optional<int> m_currentXOffset;
    std::optional<int> m_currentYOffset;
    // Empty means that no grid size is waiting; the line width below follows the same rule.
    std::optional<EGridSize> m_pendingGridSize;
    std::optional<int> m_pendingLineWidth;
    bool m_displayPartialOrCorruptImages = false;
    bool m_renderPending = false;
    bool m_saving = false;
    bool m_renderingDisabled = false;
    bool m_scrolling = false;
    bool m_crosshairMoveable = false;
    bool m_dragging = false;
    // Starts true, so a new window is in fit mode even though m_zoom begins at 1.0.
    bool m_fitToWindow = true;
    ImageStatisticStatusBar::StatusInfo m_statusInfo;
    QTimer* m_mouseTimer = nullptr;
    QTimer* m_statisticsTimer = nullptr;
    // The empty braces set all ten entries to zero, which matches the sum and count starting at
    // zero. Change the three together, or the sum no longer agrees with the entries.
    std::array<double, 10> m_luminanceHistory{};
    double m_luminanceSum = 0.0;
    quint32 m_luminanceCount = 0;
    QMutex m_historyLock;
    // Mutable so that const methods can lock it. A QMutex is not recursive by default: a thread
    // that locks it again while holding it blocks forever.
    mutable QMutex m_imageLock;
    // This and the other action pointers are null until assigned, so code that can run earlier has
    // to test them.
    QAction* m_saveAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
    QAction* m_zoomFitAction = nullptr;
    QAction* m_zoomOriginalAction = nullptr;
    QAction* m_fullScreenAction = nullptr;
    QAction* m_crosshairAction = nullptr;
    QAction* m_gridAction = nullptr;
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin

// Lets a QVariant carry the widget pointer. The macro specialises a Qt template and therefore has
// to stand outside the plugin's namespaces, with the full type name.
Q_DECLARE_METATYPE(Plugin::Picturepane::Internal::CPicturepaneWidget*)
