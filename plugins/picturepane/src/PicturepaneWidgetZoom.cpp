// Zooming and panning the shown image of an image window.

#include "PicturepaneWidget.h"

#include "RenderWidget.h"

#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QScrollerProperties>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Plugin {
namespace Picturepane {
namespace Internal {

using Plugin::Flowworks::CImage;

// Zoom factors times 100000, so 3000 is 0.03 and 1600000 is 16. The order must stay ascending, as
// the searches below take the first match. The count is fixed in the loops too, where 20 is the
// last index.
const std::array<quint64, 21> CPicturepaneWidget::cIncreasingZoomLevels = {
    3000,   4000,   5000,   6250,   8333,   12500,  16666,  25000,  33333,   50000,  66666,
    100000, 200000, 300000, 400000, 500000, 600000, 700000, 800000, 1200000, 1600000};

namespace {
// Brings a zoom to the unit of the table and cuts the remainder: 0.123456 becomes 12345.
quint64 zoomKey(double zoom) { return quint64(zoom * 100000); }
} // namespace

double CPicturepaneWidget::calcZoomInScale() const
{
    const quint64 z = zoomKey(m_zoom);
    // Takes the first level strictly above the current zoom: from a fitted 0.4 the key is 40000
    // and the result 0.5. The last level is the answer when none of the others is higher.
    for (size_t i = 0; i < 20; ++i)
        if (cIncreasingZoomLevels[i] > z)
            return cIncreasingZoomLevels[i] / 100000.0;
    return cIncreasingZoomLevels[20] / 100000.0;
}

double CPicturepaneWidget::calcZoomOutScale() const
{
    const quint64 z = zoomKey(m_zoom);
    // Searches downwards for the first level strictly below: 0.4 leads to 0.33333. Index 0 is left
    // to the return below, which also ends the search when the zoom is at the bottom.
    for (size_t i = 20; i >= 1; --i)
        if (cIncreasingZoomLevels[i] < z)
            return cIncreasingZoomLevels[i] / 100000.0;
    return cIncreasingZoomLevels[0] / 100000.0;
}

double CPicturepaneWidget::maxZoom() const
{
    const CImage current = image();
    const int m = int(std::max(current.width(), current.height()));
    // Keeps the longer side within 32767 widget pixels. The division is in whole numbers: 4000
    // pixels give 8, not 8.19. Without an image the divisor would be zero, so a fixed 31 stands
    // in, which the next line cuts to 16.
    const double limit = m != 0 ? double(32767 / m) : 31.0;
    return std::min(limit, cIncreasingZoomLevels[20] / 100000.0);
}

double CPicturepaneWidget::minZoom() const { return cIncreasingZoomLevels[0] / 100000.0; }

bool CPicturepaneWidget::isZoomInEnabled() const
{
    return image().isValid() && zoomKey(maxZoom()) > zoomKey(m_zoom) && !m_renderWidget->isFullScreenMode();
}

bool CPicturepaneWidget::isZoomOutEnabled() const
{
    return image().isValid() && zoomKey(m_zoom) > zoomKey(minZoom()) && !m_renderWidget->isFullScreenMode();
}

bool CPicturepaneWidget::isZoom100Enabled() const { return image().isValid() && !m_renderWidget->isFullScreenMode(); }

bool CPicturepaneWidget::isZoomToFitEnabled() const { return isZoom100Enabled(); }

void CPicturepaneWidget::zoomIn()
{
    if (m_renderWidget->isFullScreenMode())
        return;
    // A zoom chosen by hand ends the fitting, so a later resize does not undo it.
    m_fitToWindow = false;
    setZoom(calcZoomInScale());
}

void CPicturepaneWidget::zoomOut()
{
    if (m_renderWidget->isFullScreenMode())
        return;
    m_fitToWindow = false;
    setZoom(calcZoomOutScale());
}

void CPicturepaneWidget::zoom100()
{
    if (m_renderWidget->isFullScreenMode())
        return;
    m_fitToWindow = false;
    setZoom(1.0);
}

void CPicturepaneWidget::zoomToFit()
{
    const CImage current = image();
    if (!current.isValid() || m_renderWidget->isFullScreenMode())
        return;
    m_fitToWindow = true;
    // This is the viewport's size as if no scroll bars were shown, so bars that are visible now do
    // not make the fit smaller.
    const QSize s = m_scrollArea->maximumViewportSize();
    // The smaller ratio lets the whole image fit: 1600 x 1000 in 800 x 600 gives min(0.5, 0.6) =
    // 0.5.
    setZoom(std::min(double(s.width()) / current.width(), double(s.height()) / current.height()));
}

void CPicturepaneWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout has resized the scroll area already.
    if (m_fitToWindow)
        zoomToFit();
}

void CPicturepaneWidget::setZoom(double zoom)
{
    const double max = maxZoom();
    // The requested zoom is brought into range here, so callers such as zoomToFit may pass a value
    // outside it.
    zoom = zoom >= max ? max : std::max(zoom, 0.03);
    const CImage current = image();
    // The widget is resized before the scroll bars are set, because their ranges follow its size
    // and would cut off the new values.
    if (current.isValid())
        m_renderWidget->resize(int(current.width() * zoom), int(current.height() * zoom));
    const double old = m_zoom;
    for (QScrollBar* bar : {m_scrollArea->horizontalScrollBar(), m_scrollArea->verticalScrollBar()})
        bar->setValue(int((zoom / old) * (bar->value() + bar->pageStep() * 0.5 * (1 - old / zoom))));
    m_zoom = zoom;
    m_renderWidget->setZoom(zoom);
    m_statusInfo.zoom = zoom;
    m_statusInfo.zoomChanged = true;
    m_statisticsBar->update(&m_statusInfo);
    updateActions();
}

void CPicturepaneWidget::wheelEvent(QWheelEvent* event)
{
    if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
        return;
    // One notch of a usual wheel is 120 units, so 240 makes two steps and less than 120 makes
    // none.
    const int steps = event->angleDelta().y() / 120;
    int x = 0, y = 0;
    // The pointed image pixel is read before zooming, since setZoom makes the render widget work
    // it out anew.
    m_renderWidget->getRgbInfo(nullptr, nullptr, nullptr, &x, &y);
    const double oldZoom = m_zoom;
    for (int i = 0; i < std::abs(steps); ++i) {
        // Asked again at each step, so a fast turn stops at the limit.
        if (steps > 0 && isZoomInEnabled())
            zoomIn();
        else if (steps < 0 && isZoomOutEnabled())
            zoomOut();
    }
    if (std::fabs(oldZoom - m_zoom) >= 2.220446049250313e-16) {
        const QPoint position = event->position().toPoint();
        // Scrolls the remembered pixel back under the pointer: pixel 100 at zoom 2 gives
        // round(200.5) = 201, and with the pointer at 50 the bar goes to 151.
        m_scrollArea->horizontalScrollBar()->setSliderPosition(int(std::round(x * m_zoom + 0.5)) - position.x());
        m_scrollArea->verticalScrollBar()->setSliderPosition(int(std::round(y * m_zoom + 0.5)) - position.y());
    }
    event->accept();
}

bool CPicturepaneWidget::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        // Returning true keeps the scroll area from scrolling, and the ignored event goes on to
        // the parent, where wheelEvent zooms.
        event->ignore();
        return true;
    }
    return false;
}

void CPicturepaneWidget::setDragging(bool enable)
{
    QWidget* viewport = m_scrollArea->viewport();
    // The filter that hands Ctrl+wheel to the zoom stays installed: zooming
    // works while the area of interest is shown too.
    viewport->installEventFilter(this);
    // Installing the same filter again does not make it run twice, so this method may be called
    // repeatedly.
    m_scrollArea->installEventFilter(this);
    if (enable) {
        QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
        QScrollerProperties properties = QScroller::scroller(viewport)->scrollerProperties();
        properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
        properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
        properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 5.0);
        properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.0);
        QScroller::scroller(viewport)->setScrollerProperties(properties);
        // The unique connection keeps repeated enabling from delivering each state change more
        // than once.
        connect(QScroller::scroller(viewport), &QScroller::stateChanged, this,
                &CPicturepaneWidget::onScrollerStateChanged, Qt::UniqueConnection);
    } else {
        QScroller::ungrabGesture(viewport);
        disconnect(QScroller::scroller(viewport), &QScroller::stateChanged, this,
                   &CPicturepaneWidget::onScrollerStateChanged);
        // After the disconnect no Inactive state would arrive to clear this flag.
        m_scrolling = false;
    }
    m_dragging = enable;
}

void CPicturepaneWidget::onScrollerStateChanged(QScroller::State state)
{
    // A press or a drag counts as scrolling too, not just the movement after release.
    m_scrolling = state != QScroller::Inactive;
    mouseTrackingEnabled(true);
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
