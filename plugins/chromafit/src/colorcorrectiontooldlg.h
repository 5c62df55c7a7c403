// The modal dialog the calibration wizard runs in.
#pragma once

#include <Diarist/Logging.h>

#include <QDialog>

class QmlDataModelInterface;

class ColorCorrectionToolDlg : public QDialog
{
    Q_OBJECT
public:
    ColorCorrectionToolDlg(QmlDataModelInterface* backEnd, QWidget* parent);

private slots:
    void onDialogFinish(int result);
    void onCameraRemoved();
    void onImageGrabFailed(const QString& reason);
    void addLogMessage(QString message, Core::Logging::ELogLevel logLevel = Core::Logging::ELogLevel::Info);

private:
    // Not owned. It has to outlive the dialog's closing, because onDialogFinish still emits its
    // signal and reaches the model through it to restore and close the camera.
    QmlDataModelInterface* m_backEnd;
    QWidget* m_container;
};
