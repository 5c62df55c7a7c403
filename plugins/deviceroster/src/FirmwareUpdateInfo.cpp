/*
 * Reads the fields of a firmware package entry as Qt strings and parses version texts into four
 * numbers. The getters look into the copied record on each call, with an empty text as the default
 * for the keyed fields.
 */
#include "FirmwareUpdatable.h"

#include <sstream>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

CFirmwareUpdateInfo::CFirmwareUpdateInfo(GenApi::CFirmwareUpdateInfo info, QObject* parent)
    : IFirmwareUpdateInfo(parent), m_info(std::move(info))
{}

QString CFirmwareUpdateInfo::getVersion() const { return QString::fromUtf8(m_info.GetInfo("Version", "").c_str()); }

QString CFirmwareUpdateInfo::getDescription() const
{
    return QString::fromUtf8(m_info.GetInfo("Description", "").c_str());
}

QString CFirmwareUpdateInfo::getReleaseNotes() const
{
    return QString::fromUtf8(m_info.GetInfo("ReleaseNotes", "").c_str());
}

QString CFirmwareUpdateInfo::getUpdateFilename() const { return QString::fromUtf8(m_info.GetUpdateFilename().c_str()); }

bool parseFirmwareVersion(const QString& text, std::array<qint32, 4>& numbers)
{
    // At least one dot is needed, so "7" is refused. Nine digits per number, at most 999999999,
    // fit a qint32.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9}\\.){1,3}(\\d{1,9})?$"));
    numbers.fill(0);
    if (!pattern.match(text).hasMatch())
        return false;
    // A number, then up to three times a dot and the next number; what
    // cannot be read stays 0.
    std::istringstream stream(text.toStdString());
    stream >> numbers[0];
    // For "1.2." the read after the second dot fails and ends the loop with 1, 2, 0, 0.
    for (int i = 1; i < 4 && stream; ++i) {
        char dot = 0;
        stream >> dot;
        if (!stream)
            break;
        qint32 value = 0;
        stream >> value;
        if (!stream)
            break;
        numbers[size_t(i)] = value;
    }
    return true;
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
