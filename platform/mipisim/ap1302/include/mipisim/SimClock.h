#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>

namespace mipisim {

// The time base of a simulated camera module.
//
// Real time: simulated time runs `speedUp` times as fast as the steady
// clock, and sleeping for a simulated duration sleeps that duration divided
// by `speedUp`. Virtual time: simulated time stands still except when
// someone sleeps on it, advances it, or the bus charges a transfer to it;
// sleeping returns at once. Virtual time makes time-outs of seconds run in
// milliseconds and makes them deterministic however loaded the machine is.
//
// Thread-safe; share one clock between the simulated device and the host
// code under test.
class SimClock
{
public:
    enum class Mode
    {
        RealTime,
        Virtual
    };

    explicit SimClock(Mode mode = Mode::RealTime, double speedUp = 1.0);

    static SimClock realTime(double speedUp = 1.0) { return SimClock(Mode::RealTime, speedUp); }
    static SimClock virtualTime() { return SimClock(Mode::Virtual); }

    SimClock(const SimClock& other);
    SimClock& operator=(const SimClock&) = delete;

    Mode mode() const;

    // Simulated time since the clock was made.
    std::chrono::nanoseconds now() const;

    // Waits for a simulated duration (see the class comment).
    void sleepFor(std::chrono::nanoseconds duration) const;

    // Moves simulated time forward at once (both modes).
    void advance(std::chrono::nanoseconds duration);

    // Real-time mode: changes the speed from now on (the simulated time
    // reached so far is kept). Must be positive.
    void setSpeedUp(double speedUp);
    double speedUp() const;

    // The time a bus transfer of `bytes` payload bytes takes; in virtual
    // mode it is added to the simulated time, in real time the transfer
    // took its own time already.
    void chargeBusTransfer(std::size_t bytes);

    // Time one payload byte costs on the bus in virtual mode (with its share
    // of addressing); defaults to a 400 kHz two-wire bus.
    void setBusTimePerByte(std::chrono::nanoseconds perByte);

private:
    using Steady = std::chrono::steady_clock;

    std::chrono::nanoseconds nowLocked() const;

    mutable std::mutex m_mutex;
    Mode m_mode;
    double m_speedUp;
    Steady::time_point m_realBase;
    mutable std::chrono::nanoseconds m_simBase{0}; // virtual sleeps advance it
    std::chrono::nanoseconds m_busTimePerByte{22500};
    std::chrono::nanoseconds m_busTimePerTransfer{67500};
};

} // namespace mipisim
