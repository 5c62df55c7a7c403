// The chart grid for the wizard's canvases: a transformer between image and
// view coordinates, one chart or patch outline as four corner properties in
// view coordinates, and the list of patch outlines with their colours.
#pragma once

#include "chartdiscriminator.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QQmlListProperty>
#include <QVector>

#include <memory>

class ColorCorrectionModel;

// The offset is the view position of the image's origin, and the scale is the number of image
// pixels per view pixel. With offset (20, 0) and scale 4, view x 120 is image x (120 - 20) * 4 =
// 400.
class PointTransformer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPoint offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
public:
    using QObject::QObject;
    QPoint offset() const { return m_offset; }
    void setOffset(QPoint offset);
    double scale() const { return m_scale; }
    // The value is taken unchecked, and inverseTransform() divides by it, so callers must keep it
    // away from zero.
    void setScale(double scale);
    Q_INVOKABLE void setX(double x);
    Q_INVOKABLE void setY(double y);
    // View to image, and image to view.
    QPoint transform(QPoint p) const;
    QPoint inverseTransform(QPoint p) const;

signals:
    void offsetChanged();
    void scaleChanged();

private:
    double m_scale = 1.0;
    QPoint m_offset;
};

// A window onto a CTrapezoid owned elsewhere. No corner is cached: each read and write goes
// through the transformer, so a new offset or scale shows at the next read. The object does not
// listen to the transformer, so it sends no corner signal for such a change.
class QmlTrapezoid : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPoint upperLeft READ upperLeft WRITE setUpperLeft NOTIFY upperLeftChanged)
    Q_PROPERTY(QPoint upperRight READ upperRight WRITE setUpperRight NOTIFY upperRightChanged)
    Q_PROPERTY(QPoint lowerRight READ lowerRight WRITE setLowerRight NOTIFY lowerRightChanged)
    Q_PROPERTY(QPoint lowerLeft READ lowerLeft WRITE setLowerLeft NOTIFY lowerLeftChanged)
    Q_PROPERTY(QPoint center READ center NOTIFY centerChanged)
    Q_PROPERTY(QPoint bottomCenter READ bottomCenter NOTIFY bottomCenterChanged)
public:
    explicit QmlTrapezoid(CTrapezoid* trapezoid = nullptr, PointTransformer* transformer = nullptr,
                          QObject* parent = nullptr);
    QmlTrapezoid(const QmlTrapezoid& other);
    QmlTrapezoid& operator=(const QmlTrapezoid& other);

    QPoint upperLeft() const;
    QPoint upperRight() const;
    QPoint lowerRight() const;
    QPoint lowerLeft() const;
    void setUpperLeft(QPoint p);
    void setUpperRight(QPoint p);
    void setLowerRight(QPoint p);
    void setLowerLeft(QPoint p);
    QPoint center() const;
    QPoint bottomCenter() const;

signals:
    void upperLeftChanged();
    void upperRightChanged();
    void lowerRightChanged();
    void lowerLeftChanged();
    void centerChanged();
    void bottomCenterChanged();
    void resetOutline();

private:
    QPoint toView(QPoint p) const;
    QPoint toImage(QPoint p) const;
    // Neither pointer is owned and either may be null. When set, the target has to live as long as
    // this object is read or written.
    CTrapezoid* m_trapezoid;
    PointTransformer* m_transformer;
};

// Patch i has its outline at index i of the overlays and its colours at index i of the three
// colour lists. Outlines and colours are refreshed by separate calls, so the lists can differ in
// length for a time; the colour getters check the index for that reason.
class QmlTrapezoidList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QmlTrapezoid> list READ list NOTIFY listChanged)
    Q_PROPERTY(int selectedPatch READ selectedPatch NOTIFY selectedPatchChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    explicit QmlTrapezoidList(ColorCorrectionModel* model, QObject* parent = nullptr);

    QQmlListProperty<QmlTrapezoid> list();
    int selectedPatch() const { return m_selectedPatch; }
    QString lastError();

    Q_INVOKABLE void update();
    // Counts the positions; after update() there is one overlay for each of them.
    Q_INVOKABLE int count() const { return m_positions.size(); }
    Q_INVOKABLE QColor originalColorAt(int index) const;
    Q_INVOKABLE QColor targetColorAt(int index) const;
    Q_INVOKABLE QColor calibratedColorAt(int index) const;
    Q_INVOKABLE QColor colorAtPoint(int x, int y);
    Q_INVOKABLE QString textOfColor(QColor color) const;

    void fetchColorPatchValues();
    void reset();
    PointTransformer* transformer() { return &m_transformer; }
    // The list keeps ownership. Corners moved through this object land in m_outline, which the
    // next update() hands to the model.
    QmlTrapezoid* outline() { return m_outlineOverlay.get(); }
    // Exposed for the hit tests.
    int patchIndexAtPoint(int x, int y) const;
    // Returns 1, 2 or 3 for the part of the patch that holds the point, and -1 when the index is
    // out of range or no part holds it.
    int patchPartitionAtPoint(int index, int x, int y) const;

signals:
    void listChanged();
    void selectedPatchChanged();
    void lastErrorChanged();

private:
    static int countOf(QQmlListProperty<QmlTrapezoid>* list);
    static QmlTrapezoid* at(QQmlListProperty<QmlTrapezoid>* list, int index);

    ColorCorrectionModel* m_model;
    QVector<CTrapezoid> m_positions;
    // Each overlay holds the address of an element of m_positions, so any change that resizes or
    // reallocates that vector must rebuild the overlays as well.
    std::vector<std::unique_ptr<QmlTrapezoid>> m_overlays;
    PointTransformer m_transformer;
    CTrapezoid m_outline;
    // Points at m_outline and m_transformer. Keep it declared after both, so that they are
    // constructed before it and destroyed after it.
    std::unique_ptr<QmlTrapezoid> m_outlineOverlay;
    QVector<QColor> m_original, m_target, m_calibrated;
    // -1 means no patch. update() leaves the selection as it is; colorAtPoint() changes it.
    int m_selectedPatch = -1;
    QString m_lastError;
};
