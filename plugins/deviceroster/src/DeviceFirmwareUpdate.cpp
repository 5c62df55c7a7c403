/*
 * Runs one firmware update job on a camera that was opened exclusively beforehand. The constructor
 * takes the GenApi record out of the package entry, reads the camera's version and derives the
 * direction from both. apply() hands the record to the camera with this object as the progress
 * observer, and the callbacks pass each report on as a Qt signal. Afterwards the version and
 * direction are read anew, and the destructor gives the camera back to the roster.
 */
#include "DeviceFirmwareUpdate.h"

#include "DeviceRoster.h"
#include "FirmwareUpdatable.h"

#include <Tunables/ParameterName.h>

#include <mutex>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

CDeviceFirmwareUpdate::CDeviceFirmwareUpdate(QPointer<CDeviceRoster> roster, QSharedPointer<ICamera> camera,
                                             QSharedPointer<IFirmwareUpdateInfo> entry, QObject* parent)
    : IDeviceFirmwareUpdate(parent), m_roster(roster), m_camera(std::move(camera)), m_entry(std::move(entry))
{
    // An entry of another class leaves m_record default constructed; the validity test in the
    // refresh below covers that case.
    if (auto* info = qobject_cast<CFirmwareUpdateInfo*>(m_entry.data()))
        m_record = info->getGenApiFirmwareUpdateInfo();
    updateFirmwareVersionAndFirmwareUpdateDirection();
    // One registration per process is enough; it lets firmwareUpdateBegin carry the entry across a
    // queued connection.
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<QSharedPointer<IFirmwareUpdateInfo>>();
        qRegisterMetaType<QSharedPointer<IFirmwareUpdateInfo>>("QSharedPointer<IFirmwareUpdateInfo>");
    });
}

CDeviceFirmwareUpdate::~CDeviceFirmwareUpdate()
{
    // The roster pointer turns null once the roster is destroyed, and then there is nobody to
    // return the camera to. The camera is unlocked first and closed only if it is still open.
    if (m_roster && m_camera) {
        m_roster->unlock(m_camera);
        if (m_roster->isDeviceOpen(m_camera->getInfo()))
            m_roster->closeDevice(m_camera->getInfo());
    }
}

QSharedPointer<IBaseInfo> CDeviceFirmwareUpdate::getInfoOfDeviceToUpdate() const
{
    return m_camera ? m_camera->getInfo() : QSharedPointer<IBaseInfo>();
}

QSharedPointer<IFirmwareUpdateInfo> CDeviceFirmwareUpdate::getFirmwareUpdateInfoToApply() const { return m_entry; }

EFirmwareUpdateDirection CDeviceFirmwareUpdate::getFirmwareUpdateDirection() const { return m_direction; }

QString CDeviceFirmwareUpdate::getDeviceVersion() const { return m_deviceVersion; }

// Compares the four numbers from left to right as numbers, not as text. With device {1, 2, 0, 0}
// and entry {1, 10, 0, 0}, 2 is less than 10 and the result is Upgrade, while a text comparison
// would put 10 before 2.
EFirmwareUpdateDirection CDeviceFirmwareUpdate::directionOf(const QString& deviceVersion, const QString& entryVersion)
{
    std::array<qint32, 4> device{}, entry{};
    if (parseFirmwareVersion(deviceVersion, device) && parseFirmwareVersion(entryVersion, entry)) {
        if (device == entry)
            return EFirmwareUpdateDirection::Sidegrade;
        return device < entry ? EFirmwareUpdateDirection::Upgrade : EFirmwareUpdateDirection::Downgrade;
    }
    // If either text cannot be parsed there is no order between them; only equal texts still give
    // an answer.
    return deviceVersion == entryVersion ? EFirmwareUpdateDirection::Sidegrade : EFirmwareUpdateDirection::Unknown;
}

void CDeviceFirmwareUpdate::updateFirmwareVersionAndFirmwareUpdateDirection()
{
    // Both values are reset first, so every early return leaves them unknown instead of showing
    // those of an earlier read.
    m_direction = EFirmwareUpdateDirection::Unknown;
    m_deviceVersion = QStringLiteral("<unknown>");
    if (!m_entry || !m_record.IsValid() || !m_camera || !m_camera->isOpen())
        return;
    try {
        auto parameter =
            m_camera->getTunables()->get(Tunables::StringParameterName(QStringLiteral("DeviceFirmwareVersion")));
        if (!parameter || !parameter->isReadable())
            return;
        // The record picks the version out of the camera's full DeviceFirmwareVersion text, so
        // that it can be compared with the entry's version.
        m_deviceVersion = QString::fromUtf8(
            m_record.ExtractVersionFromDeviceFirmwareVersion(parameter->getValue().toUtf8().constData()).c_str());
        m_direction = directionOf(m_deviceVersion, m_entry->getVersion());
    } catch (...) {
        m_direction = EFirmwareUpdateDirection::Unknown;
    }
}

bool CDeviceFirmwareUpdate::apply()
{
    bool result = false;
    // Asks for the interface instead of the concrete camera class; a camera without it makes
    // apply() return false.
    auto* updatable = m_camera ? qobject_cast<IFirmwareUpdatable*>(m_camera.data()) : nullptr;
    if (updatable) {
        try {
            result = updatable->applyFirmwareUpdate(m_record, this, QString());
        } catch (...) {
            result = false;
        }
    }
    // Also runs after a failure, because the camera may by then report another version or be
    // closed, which gives unknown.
    updateFirmwareVersionAndFirmwareUpdateDirection();
    return result;
}

void CDeviceFirmwareUpdate::OnFirmwareUpdateBegin(const GenApi::CFirmwareUpdateInfo&, unsigned estimatedDuration)
{
    // Sends the job's own entry, not the updater's record, so receivers get the same object as
    // from getFirmwareUpdateInfoToApply.
    emit firmwareUpdateBegin(m_entry, estimatedDuration);
}

void CDeviceFirmwareUpdate::OnFirmwareUpdateProgressStepBegin(GenApi::EFirmwareUpdateProgressStepType step,
                                                              unsigned estimatedTime, const char* description)
{
    // The step is converted by its numeric value, so both enumerations must keep the same
    // numbering. A null description becomes an empty string.
    emit firmwareUpdateProgressStepBegin(EFirmwareUpdateStep(step), estimatedTime,
                                         description ? QString::fromUtf8(description) : QString());
}

void CDeviceFirmwareUpdate::OnFirmwareUpdateProgressStepPartialProgress(GenApi::EFirmwareUpdateProgressStepType step,
                                                                        double percentDone)
{
    emit firmwareUpdateProgressStepProgressChanged(EFirmwareUpdateStep(step), percentDone);
}

void CDeviceFirmwareUpdate::OnFirmwareUpdateProgressStepEnd(GenApi::EFirmwareUpdateProgressStepType step,
                                                            unsigned estimatedTime)
{
    emit firmwareUpdateProgressStepDone(EFirmwareUpdateStep(step), estimatedTime);
}

void CDeviceFirmwareUpdate::OnFirmwareUpdateEnd() { emit firmwareUpdateDone(); }

void CDeviceFirmwareUpdate::OnFirmwareUpdateError(const GenICam::GenericException& error)
{
    emit firmwareUpdateError(QString::fromUtf8(error.GetDescription()));
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
