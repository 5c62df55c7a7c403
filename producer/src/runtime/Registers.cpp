/*
 * Splits one access to an address range over the registers it touches and translates their
 * internal statuses. Reads and writes share one walk, which visits the entries in address order.
 * The map's configuration decides how gaps and error codes are answered, and the first status that
 * is not Success after translation ends the access.
 */
#include "Registers.h"

#include <algorithm>
#include <cassert>

namespace {

std::uint32_t mapInternal(std::uint32_t status, std::uint32_t notImplemented)
{
    // Only NotImplemented depends on the configuration: translated to Success it lets the walk go
    // on, translated to InvalidAddress it ends the access.
    switch (status & 0xFFFF) {
    case gencp::NotImplemented:
        return notImplemented;
    case gencp::NotAvailable:
        return gencp::AccessDenied;
    case gencp::Locked:
        return gencp::WriteProtect;
    case gencp::Reserved:
        return gencp::AccessDenied;
    case gencp::InvalidValue:
        return gencp::AccessDenied;
    default:
        assert((status & 0xFFFF) < 0xE000 && "idx < numEntries");
        return status & 0xFFFF;
    }
}

DefaultRegisterConfig& sharedDefaultConfig()
{
    static DefaultRegisterConfig config;
    return config;
}

} // namespace

std::uint32_t DefaultRegisterConfig::mapGenCPInternalErrorToStandard(std::uint32_t status)
{
    return mapInternal(status, gencp::Success);
}

std::uint32_t BootstrapRegisterConfig::mapGenCPInternalErrorToStandard(std::uint32_t status)
{
    return mapInternal(status, gencp::InvalidAddress);
}

RegisterMap::RegisterMap(std::uint32_t size, std::vector<Entry> entries, IRegisterMapConfig* config)
    : m_size(size), m_entries(std::move(entries)), m_config(config ? config : &sharedDefaultConfig())
{}

template <typename Access>
std::uint32_t RegisterMap::walk(std::uint32_t address, std::uint32_t length, std::uint32_t unmappedStatus,
                                Access access)
{
    // 64-bit positions keep address plus length from wrapping near the top of the 32-bit range.
    std::uint64_t current = address;
    const std::uint64_t end = std::uint64_t(address) + length;
    // Finds the first entry that ends past the address: with 4-byte registers at 0x10 and 0x14,
    // address 0x12 finds the first and 0x14 the second.
    auto it = std::upper_bound(m_entries.begin(), m_entries.end(), current, [](std::uint64_t a, const Entry& e) {
        return a < std::uint64_t(e.address) + e.reg->size();
    });
    while (current < end) {
        if (it == m_entries.end())
            return unmappedStatus;
        const std::uint32_t registerSize = it->reg->size();
        assert(registerSize > 0 && "(pEntry->reg->size()) > 0");
        const std::uint64_t start = std::max<std::uint64_t>(it->address, current);
        const std::uint64_t stop = std::min<std::uint64_t>(std::uint64_t(it->address) + registerSize, end);
        if (start > current || stop <= start) {
            if (unmappedStatus != gencp::Success)
                return unmappedStatus;
            // The next register begins at or beyond the end of the access, so only gap is left.
            if (stop <= start) {
                current = end;
                break;
            }
            current = start;
        }
        const std::uint32_t status = m_config->mapGenCPInternalErrorToStandard(
            access(*it->reg, static_cast<std::uint32_t>(start - it->address),
                   static_cast<std::uint32_t>(start - address), static_cast<std::uint32_t>(stop - start)));
        // Registers handled earlier in the same access keep what was written to them.
        if (status != gencp::Success)
            return status;
        current = stop;
        ++it;
    }
    return gencp::Success;
}

std::uint32_t RegisterMap::read(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length)
{
    // Gaps, unimplemented registers and the tail of a short string leave their bytes untouched, so
    // the zeros must be there first.
    std::memset(buffer, 0, length);
    return walk(address, length, m_config->getUnmappedReadStatus(),
                [buffer](IRegister& reg, std::uint32_t offset, std::uint32_t at, std::uint32_t count) {
                    return reg.read(offset, buffer + at, count);
                });
}

std::uint32_t RegisterMap::write(std::uint32_t address, const std::uint8_t* buffer, std::uint32_t length)
{
    return walk(address, length, m_config->getUnmappedWriteStatus(),
                [buffer](IRegister& reg, std::uint32_t offset, std::uint32_t at, std::uint32_t count) {
                    return reg.write(offset, buffer + at, count);
                });
}
