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
    // A keystroke the validator refuses leaves the text as it was: say why,
    // or the user takes the shorter address for the one typed.
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setWordWrap(true);
    m_hint->hide();
    m_layout->insertWidget(m_layout->indexOf(m_buttonBox), m_hint);
    connect(m_lineEdit, &QLineEdit::inputRejected, this, [this] {
        m_hint->setText(QCoreApplication::translate(
            "CameraIpDialog",
            "That key was refused: an IPv4 address is four numbers from 0 to 255 separated by dots."));
        m_hint->show();
        const int needed = m_layout->totalHeightForWidth(width());
        if (needed > height())
            resize(width(), needed);
    });
    // It stays while the text is what the refusal left, until the user
    // starts over.
    connect(m_lineEdit, &QLineEdit::textChanged, m_hint, [this](const QString& text) {
        if (text.isEmpty())
            m_hint->hide();
    });
}

QString CUnicastCreateDialog::ipAddress() const { return m_lineEdit->text(); }

void CUnicastCreateDialog::setIpAddress(const QString& address) { m_lineEdit->setText(address); }

void CUnicastCreateDialog::on_lineEdit_textChanged()
{
    if (QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_lineEdit->hasAcceptableInput());
}
