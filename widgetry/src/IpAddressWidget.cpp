/*
 * Asks for an IP address with its netmask, gateway and, on request, MAC address, and keeps OK
 * disabled while the values do not fit together. Validators in the fields judge keystrokes one
 * field at a time; a separate one, attached to no field, judges the address against the netmask.
 * User edits reach the on_... slots through their object names, and these slots, like the value
 * setters, end in enableButtons, which alone decides about OK. Finishing the address may fill in
 * the mask and gateway, guarded by two flags that record what the user has typed since the dialog
 * was shown.
 */
#include "Widgetry/IpAddressWidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// A "/n" prefix length that the dotted form also accepts (1 to 30 leading ones).
bool prefixLength(const QString& text, int& bits)
{
    if (!text.startsWith(QLatin1Char('/')))
        return false;
    bool ok = false;
    bits = text.mid(1).toInt(&ok, 10);
    return ok && bits >= 1 && bits <= 30;
}

// The two ends are handled apart because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. For 24 bits: 1 << 8 is 256, less one is 255, inverted gives 0xffffff00.
quint32 maskOf(int bits) { return bits <= 0 ? 0u : bits >= 32 ? 0xffffffffu : ~((1u << (32 - bits)) - 1u); }
} // namespace

// ------------------------------------------------------------ validators

QIpNetmaskValidator::QIpNetmaskValidator(QObject* parent) : QValidator(parent) {}

// Takes either a "/n" prefix or a dotted mask whose one bits all lead. Unfinished or unusable
// masks are mostly Intermediate rather than Invalid, so the user can type on through them.
QValidator::State QIpNetmaskValidator::validate(QString& input, int& pos) const
{
    const QString simple = input.simplified();
    if (simple.startsWith(QLatin1Char('/'))) {
        int bits = 0;
        return prefixLength(simple, bits) ? Acceptable : Intermediate;
    }
    const State state = QIpAddressValidator().validate(input, pos);
    if (state != Acceptable)
        return state;
    quint32 mask = 0;
    if (!QIpAddressValidator::parse(input, mask))
        return Invalid;
    int ones = 0;
    while (ones < 32 && (mask & (0x80000000u >> ones)))
        ++ones;
    const bool contiguous = mask == maskOf(ones);
    return ones >= 1 && ones <= 30 && contiguous ? Acceptable : Intermediate;
}

void QIpNetmaskValidator::fixup(QString& input) const
{
    const QString text = input.trimmed();
    int bits = 0;
    if (text.size() <= 3 && prefixLength(text, bits))
        input = QHostAddress(maskOf(bits)).toString();
}

// Keeps a plain pointer to the netmask field and reads its current text on each validation, so the
// field must outlive the last call.
QIpAddressWithNetmaskValidator::QIpAddressWithNetmaskValidator(const QLineEdit* netmaskField, QObject* parent)
    : QValidator(parent), netmaskEdit(netmaskField)
{}

QValidator::State QIpAddressWithNetmaskValidator::validate(QString& input, int& pos) const
{
    if (input.trimmed().isEmpty())
        return allowNullAddress ? Acceptable : Intermediate;
    quint32 ip = 0;
    if (QIpAddressValidator::parse(input, ip) && ip == 0)
        return allowNullAddress ? Acceptable : Intermediate;
    const State state = QIpAddressValidator().validate(input, pos);
    if (state != Acceptable)
        return state;
    // From here on ip holds the parsed address, since the check above accepts only text that parse
    // can read. Loopback is decided outright, before the netmask is looked at.
    if ((ip >> 24) == 127)
        return allowLoopbackAddress ? Acceptable : Intermediate;
    if (ip >= 0xe0000000u && ip <= 0xefffffffu && !allowMulticastAddress)
        return Intermediate;
    if (ip >= 0xf0000000u && !allowExperimentalPurposeAddress)
        return Intermediate;
    if (ip == 0xffffffffu && !allowBroadcastAddress)
        return Intermediate;
    if (!netmaskEdit)
        return Acceptable;
    // validate takes its text by reference and may change it, so it gets a copy. An address cannot
    // be Acceptable here until the mask is.
    QString maskText = netmaskEdit->text();
    int maskPos = 0;
    if (QIpNetmaskValidator().validate(maskText, maskPos) != Acceptable)
        return Intermediate;
    if (!allowBroadcastAddress) {
        quint32 mask = 0;
        QIpAddressValidator::parse(maskText, mask);
        if (ip == (ip & mask) || ip == (ip | ~mask))
            return Intermediate;
    }
    return Acceptable;
}

QMacAddressValidator::QMacAddressValidator(QObject* parent) : QValidator(parent) {}

// Counts hex digits and ignores where the separators stand or how many there are; twelve digits
// make an address. Empty text is Acceptable, so the MAC address is optional even when its field is
// shown. On a foreign character, pos is left pointing at it.
QValidator::State QMacAddressValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return Acceptable;
    int digits = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (hex)
            ++digits;
        else if (!seperators.contains(c)) {
            pos = i;
            return Invalid;
        }
    }
    if (digits < 12)
        return Intermediate;
    return digits == 12 ? Acceptable : Invalid;
}

// ------------------------------------------------------------ the dialog's form

class Ui_IpAddressWidgetClass
{
public:
    // The dialog owns these objects through Qt's parent links. Deleting this struct frees only the
    // pointers, which are unset until setupUi has run.
    QVBoxLayout* vboxLayout;
    QLabel* labelHeader;
    QGridLayout* gridLayout;
    QLabel* labelMacAddress;
    QLineEdit* editMacAddress;
    QLabel* labelIpAddress;
    QLineEdit* editIpAddress;
    QLabel* labelNetmask;
    QLineEdit* editNetmask;
    QLabel* labelDefaultGateway;
    QLineEdit* editDefaultGateway;
    QFrame* line;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("IpAddressWidgetClass"));
        dialog->resize(295, 240);
        dialog->setMinimumSize(295, 340);
        dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
        vboxLayout = new QVBoxLayout(dialog);
        vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
        vboxLayout->setSpacing(10);
        vboxLayout->setContentsMargins(11, 11, 11, 11);
        labelHeader = new QLabel(dialog);
        labelHeader->setObjectName(QStringLiteral("labelHeader"));
        labelHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labelHeader->setWordWrap(true);
        vboxLayout->addWidget(labelHeader, 1);
        gridLayout = new QGridLayout;
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // Builds one label and field pair and stores both through the reference parameters. The
        // buddy link lets the "&" letter in the label's text move the focus to the field.
        const auto row = [&](int r, QLabel*& label, const char* labelName, QLineEdit*& edit, const char* editName,
                             int maxLength) {
            label = new QLabel(dialog);
            label->setObjectName(QString::fromLatin1(labelName));
            label->setTextFormat(Qt::PlainText);
            edit = new QLineEdit(dialog);
            edit->setObjectName(QString::fromLatin1(editName));
            edit->setMaxLength(maxLength);
            edit->setMinimumWidth(110);
            edit->setMaximumWidth(110);
            label->setBuddy(edit);
            gridLayout->addWidget(label, r, 0);
            gridLayout->addWidget(edit, r, 1);
            if (r < 2)
                gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), r, 2);
        };
        row(0, labelMacAddress, "labelMacAddress", editMacAddress, "editMacAddress", 17);
        row(1, labelIpAddress, "labelIpAddress", editIpAddress, "editIpAddress", 16);
        row(2, labelNetmask, "labelNetmask", editNetmask, "editNetmask", 16);
        row(3, labelDefaultGateway, "labelDefaultGateway", editDefaultGateway, "editDefaultGateway", 16);
        vboxLayout->addLayout(gridLayout, 1);
        line = new QFrame(dialog);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        vboxLayout->addWidget(line, 1);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttonBox->setSizePolicy(QSizePolicy::Expanding, buttonBox->sizePolicy().verticalPolicy());
        buttonBox->setMinimumHeight(18);
        vboxLayout->addWidget(buttonBox, 1);
        QWidget::setTabOrder(editMacAddress, editIpAddress);
        QWidget::setTabOrder(editIpAddress, editNetmask);
        QWidget::setTabOrder(editNetmask, editDefaultGateway);
        dialog->setWindowTitle(QCoreApplication::translate("IpAddressWidgetClass", "IP Address"));
        labelHeader->setText(QCoreApplication::translate("IpAddressWidgetClass", "Please specify an IP address."));
        labelMacAddress->setText(QCoreApplication::translate("IpAddressWidgetClass", "&MAC Address:"));
        labelIpAddress->setText(QCoreApplication::translate("IpAddressWidgetClass", "IP &Address:"));
        labelNetmask->setText(QCoreApplication::translate("IpAddressWidgetClass", "&Subnet Mask:"));
        labelDefaultGateway->setText(QCoreApplication::translate("IpAddressWidgetClass", "Default &Gateway:"));
        // Connects slots named on_<object name>_<signal>, so it must follow the creation and
        // naming of the fields. Renaming a field or a slot on one side only silently breaks the
        // link.
        QMetaObject::connectSlotsByName(dialog);
    }
};

// ------------------------------------------------------------ IpAddressWidget

IpAddressWidget::IpAddressWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), ui(new Ui_IpAddressWidgetClass)
{
    ui->setupUi(this);
    ui->editMacAddress->setValidator(new QMacAddressValidator(this));
    // The field gets the plain check on purpose of order: QLineEdit signals editingFinished only
    // for acceptable text, and the netmask-aware check would refuse any ordinary address while the
    // mask is empty, so the mask would never be filled in from it.
    ui->editIpAddress->setValidator(new QIpAddressValidator(this));
    ui->editNetmask->setValidator(new QIpNetmaskValidator(this));
    auto* gateway = new QIpAddressWithNetmaskValidator(ui->editNetmask, this);
    gateway->setAllowNullAddress(true);
    ui->editDefaultGateway->setValidator(gateway);
    // Has no parent, so the destructor deletes it. Only enableButtons consults it.
    addressValidator = new QIpAddressWithNetmaskValidator(ui->editNetmask, nullptr);
    addressValidator->setAllowBroadcastAddress(allowBroadcastAddress);
    addressValidator->setAllowMulticastAddress(allowMulticastAddress);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &IpAddressWidget::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &IpAddressWidget::reject);
}

IpAddressWidget::~IpAddressWidget()
{
    delete addressValidator;
    delete ui;
}

QString IpAddressWidget::ipAddress() const { return ui->editIpAddress->text(); }
QString IpAddressWidget::subnetMask() const { return ui->editNetmask->text(); }
QString IpAddressWidget::defaultGateway() const { return ui->editDefaultGateway->text(); }
QString IpAddressWidget::macAddress() const { return ui->editMacAddress->text(); }
QString IpAddressWidget::headerText() const { return ui->labelHeader->text(); }
void IpAddressWidget::setHeaderText(const QString& text) { ui->labelHeader->setText(text); }

// setText does not emit textEdited, so in this and the following setters OK has to be refreshed by
// hand, and the value does not count as typed by the user.
void IpAddressWidget::setIpAddress(const QString& text)
{
    ui->editIpAddress->setText(text);
    enableButtons();
}

void IpAddressWidget::setSubnetMask(const QString& text)
{
    ui->editNetmask->setText(text);
    enableButtons();
}

void IpAddressWidget::setDefaultGateway(const QString& text)
{
    ui->editDefaultGateway->setText(text);
    enableButtons();
}

void IpAddressWidget::setMacAddress(const QString& text)
{
    ui->editMacAddress->setText(text);
    enableButtons();
}

// A hidden MAC field is left out of the OK decision, so its content cannot block the dialog.
void IpAddressWidget::setShowMacAddress(bool on)
{
    showMacAddress = on;
    ui->labelMacAddress->setVisible(on);
    ui->editMacAddress->setVisible(on);
    enableButtons();
}

// Applies to the address, not to the gateway, whose validator has its own flags. OK is not
// re-evaluated here; showEvent does so when the dialog opens.
void IpAddressWidget::setAllowBroadcastAddress(bool on)
{
    allowBroadcastAddress = on;
    addressValidator->setAllowBroadcastAddress(on);
}

void IpAddressWidget::setAllowMulticastAddress(bool on)
{
    allowMulticastAddress = on;
    addressValidator->setAllowMulticastAddress(on);
}

void IpAddressWidget::setAllowExperiemntalPurposeAddress(bool on)
{
    allowExperiemntalPurposeAddress = on;
    addressValidator->setAllowExperimentalPurposeAddress(on);
}

bool IpAddressWidget::acceptable(const QLineEdit* edit)
{
    if (!edit->validator())
        return true;
    QString text = edit->text();
    int pos = 0;
    return edit->validator()->validate(text, pos) == QValidator::Acceptable;
}

// The address goes through addressValidator instead of its field's own validator, so a change of
// the mask can also enable or disable OK. As default button, OK answers the Return key only while
// it is enabled.
void IpAddressWidget::enableButtons()
{
    QString ip = ui->editIpAddress->text();
    int pos = 0;
    const bool ok = (!showMacAddress || acceptable(ui->editMacAddress)) && acceptable(ui->editNetmask)
        && acceptable(ui->editDefaultGateway) && addressValidator->validate(ip, pos) == QValidator::Acceptable;
    QPushButton* button = ui->buttonBox->button(QDialogButtonBox::Ok);
    button->setEnabled(ok);
    button->setDefault(ok);
}

QString IpAddressWidget::subnetFromAddress(const QString& address)
{
    quint32 ip = 0;
    QIpAddressValidator::parse(address, ip);
    if ((ip & 0x80000000u) == 0)
        return QStringLiteral("255.0.0.0");
    if ((ip & 0xc0000000u) == 0x80000000u)
        return QStringLiteral("255.255.0.0");
    if ((ip & 0xe0000000u) == 0xc0000000u)
        return QStringLiteral("255.255.255.0");
    return QString();
}

// Offers a mask and a gateway without overriding the user: the mask is set only if it is empty and
// was not typed in, the gateway only under the same conditions.
void IpAddressWidget::on_editIpAddress_editingFinished()
{
    const QString mask = subnetFromAddress(ui->editIpAddress->text());
    bool filled = false;
    if (!mask.isEmpty() && !netmaskEdited && ui->editNetmask->text().isEmpty()) {
        ui->editNetmask->setText(mask);
        filled = true;
    }
    if (gatewayEdited) {
        if (filled)
            enableButtons();
        return;
    }
    if (ui->editDefaultGateway->text().isEmpty()) {
        ui->editDefaultGateway->setText(QStringLiteral("0.0.0.0"));
        enableButtons();
    } else if (filled) {
        enableButtons();
    }
}

void IpAddressWidget::on_editNetmask_editingFinished()
{
    auto* validator = dynamic_cast<const QIpNetmaskValidator*>(ui->editNetmask->validator());
    if (!validator)
        return;
    QString text = ui->editNetmask->text();
    // Called explicitly because QLineEdit applies fixup only to text its validator does not
    // accept, and "/24" is already Acceptable.
    validator->fixup(text);
    if (text != ui->editNetmask->text()) {
        ui->editNetmask->setText(text);
        enableButtons();
    }
}

void IpAddressWidget::on_editNetmask_textEdited()
{
    netmaskEdited = true;
    enableButtons();
}

void IpAddressWidget::on_editDefaultGateway_textEdited()
{
    gatewayEdited = true;
    enableButtons();
}

void IpAddressWidget::on_editIpAddress_textEdited() { enableButtons(); }
void IpAddressWidget::on_editMacAddress_textEdited() { enableButtons(); }

// Each showing starts with both fields counted as untouched, so a reused dialog can fill in empty
// ones again. Values left from before stay, as only empty fields are filled.
void IpAddressWidget::showEvent(QShowEvent* event)
{
    netmaskEdited = false;
    gatewayEdited = false;
    enableButtons();
    QDialog::showEvent(event);
}

void IpAddressWidget::accept()
{
    if (ui->editDefaultGateway->text().isEmpty())
        ui->editDefaultGateway->setText(QStringLiteral("0.0.0.0"));
    QDialog::accept();
}
