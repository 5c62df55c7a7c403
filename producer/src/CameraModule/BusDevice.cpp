/*
 * Forwards register and block accesses to an IBusDeviceImplementation held through a shared
 * pointer. Each access first goes through implementation(), so a device that is empty, whether
 * moved from or built with null, throws instead of dereferencing a null pointer.
 */
#include "BusDevice.h"

#include <stdexcept>
#include <utility>

BusDevice::BusDevice(std::shared_ptr<IBusDeviceImplementation> implementation) noexcept
    : m_implementation(std::move(implementation))
{}

// std::shared_ptr's move already leaves the source empty; spelled out so the
// moved-from state is a guarantee of this class, not an accident.
BusDevice::BusDevice(BusDevice&& other) noexcept : m_implementation(std::exchange(other.m_implementation, nullptr)) {}

BusDevice& BusDevice::operator=(BusDevice&& other) noexcept
{
    // Assigning releases this device's previous implementation, which is destroyed here if no
    // other owner remains.
    if (this != &other)
        m_implementation = std::exchange(other.m_implementation, nullptr);
    return *this;
}

BusDevice::~BusDevice() = default;

// The reference is valid only while some owner keeps the implementation alive, so the forwarding
// methods fetch it anew for each access.
IBusDeviceImplementation& BusDevice::implementation() const
{
    if (!m_implementation)
        throw std::runtime_error("BusDevice no longer exists.");
    return *m_implementation;
}

// Addresses and values pass through unchanged, with no byte swapping here, and exceptions from the
// implementation reach the caller.
void BusDevice::write8(std::uint16_t address, std::uint8_t value) { implementation().write8(address, value); }
void BusDevice::write16(std::uint16_t address, std::uint16_t value) { implementation().write16(address, value); }
void BusDevice::write32(std::uint16_t address, std::uint32_t value) { implementation().write32(address, value); }
void BusDevice::write64(std::uint16_t address, std::uint64_t value) { implementation().write64(address, value); }
void BusDevice::read8(std::uint16_t address, std::uint8_t* destination)
{
    implementation().read8(address, destination);
}
void BusDevice::read16(std::uint16_t address, std::uint16_t* destination)
{
    implementation().read16(address, destination);
}
void BusDevice::read32(std::uint16_t address, std::uint32_t* destination)
{
    implementation().read32(address, destination);
}
void BusDevice::read64(std::uint16_t address, std::uint64_t* destination)
{
    implementation().read64(address, destination);
}

// The pointer and length are not checked here; data must hold at least what the implementation
// reads for that length.
void BusDevice::writeBlock(std::uint16_t address, const std::uint8_t* data, int length)
{
    implementation().writeBlock(address, data, length);
}

void BusDevice::readBlock(std::uint16_t address, std::uint8_t* destination, int length)
{
    implementation().readBlock(address, destination, length);
}
