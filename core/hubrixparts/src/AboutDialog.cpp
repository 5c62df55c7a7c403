/*
 * Creates the dialog once and keeps the values behind its text. The public methods forward to the
 * implementation object: each setter stores its value and rebuilds the whole label from the
 * template, so the setters work in either order.
 */
#include "Hubrixparts/AboutDialog.h"

#include "ui_AboutDialog.h"

#include <QCoreApplication>
#include <QDialog>

class AboutDialogImpl
{
public:
    explicit AboutDialogImpl(QWidget* parent)
        : m_copyrightTimeRange(QStringLiteral("2009-2026"))
        , m_labelTemplate(QCoreApplication::translate(
              "AboutDialog", "<p style=\"font-size:14pt\"><b>%1</b></p><p>%2</p><p>Copyright &copy; %3 %4</p>"))
        , m_dialog(new QDialog(parent))
        , m_ui(new Ui_AboutDialog)
    {
        m_ui->setupUi(m_dialog);
        // Must follow setupUi, which creates the label and leaves the raw template in it.
        updateLabel();
        m_dialog->setWindowTitle(
            QCoreApplication::translate("QObject", "About %1").arg(QCoreApplication::applicationName()));
        // Replaces the whole set of flags, which leaves out the maximize and context help buttons.
        m_dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                 | Qt::WindowCloseButtonHint);
        // Overrides the open size limits from setupUi, so it has to come after it.
        m_dialog->setFixedSize(500, 310);
    }

    virtual ~AboutDialogImpl()
    {
        // Frees only the struct of pointers; the widgets belong to the dialog.
        delete m_ui;
        m_dialog->deleteLater();
    }

    void updateLabel()
    {
        // One multi-argument replacement: placeholders inside the values stay as they are.
        m_ui->informationLabel->setText(m_labelTemplate.arg(QCoreApplication::applicationName(), m_productVersion,
                                                            m_copyrightTimeRange,
                                                            QCoreApplication::organizationName()));
    }

    QString m_productVersion;
    QString m_copyrightTimeRange;
    QString m_labelTemplate;
    QDialog* m_dialog;
    Ui_AboutDialog* m_ui;
};

AboutDialog::AboutDialog(QWidget* parent) : d(new AboutDialogImpl(parent)) {}

AboutDialog::~AboutDialog() { delete d; }

void AboutDialog::setProductVersion(const QString& version)
{
    d->m_productVersion = version;
    d->updateLabel();
}

void AboutDialog::setCopyrightTimeRange(const QString& range)
{
    d->m_copyrightTimeRange = range;
    d->updateLabel();
}

void AboutDialog::exec() { d->m_dialog->exec(); }
