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
    // Shows the number boxes that fit the bar's width beside the whole state
    // text with their whole texts; those that do not are hidden from the
    // right (skipped, dropped, buffer usage), so that no box is shown cut off
    // or over another. The recorded frames always show.
    void fitBoxes();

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
    quint64 m_framesLeft = 0;
    QHash<int, QString> m_stateTexts;
    QHash<int, QString> m_stateIcons;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
