/*
 * Keeps the devices known to the program, opens and closes them by their description, and works
 * out from discovery rounds which have come or gone. A round is beginAnnounce, then announceDevice
 * for each description found, then endAnnounce, which compares the round with the device list. The
 * device list and the round's data are guarded by a recursive mutex, while the active device is
 * process-wide and has its own. Signals and questions to a device are kept outside the pool's
 * lock.
 */
#include "DevicePool.h"

#include "DeviceInfoImpl.h"

#include <Zelto/ZeltoBase.h>

#include <algorithm>
#include <mutex>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

namespace {
std::mutex g_activeDeviceMutex;
// Null stands for no active device. It lives outside the class, so all pools in the process share
// it.
BaseInfoPtr g_activeDevice;
} // namespace

ADevicePool::ADevicePool(QObject* parent) : QObject(parent)
{
    registerInfoMetaTypes();
    Zelto::ZeltoInitialize();
}

ADevicePool::~ADevicePool()
{
    // Set first, so that isDeviceOpen answers false from here on without searching the list. The
    // pool then drops its references to the devices before the SDK is shut down, which balances
    // the ZeltoInitialize call of the constructor.
    m_bDisposing = true;
    m_vecAnnouncedDevices.clear();
    m_vecDevices.clear();
    Zelto::ZeltoTerminate(true);
}

void ADevicePool::setActiveDevice(BaseInfoPtr info)
{
    std::lock_guard<std::mutex> lock(g_activeDeviceMutex);
    if (g_activeDevice && g_activeDevice == info)
        return;
    g_activeDevice = info;
}

BaseInfoPtr ADevicePool::getActiveDeviceInfo()
{
    std::lock_guard<std::mutex> lock(g_activeDeviceMutex);
    return g_activeDevice;
}

void ADevicePool::clearActiveDevice() { setActiveDevice(BaseInfoPtr()); }

// Compares names and IDs, not pointers, so a different description of the same device is found
// too. A null description gives an empty result. The mutex is recursive because announceDevice and
// endAnnounce call this while they hold it.
QSharedPointer<IDevice> ADevicePool::findDevice(BaseInfoPtr info) const
{
    if (!info)
        return {};
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto* wantedInterface = qobject_cast<IInterfaceInfo*>(info.data());
    for (const auto& device : m_vecDevices) {
        const BaseInfoPtr known = device->getInfo();
        if (!known)
            continue;
        // Type 0 is a camera and is matched by full name; other entries are matched by interface
        // ID, and only if the wanted description is an interface as well.
        if (known->getType() == 0) {
            if (known->getFullName() == info->getFullName())
                return device;
        } else if (wantedInterface) {
            if (auto* knownInterface = qobject_cast<IInterfaceInfo*>(known.data()))
                if (knownInterface->getInterfaceId() == wantedInterface->getInterfaceId())
                    return device;
        }
    }
    return {};
}

bool ADevicePool::openDevice(BaseInfoPtr info, bool monitorMode)
{
    QSharedPointer<IDevice> device = findDevice(info);
    // A device the pool doesn't have yet is created on demand. If that yields nothing, the result
    // is false and no open is tried.
    if (!device)
        device = createDevice(info);
    return device && device->open(monitorMode);
}

bool ADevicePool::openDevice(bool monitorMode)
{
    const BaseInfoPtr active = getActiveDeviceInfo();
    return active ? openDevice(active, monitorMode) : false;
}

bool ADevicePool::isDeviceOpen(BaseInfoPtr info) const
{
    if (m_bDisposing)
        return false;
    const auto device = findDevice(info);
    return device && device->isOpen();
}

void ADevicePool::closeDevice(QSharedPointer<IDevice> device)
{
    if (device)
        device->close();
}

void ADevicePool::closeDevice(BaseInfoPtr info)
{
    if (auto device = findDevice(info))
        closeDevice(device);
}

void ADevicePool::closeDevice()
{
    if (const BaseInfoPtr active = getActiveDeviceInfo())
        closeDevice(active);
}

void ADevicePool::announceDevice(BaseInfoPtr info)
{
    if (!info)
        return;
    bool known = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Asked before createDevice so that it tells the state before this announcement; it
        // decides whether deviceConnected is sent.
        known = bool(findDevice(info));
        createDevice(info);
        m_vecAnnouncedDevices.append(info);
    }
    if (!known)
        emit deviceConnected(info);
}

void ADevicePool::announceDevices(QVector<BaseInfoPtr> infos)
{
    for (const auto& info : infos)
        announceDevice(info);
}

void ADevicePool::beginAnnounce()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Without this, devices announced in an earlier round would still count as present in
    // endAnnounce.
    m_vecAnnouncedDevices.clear();
}

void ADevicePool::endAnnounce()
{
    // The devices missing from this round, found under the lock; whether
    // they are open is asked without it (a device takes its own lock, and a
    // camera may ask the pool while it holds that).
    QVector<QSharedPointer<IDevice>> missing;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Starts with all devices and strikes out the announced ones: with A, B and C in the pool
        // and A and C announced, B is left. A device announced twice is simply not found the
        // second time.
        missing = m_vecDevices;
        for (const auto& info : qAsConst(m_vecAnnouncedDevices)) {
            const auto device = findDevice(info);
            const int index = missing.indexOf(device);
            if (device && index >= 0)
                missing.remove(index);
            // Being seen once resets the count, so only rounds missed in a row add up.
            m_missedRounds.remove(device.data());
        }
    }
    // A discovery answer can get lost while the device is well: an open
    // device goes only when its own connection says so (its heartbeat, a
    // failed access), a closed one once it was missed in more than one round.
    QVector<QSharedPointer<IDevice>> closed;
    for (const auto& device : qAsConst(missing))
        if (!isDeviceOpenExclusive(device->getInfo()) && !device->isOpen())
            closed.append(device);
    QVector<QSharedPointer<IDevice>> gone;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const auto& device : qAsConst(missing)) {
            if (!closed.contains(device)) {
                m_missedRounds.remove(device.data());
                continue;
            }
            // A missing entry starts at 0. With a limit of 2, the first missed round gives 1 and
            // the device stays; the second gives 2 and it goes.
            if (++m_missedRounds[device.data()] < MissedRoundsUntilGone)
                continue;
            m_missedRounds.remove(device.data());
            const int index = m_vecDevices.indexOf(device);
            // The lock was free while the devices were asked, so another thread may have removed
            // this one already; it must not be reported here.
            if (index < 0)
                continue;
            m_vecDevices.remove(index);
            gone.append(device);
        }
        // Devices that went otherwise (their connection was lost) wait no more.
        for (auto it = m_missedRounds.begin(); it != m_missedRounds.end();) {
            // The keys are plain addresses. A leftover entry could pass its count to a new device
            // that is later created at the same address.
            const bool known = std::any_of(m_vecDevices.cbegin(), m_vecDevices.cend(),
                                           [&](const QSharedPointer<IDevice>& d) { return d.data() == it.key(); });
            it = known ? std::next(it) : m_missedRounds.erase(it);
        }
    }
    // The announcements go after the lock too: a device takes its own lock
    // when it ends.
    for (const auto& device : qAsConst(gone))
        emit deviceDisconnected(device->getInfo());
}

// True while some device has been missed but is neither back nor dropped yet.
bool ADevicePool::hasMissedDevices() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return !m_missedRounds.isEmpty();
}

// This implementation answers false for any description, so with it the check in endAnnounce rests
// on isOpen alone.
bool ADevicePool::isDeviceOpenExclusive(BaseInfoPtr) const { return false; }

void ADevicePool::onDeviceOpened()
{
    // sender() is set only while the slot runs for a signal; after a direct call it is null and
    // nothing is sent on.
    if (auto* device = qobject_cast<IDevice*>(sender()))
        emit deviceOpened(device->getInfo());
}

void ADevicePool::onDeviceClosed()
{
    if (auto* device = qobject_cast<IDevice*>(sender()))
        emit deviceClosed(device->getInfo());
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
