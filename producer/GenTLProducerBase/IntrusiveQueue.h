// An intrusive doubly linked list of stream buffers: the links live in the
// buffer, so moving a buffer between queues costs a few pointer updates and
// no allocation. A queue may carry an event that is set while it holds items.
#pragma once

#include "GenTLCommon.h"
#include "PipePair.h"

#include <cassert>

// The readiness signal of a queue: a pipe pair, readable while the queue holds items.
class CIntrusiveQueueEvent
{
public:
    CIntrusiveQueueEvent() : m_pipe(CreatePipePair()) {}
    ~CIntrusiveQueueEvent() { ClosePipePair(m_pipe); }
    // Copying is barred because both copies would close the same pipe pair in their destructors.
    CIntrusiveQueueEvent(const CIntrusiveQueueEvent&) = delete;
    CIntrusiveQueueEvent& operator=(const CIntrusiveQueueEvent&) = delete;

    bool IsValid() const { return m_pipe != nullptr; }
    // A queue calls this for each item it takes in, but Reset() just once when it runs empty, so
    // the signal is a state and not a count.
    void Set() { SetPipe(m_pipe); }
    void Reset() { ResetPipe(m_pipe); }
    PipePair* Pipe() const { return m_pipe; }

private:
    PipePair* m_pipe;
};

// ItemT must provide next, previous and queue. As an item has one set of links, it sits in at most
// one queue at a time. The queue neither owns its items nor takes a lock, so callers must
// serialize access.
template <typename ItemT, typename EventT>
class CIntrusiveQueue
{
public:
    CIntrusiveQueue() = default;
    CIntrusiveQueue(const CIntrusiveQueue&) = delete;
    CIntrusiveQueue& operator=(const CIntrusiveQueue&) = delete;

    ItemT* front() const { return m_pHead; }
    ItemT* back() const { return m_pTail; }
    uint64_t size() const { return m_itemCount; }
    bool empty() const { return m_itemCount == 0; }

    // Set the event while the queue is empty: items already linked raise no signal until the next
    // Attach(). The event is not owned and must outlive its use here.
    void SetEvent(EventT* event) { m_event = event; }
    EventT* Event() const { return m_event; }

    void move_back(ItemT* item)
    {
        // Detach before m_pTail is read, since the item may be this queue's own tail. With A, B
        // queued, move_back(A) first leaves B alone, then links A behind it, giving B, A.
        Detach(item);
        if (m_pTail) {
            m_pTail->next = item;
            item->previous = m_pTail;
            item->next = nullptr;
            m_pTail = item;
        } else {
            item->next = item->previous = nullptr;
            m_pHead = m_pTail = item;
        }
        Attach(item);
    }

    void move_front(ItemT* item)
    {
        Detach(item);
        if (m_pHead) {
            m_pHead->previous = item;
            item->next = m_pHead;
            item->previous = nullptr;
            m_pHead = item;
        } else {
            item->next = item->previous = nullptr;
            m_pHead = m_pTail = item;
        }
        Attach(item);
    }

    // Removes every item (the stream closes).
    void clear()
    {
        // Each pass advances m_pHead, which ends the loop, and the last one resets the event.
        // Items are unlinked, not deleted.
        while (m_pHead)
            removeImpl(m_pHead);
    }

    void removeImpl(ItemT* item)
    {
        assert(item->queue == this);
        assert(m_itemCount > 0 && "m_itemCount");
        // An item without a next is the tail. Taking B out of A, B, C joins A and C and leaves
        // head and tail as they are.
        if (item->next) {
            assert(item->next->previous == item && "pItem->next->previous == pItem");
            item->next->previous = item->previous;
        } else {
            assert(m_pTail == item && "m_pTail == pItem");
            m_pTail = item->previous;
        }
        if (item->previous) {
            assert(item->previous->next == item && "pItem->previous->next == pItem");
            item->previous->next = item->next;
        } else {
            assert(m_pHead == item && "m_pHead == pItem");
            m_pHead = item->next;
        }
        --m_itemCount;
        // Cleared links and a null queue mark the item as free, so a later Detach() skips the
        // removal.
        item->next = item->previous = nullptr;
        item->queue = nullptr;
        if (m_itemCount == 0 && m_event)
            m_event->Reset();
    }

private:
    void Detach(ItemT* item)
    {
        if (item->queue) {
            // Keep the old queue's address: removeImpl() nulls item->queue, and the trace still
            // needs it. Removing through the old queue keeps that queue's count and event right.
            auto* old = item->queue;
            old->removeImpl(item);
            GENTL_TRACE(GENTL_TRACE_QUEUE, 6, "new Queue=%p old Queue=%p Item=%p", static_cast<void*>(this),
                        static_cast<void*>(old), static_cast<void*>(item));
        } else {
            GENTL_TRACE(GENTL_TRACE_QUEUE, 6, "New item: new Queue=%p Item=%p", static_cast<void*>(this),
                        static_cast<void*>(item));
        }
    }

    void Attach(ItemT* item)
    {
        item->queue = this;
        ++m_itemCount;
        if (m_event)
            m_event->Set();
    }

    ItemT* m_pHead = nullptr;
    ItemT* m_pTail = nullptr;
    uint64_t m_itemCount = 0;
    EventT* m_event = nullptr;
};
