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

bool CDeliveryGuard::RepeatsValues(Buffer buffer, const SDelivery& delivery) const
{
    auto it = m_buffers.find(buffer);
    if (it == m_buffers.end() || !it->second.delivered || delivery.queued == std::optional<bool>(false))
        return false;
    const SBufferState& state = it->second;
    const auto same = [](const SEvidence& evidence, const std::optional<uint64_t>& last,
                         const std::optional<uint64_t>& now) {
        return evidence.Counts() && last && now && *last == *now;
    };
    const auto changed = [](const std::optional<uint64_t>& last, const std::optional<uint64_t>& now) {
        return last && now && *last != *now;
    };
    return (same(m_ids, state.frameId, delivery.frameId) || same(m_times, state.timestamp, delivery.timestamp))
        && !changed(state.frameId, delivery.frameId) && !changed(state.timestamp, delivery.timestamp);
}

CDeliveryGuard::EVerdict CDeliveryGuard::Judge(Buffer buffer, const SDelivery& delivery)
{
    SBufferState& state = m_buffers[buffer];
    if (RepeatsValues(buffer, delivery)) {
        state.droppedOnId = m_ids.Counts() && delivery.frameId && state.frameId == delivery.frameId;
        state.droppedOnTime = m_times.Counts() && delivery.timestamp && state.timestamp == delivery.timestamp;
        EDrop drop = delivery.queued ? EDrop::Confirmed : EDrop::Unconfirmed;
        ECount count = ECount::Unknown;
        if (drop == EDrop::Unconfirmed && delivery.held) {
            // Inside its queue call the producer may not have the buffer
            // yet: the counts tell nothing of it then, only of the others.
            const bool settled = state.queued && !state.queuing && state.queuedAt <= delivery.ticket;
            count = Count(*delivery.held, delivery.ticket, settled ? buffer : nullptr);
            if (!settled)
                count = ECount::Unknown;
        }
        if (count == ECount::AllHeld)
            drop = EDrop::Confirmed;
        if (count != ECount::NoneHeld) {
            state.drop = drop;
            // Outside the queuing window the producer was asked with the
            // delivery (where it answers); inside it, it is asked once the
            // window has closed.
            state.asked = !state.queuing;
            return EVerdict::Repeat;
        }
        // The producer holds none of the buffers its repeats seemed to leave
        // with it: this one is a new frame whose values repeat.
        Misled(state);
    }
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
    // after all. The others (queue calls that run or returned since) may or
    // may not be counted yet. A flush or revoke since the ticket leaves the
    // counts meaningless.
    if (m_forgottenAt > ticket)
        return ECount::Unknown;
    size_t sure = 0, maybe = 0, drops = 0;
    for (const auto& [buffer, state] : m_buffers) {
        const bool settled = state.queued && !state.queuing && state.queuedAt <= ticket;
        if (buffer == candidate || (settled && state.drop == EDrop::Unconfirmed)) {
            ++(settled ? drops : maybe);
        } else if (settled) {
            ++sure;
        } else if (state.queued) {
            ++maybe;
        }
    }
    if (drops == 0)
        return ECount::Unknown;
    // Each buffer is counted at least once (NUM_QUEUED is read before
    // NUM_AWAIT_DELIVERY: one that moves between them in the meantime is
    // counted twice), so what the counts leave beyond the sure ones is an
    // upper bound of the dropped buffers held, and, less what may be
    // counted besides, a lower one.
    const ECount count = held <= sure  ? ECount::NoneHeld
        : held >= sure + maybe + drops ? ECount::AllHeld
                                       : ECount::Unknown;
    if (count == ECount::Unknown)
        return count;
    for (auto& [buffer, state] : m_buffers) {
        if (buffer == candidate || state.drop != EDrop::Unconfirmed || state.queuing || state.queuedAt > ticket)
            continue;
        if (count == ECount::AllHeld)
            state.drop = EDrop::Confirmed;
        else
            ReturnWrongDrop(state, buffer);
    }
    return count;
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
    // The producer no longer holds it; its content is a new frame's: the
    // buffer's next delivery is measured against none.
    state.queued = false;
    state.delivered = false;
    ++m_wrongDrops;
    m_returned.push_back(buffer);
}

void CDeliveryGuard::Forget(Buffer buffer)
{
    m_buffers.erase(buffer);
    for (auto it = m_returned.begin(); it != m_returned.end();)
        it = *it == buffer ? m_returned.erase(it) : it + 1;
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
