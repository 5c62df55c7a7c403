#include "UnicastCreateDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {
// Dotted IPv4 addresses whose value is at least 256; texts on the way to
// one are intermediate.
class CIpv4Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        const int dots = input.count(QLatin1Char('.'));
        if (dots > 3)
            return Invalid;
        if (dots < 3)
            return Intermediate;
        const QStringList parts = input.split(QLatin1Char('.'));
        for (const QString& part : parts)
            if (part.trimmed().isEmpty())
                return Intermediate;
        QHostAddress address;
        if (!address.setAddress(input.trimmed()) || address.protocol() != QAbstractSocket::IPv4Protocol)
            return Invalid;
        return address.toIPv4Address() >= 256 ? Acceptable : Intermediate;
    }
};
} // namespace

CUnicastCreateDialog::CUnicastCreateDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CameraIpDialog"));
    resize(400, 120);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("vboxLayout"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_layout->addWidget(m_label);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_layout->addWidget(m_lineEdit);
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_layout->addWidget(m_buttonBox);
    m_label->setBuddy(m_lineEdit);
    setWindowTitle(QCoreApplication::translate("CameraIpDialog", "Add Remote GigE Camera"));
    m_label->setText(QCoreApplication::translate("CameraIpDialog", "Camera's IP Address:"));
    m_lineEdit->setInputMask(QString());
    m_lineEdit->setText(QString());
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
    m_lineEdit->setValidator(new CIpv4Validator(this));
}

QString CUnicastCreateDialog::ipAddress() const { return m_lineEdit->text(); }

void CUnicastCreateDialog::setIpAddress(const QString& address) { m_lineEdit->setText(address); }

void CUnicastCreateDialog::on_lineEdit_textChanged()
{
    if (QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_lineEdit->hasAcceptableInput());
}
