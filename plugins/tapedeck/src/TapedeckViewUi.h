/*
 * Builds the widget tree of the recording settings form and exposes raw pointers to its parts.
 * setupUi must run before a pointer is read, as nothing sets them earlier; the widgets then belong
 * to their Qt parents, not to this class. The tree is a grid with one scroll area, whose frame
 * lays out four groups in a flow: video, image sequence, sampling and output. Ranges, texts and
 * layout are set here, but the combo boxes stay empty and no signals are connected; CTapedeckView
 * does both. RateSpinBox is the one control with behaviour of its own.
 */
#pragma once

#include "FlowLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <Widgetry/ComboSlider.h>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

// The playback rate's box: a '.' typed in a decimal-comma locale is the
// decimal separator.
class RateSpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    // The text is adjusted in place first, so that the base class judges the adjusted text and not
    // the '.' as typed.
    QValidator::State validate(QString& input, int& pos) const override
    {
        Widgetry::takeDecimalPoint(this, input);
        return QDoubleSpinBox::validate(input, pos);
    }
};

// The form of the Recording Settings pane.
class Ui_CTapedeckView
{
public:
    QGridLayout* gridLayout;
    QScrollArea* scrollArea;
    QWidget* containingFrame;
    // CTapedeckView::sizeHint asks this layout for the height the groups need at the pane's width.
    CFlowLayout* flowLayout;
    QWidget* videoWidget;
    QVBoxLayout* verticalLayout;
    QRadioButton* rbVideo;
    QWidget* widget;
    QGridLayout* gridLayout_6;
    QLabel* videoOutputFormatLabel;
    // setupUi leaves it empty; CTapedeckView adds MP4 if the system supports it, so it may have no
    // entry at all.
    QComboBox* videoOutputType;
    QLabel* infoIcon;
    QCheckBox* fixedFpsPlayback;
    // Points to a RateSpinBox; validate is virtual, so its handling of the '.' applies through
    // this base pointer too.
    QDoubleSpinBox* fpsPlaybackRate;
    QLabel* fpsLabel;
    QCheckBox* compressionEnabled;
    QLineEdit* compression;
    QPushButton* compressionButton;
    QLabel* videoQualityLabel;
    QSlider* videoQuality;
    QWidget* imageWidget;
    QGridLayout* gridLayout_3;
    QRadioButton* rbImages;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout;
    QLabel* imageOutputFormatLabel;
    QComboBox* imageOutputType;
    QLabel* label_5;
    // Sits in the image group, but the choice between video and images does not enable or disable
    // it.
    QSpinBox* queueBufferSize;
    QLabel* label_6;
    QWidget* samplingWidget;
    QGridLayout* gridLayout_4;
    QLabel* label_7;
    QSpinBox* sampleRate;
    QComboBox* sampleRateUnit;
    QCheckBox* stopSamplingLimitEnabled;
    QSpinBox* stopSamplingLimit;
    QComboBox* stopSamplingLimitUnit;
    QWidget* outputWidget;
    QGridLayout* gridLayout_5;
    QLabel* outputFolderLabel;
    QLineEdit* outputFolder;
    QPushButton* outputFolderButton;
    QLabel* getHelp;

    // Translations are looked up under this context together with the source text. If either
    // changes without the catalogue, translate falls back to the source text.
    static QString tr(const char* text) { return QCoreApplication::translate("CTapedeckView", text); }

    // The widget is created without a parent, and setupUi gives it to flowLayout at the end.
    // MinimumExpanding lets a group grow wider than its hint but not shrink below it; the vertical
    // policy is left to the caller.
    static QWidget* group(const char* name, int minWidth, int minHeight, QSizePolicy::Policy vertical)
    {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(name));
        w->setMinimumSize(minWidth, minHeight);
        w->setSizePolicy(QSizePolicy::MinimumExpanding, vertical);
        return w;
    }

    static void alignRight(QAbstractSpinBox* box) { box->setAlignment(Qt::AlignRight | Qt::AlignVCenter); }

    // The groups are as tall as their controls (the spacers only keep the
    // controls at the top of a taller row), so that the pane shows them all
    // where the image keeps half the height.
    void setupUi(QWidget* view)
    {
        view->resize(1517, 380);
        view->setWindowTitle(tr("Form"));
        // Passing view installs this as its layout, whose top and bottom margins
        // CTapedeckView::sizeHint adds to the height.
        gridLayout = new QGridLayout(view);
        scrollArea = new QScrollArea(view);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        // Makes the frame follow the viewport's width. Without it the frame would keep its own
        // size and the groups would not wrap anew when the pane is resized.
        scrollArea->setWidgetResizable(true);
        containingFrame = new QWidget;
        containingFrame->setObjectName(QStringLiteral("containingFrame"));
        // The selector matches the object name set above, which keeps the white background off the
        // child widgets; rename both or neither.
        containingFrame->setStyleSheet(QStringLiteral("QWidget#containingFrame {\nbackground-color: white;\n}"));
        // A plain QWidget paints a style-sheet background only when asked to.
        containingFrame->setAttribute(Qt::WA_StyledBackground, true);
        flowLayout = new CFlowLayout(containingFrame, -1, -1, -1);

        // Video
        videoWidget = group("videoWidget", 400, 0, QSizePolicy::Preferred);
        verticalLayout = new QVBoxLayout(videoWidget);
        rbVideo = new QRadioButton(tr("Video"), videoWidget);
        rbVideo->setObjectName(QStringLiteral("rbVideo"));
        verticalLayout->addWidget(rbVideo);
        widget = new QWidget(videoWidget);
        gridLayout_6 = new QGridLayout(widget);
        // Only the left side has a margin: it indents the controls under their radio button.
        gridLayout_6->setContentsMargins(11, 0, 0, 0);
        videoOutputFormatLabel = new QLabel(tr("Output format:"), widget);
        gridLayout_6->addWidget(videoOutputFormatLabel, 0, 0);
        videoOutputType = new QComboBox(widget);
        videoOutputType->setObjectName(QStringLiteral("videoOutputType"));
        gridLayout_6->addWidget(videoOutputType, 0, 1);
        infoIcon = new QLabel(widget);
        infoIcon->setPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Info_16.png")));
        infoIcon->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        infoIcon->setToolTip(
            tr("<html><head/><body><p>A supplementary package for recording videos in MP4 format (Windows and "
               "Linux) is available. For more information, click <span style=\" font-weight:600;\">Get "
               "help</span> in this pane.</p></body></html>"));
        gridLayout_6->addWidget(infoIcon, 0, 2);
        fixedFpsPlayback = new QCheckBox(tr("Set fixed playback speed:"), widget);
        fixedFpsPlayback->setObjectName(QStringLiteral("fixedFpsPlayback"));
        gridLayout_6->addWidget(fixedFpsPlayback, 1, 0);
        fpsPlaybackRate = new RateSpinBox(widget);
        fpsPlaybackRate->setObjectName(QStringLiteral("fpsPlaybackRate"));
        // QDoubleSpinBox keeps two decimals by default, so 0.01 is the smallest positive rate it
        // can hold, and zero is excluded. A loaded rate of 2000 would show as 1000.
        fpsPlaybackRate->setRange(0.01, 1000);
        fpsPlaybackRate->setValue(25);
        alignRight(fpsPlaybackRate);
        gridLayout_6->addWidget(fpsPlaybackRate, 1, 1);
        fpsLabel = new QLabel(tr("fps"), widget);
        gridLayout_6->addWidget(fpsLabel, 1, 2);
        compressionEnabled = new QCheckBox(tr("Use Compression:"), widget);
        gridLayout_6->addWidget(compressionEnabled, 2, 0);
        compression = new QLineEdit(widget);
        // The field displays text and takes no typing; CTapedeckView enables and disables it
        // together with its button.
        compression->setReadOnly(true);
        gridLayout_6->addWidget(compression, 2, 1);
        compressionButton = new QPushButton(tr("..."), widget);
        compressionButton->setMaximumWidth(35);
        gridLayout_6->addWidget(compressionButton, 2, 2);
        videoQualityLabel = new QLabel(tr("Quality:"), widget);
        gridLayout_6->addWidget(videoQualityLabel, 3, 0);
        videoQuality = new QSlider(Qt::Horizontal, widget);
        videoQuality->setObjectName(QStringLiteral("videoQuality"));
        videoQuality->setRange(0, 100);
        gridLayout_6->addWidget(videoQuality, 3, 1);
        verticalLayout->addWidget(widget);
        verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

        // Image sequence
        imageWidget = group("imageWidget", 400, 0, QSizePolicy::Preferred);
        gridLayout_3 = new QGridLayout(imageWidget);
        rbImages = new QRadioButton(tr("Sequence of still images"), imageWidget);
        rbImages->setObjectName(QStringLiteral("rbImages"));
        gridLayout_3->addWidget(rbImages, 0, 0, 1, 4);
        widget_2 = new QWidget(imageWidget);
        horizontalLayout = new QHBoxLayout(widget_2);
        horizontalLayout->setContentsMargins(11, 0, 0, 0);
        imageOutputFormatLabel = new QLabel(tr("Output format:"), widget_2);
        horizontalLayout->addWidget(imageOutputFormatLabel);
        imageOutputType = new QComboBox(widget_2);
        imageOutputType->setObjectName(QStringLiteral("imageOutputType"));
        horizontalLayout->addWidget(imageOutputType);
        gridLayout_3->addWidget(widget_2, 1, 0, 1, 4);
        // A fixed gap between the format row and the buffer size; the expanding spacer in the last
        // row takes up the spare height instead.
        gridLayout_3->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
        label_5 = new QLabel(tr("Recording buffer size:"), imageWidget);
        // The grid has four columns: this label takes 0 and 1, the box 2 and the unit label 3,
        // while the radio button and the format row above span all four.
        gridLayout_3->addWidget(label_5, 3, 0, 1, 2);
        queueBufferSize = new QSpinBox(imageWidget);
        queueBufferSize->setObjectName(QStringLiteral("queueBufferSize"));
        // The buffer holds at least one frame: a loaded 0 would show as 1.
        queueBufferSize->setRange(1, 99999);
        alignRight(queueBufferSize);
        gridLayout_3->addWidget(queueBufferSize, 3, 2);
        label_6 = new QLabel(tr("frame(s)"), imageWidget);
        gridLayout_3->addWidget(label_6, 3, 3);
        gridLayout_3->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 2);

        // Sampling
        samplingWidget = group("samplingWidget", 400, 0, QSizePolicy::Preferred);
        gridLayout_4 = new QGridLayout(samplingWidget);
        label_7 = new QLabel(tr("Record a frame every"), samplingWidget);
        gridLayout_4->addWidget(label_7, 0, 0);
        sampleRate = new QSpinBox(samplingWidget);
        sampleRate->setObjectName(QStringLiteral("sampleRate"));
        // The interval cannot be 0. The same range serves whatever unit is selected, so 99999 can
        // stand for frames as well as hours.
        sampleRate->setRange(1, 99999);
        sampleRate->setMinimumWidth(100);
        alignRight(sampleRate);
        gridLayout_4->addWidget(sampleRate, 0, 1);
        sampleRateUnit = new QComboBox(samplingWidget);
        sampleRateUnit->setObjectName(QStringLiteral("sampleRateUnit"));
        gridLayout_4->addWidget(sampleRateUnit, 0, 2);
        stopSamplingLimitEnabled = new QCheckBox(tr("Stop recording after"), samplingWidget);
        stopSamplingLimitEnabled->setObjectName(QStringLiteral("stopSamplingLimitEnabled"));
        gridLayout_4->addWidget(stopSamplingLimitEnabled, 1, 0);
        stopSamplingLimit = new QSpinBox(samplingWidget);
        stopSamplingLimit->setObjectName(QStringLiteral("stopSamplingLimit"));
        // The limit starts at 1, so recording without a limit is expressed by the check box and
        // not by 0.
        stopSamplingLimit->setRange(1, 99999);
        stopSamplingLimit->setMinimumWidth(100);
        alignRight(stopSamplingLimit);
        gridLayout_4->addWidget(stopSamplingLimit, 1, 1);
        stopSamplingLimitUnit = new QComboBox(samplingWidget);
        stopSamplingLimitUnit->setObjectName(QStringLiteral("stopSamplingLimitUnit"));
        gridLayout_4->addWidget(stopSamplingLimitUnit, 1, 2);
        gridLayout_4->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

        // Output
        outputWidget = group("outputWidget", 400, 60, QSizePolicy::MinimumExpanding);
        gridLayout_5 = new QGridLayout(outputWidget);
        outputFolderLabel = new QLabel(tr("Output folder:"), outputWidget);
        gridLayout_5->addWidget(outputFolderLabel, 0, 0);
        outputFolder = new QLineEdit(outputWidget);
        outputFolder->setObjectName(QStringLiteral("outputFolder"));
        gridLayout_5->addWidget(outputFolder, 0, 1);
        outputFolderButton = new QPushButton(tr("..."), outputWidget);
        outputFolderButton->setObjectName(QStringLiteral("outputFolderButton"));
        outputFolderButton->setMaximumWidth(35);
        gridLayout_5->addWidget(outputFolderButton, 0, 2);
        // Lies between the folder row and getHelp, so spare height pushes the link to the bottom
        // of the group.
        gridLayout_5->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0, 1, 3);
        // The anchor is what makes the label emit linkActivated. Its href reaches
        // onGetHelpLinkActivated, which ignores it and opens a fixed topic.
        getHelp = new QLabel(tr("<html><head/><body><p><a href=\"help\"><span style=\" text-decoration: underline; "
                                "color:#0000ff;\">Get help</span></a></p></body></html>"),
                             outputWidget);
        getHelp->setObjectName(QStringLiteral("getHelp"));
        getHelp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridLayout_5->addWidget(getHelp, 2, 1, 1, 2);

        // The order here is the order in the flow, which puts the output group in the last row
        // when the pane is narrow.
        for (QWidget* w : {videoWidget, imageWidget, samplingWidget, outputWidget})
            flowLayout->addWidget(w);
        // The frame needs its layout before this call, since Qt does not show a scrolled widget
        // whose layout is added later. The scroll area also takes ownership of the frame, which
        // was made without a parent.
        scrollArea->setWidget(containingFrame);
        gridLayout->addWidget(scrollArea, 0, 0);
    }
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
