// Turns the objects that the producer hands out into GenTL handle values and
// back. The registry holds a shared reference to each registered object.
#pragma once

#include "ModuleInterfaces.h"

#include <boost/shared_ptr.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <atomic>
#include <map>
#include <stdexcept>

enum : GenTLHandle_t
{
    HANDLE_KIND_MODULE = 0,
    HANDLE_KIND_PORT = 1,
    HANDLE_KIND_EVENT = 3,
    HANDLE_KIND_BUFFER = 6,
};

inline GenTLHandle_t HandleKind(GenTLHandle_t handle) { return handle & 0xF; }
inline bool IsBufferHandle(GenTLHandle_t handle) { return HandleKind(handle) == HANDLE_KIND_BUFFER; }
inline int64_t BufferIndexFromHandle(GenTLHandle_t handle)
{
    return IsBufferHandle(handle) ? static_cast<int64_t>(handle >> 4) : -1;
}

class HandleRegistry
{
public:
    // The one registry of the process. It is never destroyed: a call that still
    // holds a reference to it, and modules closed late at process exit, always
    // find it intact.
    static HandleRegistry& Instance()
    {
        static HandleRegistry* const registry = new HandleRegistry;
        return *registry;
    }

    // Drops every registered object (library close); handle values go on counting.
    static void Cleanup() { Instance().ClearAll(); }

    GenTLHandle_t InsertModule(const boost::shared_ptr<IModule>& module)
    {
        return Insert(m_modules, module, HANDLE_KIND_MODULE);
    }
    GenTLHandle_t InsertPort(const boost::shared_ptr<IPort>& port) { return Insert(m_ports, port, HANDLE_KIND_PORT); }
    GenTLHandle_t InsertEvent(const boost::shared_ptr<IEvent>& event)
    {
        return Insert(m_events, event, HANDLE_KIND_EVENT);
    }

    boost::shared_ptr<IModule> LookupModule(GenTLHandle_t handle)
    {
        RecursiveLock lock(m_mutex);
        return HandleKind(handle) == HANDLE_KIND_MODULE ? Find(m_modules, handle) : boost::shared_ptr<IModule>();
    }

    boost::shared_ptr<IPort> LookupPort(GenTLHandle_t handle)
    {
        RecursiveLock lock(m_mutex);
        switch (HandleKind(handle)) {
        case HANDLE_KIND_MODULE:
            return Find(m_modules, handle);
        case HANDLE_KIND_PORT:
            return Find(m_ports, handle);
        default:
            return boost::shared_ptr<IPort>();
        }
    }

    // The modules are the only event sources.
    boost::shared_ptr<IEventSource> LookupEventSource(GenTLHandle_t handle)
    {
        RecursiveLock lock(m_mutex);
        if (HandleKind(handle) != HANDLE_KIND_MODULE)
            return boost::shared_ptr<IEventSource>();
        return Find(m_modules, handle);
    }

    boost::shared_ptr<IEvent> LookupEvent(GenTLHandle_t handle)
    {
        RecursiveLock lock(m_mutex);
        return HandleKind(handle) == HANDLE_KIND_EVENT ? Find(m_events, handle) : boost::shared_ptr<IEvent>();
    }

    bool Remove(GenTLHandle_t handle)
    {
        RecursiveLock lock(m_mutex);
        switch (HandleKind(handle)) {
        case HANDLE_KIND_MODULE:
            return EraseFrom(m_modules, handle);
        case HANDLE_KIND_PORT:
            return EraseFrom(m_ports, handle);
        case HANDLE_KIND_EVENT:
            return EraseFrom(m_events, handle);
        default:
            return false;
        }
    }

    // The handle of a stream buffer: its index and kind 6; never registered.
    static GenTLHandle_t MakeHandle(uint64_t index) { return Compose(index, HANDLE_KIND_BUFFER); }
    // A new buffer handle, from the counter all handles share: unique in the
    // library and never handed out again while it stays loaded.
    static GenTLHandle_t NewBufferHandle() { return MakeHandle(Counter()++); }

private:
    HandleRegistry() = default;
    // Never runs: Instance() never deletes the registry. Modules a consumer
    // left open are released by Cleanup() (library close), not at process exit.
    ~HandleRegistry() = default;

    // One counter for every kind, never reset while the library stays loaded,
    // so a handle value is never handed out twice.
    static std::atomic<uint64_t>& Counter()
    {
        static std::atomic<uint64_t> counter{1};
        return counter;
    }

    static GenTLHandle_t Compose(uint64_t index, GenTLHandle_t kind)
    {
        if (index >= (uint64_t(1) << 59))
            throw std::runtime_error("Internal error. Out of handles.");
        return static_cast<GenTLHandle_t>((index << 4) | kind);
    }

    template <typename T>
    GenTLHandle_t Insert(std::map<GenTLHandle_t, boost::shared_ptr<T>>& map, const boost::shared_ptr<T>& object,
                         GenTLHandle_t kind)
    {
        RecursiveLock lock(m_mutex);
        const uint64_t index = Counter()++;
        const GenTLHandle_t handle = Compose(index, kind);
        map[handle] = object;
        return handle;
    }

    template <typename T>
    static boost::shared_ptr<T> Find(std::map<GenTLHandle_t, boost::shared_ptr<T>>& map, GenTLHandle_t handle)
    {
        auto it = map.find(handle);
        return it == map.end() ? boost::shared_ptr<T>() : it->second;
    }

    template <typename T>
    static bool EraseFrom(std::map<GenTLHandle_t, boost::shared_ptr<T>>& map, GenTLHandle_t handle)
    {
        auto it = map.find(handle);
        if (it == map.end())
            return false;
        // Drop the reference after the entry is gone, so a destructor that calls
        // back into the registry sees a consistent map.
        boost::shared_ptr<T> object = std::move(it->second);
        map.erase(it);
        object.reset();
        return true;
    }

    void ClearAll()
    {
        RecursiveLock lock(m_mutex);
        {
            auto entries = std::move(m_modules);
            m_modules.clear();
        }
        {
            auto entries = std::move(m_ports);
            m_ports.clear();
        }
        {
            auto entries = std::move(m_events);
            m_events.clear();
        }
    }

    boost::recursive_mutex m_mutex;
    std::map<GenTLHandle_t, boost::shared_ptr<IModule>> m_modules;
    std::map<GenTLHandle_t, boost::shared_ptr<IPort>> m_ports;
    std::map<GenTLHandle_t, boost::shared_ptr<IEvent>> m_events;
};
