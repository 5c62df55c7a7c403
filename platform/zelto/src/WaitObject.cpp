/*
 * Implements an event that stays signalled until Reset, so a successful wait does not use it up
 * and one Signal releases the current waiters together. The flag, mutex and condition variable
 * live in a shared state that Create allocates; without it Wait returns false, while Signal and
 * Reset throw.
 */
#include <Zelto/WaitObject.h>

#include <GenICam/GCException.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Zelto {

namespace Internal {
struct SWaitState
{
    std::mutex mutex;
    std::condition_variable cv;
    bool signalled = false;
};
} // namespace Internal

bool WaitObject::Wait(unsigned int timeoutMs) const
{
    if (!m_state)
        return false;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // Tested before blocking and after each wake-up, so an earlier Signal returns at once and a
    // spurious wake-up does not count.
    auto ready = [&] { return m_state->signalled; };
    if (timeoutMs == 0xFFFFFFFFu) {
        m_state->cv.wait(lock, ready);
        return true;
    }
    // A timeout of 0 just polls the flag.
    return m_state->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

void WaitObject::Sleep(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

WaitObjectEx WaitObjectEx::Create(bool signalled)
{
    WaitObjectEx object;
    object.m_state = std::make_shared<Internal::SWaitState>();
    object.m_state->signalled = signalled;
    return object;
}

void WaitObjectEx::Signal()
{
    if (!m_state)
        throw GenICam::LogicalErrorException("Signal: the wait object was not created.");
    // Changing the flag under the mutex keeps a waiter from missing the notification between its
    // test and its sleep.
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->signalled = true;
    m_state->cv.notify_all();
}

void WaitObjectEx::Reset()
{
    if (!m_state)
        throw GenICam::LogicalErrorException("Reset: the wait object was not created.");
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->signalled = false;
}

} // namespace Zelto
