#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <QDialog>
#include <QValidator>

class QLineEdit;
class QLabel;
class QDialogButtonBox;

// An IPv4 address in dotted decimal form, read as the SDK reads it
// (Zelto::ParseIpAddress); "0.0.0.x" is only Intermediate. A keystroke that
// cannot lead to such an address (another character, a leading zero, a
// part of four digits or above 255, a fourth dot) is Invalid.
class WIDGETRY_EXPORT QIpAddressValidator : public QValidator
{
public:
    explicit QIpAddressValidator(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    // The address of a text in the one reading the fields and the SDK share;
    // false for anything that is not dotted decimal.
    static bool parse(const QString& text, quint32& address);
};

// A subnet mask, dotted (contiguous, 1 to 30 leading ones) or as "/n" (0 to 32).
// fixup turns "/n" into its dotted form only when that form is itself
// acceptable, so fixup and validate always agree.
class WIDGETRY_EXPORT QIpNetmaskValidator : public QValidator
{
public:
    explicit QIpNetmaskValidator(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

// A host address that suits the subnet mask of a line edit.
class WIDGETRY_EXPORT QIpAddressWithNetmaskValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(bool allowLoopbackAddress MEMBER allowLoopbackAddress)
    Q_PROPERTY(bool allowNullAddress MEMBER allowNullAddress)
    Q_PROPERTY(bool allowBroadcastAddress MEMBER allowBroadcastAddress)
    Q_PROPERTY(bool allowMulticastAddress MEMBER allowMulticastAddress)
    Q_PROPERTY(bool allowExperimentalPurposeAddress MEMBER allowExperimentalPurposeAddress)
public:
    QIpAddressWithNetmaskValidator(const QLineEdit* netmaskEdit, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

    void setAllowLoopbackAddress(bool on) { allowLoopbackAddress = on; }
    void setAllowNullAddress(bool on) { allowNullAddress = on; }
    void setAllowBroadcastAddress(bool on) { allowBroadcastAddress = on; }
    void setAllowMulticastAddress(bool on) { allowMulticastAddress = on; }
    void setAllowExperimentalPurposeAddress(bool on) { allowExperimentalPurposeAddress = on; }

private:
    const QLineEdit* netmaskEdit;
    bool allowLoopbackAddress = false;
    bool allowNullAddress = false;
    bool allowBroadcastAddress = false;
    bool allowMulticastAddress = false;
    bool allowExperimentalPurposeAddress = false;
};

// Twelve hexadecimal digits with any of the allowed separators anywhere.
class WIDGETRY_EXPORT QMacAddressValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(QString allowedSeperators READ allowedSeperators WRITE setAllowedSeperators)
public:
    explicit QMacAddressValidator(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    QString allowedSeperators() const { return seperators; }
    void setAllowedSeperators(const QString& text) { seperators = text; }

private:
    QString seperators = QStringLiteral(" :-");
};

class Ui_IpAddressWidgetClass;

// Asks for an IP address, subnet mask, default gateway and optionally a MAC address.
class WIDGETRY_EXPORT IpAddressWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress)
    Q_PROPERTY(QString subnetMask READ subnetMask WRITE setSubnetMask)
    Q_PROPERTY(QString defaultGateway READ defaultGateway WRITE setDefaultGateway)
    Q_PROPERTY(QString macAddress READ macAddress WRITE setMacAddress)
    Q_PROPERTY(bool showMacAddress READ getShowMacAddress WRITE setShowMacAddress)
    Q_PROPERTY(bool allowBroadcastAddress READ getAllowBroadcastAddress WRITE setAllowBroadcastAddress)
    Q_PROPERTY(bool allowMulticastAddress READ getAllowMulticastAddress WRITE setAllowMulticastAddress)
    Q_PROPERTY(bool allowExperiemntalPurposeAddress READ getAllowExperiemntalPurposeAddress WRITE
                   setAllowExperiemntalPurposeAddress)
public:
    explicit IpAddressWidget(QWidget* parent = nullptr);
    ~IpAddressWidget() override;

    QString ipAddress() const;
    void setIpAddress(const QString& text);
    QString subnetMask() const;
    void setSubnetMask(const QString& text);
    QString defaultGateway() const;
    void setDefaultGateway(const QString& text);
    QString macAddress() const;
    void setMacAddress(const QString& text);
    bool getShowMacAddress() const { return showMacAddress; }
    void setShowMacAddress(bool on);
    bool getAllowBroadcastAddress() const { return allowBroadcastAddress; }
    void setAllowBroadcastAddress(bool on);
    bool getAllowMulticastAddress() const { return allowMulticastAddress; }
    void setAllowMulticastAddress(bool on);
    bool getAllowExperiemntalPurposeAddress() const { return allowExperiemntalPurposeAddress; }
    void setAllowExperiemntalPurposeAddress(bool on);
    QString headerText() const;
    void setHeaderText(const QString& text);

    // The classful default mask of an address, empty from 224.0.0.0 on.
    static QString subnetFromAddress(const QString& address);

public slots:
    void accept() override;

private slots:
    void on_editMacAddress_textEdited();
    void on_editIpAddress_textEdited();
    void on_editIpAddress_editingFinished();
    void on_editNetmask_textEdited();
    void on_editNetmask_editingFinished();
    void on_editDefaultGateway_textEdited();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void enableButtons();
    static bool acceptable(const QLineEdit* edit);

    Ui_IpAddressWidgetClass* ui;
    bool netmaskEdited = false;
    bool gatewayEdited = false;
    bool showMacAddress = false;
    bool allowBroadcastAddress = false;
    bool allowMulticastAddress = false;
    bool allowExperiemntalPurposeAddress = false;
    QIpAddressWithNetmaskValidator* addressValidator;
};
