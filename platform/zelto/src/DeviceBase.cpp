#include "DeviceBase.h"

#include <Zelto/ImageSize.h>

namespace Zelto::Internal {

uint64_t ImageBytes(uint64_t pixelFormat, uint32_t width, uint32_t height, uint32_t paddingX, std::string* why)
{
    // Codes beyond 32 bits are no pixel format.
    const EPixelType type = pixelFormat > UINT32_MAX ? PixelType_Undefined : EPixelType(int32_t(uint32_t(pixelFormat)));
    return ComputeImageSize(type, width, height, paddingX, why);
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
