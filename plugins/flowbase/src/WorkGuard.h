#pragma once

#include "Flowbase/NodeScene.h"

namespace Plugin {
namespace Flowbase {
namespace Internal {

// Marks a scene busy for the guard's life; the outermost guard runs the
// work that was postponed meanwhile.
class CWorkGuard
{
public:
    explicit CWorkGuard(SWorkStore* store) : m_store(store)
    {
        if (m_store)
            ++m_store->lockCount;
    }
    ~CWorkGuard()
    {
        if (m_store && --m_store->lockCount == 0)
            m_store->possiblyWork();
    }
    CWorkGuard(const CWorkGuard&) = delete;
    CWorkGuard& operator=(const CWorkGuard&) = delete;

private:
    SWorkStore* m_store;
};

// Makes the names that queued signals of the graph carry known to Qt.
void registerMetaTypes();

} // namespace Internal
} // namespace Flowbase
} // namespace Plugin
