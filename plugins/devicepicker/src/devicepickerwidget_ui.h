/*
 * Creates the child widgets of the device pane and arranges them in a grid: the warning label on
 * top, the tree in the middle, a bar with the options and the refresh button below. setupUi() has
 * to run before the pointers are used, and it calls retranslateUi() for the visible texts. Signals
 * and saved settings are handled by the widget that owns the form.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QWidget>

// The form of the Devices pane.
class Ui_CDevicepickerWidget
{
public:
    // Null until setupUi() has run. The objects belong to their Qt parents or layouts, so deleting
    // this struct does not delete them.
    QGridLayout* gridLayout = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QLabel* label = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QCheckBox* cbShowCamerasOnly = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QCheckBox* cbAutoUpdateCheckBox = nullptr;
    QPushButton* refreshBtn = nullptr;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given is kept.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("CDevicepickerWidget"));
        form->resize(455, 485);
        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(2, 2, 2, 2);
        treeWidget = new QTreeWidget(form);
        auto* header = new QTreeWidgetItem();
        // The header item gives the tree its single column 0; CDevicepickerWidget hides the
        // header.
        header->setText(0, QStringLiteral("1"));
        treeWidget->setHeaderItem(header);
        treeWidget->setObjectName(QStringLiteral("treeWidget"));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        treeWidget->setSizePolicy(policy);
        treeWidget->setAlternatingRowColors(false);
        // The grid row, not the order of creation, sets the place: the tree is in row 1, under the
        // label added after it in row 0.
        gridLayout->addWidget(treeWidget, 1, 0, 1, 1);
        label = new QLabel(form);
        label->setObjectName(QStringLiteral("label"));
        gridLayout->addWidget(label, 0, 0, 1, 1);
        widget = new QWidget(form);
        widget->setObjectName(QStringLiteral("widget"));
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // The -1 leaves the left margin to the style; the other three are set to 0.
        horizontalLayout->setContentsMargins(-1, 0, 0, 0);
        cbShowCamerasOnly = new QCheckBox(widget);
        cbShowCamerasOnly->setObjectName(QStringLiteral("cbShowCamerasOnly"));
        horizontalLayout->addWidget(cbShowCamerasOnly);
        // Takes up the spare width, so that auto-scan and refresh sit at the right edge.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        cbAutoUpdateCheckBox = new QCheckBox(widget);
        cbAutoUpdateCheckBox->setObjectName(QStringLiteral("cbAutoUpdateCheckBox"));
        // loadState() allows for this starting value: loading a saved true emits no stateChanged.
        cbAutoUpdateCheckBox->setChecked(true);
        horizontalLayout->addWidget(cbAutoUpdateCheckBox);
        refreshBtn = new QPushButton(widget);
        refreshBtn->setObjectName(QStringLiteral("refreshBtn"));
        refreshBtn->setMinimumSize(QSize(32, 32));
        refreshBtn->setMaximumSize(QSize(32, 32));
        refreshBtn->setIcon(QIcon(QStringLiteral(":/widgetry/Resources/sync_16.png")));
        horizontalLayout->addWidget(refreshBtn);
        gridLayout->addWidget(widget, 2, 0, 1, 1);

        // Runs after the widgets are created, because it sets texts through their pointers.
        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    // Sets texts only, so it can be called again after a change of language.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("CDevicepickerWidget", "Form"));
        label->setText(QCoreApplication::translate(
            "CDevicepickerWidget", "Could not locate Plugin::DeviceRoster::ICameraEnumerationService!"));
        cbShowCamerasOnly->setText(QCoreApplication::translate("CDevicepickerWidget", "Show Cameras Only"));
        cbAutoUpdateCheckBox->setText(QCoreApplication::translate("CDevicepickerWidget", "Auto-Scan"));
        refreshBtn->setToolTip(QCoreApplication::translate("CDevicepickerWidget", "Refresh"));
        // The button shows just its icon; the tool tip carries its name.
        refreshBtn->setText(QString());
    }
};
