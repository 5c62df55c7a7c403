#include "RecordingStatusBar.h"

#include <QLabel>
#include <QTimer>

#include <climits>

#include <initializer_list>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

namespace {
const char* const kEmptyIcon = ":/tapedeck/resources/recordempty_14x14.png";
// The row of a status bar: 2 pixels before its first item, 6 between items.
constexpr int kLead = 2;
constexpr int kSpacing = 6;

// The width a box needs for its whole text: at least that of its sample.
int neededWidth(const QLabel* box) { return qMax(box->minimumWidth(), box->sizeHint().width()); }
} // namespace

RecordingStatusBar::RecordingStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    m_recordedTemplate = tr(" Recorded frames %1 ");
    m_bufferTemplate = tr(" Buffer usage %1 % ");
    m_droppedTemplate = tr(" Dropped frames %1 ");
    m_skippedTemplate = tr(" Skipped by sampling %1 ");
    m_blinkTimer = new QTimer(this);
    connect(m_blinkTimer, SIGNAL(timeout()), this, SLOT(blinkTimeout()));

    m_stateTexts.insert(int(ERecordingState::Initializing), tr("Initializing"));
    m_stateTexts.insert(int(ERecordingState::Started), tr("Recording"));
    m_stateTexts.insert(int(ERecordingState::Paused), tr("Recording paused"));
    m_stateTexts.insert(int(ERecordingState::StoppingWaitingForQueueEmptied),
                        tr("Stopped. Writing images remaining in buffer"));
    m_stateTexts.insert(int(ERecordingState::Stopped), tr("Recording stopped"));
    m_stateIcons.insert(int(ERecordingState::Initializing), QLatin1String(kEmptyIcon));
    m_stateIcons.insert(int(ERecordingState::Started), QStringLiteral(":/tapedeck/resources/record_14x14.png"));
    m_stateIcons.insert(int(ERecordingState::Paused), QStringLiteral(":/tapedeck/resources/recordpaused_14x14.png"));
    m_stateIcons.insert(int(ERecordingState::StoppingWaitingForQueueEmptied),
                        QStringLiteral(":/tapedeck/resources/recordstopped_14x14.png"));
    m_stateIcons.insert(int(ERecordingState::Stopped), QLatin1String(kEmptyIcon));

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    m_recordedLabel = createLabel(m_recordedTemplate.arg(999), centred, 120, true);
    m_bufferLabel = createLabel(m_bufferTemplate.arg(100.0, 0, 'f', 0), centred, 120, true);
    m_droppedLabel = createLabel(m_droppedTemplate.arg(999), centred, 120, true);
    m_skippedLabel = createLabel(m_skippedTemplate.arg(999), centred, 120, true);
    m_stateLabel = createStateLabel(QString(), Qt::AlignLeft | Qt::AlignVCenter);
    // The frames lost (dropped, skipped) stay beside the recorded ones: in
    // a narrow window the buffer's fill gives way first.
    addPermanentWidget(m_recordedLabel, 0);
    addPermanentWidget(m_droppedLabel, 0);
    addPermanentWidget(m_skippedLabel, 0);
    addPermanentWidget(m_bufferLabel, 0);
    addWidget(m_stateLabel, 1);
    setMinimumHeight(28);
    // The window the bar sits in sets its width; the boxes give way (see
    // fitBoxes) rather than widening the window.
    setMinimumWidth(0);
}

RecordingStatusBar::~RecordingStatusBar() = default;

QLabel* RecordingStatusBar::createLabel(const QString& sampleText, Qt::Alignment alignment, int minimumWidth,
                                        bool framed)
{
    auto* label = new QLabel(sampleText, this);
    label->setAlignment(alignment);
    if (framed)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumSize(label->sizeHint());
    if (minimumWidth != 0)
        label->setMinimumWidth(minimumWidth);
    label->clear();
    return label;
}

QLabel* RecordingStatusBar::createStateLabel(const QString& sampleText, Qt::Alignment alignment)
{
    auto* label = new QLabel(sampleText, this);
    label->setAlignment(alignment);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumSize(label->sizeHint());
    label->setTextFormat(Qt::RichText);
    label->clear();
    return label;
}

void RecordingStatusBar::update(StatusInfo* info)
{
    if (!info)
        return;
    m_framesLeft = info->queuedImages;
    SetStatusText(info->state, false);
    m_state = info->state;
    m_recordedLabel->setText(m_recordedTemplate.arg(info->recordedFrames));
    // The buffer is bounded by frames and by bytes: the fuller bound shows
    // (frames are dropped when either is full). No capacity, no usage
    // (rather than a division by zero).
    const double usage = info->bufferUsage >= 0 ? qBound(0.0, info->bufferUsage, 1.0) * 100.0
        : info->bufferCapacity                  ? double(info->queuedImages) / double(info->bufferCapacity) * 100.0
                                                : 0.0;
    m_bufferLabel->setText(m_bufferTemplate.arg(usage, 0, 'f', 0));
    m_droppedLabel->setText(m_droppedTemplate.arg(info->droppedFrames));
    m_skippedLabel->setText(m_skippedTemplate.arg(info->skippedFrames));
    // Longer numbers need wider boxes.
    fitBoxes();
}

void RecordingStatusBar::fitBoxes()
{
    // The state shows its whole text ("Recording paused" is longer than
    // "Recording", and longer still in some languages): the number boxes
    // give way to it as they do to the bar's width.
    int used = kLead + neededWidth(m_stateLabel);
    bool fits = true;
    for (QLabel* box : {m_recordedLabel, m_droppedLabel, m_skippedLabel, m_bufferLabel}) {
        // A number longer than the sample's widens its box for good, so that
        // the layout never squeezes the text.
        const int needed = neededWidth(box);
        if (box->minimumWidth() < needed)
            box->setMinimumWidth(needed);
        used += kSpacing + needed;
        fits = fits && (box == m_recordedLabel || used <= width());
        if (box->isHidden() == fits)
            box->setVisible(fits);
    }
}

void RecordingStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    fitBoxes();
}

QSize RecordingStatusBar::minimumSizeHint() const
{
    QSize size = QStatusBar::minimumSizeHint();
    size.setWidth(kLead + m_stateLabel->minimumWidth() + kSpacing + neededWidth(m_recordedLabel));
    return size;
}

void RecordingStatusBar::SetStatusText(ERecordingState state, bool blinkPhase)
{
    const QString icon = blinkPhase ? QLatin1String(kEmptyIcon) : m_stateIcons.value(int(state));
    QString text = m_stateTexts.value(int(state));
    if (state == ERecordingState::StoppingWaitingForQueueEmptied)
        text = tr("%1 (%n frames left)", nullptr, int(qMin<quint64>(m_framesLeft, INT_MAX))).arg(text);
    m_stateLabel->setText(QStringLiteral("<table cellspacing='0' cellpadding='0' height='16'><tr><td "
                                         "valign='middle' style='padding-top: 2px; padding-right:4px;'><img src='")
                          + icon + QStringLiteral("' /></td><td valign='middle' style='padding-top: 1px;'>") + text
                          + QStringLiteral("</td><tr/></table>"));
}

QSize RecordingStatusBar::sizeHint() const
{
    QSize size = QWidget::sizeHint();
    size.setHeight(size.height() + 4);
    return size;
}

void RecordingStatusBar::showEvent(QShowEvent* event)
{
    for (QLabel* label : {m_recordedLabel, m_bufferLabel, m_droppedLabel, m_skippedLabel, m_stateLabel})
        label->clear();
    QStatusBar::showEvent(event);
}

void RecordingStatusBar::blinkTimeout()
{
    const ERecordingState state = m_state;
    const bool blink = m_blinkCounter % 3 == 0
        && (state == ERecordingState::Started || state == ERecordingState::StoppingWaitingForQueueEmptied);
    SetStatusText(state, blink);
    ++m_blinkCounter;
}

QString RecordingStatusBar::recordedText() const { return m_recordedLabel->text(); }
QString RecordingStatusBar::bufferUsageText() const { return m_bufferLabel->text(); }
QString RecordingStatusBar::droppedText() const { return m_droppedLabel->text(); }
QString RecordingStatusBar::skippedText() const { return m_skippedLabel->text(); }
QString RecordingStatusBar::stateText() const { return m_stateLabel->text(); }

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
