#pragma once

#include "DeviceRoster/FirmwareUpdate.h"

#include <GenApi/FirmwareUpdate.h>

#include <QObject>
#include <QRegularExpression>
#include <QString>

#include <array>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// What the firmware service and jobs ask of a camera object.
class IFirmwareUpdatable
{
public:
    virtual ~IFirmwareUpdatable() = default;
    // Applies the entry to the open camera that does not grab; false when it
    // cannot or when the camera is not open afterwards. text, when not
    // empty, is the updater's option.
    virtual bool applyFirmwareUpdate(const GenApi::CFirmwareUpdateInfo& info,
                                     GenApi::IFirmwareUpdateProgressObserver* observer, const QString& text) = 0;
    // False when the open camera could not be asked; matches tells whether
    // the entry fits it.
    virtual bool matchesFirmwareUpdate(const GenApi::CFirmwareUpdateInfo& info, bool& matches) = 0;
};

// A package entry as the roster hands it out: a copy of the updater's record.
class CFirmwareUpdateInfo : public IFirmwareUpdateInfo
{
    Q_OBJECT
public:
    explicit CFirmwareUpdateInfo(GenApi::CFirmwareUpdateInfo info, QObject* parent = nullptr);

    QString getVersion() const override;
    QString getDescription() const override;
    QString getReleaseNotes() const override;
    QString getUpdateFilename() const override;
    const GenApi::CFirmwareUpdateInfo& getGenApiFirmwareUpdateInfo() const { return m_info; }

private:
    const GenApi::CFirmwareUpdateInfo m_info;
};

// Firmware versions of one to four dot-separated numbers ("1.2", "1.2.3.4",
// "1."): true and the four numbers (missing ones 0) when the text is one.
bool parseFirmwareVersion(const QString& text, std::array<qint32, 4>& numbers);

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin

Q_DECLARE_INTERFACE(Plugin::DeviceRoster::Internal::IFirmwareUpdatable, "IFirmwareUpdatable")
