/*
 * Builds the widget tree of the dialog in code: a white upper area with a header logo and, below
 * it, a second logo beside the information text, then a grey strip with an image and the OK
 * button. setupUi creates and nests the widgets, then fills the text through retranslateUi and
 * connects the button. The members are plain pointers for later access. Qt's parent chain makes
 * the dialog the owner of the widgets, so the pointers are valid only while it lives.
 */
#pragma once

// The about dialog's form, laid out as the designer would generate it.

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// Has no constructor or destructor of its own: the pointers hold nothing usable until setupUi has
// run, and deleting this object leaves the widgets alone.
class Ui_AboutDialog
{
public:
    QGridLayout* gridLayout;
    QWidget* centralWidget;
    QVBoxLayout* verticalLayout;
    QWidget* upperWidget;
    QVBoxLayout* verticalLayout_2;
    QWidget* headerWidget;
    QHBoxLayout* horizontalLayout_2;
    QLabel* vardekLogoLabel;
    QWidget* contenWidget;
    QHBoxLayout* horizontalLayout_3;
    QLabel* zeltoLogoLabel;
    QLabel* informationLabel;
    QWidget* lowerWidget;
    QHBoxLayout* horizontalLayout;
    QLabel* vardekwebLabel;
    QDialogButtonBox* buttonBox;

    // Call it once for a dialog that has no layout yet, because the grid layout installs itself on
    // the dialog.
    void setupUi(QDialog* AboutDialog)
    {
        // A name the caller has set is kept; otherwise the dialog gets the one by which findChild
        // can look it up.
        if (AboutDialog->objectName().isEmpty())
            AboutDialog->setObjectName(QStringLiteral("AboutDialog"));
        // Only a starting size: the limits below leave the dialog resizable, so a caller that
        // wants a fixed size sets it after setupUi.
        AboutDialog->resize(500, 310);
        AboutDialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        AboutDialog->setMinimumSize(0, 0);
        AboutDialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        AboutDialog->setSizeGripEnabled(false);

        gridLayout = new QGridLayout(AboutDialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        // The order is left, top, right, bottom, so the one pixel is at the top.
        gridLayout->setContentsMargins(0, 1, 0, 0);
        centralWidget = new QWidget(AboutDialog);
        centralWidget->setObjectName(QStringLiteral("centralWidget"));
        verticalLayout = new QVBoxLayout(centralWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        upperWidget = new QWidget(centralWidget);
        upperWidget->setObjectName(QStringLiteral("upperWidget"));
        // The rule has no selector, so it also applies to the widgets nested inside.
        upperWidget->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        // Expands vertically while lowerWidget has only Minimum, so spare height goes to the white
        // area.
        upperWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        verticalLayout_2 = new QVBoxLayout(upperWidget);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        headerWidget = new QWidget(upperWidget);
        headerWidget->setObjectName(QStringLiteral("headerWidget"));
        horizontalLayout_2 = new QHBoxLayout(headerWidget);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 20, 20, 15);
        // Takes the spare width in front of the logo and so pushes it to the far end of the row.
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        vardekLogoLabel = new QLabel(headerWidget);
        vardekLogoLabel->setObjectName(QStringLiteral("vardekLogoLabel"));
        // An image that cannot be loaded gives a null pixmap: the label stays blank and no error
        // is raised.
        vardekLogoLabel->setPixmap(QPixmap(QStringLiteral(":/hubrixparts/Resources/logo.png")));
        vardekLogoLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        vardekLogoLabel->setMargin(0);
        horizontalLayout_2->addWidget(vardekLogoLabel);
        verticalLayout_2->addWidget(headerWidget);

        contenWidget = new QWidget(upperWidget);
        contenWidget->setObjectName(QStringLiteral("contenWidget"));
        contenWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        horizontalLayout_3 = new QHBoxLayout(contenWidget);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        // This spacer and the one after the logo are Fixed, so extra width goes to
        // informationLabel, whose policy expands.
        horizontalLayout_3->addItem(new QSpacerItem(33, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        zeltoLogoLabel = new QLabel(contenWidget);
        zeltoLogoLabel->setObjectName(QStringLiteral("zeltoLogoLabel"));
        // QPixmap reads SVG through Qt's SVG image format plug-in, which has to be deployed with
        // the application.
        zeltoLogoLabel->setPixmap(QPixmap(QStringLiteral(":/hubrixparts/Resources/zelto_logo.svg")));
        zeltoLogoLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        horizontalLayout_3->addWidget(zeltoLogoLabel);
        horizontalLayout_3->addItem(new QSpacerItem(18, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        informationLabel = new QLabel(contenWidget);
        informationLabel->setObjectName(QStringLiteral("informationLabel"));
        informationLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
        informationLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        informationLabel->setMargin(12);
        horizontalLayout_3->addWidget(informationLabel);
        verticalLayout_2->addWidget(contenWidget);
        verticalLayout->addWidget(upperWidget);

        lowerWidget = new QWidget(centralWidget);
        lowerWidget->setObjectName(QStringLiteral("lowerWidget"));
        lowerWidget->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
        lowerWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        horizontalLayout = new QHBoxLayout(lowerWidget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        vardekwebLabel = new QLabel(lowerWidget);
        vardekwebLabel->setObjectName(QStringLiteral("vardekwebLabel"));
        vardekwebLabel->setPixmap(QPixmap(QStringLiteral(":/hubrixparts/Resources/vardek_web.png")));
        horizontalLayout->addWidget(vardekwebLabel);
        // Keeps the image at one end of the strip and the button at the other.
        horizontalLayout->addItem(new QSpacerItem(303, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        buttonBox = new QDialogButtonBox(lowerWidget);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        // The Ok button has the accept role, so a click emits accepted, which is connected to the
        // dialog below.
        buttonBox->setStandardButtons(QDialogButtonBox::Ok);
        horizontalLayout->addWidget(buttonBox);
        verticalLayout->addWidget(lowerWidget);

        gridLayout->addWidget(centralWidget, 0, 0, 1, 1);

        // Writes to informationLabel, so it can run only after the labels exist.
        retranslateUi(AboutDialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, AboutDialog, &QDialog::accept);
        // Looks for slots named after child objects, in the form on_name_signal; a plain QDialog
        // declares none, so nothing is connected for it.
        QMetaObject::connectSlotsByName(AboutDialog);
    }

    // Puts the template in the label with %1 to %4 still unfilled. Calling it again later would
    // bring the placeholders back until the next updateLabel. The context and source text equal
    // those in AboutDialogImpl, so both share one translation and should change together.
    void retranslateUi(QDialog*)
    {
        informationLabel->setText(QCoreApplication::translate(
            "AboutDialog", "<p style=\"font-size:14pt\"><b>%1</b></p><p>%2</p><p>Copyright &copy; %3 %4</p>"));
    }
};
