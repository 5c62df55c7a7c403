/*
 * Keeps the simulated device's time as a base plus, outside virtual mode, the real time elapsed
 * since a second base multiplied by the speed-up. In virtual mode nothing moves by itself: sleeps,
 * explicit advances and charged bus transfers add to the base. One mutex guards the state, and
 * helpers ending in Locked expect the caller to hold it.
 */
#include "mipisim/SimClock.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

namespace mipisim {

namespace {

// A count of nanoseconds times a factor, held to what a count can hold (a
// double beyond it has no integer to convert to).
std::chrono::nanoseconds scaled(std::chrono::nanoseconds duration, double factor)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    const double value = static_cast<double>(duration.count()) * factor;
    // As a double, the largest count rounds up to 2^63, one more than fits, so only a strictly
    // smaller value may be converted. The negated test also catches a value that is no number.
    if (!(value < static_cast<double>(most)))
        return std::chrono::nanoseconds(value < 0 ? -most : most);
    if (!(value > -static_cast<double>(most)))
        return std::chrono::nanoseconds(-most);
    return std::chrono::nanoseconds(static_cast<std::int64_t>(value));
}

bool validSpeedUp(double speedUp) { return speedUp > 0.0 && std::isfinite(speedUp); }

} // namespace

SimClock::SimClock(Mode mode, double speedUp) : m_mode(mode), m_speedUp(speedUp), m_realBase(Steady::now())
{
    if (!validSpeedUp(speedUp))
        throw std::invalid_argument("SimClock: speed-up must be positive and finite");
}

SimClock::SimClock(const SimClock& other)
{
    // The source stays locked for the whole copy so that its two bases and its speed belong to the
    // same moment.
    std::lock_guard<std::mutex> lock(other.m_mutex);
    m_mode = other.m_mode;
    m_speedUp = other.m_speedUp;
    m_realBase = other.m_realBase;
    m_simBase = other.m_simBase;
    m_busTimePerByte = other.m_busTimePerByte;
    m_busTimePerTransfer = other.m_busTimePerTransfer;
}

SimClock::Mode SimClock::mode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode;
}

std::chrono::nanoseconds SimClock::nowLocked() const
{
    if (m_mode == Mode::Virtual)
        return m_simBase;
    const auto real = std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now() - m_realBase);
    const std::chrono::nanoseconds run = scaled(real, m_speedUp);
    // The simulated time reached stays within what a count holds.
    if (run > std::chrono::nanoseconds::max() - m_simBase)
        return std::chrono::nanoseconds::max();
    return m_simBase + run;
}

std::chrono::nanoseconds SimClock::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return nowLocked();
}

void SimClock::sleepFor(std::chrono::nanoseconds duration) const
{
    if (duration.count() <= 0)
        return;
    double speed = 1.0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_mode == Mode::Virtual) {
            // Sleeping is the only way the host lets virtual time pass.
            m_simBase += duration;
            return;
        }
        speed = m_speedUp;
    }
    // The wait happens after the lock is released, so other threads can read the clock meanwhile.
    // At speed 1000, two simulated seconds take 2 ms.
    std::this_thread::sleep_for(scaled(duration, 1.0 / speed));
}

void SimClock::advance(std::chrono::nanoseconds duration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (duration.count() > 0)
        m_simBase += duration;
}

void SimClock::setSpeedUp(double speedUp)
{
    if (!validSpeedUp(speedUp))
        throw std::invalid_argument("SimClock: speed-up must be positive and finite");
    std::lock_guard<std::mutex> lock(m_mutex);
    // Rebase so the simulated time reached so far stays where it is.
    m_simBase = nowLocked();
    // The old real base and speed may be replaced only now, since nowLocked() has just used both.
    m_realBase = Steady::now();
    m_speedUp = speedUp;
}

double SimClock::speedUp() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_speedUp;
}

void SimClock::chargeBusTransfer(std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With 10 ns per byte, two data bytes cost 30 + 20 = 50 ns. In real mode the running clock is
    // left alone.
    if (m_mode == Mode::Virtual)
        m_simBase += m_busTimePerTransfer + m_busTimePerByte * static_cast<std::int64_t>(bytes);
}

void SimClock::setBusTimePerByte(std::chrono::nanoseconds perByte)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_busTimePerByte = perByte;
    m_busTimePerTransfer = perByte * 3; // device address and two register-address bytes
}

} // namespace mipisim
