/*
 * Draws the camera image with its overlays, grid, crosshair and full-screen notice, and translates
 * pointer positions back into image pixels. setImage and setOverlay store their data under m_lock,
 * and paintEvent holds the same lock while render() draws the layers from the image upwards.
 * Drawing and pointer handling share m_zoom and the image offsets; renderNormal and
 * renderFullscreen set those offsets, so they have to run before the other layers.
 * showFullscreenMode saves the widget's geometry and exitFullscreenMode restores it, each shifting
 * the area rectangle by the offsets.
 */
#include "RenderWidget.h"

#include "Picturepane/PicturepaneConstants.h"
#include "RubberBandExt.h"

#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Plugin {
namespace Picturepane {
namespace Internal {

using Plugin::Flowworks::CImage;
using Plugin::Flowworks::COverlayData;

namespace {
// The image pixel a screen pixel shows when painting takes, for each screen
// pixel, the image pixel under its centre t (in image pixels): the painter
// takes the lower one when the centre falls on the border of two, and so does
// this.
int sampledPixel(double t) { return int(std::ceil(t - 1e-9)) - 1; }
} // namespace

CRenderWidget::CRenderWidget(QWidget* parent) : QWidget(parent)
{
    {
        // The notice is drawn at the screen's resolution: on a scaled screen
        // text drawn at the logical size would be shown enlarged and coarse.
        const QPixmap background(QStringLiteral(":/picturepane/resources/FullscreenNotice.png"));
        const qreal ratio = qApp->devicePixelRatio();
        QTextDocument document;
        document.setHtml(tr("<span style=\"font-family: sans; font-size: 24px; color: white;\">You are now in "
                            "full-screen mode. Press <strong>Esc</strong> to exit.</span>"));
        const int w = int(document.size().width());
        const int h = int(document.size().height());
        // When the background cannot be loaded the notice pixmap stays null, and nothing is drawn
        // for it later.
        if (!background.isNull()) {
            // The pixmap is sized in screen pixels and then marked with the ratio: at ratio 2 a
            // background 300 wide gives 600 pixels that still cover 300 logical ones.
            m_noticePixmap = QPixmap(background.size() * ratio);
            m_noticePixmap.setDevicePixelRatio(ratio);
            m_noticePixmap.fill(Qt::transparent);
            QPainter painter(&m_noticePixmap);
            painter.drawPixmap(0, 0, background);
            // Moves the origin so that the text stands in the middle: 400 wide on a background of
            // 600 starts at 100.
            painter.translate((background.width() - w) / 2, (background.height() - h) / 2);
            painter.setClipRect(QRect(0, 0, w, h));
            QAbstractTextDocumentLayout::PaintContext context;
            document.documentLayout()->draw(&painter, context);
        }
    }
    m_exitIconPixmap = QPixmap(QStringLiteral(":/picturepane/resources/FullscreenExitIcon.png"));
    // The exit icon disappears three seconds after the last pointer movement, as each move in
    // full-screen mode starts the timer again.
    m_iconTimer.setInterval(3000);
    connect(&m_iconTimer, &QTimer::timeout, this, &CRenderWidget::onIconTimer);

    m_moveCrosshairAction = new QAction(tr("Move Crosshair"), this);
    connect(m_moveCrosshairAction, &QAction::triggered, this, &CRenderWidget::toogleCrosshairMoveable);
    m_centerCrosshairAction = new QAction(tr("Center Crosshair"), this);
    connect(m_centerCrosshairAction, &QAction::triggered, this, &CRenderWidget::onSetCrosshairCenter);

    // Escape leaves the full-screen display. The action is enabled only
    // there: the image windows of several cameras share the main window, and
    // one Escape key with several owners there would reach none of them.
    m_leaveAction = new QAction(this);
    m_leaveAction->setObjectName(QStringLiteral("actionFullscreenLeave"));
    m_leaveAction->setShortcut(QKeySequence(Qt::Key_Escape));
    // A window-wide shortcut is enough, because full-screen mode turns this widget into a window
    // of its own.
    m_leaveAction->setShortcutContext(Qt::WindowShortcut);
    m_leaveAction->setEnabled(false);
    addAction(m_leaveAction);
    connect(m_leaveAction, &QAction::triggered, this, &CRenderWidget::exitFullscreenMode);

    m_aoi = new RubberBandExt(this);
    m_aoi->hide();
    connect(m_aoi, &RubberBandExt::aoiSelectionChanged, this, &CRenderWidget::aoiSelectionChanged);

    m_aoiResetAction = new QAction(tr("Reset Sharpness ROI to Default"), this);
    m_aoiResetAction->setObjectName(QStringLiteral("aoiResetAction"));
    connect(m_aoiResetAction, &QAction::triggered, this, &CRenderWidget::onResetAoiTriggered);
}

CRenderWidget::~CRenderWidget() = default;

void CRenderWidget::injectActionService(QSharedPointer<Plugin::Hubrix::IMenuService> menuService)
{
    m_menuService = menuService;
}

bool CRenderWidget::isAoiVisible() const { return m_aoi->isVisible(); }

QSize CRenderWidget::sizeHint() const
{
    // Locking changes the mutex although this method is const, hence the cast.
    QMutexLocker locker(const_cast<QRecursiveMutex*>(&m_lock));
    if (m_fullScreen)
        return m_screenRect.size();
    // The size without zoom; the zoomed size is set from outside through resize().
    if (m_image.isValid())
        return m_image.dimension();
    return QSize(640, 480);
}

// Stores the frame, marks the reduced copy as out of date and keeps the area rectangle within the
// picture. It does not ask for a repaint itself.
void CRenderWidget::setImage(CImage image)
{
    QMutexLocker locker(&m_lock);
    m_image = image;
    // An invalid image is not a new frame, so it does not count towards the shown rate.
    m_imageIsNew = image.isValid();
    m_scaledStale = true;
    int extentX, extentY;
    // The far edge of the picture in widget pixels. At zoom 0.5 an image 1000 wide ends at 500; in
    // full-screen mode with an offset of 100 it ends at (100 + 1000) * 0.5 = 550.
    if (!m_fullScreen) {
        extentX = int(image.width() * m_zoom);
        extentY = int(image.height() * m_zoom);
    } else {
        extentX = int((m_imageOffsetX + double(image.width())) * m_zoom);
        extentY = int((m_imageOffsetY + double(image.height())) * m_zoom);
    }
    QRect g = m_aoi->geometry();
    // A far edge beyond the picture is pulled back to its last pixel, and a near edge beyond it to
    // six before the end. With an extent of 500 an area entirely outside gets 494 to 499, so six
    // pixels stay visible to take hold of.
    if (g.right() > extentX) {
        g.setRight(extentX - 1);
        m_aoi->setGeometry(g);
    }
    if (g.left() > extentX) {
        g.setLeft(extentX - 6);
        m_aoi->setGeometry(g);
    }
    if (g.bottom() > extentY) {
        g.setBottom(extentY - 1);
        m_aoi->setGeometry(g);
    }
    if (g.top() > extentY) {
        g.setTop(extentY - 6);
        m_aoi->setGeometry(g);
    }
    // An image of another size (the camera's area of interest changed) makes
    // the area's old place meaningless: it goes to the middle of the new one
    // instead of being pushed into a corner by the steps above.
    if (image.isValid() && m_aoiImageSize.isValid() && image.dimension() != m_aoiImageSize)
        m_aoiResetPending = true;
    // Run from the event loop, after this method has returned and released the lock. The flag
    // stays set until a valid image has been used for the reset.
    if (m_aoiResetPending)
        QTimer::singleShot(0, this, &CRenderWidget::onResetAoiTriggered);
}

void CRenderWidget::setOverlay(COverlayData overlay)
{
    QMutexLocker locker(&m_lock);
    m_overlays = overlay;
}

void CRenderWidget::paintEvent(QPaintEvent*)
{
    QMutexLocker locker(&m_lock);
    ++m_paintCount;
    // The flag makes a frame count once, however often the same image is repainted.
    if (m_imageIsNew) {
        m_imageIsNew = false;
        m_shown.addSample(0);
    }
    if (!m_image.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(QPalette::Current, QPalette::Window));
        return;
    }
    render();
}

double CRenderWidget::shownFps()
{
    QMutexLocker locker(&m_lock);
    m_shown.addNoSample(); // a display that stopped painting shows a falling rate
    double fps = 0.0;
    uint64_t bps = 0;
    // Until the rate rests on a few painted frames there is none to tell (not 0).
    if (!m_shown.computeResult(fps, bps))
        return -1.0;
    // A caller has to test for the negative value above before it shows this as a rate.
    return fps;
}

void CRenderWidget::render()
{
    // paintEvent holds this lock already; that works because the mutex is recursive.
    QMutexLocker locker(&m_lock);
    if (!m_image.isValid()) {
        qDebug() << "Invalid streambuffer passed. Skipping render()";
        return;
    }
    // The image comes first, both because the later layers lie on top of it and because this step
    // sets the offsets they use.
    if (m_fullScreen)
        renderFullscreen();
    else
        renderNormal();
    renderOverlays();
    if (m_gridVisible)
        renderGrid();
    if (m_crosshairVisible)
        renderCrosshair();
    if (m_fullScreen)
        renderFullscreenNotice();
}

// Maps image pixels onto the widget as the current mode wants.
void CRenderWidget::setUpPainter(QPainter& painter, bool clipToScreen)
{
    if (!m_fullScreen) {
        // Close to 1 the painter stays as it is and draws pixel for pixel. Otherwise the logical
        // window is the image and Qt stretches it over the widget: with 1000 pixels on a widget
        // 500 wide, image column 200 lands at 100.
        if (m_zoom < 0.99 || m_zoom > 1.01)
            painter.setWindow(0, 0, int(m_image.width()), int(m_image.height()));
        return;
    }
    // With the window set to the screen's rectangle, coordinates count from the screen's corner;
    // without it they count from the widget's own.
    if (clipToScreen) {
        painter.setWindow(m_screenRect);
        painter.setClipRect(m_screenRect, Qt::ReplaceClip);
    }
    painter.scale(m_zoom, m_zoom);
}

QPen CRenderWidget::thinPen(const QColor& color) const
{
    // The painter scales pen widths too. At zoom 0.25 the width becomes 4 image pixels, which is
    // one pixel on the widget; from zoom 1 upwards the line is one image pixel thick.
    return QPen(QBrush(color), m_zoom >= 1 ? 1.0 : 1.0 / m_zoom, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void CRenderWidget::renderNormal()
{
    QPainter painter(this);
    // The later layers add these offsets, so the margins of an earlier full-screen paint have to
    // be cleared.
    m_imageOffsetX = 0;
    m_imageOffsetY = 0;
    // When the reduced copy cannot be made, the painter's own scaling below takes over.
    if (m_zoom < 0.99 && updateScaledImage()) {
        // Drawn one to one: the image was reduced to the widget's screen
        // pixels already.
        painter.drawImage(QPoint(0, 0), m_scaled);
        return;
    }
    setUpPainter(painter, false);
    painter.drawImage(QPoint(0, 0), m_image.qImage());
}

bool CRenderWidget::updateScaledImage()
{
    // A reduced image is sampled once per new frame into a buffer of the
    // widget's size, nearest pixel as the painter takes it; the painter's
    // own scaling would convert the whole frame on every paint. The buffer
    // is in the screen's 32-bit format, grey spread over the three colours
    // as Qt shows grey, so painting it is a plain copy.
    // On a scaled screen the buffer has the widget's size in screen pixels,
    // so the frame is reduced once, straight to what the screen shows, and
    // not reduced to the logical size and then enlarged again by painting.
    const QImage source = m_image.qImage();
    const qreal ratio = devicePixelRatioF();
    // Rounds up to whole screen pixels: 333 at ratio 1.5 is 499.5 and gives 500. The small
    // subtraction keeps a product such as 600.0000001 from becoming 601.
    const int w = int(std::ceil(width() * ratio - 0.001)), h = int(std::ceil(height() * ratio - 0.001));
    // This method only reduces. A target larger than the source in either direction is left to the
    // painter.
    if (source.isNull() || w <= 0 || h <= 0 || w > source.width() || h > source.height())
        return false;
    // A newly made buffer has undefined content, so it must be filled even when no new frame has
    // come.
    if (m_scaled.size() != QSize(w, h) || m_scaled.format() != QImage::Format_RGB32) {
        m_scaled = QImage(w, h, QImage::Format_RGB32);
        m_scaledStale = true;
    }
    // With the ratio set, one pixel of the buffer covers one screen pixel when it is drawn.
    m_scaled.setDevicePixelRatio(ratio);
    // The table of source columns depends on the two widths alone, so it is kept from frame to
    // frame. For 1000 columns reduced to 250, column 0 has its centre at 2.0 and takes pixel 1,
    // and column 1 has it at 6.0 and takes pixel 5.
    if (m_scaledColumns.size() != size_t(w) || m_scaledSourceWidth != source.width()) {
        m_scaledColumns.resize(size_t(w));
        for (int x = 0; x < w; ++x)
            m_scaledColumns[size_t(x)] =
                std::clamp(sampledPixel((x + 0.5) * source.width() / w), 0, source.width() - 1);
        m_scaledSourceWidth = source.width();
    }
    // A repaint without a new frame, for example after the crosshair moved, uses the buffer again.
    if (!m_scaledStale)
        return true;
    m_scaledStale = false;
    // Depth 8 is read as one grey byte per pixel and any other depth as 32-bit words, so qImage()
    // has to deliver one of these two layouts.
    const bool grey = source.depth() == 8;
    const int* const columns = m_scaledColumns.data();
    const uchar* const bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        const int sy = std::clamp(sampledPixel((y + 0.5) * source.height() / h), 0, source.height() - 1);
        // Rows are found by the stride, because a row in memory may be longer than its pixels.
        const uchar* const in = bits + sy * stride;
        auto* const out = reinterpret_cast<quint32*>(m_scaled.scanLine(y));
        if (grey) {
            // The multiplication copies the grey value into the three colours: 0x80 becomes
            // 0x808080, and with the top byte set 0xFF808080.
            for (int x = 0; x < w; ++x)
                out[x] = 0xFF000000u | quint32(in[columns[x]]) * 0x010101u;
        } else {
            const auto* in32 = reinterpret_cast<const quint32*>(in);
            for (int x = 0; x < w; ++x)
                out[x] = in32[columns[x]];
        }
    }
    return true;
}

void CRenderWidget::renderFullscreen()
{
    // Puts the window back on the screen's corner if something has moved it, since the drawing
    // below assumes that position.
    if (pos() != m_screenRect.topLeft())
        move(m_screenRect.topLeft());
    QPainter painter(this);
    // Screen coordinates are used from here on, so on a second screen the left edge is that
    // screen's x, not 0.
    painter.setWindow(m_screenRect);
    painter.setClipRect(m_screenRect, Qt::ReplaceClip);
    painter.fillRect(m_screenRect, Qt::black);
    painter.scale(m_zoom, m_zoom);
    const double screenWidth = m_screenRect.right() - m_screenRect.left() + 1;
    const double screenHeight = m_screenRect.bottom() - m_screenRect.top() + 1;
    // The margin that centres the image, counted in image pixels. A screen 1920 wide at zoom 1.5
    // shows 1280 of them, so an image 1000 wide gets 140 on each side.
    m_imageOffsetX = int(std::fabs((screenWidth / m_zoom - m_image.width()) * 0.5));
    m_imageOffsetY = int(std::fabs((screenHeight / m_zoom - m_image.height()) * 0.5));
    // The window's position is divided by the zoom because the painter multiplies it again.
    painter.drawImage(
        QPoint(int(geometry().x() / m_zoom) + m_imageOffsetX, int(geometry().y() / m_zoom) + m_imageOffsetY),
        m_image.qImage());
}

void CRenderWidget::renderOverlays()
{
    if (m_overlays.overlays.isEmpty())
        return;
    QPainter painter(this);
    setUpPainter(painter, true);
    for (const auto& overlay : qAsConst(m_overlays.overlays)) {
        painter.setPen(thinPen(overlay.color));
        // Overlay rectangles are in image pixels, so they move by the same margin as the image; in
        // the normal view that margin is zero.
        painter.drawRect(overlay.rect.translated(m_imageOffsetX, m_imageOffsetY));
    }
}

void CRenderWidget::renderGrid()
{
    // This also protects the loops below, which would not end with a step of 0.
    if (m_gridInterval < 1)
        return; // not set yet
    QPainter painter(this);
    setUpPainter(painter, false);
    painter.setPen(thinPen(QColor(255, 255, 255, 128)));
    const int ox = m_imageOffsetX, oy = m_imageOffsetY;
    const int w = int(m_image.width()), h = int(m_image.height());
    // The first line lies on the image's edge: a width of 100 with interval 40 gives lines at 0,
    // 40 and 80.
    for (int x = 0; x < w; x += m_gridInterval)
        painter.drawLine(ox + x, oy, ox + x, oy + h);
    for (int y = 0; y < h; y += m_gridInterval)
        painter.drawLine(ox, oy + y, ox + w, oy + y);
}

void CRenderWidget::renderCrosshair()
{
    QPainter painter(this);
    setUpPainter(painter, false);
    const int ox = m_imageOffsetX, oy = m_imageOffsetY;
    const int cx = m_crosshairCenter.x() + ox, cy = m_crosshairCenter.y() + oy;
    const int w = int(m_image.width()), h = int(m_image.height());
    // The faint lines run from the image's edges up to the coloured arms, which begin 75 pixels
    // from the centre sideways and 50 pixels above and below it.
    painter.setPen(thinPen(QColor(255, 255, 255, 128)));
    painter.drawLine(ox, cy, cx - 75, cy);
    painter.drawLine(cx + 75, cy, ox + w, cy);
    painter.drawLine(cx, oy, cx, cy - 50);
    painter.drawLine(cx, cy + 50, cx, oy + h);
    // Below zoom 1 the width is divided by the zoom so that the arms do not vanish: width 2 at
    // zoom 0.5 is drawn as 3 image pixels, 1.5 on the widget.
    const double width = m_zoom >= 1 ? m_crosshairLineWidth : m_crosshairLineWidth * 0.75 / m_zoom;
    painter.setPen(QPen(QBrush(m_crosshairColor), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawPoint(cx, cy);
    // The arms stop 10 pixels before the centre, so the image around the centre point stays
    // visible.
    painter.drawLine(cx - 75, cy, cx - 10, cy);
    painter.drawLine(cx + 10, cy, cx + 75, cy);
    painter.drawLine(cx, cy - 50, cx, cy - 10);
    painter.drawLine(cx, cy + 10, cx, cy + 50);
}

void CRenderWidget::renderFullscreenNotice()
{
    QPainter painter(this);
    const int ww = width(), wh = height();
    // size() is in screen pixels, but the centring below needs logical ones.
    const QSize notice = m_noticePixmap.size() / m_noticePixmap.devicePixelRatio();
    if (m_noticeShown)
        painter.drawPixmap((ww - notice.width()) / 2, wh / 40, m_noticePixmap);
    if (m_exitIconShown) {
        const int x = ww - m_exitIconPixmap.width() - ww / 50;
        const int y = wh - m_exitIconPixmap.height() - wh / 40;
        // Remembered for mousePressEvent, which tests clicks against the place where the icon was
        // last drawn.
        m_exitIconRect = QRect(x, y, m_exitIconPixmap.width(), m_exitIconPixmap.height());
        painter.drawPixmap(x, y, m_exitIconPixmap);
    }
}

void CRenderWidget::setZoom(double zoom)
{
    // In full-screen mode switchToScreen fits the zoom to the screen, and a zoom from outside
    // would break that.
    if (m_fullScreen)
        return;
    m_zoom = zoom;
    // The area is scaled first; then the pixel under a resting pointer is found for the new zoom.
    resizeAoi();
    pointerStayed();
}

void CRenderWidget::setZoomToFit(QSize destSize)
{
    // In contrast to setZoom this works in full-screen mode as well. With an empty image the zoom
    // stays, as the division would have no valid divisor.
    QMutexLocker locker(&m_lock);
    if (m_image.width() && m_image.height())
        m_zoom = std::min(double(destSize.width()) / m_image.width(), double(destSize.height()) / m_image.height());
    resizeAoi();
}

void CRenderWidget::resizeAoi()
{
    // An unchanged zoom must not touch the area, since each scaling cuts fractions and would
    // shrink it little by little.
    if (std::fabs(m_previousZoom - m_zoom) < 0.00001)
        return;
    const QRect g = m_aoi->geometry();
    // Goes back to image size by the zoom the area was last set for, then to the new zoom: an edge
    // at 100 moves to 200 when the zoom goes from 0.5 to 1. m_previousZoom may therefore change
    // only after the four edges are computed.
    const auto scale = [this](int v) { return int(v / m_previousZoom * m_zoom); };
    const QRect scaled(QPoint(scale(g.left()), scale(g.top())), QPoint(scale(g.right()), scale(g.bottom())));
    m_previousZoom = m_zoom;
    m_aoi->setZoomAndGeometry(m_zoom, scaled);
}

void CRenderWidget::setCrosshairCenterPosition(QPoint centerPoint)
{
    m_crosshairCenter = centerPoint;
    update();
}

void CRenderWidget::setCrosshairCenterX(int x)
{
    m_crosshairCenter.setX(x);
    update();
}

void CRenderWidget::setCrosshairCenterY(int y)
{
    m_crosshairCenter.setY(y);
    update();
}

void CRenderWidget::setCrosshairLineWidth(int lineWidth)
{
    m_crosshairLineWidth = lineWidth;
    update();
}

void CRenderWidget::setCrosshairVisible(bool visible)
{
    m_crosshairVisible = visible;
    // Showing and hiding both lock the crosshair, so it does not follow the pointer until the user
    // asks for that again.
    m_crosshairMoveable = false;
    emit crosshairMoveableChanged(false);
    update();
}

void CRenderWidget::setCrosshairColor(QColor color)
{
    m_crosshairColor = color;
    update();
}

void CRenderWidget::setGridIntervalWidth(int gridIntervallWidth)
{
    // Values below 2 are raised to 2, which keeps the step in renderGrid positive.
    m_gridInterval = std::max(gridIntervallWidth, 2);
    update();
}

void CRenderWidget::setGridVisible(bool visible)
{
    m_gridVisible = visible;
    update();
}

void CRenderWidget::setAoiVisible(bool isVisible)
{
    if (isVisible)
        m_aoi->show();
    else
        m_aoi->hide();
}

void CRenderWidget::enterEvent(QEvent* event)
{
    event->ignore();
    // Until the first move no pixel is pointed at, and -1 makes getRgbInfo report the position as
    // invalid.
    m_mouseX = -1;
    m_mouseY = -1;
    setAttribute(Qt::WA_MouseTracking, true);
    emit mouseTrackingChanged(true);
}

void CRenderWidget::leaveEvent(QEvent* event)
{
    event->ignore();
    // Stops pointerStayed from working with a position the pointer has left.
    m_pointerKnown = false;
    setAttribute(Qt::WA_MouseTracking, false);
    emit mouseTrackingChanged(false);
}

void CRenderWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
    // The previous pixel is kept before pointAt overwrites it; the drag below needs the
    // difference.
    const int px = m_mouseX, py = m_mouseY;
    const QPointF p = pointedScreenPixel(event);
    // Stored relative to the window, because scrolling moves this widget but not the pointer.
    m_pointerInWindow = p + QPointF(mapTo(window(), QPoint(0, 0)));
    m_pointerKnown = true;
    pointAt(p);
    if (m_fullScreen) {
        const bool wasHidden = !m_exitIconShown;
        m_exitIconShown = true;
        m_iconTimer.start(3000);
        // One repaint when the icon appears is enough; later moves just extend its time.
        if (wasHidden)
            update();
    }
    const int x = m_mouseX, y = m_mouseY;
    if (m_aoi->isVisible() && (event->buttons() & Qt::LeftButton) && m_aoiDrag) {
        // The step is counted in image pixels and turned back into widget pixels: 3 pixels at zoom
        // 2 move the area by 6.
        const int dx = int((x - px) * m_zoom), dy = int((y - py) * m_zoom);
        const QRect candidate = m_aoi->geometry().translated(dx, dy);
        const int wz = qRound(m_image.width() * m_zoom), hz = qRound(m_image.height() * m_zoom);
        const int mx = m_fullScreen ? int(m_imageOffsetX * m_zoom) : 0;
        const int my = m_fullScreen ? int(m_imageOffsetY * m_zoom) : 0;
        // Tests just the edges that lead the movement, so an area already past a border can still
        // be dragged back. A step that would cross a border is dropped as a whole, not shortened.
        if ((dx <= 0 || candidate.right() < mx + wz) && (dy <= 0 || candidate.bottom() < my + hz)
            && (dx >= 0 || mx < candidate.left()) && (dy >= 0 || my < candidate.top()))
            m_aoi->setGeometry(candidate);
    }
    emit mouseMoved();
}

// The camera pixel shown at `local`, a screen pixel's centre in the widget,
// becomes the pointed one (and the crosshair's centre while it follows the
// pointer).
void CRenderWidget::pointAt(QPointF local)
{
    // At zoom 2 the widget position 7.5 is 3.75 in image pixels, which is pixel 3.
    int x = sampledPixel(local.x() / m_zoom), y = sampledPixel(local.y() / m_zoom);
    if (m_fullScreen) {
        // The margin comes off here, so a pointer beside the image gives a negative value or one
        // past its end. It is kept as it is, and getRgbInfo checks the range.
        x -= m_imageOffsetX;
        y -= m_imageOffsetY;
    }
    m_mouseX = x;
    m_mouseY = y;
    if (m_crosshairVisible && m_crosshairMoveable) {
        m_crosshairCenter = QPoint(x, y);
        emit crosshairCenterPositionChanged(m_crosshairCenter);
        update();
    }
}

// A zoom by key or a scroll moves the picture under a pointer that stays
// where it is: the pointed pixel is the one now under it, not the one under
// it at its last move.
void CRenderWidget::pointerStayed()
{
    // Without a known position, or after the pointer has left, there is nothing to recompute.
    if (!m_pointerKnown || !testAttribute(Qt::WA_MouseTracking))
        return;
    const int x = m_mouseX, y = m_mouseY;
    pointAt(m_pointerInWindow - QPointF(mapTo(window(), QPoint(0, 0))));
    // Listeners hear of it only when another pixel has come under the pointer.
    if (x != m_mouseX || y != m_mouseY)
        emit mouseMoved();
}

void CRenderWidget::moveEvent(QMoveEvent* event)
{
    // A scroll area scrolls by moving its widget, so scrolling arrives here as a move.
    QWidget::moveEvent(event);
    pointerStayed();
}

// The camera pixel under the pointer is the one the screen pixel under it
// shows, and painting samples the image at the centre of each screen pixel.
// A widget gets the pointer's position rounded to whole logical pixels, which
// on a scaled screen (1.5 or 2 screen pixels to a logical one) is up to half a
// logical pixel off and at a high zoom names the next camera pixel over; the
// position in the window keeps the screen pixel.
QPointF CRenderWidget::pointedScreenPixel(const QMouseEvent* event) const
{
    const qreal ratio = devicePixelRatioF();
    const QPointF offset(mapTo(window(), QPoint(0, 0)));
    QPointF inWindow = event->windowPos();
    // An event made without a window position keeps the widget's one.
    const QPointF difference = inWindow - offset - event->localPos();
    // Rounding explains a difference of up to one pixel. A larger one shows that the window
    // position does not belong to this event.
    if (std::fabs(difference.x()) > 1 || std::fabs(difference.y()) > 1)
        inWindow = event->localPos() + offset;
    // Screen pixels are counted from the window's corner.
    const auto centre = [ratio](qreal v) { return (std::floor(v * ratio + 0.001) + 0.5) / ratio; };
    // At ratio 2 a position of 10.5 lies in screen pixel 21, whose centre is 21.5 / 2 = 10.75. The
    // offset is taken off last, so the pixels are counted in the window and the result is in the
    // widget.
    return QPointF(centre(inWindow.x()), centre(inWindow.y())) - offset;
}

void CRenderWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    // The full-screen test matters because the icon's flag and rectangle may outlast the mode.
    if (m_exitIconShown && m_exitIconRect.contains(p) && m_fullScreen)
        exitFullscreenMode();
    if (m_aoi->isVisible()) {
        if (m_aoi->geometry().contains(p)) {
            m_aoiDrag = true;
            setCursor(Qt::OpenHandCursor);
            // The press is kept here: QWidget's handler would ignore it and so hand it on to the
            // parent.
            return;
        }
        m_aoiDrag = false;
        unsetCursor();
    }
    QWidget::mousePressEvent(event);
}

void CRenderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_aoi->isVisible() && m_aoiDrag) {
        m_aoiDrag = false;
        unsetCursor();
    }
    QWidget::mouseReleaseEvent(event);
}

void CRenderWidget::toogleCrosshairMoveable()
{
    m_crosshairMoveable = !m_crosshairMoveable;
    emit crosshairMoveableChanged(m_crosshairMoveable);
    // Sent on locking alone, when the position is final; while the crosshair moves, pointAt
    // reports each position.
    if (!m_crosshairMoveable)
        emit crosshairLocked(m_crosshairCenter);
    update();
}

void CRenderWidget::onSetCrosshairCenter()
{
    m_crosshairCenter = QPoint(int(m_image.width() / 2), int(m_image.height() / 2));
    // The new centre is set before this call, so the crosshairLocked signal it sends already
    // carries the centre.
    if (m_crosshairMoveable)
        toogleCrosshairMoveable();
    emit crosshairCenterPositionChanged(m_crosshairCenter);
    update();
}

void CRenderWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    // Gives null when the service or the command is missing, and the entry is then left out of the
    // menu.
    const auto commandAction = [this](const char* id) -> QAction* {
        if (!m_menuService)
            return nullptr;
        Plugin::Hubrix::ICommand* command = m_menuService->command(Core::CId(id));
        return command ? command->action() : nullptr;
    };
    if (QAction* action = commandAction(Constants::A_TOOGLE_CROSSHAIR))
        menu.addAction(action);
    m_moveCrosshairAction->setText(m_crosshairMoveable ? tr("Lock Crosshair") : tr("Move Crosshair"));
    m_moveCrosshairAction->setEnabled(m_crosshairVisible);
    menu.addAction(m_moveCrosshairAction);
    // Halved in the same way as in onSetCrosshairCenter, so the entry is disabled once the
    // crosshair stands there.
    const QPoint centre(int(m_image.width() / 2), int(m_image.height() / 2));
    m_centerCrosshairAction->setEnabled(m_crosshairVisible && m_crosshairCenter != centre);
    menu.addAction(m_centerCrosshairAction);
    menu.addSeparator();
    if (m_menuService) {
        if (QAction* grid = commandAction(Constants::A_TOOGLE_GRID)) {
            menu.addAction(grid);
            menu.addSeparator();
        }
        if (QAction* options = commandAction(Constants::A_VIEW_OPTIONS_LINK))
            menu.addAction(options);
    }
    if (m_aoi->isVisible()) {
        menu.addSeparator();
        menu.addAction(m_aoiResetAction);
    }
    if (m_fullScreen) {
        menu.addSeparator();
        menu.addAction(tr("Exit full screen"), this, &CRenderWidget::exitFullscreenMode);
        menu.addSeparator();
        const int screens = QGuiApplication::screens().size();
        const QString texts[] = {tr("Screen #1"), tr("Screen #2"), tr("Screen #3"), tr("Screen #4")};
        using Slot = void (CRenderWidget::*)();
        const Slot screenSlots[] = {&CRenderWidget::onScreen1, &CRenderWidget::onScreen2, &CRenderWidget::onScreen3,
                                    &CRenderWidget::onScreen4};
        // The first screen is offered without a test, the others up to the number present: two
        // screens give entries #1 and #2. More than four would need further texts and slots.
        for (int i = 0; i < 4 && (i == 0 || screens > i); ++i) {
            QAction* action = menu.addAction(texts[i], this, screenSlots[i]);
            // The screen now in use cannot be chosen again.
            action->setEnabled(i != m_screenIndex);
        }
    }
    menu.exec(event->globalPos());
}

void CRenderWidget::getRgbInfo(bool* valid, Zelto::SPixelData* pixelData, unsigned int* rgb, int* x, int* y)
{
    // Each pointer may be null on its own; with none given the lock is not even taken.
    if (!valid && !pixelData && !rgb && !x && !y)
        return;
    QMutexLocker locker(&m_lock);
    // Covers both the -1 from enterEvent and a pointer beside the image.
    const bool v = m_image.isValid() && m_mouseX >= 0 && m_mouseX < int(m_image.width()) && m_mouseY >= 0
        && m_mouseY < int(m_image.height());
    if (pixelData) {
        *pixelData = Zelto::SPixelData();
        if (v) {
            // A failure in the SDK leaves the default value assigned above, and the caller still
            // gets the other results.
            try {
                *pixelData = m_image.zeltoImage().GetPixelData(uint32_t(m_mouseX), uint32_t(m_mouseY));
            } catch (...) {
            }
        }
    }
    if (rgb)
        *rgb = v ? m_image.qImage().pixel(m_mouseX, m_mouseY) : 0;
    if (valid)
        *valid = v;
    // The position is given even when it is invalid, so callers have to look at valid before they
    // use it as an index.
    if (x)
        *x = m_mouseX;
    if (y)
        *y = m_mouseY;
}

void CRenderWidget::getCrosshairInfo(unsigned int* rgb, int* x, int* y)
{
    if (!rgb && !x && !y)
        return;
    QMutexLocker locker(&m_lock);
    if (rgb) {
        // The centre is not limited to the image when it is set, so it is tested here; outside the
        // image, or without one, the colour is 0.
        const QImage image = m_image.qImage();
        *rgb = image.valid(m_crosshairCenter) ? image.pixel(m_crosshairCenter) : 0;
    }
    if (x)
        *x = m_crosshairCenter.x();
    if (y)
        *y = m_crosshairCenter.y();
}

void CRenderWidget::showFullscreenMode(int screenNumber)
{
    if (m_fullScreen || screenNumber >= QGuiApplication::screens().size())
        return;
    // Saved before the flags and the geometry change, as exitFullscreenMode restores exactly these
    // values.
    m_savedMinimumSize = minimumSize();
    m_savedMaximumSize = maximumSize();
    m_savedGeometry = geometry();
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    switchToScreen(screenNumber);
    showFullScreen();
    m_fullScreen = true;
    m_leaveAction->setEnabled(true);
    emit toggleViewEvent();
    // Lets the window system and the painting catch up. User input is held back so that a click
    // cannot start another change of mode halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Repeated now that the window has been shown: windowHandle() exists by this time, so the
    // window can be assigned to its screen.
    switchToScreen(screenNumber);
    m_noticeShown = true;
    QTimer::singleShot(5000, this, &CRenderWidget::onNoticeTimer);
    update();
    // Moves the area from the image's normal place to the centred one. The offsets come from
    // renderFullscreen, so this has to follow a paint in the new mode.
    moveAoiBy(int(m_imageOffsetX * m_zoom), int(m_imageOffsetY * m_zoom));
}

void CRenderWidget::switchToScreen(int n)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // An index without a screen changes nothing, so the slots for the higher numbers may be called
    // regardless.
    if (n < 0 || n >= screens.size())
        return;
    const QRect g = screens.at(n)->geometry();
    setGeometry(g);
    setZoomToFit(g.size());
    // Equal minimum and maximum sizes keep the window at the screen's size.
    setMinimumSize(g.size());
    setMaximumSize(g.size());
    setWindowState(Qt::WindowFullScreen);
    if (windowHandle() && screens.at(n))
        windowHandle()->setScreen(screens.at(n));
    move(g.topLeft());
    m_screenRect = g;
    m_screenIndex = n;
    update();
}

void CRenderWidget::onScreen1() { switchToScreen(0); }
void CRenderWidget::onScreen2() { switchToScreen(1); }
void CRenderWidget::onScreen3() { switchToScreen(2); }
void CRenderWidget::onScreen4() { switchToScreen(3); }

void CRenderWidget::exitFullscreenMode()
{
    if (!m_fullScreen)
        return;
    // Has to come first, while the zoom and the offsets are still those of full-screen mode. It
    // takes back the shift made by showFullscreenMode.
    moveAoiBy(-int(m_imageOffsetX * m_zoom), -int(m_imageOffsetY * m_zoom));
    setGeometry(m_savedGeometry);
    // Changing the flags hides a widget, so it must be shown again afterwards.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    showNormal();
    setMinimumSize(m_savedMinimumSize);
    setMaximumSize(m_savedMaximumSize);
    m_noticeShown = false;
    m_fullScreen = false;
    m_leaveAction->setEnabled(false);
    update();
    emit toggleViewEvent();
}

void CRenderWidget::toggleFullscreenMode()
{
    if (m_fullScreen)
        exitFullscreenMode();
    else
        showFullscreenMode(std::max(0, QGuiApplication::screens().indexOf(screen())));
}

void CRenderWidget::onNoticeTimer()
{
    m_noticeShown = false;
    update();
}

void CRenderWidget::onIconTimer()
{
    m_exitIconShown = false;
    update();
}

void CRenderWidget::closeEvent(QCloseEvent* event)
{
    if (m_fullScreen)
        exitFullscreenMode();
    // The close is refused in either mode; in full-screen mode it just leads back to the normal
    // view.
    event->ignore();
}

void CRenderWidget::moveAoiBy(int dx, int dy) { m_aoi->setGeometry(m_aoi->geometry().translated(dx, dy)); }

void CRenderWidget::onResetAoiTriggered()
{
    QMutexLocker locker(&m_lock);
    if (m_image.isValid()) {
        resetAoiToImage(m_image);
        m_aoiResetPending = false;
    } else {
        // With no image yet the reset is noted, and setImage carries it out when a valid one
        // arrives.
        m_aoiResetPending = true;
    }
}

void CRenderWidget::resetAoiToImage(const CImage& image)
{
    // setImage compares later frames with this size to notice that the image has changed its
    // dimensions.
    m_aoiImageSize = image.dimension();
    const int a = int(image.width() / 3.0 * m_zoom);
    const int b = int(image.height() / 3.0 * m_zoom);
    // Covers the middle third in each direction: 900 pixels at zoom 1 give 300 to 599. The 1 is
    // taken off because the right and bottom edges of a QRect belong to it.
    m_aoi->setGeometry(QRect(QPoint(a, b), QPoint(2 * a - 1, 2 * b - 1)));
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
