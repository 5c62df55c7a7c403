// Which registers a write overlaps. Registers at a fixed address with a fixed
// length are kept per port, sorted by start, with the largest end of every
// range of them, so a write visits only what it overlaps (and a logarithmic
// path to it) instead of every register of the map.
#include "RegisterOverlaps.h"

#include <algorithm>
#include <climits>

namespace GenApi {
namespace Detail {

namespace {

// start + length, saturated rather than overflowing.
int64_t EndOf(int64_t start, int64_t length)
{
    int64_t end = 0;
    if (__builtin_add_overflow(start, length, &end))
        return length > 0 ? INT64_MAX : INT64_MIN;
    return end;
}

bool Fixed(const RegisterAccess& r) { return !r.DynamicAddress() && !r.m_length.node; }

} // namespace

struct RegisterOverlaps::PortIndex
{
    std::vector<int64_t> starts; // ascending
    std::vector<size_t> positions;
    size_t leaves = 1;
    std::vector<int64_t> maxEnd; // a complete binary tree over the sorted registers

    void Collect(size_t node, size_t lo, size_t hi, size_t limit, int64_t address, std::vector<size_t>& out) const
    {
        if (lo >= limit || maxEnd[node] <= address)
            return;
        if (node >= leaves) {
            out.push_back(positions[node - leaves]);
            return;
        }
        const size_t mid = lo + (hi - lo) / 2;
        Collect(2 * node, lo, mid, limit, address, out);
        Collect(2 * node + 1, mid, hi, limit, address, out);
    }
};

RegisterOverlaps::RegisterOverlaps(const std::vector<RegisterAccess*>& registers)
{
    struct Entry
    {
        int64_t start, end;
        size_t position;
    };
    std::unordered_map<const CPortNode*, std::vector<Entry>> entries;
    for (size_t i = 0; i < registers.size(); ++i) {
        const RegisterAccess& r = *registers[i];
        if (!Fixed(r)) {
            m_variable.push_back(i);
            continue;
        }
        int64_t len = r.m_length.constant.AsInt();
        if (len < 0 || len > (int64_t(1) << 24))
            len = INT32_MAX; // a length the register cannot have: taken as reaching far
        entries[r.m_port].push_back({r.m_constAddress, EndOf(r.m_constAddress, len), i});
    }
    for (auto& e : entries) {
        std::vector<Entry>& list = e.second;
        std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
        PortIndex& index = m_ports[e.first];
        while (index.leaves < list.size())
            index.leaves *= 2;
        index.maxEnd.assign(2 * index.leaves, INT64_MIN);
        for (size_t i = 0; i < list.size(); ++i) {
            index.starts.push_back(list[i].start);
            index.positions.push_back(list[i].position);
            index.maxEnd[index.leaves + i] = list[i].end;
        }
        for (size_t n = index.leaves - 1; n > 0; --n)
            index.maxEnd[n] = std::max(index.maxEnd[2 * n], index.maxEnd[2 * n + 1]);
    }
}

RegisterOverlaps::~RegisterOverlaps() = default;

void RegisterOverlaps::FindFixed(const CPortNode* port, int64_t address, int64_t length, std::vector<size_t>& out) const
{
    const auto it = m_ports.find(port);
    if (it == m_ports.end())
        return;
    const PortIndex& index = it->second;
    // Registers starting before the end of the range whose end lies past its start.
    const int64_t end = EndOf(address, length);
    const size_t limit =
        static_cast<size_t>(std::lower_bound(index.starts.begin(), index.starts.end(), end) - index.starts.begin());
    index.Collect(1, 0, index.leaves, limit, address, out);
}

size_t RegisterOverlaps::PlacementHash::operator()(const Placement& p) const
{
    const size_t h = std::hash<const void*>()(p.port);
    return h ^ (std::hash<int64_t>()(p.address) * 31 + std::hash<int64_t>()(p.length)) * 0x9E3779B97F4A7C15ull;
}

const std::vector<size_t>& RegisterOverlaps::SharedFixed(const CPortNode* port, int64_t address, int64_t length)
{
    const auto inserted = m_shared.try_emplace(Placement{port, address, length});
    std::vector<size_t>& list = inserted.first->second;
    if (inserted.second) {
        FindFixed(port, address, length, list);
        std::sort(list.begin(), list.end());
    }
    return list;
}

} // namespace Detail
} // namespace GenApi
