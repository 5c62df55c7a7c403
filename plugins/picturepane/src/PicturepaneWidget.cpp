/*
 * Shows the pictures of one camera in a scroll area above its status bars and provides the
 * window's actions. A frame enters through onImageUpdated(), is stored under m_imageLock, and a
 * single posted event brings it through customEvent() to render(), which hands picture and
 * overlays to the render widget. Crosshair and grid settings that come while m_pending is set wait
 * for the first valid picture, since they depend on its size. Frame size, rates, counts and pixel
 * values gather in m_statusInfo, which the statistics bar reads. Signals about other cameras are
 * ignored.
 */
#include "PicturepaneWidget.h"

#include "Picturepane/PicturepaneConstants.h"
#include "RenderWidget.h"

#include <DeviceRoster/Services.h>
#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Hubrix/DockPanels.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IContext.h>
#include <Hubrix/IMenuService.h>
#include <Utils/Exceptions.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace Plugin {
namespace Picturepane {
namespace Internal {

using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CJsonData;
using Plugin::Flowworks::COverlayData;

// The window also works without a menu service or a status service: the first leaves it without
// actions, the second without news about its camera.
CPicturepaneWidget::CPicturepaneWidget(
    const Core::CId& id, QSharedPointer<Plugin::Hubrix::IMenuService> menuService,
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> statusService,
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> streamControlService,
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera, QWidget* parent)
    : QWidget(parent)
    , m_menuService(menuService)
    , m_statusService(statusService)
    , m_streamControlService(streamControlService)
    , m_camera(camera)
{
    setObjectName(id.toString());
    {
        QMutexLocker locker(&m_historyLock);
        m_luminanceHistory.fill(0.0);
        m_luminanceSum = 0.0;
        m_luminanceCount = 0;
    }
    m_statisticsTimer = new QTimer(this);

    // A camera object that is itself a context is used as the window's context, and m_camera keeps
    // it alive. Otherwise the window makes one from its id and owns it as parent.
    if (m_camera && qobject_cast<Plugin::Hubrix::IContext*>(m_camera.data())) {
        m_context = m_camera.data();
    } else {
        m_context = new Plugin::Hubrix::IContext(this);
        m_context->setContext({id});
        m_context->setWidget(this);
    }

    m_mouseTimer = new QTimer(this);
    m_scrollArea = new QScrollArea(this);
    setDragging(true);
    setFocusPolicy(Qt::ClickFocus);
    // A click anywhere in the window (the scroll area and the picture take
    // the focus themselves) makes its camera the active one.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // The new focus widget is null when the application loses the focus. Focus on the
            // window itself is left to focusInEvent(), so the signal is not sent twice for it.
            if (now && now != this && isAncestorOf(now))
                emit focusChanged(m_camera);
        });

    m_renderWidget = new CRenderWidget(this);
    connect(m_renderWidget, &CRenderWidget::crosshairLocked, this, &CPicturepaneWidget::onCrosshairLocked);
    m_renderWidget->injectActionService(m_menuService);
    // The scroll area takes ownership of the render widget here.
    m_scrollArea->setWidget(m_renderWidget);
    // A picture smaller than the window sits in its middle.
    m_scrollArea->setAlignment(Qt::AlignCenter);

    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_scrollArea);
    m_statisticsBar = new ImageStatisticStatusBar();
    m_layout->addWidget(m_statisticsBar);
    setLayout(m_layout);
    // The status bars may be cut at the right rather than widen the main
    // window beyond the screen.
    setMinimumSize(320, 240);

    // Queued, because onImageUpdated() emits this signal while it holds m_imageLock; the bar is
    // redrawn later from the event loop. The signal carries a pointer to the member, so the bar
    // reads the values as they are at delivery.
    connect(this, &CPicturepaneWidget::statusInfoUpdated, m_statisticsBar, &ImageStatisticStatusBar::update,
            Qt::QueuedConnection);
    connect(m_renderWidget, &CRenderWidget::mouseTrackingChanged, this, &CPicturepaneWidget::mouseTrackingEnabled);
    connect(m_renderWidget, &CRenderWidget::mouseMoved, this, &CPicturepaneWidget::onMouseMoved);
    connect(m_renderWidget, &CRenderWidget::toggleViewEvent, this, &CPicturepaneWidget::onToggleViewEvent);
    connect(m_renderWidget, &CRenderWidget::crosshairCenterPositionChanged, this,
            &CPicturepaneWidget::onCrosshairCenterPositionChanged);
    connect(m_renderWidget, &CRenderWidget::crosshairMoveableChanged, this,
            &CPicturepaneWidget::onCrosshairMoveableChanged);
    connect(m_renderWidget, &CRenderWidget::aoiSelectionChanged, this, &CPicturepaneWidget::onAoiSelectionChanged);
    // While the timer runs, the pixel values are read again without any mouse movement, so they
    // follow a changing picture under a resting pointer.
    connect(m_mouseTimer, &QTimer::timeout, this, &CPicturepaneWidget::onMouseMoved);

    // Counts and frame rate stay hidden until onGrabStarted() switches them on.
    m_statusInfo.showCounts = false;
    m_statusInfo.showFps = false;
    m_statusInfo.showZoom = true;
    m_statisticsBar->update(&m_statusInfo);

    if (m_menuService) {
        registerDefaultActions();
        m_menuService->addContextObject(m_context);
    }
    if (m_statusService) {
        connect(m_statusService.data(), &Plugin::DeviceRoster::IDeviceStatusService::activeDeviceChanged, this,
                &CPicturepaneWidget::onActiveDeviceChanged);
        connect(m_statusService.data(), &Plugin::DeviceRoster::ICameraStatusService::cameraGrabStarted, this,
                &CPicturepaneWidget::onGrabStarted);
        connect(m_statusService.data(), &Plugin::DeviceRoster::ICameraStatusService::cameraGrabStopped, this,
                &CPicturepaneWidget::onGrabStopped);
        // While another tool holds the camera, its figures here stand still:
        // the bar says whose the camera is rather than an old frame rate.
        connect(m_statusService.data(), &Plugin::DeviceRoster::ICameraStatusService::cameraDetached, this,
                [this](CameraInfoPtr held) { setInUseElsewhere(held, true); });
        connect(m_statusService.data(), &Plugin::DeviceRoster::ICameraStatusService::cameraAttached, this,
                [this](CameraInfoPtr given) { setInUseElsewhere(given, false); });
    }
}

CPicturepaneWidget::~CPicturepaneWidget()
{
    // A second status bar belongs to the plug-in that lent it.
    releaseSecondStatusBar();
    // The actions were created without a parent, so they have to be unregistered and deleted here.
    if (m_menuService)
        unRegisterDefaultActions();
}

// Actions -------------------------------------------------------------------

void CPicturepaneWidget::registerDefaultActions()
{
    // Read once, so that all the actions are registered for the same contexts.
    const Plugin::Hubrix::CContext contexts = m_context->getContext();
    // Creates, registers and connects one action. It has no parent, so unRegisterDefaultActions()
    // must delete it. The command is returned as well because crosshair and grid need it below.
    const auto make = [&](const char* id, const QString& text, bool checkable, const QString& icon,
                          Qt::ShortcutContext shortcutContext, void (CPicturepaneWidget::*slot)()) {
        auto* action = new QAction(text);
        action->setCheckable(checkable);
        if (!icon.isEmpty())
            action->setIcon(QIcon(icon));
        action->setShortcutContext(shortcutContext);
        Plugin::Hubrix::ICommand* command = m_menuService->registerAction(action, Core::CId(id), contexts);
        connect(action, &QAction::triggered, this, slot);
        return std::make_pair(action, command);
    };
    // This shortcut context limits the action to the window that has the focus, itself or through
    // a child, so that several open windows do not compete for it.
    m_saveAction = make(Constants::A_SAVE_IMAGE, tr("Save Image..."), false, {}, Qt::WidgetWithChildrenShortcut,
                        &CPicturepaneWidget::saveImage)
                       .first;
    m_zoomInAction = make(Constants::A_ZOOM_IN, tr("Zoom In"), false, {}, Qt::WidgetWithChildrenShortcut,
                          &CPicturepaneWidget::zoomIn)
                         .first;
    m_zoomOutAction = make(Constants::A_ZOOM_OUT, tr("Zoom Out"), false, {}, Qt::WidgetWithChildrenShortcut,
                           &CPicturepaneWidget::zoomOut)
                          .first;
    m_zoomFitAction = make(Constants::A_ZOOM_FIT, tr("Zoom To Fit"), false, {}, Qt::WidgetWithChildrenShortcut,
                           &CPicturepaneWidget::zoomToFit)
                          .first;
    m_zoomOriginalAction = make(Constants::A_ZOOM_ORIGINAL, tr("Zoom 100%"), false, {}, Qt::WidgetWithChildrenShortcut,
                                &CPicturepaneWidget::zoom100)
                               .first;
    m_fullScreenAction = make(Constants::A_TOOGLE_FULLSCREEN, tr("Fullscreen"), true, {},
                              Qt::WidgetWithChildrenShortcut, &CPicturepaneWidget::showFullscreen)
                             .first;
    auto crosshair = make(Constants::A_TOOGLE_CROSSHAIR, tr("Show Crosshair"), true,
                          QStringLiteral(":/picturepane/resources/Crosshair_24.png"), Qt::WindowShortcut,
                          &CPicturepaneWidget::showCrosshair);
    m_crosshairAction = crosshair.first;
    // Runs after showCrosshair(), which make() connected first. By then updateActions() has set
    // the check mark from the real state, and the text is derived from that mark.
    connect(m_crosshairAction, &QAction::triggered, this, [this] {
        m_crosshairAction->setText(m_crosshairAction->isChecked() ? tr("Hide Crosshair") : tr("Show Crosshair"));
    });
    auto grid =
        make(Constants::A_TOOGLE_GRID, tr("Show Grid"), true, QStringLiteral(":/picturepane/resources/Grid_24.png"),
             Qt::WindowShortcut, &CPicturepaneWidget::showGrid);
    m_gridAction = grid.first;
    connect(m_gridAction, &QAction::triggered, this,
            [this] { m_gridAction->setText(m_gridAction->isChecked() ? tr("Hide Grid") : tr("Show Grid")); });
    for (Plugin::Hubrix::ICommand* command : {crosshair.second, grid.second})
        if (command)
            command->setAttribute(6);
    updateActions();
}

// The table holds the addresses of the member pointers so that the loop can clear them. Each
// action is unregistered before it is deleted, so the service is not left with a pointer to a
// deleted action.
void CPicturepaneWidget::unRegisterDefaultActions()
{
    const std::pair<QAction**, const char*> actions[] = {{&m_saveAction, Constants::A_SAVE_IMAGE},
                                                         {&m_zoomInAction, Constants::A_ZOOM_IN},
                                                         {&m_zoomOutAction, Constants::A_ZOOM_OUT},
                                                         {&m_zoomFitAction, Constants::A_ZOOM_FIT},
                                                         {&m_zoomOriginalAction, Constants::A_ZOOM_ORIGINAL},
                                                         {&m_fullScreenAction, Constants::A_TOOGLE_FULLSCREEN},
                                                         {&m_crosshairAction, Constants::A_TOOGLE_CROSSHAIR},
                                                         {&m_gridAction, Constants::A_TOOGLE_GRID}};
    for (const auto& entry : actions) {
        if (*entry.first) {
            m_menuService->unregisterAction(*entry.first, Core::CId(entry.second));
            delete *entry.first;
            *entry.first = nullptr;
        }
    }
    m_menuService->removeContextObject(m_context);
}

// Compares the ids by content, as equal texts may lie at different addresses. An unknown id gives
// null, and so does a known one while its action does not exist.
QAction* CPicturepaneWidget::action(const char* id) const
{
    const QByteArray name(id);
    const std::pair<QAction*, const char*> actions[] = {{m_saveAction, Constants::A_SAVE_IMAGE},
                                                        {m_zoomInAction, Constants::A_ZOOM_IN},
                                                        {m_zoomOutAction, Constants::A_ZOOM_OUT},
                                                        {m_zoomFitAction, Constants::A_ZOOM_FIT},
                                                        {m_zoomOriginalAction, Constants::A_ZOOM_ORIGINAL},
                                                        {m_fullScreenAction, Constants::A_TOOGLE_FULLSCREEN},
                                                        {m_crosshairAction, Constants::A_TOOGLE_CROSSHAIR},
                                                        {m_gridAction, Constants::A_TOOGLE_GRID}};
    for (const auto& entry : actions)
        if (name == entry.second)
            return entry.first;
    return nullptr;
}

void CPicturepaneWidget::updateActions()
{
    // Without a menu service no action was made. The eight are created and deleted together, so
    // testing one is enough.
    if (!m_saveAction)
        return;
    const bool valid = image().isValid();
    m_saveAction->setEnabled(valid);
    m_zoomInAction->setEnabled(isZoomInEnabled());
    m_zoomOutAction->setEnabled(isZoomOutEnabled());
    // Fit and 100% share one condition, so they are enabled and disabled together.
    m_zoomFitAction->setEnabled(isZoom100Enabled());
    m_zoomOriginalAction->setEnabled(isZoom100Enabled());
    m_fullScreenAction->setEnabled(valid);
    m_fullScreenAction->setChecked(isInFullScreenMode());
    m_crosshairAction->setEnabled(valid);
    m_crosshairAction->setChecked(isCrosshairVisible());
    m_gridAction->setEnabled(valid);
    m_gridAction->setChecked(isGridVisible());
}

// Frames --------------------------------------------------------------------

CImage CPicturepaneWidget::image() const
{
    // Returns a copy taken under the lock. A caller must not hold the lock itself, which is why
    // onImageUpdated() releases it before it calls methods that come here.
    QMutexLocker locker(&m_imageLock);
    return m_image;
}

bool CPicturepaneWidget::isRenderingDisabled() const
{
    QMutexLocker locker(&m_imageLock);
    return m_renderingDisabled;
}

// Stores a frame, notes what changed and asks for one render. Frames are dropped while a picture
// is being saved or rendering is switched off. The lock is opened twice on the way, so state read
// before such a gap may have changed after it.
void CPicturepaneWidget::onImageUpdated(CImage image)
{
    QMutexLocker locker(&m_imageLock);
    if (m_saving || m_renderingDisabled)
        return;
    const bool sizeDiffers = image.width() != m_image.width() || image.height() != m_image.height();
    // True for the first valid picture whatever its size, and otherwise only when the size
    // differs: after 640x480 another 640x480 gives false, 800x600 gives true.
    const bool fire = (m_image.isValid() || !image.isValid()) ? sizeDiffers : true;
    if (fire) {
        m_statusInfo.sizeChanged = true;
        m_statusInfo.zoomChanged = true;
        // The zero timers run from the window's event loop and not under the lock taken above.
        QTimer::singleShot(0, this, &CPicturepaneWidget::updateStatusBar);
        QTimer::singleShot(0, this, &CPicturepaneWidget::zoomToFit);
    }
    // An invalid frame does not replace the last good picture, but its size still goes into the
    // status information below.
    if (image.isValid())
        m_image = image;
    if (m_pending && m_image.isValid()) {
        QTimer::singleShot(0, this, &CPicturepaneWidget::zoomToFit);
        // Cleared before the setters run, because with the flag set they would only store their
        // values again instead of passing them to the render widget.
        m_pending = false;
        locker.unlock(); // the setters below read the image
        if (m_currentXOffset)
            setCrosshairXOffset(*m_currentXOffset);
        if (m_currentYOffset)
            setCrosshairYOffset(*m_currentYOffset);
        if (m_pendingLineWidth)
            m_renderWidget->setCrosshairLineWidth(*m_pendingLineWidth);
        // The grid interval is a fraction of the picture width, so it can be worked out only now.
        if (m_pendingGridSize)
            setGridSize(*m_pendingGridSize);
        locker.relock();
    }
    // The signal goes out for the first frame and after a change of size, not for each frame.
    if (!m_statusInfo.showSize || m_statusInfo.width != qint32(image.width())
        || m_statusInfo.height != qint32(image.height())) {
        m_statusInfo.showSize = true;
        m_statusInfo.sizeChanged = true;
        m_statusInfo.width = qint32(image.width());
        m_statusInfo.height = qint32(image.height());
        emit statusInfoUpdated(&m_statusInfo);
    }
    locker.unlock();
    updateCrosshairInfo();
    locker.relock();
    // One render per handled event: frames arriving meanwhile only replace
    // the stored image, so the grab never waits for painting.
    if (!m_renderPending) {
        m_renderPending = true;
        // The event queue takes ownership of the event. INT_MAX puts it ahead of posted events
        // with a lower priority.
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RenderEventType)), INT_MAX);
    }
}

void CPicturepaneWidget::customEvent(QEvent* event)
{
    if (event->type() == QEvent::Type(RenderEventType)) {
        QMutexLocker locker(&m_imageLock);
        render();
        // Cleared under the same lock that guards the stored picture: a frame is either stored
        // before render() and shown by it, or it finds the flag cleared and posts a new event.
        m_renderPending = false;
    }
    QObject::customEvent(event);
}

// Reads m_image and m_overlays without locking, so the caller must hold m_imageLock, as
// customEvent() does.
void CPicturepaneWidget::render()
{
    m_renderWidget->setImage(m_image);
    m_renderWidget->setOverlay(m_overlays);
    m_renderWidget->update();
}

void CPicturepaneWidget::onOverlayUpdated(COverlayData overlay)
{
    QMutexLocker locker(&m_imageLock);
    // Lists that share their data are the same overlay sent again. A new one is only stored here
    // and appears with the next render that a frame asks for.
    if (m_overlays.overlays.isSharedWith(overlay.overlays))
        return;
    m_overlays = overlay;
}

// Takes effect in onImageUpdated(), which then drops new frames; the picture stored last remains.
void CPicturepaneWidget::toggleDisableRendering()
{
    QMutexLocker locker(&m_imageLock);
    m_renderingDisabled = !m_renderingDisabled;
}

void CPicturepaneWidget::setDisplayPartialOrCorruptImages(bool display) { m_displayPartialOrCorruptImages = display; }

// Full screen ---------------------------------------------------------------

void CPicturepaneWidget::showFullscreen()
{
    // Works as a toggle. The scroll bars, the statistics bar and the former zoom are handled in
    // onToggleViewEvent(), when the render widget reports the change.
    if (m_renderWidget->isFullScreenMode()) {
        mouseTrackingEnabled(true);
        m_renderWidget->exitFullscreenMode();
    } else {
        mouseTrackingEnabled(false);
        // Has to be saved before setZoom(1.0) overwrites it, as onToggleViewEvent() returns to
        // this value on leaving full screen.
        m_zoomBeforeFullScreen = m_zoom;
        setZoom(1.0);
        // indexOf() gives -1 for a screen that is not in the list, and max() turns that into 0,
        // the first screen.
        m_renderWidget->showFullscreenMode(std::max(0, QGuiApplication::screens().indexOf(screen())));
    }
    updateActions();
}

void CPicturepaneWidget::onToggleViewEvent()
{
    // Goes by the mode the render widget reports, so a change that did not start in
    // showFullscreen() is handled in the same way.
    if (m_renderWidget->isFullScreenMode()) {
        m_scrollArea->horizontalScrollBar()->setEnabled(false);
        m_scrollArea->verticalScrollBar()->setEnabled(false);
        m_statisticsBar->hide();
    } else {
        m_scrollArea->horizontalScrollBar()->setEnabled(true);
        m_scrollArea->verticalScrollBar()->setEnabled(true);
        setZoom(m_zoomBeforeFullScreen);
        m_statisticsBar->show();
    }
}

// Without a valid picture the answer is no, whatever the render widget's mode.
bool CPicturepaneWidget::isInFullScreenMode() const { return image().isValid() && m_renderWidget->isFullScreenMode(); }

// Crosshair -----------------------------------------------------------------

namespace {
// The crosshair centre along one side of the image: its middle moved by the
// offset. An offset from a settings file edited by hand can put it as far
// off as an int goes; it is held where it is still off every picture but
// leaves room for the drawing's own arithmetic.
int crosshairCentre(double extent, int offset)
{
    constexpr double limit = 1 << 24;
    // The sum is formed in double, so it cannot overflow an int. A width of 640 with offset 10
    // gives 330; an offset of 2147483647 is held at 16777216.
    return int(qBound(-limit, extent * 0.5 + offset, limit));
}
} // namespace

void CPicturepaneWidget::setCrosshairXOffset(int offsetX)
{
    // Remembered in every case, not only while waiting, because showCrosshair() needs the offset
    // again later.
    m_currentXOffset = offsetX;
    if (!m_pending)
        m_renderWidget->setCrosshairCenterX(crosshairCentre(image().width(), offsetX));
}

void CPicturepaneWidget::setCrosshairYOffset(int offsetY)
{
    m_currentYOffset = offsetY;
    if (!m_pending)
        m_renderWidget->setCrosshairCenterY(crosshairCentre(image().height(), offsetY));
}

void CPicturepaneWidget::setCrosshairLineWidth(int lineWidth)
{
    // Unlike the offsets, the line width does not depend on the picture, so it is kept only until
    // the render widget can take it.
    if (m_pending)
        m_pendingLineWidth = lineWidth;
    else
        m_renderWidget->setCrosshairLineWidth(lineWidth);
}

void CPicturepaneWidget::setCrosshairVisible(bool enabled) { m_renderWidget->setCrosshairVisible(enabled); }

void CPicturepaneWidget::setGridVisible(bool enabled) { m_renderWidget->setGridVisible(enabled); }

void CPicturepaneWidget::showCrosshair()
{
    m_renderWidget->setCrosshairVisible(!m_renderWidget->isCrosshairVisible());
    // The centre depends on the picture size, which may have changed since it was last set: offset
    // 0 means 320 for a width of 640 but 400 for 800.
    setCrosshairXOffset(m_currentXOffset.value_or(0));
    setCrosshairYOffset(m_currentYOffset.value_or(0));
    updateActions();
}

bool CPicturepaneWidget::isCrosshairVisible() const
{
    // Without a valid picture the crosshair counts as hidden, so its action is not checked even if
    // the render widget has it switched on.
    return image().isValid() && m_renderWidget->isCrosshairVisible();
}

void CPicturepaneWidget::onCrosshairCenterPositionChanged(QPoint) {}

void CPicturepaneWidget::onCrosshairMoveableChanged(bool isMoveable) { m_crosshairMoveable = isMoveable; }

// Turns a position back into an offset from the picture's middle: x 330 in a width of 640 gives
// 10. The window does not store the result itself; while bound, it gets it back through the shared
// options.
void CPicturepaneWidget::onCrosshairLocked(QPoint point)
{
    const CImage current = image();
    emit crosshairOffsetXChanged(int(point.x() - current.width() * 0.5));
    emit crosshairOffsetYChanged(int(point.y() - current.height() * 0.5));
}

void CPicturepaneWidget::updateCrosshairCursor(const RgbInfo& info)
{
    // Weighted brightness of the pixel. The weights add up to 1, so the result lies between 0 for
    // black and 255 for white.
    const double y = 0.3 * ((info.rgb >> 16) & 0xff) + 0.59 * ((info.rgb >> 8) & 0xff) + 0.11 * (info.rgb & 0xff);
    double average = 0.0;
    {
        QMutexLocker locker(&m_historyLock);
        // The array is a ring of the last ten values. The first ten are only added to the sum;
        // from then on the oldest gives way: with a count of 10 the slot is 0, and its old value
        // is taken off the sum before the new one is stored.
        const quint32 slot = m_luminanceCount % 10;
        if (m_luminanceCount <= 9) {
            m_luminanceHistory[slot] = y;
            m_luminanceSum += y;
        } else {
            m_luminanceSum = m_luminanceSum - m_luminanceHistory[slot] + y;
            m_luminanceHistory[slot] = y;
        }
        ++m_luminanceCount;
    }
    {
        QMutexLocker locker(&m_historyLock);
        // The count was raised just above, so the divisor is at least 1. It stops growing at 10,
        // the size of the ring.
        average = m_luminanceSum / std::min<quint32>(m_luminanceCount, 10);
    }
    // Bright surroundings get a dark blue crosshair, dark ones an orange one. Between 95 and 110
    // the colour stays as it is, so a brightness near one limit does not make it flicker.
    if (average > 110)
        m_renderWidget->setCrosshairColor(QColor(0, 68, 150));
    else if (average < 95)
        m_renderWidget->setCrosshairColor(QColor(255, 140, 23));
}

void CPicturepaneWidget::updateCrosshairInfo()
{
    if (!m_renderWidget->isCrosshairVisible())
        return;
    RgbInfo info;
    // With a fixed crosshair, or while scrolling, the pixel at the crosshair decides the colour;
    // otherwise it is the reading that also feeds the status bar.
    if (!m_crosshairMoveable || m_scrolling) {
        unsigned int rgb = 0;
        m_renderWidget->getCrosshairInfo(&rgb, &info.x, &info.y);
        info.rgb = rgb;
        info.valid = true;
    } else {
        info = rgbInfo();
    }
    updateCrosshairCursor(info);
}

// Mouse and pixel information -------------------------------------------------

CPicturepaneWidget::RgbInfo CPicturepaneWidget::rgbInfo() const
{
    RgbInfo info;
    unsigned int rgb = 0;
    m_renderWidget->getRgbInfo(&info.valid, &info.pixelData, &rgb, &info.x, &info.y);
    info.rgb = rgb;
    return info;
}

void CPicturepaneWidget::mouseTrackingEnabled(bool enable)
{
    // Switching off stops the timer and hides the pixel values. The bar is refreshed only if they
    // were showing.
    if (!enable) {
        m_mouseTimer->stop();
        if (m_statusInfo.showPixelInfo) {
            m_statusInfo.showPixelInfo = false;
            m_statisticsBar->update(&m_statusInfo);
        }
        return;
    }
    const RgbInfo info = rgbInfo();
    // Scrolling goes before the movable crosshair, the same order that onMouseMoved() and
    // updateCrosshairInfo() keep.
    if (m_scrolling) {
        m_renderWidget->setCursor(Qt::OpenHandCursor);
    } else if (m_crosshairMoveable) {
        updateCrosshairCursor(info);
        m_renderWidget->setCursor(Qt::BlankCursor);
    } else {
        m_renderWidget->setCursor(Qt::ArrowCursor);
    }
    updateRgbInfo(info);
    // Reads the pixel again ten times a second through onMouseMoved(); calling start() on a
    // running timer restarts it.
    m_mouseTimer->start(100);
}

// Serves both the mouse signal and the timer, so it must not assume that the pointer has moved.
void CPicturepaneWidget::onMouseMoved()
{
    const RgbInfo info = rgbInfo();
    if (m_renderWidget->isCrosshairVisible() && m_crosshairMoveable && !m_scrolling)
        updateCrosshairCursor(info);
    updateRgbInfo(info);
}

void CPicturepaneWidget::updateRgbInfo(const RgbInfo& info)
{
    // An invalid reading only hides the pixel values; the old numbers stay in the structure and
    // are not shown.
    m_statusInfo.showPixelInfo = info.valid;
    if (info.valid) {
        m_statusInfo.pixelData = info.pixelData;
        m_statusInfo.rgb = info.rgb;
        m_statusInfo.x = info.x;
        m_statusInfo.y = info.y;
    }
    m_statisticsBar->update(&m_statusInfo);
}

void CPicturepaneWidget::updateStatusBar() { m_statisticsBar->update(&m_statusInfo); }

// Statistics ----------------------------------------------------------------

void CPicturepaneWidget::onStatisticUpdated(CJsonData statistic)
{
    const QJsonObject& s = statistic.jsonObject();
    // Counts beyond 32 bits (weeks at a high rate) come as doubles, exact up to 2^53.
    m_statusInfo.imagesGrabbed = quint64(std::max(0.0, s.value(QStringLiteral("images_grabbed")).toDouble()));
    // A missing key reads as 0. The max() keeps a negative number away from the conversion to an
    // unsigned type, where its result would be undefined.
    m_statusInfo.imagesFailed = quint64(std::max(0.0, s.value(QStringLiteral("images_failed")).toDouble()));
    // The rates are renewed at most every 500 ms so that they can be read. If one of them is 0 the
    // timer is not started, and the next report is taken at once.
    if (!m_statisticsTimer->isActive()) {
        m_statusInfo.fps = s.value(QStringLiteral("fps")).toDouble();
        m_statusInfo.shownFps = m_renderWidget->shownFps();
        m_statusInfo.bps = quint64(std::max(0.0, s.value(QStringLiteral("bps")).toDouble()));
        m_statisticsTimer->setSingleShot(true);
        if (m_statusInfo.fps != 0 && m_statusInfo.bps != 0)
            m_statisticsTimer->start(500);
    }
    if (s.contains(QStringLiteral("camera_friendly_name"))) {
        // A report without the name leaves the title alone, and an equal name does not set it
        // again.
        const QString name = s.value(QStringLiteral("camera_friendly_name")).toString();
        if (name != windowTitle())
            setWindowTitle(name);
    }
    if (s.value(QStringLiteral("compression_enabled")).toBool()) {
        // The bar exists only while compression is reported as on. Index 1 places it right below
        // the scroll area and above the statistics bar.
        if (!m_compressionBar) {
            m_compressionBar = new CCompressionStatisticStatusBar();
            m_layout->insertWidget(1, m_compressionBar);
        }
        m_compressionBar->setCompressionRatio(s.value(QStringLiteral("compression_ratio")).toDouble());
        m_compressionBar->setMinCompressionRatio(s.value(QStringLiteral("min_compression_ratio")).toDouble());
        m_compressionBar->setMaxCompressionRatio(s.value(QStringLiteral("max_compression_ratio")).toDouble());
        m_compressionBar->setLosslessCount(qint64(s.value(QStringLiteral("lossless_count")).toDouble()));
        m_compressionBar->setLossyCount(qint64(s.value(QStringLiteral("lossy_count")).toDouble()));
        m_compressionBar->setFailedCount(qint64(s.value(QStringLiteral("failed_count")).toDouble()));
    } else if (m_compressionBar) {
        m_layout->removeWidget(m_compressionBar);
        m_compressionBar->deleteLater();
        // Cleared at once although the deletion comes later, so a report that switches compression
        // on again builds a new bar.
        m_compressionBar = nullptr;
    }
    emit statusInfoUpdated(&m_statusInfo);
}

// Grab and active device ----------------------------------------------------

void CPicturepaneWidget::onGrabStarted(CameraInfoPtr camera)
{
    if (!camera || camera != m_camera)
        return;
    m_statusInfo.showFps = true;
    m_statusInfo.showCounts = true;
    // The rates of an earlier grab are not this one's: until the camera
    // reports again (with its first frame, which a triggered camera may not
    // send for long) the rate is unknown.
    m_statusInfo.fps = -1.0;
    m_statusInfo.bps = 0;
    m_statusInfo.shownFps = -1.0;
    // Lets the first report of the new grab through at once, instead of holding it back for what
    // is left of the 500 ms.
    m_statisticsTimer->stop();
    emit statusInfoUpdated(&m_statusInfo);
    if (auto* panel = qobject_cast<Plugin::Hubrix::DockWidgetPanel*>(parentWidget()))
        if (!panel->isVisible()) {
            // Only a hidden panel is brought up and reported as focused; a start in a visible
            // window leaves the focus where it is.
            panel->showPanel();
            emit focusChanged(m_camera);
        }
}

void CPicturepaneWidget::setInUseElsewhere(CameraInfoPtr camera, bool elsewhere)
{
    // A repeated report of the same state ends here, so the rate is not reset by it.
    if (!camera || camera != m_camera || m_statusInfo.inUseElsewhere == elsewhere)
        return;
    m_statusInfo.inUseElsewhere = elsewhere;
    // Given back, the camera grabs for this window only once it is started
    // again here.
    m_statusInfo.showFps = elsewhere || (m_statusService && m_statusService->isCameraGrabbing(camera));
    // -1 marks the rate as unknown, as it does at the start of a grab.
    if (!elsewhere)
        m_statusInfo.fps = -1.0;
    emit statusInfoUpdated(&m_statusInfo);
}

void CPicturepaneWidget::onGrabStopped(CameraInfoPtr camera)
{
    if (!camera || camera != m_camera)
        return;
    // Only the rate disappears. The counts stay visible with their last values.
    m_statusInfo.showFps = false;
    emit statusInfoUpdated(&m_statusInfo);
}

void CPicturepaneWidget::onActiveDeviceChanged(BaseInfoPtr ptrInfo)
{
    // The signal is sent for devices in general. The cast gives null for one that is not a camera,
    // and it is then ignored.
    const CameraInfoPtr camera = ptrInfo.dynamicCast<Plugin::DeviceRoster::ICameraInfo>();
    if (!camera || camera != m_camera)
        return;
    if (auto* panel = qobject_cast<Plugin::Hubrix::DockWidgetPanel*>(parentWidget())) {
        if (Plugin::Hubrix::DockPanelManager* manager = panel->dockManager())
            manager->showDockPanel(panel, true);
        emit focusChanged(m_camera);
    }
}

void CPicturepaneWidget::focusInEvent(QFocusEvent* event)
{
    emit focusChanged(m_camera);
    QWidget::focusInEvent(event);
}

// Grid and area of interest ---------------------------------------------------

void CPicturepaneWidget::setGridSize(EGridSize gridSize)
{
    const int width = int(image().width());
    // The width divided by 32, 16 or 8 in whole numbers: 1920 gives 60, 120 or 240. A value
    // outside the enum leaves the interval at the full width.
    int interval = width;
    switch (gridSize) {
    case EGridSize::Small:
        interval = width / 32;
        break;
    case EGridSize::Medium:
        interval = width / 16;
        break;
    case EGridSize::Large:
        interval = width / 8;
        break;
    }
    // While no picture is there only the chosen size is kept, and onImageUpdated() calls this
    // again with it once a width is known.
    if (m_pending)
        m_pendingGridSize = gridSize;
    else
        m_renderWidget->setGridIntervalWidth(interval);
}

void CPicturepaneWidget::showGrid()
{
    m_renderWidget->setGridVisible(!m_renderWidget->isGridVisible());
    updateActions();
}

bool CPicturepaneWidget::isGridVisible() const { return image().isValid() && m_renderWidget->isGridVisible(); }

void CPicturepaneWidget::setAoiVisible(bool isVisible)
{
    m_renderWidget->setAoiVisible(isVisible);
    // Dragging is decided on the next pass of the event loop, from what the render widget reports
    // by then.
    QTimer::singleShot(0, this, &CPicturepaneWidget::onAoiVisibleTimer);
}

// Dragging the picture and selecting an area exclude each other, so one is switched off while the
// other is on.
void CPicturepaneWidget::onAoiVisibleTimer() { setDragging(!m_renderWidget->isAoiVisible()); }

void CPicturepaneWidget::onAoiSelectionChanged(QRect rect) { emit aoiSelectionChanged(m_camera, rect); }

// Second status bar -----------------------------------------------------------

void CPicturepaneWidget::setSecondStatusBar(QStatusBar* statusBar)
{
    // A lent bar takes the place of the statistics bar, and null brings the statistics bar back.
    // Null without a lent bar changes nothing.
    if (statusBar) {
        m_statisticsBar->hide();
        // Any earlier lent bar leaves the layout first, so there is at most one at a time.
        releaseSecondStatusBar();
        m_secondStatusBar = statusBar;
        m_layout->addWidget(statusBar);
        statusBar->show();
    } else if (m_secondStatusBar) {
        releaseSecondStatusBar();
        m_statisticsBar->show();
    }
}

// Takes the second bar out without deleting it: the layout made the window
// its parent, which would otherwise delete it with the window.
void CPicturepaneWidget::releaseSecondStatusBar()
{
    if (!m_secondStatusBar)
        return;
    m_secondStatusBar->hide();
    m_layout->removeWidget(m_secondStatusBar);
    // A bar that has been given another parent in the meantime keeps it.
    if (m_secondStatusBar->parentWidget() == this)
        m_secondStatusBar->setParent(nullptr);
    m_secondStatusBar = nullptr;
}

// Closing ---------------------------------------------------------------------

void CPicturepaneWidget::onAboutToClose()
{
    // Without the control service there is no way to stop the camera from here, and closing simply
    // goes on.
    if (!m_streamControlService)
        return;
    // Called from the panel's close event: nothing may leave it.
    try {
        m_streamControlService->stopGrabbing(m_camera);
    } catch (...) {
        Core::Logging::logCritical(Core::Logging::caughtFailureText("stopGrabbing"), QStringLiteral("Picturepane"));
    }
}

void CPicturepaneWidget::closeEvent(QCloseEvent* event)
{
    // Applies only when a document panel holds the window; the panel is taken out of its manager
    // before closed() tells the receivers.
    if (auto* panel = qobject_cast<Plugin::Hubrix::DockDocumentPanel*>(parentWidget()))
        if (Plugin::Hubrix::DockPanelManager* manager = panel->dockManager())
            manager->removeDockPanel(panel);
    // Sent while the window still exists, so a directly connected receiver can use the pointer.
    emit closed(this);
    event->accept();
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
