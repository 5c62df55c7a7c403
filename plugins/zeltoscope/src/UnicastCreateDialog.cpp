#include "UnicastCreateDialog.h"

#include <Widgetry/IpAddressWidget.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    m_lineEdit->setValidator(new QIpAddressValidator(this));
}

QString CUnicastCreateDialog::ipAddress() const { return m_lineEdit->text(); }

void CUnicastCreateDialog::setIpAddress(const QString& address) { m_lineEdit->setText(address); }

void CUnicastCreateDialog::on_lineEdit_textChanged()
{
    if (QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_lineEdit->hasAcceptableInput());
}
