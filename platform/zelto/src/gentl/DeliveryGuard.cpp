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
    state.dropped = false;
}

void CDeliveryGuard::QueueEnds(Buffer buffer, bool accepted)
{
    auto it = m_buffers.find(buffer);
    if (it == m_buffers.end())
        return;
    it->second.queuing = false;
    if (!accepted)
        it->second.queued = false;
}

bool CDeliveryGuard::InQueuingWindow(Buffer buffer) const
{
    auto it = m_buffers.find(buffer);
    return it != m_buffers.end() && it->second.queuing;
}

CDeliveryGuard::EVerdict CDeliveryGuard::Judge(Buffer buffer, const SDelivery& delivery)
{
    SBufferState& state = m_buffers[buffer];
    const auto same = [](const SEvidence& evidence, const std::optional<uint64_t>& last,
                         const std::optional<uint64_t>& now) {
        return evidence.Counts() && last && now && *last == *now;
    };
    const auto changed = [](const std::optional<uint64_t>& last, const std::optional<uint64_t>& now) {
        return last && now && *last != *now;
    };
    const bool sameId = same(m_ids, state.frameId, delivery.frameId);
    const bool sameTime = same(m_times, state.timestamp, delivery.timestamp);
    const bool repeat = state.delivered && (delivery.queued != std::optional<bool>(false)) && (sameId || sameTime)
        && !changed(state.frameId, delivery.frameId) && !changed(state.timestamp, delivery.timestamp);
    if (repeat) {
        state.dropped = true;
        state.droppedOnId = sameId;
        state.droppedOnTime = sameTime;
        // Outside the queuing window the producer was asked with the
        // delivery (where it answers); inside it, it is asked once the
        // window has closed.
        state.asked = !state.queuing;
        return EVerdict::Repeat;
    }
    state.dropped = false;
    state.queued = false;
    state.delivered = true;
    state.frameId = delivery.frameId;
    state.timestamp = delivery.timestamp;
    m_ids.Seen(delivery.frameId);
    m_times.Seen(delivery.timestamp);
    return EVerdict::Take;
}

std::vector<CDeliveryGuard::Buffer> CDeliveryGuard::DroppedToAsk()
{
    std::vector<Buffer> ask;
    for (auto& [buffer, state] : m_buffers) {
        if (state.dropped && !state.queuing && !state.asked) {
            state.asked = true;
            ask.push_back(buffer);
        }
    }
    return ask;
}

void CDeliveryGuard::NotQueued(Buffer buffer)
{
    auto it = m_buffers.find(buffer);
    if (it != m_buffers.end() && it->second.dropped && !it->second.queuing)
        ReturnWrongDrop(it->second, buffer);
}

void CDeliveryGuard::Silence()
{
    bool held = false;
    for (const auto& entry : m_buffers) {
        const SBufferState& state = entry.second;
        if (!state.queued)
            continue;
        if (!state.dropped || state.droppedOnTime || state.queuing)
            return;
        held = true;
    }
    if (!held)
        return;
    for (auto& [buffer, state] : m_buffers)
        if (state.dropped)
            ReturnWrongDrop(state, buffer);
}

std::vector<CDeliveryGuard::Buffer> CDeliveryGuard::TakeReturned()
{
    std::vector<Buffer> returned;
    returned.swap(m_returned);
    return returned;
}

void CDeliveryGuard::ReturnWrongDrop(SBufferState& state, Buffer buffer)
{
    // The values the drop was made on do not tell this producer's
    // deliveries apart.
    m_ids.misled = m_ids.misled || state.droppedOnId;
    m_times.misled = m_times.misled || state.droppedOnTime;
    state.dropped = false;
    // Its content is a new frame's: the buffer's next delivery is measured
    // against none.
    state.delivered = false;
    ++m_wrongDrops;
    m_returned.push_back(buffer);
}

void CDeliveryGuard::Forget(Buffer buffer)
{
    m_buffers.erase(buffer);
    for (auto it = m_returned.begin(); it != m_returned.end();)
        it = *it == buffer ? m_returned.erase(it) : it + 1;
}

void CDeliveryGuard::Reset()
{
    for (auto& entry : m_buffers)
        entry.second = SBufferState();
    m_returned.clear();
    m_ids = SEvidence();
    m_times = SEvidence();
    m_wrongDrops = 0;
}

} // namespace Zelto::Internal::GenTL
