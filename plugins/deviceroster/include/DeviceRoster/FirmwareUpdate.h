#pragma once

#include "DeviceRoster/DeviceInfo.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// What the roster offers for firmware updates: package entries, the update
// job of one camera with its progress signals, and the two enumerations the
// wizard shows by name.
namespace Plugin {
namespace DeviceRoster {
Q_NAMESPACE_EXPORT(DEVICEROSTER_EXPORT)

// How the entry's version compares with the camera's.
enum class EFirmwareUpdateDirection
{
    Upgrade = 0,
    Downgrade = 1,
    Sidegrade = 2,
    Unknown = 3
};
Q_ENUM_NS(EFirmwareUpdateDirection)

// The steps of one update; the updater's own step numbers.
enum class EFirmwareUpdateStep
{
    CheckPreconditions = 0,
    AcquireUpdateData = 1,
    FeatureWrite = 2,
    FeatureExecute = 3,
    FeatureAssert = 4,
    FileUpload = 5,
    DeviceReset = 6,
    Invalid = 7
};
Q_ENUM_NS(EFirmwareUpdateStep)

// One update held by a firmware package.
class DEVICEROSTER_EXPORT IFirmwareUpdateInfo : public QObject
{
    Q_OBJECT
public:
    explicit IFirmwareUpdateInfo(QObject* parent = nullptr) : QObject(parent) {}

    virtual QString getVersion() const = 0;
    virtual QString getDescription() const = 0;
    virtual QString getReleaseNotes() const = 0;
    virtual QString getUpdateFilename() const = 0;
};

// The update of one camera with one package entry. The camera stays open
// and held exclusively for the job's life; dropping the job gives it back
// and closes it.
class DEVICEROSTER_EXPORT IDeviceFirmwareUpdate : public QObject
{
    Q_OBJECT
public:
    explicit IDeviceFirmwareUpdate(QObject* parent = nullptr) : QObject(parent) {}

    virtual QSharedPointer<IBaseInfo> getInfoOfDeviceToUpdate() const = 0;
    virtual QSharedPointer<IFirmwareUpdateInfo> getFirmwareUpdateInfoToApply() const = 0;
    virtual EFirmwareUpdateDirection getFirmwareUpdateDirection() const = 0;
    // The camera's firmware version as last read; "<unknown>" until read.
    virtual QString getDeviceVersion() const = 0;

public Q_SLOTS:
    // Runs the update in the calling thread; the signals below come from
    // that thread while it runs.
    virtual bool apply() = 0;

Q_SIGNALS:
    void firmwareUpdateBegin(QSharedPointer<IFirmwareUpdateInfo> firmwareUpdateInfo, uint estimatedDuration);
    void firmwareUpdateProgressStepBegin(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep, uint estimatedUpdateTime,
                                         const QString& description);
    void firmwareUpdateProgressStepProgressChanged(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep,
                                                   double progressPercentDone);
    void firmwareUpdateProgressStepDone(Plugin::DeviceRoster::EFirmwareUpdateStep updateStep, uint estimatedUpdateTime);
    void firmwareUpdateDone();
    void firmwareUpdateError(const QString& errorMessage);
};

using DeviceFirmwareUpdatePtr = QSharedPointer<IDeviceFirmwareUpdate>;

} // namespace DeviceRoster
} // namespace Plugin

Q_DECLARE_METATYPE(QSharedPointer<Plugin::DeviceRoster::IFirmwareUpdateInfo>)
Q_DECLARE_METATYPE(Plugin::DeviceRoster::DeviceFirmwareUpdatePtr)
