#pragma once

#include "Tapedeck/RecordingState.h"

#include <QHash>
#include <QStatusBar>

class QLabel;
class QTimer;

namespace Plugin {
namespace Tapedeck {
namespace Internal {

// The second status bar of a recording camera's image window: recorded
// frames, buffer usage, dropped frames, frames the sampling skipped and the
// recording state (while it finishes, with the frames still to be written).
class RecordingStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    struct StatusInfo
    {
        quint64 recordedFrames = 0;
        quint64 queuedImages = 0;
        quint64 bufferCapacity = 0;
        quint64 droppedFrames = 0;
        ERecordingState state = ERecordingState::Initializing;
        quint64 skippedFrames = 0; // left out by the chosen sampling
        // How full the buffer is, 0..1: the fuller of its bounds (frames and
        // bytes); below 0, queued images of the capacity.
        double bufferUsage = -1;
    };

    explicit RecordingStatusBar(QWidget* parent = nullptr);
    ~RecordingStatusBar() override;

    void SetStatusText(ERecordingState state, bool blinkPhase);
    QSize sizeHint() const override;
    // As narrow as the state and the recorded frames: the other boxes give way.
    QSize minimumSizeHint() const override;

    // The texts shown now (for tests and tools).
    QString recordedText() const;
    QString bufferUsageText() const;
    QString droppedText() const;
    QString skippedText() const;
    QString stateText() const;

public slots:
    void update(Plugin::Tapedeck::Internal::RecordingStatusBar::StatusInfo* info);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void blinkTimeout();

private:
    QLabel* createLabel(const QString& sampleText, Qt::Alignment alignment, int minimumWidth, bool framed);
    QLabel* createStateLabel(const QString& sampleText, Qt::Alignment alignment);
    // Fits the boxes into the bar's width, each with its whole text. Where
    // not all fit, they give way step by step until they do: the number
    // boxes become as wide as their texts (rather than their widest), the
    // state shows its icon only (its text in the tool tip), the numbers are
    // named shortly ("Dropped 12"), and at last number boxes are hidden from
    // the right (buffer usage, skipped, dropped). The recorded frames always
    // show.
    void fitBoxes();
    // The four numbers' texts, in their long or short forms.
    void setCountTexts(bool shortForms);

    enum class EFit
    {
        Roomy,
        Tight,
        StateIconOnly,
        ShortNames
    };

    QLabel* m_recordedLabel = nullptr;
    QLabel* m_bufferLabel = nullptr;
    QLabel* m_droppedLabel = nullptr;
    QLabel* m_skippedLabel = nullptr;
    QLabel* m_stateLabel = nullptr;
    QTimer* m_blinkTimer = nullptr;
    int m_blinkCounter = 0;
    ERecordingState m_state = ERecordingState::Initializing;
    QString m_recordedTemplate;
    QString m_bufferTemplate;
    QString m_droppedTemplate;
    QString m_skippedTemplate;
    QString m_recordedShort;
    QString m_bufferShort;
    QString m_droppedShort;
    QString m_skippedShort;
    quint64 m_recorded = 0;
    double m_usage = 0;
    quint64 m_dropped = 0;
    quint64 m_skipped = 0;
    bool m_counted = false;
    bool m_stateIconOnly = false;
    int m_stateIconWidth = 0;
    // A box's widest width so far in the long and the short forms (texts of
    // more digits widen it for good where there is room).
    QHash<const QLabel*, int> m_roomyLong;
    QHash<const QLabel*, int> m_roomyShort;
    int m_minimumWidth = 0;
    quint64 m_framesLeft = 0;
    QHash<int, QString> m_stateTexts;
    QHash<int, QString> m_stateIcons;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
