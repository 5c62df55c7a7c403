#include "DeviceBase.h"

namespace Zelto::Internal {

int CDeviceBase::RegisterRemovalCallback(RemovalCallback callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    const int id = m_nextId++;
    m_callbacks.emplace(id, std::move(callback));
    return id;
}

void CDeviceBase::DeregisterRemovalCallback(int id)
{
    // Taking the mutex waits for a callback that runs in another thread.
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    m_callbacks.erase(id);
}

void CDeviceBase::FireRemoval()
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    if (m_fired)
        return;
    m_fired = true;
    // Copy: a callback may deregister itself.
    const auto callbacks = m_callbacks;
    for (const auto& entry : callbacks) {
        if (m_callbacks.count(entry.first))
            entry.second();
    }
}

} // namespace Zelto::Internal
