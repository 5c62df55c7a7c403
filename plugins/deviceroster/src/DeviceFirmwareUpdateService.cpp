// The firmware update service: packages, matching and update jobs.
#include "DeviceFirmwareUpdate.h"
#include "DeviceInfoImpl.h"
#include "DeviceRoster.h"
#include "FirmwareUpdatable.h"
#include "ServicesImpl.h"

#include <Utils/Exceptions.h>

#include <algorithm>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

namespace {

// Wraps each record as the updater reads it and keeps them in reading order, which is the order
// getUpdates returns.
class CFirmwareUpdateInfoCollector : public GenApi::IFirmwareUpdateInfoCollector
{
public:
    bool OnUpdateRead(const GenApi::CFirmwareUpdateInfo& info) override
    {
        m_infos.append(QSharedPointer<IFirmwareUpdateInfo>(new CFirmwareUpdateInfo(info)));
        return true;
    }
    QVector<QSharedPointer<IFirmwareUpdateInfo>> m_infos;
};

// Keeps the parsed numbers beside the entry, so a version is parsed once and not at every
// comparison of the sort.
struct InfoSortHelper
{
    std::array<qint32, 4> numbers{};
    QSharedPointer<IFirmwareUpdateInfo> info;
};

// Infos that are not a CCameraInfo are passed over silently, so callers need not test the type
// first.
void setErrorStringHelper(const QSharedPointer<IBaseInfo>& info, const char* text)
{
    if (auto* camera = dynamic_cast<CCameraInfo*>(info.data()))
        camera->setErrorString(QString::fromLatin1(text));
}

// Translates SDK exceptions into the application's own, so callers of the service need not know
// the GenICam types. The first matching test wins and dynamic_cast also accepts derived classes,
// so a new test for a derived type must come before that of its base. The last throw catches
// everything left over, which is what keeps the noreturn promise.
[[noreturn]] void rethrow(const GenICam::GenericException& e)
{
    const QString message = QString::fromUtf8(e.GetDescription());
    if (dynamic_cast<const GenICam::FormatException*>(&e))
        throw Core::Exception::FormatException(message);
    if (dynamic_cast<const GenICam::FileNotFoundException*>(&e))
        throw Core::Exception::FileNotFoundException(message);
    if (dynamic_cast<const GenICam::FileIOException*>(&e))
        throw Core::Exception::FileIOException(message);
    if (dynamic_cast<const GenICam::InvalidArgumentException*>(&e))
        throw Core::Exception::ArgumentException(message);
    if (dynamic_cast<const GenICam::OutOfRangeException*>(&e))
        throw Core::Exception::ArgumentOutOfRangeException(message);
    if (dynamic_cast<const GenICam::AccessException*>(&e) || dynamic_cast<const GenICam::LogicalErrorException*>(&e))
        throw Core::Exception::InvalidOperationException(message);
    if (dynamic_cast<const GenICam::TimeoutException*>(&e))
        throw Core::Exception::TimeoutException(message);
    if (dynamic_cast<const GenICam::BadAllocException*>(&e))
        throw Core::Exception::BadAllocException(message);
    if (dynamic_cast<const GenICam::RuntimeException*>(&e))
        throw Core::Exception::RuntimeException(message);
    throw Core::Exception::BaseException(message);
}

} // namespace

QVector<QSharedPointer<IFirmwareUpdateInfo>> CDeviceFirmwareUpdateService::getUpdates(const QString& filePath,
                                                                                      const QString& text)
{
    CFirmwareUpdateInfoCollector collector;
    try {
        GenApi::CFirmwareUpdater updater;
        const GenICam::gcstring path(filePath.toUtf8().constData());
        // Must outlive the call below, which gets a bare pointer into it; an empty text is passed
        // as null instead.
        const QByteArray option = text.toUtf8();
        updater.ReadFirmwareUpdateInfos(path, collector, text.isEmpty() ? nullptr : option.constData());
    } catch (const GenICam::GenericException& e) {
        // Does not return, so entries collected before the failure are dropped and the caller gets
        // only the exception.
        rethrow(e);
    }
    return collector.m_infos;
}

// Puts the newest version first and entries with an unreadable version last, in their old order.
// Returns true only if every version could be parsed, and false for an empty list. For example,
// {1, 2, 0, 0}, an unreadable one and {1, 10, 0, 0} become {1, 10, 0, 0}, {1, 2, 0, 0}, the
// unreadable one, with false as the result.
bool CDeviceFirmwareUpdateService::sortFirmwareUpdateInfos(QVector<QSharedPointer<IFirmwareUpdateInfo>>& entries)
{
    if (entries.isEmpty())
        return false;
    std::vector<InfoSortHelper> sorted;
    QVector<QSharedPointer<IFirmwareUpdateInfo>> rest;
    for (const auto& entry : entries) {
        InfoSortHelper helper;
        helper.info = entry;
        if (parseFirmwareVersion(entry->getVersion(), helper.numbers))
            sorted.push_back(helper);
        else
            rest.append(entry);
    }
    // The swapped operands give descending order, and the stable sort keeps entries of equal
    // version in the order they came.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const InfoSortHelper& a, const InfoSortHelper& b) { return b.numbers < a.numbers; });
    entries.clear();
    for (const auto& helper : sorted)
        entries.append(helper.info);
    entries += rest;
    return rest.isEmpty();
}

// Returns false if the camera could not be opened or a check failed; matching may still hold the
// entries that were found. No match at all is a success. sorted reports whether the list could be
// fully ordered by version, so it is false for an empty list.
bool CDeviceFirmwareUpdateService::getUpdatesMatchingTheDevice(
    const QSharedPointer<IBaseInfo>& info, const QVector<QSharedPointer<IFirmwareUpdateInfo>>& updates,
    QVector<QSharedPointer<IFirmwareUpdateInfo>>& matching, bool& sorted)
{
    matching.clear();
    sorted = false;
    // Leaves before the camera is touched, so an open device stays open when there is nothing to
    // test.
    if (updates.isEmpty())
        return true;
    const CameraInfoPtr cameraInfo = info.dynamicCast<ICameraInfo>();
    if (!cameraInfo || !m_cameraPool) {
        sorted = sortFirmwareUpdateInfos(matching);
        return true;
    }
    // An existing connection is given up to make way for the exclusive one. It is not reopened
    // afterwards, so the device is closed when this method is done with it.
    if (m_cameraPool->isDeviceOpen(info))
        m_cameraPool->closeDevice(info);
    QSharedPointer<ICamera> camera = m_cameraPool->openCameraExclusive(cameraInfo);
    if (!camera) {
        setErrorStringHelper(info, "Failed to acquire exclusive camera access.");
        sorted = sortFirmwareUpdateInfos(matching);
        return false;
    }
    bool failed = false;
    // Used by both the normal and the exception path; the open test keeps a second call from
    // closing the device twice.
    auto closeCamera = [&] {
        if (m_cameraPool && m_cameraPool->isDeviceOpen(camera->getInfo()))
            m_cameraPool->closeDevice(camera->getInfo());
    };
    try {
        if (auto* updatable = qobject_cast<IFirmwareUpdatable*>(camera.data())) {
            for (const auto& entry : updates) {
                // Only this class carries the GenApi record the camera can test; other entries are
                // skipped without counting as a failure.
                auto* record = qobject_cast<CFirmwareUpdateInfo*>(entry.data());
                if (!record)
                    continue;
                bool match = false;
                // A check that could not be made marks the whole result as failed, but the
                // remaining entries are still tested.
                if (!updatable->matchesFirmwareUpdate(record->getGenApiFirmwareUpdateInfo(), match))
                    failed = true;
                if (match)
                    matching.append(entry);
            }
        }
        closeCamera();
    } catch (...) {
        closeCamera();
        setErrorStringHelper(info, "Unexpected exception caught. Failed to get the list of matching firmware updates.");
        failed = true;
    }
    sorted = sortFirmwareUpdateInfos(matching);
    return !failed;
}

// Returns an empty pointer if the info is not a camera, the entry is of another class, there is no
// pool or the camera cannot be opened exclusively. On success the job holds the camera open and
// locked until it is destroyed, so the caller has to drop the job to free the device.
QSharedPointer<IDeviceFirmwareUpdate>
CDeviceFirmwareUpdateService::update(const QSharedPointer<IBaseInfo>& info,
                                     const QSharedPointer<IFirmwareUpdateInfo>& updateInfo)
{
    const CameraInfoPtr cameraInfo = info.dynamicCast<ICameraInfo>();
    if (!cameraInfo || !qobject_cast<CFirmwareUpdateInfo*>(updateInfo.data()) || !m_cameraPool)
        return {};
    if (m_cameraPool->isDeviceOpen(info))
        m_cameraPool->closeDevice(info);
    QSharedPointer<ICamera> camera = m_cameraPool->openCameraExclusive(cameraInfo);
    if (!camera)
        return {};
    try {
        // The camera refuses a firmware update while it is grabbing, so the grab is stopped before
        // the job exists.
        if (camera->isGrabbing())
            camera->stopGrabbing();
        return QSharedPointer<IDeviceFirmwareUpdate>(new CDeviceFirmwareUpdate(m_cameraPool, camera, updateInfo));
    } catch (...) {
        // Without a finished job no destructor releases the camera, so the same steps are done
        // here in the same order: unlock, then close.
        if (m_cameraPool) {
            m_cameraPool->unlock(camera);
            if (m_cameraPool->isDeviceOpen(info))
                m_cameraPool->closeDevice(info);
        }
        setErrorStringHelper(info, "Unexpected exception caught. Failed to create the firmware update.");
        return {};
    }
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
