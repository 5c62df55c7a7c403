// Finding the registers that a write to a register range overlaps.
#pragma once

#include "Engine.h"

#include <unordered_map>
#include <vector>

namespace GenApi {
namespace Detail {

class RegisterOverlaps
{
public:
    // `registers` are the map's registers; results are positions in it.
    explicit RegisterOverlaps(const std::vector<RegisterAccess*>& registers);
    ~RegisterOverlaps();
    // Appends the registers at a fixed address with a fixed length on `port`
    // that overlap [address, address + length), in no particular order.
    void FindFixed(const CPortNode* port, int64_t address, int64_t length, std::vector<size_t>& out) const;
    // The same, ascending, kept for the next register with this placement:
    // fields of one register share one list.
    const std::vector<size_t>& SharedFixed(const CPortNode* port, int64_t address, int64_t length);
    // The other registers (address or length read from nodes): whether they
    // overlap is known only by asking them.
    const std::vector<size_t>& Variable() const { return m_variable; }

private:
    struct PortIndex;
    std::unordered_map<const CPortNode*, PortIndex> m_ports;
    std::vector<size_t> m_variable;
    struct Placement
    {
        const CPortNode* port;
        int64_t address, length;
        bool operator==(const Placement& o) const
        {
            return port == o.port && address == o.address && length == o.length;
        }
    };
    struct PlacementHash
    {
        size_t operator()(const Placement& p) const;
    };
    std::unordered_map<Placement, std::vector<size_t>, PlacementHash> m_shared; // node-based: references stay
};

} // namespace Detail
} // namespace GenApi
