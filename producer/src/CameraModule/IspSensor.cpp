/*
 * Provides the default clock, one shared object without state that reads the steady clock and
 * sleeps with nanosleep.
 */
#include "IspSensor.h"

#include <cerrno>
#include <ctime>

namespace {

class SteadyIspClock final : public IspClock
{
public:
    std::chrono::nanoseconds now() const override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        if (duration.count() <= 0)
            return;
        // nanosleep needs the nanosecond part below one second: 1500000000 ns becomes 1 s and
        // 500000000 ns.
        timespec remaining{static_cast<time_t>(duration.count() / 1000000000),
                           static_cast<long>(duration.count() % 1000000000)};
        // nanosleep leaves the rest of an interrupted sleep in `remaining`.
        while (nanosleep(&remaining, &remaining) == -1 && errno == EINTR) {
        }
    }
};

} // namespace

const IspClock& IspClock::steady()
{
    static const SteadyIspClock clock;
    return clock;
}
