/*
 * Places the colour chart's grid and patches on a canvas and answers which patch and colour lie
 * under a point. The model supplies patch positions in image coordinates; each overlay converts
 * them to view coordinates through one shared transformer. update() sends the grid outline to the
 * model and rebuilds the overlays, while fetchColorPatchValues() loads the colours separately.
 * colorAtPoint() joins the two by patch index and records the selection that textOfColor() then
 * reads.
 */
#include "qmltrapezoidlist.h"

#include "colorcorrectionmodel.h"

#include <QDebug>
#include <QLineF>
#include <QPolygon>

void PointTransformer::setOffset(QPoint offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    emit offsetChanged();
}

void PointTransformer::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    emit scaleChanged();
}

void PointTransformer::setX(double x)
{
    if (x == double(m_offset.x()))
        return;
    // The offset holds whole pixels, so a fraction is cut off: 10.7 is stored as 10.
    m_offset.setX(int(x));
    emit offsetChanged();
}

void PointTransformer::setY(double y)
{
    if (y == double(m_offset.y()))
        return;
    m_offset.setY(int(y));
    emit offsetChanged();
}

// With offset (10, 20) and scale 2, view point (60, 70) becomes (50 * 2, 50 * 2) = (100, 100), and
// inverseTransform() leads back to (60, 70). The casts cut fractions, so a round trip can lose a
// pixel: with scale 0.5 and no offset, 5 becomes 2 and returns as 4.
QPoint PointTransformer::transform(QPoint p) const
{
    return QPoint(int((p.x() - m_offset.x()) * m_scale), int((p.y() - m_offset.y()) * m_scale));
}

QPoint PointTransformer::inverseTransform(QPoint p) const
{
    return QPoint(int(p.x() / m_scale + m_offset.x()), int(p.y() / m_scale + m_offset.y()));
}

QmlTrapezoid::QmlTrapezoid(CTrapezoid* trapezoid, PointTransformer* transformer, QObject* parent)
    : QObject(parent), m_trapezoid(trapezoid), m_transformer(transformer)
{}

// QObject cannot be copied, so the copy starts without a parent and takes just the two pointers.
// Both objects then edit the same trapezoid, but a setter signals from the object it was called
// on.
QmlTrapezoid::QmlTrapezoid(const QmlTrapezoid& other)
    : QObject(nullptr), m_trapezoid(other.m_trapezoid), m_transformer(other.m_transformer)
{}

QmlTrapezoid& QmlTrapezoid::operator=(const QmlTrapezoid& other)
{
    m_trapezoid = other.m_trapezoid;
    m_transformer = other.m_transformer;
    return *this;
}

// The trapezoid is stored in image coordinates, so reading uses the inverse transform and writing
// the forward one. Without a transformer the points pass unchanged.
QPoint QmlTrapezoid::toView(QPoint p) const { return m_transformer ? m_transformer->inverseTransform(p) : p; }
QPoint QmlTrapezoid::toImage(QPoint p) const { return m_transformer ? m_transformer->transform(p) : p; }

// Without a trapezoid the four corners form a 2 by 2 square, which still gives center() a crossing
// point at (1, 1).
QPoint QmlTrapezoid::upperLeft() const { return m_trapezoid ? toView(m_trapezoid->getTopLeft()) : QPoint(0, 0); }
QPoint QmlTrapezoid::upperRight() const { return m_trapezoid ? toView(m_trapezoid->getTopRight()) : QPoint(2, 0); }
QPoint QmlTrapezoid::lowerRight() const { return m_trapezoid ? toView(m_trapezoid->getBottomRight()) : QPoint(2, 2); }
QPoint QmlTrapezoid::lowerLeft() const { return m_trapezoid ? toView(m_trapezoid->getBottomLeft()) : QPoint(0, 2); }

void QmlTrapezoid::setUpperLeft(QPoint p)
{
    // Without a trapezoid the point is dropped, yet the signal still goes out. With one, the value
    // read back can differ slightly from p because of the whole-pixel conversions.
    if (m_trapezoid)
        m_trapezoid->setTopLeft(toImage(p));
    emit upperLeftChanged();
}

void QmlTrapezoid::setUpperRight(QPoint p)
{
    if (m_trapezoid)
        m_trapezoid->setTopRight(toImage(p));
    emit upperRightChanged();
}

void QmlTrapezoid::setLowerRight(QPoint p)
{
    if (m_trapezoid)
        m_trapezoid->setBottomRight(toImage(p));
    emit lowerRightChanged();
}

void QmlTrapezoid::setLowerLeft(QPoint p)
{
    if (m_trapezoid)
        m_trapezoid->setBottomLeft(toImage(p));
    emit lowerLeftChanged();
}

// Uses the crossing of the diagonals, which follows the perspective, rather than the mean of the
// corners. For (2, 0), (4, 0), (6, 6), (0, 6) the diagonals meet at (3, 1.5), returned as (3, 1),
// where the mean would be (3, 3). Parallel diagonals or a collapsed outline give (0, 0).
QPoint QmlTrapezoid::center() const
{
    QPointF p;
    if (QLineF(upperLeft(), lowerRight()).intersects(QLineF(upperRight(), lowerLeft()), &p) == QLineF::NoIntersection)
        return QPoint(0, 0);
    return QPoint(int(p.x()), int(p.y()));
}

QPoint QmlTrapezoid::bottomCenter() const
{
    const QPoint r = lowerRight(), l = lowerLeft();
    return QPoint(int((r.x() + l.x()) * 0.5), int((r.y() + l.y()) * 0.5));
}

QmlTrapezoidList::QmlTrapezoidList(ColorCorrectionModel* model, QObject* parent)
    : QObject(parent), m_model(model), m_outlineOverlay(new QmlTrapezoid(&m_outline, &m_transformer))
{}

QQmlListProperty<QmlTrapezoid> QmlTrapezoidList::list()
{
    // Passes count and access callbacks but none to append or clear, so QML can read the list and
    // not change it. The callbacks get this object back from list->object.
    return QQmlListProperty<QmlTrapezoid>(this, nullptr, &QmlTrapezoidList::countOf, &QmlTrapezoidList::at);
}

int QmlTrapezoidList::countOf(QQmlListProperty<QmlTrapezoid>* list)
{
    return int(static_cast<QmlTrapezoidList*>(list->object)->m_overlays.size());
}

QmlTrapezoid* QmlTrapezoidList::at(QQmlListProperty<QmlTrapezoid>* list, int index)
{
    auto* self = static_cast<QmlTrapezoidList*>(list->object);
    return index >= 0 && size_t(index) < self->m_overlays.size() ? self->m_overlays[size_t(index)].get() : nullptr;
}

QString QmlTrapezoidList::lastError()
{
    const QString error = m_lastError;
    m_lastError.clear();
    return error;
}

// The old overlays go first because they point into m_positions. If the model is missing or
// refuses the outline, the list stays empty, and listChanged() still tells the pages to drop what
// they showed.
void QmlTrapezoidList::update()
{
    m_positions.clear();
    m_overlays.clear();
    if (m_model && m_model->SetGridPositon(m_outline)) {
        m_model->GetColorPatchPositions(m_positions);
        // Runs after the positions are complete, and by reference: each overlay keeps the address
        // of its element, so filling the vector during this loop could move elements already
        // pointed to.
        for (CTrapezoid& position : m_positions)
            m_overlays.emplace_back(new QmlTrapezoid(&position, &m_transformer));
    }
    emit listChanged();
}

// Adopts the model's own grid and hands it back through the same call that update() uses. The
// patch overlays are not rebuilt and nothing is emitted here; that takes a call to update().
void QmlTrapezoidList::reset()
{
    if (!m_model)
        return;
    m_outline = m_model->GetGridPosition();
    m_model->SetGridPositon(m_outline);
}

namespace {

QColor colourAt(const QVector<QColor>& colours, int index)
{
    // An index out of range gives an invalid QColor, whose red, green and blue read as 0.
    return index >= 0 && index < colours.size() ? colours[index] : QColor();
}

} // namespace

QColor QmlTrapezoidList::originalColorAt(int index) const
{
    if (index < 0 || index >= m_original.size())
        qDebug().noquote() << QStringLiteral("Unable to get original color patch at index %1").arg(index);
    return colourAt(m_original, index);
}

QColor QmlTrapezoidList::targetColorAt(int index) const { return colourAt(m_target, index); }

QColor QmlTrapezoidList::calibratedColorAt(int index) const
{
    if (index < 0 || index >= m_calibrated.size())
        qDebug().noquote() << QStringLiteral("Unable to get calibrated color patch at index %1").arg(index);
    return colourAt(m_calibrated, index);
}

void QmlTrapezoidList::fetchColorPatchValues()
{
    // All three lists are emptied first, so a failed fetch cannot leave colours from an earlier
    // chart. The chain stops at the first getter that returns 0: if the original colours fail, the
    // target colours are not asked for.
    m_original.clear();
    m_target.clear();
    m_calibrated.clear();
    if (!m_model)
        return;
    if (m_model->GetColorPatchValues(m_calibrated, false) == 0)
        m_lastError = QStringLiteral("Unable to fetch color patch values! <br> ");
    else if (m_model->GetColorPatchInitialValues(m_original) == 0)
        m_lastError = QStringLiteral("Unable to fetch original color patch values! <br> ");
    else if (m_model->GetColorPatchTargetValues(m_target) == 0)
        m_lastError = QStringLiteral("Unable to fetch target color patch values! <br> ");
}

// Takes view coordinates, like the corners it tests. Where outlines overlap, the lowest index
// wins.
int QmlTrapezoidList::patchIndexAtPoint(int x, int y) const
{
    for (size_t i = 0; i < m_overlays.size(); ++i) {
        const QmlTrapezoid& t = *m_overlays[i];
        const QPolygon polygon({t.upperLeft(), t.upperRight(), t.lowerRight(), t.lowerLeft()});
        if (polygon.containsPoint(QPoint(x, y), Qt::OddEvenFill))
            return int(i);
    }
    return -1;
}

int QmlTrapezoidList::patchPartitionAtPoint(int index, int x, int y) const
{
    if (index < 0 || size_t(index) >= m_overlays.size())
        return -1;
    const QmlTrapezoid& t = *m_overlays[size_t(index)];
    // The patch is split into an upper triangle (1), a left part (2) and a right part (3) that
    // meet at the centre. For a square from (0, 0) to (10, 10), c is (5, 5) and b is (5, 10):
    // point (5, 2) falls in 1, (2, 6) in 2 and (8, 6) in 3. On a shared edge the earlier test
    // decides.
    const QPoint p(x, y), c = t.center(), b = t.bottomCenter();
    if (QPolygon({t.upperLeft(), t.upperRight(), c}).containsPoint(p, Qt::OddEvenFill))
        return 1;
    if (QPolygon({t.upperLeft(), t.lowerLeft(), b, c}).containsPoint(p, Qt::OddEvenFill))
        return 2;
    if (QPolygon({t.upperRight(), t.lowerRight(), b, c}).containsPoint(p, Qt::OddEvenFill))
        return 3;
    return -1;
}

// Not a plain query: it moves the selection to the patch under the point, or to -1 outside the
// patches, and signals when that changes. The upper part shows the target colour, the left the
// original and the right the calibrated one.
QColor QmlTrapezoidList::colorAtPoint(int x, int y)
{
    const int index = patchIndexAtPoint(x, y);
    if (index != m_selectedPatch) {
        m_selectedPatch = index;
        emit selectedPatchChanged();
    }
    if (m_selectedPatch != -1) {
        switch (patchPartitionAtPoint(m_selectedPatch, x, y)) {
        case 1:
            return targetColorAt(m_selectedPatch);
        case 2:
            return originalColorAt(m_selectedPatch);
        case 3:
            return calibratedColorAt(m_selectedPatch);
        default:
            break;
        }
    }
    return QColor(Qt::transparent);
}

// Describes the patch last selected by colorAtPoint(), so that call has to come first. Numbers
// start at 1 and are padded to two digits: index 8 gives Patch09, index 9 gives Patch10, and no
// selection gives Patch00.
QString QmlTrapezoidList::textOfColor(QColor color) const
{
    return QStringLiteral("Patch%1%2 R: %3 G: %4 B: %5")
        .arg(m_selectedPatch <= 8 ? QStringLiteral("0") : QString())
        .arg(m_selectedPatch + 1)
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}
