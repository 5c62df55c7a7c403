// The node map: lookups, invalidation and polling, and the write scope that
// fires the callbacks.
#include "RegisterOverlaps.h"

#include <algorithm>
#include <climits>

#include <unordered_set>

namespace GenApi {
namespace Detail {

// The map keeps ownership; the pointers handed out are good for as long as the map holds its
// nodes.
void CNodeMap::GetNodes(NodeList_t& nodes) const
{
    nodes.clear();
    nodes.reserve(m_nodes.size());
    for (const auto& n : m_nodes)
        nodes.push_back(n.get());
}

INode* CNodeMap::GetNode(const gcstring& name) const { return Find(name); }

// An unknown name gives null rather than an exception, and GetNode passes that on.
CNode* CNodeMap::Find(const std::string& name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

// Visits every node directly, so no closures are needed. The stamp keeps a node already queued in
// this write from being queued twice.
void CNodeMap::InvalidateNodes() const
{
    CNodeMap* self = const_cast<CNodeMap*>(this);
    WriteScope scope(*self);
    self->LimitsChanged();
    for (const auto& n : m_nodes) {
        n->DropCache();
        if (!n->m_callbacks.empty() && n->m_stamp != m_stamp) {
            n->m_stamp = m_stamp;
            self->m_pending.push_back(n.get());
        }
    }
}

void CNodeMap::GetSchemaVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const
{
    major = m_description->schema[0];
    minor = m_description->schema[1];
    subMinor = m_description->schema[2];
}

void CNodeMap::GetDeviceVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const
{
    major = m_description->device[0];
    minor = m_description->device[1];
    subMinor = m_description->device[2];
}

// Adds the time since the previous call to each polled node. With a polling time of 1000, three
// calls with 400 reach 1200 at the third, which invalidates the node and restarts it at 0, not
// 200. One scope covers all nodes, so the callbacks run together at the end.
void CNodeMap::Poll(int64_t elapsedTimeMs)
{
    if (m_polled.empty())
        return;
    WriteScope scope(*this);
    for (CNode* n : m_polled) {
        n->m_pollElapsed += elapsedTimeMs;
        if (n->m_pollElapsed >= n->GetPollingTime()) {
            n->m_pollElapsed = 0;
            Changed(n);
        }
    }
}

// The result starts with the node itself and is kept, so the links between nodes must be complete
// before the first change is reported.
void CNodeMap::BuildClosure(CNode* node)
{
    // Breadth-first over readers, invalidated nodes and selected features.
    std::vector<CNode*>& out = node->m_closure;
    out.clear();
    out.push_back(node);
    std::unordered_set<CNode*> seen{node};
    // The list doubles as the queue and grows during the loop; an index stays valid when push_back
    // moves the elements.
    for (size_t i = 0; i < out.size(); ++i) {
        CNode* n = out[i];
        for (const auto* list : {&n->m_readers, &n->m_invalidates})
            for (CNode* p : *list)
                if (seen.insert(p).second)
                    out.push_back(p);
    }
    node->m_closureBuilt = true;
}

void CNodeMap::QueueClosure(CNode* node)
{
    if (!node->m_closureBuilt)
        BuildClosure(node);
    for (CNode* n : node->m_closure) {
        // Done even for nodes already stamped in this write, because a read since then may have
        // filled their caches again. Just the queueing below is limited to once per stamp.
        n->DropCache();
        if (n->m_limitInput)
            LimitsChanged();
        if (n->m_stamp == m_stamp)
            continue;
        n->m_stamp = m_stamp;
        if (!n->m_callbacks.empty())
            m_pending.push_back(n);
    }
}

// A null node is accepted and ignored.
void CNodeMap::Changed(CNode* node)
{
    if (node)
        QueueClosure(node);
}

// Invalidates the written node's dependents, then those of other registers on the same port whose
// bytes the write may have touched.
void CNodeMap::RegisterWritten(CNode* node, CPortNode* port, int64_t address, int64_t length)
{
    QueueClosure(node);
    // Built at the first register write and used for all later ones.
    if (!m_overlapIndex)
        m_overlapIndex = std::make_unique<RegisterOverlaps>(m_registerAccess);
    // Registers whose address or length comes from nodes: asked one by one.
    auto variableOverlaps = [&] {
        std::vector<size_t> found;
        for (size_t i : m_overlapIndex->Variable()) {
            RegisterAccess* r = m_registerAccess[i];
            if (r->m_port != port)
                continue;
            if (r->DynamicAddress()) {
                found.push_back(i); // where it points now is not known without reading
                continue;
            }
            // If the length cannot be read, the register is taken to reach very far: dropping a
            // cache too many is harmless, while missing one would leave an old value.
            int64_t len = INT32_MAX;
            try {
                len = r->Length();
            } catch (const GenericException&) {
            }
            // The ranges are half open: a write of 4 bytes at 100 covers 100 to 103, so a register
            // at 104 is not affected but one of 4 bytes at 98 is.
            if (r->m_constAddress < address + length && address < r->m_constAddress + len)
                found.push_back(i);
        }
        return found;
    };
    std::vector<size_t> fixedNow, variableNow;
    const std::vector<size_t>* fixed = &fixedNow;
    const std::vector<size_t>* variable = &variableNow;
    RegisterAccess* self = node->m_register;
    if (self && !self->DynamicAddress()) {
        // Fixed placement: the overlapping registers are found once.
        if (!self->m_overlapsBuilt) {
            self->m_fixedOverlaps = &m_overlapIndex->SharedFixed(port, address, length);
            self->m_variableOverlaps = variableOverlaps();
            self->m_overlapsBuilt = true;
        }
        fixed = self->m_fixedOverlaps;
        variable = &self->m_variableOverlaps;
    } else {
        m_overlapIndex->FindFixed(port, address, length, fixedNow);
        // The merge below needs ascending order.
        std::sort(fixedNow.begin(), fixedNow.end());
        variableNow = variableOverlaps();
    }
    // Both ascending: notify in description order, the writer not again.
    auto f = fixed->begin();
    auto v = variable->begin();
    while (f != fixed->end() || v != variable->end()) {
        // Takes the smaller head of the two lists: fixed 1, 4 and variable 2 are visited as 1, 2,
        // 4.
        const size_t i = v == variable->end() || (f != fixed->end() && *f < *v) ? *f++ : *v++;
        if (m_registerAccess[i]->m_owner != node)
            QueueClosure(m_registerAccess[i]->m_owner);
    }
}

// The outermost write gets a fresh stamp, so every node can be queued again; nested writes share
// it. Each call needs a matching EndWrite, which also gives up one hold on the lock.
void CNodeMap::BeginWrite()
{
    if (m_writeDepth++ == 0)
        ++m_stamp;
}

void CNodeMap::EndWrite()
{
    if (m_writeDepth > 1) {
        --m_writeDepth;
        m_lock->Unlock();
        return;
    }
    // Outermost write: fire the callbacks inside the lock, in the order the
    // changes arrived. A callback may write again; its nodes join the list.
    std::vector<std::pair<NodeCallback_t, CNode*>> outside;
    ++m_stamp; // writes made by callbacks notify afresh
    // By index, as the list may grow while callbacks run. The depth is still 1 here, so a write
    // made by a callback ends in the branch above and adds to this list instead of firing
    // callbacks recursively.
    for (size_t i = 0; i < m_pending.size(); ++i) {
        CNode* n = m_pending[i];
        // Copied so that a callback can change the node's registrations without disturbing this
        // loop.
        const std::vector<Callback> callbacks = n->m_callbacks;
        for (const Callback& c : callbacks) {
            if (c.type == cb_PostOutsideLock) {
                outside.emplace_back(c.function, n);
                continue;
            }
            try {
                c.function(n);
            } catch (...) {
                // A failing observer must not undo or hide the write.
            }
        }
    }
    // The list and depth are reset before the lock is released, so the next thread to write starts
    // from a clean state.
    m_pending.clear();
    m_writeDepth = 0;
    m_lock->Unlock();
    // Works on the local list, since the lock is no longer held and m_pending may already belong
    // to another thread's write.
    for (auto& o : outside) {
        try {
            o.first(o.second);
        } catch (...) {
        }
    }
}

} // namespace Detail
} // namespace GenApi
