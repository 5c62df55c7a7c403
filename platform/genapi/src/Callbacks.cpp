// Node callbacks and the process-wide registry of their handles.
//
// Lock order: a node map's lock before the registry's mutex. A node removes
// its handles from the registry when it goes away, so a handle found in the
// registry while the registry's mutex is held names a live node.
#include "Engine.h"

#include <algorithm>
#include <mutex>

namespace GenApi {
namespace Detail {

namespace {

struct Registered
{
    CNode* node;
    // Keeps the node map's lock alive for a Deregister that races the map's
    // destruction.
    std::shared_ptr<CLock> mapLock;
};

std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}
std::unordered_map<CallbackHandleType, Registered>& Registry()
{
    static std::unordered_map<CallbackHandleType, Registered> r;
    return r;
}
CallbackHandleType g_nextHandle = 0;

} // namespace

// A node that goes away takes its handles with it. Its callback list may be
// emptied by Deregister on another thread at this very moment, so whether to
// look is decided by a flag that only registering sets.
CNode::~CNode()
{
    if (m_hadCallbacks) {
        std::lock_guard<std::mutex> guard(RegistryMutex());
        for (const Callback& c : m_callbacks)
            Registry().erase(c.handle);
    }
}

CallbackHandleType CNode::RegisterCallback(NodeCallback_t callback, ECallbackType type)
{
    AutoLock lock(m_map.GetLock());
    CallbackHandleType handle;
    {
        std::lock_guard<std::mutex> guard(RegistryMutex());
        handle = ++g_nextHandle;
        Registry()[handle] = Registered{this, m_map.SharedLock()};
    }
    m_callbacks.push_back(Callback{handle, std::move(callback), type});
    m_hadCallbacks = true;
    return handle;
}

void CNode::EraseCallback(CallbackHandleType handle)
{
    const auto it = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                                 [handle](const Callback& c) { return c.handle == handle; });
    if (it != m_callbacks.end())
        m_callbacks.erase(it);
    Registry().erase(handle);
}

bool CNode::DeregisterCallback(CallbackHandleType handle)
{
    AutoLock lock(m_map.GetLock());
    std::lock_guard<std::mutex> guard(RegistryMutex());
    const auto it = Registry().find(handle);
    if (it == Registry().end() || it->second.node != this)
        return false;
    EraseCallback(handle);
    return true;
}

} // namespace Detail

bool Deregister(CallbackHandleType handle)
{
    using namespace Detail;
    std::shared_ptr<CLock> mapLock;
    {
        std::lock_guard<std::mutex> guard(RegistryMutex());
        const auto it = Registry().find(handle);
        if (it == Registry().end())
            return false;
        mapLock = it->second.mapLock;
    }
    // Until both locks are held the node may go away (its map destroyed) or
    // the handle may be deregistered by another thread: look again.
    AutoLock lock(*mapLock);
    std::lock_guard<std::mutex> guard(RegistryMutex());
    const auto it = Registry().find(handle);
    if (it == Registry().end())
        return false;
    it->second.node->EraseCallback(handle);
    return true;
}

} // namespace GenApi
