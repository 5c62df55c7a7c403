/*
 * Turns register reads and writes at device addresses into byte transfers at CCI addresses. Each
 * access first finds its window with mapToCciAddress(), then goes to the connection, which does
 * the locking and splitting. Values are converted to and from big-endian bytes here, while blocks
 * pass through unchanged. Windows must be added before the first access, since an unmapped address
 * throws std::range_error.
 */
#include "ModuleBusDevice.h"

#include "McmLog.h"

#include <syslog.h>

#include <iomanip>
#include <stdexcept>

namespace {

struct DeviceAddressText
{
    std::uint16_t address;
};
struct CciAddressText
{
    std::uint16_t address;
};
// std::hex stays set on the stream, so numbers inserted later in the same line are hexadecimal
// too: a 16-bit value of 300 is logged as 12c.
std::ostream& operator<<(std::ostream& out, DeviceAddressText a) { return out << "<3> 0x" << std::hex << a.address; }
std::ostream& operator<<(std::ostream& out, CciAddressText a) { return out << "<2> 0x" << std::hex << a.address; }

std::string deviceText(std::uint16_t address)
{
    std::ostringstream out;
    out << DeviceAddressText{address};
    return out.str();
}

// A one-byte value is logged as a character, so 0x41 appears as A.
void insertValue(std::ostream& out, std::uint64_t value, int size)
{
    if (size == 1)
        out << static_cast<char>(value);
    else
        out << value;
}

} // namespace

void BusDeviceImplementation::addMapping(const AddressMapping& mapping)
{
    if (mcmTraceEnabled(MCM_FLAG_MAPPING, LOG_INFO))
        LogStream(MCM_FLAG_MAPPING, LOG_INFO) << "INFO: "
                                              << "Add: Device " << DeviceAddressText{mapping.DeviceAddressStart}
                                              << " to cci " << CciAddressText{mapping.CciAddressStart} << " range "
                                              << "0x" << std::hex << mapping.AddressRangeSize << ".\n";
    // The set is keyed by device start address, so a second window with the same start is ignored
    // and the first one stays in force.
    m_mappings.insert(mapping);
}

// Picks the window with the highest start not above the address. With windows starting at 0x0000
// and 0x1000, address 0x1800 falls to the second; if that one begins at CCI 0x4000, the result is
// 0x1800 + 0x4000 - 0x1000 = 0x4800.
std::uint16_t BusDeviceImplementation::mapToCciAddress(std::uint16_t address) const
{
    // Only the device start of this probe is compared; the other two fields are fillers.
    auto it = m_mappings.upper_bound(AddressMapping{0, address, 0});
    // No window starts at or below the address, which also covers an empty set. Stepping back from
    // begin() would be invalid.
    if (it == m_mappings.begin())
        throw std::range_error("Unmapped device address " + deviceText(address) + " requested.");
    --it;
    if (mcmTraceEnabled(MCM_FLAG_MAPPING, LOG_DEBUG)) {
        LogStream(MCM_FLAG_MAPPING, LOG_DEBUG)
            << "DEBUG: "
            << "itMapping->DeviceAddressStart " << DeviceAddressText{it->DeviceAddressStart} << "\n";
        LogStream(MCM_FLAG_MAPPING, LOG_DEBUG) << "DEBUG: "
                                               << "itMapping->AddressRangeSize   "
                                               << "0x" << std::hex << it->AddressRangeSize << "\n";
        LogStream(MCM_FLAG_MAPPING, LOG_DEBUG)
            << "DEBUG: "
            << "itMapping->CciAddressStart    " << CciAddressText{it->CciAddressStart} << "\n";
        LogStream(MCM_FLAG_MAPPING, LOG_DEBUG)
            << "DEBUG: "
            << "DeviceAddress                 " << DeviceAddressText{address} << "\n";
    }
    if (std::uint64_t(it->DeviceAddressStart) + it->AddressRangeSize < address)
        throw std::range_error("Device address " + deviceText(address) + " outside mapped range.\n");
    const std::uint16_t cci = static_cast<std::uint16_t>(address + it->CciAddressStart - it->DeviceAddressStart);
    if (mcmTraceEnabled(MCM_FLAG_MAPPING, LOG_DEBUG))
        LogStream(MCM_FLAG_MAPPING, LOG_DEBUG) << "DEBUG: "
                                               << "Mapping device  address " << DeviceAddressText{address}
                                               << " to CCI adress " << CciAddressText{cci} << ".\n";
    return cci;
}

void BusDeviceImplementation::writeValue(std::uint16_t address, std::uint64_t value, int size)
{
    if (mcmTraceEnabled(MCM_FLAG_BUS, LOG_DEBUG)) {
        LogStream line(MCM_FLAG_BUS, LOG_DEBUG);
        line << "DEBUG: "
             << "I2C write " << DeviceAddressText{address} << " = ";
        insertValue(line, value, size);
        line << " (size: " << size << ")\n";
    }
    const std::uint16_t cci = mapToCciAddress(address);
    std::uint8_t bytes[8];
    // Most significant byte first: a 4-byte 0x11223344 uses shifts of 24, 16, 8 and 0 and goes out
    // as 11 22 33 44. The size may not exceed the 8 bytes of the buffer.
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
    m_connection.write(cci, bytes, size);
}

// Returns false without touching the bus when the caller has no destination. The address is mapped
// before that test, so an unmapped one throws even then.
bool BusDeviceImplementation::readRaw(std::uint16_t address, bool wanted, std::uint64_t& value, int size)
{
    const std::uint16_t cci = mapToCciAddress(address);
    if (!wanted)
        return false;
    std::uint8_t bytes[8] = {};
    m_connection.read(cci, bytes, size);
    value = 0;
    // The reverse of writeValue(): bytes 12 34 build up as 0x12, then 0x1234.
    for (int i = 0; i < size; ++i)
        value = (value << 8) | bytes[i];
    if (mcmTraceEnabled(MCM_FLAG_BUS, LOG_DEBUG)) {
        LogStream line(MCM_FLAG_BUS, LOG_DEBUG);
        line << "DEBUG: "
             << "I2C read " << DeviceAddressText{address} << " = ";
        insertValue(line, value, size);
        line << " (size: " << size << ")\n";
    }
    return true;
}

// Only the start address is mapped, and the rest follows on consecutive CCI addresses, so a block
// must lie within one window. The bytes keep their order, with no endian conversion.
void BusDeviceImplementation::writeBlock(std::uint16_t address, const std::uint8_t* data, int length)
{
    m_connection.write(mapToCciAddress(address), data, length);
}

void BusDeviceImplementation::readBlock(std::uint16_t address, std::uint8_t* destination, int length)
{
    m_connection.read(mapToCciAddress(address), destination, length);
}
