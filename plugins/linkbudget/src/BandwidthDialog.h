/*
 * Declares the bandwidth dialog and the struct that holds its widgets. The dialog embeds a
 * BandwidthTreeWidget and takes in slots what such a tree reports: errors, checked cameras and
 * optimization results. Buttons, key presses and two timers drive the measurement, and m_running
 * records whether one is going on. The hint area has two icon and text pairs, each with its own
 * setter.
 */
#pragma once

#include "BandwidthTreeWidget.h"

#include <QBasicTimer>
#include <QDialog>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Plugin {
namespace Linkbudget {

// The pointers start as null and are filled by setupUi(), so no member may be used before that
// call.
struct Ui_BandwidthDialog
{
    BandwidthTreeWidget* treeBandwidth = nullptr;
    QPushButton* btnReset = nullptr;
    QFrame* frameHint = nullptr;
    QLabel* labelHintIcon2 = nullptr;
    QLabel* labelHintText2 = nullptr;
    QLabel* labelHintIcon = nullptr;
    QLabel* labelHintText = nullptr;
    QCheckBox* checkStopAfter = nullptr;
    QSpinBox* spinTime = nullptr;
    QComboBox* comboTimeUnits = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;

    void setupUi(QDialog* dialog);
};

// The bandwidth manager: measures the checked cameras, stops after a chosen
// time, explains the state in its hint area and optimises GigE cameras.
class BandwidthDialog : public QDialog
{
    Q_OBJECT
public:
    BandwidthDialog(QPointer<Core::Plugin::IPluginInitializer> initializer, QWidget* parent, QVector<QString>* ids,
                    QAction* helpAction);
    ~BandwidthDialog() override;

    // The reference is const, but the pointers in it lead to non-const widgets, so a caller can
    // still change what the dialog shows.
    const Ui_BandwidthDialog& form() const { return ui; }
    bool isRunning() const { return m_running; }

public Q_SLOTS:
    void onStartStopClicked();
    void onResetClicked();
    void onCloseClicked();
    void onCameraChecked(size_t index, Plugin::DeviceRoster::CameraInfoPtr ptrInstantCamera, Qt::CheckState checkState);
    void onStopAfterChecked(int checkState);
    // QDialog sends accept() and reject() through done(), so this one override sees both ways of
    // ending the dialog.
    void done(int r) override;
    void deviceListChanged();
    void removeCamera(Plugin::DeviceRoster::CameraInfoPtr info);
    void onConfigureDialogClosed();

private Q_SLOTS:
    void onTimeUnitChanged(int index);
    void onBandwidthTreeErrorOccurred(QString strSource, QString strMessage, QDateTime timestamp);
    void onCurrentTreeItemChanged();
    // The tree merges the flags of an adapter's cameras before it emits a result, so one result
    // can speak for several cameras.
    void onOptimizedGigECamera(Plugin::Linkbudget::BandwidthTreeWidget::SOptimizationResult result);
    void onOptimizeAllGigEStarted();
    void onOptimizeGigEStarted();
    void onCameraConnectionLost(Plugin::DeviceRoster::CameraInfoPtr camera);
    void onHeldCameraVanished(const QString& friendlyName);

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void enableControls();
    void updateHintText();
    bool getTriggerWarningText(QString* softwareText, QString* hardwareText) const;
    void setInfoText(const QString& text, const QString& iconPath);
    void setInfoText2(const QString& text, const QString& iconPath);
    void askGigEQuestion(const QSharedPointer<Plugin::DeviceRoster::ICameraEnumerationService>& enumeration,
                         const QSharedPointer<Plugin::DeviceRoster::ICameraStatusService>& status);

    Ui_BandwidthDialog ui;
    // QBasicTimer has no signal and reports through timerEvent(), which has to compare timer ids
    // to tell sampling from the stop time.
    QBasicTimer m_sampleTimer;
    QBasicTimer m_stopAfterTimer;
    bool m_running = false;
    // The cameras whose connection was lost since the user last started,
    // stopped or changed the analysis: told above the hint until then.
    QStringList m_lostCameras;
    QAction* m_helpAction = nullptr;
};

} // namespace Linkbudget
} // namespace Plugin
