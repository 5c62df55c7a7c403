#pragma once

#include <QRubberBand>
#include <QSizeGrip>
#include <QWidget>

// The outline of the area of interest: a thin frame combined with the image
// below it, transparent inside.
class CustomRubberBand : public QRubberBand
{
    Q_OBJECT
public:
    using QRubberBand::QRubberBand;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A size grip that never hides itself.
class CustomSizeGrip : public QSizeGrip
{
    Q_OBJECT
public:
    using QSizeGrip::QSizeGrip;
    void setVisible(bool visible) override;
};

// The area of interest over the image: a sub-window with a grip in each
// corner that reports its rectangle in image pixels after every change.
class RubberBandExt : public QWidget
{
    Q_OBJECT
public:
    explicit RubberBandExt(QWidget* parent);

    void setGeometry(const QRect& rect);
    void setZoom(double zoom);
    void setZoomAndGeometry(double zoom, const QRect& rect);
    double zoom() const { return m_zoom; }

public Q_SLOTS:
    void show();

Q_SIGNALS:
    void aoiSelectionChanged(QRect rect);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void sendAoiUpdate();

    CustomRubberBand* m_outline = nullptr;
    double m_zoom = 1.0;
    bool m_skipNextReport = true;
};
