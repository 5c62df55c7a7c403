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

// The width a box needs for a text of one line, whatever its minimum width
// (a label's size hint is never below its minimum).
int textWidth(const QLabel* box, const QString& text)
{
    const QFontMetrics metrics = box->fontMetrics();
    // As the label measures it (glyphs of a fallback font may reach past
    // their advance).
    const int drawn = metrics.boundingRect(QRect(0, 0, 2000, 2000), int(box->alignment()), text).width();
    return qMax(drawn, metrics.horizontalAdvance(text)) + box->width() - box->contentsRect().width()
        + 2 * box->margin();
}
} // namespace

RecordingStatusBar::RecordingStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    m_recordedTemplate = tr(" Recorded frames %1 ");
    m_bufferTemplate = tr(" Buffer usage %1 % ");
    m_droppedTemplate = tr(" Dropped frames %1 ");
    m_skippedTemplate = tr(" Skipped by sampling %1 ");
    // Where the bar is narrow.
    m_recordedShort = tr(" Recorded %1 ");
    m_bufferShort = tr(" Buffer %1 % ");
    m_droppedShort = tr(" Dropped %1 ");
    m_skippedShort = tr(" Skipped %1 ");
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
    const QList<std::pair<QLabel*, QString>> shortSamples{{m_recordedLabel, m_recordedShort.arg(999)},
                                                          {m_bufferLabel, m_bufferShort.arg(100)},
                                                          {m_droppedLabel, m_droppedShort.arg(999)},
                                                          {m_skippedLabel, m_skippedShort.arg(999)}};
    for (const auto& sample : shortSamples) {
        m_roomyLong.insert(sample.first, sample.first->minimumWidth());
        m_roomyShort.insert(sample.first, textWidth(sample.first, sample.second));
    }
    m_stateIconOnly = true;
    SetStatusText(ERecordingState::Started, false);
    m_stateIconWidth = m_stateLabel->sizeHint().width();
    m_stateIconOnly = false;
    m_stateLabel->clear();
    m_stateLabel->setToolTip(QString());
    m_minimumWidth = kLead + m_stateIconWidth + kSpacing + m_roomyShort.value(m_recordedLabel);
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
    m_counted = true;
    m_recorded = info->recordedFrames;
    // The buffer is bounded by frames and by bytes: the fuller bound shows
    // (frames are dropped when either is full). No capacity, no usage
    // (rather than a division by zero).
    m_usage = info->bufferUsage >= 0 ? qBound(0.0, info->bufferUsage, 1.0) * 100.0
        : info->bufferCapacity       ? double(info->queuedImages) / double(info->bufferCapacity) * 100.0
                                     : 0.0;
    m_dropped = info->droppedFrames;
    m_skipped = info->skippedFrames;
    // Longer numbers need wider boxes.
    fitBoxes();
}

void RecordingStatusBar::setCountTexts(bool shortForms)
{
    if (!m_counted)
        return; // empty until the recording tells its counts
    const auto show = [](QLabel* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    show(m_recordedLabel, (shortForms ? m_recordedShort : m_recordedTemplate).arg(m_recorded));
    show(m_bufferLabel, (shortForms ? m_bufferShort : m_bufferTemplate).arg(m_usage, 0, 'f', 0));
    show(m_droppedLabel, (shortForms ? m_droppedShort : m_droppedTemplate).arg(m_dropped));
    show(m_skippedLabel, (shortForms ? m_skippedShort : m_skippedTemplate).arg(m_skipped));
}

void RecordingStatusBar::fitBoxes()
{
    // The frames lost (dropped, skipped) stay beside the recorded ones.
    const QList<QLabel*> order{m_recordedLabel, m_droppedLabel, m_skippedLabel, m_bufferLabel};
    QHash<const QLabel*, int> widths;
    int used = 0;
    for (EFit fit : {EFit::Roomy, EFit::Tight, EFit::StateIconOnly, EFit::ShortNames}) {
        // A bar not on the screen has no width to give way to yet: its
        // boxes keep their whole forms until it shows.
        const bool last = fit == EFit::ShortNames || !isVisible();
        const bool shortForms = fit == EFit::ShortNames;
        setCountTexts(shortForms);
        const bool iconOnly = fit >= EFit::StateIconOnly;
        if (iconOnly != m_stateIconOnly) {
            m_stateIconOnly = iconOnly;
            if (m_counted)
                SetStatusText(m_state, false);
        }
        QHash<const QLabel*, int>& roomy = shortForms ? m_roomyShort : m_roomyLong;
        used = kLead + m_stateLabel->sizeHint().width();
        for (QLabel* box : order) {
            const int text = textWidth(box, box->text());
            int& widest = roomy[box];
            widest = qMax(widest, text);
            widths[box] = fit == EFit::Roomy ? widest : text;
            used += kSpacing + widths[box];
        }
        if (last || used <= width())
            break;
    }
    used = kLead + m_stateLabel->sizeHint().width();
    bool fits = true;
    for (QLabel* box : order) {
        if (box->minimumWidth() != widths[box])
            box->setMinimumWidth(widths[box]);
        used += kSpacing + widths[box];
        fits = fits && (box == m_recordedLabel || used <= width());
        if (box->isHidden() == fits)
            box->setVisible(fits);
    }
    // As narrow as the state's icon and the recorded frames' short text.
    const int minimum =
        kLead + m_stateIconWidth + kSpacing + textWidth(m_recordedLabel, m_recordedShort.arg(m_recorded));
    if (minimum != m_minimumWidth) {
        m_minimumWidth = minimum;
        updateGeometry();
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
    size.setWidth(m_minimumWidth);
    return size;
}

void RecordingStatusBar::SetStatusText(ERecordingState state, bool blinkPhase)
{
    const QString icon = blinkPhase ? QLatin1String(kEmptyIcon) : m_stateIcons.value(int(state));
    QString text = m_stateTexts.value(int(state));
    if (state == ERecordingState::StoppingWaitingForQueueEmptied)
        text = tr("%1 (%n frames left)", nullptr, int(qMin<quint64>(m_framesLeft, INT_MAX))).arg(text);
    // In a narrow bar the icon says the state, and the tool tip says it in
    // words.
    m_stateLabel->setToolTip(m_stateIconOnly ? text : QString());
    if (m_stateIconOnly)
        text.clear();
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
    m_counted = false;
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
