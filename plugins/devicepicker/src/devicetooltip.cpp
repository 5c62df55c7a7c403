/*
 * Turns a device description into an HTML tool tip: a bold name, then a table with a row for each
 * property that the device reports and the verbosity admits. A fixed table gives the order of the
 * rows, their labels, their levels and, for some, a function that formats the value. The small
 * public formatters adapt helpers to the one-argument form that this table calls.
 */
#include "devicetooltip.h"

#include <Sidekick/Formatting.h>
#include <Zelto/Info.h>

#include <QCoreApplication>
#include <QVector>

QString formatMACAddressWithHyphen(const char* text) { return formatMACAddress(text, "-"); }

QString formatIPConfigurationFull(const char* text) { return formatIPConfiguration(text, 0); }

QString formatFromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

namespace {

// One possible row. It appears if its level is not above the requested verbosity; a null formatter
// means the value is shown as plain UTF-8 text.
struct PropFormatEntry
{
    GenICam::gcstring propertyName;
    QString label;
    unsigned int level;
    QString (*formatter)(const char*);
};

// Stands in for QObject::tr() outside a class; translations of the labels are looked up in the
// context "QObject".
QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

} // namespace

// The table is built at each call, so the labels follow the language installed at that moment.
QString formatToolTipFromDevice(const Zelto::CDeviceInfo& info, unsigned int verbosity)
{
    // The firmware version is not a device-information property of its own;
    // the version row already shows what the transport layer reports.
    const QVector<PropFormatEntry> table = {
        {"ModelName", tr("Model Name:\t"), 0, nullptr},
        {"TLType", tr("Transport Layer:\t"), 0, nullptr},
        {"VendorName", tr("Vendor:\t\t"), 100, nullptr},
        {"SerialNumber", tr("Serial Number:\t"), 0, nullptr},
        {"DeviceVersion", tr("Version:\t\t"), 0, nullptr},
        {"XMLSource", tr("XML Source:\t"), 100, nullptr},
        {"XMLExtensionSource_1", tr("XML Source Ext 1:\t"), 100, nullptr},
        {"XMLExtensionSource_2", tr("XML Source Ext 2:\t"), 100, nullptr},
        {"XMLExtensionSource_3", tr("XML Source Ext 3:\t"), 100, nullptr},
        {"XMLExtensionSource_4", tr("XML Source Ext 4:\t"), 100, nullptr},
        {"XMLExtensionSource_5", tr("XML Source Ext 5:\t"), 100, nullptr},
        {"XMLExtensionSource_6", tr("XML Source Ext 6:\t"), 100, nullptr},
        {"XMLExtensionSource_7", tr("XML Source Ext 7:\t"), 100, nullptr},
        {"XMLExtensionSource_8", tr("XML Source Ext 8:\t"), 100, nullptr},
        {"Address", tr("IP Address:\t"), 0, nullptr},
        {"SubnetMask", tr("Subnet Mask:\t"), 0, nullptr},
        {"DefaultGateway", tr("Gateway:\t"), 100, nullptr},
        {"MacAddress", tr("MAC:\t\t"), 100, &formatMACAddressWithHyphen},
        {"Interface", tr("Host IF:\t\t"), 0, nullptr},
        {"IpConfigCurrent", tr("IP Config:\t"), 0, &formatIPConfigurationFull},
        {"DeviceGUID", tr("Device GUID:\t"), 0, nullptr},
        {"ManufacturerInfo", tr("Manuf. Info:\t"), 0, nullptr},
        {"DeviceIdx", tr("Device Index:\t"), 100, nullptr},
        {"VendorId", tr("Vendor ID:\t"), 100, nullptr},
        {"ProductId", tr("Product ID:\t"), 100, nullptr},
        {"DriverKeyName", tr("Driver Key:\t"), 100, nullptr},
        {"UsbDriverTypeName", tr("USB Driver:\t"), 100, nullptr},
    };

    const GenICam::gcstring friendly = info.GetFriendlyName();
    // The name is read as UTF-8 only for devices that IsUtf8Device() reports as such, otherwise as
    // Latin-1, in which each byte is a character.
    const QString name =
        IsUtf8Device(&info) ? QString::fromUtf8(friendly.c_str()) : QString::fromLatin1(friendly.c_str());

    QString result;
    result.reserve(512);
    // Device texts come from the camera: they are escaped so that no markup
    // of theirs reaches the rich-text tool tip.
    result += QStringLiteral("<nobr><b>%1</b></nobr><br>").arg(name.toHtmlEscaped());
    result += QStringLiteral("<table><tbody>");
    for (const PropFormatEntry& row : table) {
        // At verbosity 0, VendorName (100) is left out and ModelName (0) stays; at 100 both are
        // shown. As the levels are only 0 and 100, a verbosity of 50 gives the same rows as 0.
        if (row.level > verbosity || row.propertyName.empty())
            continue;
        GenICam::gcstring value;
        // A property that is missing or empty gives no row, so a device without a SubnetMask
        // simply has no such line.
        if (!info.GetPropertyValue(row.propertyName, value) || value.empty())
            continue;
        // The value is formatted first and escaped afterwards, so the output of the formatters is
        // escaped too.
        const QString shown = row.formatter ? row.formatter(value.c_str()) : formatFromUtf8(value.c_str());
        result += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;&nbsp;</td><td>%2</td></tr>")
                      .arg(row.label.toHtmlEscaped(), shown.toHtmlEscaped());
    }
    result += QStringLiteral("</tbody></table>");
    return result;
}
