/*
 * Declares, for five wizard pages, a struct that holds the page's widgets, layouts and spacers as
 * plain pointers and a setupUi() that takes the dialog the page is built in. The pointers have no
 * initialisers, so in a default-initialised form they are indeterminate, and code that reads one
 * must run after setupUi(). The structs add their members to those inherited from SPageSkeleton
 * and are otherwise independent. Several member names recur from page to page, sometimes with
 * another type.
 */
#pragma once

#include "customtreeview.h"
#include "pageskeleton.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

// The widget trees of the five wizard pages (the forms), built in code.
namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

struct Ui_CameraSelectionDialogUi : SPageSkeleton
{
    QLabel* stepTitleLabel;
    CCustomTreeView* cameraTreeView;
    QHBoxLayout* refreshHorizontalLayout;
    QPushButton* refreshButton;
    QFrame* line;
    // A layout has no visibility of its own in Qt, so hiding this row means hiding its icon and
    // its text label.
    QHBoxLayout* infoHorizontalLayout;
    QLabel* infoIconLabel;
    QLabel* infoTextLabel;
    void setupUi(QDialog* dialog);
};

struct Ui_UpdateSelectionDialogUi : SPageSkeleton
{
    QLabel* stepTitleLabel;
    QHBoxLayout* fileSelectionHorizontalLayout;
    QLineEdit* updateFileLineEdit;
    QPushButton* browseButton;
    QFrame* line_2;
    QLabel* updateDetailsLabel;
    QScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;
    QFormLayout* formLayout;
    QLabel* updateDescriptionLabel;
    QLabel* updateDescriptionTextLabel;
    QLabel* updateVersionLabel;
    QLabel* updateVersionTextLabel;
    QLabel* updateNotesLabel;
    QLabel* updateNotesTextLabel;
    QHBoxLayout* errorLayout;
    QLabel* errorIconLabel;
    QLabel* errorTextLabel;
    QHBoxLayout* infoLayout;
    QLabel* infoIconLabel;
    QLabel* infoTextLabel;
    void setupUi(QDialog* dialog);
};

struct Ui_UpdateSummaryDialogUi : SPageSkeleton
{
    QLabel* stepTitleLabel;
    CCustomTreeView* cameraTreeView;
    QHBoxLayout* warningHorizontalLayout_1;
    QLabel* warningIconLabel_1;
    QLabel* warningTextLabel_1;
    // A QSpacerItem is neither a widget nor a QObject: it has no parent to delete it and no
    // hide(). The layout it is added to owns it, and its gap goes away through changeSize()
    // followed by invalidating the layout.
    QSpacerItem* downgradeSpacer;
    QHBoxLayout* warningHorizontalLayout_2;
    QLabel* warningIconLabel_2;
    QLabel* warningTextLabel_2;
    QSpacerItem* sidegradeSpacer;
    QHBoxLayout* infoHorizontalLayout_1;
    QLabel* infoIconLabel_1;
    QLabel* infoTextLabel_1;
    QHBoxLayout* infoHorizontalLayout_2;
    QLabel* infoIconLabel_2;
    QLabel* infoTextLabel_2;
    void setupUi(QDialog* dialog);
};

struct Ui_FirmwareUpdateDialogUi : SPageSkeleton
{
    QLabel* stepTitleLabel;
    // A plain QTreeView here and on the result page, while the camera selection and summary pages
    // use CCustomTreeView under the same name.
    QTreeView* cameraTreeView;
    QLabel* progressIndicatorLabel;
    QHBoxLayout* progressHorizontalLayout;
    QLabel* progressLabel;
    QProgressBar* progressBar;
    QFrame* line_2;
    QHBoxLayout* infoHorizontalLayout_1;
    QLabel* infoIconLabel_1;
    QLabel* infoTextLabel_1;
    QHBoxLayout* infoHorizontalLayout_2;
    QLabel* infoIconLabel_2;
    QLabel* infoTextLabel_2;
    void setupUi(QDialog* dialog);
};

struct Ui_ResultSummaryDialogUi : SPageSkeleton
{
    QLabel* stepTitleLabel;
    QTreeView* cameraTreeView;
    QLabel* successfulUpdatesLabel;
    QLabel* failedUpdatesLabel;
    QLabel* skippedUpdatesLabel;
    QFrame* line_2;
    QHBoxLayout* infoHorizontalLayout_2;
    QLabel* infoIconLabel_2;
    QLabel* infoTextLabel_2;
    QSpacerItem* resultSpacer;
    QHBoxLayout* infoHorizontalLayout_1;
    QLabel* infoIconLabel_1;
    QLabel* infoTextLabel_1;
    QHBoxLayout* errorHorizontalLayout;
    QLabel* errorIconLabel;
    QLabel* errorTextLabel;
    QHBoxLayout* infoHorizontalLayout_3;
    QLabel* infoIconLabel_3;
    QLabel* infoTextLabel_3;
    void setupUi(QDialog* dialog);
};

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
