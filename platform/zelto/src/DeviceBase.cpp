#include "DeviceBase.h"

namespace Zelto::Internal {

unsigned __int128 ImageBytes(uint64_t pixelFormat, uint32_t width, uint32_t height, uint32_t paddingX)
{
    const uint64_t bits = (pixelFormat >> 16) & 0xFF;
    if (bits == 0 || width == 0 || height == 0)
        return 0;
    const unsigned __int128 total =
        (unsigned __int128)width * bits * height + (unsigned __int128)paddingX * 8 * (height - 1);
    return (total + 7) / 8;
}

int CDeviceBase::RegisterRemovalCallback(RemovalCallback callback)
{
    std::lock_guard<std::mutex> lock(m_removal->mutex);
    const int id = m_removal->nextId++;
    m_removal->callbacks.emplace(id, std::move(callback));
    return id;
}

void CDeviceBase::DeregisterRemovalCallback(int id)
{
    std::lock_guard<std::mutex> lock(m_removal->mutex);
    m_removal->callbacks.erase(id);
}

void CDeviceBase::FireRemoval() { m_removal->Fire(); }

CDeviceBase::RemovalCallback CDeviceBase::RemovalTrigger() const
{
    return [removal = m_removal] { removal->Fire(); };
}

void CDeviceBase::SRemoval::Fire()
{
    std::map<int, RemovalCallback> copy;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fired)
            return;
        fired = true;
        copy = callbacks;
    }
    for (const auto& entry : copy) {
        {
            // One that an earlier callback deregistered is not called.
            std::lock_guard<std::mutex> lock(mutex);
            if (!callbacks.count(entry.first))
                continue;
        }
        entry.second();
    }
}

} // namespace Zelto::Internal
