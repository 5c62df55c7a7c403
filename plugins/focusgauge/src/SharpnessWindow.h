#pragma once

#include <Flowbase/NodeData.h>

#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QRect>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace Plugin {
namespace Support {
class ISupportService;
}
namespace Sharpness {

// Percentage of the range [minimum, maximum] at which value lies, with the
// bottom and top twentieth of the range mapped below 0 and above 100.
double ValueToPercent(double value, double minimum, double maximum);
double ClampPercent(double percent);

// Turns the raw sharpness values of one camera into a percentage of the
// range seen since the last reset and a trend against the mean of the last
// ten values. Thread-safe.
class SharpnessEvaluator
{
public:
    enum SharpnessState
    {
        NotEvaluated = 0,
        AboveMean = 1,
        NotAboveMean = 2,
        AtPeak = 3
    };

    SharpnessEvaluator();
    ~SharpnessEvaluator();
    SharpnessEvaluator(const SharpnessEvaluator&) = delete;
    SharpnessEvaluator& operator=(const SharpnessEvaluator&) = delete;

    void reset();
    // The state of value; *percent (when given) receives its clamped percentage.
    SharpnessState evaluate(double value, double* percent);

private:
    static constexpr int RingSize = 10;
    double m_minimum = -1;
    double m_maximum = -1;
    double m_ringSum = 0;
    uint32_t m_ringCount = 0;
    double* m_ring = nullptr;
    QMutex m_rangeLock;
    QMutex m_ringLock;
};

// The gauge: the percentage in a circle between an upper and a lower
// chevron, coloured by the evaluator's state.
class SharpnessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SharpnessWidget(QWidget* parent = nullptr);

    void setData(double value, SharpnessEvaluator::SharpnessState state);
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

    QString text() const { return m_text; }
    int upperStyle() const { return m_upperStyle; }
    int lowerStyle() const { return m_lowerStyle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_upperStyle = 0; // 0 normal, 1 dotted, 2 highlighted
    int m_lowerStyle = 0;
};

// A stack of pages with arrows at the sides (shown while the pointer is over
// it) and a row of dots at the bottom to switch pages.
class PageWidget : public QStackedWidget
{
    Q_OBJECT
public:
    explicit PageWidget(bool changeCursor, QWidget* parent = nullptr);

    QRect GetDotRect(int page) const;
    QRect leftArrowRect() const { return m_leftRect; }
    QRect rightArrowRect() const { return m_rightRect; }
    bool isMouseInside() const { return m_mouseInside; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CalculateRects();

    bool m_mouseInside = false;
    bool m_changeCursor = false;
    QPixmap m_leftArrow;
    QPixmap m_rightArrow;
    QPixmap m_dot;
    QPixmap m_currentDot;
    QRect m_leftRect;
    QRect m_rightRect;
    QRect m_firstDotRect;
};

// The indicator's dock window: a help page and the gauge page, one evaluator
// per camera serial number.
class SharpnessWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SharpnessWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SharpnessWindow() override;

    void injectSupportService(QSharedPointer<Plugin::Support::ISupportService> service);
    SharpnessWidget* gauge() const { return m_gauge; }
    PageWidget* pages() const;
    int evaluatorCount() const { return m_evaluators.size(); }
    bool helpLinksShown() const;

public Q_SLOTS:
    void onSharpnessAvailable(Plugin::Flowbase::CNodeDataPtr ptrNodeData);
    void onResetButton();
    void onLinkActivated(const QString& link);

protected Q_SLOTS:
    void onSharpnessAvailableIntern(QString cameraSerialNumber, double value);

private:
    QSharedPointer<Plugin::Support::ISupportService> m_support;
    SharpnessWidget* m_gauge = nullptr;
    QLabel* m_helpLabel0 = nullptr;
    QLabel* m_helpLabel1 = nullptr;
    QMap<QString, SharpnessEvaluator*> m_evaluators;
};

} // namespace Sharpness
} // namespace Plugin
