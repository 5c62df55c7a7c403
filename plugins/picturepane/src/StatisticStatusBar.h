#pragma once

#include <Zelto/Image.h>

#include <QHash>
#include <QStatusBar>

class QLabel;

namespace Plugin {
namespace Picturepane {
namespace Internal {

// A status bar of fixed, sunken boxes (the base of the image window's bars).
class AStatisticStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit AStatisticStatusBar(QWidget* parent = nullptr);

    // A new, empty box whose fixed width fits the sample text.
    QLabel* createLabel(const QString& sample);

protected:
    // Adds a box at the right end. When not all boxes fit the bar's width,
    // the boxes of plain text become as wide as their texts need, and then
    // some are hidden, so that no box is shown cut off: the boxes with a text
    // are kept, in the order of `setKeptFirst` (else from the left), while
    // they fit, and then, while all fit, the empty ones; the first of that
    // order always shows, and the bar is never narrower than it. The boxes
    // shown keep their places from left to right.
    void addBox(QLabel* box, int stretch = 0);
    void setKeptFirst(const QList<QLabel*>& boxes);
    void fitBoxes();
    // A box's text longer than the sample it was made for (a count of more
    // digits): the box grows to fit it, and does not shrink back (but in a
    // bar too narrow for all, see fitBoxes).
    void widenFor(QLabel* box);
    void resizeEvent(QResizeEvent* event) override;

public:
    // As narrow as the box that always shows: the others give way.
    QSize minimumSizeHint() const override;

private:
    // The boxes in the order they are kept: those with a text first.
    QList<QLabel*> keptOrder() const;
    // A box's width where the bar has room (its sample's, or its widest
    // text's), and where it has not (its text's, if plain).
    int roomyWidth(const QLabel* box) const;
    int tightWidth(const QLabel* box) const;

    QList<QLabel*> m_boxes;
    QHash<const QLabel*, int> m_roomyWidths;
    QList<QLabel*> m_keptFirst;
    const QLabel* m_alwaysShown = nullptr;
};

// Frame rate, data rate, counts, size, pixel position and value, zoom.
class ImageStatisticStatusBar : public AStatisticStatusBar
{
    Q_OBJECT
public:
    // The values the bar shows; owned by the image window.
    struct StatusInfo
    {
        double fps = 0.0;
        quint64 bps = 0;
        qint32 width = 0;
        qint32 height = 0;
        Zelto::SPixelData pixelData{};
        quint32 rgb = 0;
        qint32 x = 0;
        qint32 y = 0;
        double zoom = 1.0;
        bool showSize = false;
        bool showZoom = true;
        bool showFps = false;
        bool showCounts = false;
        bool sizeChanged = false;
        bool showPixelInfo = false;
        bool zoomChanged = false;
        quint64 imagesGrabbed = 0;
        quint64 imagesFailed = 0;
        double shownFps = -1.0; // frames painted per second; negative: unknown
        // Another tool holds the camera (the colour calibrator): its frames
        // do not come here meanwhile, and the frame rate box says so.
        bool inUseElsewhere = false;
    };

    explicit ImageStatisticStatusBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QString formatFPS(double fps, unsigned long bps) const;
    // The rate of painted frames, or "" while it matches the camera's rate.
    QString formatShownFPS(double fps, double shownFps) const;
    static QString formatZoom(double zoom);
    QString formatPixelData(const Zelto::SPixelData& pixelData, const quint32* rgb) const;

    QLabel* fpsLabel() const { return m_fpsLabel; }
    QLabel* zoomLabel() const { return m_zoomLabel; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QLabel* pixelLabel() const { return m_pixelLabel; }
    QLabel* positionLabel() const { return m_positionLabel; }
    QLabel* countsLabel() const { return m_countsLabel; }
    QLabel* shownLabel() const { return m_shownLabel; }

public Q_SLOTS:
    void update(Plugin::Picturepane::Internal::ImageStatisticStatusBar::StatusInfo* info);

private:
    QString countsText(quint64 grabbed, quint64 failed) const;

    QLabel* m_fpsLabel = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_pixelLabel = nullptr;
    QLabel* m_positionLabel = nullptr;
    QLabel* m_countsLabel = nullptr;
    QLabel* m_shownLabel = nullptr;
    const QString m_fpsFormat = QStringLiteral(" %1 ");
    const QString m_bpsFormat = QStringLiteral("(%1) ");
    const QString m_zoomFormat = QStringLiteral(" %1 ");
    const QString m_sizeFormat = QStringLiteral(" %1 x %2 ");
    const QString m_positionFormat = QStringLiteral(" %1, %2 ");
    bool m_pixelShown = false;
    bool m_fpsShown = false;
    bool m_sizeShown = false;
    bool m_zoomShown = false;
    bool m_countsShown = false;
};

// Compression ratio and counts of a camera that compresses its frames.
class CCompressionStatisticStatusBar : public AStatisticStatusBar
{
    Q_OBJECT
    Q_PROPERTY(double compressiontRatio READ compressionRatio WRITE setCompressionRatio NOTIFY compressionRatioChanged)
    Q_PROPERTY(double minCompressionRatio READ minCompressionRatio WRITE setMinCompressionRatio NOTIFY
                   minCompressionRatioChanged)
    Q_PROPERTY(double maxCompressionRatio READ maxCompressionRatio WRITE setMaxCompressionRatio NOTIFY
                   maxCompressionRatioChanged)
    Q_PROPERTY(qint64 losslessCount READ losslessCount WRITE setLosslessCount NOTIFY losslessCountChanged)
    Q_PROPERTY(qint64 lossyCount READ lossyCount WRITE setLossyCount NOTIFY lossyCountChanged)
    Q_PROPERTY(qint64 failedCount READ failedCount WRITE setFailedCount NOTIFY failedCountChanged)
public:
    explicit CCompressionStatisticStatusBar(QWidget* parent = nullptr);

    double compressionRatio() const { return m_ratio; }
    double minCompressionRatio() const { return m_minRatio; }
    double maxCompressionRatio() const { return m_maxRatio; }
    qint64 losslessCount() const { return m_lossless; }
    qint64 lossyCount() const { return m_lossy; }
    qint64 failedCount() const { return m_failed; }
    QString formatCompressionRatio() const;
    QString formatCompressionCount() const;
    QLabel* ratioLabel() const { return m_ratioLabel; }
    QLabel* countLabel() const { return m_countLabel; }

Q_SIGNALS:
    void compressionRatioChanged(double);
    void minCompressionRatioChanged(double);
    void maxCompressionRatioChanged(double);
    void losslessCountChanged(qint64);
    void lossyCountChanged(qint64);
    void failedCountChanged(qint64);

public Q_SLOTS:
    void setCompressionRatio(double ratio);
    void setMinCompressionRatio(double ratio);
    void setMaxCompressionRatio(double ratio);
    void setLosslessCount(qint64 count);
    void setLossyCount(qint64 count);
    void setFailedCount(qint64 count);

private:
    double m_ratio = 0.0;
    double m_minRatio = 0.0;
    double m_maxRatio = 0.0;
    qint64 m_lossless = 0;
    qint64 m_lossy = 0;
    qint64 m_failed = 0;
    QLabel* m_ratioLabel = nullptr;
    QLabel* m_countLabel = nullptr;
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
