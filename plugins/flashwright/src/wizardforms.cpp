/*
 * Builds the widgets of the five wizard pages in code, one setupUi per page, and leaves the
 * pointers in the form's members for the owning dialog to use. Each setupUi names the dialog, has
 * setupPageSkeleton prepare the frame, then fills contentVerticalLayout from top to bottom, so the
 * order of the calls is the order on screen. Texts go through the local tr with the form name as
 * context. Signal wiring comes last, because connecting slots by name needs the finished, named
 * child widgets. The texts and states set here are starting values that the dialogs can replace at
 * run time.
 */
#include "wizardforms.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

namespace {

// The leading ":/" makes Qt look these up among the compiled-in resources, not on disk. The
// strings must match the resource aliases exactly; a mismatch still builds and shows up only as an
// empty icon.
const QString InfoIcon = QStringLiteral(":/flashwright/icons/info_icon_24x24_en");
const QString WarningIcon = QStringLiteral(":/flashwright/icons/warning_icon_24x24_en");
const QString ErrorIcon = QStringLiteral(":/flashwright/icons/error_icon_24x24_en");

// The form name is the translation context, and the English text is the key within it. If either
// stops matching the translation files, translate() returns the English text unchanged, so a
// changed wording loses its translation without any error.
QString tr(const char* form, const char* text) { return QCoreApplication::translate(form, text); }

// Hands the spacer back so that a page can keep it and change its size later. The layout owns the
// spacer, so callers must not delete it.
QSpacerItem* fixedSpacer(QBoxLayout* layout, int height)
{
    // Only the height matters here: Fixed holds it at the given value when the dialog is resized,
    // while the 20 is just a minimum width.
    auto* spacer = new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(spacer);
    return spacer;
}

// Makes links in the label usable by mouse and keyboard and its text selectable. Links are opened
// through QDesktopServices, and in this mode QLabel does not emit linkActivated, so a slot
// connected to that signal would not run.
void makeLinkLabel(QLabel* label)
{
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
}

} // namespace

void Ui_CameraSelectionDialogUi::setupUi(QDialog* dialog)
{
    // One string serves as both object name and translation context, so renaming it affects the
    // translations as well as any lookup by object name.
    const char* form = "CameraSelectionDialogUi";
    dialog->setObjectName(QString::fromLatin1(form));
    // Has to run before anything is added: contentVerticalLayout, read on the next line, is not
    // set anywhere else in this function.
    setupPageSkeleton(dialog, "verticalLayout_3", QDialogButtonBox::Close, *this);
    QVBoxLayout* content = contentVerticalLayout;
    addFixedSpacer(content, 63);
    // The step number is part of the translated text, so adding, removing or reordering pages
    // means editing each affected title and its translations.
    stepTitleLabel = makeTitleLabel(dialog, "stepTitleLabel", tr(form, "Step 1: Select cameras"), 12);
    content->addWidget(stepTitleLabel);
    addFixedSpacer(content, 21);
    cameraTreeView = new CCustomTreeView(dialog);
    cameraTreeView->setObjectName(QStringLiteral("cameraTreeView"));
    setUpWizardTree(cameraTreeView);
    // Without tracking, move events arrive only while a button is held down; with it, and with
    // tablet tracking below, the view also follows a hovering pointer or pen.
    cameraTreeView->setMouseTracking(true);
    cameraTreeView->setAttribute(Qt::WA_TabletTracking);
    // With no horizontal bar to scroll by, columns wider than the view would be cut off, so their
    // widths have to be fitted to the tree.
    cameraTreeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the header clickable and sorts through the model's sort(), so the order a click
    // produces depends on the model implementing it.
    cameraTreeView->setSortingEnabled(true);
    content->addWidget(cameraTreeView);
    addFixedSpacer(content, 24);
    refreshHorizontalLayout = new QHBoxLayout;
    refreshHorizontalLayout->setObjectName(QStringLiteral("refreshHorizontalLayout"));
    // The expanding spacer takes up the free width on the left and pushes the refresh button to
    // the right edge.
    refreshHorizontalLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    refreshButton = new QPushButton(dialog);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setFixedSize(32, 32);
    refreshButton->setIcon(QIcon(QStringLiteral(":/flashwright/icons/refresh_green_icon_16x16_en")));
    // Push buttons inside a QDialog are auto-default and can become the button that Return
    // presses. Switching this off keeps Return from being taken as a refresh.
    refreshButton->setAutoDefault(false);
    refreshHorizontalLayout->addWidget(refreshButton);
    content->addLayout(refreshHorizontalLayout);
    addFixedSpacer(content, 9);
    line = makeSeparatorLine(dialog, "line");
    content->addWidget(line);
    addFixedSpacer(content, 19);
    // addIconRow returns the row's layout and also fills in the two label pointers passed to it,
    // so those labels can be used only after the call.
    infoHorizontalLayout =
        addIconRow(content, dialog, "infoHorizontalLayout", "infoIconLabel", InfoIcon, infoIconLabel, "infoTextLabel",
                   tr(form, "Not all Vardek camera models can be updated using the Firmware Updater."), infoTextLabel);
    addFixedSpacer(content, 24);
    // Connects slots named on_objectName_signal to the children that exist at this moment, so it
    // must stay after the last widget has been created and named.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UpdateSelectionDialogUi::setupUi(QDialog* dialog)
{
    const char* form = "UpdateSelectionDialogUi";
    dialog->setObjectName(QString::fromLatin1(form));
    setupPageSkeleton(dialog, "verticalLayout", QDialogButtonBox::Close, *this);
    QVBoxLayout* content = contentVerticalLayout;
    addFixedSpacer(content, 63);
    stepTitleLabel = makeTitleLabel(dialog, "stepTitleLabel", tr(form, "Step 2: Select update file"), 12);
    content->addWidget(stepTitleLabel);
    addFixedSpacer(content, 37);
    fileSelectionHorizontalLayout = new QHBoxLayout;
    fileSelectionHorizontalLayout->setObjectName(QStringLiteral("fileSelectionHorizontalLayout"));
    fileSelectionHorizontalLayout->setSpacing(6);
    // The right margin brings the row to the width of the details area below: 361 for the path, 6
    // spacing, 73 for the button and 71 margin make 511. Change one of these and the others need
    // adjusting.
    fileSelectionHorizontalLayout->setContentsMargins(0, 0, 71, 0);
    updateFileLineEdit = new QLineEdit(dialog);
    updateFileLineEdit->setObjectName(QStringLiteral("updateFileLineEdit"));
    updateFileLineEdit->setFixedSize(361, 21);
    // The sheet names no class, so it also applies to child widgets of the line edit. Border and
    // padding come out of the fixed width: 361 less 2 for the borders and 18 for the padding
    // leaves at most 341 pixels for the path.
    updateFileLineEdit->setStyleSheet(QStringLiteral("border: 1px solid black;\npadding: 0 9px;"));
    browseButton = new QPushButton(tr(form, "Browse"), dialog);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setFixedSize(73, 21);
    fileSelectionHorizontalLayout->addWidget(updateFileLineEdit);
    fileSelectionHorizontalLayout->addWidget(browseButton);
    content->addLayout(fileSelectionHorizontalLayout);
    addFixedSpacer(content, 47);
    line_2 = makeSeparatorLine(dialog, "line_2");
    content->addWidget(line_2);
    addFixedSpacer(content, 38);
    updateDetailsLabel = makeTitleLabel(dialog, "updateDetailsLabel", tr(form, "Update details"), 10);
    content->addWidget(updateDetailsLabel);
    addFixedSpacer(content, 18);
    scrollArea = new QScrollArea(dialog);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the contents follow the width of the scroll area, so long values wrap and grow
    // downwards. The geometry set below is therefore only a starting size.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 511, 92);
    formLayout = new QFormLayout(scrollAreaWidgetContents);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setHorizontalSpacing(6);
    formLayout->setVerticalSpacing(7);
    formLayout->setContentsMargins(0, 0, 10, 0);
    // Builds one caption and value pair in the given form row. The labels are taken as references
    // to pointers, so each call assigns the form's own members; passing them by value would leave
    // the members unset.
    auto row = [&](int index, const char* labelName, const char* text, QLabel*& caption, const char* valueName,
                   QLabel*& value) {
        caption = new QLabel(tr(form, text), scrollAreaWidgetContents);
        caption->setObjectName(QString::fromLatin1(labelName));
        // A fixed width keeps the value column aligned across the rows. Captions do not wrap, so a
        // translation wider than 103 pixels is cut off.
        caption->setFixedWidth(103);
        QFont font = caption->font();
        font.setPointSize(8);
        caption->setFont(font);
        // Top alignment keeps the caption beside the first line of a value that wraps over several
        // lines.
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value = new QLabel(scrollAreaWidgetContents);
        value->setObjectName(QString::fromLatin1(valueName));
        value->setWordWrap(true);
        formLayout->setWidget(index, QFormLayout::LabelRole, caption);
        formLayout->setWidget(index, QFormLayout::FieldRole, value);
    };
    row(0, "updateDescriptionLabel", "Description:", updateDescriptionLabel, "updateDescriptionTextLabel",
        updateDescriptionTextLabel);
    row(1, "updateVersionLabel", "Version:", updateVersionLabel, "updateVersionTextLabel", updateVersionTextLabel);
    row(2, "updateNotesLabel", "Release Notes:", updateNotesLabel, "updateNotesTextLabel", updateNotesTextLabel);
    // Of the three values only the release notes accept links; the description and version stay
    // plain labels.
    makeLinkLabel(updateNotesTextLabel);
    // Called after the form layout is in place, as QScrollArea requires for the contents to show.
    // It also takes ownership of the contents widget, which was created without a parent.
    scrollArea->setWidget(scrollAreaWidgetContents);
    content->addWidget(scrollArea);
    content->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // This function hides neither this error row nor the info row below it, so the dialog has to
    // decide which of them is visible. The text is the general wording for a package that does not
    // fit.
    errorLayout = addIconRow(
        content, dialog, "errorLayout", "errorIconLabel", ErrorIcon, errorIconLabel, "errorTextLabel",
        tr(form, "The firmware update file selected is not compatible with your camera model."), errorTextLabel);
    addFixedSpacer(content, 17);
    infoLayout = addIconRow(
        content, dialog, "infoLayout", "infoIconLabel", InfoIcon, infoIconLabel, "infoTextLabel",
        tr(form, "To update the firmware of your cameras, you need a firmware update file from Vardek Support."),
        infoTextLabel);
    // The text set above contains no anchor; this prepares the label for a later text that does.
    makeLinkLabel(infoTextLabel);
    addFixedSpacer(content, 65);
    // Close carries the reject role in a QDialogButtonBox, so clicking it emits rejected and ends
    // in QDialog::reject.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UpdateSummaryDialogUi::setupUi(QDialog* dialog)
{
    const char* form = "UpdateSummaryDialogUi";
    dialog->setObjectName(QString::fromLatin1(form));
    setupPageSkeleton(dialog, "verticalLayout", QDialogButtonBox::Close, *this);
    QVBoxLayout* content = contentVerticalLayout;
    addFixedSpacer(content, 63);
    stepTitleLabel = makeTitleLabel(dialog, "stepTitleLabel", tr(form, "Step 3: Update Summary"), 12);
    content->addWidget(stepTitleLabel);
    addFixedSpacer(content, 21);
    cameraTreeView = new CCustomTreeView(dialog);
    cameraTreeView->setObjectName(QStringLiteral("cameraTreeView"));
    setUpWizardTree(cameraTreeView);
    cameraTreeView->setMouseTracking(true);
    content->addWidget(cameraTreeView);
    addExpandingSpacer(content, 40);
    warningHorizontalLayout_1 = addIconRow(
        content, dialog, "warningHorizontalLayout_1", "warningIconLabel_1", WarningIcon, warningIconLabel_1,
        "warningTextLabel_1",
        tr(form, "Be aware that with the currently selected firmware versions some cameras will be downgraded."),
        warningTextLabel_1);
    // Kept as a member, unlike the plain gaps, because a spacer is not a widget and cannot be
    // hidden. If only the warning row above were hidden, its 15 pixels would remain; the spacer
    // has to be resized and the layout invalidated as well. sidegradeSpacer does the same for the
    // second warning.
    downgradeSpacer = fixedSpacer(content, 15);
    // QLabel detects the bold tags and switches to rich text by itself. Translations must keep the
    // tags intact, and the word inside them should match the caption of the button.
    warningHorizontalLayout_2 = addIconRow(
        content, dialog, "warningHorizontalLayout_2", "warningIconLabel_2", WarningIcon, warningIconLabel_2,
        "warningTextLabel_2",
        tr(form,
           "The firmware versions selected for some cameras are identical with the firmware versions currently "
           "installed on the cameras. By clicking <b>Next</b> you will reinstall the same firmware version."),
        warningTextLabel_2);
    sidegradeSpacer = fixedSpacer(content, 15);
    infoHorizontalLayout_1 = addIconRow(
        content, dialog, "infoHorizontalLayout_1", "infoIconLabel_1", InfoIcon, infoIconLabel_1, "infoTextLabel_1",
        tr(form, "Click <b>Next</b> to start the update. The update process may take a while."), infoTextLabel_1);
    addFixedSpacer(content, 15);
    infoHorizontalLayout_2 = addIconRow(
        content, dialog, "infoHorizontalLayout_2", "infoIconLabel_2", InfoIcon, infoIconLabel_2, "infoTextLabel_2",
        tr(form, "Be aware that disconnecting the power supply during the update process may damage the camera."),
        infoTextLabel_2);
    addFixedSpacer(content, 24);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_FirmwareUpdateDialogUi::setupUi(QDialog* dialog)
{
    const char* form = "FirmwareUpdateDialogUi";
    dialog->setObjectName(QString::fromLatin1(form));
    // This page offers Cancel where the others have Close. Both carry the reject role, so the same
    // rejected connection at the end serves either.
    setupPageSkeleton(dialog, "verticalLayout", QDialogButtonBox::Cancel, *this);
    QVBoxLayout* content = contentVerticalLayout;
    addFixedSpacer(content, 63);
    stepTitleLabel = makeTitleLabel(dialog, "stepTitleLabel", tr(form, "Step 4: Updating firmware"), 12);
    content->addWidget(stepTitleLabel);
    addFixedSpacer(content, 21);
    cameraTreeView = new QTreeView(dialog);
    cameraTreeView->setObjectName(QStringLiteral("cameraTreeView"));
    setUpWizardTree(cameraTreeView);
    content->addWidget(cameraTreeView);
    addExpandingSpacer(content, 26);
    // A placeholder that bypasses translation, to be overwritten with the real count once progress
    // is known.
    progressIndicatorLabel = new QLabel(QStringLiteral("x/y"), dialog);
    progressIndicatorLabel->setObjectName(QStringLiteral("progressIndicatorLabel"));
    progressIndicatorLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(progressIndicatorLabel);
    addFixedSpacer(content, 5);
    progressHorizontalLayout = new QHBoxLayout;
    progressHorizontalLayout->setObjectName(QStringLiteral("progressHorizontalLayout"));
    progressHorizontalLayout->setSpacing(10);
    progressLabel = makeTitleLabel(dialog, "progressLabel", tr(form, "Cameras:"), 10);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setFixedWidth(370);
    // An empty format suppresses the percentage text on the bar, leaving the count to the label
    // above.
    progressBar->setFormat(QString());
    progressBar->setValue(24);
    progressBar->setStyleSheet(QStringLiteral("QProgressBar { background-color: #ffffff; border: 1px solid black; }\n"
                                              "QProgressBar::chunk { background-color: #0078d7; }"));
    progressHorizontalLayout->addWidget(progressLabel);
    progressHorizontalLayout->addWidget(progressBar);
    progressHorizontalLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    content->addLayout(progressHorizontalLayout);
    addFixedSpacer(content, 18);
    line_2 = makeSeparatorLine(dialog, "line_2");
    content->addWidget(line_2);
    addFixedSpacer(content, 20);
    // Although the members are named info, this row shows the warning icon.
    infoHorizontalLayout_1 = addIconRow(
        content, dialog, "infoHorizontalLayout_1", "infoIconLabel_1", WarningIcon, infoIconLabel_1, "infoTextLabel_1",
        tr(form, "Be aware that disconnecting the power supply during the update process may damage the camera."),
        infoTextLabel_1);
    addFixedSpacer(content, 42);
    // The text tells the user what Cancel does: the camera in progress is finished first, then the
    // wizard closes. If the cancel handling changes, this wording and its translations must change
    // with it.
    infoHorizontalLayout_2 = addIconRow(
        content, dialog, "infoHorizontalLayout_2", "infoIconLabel_2", InfoIcon, infoIconLabel_2, "infoTextLabel_2",
        tr(form,
           "The update process may take a while.<br>If you want to stop the update process before it has "
           "completed, click <b>Cancel</b>. The update of the camera currently being updated will be "
           "completed, and then the update wizard will close."),
        infoTextLabel_2);
    addFixedSpacer(content, 25);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_ResultSummaryDialogUi::setupUi(QDialog* dialog)
{
    const char* form = "ResultSummaryDialogUi";
    dialog->setObjectName(QString::fromLatin1(form));
    setupPageSkeleton(dialog, "verticalLayout", QDialogButtonBox::Close, *this);
    QVBoxLayout* content = contentVerticalLayout;
    addFixedSpacer(content, 63);
    stepTitleLabel = makeTitleLabel(dialog, "stepTitleLabel", tr(form, "Step 5: Result summary"), 12);
    content->addWidget(stepTitleLabel);
    addFixedSpacer(content, 21);
    cameraTreeView = new QTreeView(dialog);
    cameraTreeView->setObjectName(QStringLiteral("cameraTreeView"));
    setUpWizardTree(cameraTreeView);
    content->addWidget(cameraTreeView);
    addExpandingSpacer(content, 42);
    addExpandingSpacer(content, 40);
    // The three result lines start empty, since their counts are known only after the run. The 5
    // pixel gaps between them are plain spacers and remain even if a line is hidden.
    successfulUpdatesLabel = makeTitleLabel(dialog, "successfulUpdatesLabel", QString(), 11);
    content->addWidget(successfulUpdatesLabel);
    addFixedSpacer(content, 5);
    failedUpdatesLabel = makeTitleLabel(dialog, "failedUpdatesLabel", QString(), 11);
    content->addWidget(failedUpdatesLabel);
    addFixedSpacer(content, 5);
    skippedUpdatesLabel = makeTitleLabel(dialog, "skippedUpdatesLabel", QString(), 11);
    content->addWidget(skippedUpdatesLabel);
    addFixedSpacer(content, 20);
    line_2 = makeSeparatorLine(dialog, "line_2");
    content->addWidget(line_2);
    addFixedSpacer(content, 19);
    // The number in a row's name does not give its position: row 2 stands above row 1 on this
    // page.
    infoHorizontalLayout_2 =
        addIconRow(content, dialog, "infoHorizontalLayout_2", "infoIconLabel_2", InfoIcon, infoIconLabel_2,
                   "infoTextLabel_2", tr(form, "See log file for more information."), infoTextLabel_2);
    makeLinkLabel(infoTextLabel_2);
    // Kept as a member so that the gap between the log file row and the rows below can be resized
    // together with their visibility.
    resultSpacer = fixedSpacer(content, 16);
    infoHorizontalLayout_1 =
        addIconRow(content, dialog, "infoHorizontalLayout_1", "infoIconLabel_1", InfoIcon, infoIconLabel_1,
                   "infoTextLabel_1", tr(form, "Click <b>Next</b> to repeat the update process."), infoTextLabel_1);
    // No spacer separates this row from the repeat hint above, so the two suit being shown one at
    // a time. Its text starts empty and has to be set before the row makes sense.
    errorHorizontalLayout = addIconRow(content, dialog, "errorHorizontalLayout", "errorIconLabel", ErrorIcon,
                                       errorIconLabel, "errorTextLabel", QString(), errorTextLabel);
    addFixedSpacer(content, 16);
    infoHorizontalLayout_3 = addIconRow(
        content, dialog, "infoHorizontalLayout_3", "infoIconLabel_3", InfoIcon, infoIconLabel_3, "infoTextLabel_3",
        tr(form, "For more information, see the log file. If you require assistance, contact the Vardek Support."),
        infoTextLabel_3);
    // As the text above has no anchor, links appear only once the dialog sets a text containing
    // them, for instance for the log file or support.
    makeLinkLabel(infoTextLabel_3);
    addFixedSpacer(content, 36);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
