/*
 * Keeps a process-wide count of initialisations and reports the library version and the real-time
 * priority range.
 */
#include <Zelto/ZeltoBase.h>

#include <GenICam/GCException.h>

#include <atomic>
#include <sched.h>

namespace Zelto {

namespace {
std::atomic<int> g_initCount{0};
}

void ZeltoInitialize() { ++g_initCount; }

void ZeltoTerminate(bool)
{
    // Unbalanced calls are tolerated: the count never goes below zero.
    int count = g_initCount.load();
    // A failed exchange reloads count, so the loop retries with the current value and stops once
    // another thread has brought it to zero.
    while (count > 0 && !g_initCount.compare_exchange_weak(count, count - 1)) {
    }
}

const char* GetZeltoVersionString() { return "6.2.3.8556"; }

// A null pointer skips that part. The numbers must agree with GetZeltoVersionString.
void GetZeltoVersion(unsigned int* major, unsigned int* minor, unsigned int* subminor, unsigned int* build)
{
    if (major)
        *major = 6;
    if (minor)
        *minor = 2;
    if (subminor)
        *subminor = 3;
    if (build)
        *build = 8556;
}

void GetRTThreadPriorityCapabilities(int& minimum, int& maximum)
{
    // Both limits are tested before either output is assigned, so the caller's values stay
    // unchanged on a throw.
    const int lo = sched_get_priority_min(SCHED_FIFO);
    const int hi = sched_get_priority_max(SCHED_FIFO);
    if (lo < 0 || hi < 0)
        throw GenICam::RuntimeException("The platform offers no real-time thread priorities.");
    minimum = lo;
    maximum = hi;
}

} // namespace Zelto
