/*
 * Joins two roles in one object: to the application it is an update job with signals, to the
 * updater it is the observer of the progress. It shares ownership of the camera and the entry but
 * only watches the roster, which may go away first. The direction and the device version are
 * cached together, at construction and again after each apply(), so the getters never talk to the
 * camera.
 */
#pragma once

#include "DeviceRoster/Device.h"
#include "DeviceRoster/FirmwareUpdate.h"

#include <GenApi/FirmwareUpdate.h>

#include <QPointer>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

class CDeviceRoster;

// The update of one camera with one package entry; it turns the updater's
// progress into its signals. The camera is open and held exclusively for
// the job's whole life.
class CDeviceFirmwareUpdate
    : public IDeviceFirmwareUpdate
    , public GenApi::IFirmwareUpdateProgressObserver
{
    Q_OBJECT
public:
    // Expects a camera that is already open and locked, and takes over the duty of releasing it.
    // If the constructor throws, the destructor does not run and the creator has to release the
    // camera.
    CDeviceFirmwareUpdate(QPointer<CDeviceRoster> roster, QSharedPointer<ICamera> camera,
                          QSharedPointer<IFirmwareUpdateInfo> entry, QObject* parent = nullptr);
    ~CDeviceFirmwareUpdate() override;

    QSharedPointer<IBaseInfo> getInfoOfDeviceToUpdate() const override;
    QSharedPointer<IFirmwareUpdateInfo> getFirmwareUpdateInfoToApply() const override;
    EFirmwareUpdateDirection getFirmwareUpdateDirection() const override;
    QString getDeviceVersion() const override;

    // The direction from two version texts.
    static EFirmwareUpdateDirection directionOf(const QString& deviceVersion, const QString& entryVersion);

public Q_SLOTS:
    bool apply() override;

private:
    // Private, since the updater reaches these callbacks through the observer interface that
    // apply() passes on.
    void OnFirmwareUpdateBegin(const GenApi::CFirmwareUpdateInfo& info, unsigned estimatedDuration) override;
    void OnFirmwareUpdateProgressStepBegin(GenApi::EFirmwareUpdateProgressStepType step, unsigned estimatedTime,
                                           const char* description) override;
    void OnFirmwareUpdateProgressStepPartialProgress(GenApi::EFirmwareUpdateProgressStepType step,
                                                     double percentDone) override;
    void OnFirmwareUpdateProgressStepEnd(GenApi::EFirmwareUpdateProgressStepType step, unsigned estimatedTime) override;
    void OnFirmwareUpdateEnd() override;
    void OnFirmwareUpdateError(const GenICam::GenericException& error) override;

    void updateFirmwareVersionAndFirmwareUpdateDirection();

    QPointer<CDeviceRoster> m_roster;
    QSharedPointer<ICamera> m_camera;
    QSharedPointer<IFirmwareUpdateInfo> m_entry;
    // The job's own copy of the record; it stays default constructed if the entry is not a
    // CFirmwareUpdateInfo.
    GenApi::CFirmwareUpdateInfo m_record;
    EFirmwareUpdateDirection m_direction = EFirmwareUpdateDirection::Unknown;
    QString m_deviceVersion = QStringLiteral("<unknown>");
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
