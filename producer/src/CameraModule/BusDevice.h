#pragma once

#include <cstdint>
#include <memory>

// A device on the camera module's bus (the AP1302, the ABRM window, ...).
//
// The transfers themselves (address windows, chunking, the bridge lock,
// tracing) live in an implementation behind IBusDeviceImplementation; the
// handle only checks that it still has a device and forwards. Copies of a
// handle share one implementation, which lives as long as the last copy.
// Moving a handle hands the implementation on and leaves the source empty;
// every operation on an empty handle throws std::runtime_error
// "BusDevice no longer exists." before anything else.
//
// Addresses are the device's own 16-bit register addresses; values travel
// most significant byte first on the bus. Reads store into the destination
// only after the whole transfer succeeded.
class IBusDeviceImplementation
{
public:
    virtual ~IBusDeviceImplementation() = default;

    virtual void write8(std::uint16_t address, std::uint8_t value) = 0;
    virtual void write16(std::uint16_t address, std::uint16_t value) = 0;
    virtual void write32(std::uint16_t address, std::uint32_t value) = 0;
    virtual void write64(std::uint16_t address, std::uint64_t value) = 0;
    virtual void read8(std::uint16_t address, std::uint8_t* destination) = 0;
    virtual void read16(std::uint16_t address, std::uint16_t* destination) = 0;
    virtual void read32(std::uint16_t address, std::uint32_t* destination) = 0;
    virtual void read64(std::uint16_t address, std::uint64_t* destination) = 0;
    virtual void writeBlock(std::uint16_t address, const std::uint8_t* data, int length) = 0;
    virtual void readBlock(std::uint16_t address, std::uint8_t* destination, int length) = 0;
};

class BusDevice
{
public:
    // An empty handle: every operation throws until a device is moved in.
    BusDevice() noexcept = default;
    // Takes (shared) ownership of the implementation.
    explicit BusDevice(std::shared_ptr<IBusDeviceImplementation> implementation) noexcept;

    BusDevice(const BusDevice&) = default;
    BusDevice& operator=(const BusDevice&) = default;
    BusDevice(BusDevice&& other) noexcept;
    BusDevice& operator=(BusDevice&& other) noexcept;
    virtual ~BusDevice();

    virtual void write8(std::uint16_t address, std::uint8_t value);
    virtual void write16(std::uint16_t address, std::uint16_t value);
    virtual void write32(std::uint16_t address, std::uint32_t value);
    virtual void write64(std::uint16_t address, std::uint64_t value);
    virtual void read8(std::uint16_t address, std::uint8_t* destination);
    virtual void read16(std::uint16_t address, std::uint16_t* destination);
    virtual void read32(std::uint16_t address, std::uint32_t* destination);
    virtual void read64(std::uint16_t address, std::uint64_t* destination);
    virtual void writeBlock(std::uint16_t address, const std::uint8_t* data, int length);
    virtual void readBlock(std::uint16_t address, std::uint8_t* destination, int length);

protected:
    // The implementation, or std::runtime_error when the handle is empty.
    IBusDeviceImplementation& implementation() const;

private:
    std::shared_ptr<IBusDeviceImplementation> m_implementation;
};
