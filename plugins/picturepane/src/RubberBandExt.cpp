/*
 * Draws the selection frame and reports where it lies in image pixels. Geometry stays in the
 * parent's coordinates, and sendAoiUpdate() divides it by the zoom. Resizes, setGeometry() and
 * zoom changes all end there; the first report after construction or show() is swallowed.
 */
#include "RubberBandExt.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

void CustomRubberBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Computes source AND NOT destination: the pen colour shows unchanged over black and turns
    // black over white.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.setPen(QPen(QColor(0x449e), 2));
    painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
}

void CustomSizeGrip::setVisible(bool) { QWidget::setVisible(true); }

RubberBandExt::RubberBandExt(QWidget* parent) : QWidget(parent)
{
    // QSizeGrip resizes its nearest SubWindow ancestor; without this flag the grips would resize
    // the top-level window.
    setWindowFlags(Qt::SubWindow);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CustomSizeGrip(this), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(new CustomSizeGrip(this), 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(new CustomSizeGrip(this), 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(new CustomSizeGrip(this), 1, 1, Qt::AlignRight | Qt::AlignBottom);
    m_outline = new CustomRubberBand(QRubberBand::Rectangle, this);
    m_outline->setGeometry(rect());
    m_outline->show();
    QWidget::show();
    m_skipNextReport = true;
}

void RubberBandExt::setGeometry(const QRect& rect)
{
    QWidget::setGeometry(rect);
    m_outline->setGeometry(QRect(m_outline->pos(), rect.size()));
    sendAoiUpdate();
}

void RubberBandExt::setZoom(double zoom)
{
    m_zoom = zoom;
    sendAoiUpdate();
}

void RubberBandExt::setZoomAndGeometry(double zoom, const QRect& rect)
{
    // Assigned directly because setZoom() would report the old rectangle at the new zoom: x 100
    // would become 50 on going from zoom 1 to 2.
    m_zoom = zoom;
    setGeometry(rect);
}

void RubberBandExt::show()
{
    QWidget::show();
    m_skipNextReport = true;
}

void RubberBandExt::resizeEvent(QResizeEvent*)
{
    // Grip drags bypass setGeometry(), and the outline is in no layout, so it must be resized
    // here.
    m_outline->setGeometry(QRect(m_outline->pos(), size()));
    sendAoiUpdate();
}

void RubberBandExt::enterEvent(QEvent* event)
{
    event->ignore();
    setAttribute(Qt::WA_MouseTracking, true);
}

void RubberBandExt::leaveEvent(QEvent* event)
{
    event->ignore();
    setAttribute(Qt::WA_MouseTracking, false);
}

// An ignored move goes on to the parent, which can then follow the pointer across the frame.
void RubberBandExt::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }

void RubberBandExt::sendAoiUpdate()
{
    if (!m_skipNextReport && m_zoom > 0) {
        const QPoint topLeft = mapToParent(QPoint(0, 0));
        const QPoint bottomRight = mapToParent(QPoint(width() - 1, height() - 1));
        const auto scaled = [this](int v) { return int(std::round(v / m_zoom)); };
        emit aoiSelectionChanged(QRect(QPoint(scaled(topLeft.x()), scaled(topLeft.y())),
                                       QPoint(scaled(bottomRight.x()), scaled(bottomRight.y()))));
    }
    // Cleared even when the zoom blocked the report.
    m_skipNextReport = false;
}
