// Node callbacks and the process-wide registry of their handles.
#include "Engine.h"

#include <algorithm>
#include <mutex>

namespace GenApi {
namespace Detail {

namespace {

// Keeps one process-wide table from callback handle to the node that holds the callback, so that a
// handle alone is enough to deregister. Registering puts the callback into its node and the handle
// into the table; deregistering removes both, and a dying node removes the handles it still has.
// Where a method here holds both locks, the map's lock is taken first and this mutex second.
std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}
std::unordered_map<CallbackHandleType, CNode*>& Registry()
{
    static std::unordered_map<CallbackHandleType, CNode*> r;
    return r;
}
CallbackHandleType g_nextHandle = 0;

} // namespace

// A node that goes away takes its handles with it.
CNode::~CNode()
{
    if (!m_callbacks.empty()) {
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
        // Drawing the number and entering it happen under one hold of the mutex, so two maps
        // registering at the same time cannot get the same handle. The first handle is 1.
        std::lock_guard<std::mutex> guard(RegistryMutex());
        handle = ++g_nextHandle;
        Registry()[handle] = this;
    }
    m_callbacks.push_back(Callback{handle, std::move(callback), type});
    return handle;
}

bool CNode::DeregisterCallback(CallbackHandleType handle)
{
    AutoLock lock(m_map.GetLock());
    const auto it = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                                 [handle](const Callback& c) { return c.handle == handle; });
    if (it == m_callbacks.end())
        return false;
    m_callbacks.erase(it);
    std::lock_guard<std::mutex> guard(RegistryMutex());
    Registry().erase(handle);
    return true;
}

} // namespace Detail

bool Deregister(CallbackHandleType handle)
{
    Detail::CNode* node = nullptr;
    {
        // The block ends the hold on the mutex before the call below, because DeregisterCallback
        // locks it again and a std::mutex is not recursive.
        std::lock_guard<std::mutex> guard(Detail::RegistryMutex());
        const auto it = Detail::Registry().find(handle);
        if (it == Detail::Registry().end())
            return false;
        node = it->second;
    }
    return node->DeregisterCallback(handle);
}

} // namespace GenApi
