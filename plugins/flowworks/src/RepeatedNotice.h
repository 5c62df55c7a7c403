#pragma once

#include <QtGlobal>

#include <functional>

namespace Plugin {
namespace Flowworks {
namespace Internal {

// Keeps a notice that every frame of a run gives (a camera that cannot
// compress any frame within its ratio, at every frame rate) from flooding
// the message log: the first notice of a run is written at once, the ones
// after it are counted and told as one line a second. A run ends with the
// first frame that gives no notice; what it counted is told then.
class CRepeatedNotice
{
public:
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;
    static constexpr qint64 IntervalMs = 1000;

    explicit CRepeatedNotice(Clock now = Clock());

    // One more notice. Answers -1 when it is the first of its run and is to
    // be written in full, a count (this notice included) when a count line
    // is due now, and 0 while the notices are only counted.
    int add();
    // A frame without the notice: the run ends. Answers the notices counted
    // and not told yet (0 when none).
    int end();

private:
    Clock m_now;
    bool m_running = false;
    qint64 m_since = 0;
    int m_counted = 0;
};

} // namespace Internal
} // namespace Flowworks
} // namespace Plugin
