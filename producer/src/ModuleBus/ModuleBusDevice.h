/*
 * Provides typed register access in two layers. BusDeviceImplementation funnels its fixed-width
 * calls into writeValue() and readRaw(), which map the address and convert the bytes;
 * ChunkedConnection then splits the result and passes it to the bridge. Every device has its own
 * windows and length limits, but devices may share a bridge, and its lock then keeps their
 * transfers apart.
 */
#pragma once
// Register-level access to one device of the camera module: the device's
// 16-bit register addresses are mapped to CCI addresses through a set of
// windows, values travel big-endian, and every transfer is split into
// chunks no longer than the controller allows, under the bridge's lock.
#include "BusDevice.h"
#include "McmBridge.h"

#include <cstdint>
#include <memory>
#include <set>

// One window from device addresses to CCI addresses. Brace initialisation follows the field order:
// CCI start, device start, size.
struct AddressMapping
{
    std::uint16_t CciAddressStart;
    std::uint16_t DeviceAddressStart;
    // Wider than the addresses because a window over the whole 16-bit space has size 0x10000,
    // which 16 bits cannot hold.
    std::uint64_t AddressRangeSize;
    // Ordering by device start alone makes the upper_bound search possible and makes two windows
    // with equal starts count as the same element.
    bool operator<(const AddressMapping& other) const { return DeviceAddressStart < other.DeviceAddressStart; }
};

// Bridge is a pointer-like type, since it is used through ->. A limit of 0 means that transfers
// are not split.
template <typename Bridge>
class ChunkedConnection
{
public:
    ChunkedConnection(Bridge bridge, std::uint64_t maxRead, std::uint64_t maxWrite)
        : m_bridge(std::move(bridge)), m_maxRead(maxRead), m_maxWrite(maxWrite)
    {}

    void write(std::uint16_t address, const std::uint8_t* data, std::int64_t length)
    {
        // The cast only lets both directions share transfer(); on the write path the bytes are
        // handed on as const again.
        transfer(true, address, const_cast<std::uint8_t*>(data), length);
    }
    void read(std::uint16_t address, std::uint8_t* data, std::int64_t length)
    {
        transfer(false, address, data, length);
    }

    const Bridge& bridge() const { return m_bridge; }
    std::uint64_t maxRead() const { return m_maxRead; }
    std::uint64_t maxWrite() const { return m_maxWrite; }
    void setMaxRead(std::uint64_t value) { m_maxRead = value; }
    void setMaxWrite(std::uint64_t value) { m_maxWrite = value; }

private:
    // Splits one request into consecutive chunks: 20 bytes at 0x0050 with a limit of 8 become 8 at
    // 0x0050, 8 at 0x0058 and 4 at 0x0060. The lock is held across all chunks, so other users of
    // the bridge cannot cut in, but it covers just this one call. A length of 0 transfers nothing.
    void transfer(bool write, std::uint16_t address, std::uint8_t* data, std::int64_t length)
    {
        m_bridge->lock();
        try {
            while (length > 0) {
                const std::uint64_t limit = write ? m_maxWrite : m_maxRead;
                const std::uint64_t chunk = limit == 0
                    ? static_cast<std::uint64_t>(length)
                    : std::min<std::uint64_t>(limit, static_cast<std::uint64_t>(length));
                if (write)
                    m_bridge->write(address, data, chunk);
                else
                    m_bridge->read(address, data, chunk);
                address = static_cast<std::uint16_t>(address + chunk);
                data += chunk;
                length -= static_cast<std::int64_t>(chunk);
            }
        } catch (...) {
            // The lock must be given back before the exception leaves, or the next transfer would
            // block forever. Chunks already sent are not undone.
            m_bridge->unlock();
            throw;
        }
        m_bridge->unlock();
    }

    Bridge m_bridge;
    std::uint64_t m_maxRead;
    std::uint64_t m_maxWrite;
};

using McmConnection = ChunkedConnection<std::shared_ptr<IMcmBridge>>;

class BusDeviceImplementation : public IBusDeviceImplementation
{
public:
    BusDeviceImplementation(std::shared_ptr<IMcmBridge> bridge, std::uint64_t maxRead, std::uint64_t maxWrite)
        : m_connection(std::move(bridge), maxRead, maxWrite)
    {}

    void addMapping(const AddressMapping& mapping);
    std::uint16_t mapToCciAddress(std::uint16_t deviceAddress) const;

    void write8(std::uint16_t a, std::uint8_t v) override { writeValue(a, v, 1); }
    void write16(std::uint16_t a, std::uint16_t v) override { writeValue(a, v, 2); }
    void write32(std::uint16_t a, std::uint32_t v) override { writeValue(a, v, 4); }
    void write64(std::uint16_t a, std::uint64_t v) override { writeValue(a, v, 8); }
    void read8(std::uint16_t a, std::uint8_t* d) override { readValue(a, d, 1); }
    void read16(std::uint16_t a, std::uint16_t* d) override { readValue(a, d, 2); }
    void read32(std::uint16_t a, std::uint32_t* d) override { readValue(a, d, 4); }
    void read64(std::uint16_t a, std::uint64_t* d) override { readValue(a, d, 8); }
    void writeBlock(std::uint16_t address, const std::uint8_t* data, int length) override;
    void readBlock(std::uint16_t address, std::uint8_t* destination, int length) override;

    // Gives access by CCI address, past the windows. The controller needs this before its first
    // window exists, and to change the length limits.
    McmConnection& connection() { return m_connection; }

private:
    void writeValue(std::uint16_t address, std::uint64_t value, int size);
    // The destination is written only after a successful read, so it keeps its old value when the
    // transfer throws. A null destination is accepted and nothing is read.
    template <typename T>
    void readValue(std::uint16_t address, T* destination, int size)
    {
        std::uint64_t value = 0;
        if (readRaw(address, destination != nullptr, value, size))
            *destination = static_cast<T>(value);
    }
    bool readRaw(std::uint16_t address, bool wanted, std::uint64_t& value, int size);

    McmConnection m_connection;
    std::set<AddressMapping> m_mappings;
};
