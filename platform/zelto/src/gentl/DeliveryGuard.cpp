#include "DeliveryGuard.h"

namespace Zelto::Internal::GenTL {

void CDeliveryGuard::SEvidence::Seen(const std::optional<uint64_t>& value)
{
    if (!value)
        return;
    differed = differed || (last && *last != *value);
    last = value;
}

void CDeliveryGuard::QueueBegins(Buffer buffer)
{
    SBufferState& state = m_buffers[buffer];
    Unreturn(buffer);
    state.queued = state.queuing = true;
    state.drop = EDrop::None;
    state.asked = false;
}

void CDeliveryGuard::QueueEnds(Buffer buffer, bool accepted)
{
    auto it = m_buffers.find(buffer);
    if (it == m_buffers.end())
        return;
    SBufferState& state = it->second;
    state.queuing = false;
    if (accepted) {
        state.queuedAt = ++m_sequence;
        return;
    }
    // The buffer is the consumer's again: what a delivery inside the call
    // seemed to repeat is no drop.
    state.queued = false;
    state.drop = EDrop::None;
}

bool CDeliveryGuard::InQueuingWindow(Buffer buffer) const
{
    auto it = m_buffers.find(buffer);
    return it != m_buffers.end() && it->second.queuing;
}

bool CDeliveryGuard::Unsettled(const SBufferState& state, const SDelivery& delivery) const
{
    // A buffer's first delivery, and one whose frame id or timestamp
    // changed, is a new frame; so is one the producer says it no longer
    // holds.
    const auto changed = [](const std::optional<uint64_t>& last, const std::optional<uint64_t>& now) {
        return last && now && *last != *now;
    };
    return state.delivered && delivery.queued != std::optional<bool>(false) && !changed(state.frameId, delivery.frameId)
        && !changed(state.timestamp, delivery.timestamp);
}

bool CDeliveryGuard::NeedsCounts(Buffer buffer, const SDelivery& delivery) const
{
    auto it = m_buffers.find(buffer);
    return it != m_buffers.end() && !delivery.queued && Unsettled(it->second, delivery);
}

CDeliveryGuard::EVerdict CDeliveryGuard::Judge(Buffer buffer, const SDelivery& delivery)
{
    SBufferState& state = m_buffers[buffer];
    if (Unsettled(state, delivery)) {
        const auto same = [](const SEvidence& evidence, const std::optional<uint64_t>& last,
                             const std::optional<uint64_t>& now) {
            return evidence.Counts() && last && now && *last == *now;
        };
        state.droppedOnId = same(m_ids, state.frameId, delivery.frameId);
        state.droppedOnTime = same(m_times, state.timestamp, delivery.timestamp);
        // Outside the queuing window the producer was asked with the
        // delivery (where it answers); inside it, it is asked once the
        // window has closed.
        state.asked = !state.queuing;
        if (delivery.queued) {
            state.drop = EDrop::Confirmed;
            return EVerdict::Repeat;
        }
        // Inside its queue call the producer may not have the buffer yet:
        // the counts tell nothing of it then, only of the others.
        const bool settled = state.queued && !state.queuing && state.queuedAt <= delivery.ticket;
        const bool gone = delivery.held
            && Count(*delivery.held, delivery.ticket, settled ? buffer : nullptr) == ECount::NoneHeld && settled;
        if (!gone && (state.droppedOnId || state.droppedOnTime)) {
            state.drop = EDrop::Unconfirmed;
            return EVerdict::Repeat;
        }
        // The producer holds none of the buffers its repeats seemed to leave
        // with it, or nothing tells this delivery from a new frame.
        if (gone)
            Misled(state);
    }
    // A buffer handed back but delivered before it was queued again is the
    // consumer's result now, not one to be queued.
    Unreturn(buffer);
    state.drop = EDrop::None;
    state.queued = false;
    state.delivered = true;
    state.frameId = delivery.frameId;
    state.timestamp = delivery.timestamp;
    m_ids.Seen(delivery.frameId);
    m_times.Seen(delivery.timestamp);
    return EVerdict::Take;
}

CDeliveryGuard::ECount CDeliveryGuard::Count(size_t held, Ticket ticket, Buffer candidate)
{
    // The buffers whose queue calls returned before the ticket are with the
    // producer, but for dropped ones whose repeats may have been new frames
    // after all. A flush or revoke since the ticket leaves the counts
    // meaningless.
    if (m_forgottenAt > ticket)
        return ECount::Unknown;
    size_t sure = 0, drops = 0;
    const auto settled = [ticket](const SBufferState& state) {
        return state.queued && !state.queuing && state.queuedAt <= ticket;
    };
    for (const auto& [buffer, state] : m_buffers) {
        if (buffer == candidate || (settled(state) && state.drop == EDrop::Unconfirmed))
            ++drops;
        else if (settled(state))
            ++sure;
    }
    // The producer counts each buffer it holds at least once (NUM_QUEUED is
    // read before NUM_AWAIT_DELIVERY: one that moves between them meanwhile
    // is counted twice), and may count those whose queue calls ran then: a
    // count no larger than the sure ones leaves it none of the drops. More
    // does not show which of them it holds, nor that it holds any (a buffer
    // counted twice): the counts never confirm a drop.
    if (drops == 0 || held > sure)
        return ECount::Unknown;
    for (auto& [buffer, state] : m_buffers)
        if (buffer != candidate && settled(state) && state.drop == EDrop::Unconfirmed)
            ReturnWrongDrop(state, buffer);
    return ECount::NoneHeld;
}

std::vector<CDeliveryGuard::Buffer> CDeliveryGuard::DroppedToAsk()
{
    std::vector<Buffer> ask;
    for (auto& [buffer, state] : m_buffers) {
        if (state.drop == EDrop::Unconfirmed && !state.queuing && !state.asked) {
            state.asked = true;
            ask.push_back(buffer);
        }
    }
    return ask;
}

void CDeliveryGuard::Answered(Buffer buffer, bool queued)
{
    auto it = m_buffers.find(buffer);
    if (it == m_buffers.end() || it->second.drop == EDrop::None || it->second.queuing)
        return;
    if (queued)
        it->second.drop = EDrop::Confirmed;
    else
        ReturnWrongDrop(it->second, buffer);
}

bool CDeliveryGuard::WantsCounts() const
{
    for (const auto& entry : m_buffers)
        if (entry.second.drop == EDrop::Unconfirmed && !entry.second.queuing)
            return true;
    return false;
}

void CDeliveryGuard::Counted(size_t held, Ticket ticket) { Count(held, ticket, nullptr); }

std::vector<CDeliveryGuard::Buffer> CDeliveryGuard::TakeReturned()
{
    std::vector<Buffer> returned;
    returned.swap(m_returned);
    return returned;
}

void CDeliveryGuard::Misled(const SBufferState& state)
{
    // The values the drop was made on do not tell this producer's
    // deliveries apart.
    m_ids.misled = m_ids.misled || state.droppedOnId;
    m_times.misled = m_times.misled || state.droppedOnTime;
}

void CDeliveryGuard::ReturnWrongDrop(SBufferState& state, Buffer buffer)
{
    Misled(state);
    state.drop = EDrop::None;
    // The producer no longer holds it. It holds the frame whose delivery
    // was dropped, with the values it last delivered: a repeat of it after
    // it is queued again is still one.
    state.queued = false;
    ++m_wrongDrops;
    m_returned.push_back(buffer);
}

void CDeliveryGuard::Unreturn(Buffer buffer)
{
    for (auto it = m_returned.begin(); it != m_returned.end();)
        it = *it == buffer ? m_returned.erase(it) : it + 1;
}

void CDeliveryGuard::Forget(Buffer buffer)
{
    m_buffers.erase(buffer);
    Unreturn(buffer);
    m_forgottenAt = ++m_sequence;
}

void CDeliveryGuard::Reset()
{
    for (auto& entry : m_buffers)
        entry.second = SBufferState();
    m_returned.clear();
    m_ids = SEvidence();
    m_times = SEvidence();
    m_wrongDrops = 0;
    m_forgottenAt = ++m_sequence;
}

} // namespace Zelto::Internal::GenTL
