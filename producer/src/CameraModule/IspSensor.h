#pragma once

// The AP1302 image signal processor as a device on the camera module's bus,
// with the clock its hand-shake waits measure time on.

#include "BusDevice.h"

#include <chrono>

// Monotonic time and sleeping for the image processor's waits. The default
// is the steady clock; tests put a simulated clock here so that the
// time-outs of seconds run fast.
class IspClock
{
public:
    virtual ~IspClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
    // Sleeps at least `duration`; a sleep interrupted by a signal resumes for
    // the time that remains.
    virtual void sleepFor(std::chrono::nanoseconds duration) const = 0;

    static const IspClock& steady();
};

class IspSensor
{
public:
    explicit IspSensor(BusDevice device, const IspClock& clock = IspClock::steady())
        : m_device(std::move(device)), m_clock(&clock)
    {}

    // The processor's bus device itself (no copy, no check).
    BusDevice& busDevice() { return m_device; }
    const IspClock& clock() const { return *m_clock; }

private:
    BusDevice m_device;
    const IspClock* m_clock;
};
