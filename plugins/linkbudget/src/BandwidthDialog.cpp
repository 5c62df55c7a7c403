/*
 * Builds and runs the dialog that measures the bandwidth of USB and GigE cameras and offers to
 * optimize GigE ones. The tree widget does the work on the cameras; the dialog drives it with a
 * sampling timer and an optional time limit, and turns its signals into log lines and hints.
 * Running state and lost cameras are kept here, and updateHintText() and enableControls() derive
 * texts and buttons from them and from the tree, so a change of state has to be followed by these
 * calls. The constructor restores the settings that closeEvent() writes, and done() ends a running
 * analysis.
 */
#include "BandwidthDialog.h"

#include <DeviceRoster/DeviceRosterGlobal.h>
#include <Diarist/Logging.h>
#include <Utils/Format.h>
#include <Utils/WidgetLayout.h>
#include <Widgetry/MessageBoxCheckable.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace Plugin {
namespace Linkbudget {

namespace DR = Plugin::DeviceRoster;

namespace {
// The constructor reads and closeEvent() writes under this group; both must use the same one.
const char* const DialogGroup = "Linkbudget";
// One choice of the time limit. largestCount is the highest count whose milliseconds still fit in
// an int: 24 days are 2073600000, while 25 would be 2160000000 and exceed 2147483647.
struct SUnit
{
    const char* text;
    int milliseconds;
    int largestCount;
};
// The position in this table is the index in the combo box and the stored StopAfterUnit, so
// reordering it changes the meaning of saved settings. The index checks elsewhere have the last
// position, 3, written in. The texts are only marked here and are translated when the combo box is
// filled.
const SUnit Units[] = {{QT_TRANSLATE_NOOP("BandwidthDialog", "Second(s)"), 1000, 2147483},
                       {QT_TRANSLATE_NOOP("BandwidthDialog", "Minute(s)"), 60000, 35791},
                       {QT_TRANSLATE_NOOP("BandwidthDialog", "Hour(s)"), 3600000, 596},
                       {QT_TRANSLATE_NOOP("BandwidthDialog", "Day(s)"), 86400000, 24}};
const char* const InfoIcon = ":/widgetry/Resources/Info_32.png";
const char* const WarningIcon = ":/widgetry/Resources/Warning_16_black.png";
const char* const ErrorIcon = ":/widgetry/Resources/Error_16.png";

// The context must equal the one in the table above; otherwise no translation is found and the
// source text is returned.
QString tr(const char* text) { return QCoreApplication::translate("BandwidthDialog", text); }
// The caller has to hand the item to a layout, which then owns it.
QSpacerItem* spacer() { return new QSpacerItem(40, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum); }
// Returns the widget or layout with its own type, so creating, naming and assigning fit in one
// expression.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
// The label always reads its text as rich text, so a name inserted into a hint must be escaped by
// whoever builds the hint.
QLabel* hintText(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setMinimumHeight(50);
    label->setCursor(Qt::IBeamCursor);
    label->setFrameShape(QFrame::NoFrame);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setMargin(4);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Filler only: the constructor calls updateHintText() right after setupUi(), which replaces or
    // hides it.
    label->setText(QStringLiteral("<html><head/><body><p>Hint Text<br/>Row 2<br/>Row 3</p></body></html>"));
    return label;
}
// The fixed 24 x 24 matches the size to which the hint setters scale their pixmaps.
QLabel* hintIcon(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumSize(24, 24);
    label->setMaximumSize(24, 24);
    return label;
}
} // namespace

// Creates the widgets from top to bottom: tree, reset button, hint frame, time limit, start, stop
// and close. Widgets belong to the dialog or the hint frame, and the inner layouts are taken over
// when they are added. No signal is connected here; the constructor does that once the saved
// values are in.
void Ui_BandwidthDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("BandwidthDialog"));
    dialog->setWindowModality(Qt::WindowModal);
    // Only a first size; the constructor may replace it with the saved one and then fits the
    // result to the screen.
    dialog->resize(1150, 600);
    dialog->setMinimumSize(960, 540);
    dialog->setSizeGripEnabled(true);
    dialog->setModal(true);
    dialog->setWindowTitle(tr("Bandwidth Manager"));
    auto* verticalLayout = named(new QVBoxLayout(dialog), "verticalLayout");

    treeBandwidth = named(new BandwidthTreeWidget(dialog), "treeBandwidth");
    treeBandwidth->setMinimumSize(600, 150);
    treeBandwidth->setContextMenuPolicy(Qt::NoContextMenu);
    treeBandwidth->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeBandwidth->setRootIsDecorated(false);
    // Lets the view measure one row and assume that height for the others, so rows must not differ
    // in height.
    treeBandwidth->setUniformRowHeights(true);
    treeBandwidth->setAllColumnsShowFocus(true);
    treeBandwidth->setColumnCount(1);
    treeBandwidth->header()->setHighlightSections(false);
    treeBandwidth->header()->setStretchLastSection(false);
    treeBandwidth->headerItem()->setText(0, QStringLiteral("Headers will be added by widgetcode"));
    // The tree alone has a stretch factor, so it gets the additional height when the dialog grows.
    verticalLayout->addWidget(treeBandwidth, 1);

    auto* horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->setSizeConstraint(QLayout::SetMinimumSize);
    horizontalLayout->addItem(spacer());
    btnReset = named(new QPushButton(tr("&Reset Statistics"), dialog), "btnReset");
    btnReset->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    btnReset->setMinimumSize(112, 23);
    horizontalLayout->addWidget(btnReset);
    verticalLayout->addLayout(horizontalLayout);

    frameHint = named(new QFrame(dialog), "frameHint");
    frameHint->setMinimumHeight(62);
    frameHint->setFrameShape(QFrame::Box);
    frameHint->setFrameShadow(QFrame::Raised);
    auto* gridLayout = named(new QGridLayout(frameHint), "gridLayout");
    // The second pair sits in the upper row. It carries news such as a lost camera or an
    // optimization result and is hidden when it has none, while the lower pair holds the standing
    // hint.
    labelHintIcon2 = hintIcon(frameHint, "labelHintIcon2");
    labelHintText2 = hintText(frameHint, "labelHintText2");
    labelHintIcon = hintIcon(frameHint, "labelHintIcon");
    labelHintText = hintText(frameHint, "labelHintText");
    gridLayout->addWidget(labelHintIcon2, 0, 0);
    gridLayout->addWidget(labelHintText2, 0, 1);
    gridLayout->addWidget(labelHintIcon, 1, 0);
    gridLayout->addWidget(labelHintText, 1, 1);
    verticalLayout->addWidget(frameHint);

    auto* horizontalLayout_3 = named(new QHBoxLayout(), "horizontalLayout_3");
    checkStopAfter = named(new QCheckBox(tr("Stop analysis &after"), dialog), "checkStopAfter");
    spinTime = named(new QSpinBox(dialog), "spinTime");
    spinTime->setMinimumWidth(70);
    comboTimeUnits = named(new QComboBox(dialog), "comboTimeUnits");
    comboTimeUnits->setMinimumWidth(80);
    // Filled in table order, so that the current index can be used directly on Units.
    for (const SUnit& unit : Units)
        comboTimeUnits->addItem(tr(unit.text));
    horizontalLayout_3->addWidget(checkStopAfter);
    horizontalLayout_3->addWidget(spinTime);
    horizontalLayout_3->addWidget(comboTimeUnits);
    horizontalLayout_3->addItem(spacer());
    verticalLayout->addLayout(horizontalLayout_3);

    auto* horizontalLayout_2 = named(new QHBoxLayout(), "horizontalLayout_2");
    btnStart = named(new QPushButton(tr("&Start Analysis"), dialog), "btnStart");
    btnStart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    btnStart->setMinimumSize(105, 23);
    btnStart->setDefault(true);
    // Start and stop lie side by side, but enableControls() shows just one of them at a time.
    btnStop = named(new QPushButton(tr("S&top Analysis"), dialog), "btnStop");
    btnStop->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    btnStop->setMinimumSize(105, 23);
    btnClose = named(new QPushButton(tr("Close"), dialog), "btnClose");
    btnClose->setMinimumSize(75, 23);
    horizontalLayout_2->addWidget(btnStart);
    horizontalLayout_2->addWidget(btnStop);
    horizontalLayout_2->addItem(spacer());
    horizontalLayout_2->addWidget(btnClose);
    verticalLayout->addLayout(horizontalLayout_2);

    // Each call places its second widget after its first, so the chain has to be built in this
    // order. Hidden or disabled widgets are skipped when tabbing.
    QWidget::setTabOrder(treeBandwidth, btnReset);
    QWidget::setTabOrder(btnReset, checkStopAfter);
    QWidget::setTabOrder(checkStopAfter, spinTime);
    QWidget::setTabOrder(spinTime, comboTimeUnits);
    QWidget::setTabOrder(comboTimeUnits, btnStart);
    QWidget::setTabOrder(btnStart, btnStop);
    QWidget::setTabOrder(btnStop, btnClose);
}

// The order of the steps matters: widgets, services, saved settings, first fill of the tree, the
// dialog's own connections, then the GigE question and the active camera. A null initializer is
// allowed for; both service pointers then stay empty, and the parts that need them are left out.
BandwidthDialog::BandwidthDialog(QPointer<Core::Plugin::IPluginInitializer> initializer, QWidget* parent,
                                 QVector<QString>*, QAction* helpAction)
    : QDialog(parent), m_helpAction(helpAction)
{
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowContextHelpButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    ui.setupUi(this);
    ui.treeBandwidth->injectServices(initializer);
    // These are transport layer class names; askGigEQuestion() looks for the GigE one by the same
    // string.
    ui.treeBandwidth->setUsableDeviceClasses({"VardekUsb", "VardekGigE"});
    updateHintText();
    enableControls();

    QSharedPointer<DR::ICameraEnumerationService> enumeration;
    QSharedPointer<DR::ICameraStatusService> status;
    if (initializer) {
        enumeration = initializer->getService<DR::ICameraEnumerationService>();
        status = initializer->getService<DR::ICameraStatusService>();
    }
    // The tree is wired up only if both services are there. One alone is still passed on to
    // askGigEQuestion(), which checks each for itself.
    if (enumeration && status) {
        // Handed over before the first refreshTree(), so that the tree already knows which cameras
        // are open when it builds its rows.
        ui.treeBandwidth->setPreopenedDevices(enumeration->getOpenCameras());
        connect(enumeration.data(), &DR::ICameraEnumerationService::enumerationChanged, ui.treeBandwidth,
                &BandwidthTreeWidget::refreshTree);
        // The hint tells a lost camera; the refresh lets its row go.
        connect(status.data(), &DR::ICameraStatusService::cameraConnectionLost, this,
                &BandwidthDialog::onCameraConnectionLost);
        // Connected after the dialog's own slot and so called after it. This is why that slot puts
        // off its hint until the refresh has run.
        connect(status.data(), &DR::ICameraStatusService::cameraConnectionLost, ui.treeBandwidth,
                &BandwidthTreeWidget::refreshTree);
    }

    QSettings settings;
    settings.beginGroup(QLatin1String(DialogGroup));
    // Position and size are kept only for a dialog with a parent; closeEvent() makes the same
    // distinction.
    if (parent)
        restoreWidgetPositionAndSize(&settings, this, parent);
    // Its first size is wider than a small screen.
    fitWidgetToScreen(this, parent);
    ui.treeBandwidth->restoreLayout(&settings);
    // Without saved settings the limit is 30 seconds and switched off.
    const int value = settings.value(QStringLiteral("StopAfterValue"), 30).toInt();
    const int unit = settings.value(QStringLiteral("StopAfterUnit"), 0).toInt();
    const int active = settings.value(QStringLiteral("StopAfterActive"), 0).toInt();
    // Unit, range, value, in this order: a fresh spin box ends at 99, so a saved 300 seconds set
    // before the range would be cut to 99.
    ui.comboTimeUnits->setCurrentIndex(unit);
    // Called by hand because the combo box is connected further down. A stored unit outside the
    // list leaves the index at -1, which narrows the range to 1.
    onTimeUnitChanged(ui.comboTimeUnits->currentIndex());
    ui.spinTime->setValue(value);
    ui.checkStopAfter->setChecked(active != 0);
    settings.endGroup();

    // Filled before the connections below, so signals sent during this first fill do not reach the
    // dialog's slots.
    ui.treeBandwidth->refreshTree();
    ui.treeBandwidth->expandAll();

    connect(ui.treeBandwidth, &BandwidthTreeWidget::errorOccurred, this,
            &BandwidthDialog::onBandwidthTreeErrorOccurred);
    connect(ui.treeBandwidth, &BandwidthTreeWidget::heldCameraVanished, this, &BandwidthDialog::onHeldCameraVanished);
    connect(ui.btnClose, &QPushButton::clicked, this, &BandwidthDialog::onCloseClicked);
    // Both buttons share one slot, which switches to the opposite state.
    connect(ui.btnStart, &QPushButton::clicked, this, &BandwidthDialog::onStartStopClicked);
    connect(ui.btnStop, &QPushButton::clicked, this, &BandwidthDialog::onStartStopClicked);
    connect(ui.btnReset, &QPushButton::clicked, this, &BandwidthDialog::onResetClicked);
    connect(ui.treeBandwidth, &BandwidthTreeWidget::cameraChecked, this, &BandwidthDialog::onCameraChecked);
    connect(ui.treeBandwidth, &QTreeWidget::currentItemChanged, this, &BandwidthDialog::onCurrentTreeItemChanged);
    connect(ui.treeBandwidth, &BandwidthTreeWidget::optimizedGigECamera, this, &BandwidthDialog::onOptimizedGigECamera);
    connect(ui.treeBandwidth, &BandwidthTreeWidget::optimizeAllGigEStarted, this,
            &BandwidthDialog::onOptimizeAllGigEStarted);
    connect(ui.treeBandwidth, &BandwidthTreeWidget::optimizeGigEStarted, this, &BandwidthDialog::onOptimizeGigEStarted);
    connect(ui.checkStopAfter, &QCheckBox::stateChanged, this, &BandwidthDialog::onStopAfterChecked);
    // The signal has a second overload with a text in Qt 5, so the int version must be named.
    connect(ui.comboTimeUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BandwidthDialog::onTimeUnitChanged);

    // A view without a current row takes its first row when it first gets
    // the focus, which the window manager gives when it likes: often after
    // the optimization the question may start has shown its result, which
    // that change of row would hide. The tree starts on that row instead.
    if (QTreeWidgetItem* first = ui.treeBandwidth->topLevelItem(0); first && !ui.treeBandwidth->currentItem())
        ui.treeBandwidth->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
    // May show a modal box with its own event loop, so the slots have to be connected by now.
    askGigEQuestion(enumeration, status);

    if (status) {
        // Null if no device is active or the active one is not a camera. A camera that is already
        // open is not switched on for measuring here.
        const auto activeCamera = status->getActiveDevice().dynamicCast<DR::ICameraInfo>();
        if (activeCamera && !status->isDeviceOpen(activeCamera))
            ui.treeBandwidth->EnableCamera(activeCamera->getFullName());
    }
    // Repeated because the tree now has its rows and perhaps an enabled camera, which the first
    // calls could not see.
    updateHintText();
    enableControls();
    ui.btnStart->setDefault(true);
}

// Stops the timers only. Ending an analysis in the tree is the task of done().
BandwidthDialog::~BandwidthDialog()
{
    m_sampleTimer.stop();
    m_stopAfterTimer.stop();
}

// Offers the optimization if there is a GigE camera and the active camera, if any, is GigE too.
// Accepting enables the cameras of the GigE layer and starts the optimization; any other answer
// leaves things as they are.
void BandwidthDialog::askGigEQuestion(const QSharedPointer<DR::ICameraEnumerationService>& enumeration,
                                      const QSharedPointer<DR::ICameraStatusService>& status)
{
    bool gige = false;
    if (enumeration)
        for (const auto& layer : enumeration->enumerate())
            if (layer && layer->getClass() == QLatin1String("VardekGigE")) {
                // Only the first layer of this class counts; an empty camera list means no
                // question.
                gige = !layer->getCameraInfoList().isEmpty();
                break;
            }
    // An active camera overrides the list: with a USB camera active the question is not asked,
    // even if GigE cameras are connected. With none active the result from the list stands.
    if (status && gige)
        if (const auto active = status->getActiveDevice().dynamicCast<DR::ICameraInfo>())
            gige = active->getTLType() == QLatin1String(DR::TLTypeGigE);
    if (!gige)
        return;
    MessageBoxCheckable box(QStringLiteral("LinkbudgetGigePopup"), this);
    box.setWindowTitle(tr("Bandwidth Manager"));
    box.setText(
        tr("<p>Zelto has detected one or more GigE camera(s). The transport layer settings <strong>Inter-Packet "
           "Delay</strong> and <strong>Packet Size</strong> can have an impact on the performance of your GigE "
           "camera(s).</p><p>To automatically optimize these settings for all cameras in your environment, "
           "click the <strong>Optimize GigE Bandwidth</strong> button in this dialog. This ensures optimum "
           "performance of your GigE cameras.</p>"));
    QPushButton* optimize = box.addButton(tr("Optimize GigE Bandwidth"), QMessageBox::AcceptRole);
    // Keeps the standard buttons the box already has and adds OK. The optimize button was added
    // separately and is not part of these flags.
    box.setStandardButtons(box.standardButtons() | QMessageBox::Ok);
    // Enter and Escape both mean OK, so the optimization starts only on a deliberate choice.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setIconPixmap(QPixmap(QString::fromLatin1(InfoIcon)));
    // Only "OK" may be remembered: a remembered "Optimize" would answer later
    // boxes without a click, and the optimisation the user chose would then
    // never run again.
    box.setSaveResultOnButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() != optimize)
        return;
    // Asked anew, because cameras may have come or gone while the box was open.
    if (enumeration)
        for (const auto& layer : enumeration->enumerate())
            if (layer && layer->getClass() == QLatin1String("VardekGigE")) {
                for (const auto& camera : layer->getCameraInfoList())
                    if (camera)
                        ui.treeBandwidth->EnableCamera(camera->getFullName());
                break;
            }
    // Runs from the event loop, after the constructor has gone on. Called directly, its result
    // would be wiped by the constructor's closing updateHintText(), which hides the upper hint
    // row.
    QTimer::singleShot(0, ui.treeBandwidth, &BandwidthTreeWidget::OptimizeAllGigE);
}

// Fits the range of the spin box to the unit. A value above the new maximum is cut to it: 120
// seconds become 24 when the unit changes to days.
void BandwidthDialog::onTimeUnitChanged(int index)
{
    ui.spinTime->setMinimum(1);
    // Without a valid unit, as at index -1, the only value left is 1.
    ui.spinTime->setMaximum(index >= 0 && index <= 3 ? Units[index].largestCount : 1);
}

// Sets each control afresh from the tree's counts, the running flag and the check box, so it can
// be called after any change and as often as needed.
void BandwidthDialog::enableControls()
{
    const unsigned n = ui.treeBandwidth->countCameras();
    const unsigned e = ui.treeBandwidth->countEnabledCameras();
    ui.btnReset->setEnabled(n > 0);
    // Starting needs at least one enabled camera, while a reset needs only a row.
    ui.btnStart->setEnabled(e > 0 && !m_running);
    ui.btnStart->setVisible(!m_running);
    ui.btnStop->setEnabled(m_running);
    ui.btnStop->setVisible(m_running);
    ui.checkStopAfter->setEnabled(!m_running);
    // The limit cannot be edited during a run, because the timer was already started with the old
    // value.
    const bool editable = ui.checkStopAfter->checkState() == Qt::Checked && !m_running;
    ui.spinTime->setEnabled(editable);
    ui.comboTimeUnits->setEnabled(editable);
}

// Switches between running and stopped. The buttons, the time limit and done() all come through
// here, so a caller that wants to stop must be sure that an analysis is running.
void BandwidthDialog::onStartStopClicked()
{
    // Each start or stop drops the notices about lost cameras, so the hint begins anew.
    m_lostCameras.clear();
    m_running = !m_running;
    if (m_running) {
        // Four samples a second, delivered through timerEvent().
        m_sampleTimer.start(250, this);
        if (ui.checkStopAfter->isChecked()) {
            const int index = ui.comboTimeUnits->currentIndex();
            // Five minutes, for example, have index 1 and give 5 * 60000 = 300000 milliseconds.
            const int factor = index >= 0 && index <= 3 ? Units[index].milliseconds : 1;
            // Multiplied in 64 bits and capped, as the timer takes an int.
            m_stopAfterTimer.start(int(qMin<qint64>(qint64(ui.spinTime->value()) * factor, INT_MAX)), this);
        }
        ui.treeBandwidth->StartMeasuring();
        Core::Logging::logInfo(tr("Bandwidth analysis has been started."), tr("Bandwidth Manager"));
    } else {
        // Has to be asked before the timer is stopped below, or the line would never be logged.
        if (m_sampleTimer.isActive())
            Core::Logging::logInfo(tr("Stop Bandwidth analysis."), tr("Bandwidth Manager"));
        ui.treeBandwidth->StopMeasuring();
        m_sampleTimer.stop();
        // Left running, the limit would fire after a manual stop, and since its handler toggles,
        // it would start a new analysis.
        m_stopAfterTimer.stop();
    }
    updateHintText();
    enableControls();
    // Moves the default to the visible button, so that Enter starts when idle and stops when
    // running.
    ui.btnStart->setDefault(!m_running);
    ui.btnStop->setDefault(m_running);
}

// Tells the two timers apart by their ids and leaves foreign timers to the base class.
void BandwidthDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_sampleTimer.timerId()) {
        event->accept();
        ui.treeBandwidth->Sample();
    } else if (event->timerId() == m_stopAfterTimer.timerId()) {
        event->accept();
        // The limit runs only during an analysis, so the toggle always means stop here.
        onStartStopClicked();
    } else {
        QDialog::timerEvent(event);
    }
}

// Available during a run as well, since the button depends on the number of rows alone.
void BandwidthDialog::onResetClicked() { ui.treeBandwidth->ResetSamples(); }

// Carries a changed check mark over to the tree's set of measured cameras. A partial check
// switches nothing, but hint and buttons are still renewed.
void BandwidthDialog::onCameraChecked(size_t index, DR::CameraInfoPtr, Qt::CheckState checkState)
{
    // Notices about lost cameras last until the user's next choice of cameras.
    m_lostCameras.clear();
    if (checkState == Qt::Checked)
        ui.treeBandwidth->EnableCamera(index);
    else if (checkState == Qt::Unchecked)
        ui.treeBandwidth->DisableCamera(index);
    updateHintText();
    enableControls();
}

// The new state is not needed as an argument, because enableControls() reads the check box itself.
void BandwidthDialog::onStopAfterChecked(int) { enableControls(); }

void BandwidthDialog::deviceListChanged()
{
    // The refresh comes first: hint and buttons both depend on the number of rows it leaves.
    ui.treeBandwidth->refreshTree();
    updateHintText();
    enableControls();
}

// Releases the camera by its full name before the refresh rebuilds the rows. A null pointer skips
// the release but still refreshes.
void BandwidthDialog::removeCamera(DR::CameraInfoPtr info)
{
    if (info)
        ui.treeBandwidth->RemoveExternallyManagedZeltoDevice(info->getFullName());
    ui.treeBandwidth->refreshTree();
    updateHintText();
    enableControls();
}

void BandwidthDialog::onConfigureDialogClosed() { updateHintText(); }

// Also takes an optimization result off the upper row, because updateHintText() rewrites both
// rows.
void BandwidthDialog::onCurrentTreeItemChanged() { updateHintText(); }

// The error goes to the log with the tree's source as its origin; the hint stays as it is.
void BandwidthDialog::onBandwidthTreeErrorOccurred(QString strSource, QString strMessage, QDateTime)
{
    Core::Logging::logCritical(strMessage, strSource);
}

void BandwidthDialog::onOptimizeAllGigEStarted()
{
    Core::Logging::logInfo(tr("All GigE cameras are being optimized."), tr("Bandwidth Manager"));
}

void BandwidthDialog::onOptimizeGigEStarted()
{
    Core::Logging::logInfo(tr("Selected GigE cameras are being optimized."), tr("Bandwidth Manager"));
}

// Notes a lost GigE or USB camera for the hint; cameras of other types are passed over. The list
// is shared with onHeldCameraVanished() and keyed by friendly name, so a loss reported on both
// ways shows up once.
void BandwidthDialog::onCameraConnectionLost(DR::CameraInfoPtr camera)
{
    if (!camera)
        return;
    // Every GigE and USB camera has its row here (often gone already: an
    // unplugged camera leaves the enumeration before its heartbeat runs
    // out), and its analysis goes with it.
    const QString type = camera->getTLType();
    if ((type != QLatin1String(DR::TLTypeGigE) && type != QLatin1String(DR::TLTypeUSB))
        || m_lostCameras.contains(camera->getFriendlyName()))
        return;
    m_lostCameras << camera->getFriendlyName();
    // Once the refresh has changed the current row (which renews the hint).
    QTimer::singleShot(0, this, [this] { updateHintText(); });
}

// Logs each report, but adds the camera to the hint only if it is not yet listed there.
void BandwidthDialog::onHeldCameraVanished(const QString& friendlyName)
{
    // Only this dialog had the camera open: the line the viewer writes for a
    // camera it loses comes from here.
    Core::Logging::logCritical(tr("Connection lost \"%1\"").arg(friendlyName), friendlyName);
    if (m_lostCameras.contains(friendlyName))
        return;
    m_lostCameras << friendlyName;
    // Put off until the event loop runs, like the hint in onCameraConnectionLost(), so that
    // changes to the tree are finished. The timer is bound to the dialog and does nothing once
    // that is destroyed.
    QTimer::singleShot(0, this, [this] { updateHintText(); });
}

// done() ends the analysis, hides the dialog and sets the result, but sends no close event.
// close() follows to get the settings saved in closeEvent(); as the dialog is hidden by then, the
// base class does not reject it and the result stays Accepted.
void BandwidthDialog::onCloseClicked()
{
    done(QDialog::Accepted);
    close();
}

// Accepting and rejecting both pass through here, which makes it the place to end an analysis.
void BandwidthDialog::done(int r)
{
    // The check is essential, because the call toggles and would start an analysis on an idle
    // dialog.
    if (m_running)
        onStartStopClicked();
    QDialog::done(r);
}

// Saves layout, geometry and time limit under the keys the constructor reads. The base class comes
// last: for a visible dialog it calls reject(), which leads to done() and hides the window.
void BandwidthDialog::closeEvent(QCloseEvent* event)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(DialogGroup));
    ui.treeBandwidth->saveLayout(&settings);
    if (parentWidget())
        saveWidgetPositionAndSize(&settings, this, parentWidget());
    settings.setValue(QStringLiteral("StopAfterValue"), ui.spinTime->value());
    settings.setValue(QStringLiteral("StopAfterUnit"), ui.comboTimeUnits->currentIndex());
    // Stored as 1 or 0; on reading, any value other than 0 counts as active.
    settings.setValue(QStringLiteral("StopAfterActive"), ui.checkStopAfter->checkState() == Qt::Checked ? 1 : 0);
    settings.endGroup();
    QDialog::closeEvent(event);
}

// Plain F1 or the Help key starts the help action. With a modifier, or if the action is missing or
// disabled, the key goes to the base class.
void BandwidthDialog::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_F1 || event->key() == Qt::Key_Help) && event->modifiers() == Qt::NoModifier
        && m_helpAction && m_helpAction->isEnabled()) {
        m_helpAction->activate(QAction::Trigger);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sets the standing hint in the lower row. The text is shown as rich text, and an empty icon path
// clears the old icon instead of leaving it beside a new text.
void BandwidthDialog::setInfoText(const QString& text, const QString& iconPath)
{
    if (iconPath.isEmpty())
        ui.labelHintIcon->clear();
    else
        ui.labelHintIcon->setPixmap(QPixmap(iconPath).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    ui.labelHintText->setText(text);
}

// Sets the upper row. Unlike in the lower one, an empty text hides label and icon, so the row
// takes no space.
void BandwidthDialog::setInfoText2(const QString& text, const QString& iconPath)
{
    // The value is 1 + 4 + 8: text selectable by mouse, links usable by mouse and by keyboard.
    ui.labelHintText2->setTextInteractionFlags(Qt::TextInteractionFlags(13));
    ui.labelHintText2->setOpenExternalLinks(true);
    if (text.isEmpty()) {
        ui.labelHintIcon2->hide();
        ui.labelHintText2->hide();
        return;
    }
    ui.labelHintIcon2->show();
    ui.labelHintText2->show();
    if (iconPath.isEmpty())
        ui.labelHintIcon2->clear();
    else
        ui.labelHintIcon2->setPixmap(QPixmap(iconPath).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    ui.labelHintText2->setText(text);
}

// Builds one sentence for each kind of trigger and returns true if there is at least one camera to
// name. A string is written only if its list has entries, so callers pass in empty strings and can
// tell from them which kind applies. Either pointer may be null.
bool BandwidthDialog::getTriggerWarningText(QString* softwareText, QString* hardwareText) const
{
    QList<QString> software, hardware;
    if (!ui.treeBandwidth->CheckTriggerState(&software, &hardware))
        return false;
    // Camera names come from the devices: escaped before they enter rich text.
    auto joined = [](const QList<QString>& names) {
        QStringList escaped;
        for (const QString& name : names)
            escaped << name.toHtmlEscaped();
        return escaped.join(QStringLiteral(", "));
    };
    if (softwareText && !software.isEmpty())
        *softwareText = tr("Software trigger enabled on %1!").arg(joined(software));
    if (hardwareText && !hardware.isEmpty())
        *hardwareText = tr("Hardware trigger enabled on %1!").arg(joined(hardware));
    return !software.isEmpty() || !hardware.isEmpty();
}

// Rewrites both rows. The upper one gets the lost cameras or is hidden, which also removes an
// optimization result. The lower one gets the first case that applies: no camera, trigger warning,
// running analysis, selected setting, general help. A trigger warning thus hides the text about a
// running analysis.
void BandwidthDialog::updateHintText()
{
    QStringList lost;
    for (const QString& name : qAsConst(m_lostCameras))
        lost << tr("Connection lost \"%1\"").arg(name.toHtmlEscaped());
    // The size is taken before the sentence is added, so it is the number of cameras: one gives
    // the singular, two or more the plural.
    if (!lost.isEmpty())
        lost << (lost.size() == 1 ? tr("The camera has left the list; its figures are no longer measured.")
                                  : tr("The cameras have left the list; their figures are no longer measured."));
    // With no lost camera the joined text is empty, and setInfoText2() hides the row.
    setInfoText2(lost.join(QStringLiteral("<br>")), lost.isEmpty() ? QString() : QString::fromLatin1(WarningIcon));
    QString software, hardware;
    // Stands for no value; a feature that reports -1 falls through to the general help.
    long long value = -1;
    if (ui.treeBandwidth->countCameras() == 0) {
        setInfoText(tr("No camera connected!<br/>Connect at least one USB camera to the computer. After the camera has "
                       "been detected by the Zeltoscope, you are ready to use the Bandwidth Manager."),
                    QString::fromLatin1(WarningIcon));
    } else if (getTriggerWarningText(&software, &hardware)) {
        QString text = software;
        if (!software.isEmpty() && !hardware.isEmpty())
            text += QStringLiteral("<br/>");
        text += hardware;
        // A software trigger, alone or with a hardware one, gets the error icon; a hardware
        // trigger alone gets the warning icon.
        setInfoText(text, QString::fromLatin1(software.isEmpty() ? WarningIcon : ErrorIcon));
    } else if (m_running) {
        setInfoText(tr("Analyzing bandwidth.<br/>You can limit the amount of bandwidth used by a camera using the "
                       "controls in the <b>Bandwidth (MB/s)</b> column.<br/>Click <b>Stop Analysis</b> to stop the "
                       "analysis."),
                    QString::fromLatin1(InfoIcon));
    } else if (ui.treeBandwidth->getSelectedItemType() == 2 && ui.treeBandwidth->getSelectedItemFeatureValue(value)
               && value != -1) {
        // Shows the same number twice, in B/s and with the mega prefix. The three arguments are
        // filled in by one call, so a percent sign in the display name is not taken for a
        // placeholder.
        setInfoText(
            tr("The current value for <b>%1</b> is: <b>%2</b> (%3)<br/>Tip: If you want to preserve the "
               "current camera settings, save them to a user set.")
                .arg(ui.treeBandwidth->getSelectedItemDisplayName().toHtmlEscaped(),
                     Utils::formatDoubleValueAndUnits(double(value), 0, Utils::MultiplierNone, tr("B/s"),
                                                      Utils::FormatDefault, QLocale()),
                     Utils::formatDoubleValueAndUnits(double(value), 0, Utils::MultiplierMega, QStringLiteral("B/s"),
                                                      Utils::ShowMultiplierPrefix, QLocale())),
            QString::fromLatin1(InfoIcon));
    } else {
        setInfoText(
            tr("The <b>Bandwidth (MB/s)</b> value of GigE cameras shows the approximate bandwidth that is available "
               "for "
               "the individual network adapter. It is influenced by the <b>Inter-Packet Delay</b> and <b>Packet "
               "Size</b> settings in the <b>Transport Layer</b> category.<br/>If you enable jumbo frames on your "
               "network adapter and increase the packet size of your camera you can increase the overall performance "
               "of your system.<br/><br/>The <b>Bandwidth (MB/s)</b> value of USB cameras corresponds to the "
               "<b>Device Link Throughput Limit</b> value in the <b>Device Control</b> category.<br/><br/>Select the "
               "cameras whose bandwidth you want to analyze.<br/>Click <b>Start Analysis</b> to start the "
               "analysis.<br/><br/>Tip: If you want to preserve the current camera settings, save them to a user "
               "set.<br/>"),
            QString::fromLatin1(InfoIcon));
    }
}

// Composes the result of an optimization: one sentence on what changed, then a line for each
// remark that applies. The text stays in the upper row until the next updateHintText().
void BandwidthDialog::onOptimizedGigECamera(BandwidthTreeWidget::SOptimizationResult result)
{
    // Names exactly the settings whose values differ before and after.
    QStringList changed;
    if (result.packetSizeChanged)
        changed << tr("<b>Packet Size</b>");
    if (result.interPacketDelayChanged)
        changed << tr("<b>Inter-Packet Delay</b>");
    if (result.frameTransmissionDelayChanged)
        changed << tr("<b>Frame Transmission Delay</b>");
    if (result.throughputLimitChanged)
        changed << tr("<b>Device Link Throughput Limit</b>");
    // The claim that the settings are ok is made only if the packet size was really probed;
    // otherwise the text says merely that nothing changed.
    const bool allChecked = !result.packetSizeNotProbedGrabbing && !result.packetSizeProbeFailed;
    QString text;
    // A full sentence for each count lets translators arrange the names as their language needs.
    switch (changed.size()) {
    case 0:
        text = allChecked ? tr("Settings have been checked and are ok. No changes have been made.")
                          : tr("No changes have been made.");
        break;
    case 1:
        text = tr("The %1 setting has been optimized.").arg(changed[0]);
        break;
    case 2:
        text = tr("The %1 and %2 settings have been optimized.").arg(changed[0], changed[1]);
        break;
    case 3:
        text = tr("The %1, %2 and %3 settings have been optimized.").arg(changed[0], changed[1], changed[2]);
        break;
    // Four names at this point, since four flags can add one each. A fifth flag would need its own
    // case, because this one prints only the first four.
    default:
        text = tr("The %1, %2, %3 and %4 settings have been optimized.")
                   .arg(changed[0], changed[1], changed[2], changed[3]);
        break;
    }
    // The remarks are independent and can add up; each brings its own line break, as the text
    // already holds a sentence.
    if (result.packetSizeNotProbedGrabbing)
        text += tr("<br>The <b>Packet Size</b> setting has not been checked because the camera is grabbing images. "
                   "Stop the analysis and the camera's image acquisition, then click <b>Optimize</b> again.");
    if (result.packetSizeProbeFailed)
        text += tr("<br>The <b>Packet Size</b> setting could not be checked: the camera did not complete the probe. "
                   "The message log tells why.");
    if (result.noJumboFrames)
        text += tr("<br>The <b>Packet Size</b> setting is at the largest value the network carries. If you want "
                   "to increase performance further, enable jumbo frames on your network adapter.");
    if (result.bandwidthNotReached)
        text += tr("<br>Currently, there are too many cameras connected to your network adapter. The Bandwidth "
                   "Manager can't optimize the performance under these conditions. Try disconnecting one or more "
                   "cameras to resolve this.");
    if (result.defaultPacketSizeSet)
        text += tr("<br>The <b>Packet Size</b> setting could not be optimized. A default value of 1500 has been set.");
    setInfoText2(text, QString::fromLatin1(InfoIcon));
    // Only the controls are renewed: updateHintText() would wipe the result just shown.
    enableControls();
}

} // namespace Linkbudget
} // namespace Plugin
