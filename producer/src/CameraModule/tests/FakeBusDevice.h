#pragma once

// A bus device for tests: keeps 16- and 32-bit registers in memory and logs
// every transfer, so a test can check both the values and the exact bus
// traffic (no read before a whole-register write, nothing on a range error).

#include "BusDevice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct BusTransfer
{
    enum Kind
    {
        Read,
        Write
    } kind;
    int width; // bits, or 0 for a block transfer
    std::uint16_t address;
    std::uint64_t value;

    bool operator==(const BusTransfer& other) const
    {
        return kind == other.kind && width == other.width && address == other.address && value == other.value;
    }
};

class FakeBusImplementation : public IBusDeviceImplementation
{
public:
    std::map<std::uint16_t, std::uint16_t> registers16;
    std::map<std::uint16_t, std::uint32_t> registers32;
    std::vector<BusTransfer> log;
    // Addresses that fail as the real device fails for an address outside
    // its windows.
    std::set<std::uint16_t> unmapped;

    void write8(std::uint16_t address, std::uint8_t value) override { record(BusTransfer::Write, 8, address, value); }
    void write16(std::uint16_t address, std::uint16_t value) override
    {
        check(address);
        record(BusTransfer::Write, 16, address, value);
        registers16[address] = value;
    }
    void write32(std::uint16_t address, std::uint32_t value) override
    {
        check(address);
        record(BusTransfer::Write, 32, address, value);
        registers32[address] = value;
    }
    void write64(std::uint16_t address, std::uint64_t value) override
    {
        record(BusTransfer::Write, 64, address, value);
    }
    void read8(std::uint16_t address, std::uint8_t* destination) override
    {
        record(BusTransfer::Read, 8, address, 0);
        *destination = 0x5A;
    }
    void read16(std::uint16_t address, std::uint16_t* destination) override
    {
        check(address);
        const std::uint16_t value = registers16[address];
        record(BusTransfer::Read, 16, address, value);
        *destination = value;
    }
    void read32(std::uint16_t address, std::uint32_t* destination) override
    {
        check(address);
        const std::uint32_t value = registers32[address];
        record(BusTransfer::Read, 32, address, value);
        *destination = value;
    }
    void read64(std::uint16_t address, std::uint64_t* destination) override
    {
        record(BusTransfer::Read, 64, address, 0);
        *destination = 0x0102030405060708ull;
    }
    void writeBlock(std::uint16_t address, const std::uint8_t*, int length) override
    {
        record(BusTransfer::Write, 0, address, static_cast<std::uint64_t>(length));
    }
    void readBlock(std::uint16_t address, std::uint8_t*, int length) override
    {
        record(BusTransfer::Read, 0, address, static_cast<std::uint64_t>(length));
    }

private:
    void check(std::uint16_t address) const
    {
        if (unmapped.count(address) != 0)
            throw std::range_error("Unmapped device address <3> 0x" + std::to_string(address) + " requested.");
    }
    void record(BusTransfer::Kind kind, int width, std::uint16_t address, std::uint64_t value)
    {
        log.push_back(BusTransfer{kind, width, address, value});
    }
};

// A BusDevice over a fresh fake, with the fake kept at hand.
struct FakeBus
{
    std::shared_ptr<FakeBusImplementation> fake = std::make_shared<FakeBusImplementation>();
    BusDevice device{fake};
};
