#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Zelto::Internal::GenTL {

// Decides whether a producer's new-buffer event is a new frame or a stale
// repeat of the buffer's last delivery. A producer that delivers a buffer
// twice may send the second delivery after the consumer queued the buffer
// anew, while the buffer waits to be filled again: taken, it would be filled
// under the consumer's hands. Such a repeat carries the frame id and the
// timestamp of the buffer's last delivery; a new frame changes at least one
// of them, unless the producer gives neither or repeats them per buffer (ids
// that count the buffers of the ring). A delivery is judged a repeat only on
// values that have told deliveries apart before, and where the producer does
// not say (outside a queue call of the consumer's) that the buffer is no
// longer queued. A buffer dropped as a repeat that turns out to be the
// consumer's after all (the producer says so once the queuing window has
// closed, or it holds nothing else and stays silent) is handed back to be
// queued again, and the values that misled are not trusted again in this
// acquisition: a wrong drop costs the frame in that buffer, never the grab.
//
// Not thread-safe: the consumer calls it under its own lock.
class CDeliveryGuard
{
public:
    using Buffer = const void*;

    // What the producer reports with a delivery. `queued` is its answer to
    // whether the buffer is still queued, none where it gives no answer or
    // was not asked (inside the queuing window).
    struct SDelivery
    {
        std::optional<uint64_t> frameId;
        std::optional<uint64_t> timestamp;
        std::optional<bool> queued;
    };

    enum class EVerdict
    {
        Take,
        Repeat,
    };

    // The consumer's queue call for the buffer begins and ends: while it
    // runs, the producer may not have the buffer yet and its answer whether
    // the buffer is queued means nothing.
    void QueueBegins(Buffer buffer);
    void QueueEnds(Buffer buffer, bool accepted);
    bool InQueuingWindow(Buffer buffer) const;

    EVerdict Judge(Buffer buffer, const SDelivery& delivery);

    // Buffers dropped as repeats whose queuing window has closed and whose
    // producer has not been asked since: each to be asked once and answered
    // with NotQueued() when the producer says it no longer holds it.
    std::vector<Buffer> DroppedToAsk();
    void NotQueued(Buffer buffer);

    // Buffers dropped as repeats that are the consumer's after all: to be
    // queued again (each is handed out once).
    std::vector<Buffer> TakeReturned();

    // The producer delivered nothing for a while. Where every buffer it
    // holds was dropped as a repeat on the frame id alone (it gives neither
    // timestamps nor an answer whether a buffer is queued), nothing can come
    // any more if the drops were wrong: they are taken for wrong ones, since
    // a producer that still held a buffer would have filled it by now.
    void Silence();

    // Wrong drops found in this acquisition.
    size_t WrongDrops() const { return m_wrongDrops; }

    // The buffer is revoked; or the stream is flushed or starts anew.
    void Forget(Buffer buffer);
    void Reset();

private:
    struct SBufferState
    {
        bool queued = false; // with the producer, by the consumer's account
        bool queuing = false;
        bool delivered = false;
        std::optional<uint64_t> frameId, timestamp;
        bool dropped = false;       // dropped as a repeat, believed still queued
        bool droppedOnId = false;   // ... on the evidence of the frame id
        bool droppedOnTime = false; // ... and of the timestamp
        bool asked = false;         // the producer was asked about it after the queuing window
    };
    // How a value of the deliveries tells them apart.
    struct SEvidence
    {
        bool differed = false; // two deliveries in a row carried different values
        bool misled = false;   // a drop made on it was wrong
        std::optional<uint64_t> last;
        void Seen(const std::optional<uint64_t>& value);
        bool Counts() const { return differed && !misled; }
    };

    void ReturnWrongDrop(SBufferState& state, Buffer buffer);

    std::map<Buffer, SBufferState> m_buffers;
    std::vector<Buffer> m_returned;
    SEvidence m_ids, m_times;
    size_t m_wrongDrops = 0;
};

} // namespace Zelto::Internal::GenTL
