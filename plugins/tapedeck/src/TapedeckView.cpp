/*
 * Binds the recording form to a shared CRecordingOptions object: setRecordingOptions loads the
 * object's values into the widgets, and later edits are written to the object as they happen.
 * Connections made in the constructor last as long as the view and mainly decide which controls
 * are enabled. Those made by connectOptions write to the options and are rebuilt whenever another
 * object is set. Values are loaded after the old connections are dropped and before the new ones
 * exist, so loading writes to neither object. Combo boxes are matched by the enum number stored as
 * item data, not by position or text.
 */
#include "TapedeckView.h"

#include "TapedeckViewUi.h"

#include <Support/ISupportService.h>
#include <Zelto/VideoWriter.h>

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>

namespace Plugin {
namespace Tapedeck {

using Internal::Ui_CTapedeckView;

namespace {

template <class Enum>
int indexOfData(const QComboBox* box, Enum value)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toUInt() == quint32(value))
            return i;
    // Passed on to setCurrentIndex, -1 clears the selection, so an option value the box does not
    // offer shows as blank rather than as a wrong entry.
    return -1;
}

// Yields 0 for an entry without numeric data and for index -1, which cannot be told from a stored
// 0. Callers therefore rule out negative indexes first.
quint32 dataAt(const QComboBox* box, int index)
{
    bool ok = false;
    const quint32 value = box->itemData(index).toUInt(&ok);
    return ok ? value : 0u;
}

} // namespace

CTapedeckView::CTapedeckView(QWidget* parent)
    : QWidget(parent), m_ui(new Ui_CTapedeckView), m_outputTypeGroup(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    initOsSpecificOptions();
    initTimeUnits();
    // The two radio buttons have different parent widgets, and Qt's automatic exclusivity covers
    // only siblings. Without this group both could be checked at once.
    m_outputTypeGroup->setExclusive(true);
    m_outputTypeGroup->addButton(m_ui->rbVideo);
    m_outputTypeGroup->addButton(m_ui->rbImages);
    m_ui->getHelp->hide();

    // These connections are not kept in m_connections, so a change of options leaves them alone.
    // clicked is not emitted by setChecked, which is why setRecordingOptions calls the two
    // activation handlers itself; stateChanged does fire when code changes a box.
    connect(m_ui->rbVideo, &QRadioButton::clicked, this, &CTapedeckView::onVideoActivated);
    connect(m_ui->rbImages, &QRadioButton::clicked, this, &CTapedeckView::onImagesActivated);
    connect(m_ui->compressionEnabled, &QCheckBox::stateChanged, this, &CTapedeckView::onCompressionEnabledStateChanged);
    connect(m_ui->fixedFpsPlayback, &QCheckBox::stateChanged, this,
            &CTapedeckView::onFixedFpsPlaybackEnabledStateChanged);
    connect(m_ui->stopSamplingLimitEnabled, &QCheckBox::stateChanged, this,
            &CTapedeckView::onStopSamplingLimitEnabledStateChanged);
    connect(m_ui->compressionButton, &QPushButton::clicked, this, &CTapedeckView::onCompressionButtonClicked);
    connect(m_ui->outputFolderButton, &QPushButton::clicked, this, &CTapedeckView::onOutputFolderButtonClicked);
    connect(m_ui->getHelp, &QLabel::linkActivated, this, &CTapedeckView::onGetHelpLinkActivated);
}

// Frees just the struct of pointers; the widgets are descendants of this view and Qt deletes them
// with it.
CTapedeckView::~CTapedeckView() { delete m_ui; }

QSize CTapedeckView::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    const int width = m_ui->scrollArea->viewport()->width();
    if (width <= 0)
        return hint;
    // The viewport width already excludes the side margins, so only vertical extras are added: a
    // flow height of 300, a frame width of 1 and margins of 11 at top and bottom give 300 + 2 + 22
    // = 324.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // All the groups at the pane's width: the output folder, in the last
    // row when the pane is narrow, is part of what a recording needs.
    hint.setHeight(m_ui->flowLayout->heightForWidth(width) + 2 * m_ui->scrollArea->frameWidth() + margins.top()
                   + margins.bottom());
    return hint;
}

// Without MP4 support the video box stays empty, and m_mp4Available makes setRecordingOptions
// choose the image side and disable rbVideo.
void CTapedeckView::initOsSpecificOptions()
{
    if (Zelto::CVideoWriter::IsSupported())
        m_ui->videoOutputType->addItem(tr("MP4"), quint32(EVideoOutputType::Mp4));
    else
        m_mp4Available = false;
    // The box is still empty, and QComboBox appends when the index exceeds the count, so Tiff
    // lands at index 0.
    m_ui->imageOutputType->insertItem(1, tr("Tiff"), quint32(EImageOutputType::Tiff));
}

// Has to run before options are loaded, because setRecordingOptions looks up the stored unit among
// these entries.
void CTapedeckView::initTimeUnits()
{
    const QList<QPair<QString, ETimeUnit>> units = {
        {tr("Frame(s)"), ETimeUnit::Frames},   {tr("Millisecond(s)"), ETimeUnit::Milliseconds},
        {tr("Second(s)"), ETimeUnit::Seconds}, {tr("Minute(s)"), ETimeUnit::Minutes},
        {tr("Hour(s)"), ETimeUnit::Hours},
    };
    for (const auto& unit : units) {
        m_ui->sampleRateUnit->addItem(unit.first, quint32(unit.second));
        m_ui->stopSamplingLimitUnit->addItem(unit.first, quint32(unit.second));
    }
}

// A null service hides the link again. The visibility test reads the member because the parameter
// has been moved from.
void CTapedeckView::injectSupportService(QSharedPointer<Plugin::Support::ISupportService> service)
{
    m_supportService = std::move(service);
    m_ui->getHelp->setVisible(!m_supportService.isNull());
}

// Gives -1 for a box with no selection; dataAt would turn that into 0, which onVideoActivated
// takes for the type that uses the quality slider.
int CTapedeckView::currentVideoType() const
{
    const int index = m_ui->videoOutputType->currentIndex();
    return index < 0 ? -1 : int(dataAt(m_ui->videoOutputType, index));
}

// The order matters: drop the old connections, swap the object, fill the widgets, connect again,
// then apply the enabled states. Filling while connected would write the new values into the old
// object, or send values clamped by a widget's range back into the options.
void CTapedeckView::setRecordingOptions(QSharedPointer<CRecordingOptions> ptrRecordingOptions)
{
    // Null is let through even when m_options is null already, so that a first call with null
    // still disables the form.
    if (m_options && m_options == ptrRecordingOptions)
        return;
    for (const auto& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_options = ptrRecordingOptions;
    Ui_CTapedeckView& ui = *m_ui;
    if (!m_options) {
        // The output controls are disabled one by one because getHelp shares outputWidget with
        // them and would be disabled along with that group.
        for (QWidget* w : {ui.videoWidget, ui.imageWidget, ui.samplingWidget, static_cast<QWidget*>(ui.outputFolder),
                           static_cast<QWidget*>(ui.outputFolderButton), static_cast<QWidget*>(ui.outputFolderLabel)})
            w->setEnabled(false);
        ui.getHelp->setEnabled(true);
        return;
    }
    // Disabling the scroll area locks the controls inside it. Qt remembers a child's own disabled
    // state, so the states set below take effect once editableChanged unlocks the area.
    ui.scrollArea->setEnabled(m_options->isEditable());
    for (QWidget* w : {ui.videoWidget, ui.imageWidget, ui.samplingWidget, static_cast<QWidget*>(ui.outputFolder),
                       static_cast<QWidget*>(ui.outputFolderButton), static_cast<QWidget*>(ui.outputFolderLabel)})
        w->setEnabled(true);
    ui.videoOutputType->setCurrentIndex(indexOfData(ui.videoOutputType, m_options->getVideoOutputType()));
    ui.fixedFpsPlayback->setChecked(m_options->isFixedFpsPlaybackEnabled());
    ui.fpsPlaybackRate->setValue(m_options->getFpsPlaybackRate());
    ui.compressionEnabled->setChecked(m_options->isCompressionEnabled());
    ui.videoQuality->setValue(m_options->getVideoQuality());
    ui.imageOutputType->setCurrentIndex(indexOfData(ui.imageOutputType, m_options->getImageOutputType()));
    ui.queueBufferSize->setValue(m_options->getQueueBufferSize());
    ui.sampleRate->setValue(m_options->getSampleRate());
    ui.sampleRateUnit->setCurrentIndex(indexOfData(ui.sampleRateUnit, m_options->getSampleRateUnit()));
    const bool limited = m_options->isStopSamplingLimitEnabled();
    ui.stopSamplingLimitEnabled->setChecked(limited);
    // Set explicitly because setChecked emits stateChanged only on a change: a fresh form has the
    // box unchecked, so loading options without a limit emits nothing and the two fields would
    // stay enabled.
    ui.stopSamplingLimit->setEnabled(limited);
    ui.stopSamplingLimitUnit->setEnabled(limited);
    ui.stopSamplingLimit->setValue(m_options->getStopSamplingLimit());
    ui.stopSamplingLimitUnit->setCurrentIndex(
        indexOfData(ui.stopSamplingLimitUnit, m_options->getStopSamplingTimeUnit()));
    ui.outputFolder->setText(m_options->getOutputFolder());
    connectOptions();

    // Comes after the loading above, where a changed check box can enable the compression or rate
    // fields through its stateChanged handler even for an image sequence; onImagesActivated turns
    // them off again. Video options also take the image branch when MP4 is unavailable.
    if (m_options->getOutputType() != EOutputType::ImageSequence && m_mp4Available) {
        ui.rbVideo->setChecked(true);
        onVideoActivated(ui.rbVideo->isChecked());
    } else {
        ui.rbImages->setChecked(true);
        onImagesActivated(ui.rbImages->isChecked());
        ui.rbVideo->setEnabled(m_mp4Available);
    }
}

// Collects the connections that setRecordingOptions must undo for the next object. Signals whose
// argument already fits go straight to a setter of the options; combo box indexes and check states
// pass through a slot here that converts them first.
void CTapedeckView::connectOptions()
{
    Ui_CTapedeckView& ui = *m_ui;
    CRecordingOptions* options = m_options.data();
    m_connections << connect(ui.rbVideo, &QRadioButton::clicked, this, &CTapedeckView::onOutputTypeChanged)
                  << connect(ui.rbImages, &QRadioButton::clicked, this, &CTapedeckView::onOutputTypeChanged)
                  << connect(ui.videoOutputType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &CTapedeckView::onVideoOutputTypeChanged)
                  << connect(ui.fpsPlaybackRate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), options,
                             &CRecordingOptions::setFpsPlaybackRate)
                  << connect(ui.fixedFpsPlayback, &QCheckBox::stateChanged, this,
                             &CTapedeckView::onFixedFpsPlaybackEnabledChanged)
                  << connect(ui.compressionEnabled, &QCheckBox::stateChanged, this,
                             &CTapedeckView::onCompressionEnabledChanged)
                  << connect(ui.videoQuality, &QSlider::valueChanged, options, &CRecordingOptions::setVideoQuality)
                  << connect(ui.imageOutputType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &CTapedeckView::onImageOutputTypeChanged)
                  << connect(ui.queueBufferSize, QOverload<int>::of(&QSpinBox::valueChanged), options,
                             &CRecordingOptions::setQueueBufferSize)
                  << connect(ui.sampleRate, QOverload<int>::of(&QSpinBox::valueChanged), options,
                             &CRecordingOptions::setSampleRate)
                  << connect(ui.sampleRateUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &CTapedeckView::onSampleRateUnitChanged)
                  << connect(ui.stopSamplingLimitEnabled, &QCheckBox::stateChanged, this,
                             &CTapedeckView::onStopSamplingLimitEnabledChanged)
                  << connect(ui.stopSamplingLimit, QOverload<int>::of(&QSpinBox::valueChanged), options,
                             &CRecordingOptions::setStopSamplingLimit)
                  << connect(ui.stopSamplingLimitUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &CTapedeckView::onStopSamplingLimitUnitChanged)
                  << connect(ui.outputFolder, &QLineEdit::textChanged, options, &CRecordingOptions::setOutputFolder)
                  << connect(options, &CRecordingOptions::editableChanged, ui.scrollArea, &QWidget::setEnabled);
}

// For type 1 this enables the compression box, plus its field and button if it is checked; for
// type 0 the quality slider; for -1 neither. onVideoOutputTypeChanged repeats the rule, so change
// both together.
void CTapedeckView::onVideoActivated(bool checked)
{
    Ui_CTapedeckView& ui = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(ui.videoOutputType), static_cast<QWidget*>(ui.videoOutputFormatLabel),
                       static_cast<QWidget*>(ui.infoIcon), static_cast<QWidget*>(ui.fixedFpsPlayback),
                       static_cast<QWidget*>(ui.fpsLabel)})
        w->setEnabled(checked);
    ui.fpsPlaybackRate->setEnabled(ui.fixedFpsPlayback->isChecked());
    const int type = currentVideoType();
    ui.compressionEnabled->setEnabled(type == 1);
    ui.compression->setEnabled(type == 1 && ui.compressionEnabled->isChecked());
    ui.compressionButton->setEnabled(type == 1 && ui.compressionEnabled->isChecked());
    ui.videoQualityLabel->setEnabled(type == 0);
    ui.videoQuality->setEnabled(type == 0);
    ui.imageOutputFormatLabel->setEnabled(!checked);
    ui.imageOutputType->setEnabled(!checked);
}

// Turns the video controls off as a block whatever the format; switching back relies on
// onVideoActivated to work out again which of them apply.
void CTapedeckView::onImagesActivated(bool checked)
{
    Ui_CTapedeckView& ui = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(ui.videoOutputType), static_cast<QWidget*>(ui.infoIcon),
                       static_cast<QWidget*>(ui.videoOutputFormatLabel), static_cast<QWidget*>(ui.fixedFpsPlayback),
                       static_cast<QWidget*>(ui.fpsPlaybackRate), static_cast<QWidget*>(ui.fpsLabel),
                       static_cast<QWidget*>(ui.compressionEnabled), static_cast<QWidget*>(ui.compression),
                       static_cast<QWidget*>(ui.compressionButton), static_cast<QWidget*>(ui.videoQualityLabel),
                       static_cast<QWidget*>(ui.videoQuality)})
        w->setEnabled(!checked);
    ui.imageOutputFormatLabel->setEnabled(checked);
    ui.imageOutputType->setEnabled(checked);
}

void CTapedeckView::onCompressionEnabledStateChanged(int state)
{
    m_ui->compression->setEnabled(state == Qt::Checked);
    m_ui->compressionButton->setEnabled(state == Qt::Checked);
}

void CTapedeckView::onFixedFpsPlaybackEnabledStateChanged(int state)
{
    m_ui->fpsPlaybackRate->setEnabled(state == Qt::Checked);
    m_ui->fpsLabel->setEnabled(state == Qt::Checked);
}

void CTapedeckView::onStopSamplingLimitEnabledStateChanged(int state)
{
    m_ui->stopSamplingLimit->setEnabled(state == Qt::Checked);
    m_ui->stopSamplingLimitUnit->setEnabled(state == Qt::Checked);
}

void CTapedeckView::onCompressionButtonClicked() {}

void CTapedeckView::updateCompressionInfo() {}

// Serves both radio buttons, so it reads rbVideo instead of the argument, which is true for
// either. The group has settled the checked states before clicked is emitted.
void CTapedeckView::onOutputTypeChanged(bool)
{
    if (m_options)
        m_options->setOutputType(m_ui->rbVideo->isChecked() ? EOutputType::Video : EOutputType::ImageSequence);
}

void CTapedeckView::onVideoOutputTypeChanged(int index)
{
    // An index of -1 means the selection was cleared; the option then keeps its value instead of
    // receiving the 0 that dataAt would give. The other combo box slots do the same.
    if (!m_options || index < 0)
        return;
    const quint32 type = dataAt(m_ui->videoOutputType, index);
    m_options->setVideoOutputType(EVideoOutputType(type));
    Ui_CTapedeckView& ui = *m_ui;
    if (type == 1) {
        ui.compression->setEnabled(ui.compressionEnabled->isChecked());
        ui.compressionButton->setEnabled(ui.compressionEnabled->isChecked());
        ui.compressionEnabled->setEnabled(true);
        ui.videoQualityLabel->setEnabled(false);
        ui.videoQuality->setEnabled(false);
    } else {
        ui.compression->setEnabled(false);
        ui.compressionButton->setEnabled(false);
        ui.compressionEnabled->setEnabled(false);
        ui.videoQualityLabel->setEnabled(type == 0);
        ui.videoQuality->setEnabled(type == 0);
    }
}

void CTapedeckView::onImageOutputTypeChanged(int index)
{
    if (m_options && index >= 0)
        m_options->setImageOutputType(EImageOutputType(dataAt(m_ui->imageOutputType, index)));
}

void CTapedeckView::onSampleRateUnitChanged(int index)
{
    if (m_options && index >= 0)
        m_options->setSampleRateUnit(ETimeUnit(dataAt(m_ui->sampleRateUnit, index)));
}

void CTapedeckView::onStopSamplingLimitUnitChanged(int index)
{
    if (m_options && index >= 0)
        m_options->setStopSamplingTimeUnit(ETimeUnit(dataAt(m_ui->stopSamplingLimitUnit, index)));
}

// A partially checked state has no counterpart in the bool option, so it leaves the option
// unchanged. The two slots below follow the same rule.
void CTapedeckView::onStopSamplingLimitEnabledChanged(int state)
{
    if (m_options && state != Qt::PartiallyChecked)
        m_options->setStopSamplingLimitEnabled(state == Qt::Checked);
}

void CTapedeckView::onFixedFpsPlaybackEnabledChanged(int state)
{
    if (m_options && state != Qt::PartiallyChecked)
        m_options->setFixedFpsPlaybackEnabled(state == Qt::Checked);
}

void CTapedeckView::onCompressionEnabledChanged(int state)
{
    if (m_options && state != Qt::PartiallyChecked)
        m_options->setCompressionEnabled(state == Qt::Checked);
}

void CTapedeckView::onOutputFolderButtonClicked()
{
    if (!m_options)
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Recording folder"), m_options->getOutputFolder(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string and leaves the folder alone. Setting the text
    // emits textChanged, which writes the folder to the options, so no setter is called here.
    if (!folder.isEmpty())
        m_ui->outputFolder->setText(QDir::toNativeSeparators(folder));
}

void CTapedeckView::onGetHelpLinkActivated(QString)
{
    if (m_supportService)
        m_supportService->openHelpTopic(QStringLiteral("zeltoRecording"));
}

} // namespace Tapedeck
} // namespace Plugin
