#pragma once

#include "Tunables/TunablesExport.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

namespace Tunables {

enum class EObjectState : int
{
    Disposed = 0, // the owning object is destroyed
    Open = 1,
    Closed = 2, // initial state
    DeviceRemoved = 3,
};

// Life-cycle state and recursive lock of the object (a camera or an
// interface) that owns a parameter collection. Only the owner sets the
// state; the collection, its parameters and the decoupler read it.
class TUNABLES_EXPORT CObjectState : public QObject
{
    Q_OBJECT
public:
    explicit CObjectState(QObject* owner = nullptr);
    ~CObjectState() override;

    EObjectState getState() const { return m_state.load(); }
    void setState(EObjectState state) { m_state.store(state); }
    int getEntryCount() const { return m_entryCount.load(); }
    void setEntryCount(int count) { m_entryCount.store(count); }
    void incrementEntryCount() { ++m_entryCount; }
    void decrementEntryCount() { --m_entryCount; }
    bool isInUse() const { return m_inUse.load(); }
    void setIsInUse(bool inUse) { m_inUse.store(inUse); }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    void lock() { m_mutex.lock(); }
    // Whether the lock was free (or held by this thread) and is now taken.
    bool tryLock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::atomic<EObjectState> m_state{EObjectState::Closed};
    std::atomic<int> m_entryCount{0};
    std::atomic<bool> m_inUse{false};
    QString m_name;
    std::recursive_mutex m_mutex;
};

// Holds an object state's lock for one scope; a null state does nothing.
class TUNABLES_EXPORT CScopedObjectStateLock
{
public:
    explicit CScopedObjectStateLock(CObjectState* state) : m_state(state)
    {
        if (m_state) {
            m_state->lock();
            m_state->incrementEntryCount();
        }
    }
    ~CScopedObjectStateLock()
    {
        if (m_state) {
            m_state->decrementEntryCount();
            m_state->unlock();
        }
    }
    CScopedObjectStateLock(const CScopedObjectStateLock&) = delete;
    CScopedObjectStateLock& operator=(const CScopedObjectStateLock&) = delete;

private:
    CObjectState* m_state;
};

} // namespace Tunables
