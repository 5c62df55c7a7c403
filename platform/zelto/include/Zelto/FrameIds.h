// A camera's frame ids as its frames arrive: frames that never came, the
// same frame again, an older one, and the camera's counter starting again.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <cstdint>

namespace Zelto {

// Follows the frame ids (GenTL frame ids, GigE Vision block ids) and the
// timestamps of one camera's frames, and tells what each new frame's id
// says about the frames before it.
//
// A step forward of N ids means N - 1 frames that never arrived, unless the
// camera started its counter again (a restart: a new acquisition, a reset,
// a camera whose ids start at 1 with each start). Where the frames carry
// timestamps and the camera's frame period is known (the shortest time
// between two frames in a row so far), the time decides: a step of N ids
// that took less than half of N frame periods is a restart, one that took
// longer is a loss, however large. Where the time cannot tell (no
// timestamps, a clock that did not move or went back, no period yet), a
// 16-bit id more than half its range ahead (across its wrap from 65535 to
// 1) is behind, and a 64-bit id more than MaxLostFrames + 1 ahead is a
// restart. A step back is an older frame or a restart, as the caller knows
// (a frame resent late).
class ZELTO_API CFrameIdFollower
{
public:
    enum class EStep
    {
        None,   // no frame before it to compare with, or no id
        Next,   // ahead: `missed` frames between never arrived
        Same,   // the same id again
        Behind, // an older id: a late frame, or a restart
        Restart // ahead, but the camera started its counter again
    };
    struct SStep
    {
        EStep kind = EStep::None;
        int64_t steps = 0;   // ids from the newest frame: negative behind
        uint64_t missed = 0; // Next only
    };
    // Where timestamps cannot tell, a 64-bit step of more ids than this is
    // a restart.
    static constexpr uint64_t MaxLostFrames = (uint64_t(1) << 20) - 1;

    // What the frame of that id (0: none), 16-bit or not, and timestamp
    // (0: none; a clock that wraps) says, from the newest frame taken.
    SStep Classify(uint64_t id, bool shortIds, uint64_t timestamp) const;
    // Makes the frame the newest one, as classified (a late frame is left
    // out); a frame without an id forgets the newest.
    void Take(uint64_t id, uint64_t timestamp, const SStep& step);
    // Both at once.
    SStep Next(uint64_t id, bool shortIds, uint64_t timestamp);
    // Forgets the newest frame (a pause: the frames during it are not
    // missed ones); the frame period stays known.
    void Forget() { m_last = 0; }
    // Forgets the frame period too (a new acquisition, a new recording).
    void Reset();

private:
    static constexpr uint64_t UnknownPeriod = ~uint64_t(0);
    uint64_t m_last = 0;
    uint64_t m_lastTime = 0;
    // The shortest time between two frames in a row (the largest value
    // while unknown; 0 where the clock did not move).
    uint64_t m_period = UnknownPeriod;
};

} // namespace Zelto
