#pragma once

#include <cstddef>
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
// that count the buffers of the ring).
//
// A delivery whose frame id or timestamp changed is taken, and so is one the
// producer says (outside the consumer's queue call) it no longer holds. One
// it says it still holds is a repeat. Otherwise a delivery that repeats a
// value that has told deliveries apart before is a repeat, unless the
// stream's counts of the buffers the producer holds (queued plus awaiting
// delivery) show that it holds none of the buffers dropped so: then it is a
// new frame whose values repeat. A buffer dropped as a repeat that the
// producer later shows to be the consumer's (its answer once the queue call
// has returned, or such counts) is handed back to be queued again, and the
// values that misled are not trusted again in this acquisition: a wrong
// drop costs the frame in that buffer, never the grab. Nothing else undoes
// a drop: a producer that is silent for a while is slow, not wrong, and a
// buffer it still holds must not be queued twice.
//
// Given up, where nothing the producer says can tell:
// - frame ids that repeat per buffer, and no timestamps, no answer whether a
//   buffer is queued, no counts: its frames that repeat their buffer's last
//   id are dropped, and once it holds only such buffers the grab waits
//   (RetrieveResult times out) rather than hand over a frame that may be
//   stale;
// - values that have not told two deliveries apart yet (the first frame),
//   or none at all, and no answer: a repeat is taken.
//
// Not thread-safe: the consumer calls it under its own lock.
class CDeliveryGuard
{
public:
    using Buffer = const void*;

    // Taken before the producer's counts are read; the counts are measured
    // against the buffers whose queue calls had returned by then.
    using Ticket = uint64_t;

    // What the producer reports with a delivery. `queued` is its answer to
    // whether the buffer is still queued, none where it gives no answer or
    // was not asked (inside the queuing window). `held` is the number of
    // buffers it holds (STREAM_INFO_NUM_QUEUED, then NUM_AWAIT_DELIVERY),
    // read after `ticket` was taken, none where it does not say.
    struct SDelivery
    {
        std::optional<uint64_t> frameId;
        std::optional<uint64_t> timestamp;
        std::optional<bool> queued;
        std::optional<size_t> held = std::nullopt;
        Ticket ticket = 0;
    };

    enum class EVerdict
    {
        Take,
        Repeat,
    };

    // The consumer's queue call for the buffer begins and ends: while it
    // runs, the producer may not have the buffer yet and its answer whether
    // the buffer is queued means nothing. A call that fails gives the buffer
    // back to the consumer: a drop judged while it ran is forgotten.
    void QueueBegins(Buffer buffer);
    void QueueEnds(Buffer buffer, bool accepted);
    bool InQueuingWindow(Buffer buffer) const;

    // Whether the producer's counts may tell whether the delivery is a new
    // frame (read only then: its values do not show it, and the producer
    // gave no answer).
    bool NeedsCounts(Buffer buffer, const SDelivery& delivery) const;
    Ticket TakeTicket() const { return m_sequence; }
    EVerdict Judge(Buffer buffer, const SDelivery& delivery);

    // Buffers dropped as repeats that the producer has not confirmed, whose
    // queuing window has closed and that it was not asked about since: each
    // to be asked once and answered with Answered().
    std::vector<Buffer> DroppedToAsk();
    void Answered(Buffer buffer, bool queued);
    // Whether dropped buffers wait for the producer's counts, and those
    // counts (read after TakeTicket()).
    bool WantsCounts() const;
    void Counted(size_t held, Ticket ticket);

    // Buffers dropped as repeats that are the consumer's after all: to be
    // queued again (each is handed out once).
    std::vector<Buffer> TakeReturned();

    // Wrong drops found in this acquisition.
    size_t WrongDrops() const { return m_wrongDrops; }

    // The buffer is revoked; or the stream is flushed or starts anew.
    void Forget(Buffer buffer);
    void Reset();

private:
    enum class EDrop
    {
        None,
        Unconfirmed, // on the values alone
        Confirmed,   // the producer's answer says it holds the buffer
    };
    struct SBufferState
    {
        bool queued = false; // with the producer, by the consumer's account
        bool queuing = false;
        uint64_t queuedAt = 0; // the sequence number when its queue call returned
        bool delivered = false;
        std::optional<uint64_t> frameId, timestamp;
        EDrop drop = EDrop::None;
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
    // What the counts say of the drops not confirmed.
    enum class ECount
    {
        NoneHeld,
        Unknown,
    };

    // The drops the counts can judge: their buffers' queue calls had
    // returned before the ticket (`candidate`, the buffer being judged,
    // counted among them).
    ECount Count(size_t held, Ticket ticket, Buffer candidate);
    // Whether a delivery may repeat the buffer's last one: the buffer was
    // delivered before, the producer did not say it is not queued, and no
    // value changed.
    bool Unsettled(const SBufferState& state, const SDelivery& delivery) const;
    void Misled(const SBufferState& state);
    void ReturnWrongDrop(SBufferState& state, Buffer buffer);
    void Unreturn(Buffer buffer);

    std::map<Buffer, SBufferState> m_buffers;
    std::vector<Buffer> m_returned;
    SEvidence m_ids, m_times;
    size_t m_wrongDrops = 0;
    // Counts every queue call that returned and every buffer forgotten.
    uint64_t m_sequence = 0;
    uint64_t m_forgottenAt = 0;
};

} // namespace Zelto::Internal::GenTL
