#include "colorcorrectiontooldlg.h"

#include "colorcorrectionmodel.h"
#include "qmldatamodelinterface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QQuickView>

ColorCorrectionToolDlg::ColorCorrectionToolDlg(QmlDataModelInterface* backEnd, QWidget* parent)
    : QDialog(parent), m_backEnd(backEnd)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    connect(this, SIGNAL(finished(int)), this, SLOT(onDialogFinish(int)));
    connect(m_backEnd, SIGNAL(signalCancel()), this, SLOT(close()));
    connect(m_backEnd, SIGNAL(signalFinished()), this, SLOT(close()));
    connect(m_backEnd, SIGNAL(forwardCameraRemoved()), this, SLOT(onCameraRemoved()));
    connect(m_backEnd, SIGNAL(forwardImageGrabFailed(QString)), this, SLOT(onImageGrabFailed(QString)));
    connect(m_backEnd, SIGNAL(forwardLogMessage(QString, Core::Logging::ELogLevel)), this,
            SLOT(addLogMessage(QString, Core::Logging::ELogLevel)));
    m_container = QWidget::createWindowContainer(m_backEnd->view(), this);
    m_container->setMinimumSize(800, 750);
    m_container->setMaximumSize(2000, 2000);
    m_container->setFocusPolicy(Qt::TabFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
    // The page lives in its own child window. A click into it makes some
    // window managers focus the dialog's top-level window, which takes the
    // keyboard from the page: the field just clicked shows no cursor and
    // drops what is typed until a second click. The page is all the dialog
    // holds, so whenever the dialog window itself takes the focus while the
    // page's container is its focus widget, the focus goes on to the page.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        QQuickView* view = m_backEnd->view();
        if (window && window == windowHandle() && view && view->isVisible()
            && (!focusWidget() || focusWidget() == m_container))
            view->requestActivate();
    });
}

void ColorCorrectionToolDlg::onDialogFinish(int)
{
    emit m_backEnd->cleanupQML();
    // Closing the window, losing the camera or a failure ends the wizard
    // without Finish: the camera goes back to its settings from before.
    if (!m_backEnd->finishedSuccessfully())
        m_backEnd->model()->RestoreOriginalSettings();
    m_backEnd->model()->Close();
}

void ColorCorrectionToolDlg::addLogMessage(QString message, Core::Logging::ELogLevel logLevel)
{
    const QString category = tr("Zelto Color Calibrator");
    if (int(logLevel) < 0 || int(logLevel) > 4)
        return;
    Core::Logging::log(logLevel, message, category);
}

void ColorCorrectionToolDlg::onImageGrabFailed(const QString& reason)
{
    // What failed, as the grab found it.
    addLogMessage(tr("The Color Calibrator got no image from the camera. %1")
                      .arg(reason.isEmpty() ? tr("No reason was given.") : reason),
                  Core::Logging::ELogLevel::Warning);
}

void ColorCorrectionToolDlg::onCameraRemoved()
{
    QMessageBox box(QMessageBox::NoIcon, tr("Color Calibrator"),
                    tr("<p>The camera has been disconnected.<br/>Reconnect the camera to the computer and open it to "
                       "continue using the Color Calibrator.</p>"),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Error_32.png")));
    box.exec();
    close();
}
