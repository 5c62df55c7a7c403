// Fuzz target of the GenTL consumer's delivery guard: the input is a
// producer's way of reporting and a sequence of events, played between a
// model producer that knows where every buffer is and the guard, used as the
// consumer uses it. The first byte chooses what the producer reports: frame
// ids (bits 0-1: per frame, per buffer, none, always the same), timestamps
// (bit 2), its answer whether a buffer is queued (bit 3), its counts of the
// buffers it holds (bit 4). Each further pair of bytes is one event on one of
// three buffers: a queue call begins, the producer takes the buffer during
// it, the call ends (succeeding or failing), the producer fills a buffer,
// delivers a buffer it holds once more with its last frame (queued again, or
// while its delivery still waits), the consumer takes the
// next delivery, a time of silence (the consumer asks what it may and queues
// the buffers handed back), a revoke, a flush.
//
// Checked: a buffer handed back to be queued is one the consumer had queued
// and the producer no longer holds; a delivery whose frame id or timestamp
// changed is taken; a delivery of a buffer the producer still holds, or of a
// frame already handed out, is never taken where the producer says something
// that tells (its answer, or frame ids or timestamps that count frames and
// have told two deliveries apart). Where it says nothing that tells, a
// stale delivery taken ends the run (the guard gives that case up).
#include "gentl/DeliveryGuard.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>

using Zelto::Internal::GenTL::CDeliveryGuard;

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "delivery guard: %s\n", what);
        std::abort();
    }
}

constexpr int Buffers = 3;

enum class ELocation
{
    Consumer, // the consumer's (a result, or free)
    Calling,  // in a queue call the producer has not taken it from yet
    Input,    // the producer's, to be filled
    Filled,   // filled and delivered: the producer writes it no more
};

struct SBuffer
{
    ELocation location = ELocation::Consumer;
    bool window = false;         // a queue call runs
    bool consumerQueued = false; // by the consumer's account (a delivery is judged only then)
    uint64_t fill = 0;           // the frame it holds (0: none)
    uint64_t handed = 0;         // the frame last handed out from it
    std::optional<uint64_t> takenId, takenTime;
};

struct SEvent
{
    int buffer;
};

class CModel
{
public:
    explicit CModel(uint8_t mode) : m_ids(mode & 3), m_times(mode & 4), m_answers(mode & 8), m_counts(mode & 16) {}

    // False once the guard took a stale delivery where nothing told.
    bool Step(uint8_t op, uint8_t arg)
    {
        const int index = arg % Buffers;
        SBuffer& b = m_buffers[index];
        switch (op % 9) {
        case 0: // a queue call begins
            if (b.location == ELocation::Consumer && !b.window)
                QueueBegins(index);
            break;
        case 1: // the producer takes the buffer during the call
            if (b.location == ELocation::Calling)
                b.location = ELocation::Input;
            break;
        case 2: // the call ends; it may fail only before the producer took the buffer
            if (b.window) {
                const bool fails = (arg & 0x80) && b.location == ELocation::Calling;
                b.window = false;
                if (fails) {
                    b.location = ELocation::Consumer;
                    b.consumerQueued = false;
                } else if (b.location == ELocation::Calling) {
                    b.location = ELocation::Input;
                }
                m_guard.QueueEnds(Handle(index), !fails);
            }
            break;
        case 3: // the producer fills the buffer first in its input
            for (int i = 0; i < Buffers; ++i) {
                SBuffer& next = m_buffers[(index + i) % Buffers];
                if (next.location == ELocation::Input) {
                    next.location = ELocation::Filled;
                    next.fill = ++m_frames;
                    m_output.push_back({(index + i) % Buffers});
                    break;
                }
            }
            break;
        case 4: // the producer delivers a buffer it holds once more with its last frame
            if (b.fill != 0 && Holds(index))
                m_output.push_back({index});
            break;
        case 5:
            return Deliver();
        case 6:
            Settle();
            break;
        case 7: // revoked, and announced anew
            if (b.location == ELocation::Consumer && !b.window) {
                m_guard.Forget(Handle(index));
                for (auto it = m_output.begin(); it != m_output.end();)
                    it = it->buffer == index ? m_output.erase(it) : it + 1;
                b = SBuffer();
            }
            break;
        case 8: // the stream is flushed
            for (const SBuffer& any : m_buffers)
                if (any.window)
                    return true;
            m_guard.Reset();
            m_output.clear();
            for (SBuffer& any : m_buffers)
                any = SBuffer();
            m_idsDiffered = m_timesDiffered = false;
            m_lastId = m_lastTime = std::nullopt;
            break;
        }
        return true;
    }

private:
    const void* Handle(int index) const { return &m_buffers[index]; }

    void QueueBegins(int index)
    {
        SBuffer& b = m_buffers[index];
        b.location = ELocation::Calling;
        b.window = b.consumerQueued = true;
        m_guard.QueueBegins(Handle(index));
    }

    bool Pending(int index) const
    {
        for (const SEvent& event : m_output)
            if (event.buffer == index)
                return true;
        return false;
    }

    // Whether the producer holds the buffer: to be filled, or a delivery of
    // it waits in the output queue.
    bool Holds(int index) const { return m_buffers[index].location == ELocation::Input || Pending(index); }

    size_t Held() const
    {
        size_t held = m_output.size();
        for (const SBuffer& b : m_buffers)
            held += b.location == ELocation::Input;
        return held;
    }

    bool Deliver()
    {
        if (m_output.empty())
            return true;
        const int index = m_output.front().buffer;
        m_output.pop_front();
        SBuffer& b = m_buffers[index];
        if (!b.consumerQueued)
            return true; // the consumer drops it before asking the guard
        CDeliveryGuard::SDelivery delivery;
        const uint64_t ids[] = {b.fill, uint64_t(index), 0, 7};
        if (m_ids != 2)
            delivery.frameId = ids[m_ids];
        if (m_times)
            delivery.timestamp = b.fill * 1000 + 17;
        if (m_answers && !b.window)
            delivery.queued = Holds(index);
        if (m_counts && m_guard.NeedsCounts(Handle(index), delivery)) {
            delivery.ticket = m_guard.TakeTicket();
            delivery.held = Held();
        }
        const bool changed = (b.takenId && delivery.frameId && *b.takenId != *delivery.frameId)
            || (b.takenTime && delivery.timestamp && *b.takenTime != *delivery.timestamp);
        const bool taken = m_guard.Judge(Handle(index), delivery) == CDeliveryGuard::EVerdict::Take;
        if (changed)
            Check(taken, "a delivery whose frame id or timestamp changed was dropped");
        const bool stale = b.location != ELocation::Filled || b.fill == b.handed;
        // Frame ids that count frames, or timestamps, tell once they have
        // told two deliveries apart; the producer's answer always does.
        const bool tells = delivery.queued || (m_ids == 0 && m_idsDiffered) || (m_times && m_timesDiffered);
        if (taken && stale) {
            Check(!tells, "a stale delivery was taken though the producer told");
            return false;
        }
        if (!taken)
            return true;
        const auto seen = [](bool& differed, std::optional<uint64_t>& last, const std::optional<uint64_t>& now) {
            if (now) {
                differed = differed || (last && *last != *now);
                last = now;
            }
        };
        seen(m_idsDiffered, m_lastId, delivery.frameId);
        seen(m_timesDiffered, m_lastTime, delivery.timestamp);
        b.location = ELocation::Consumer;
        b.consumerQueued = false;
        b.handed = b.fill;
        b.takenId = delivery.frameId;
        b.takenTime = delivery.timestamp;
        return true;
    }

    // The consumer's wait between deliveries: no delivery is under way.
    void Settle()
    {
        for (const void* asked : m_guard.DroppedToAsk()) {
            const int index = int(static_cast<const SBuffer*>(asked) - m_buffers);
            if (m_answers)
                m_guard.Answered(asked, Holds(index));
        }
        if (m_counts && m_guard.WantsCounts())
            m_guard.Counted(Held(), m_guard.TakeTicket());
        for (const void* back : m_guard.TakeReturned()) {
            const int index = int(static_cast<const SBuffer*>(back) - m_buffers);
            SBuffer& b = m_buffers[index];
            Check(b.consumerQueued && !b.window, "a buffer handed back was not queued by the consumer");
            Check(!Holds(index), "a buffer handed back is still the producer's");
            b.location = ELocation::Consumer;
            QueueBegins(index);
            b.location = ELocation::Input;
            b.window = false;
            m_guard.QueueEnds(back, true);
        }
    }

    const int m_ids;
    const bool m_times, m_answers, m_counts;
    CDeliveryGuard m_guard;
    SBuffer m_buffers[Buffers];
    std::deque<SEvent> m_output;
    uint64_t m_frames = 0;
    bool m_idsDiffered = false, m_timesDiffered = false;
    std::optional<uint64_t> m_lastId, m_lastTime;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CModel model(data[0]);
    for (size_t i = 1; i + 1 < size; i += 2)
        if (!model.Step(data[i], data[i + 1]))
            break;
    return 0;
}
