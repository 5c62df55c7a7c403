/*
 * Asks for a remote camera's IPv4 address and enables Ok only for an address that is complete and
 * not refused. Every text change runs on_lineEdit_textChanged(), which stores its findings in
 * members; showHint() turns them into the one line under the field. A key refused by the validator
 * changes no text, so it reaches showHint() by a path of its own.
 */
#include "UnicastCreateDialog.h"

#include <DeviceRoster/Services.h>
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
    // A name set earlier is kept; the fallback equals the translation context used below.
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
    // Connects on_lineEdit_textChanged() by its name: the slot is found through the child's object
    // name "lineEdit", so the child must exist and be named by now. Renaming either one breaks the
    // check without a compile error.
    QMetaObject::connectSlotsByName(this);
    // The validator holds back impossible keystrokes and also decides what hasAcceptableInput()
    // answers in the text check.
    m_lineEdit->setValidator(new QIpAddressValidator(this));
    // Whenever Ok is off for a text, the line under the field says why; so
    // does a keystroke the validator refused, which leaves the text as it
    // was, or the user takes the shorter address for the one typed.
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setWordWrap(true);
    m_hint->hide();
    // Placed just above the buttons. The label has to exist before the first text change, as
    // showHint() uses it without a test.
    m_layout->insertWidget(m_layout->indexOf(m_buttonBox), m_hint);
    // Told while the field still holds the refused text: the check of the
    // text it keeps stands as the last change made it.
    connect(m_lineEdit, &QLineEdit::inputRejected, this, [this] {
        m_keyRefused = true;
        showHint();
    });
}

// Returns the text as it stands, complete or not; the check shows in the state of the Ok button.
QString CUnicastCreateDialog::ipAddress() const { return m_lineEdit->text(); }

// A text that differs from the present one emits textChanged, so a preset address passes the same
// check as a typed one.
void CUnicastCreateDialog::setIpAddress(const QString& address) { m_lineEdit->setText(address); }

void CUnicastCreateDialog::on_lineEdit_textChanged()
{
    const QString text = m_lineEdit->text();
    m_empty = text.isEmpty();
    m_whole = m_lineEdit->hasAcceptableInput();
    quint32 address = 0;
    m_read = QIpAddressValidator::parse(text, address);
    // The parsed number is judged only for a complete address. An empty answer means there is no
    // objection, and Ok depends on that below.
    m_refusal = m_whole ? Plugin::DeviceRoster::remoteCameraAddressRefusal(address) : QString();
    if (QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_whole && m_refusal.isEmpty());
    // A refused key is told until the user starts over.
    if (m_empty)
        m_keyRefused = false;
    showHint();
}

void CUnicastCreateDialog::showHint()
{
    // One reason is shown, the first that applies. A refusal of the complete address outranks an
    // earlier refused key, since it is what keeps Ok off now. Next comes a text that parses but
    // that the validator does not accept, then any other unfinished text. An empty field with no
    // refused key gets no hint.
    QString hint;
    if (!m_refusal.isEmpty())
        hint = m_refusal;
    else if (m_keyRefused)
        hint = QCoreApplication::translate(
            "CameraIpDialog", "That key was refused: an IPv4 address is four numbers from 0 to 255 separated by dots.");
    else if (!m_whole && m_read)
        hint = QCoreApplication::translate("CameraIpDialog",
                                           "An address from 0.0.0.0 to 0.0.0.255 is no camera's address.");
    else if (!m_whole && !m_empty)
        hint = QCoreApplication::translate(
            "CameraIpDialog",
            "Ok waits for a whole address: four numbers from 0 to 255 separated by dots, for example 192.168.1.10.");
    m_hint->setText(hint);
    m_hint->setVisible(!hint.isEmpty());
    if (!hint.isEmpty()) {
        // The hint wraps, so the height needed depends on the width. The dialog only grows: at 400
        // by 120 with 150 needed it becomes 400 by 150, and it keeps that height when the hint
        // goes, so it does not jump while the user types.
        const int needed = m_layout->totalHeightForWidth(width());
        if (needed > height())
            resize(width(), needed);
    }
}
