// The camera-module bus below the camera: address windows and chunking of
// the bus devices, the module controller's set-up and section walk over a
// bridge that records every transfer, and the software register map.
#include "McmLog.h"
#include "ModuleBusDevice.h"
#include "ModuleController.h"
#include "Registers.h"

#include <ZsTest/WallClock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A bridge over a 64 KiB byte space; every transfer is logged.
class RecordingBridge final : public IMcmBridge
{
public:
    // One entry per bridge call, not per byte, so the size of the log tells into how many chunks a
    // device split an access.
    struct Transfer
    {
        bool write;
        uint16_t address;
        size_t count;
    };
    void write(uint16_t address, const uint8_t* data, size_t count) override
    {
        // Transfers have to happen between lock and unlock. The check sits in the bridge, so it
        // covers the transfers of each test that uses this class.
        EXPECT_TRUE(locked);
        log.push_back({true, address, count});
        // The cast wraps the address at 64 KiB: the byte after 0xFFFF goes to 0, and the index
        // stays inside the memory.
        for (size_t i = 0; i < count; ++i)
            memory[static_cast<uint16_t>(address + i)] = data[i];
    }
    void read(uint16_t address, uint8_t* destination, size_t count) override
    {
        EXPECT_TRUE(locked);
        log.push_back({false, address, count});
        for (size_t i = 0; i < count; ++i)
            destination[i] = memory[static_cast<uint16_t>(address + i)];
    }
    // A plain flag and no mutex: it shows whether the lock is held, but neither blocks nor counts
    // nested calls.
    void lock() override { locked = true; }
    void unlock() override { locked = false; }
    // Fills memory directly, without lock or log entry, most significant byte first. For 0xABCD
    // with size 2 the shifts are 8 and 0, so 0xAB goes to the address and 0xCD to the one after
    // it.
    void put(uint16_t address, uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            memory[static_cast<uint16_t>(address + i)] = static_cast<uint8_t>(value >> (8 * (size - 1 - i)));
    }

    std::vector<uint8_t> memory = std::vector<uint8_t>(0x10000, 0);
    std::vector<Transfer> log;
    bool locked = false;
};

TEST(BusDevice, WindowsMapAddressesUpToTheirEndAndValuesTravelBigEndian)
{
    auto bridge = std::make_shared<RecordingBridge>();
    BusDeviceImplementation device(bridge, 0, 1);
    // Bus address, device address, length: device address 0x0100 lands at 0x2000 on the bus, and
    // 0x0104 at 0x2004.
    device.addMapping({0x2000, 0x0100, 0x10});
    device.addMapping({0x3000, 0x0100, 0x99}); // same start: not added
    device.write32(0x0100, 0x12345678);
    ASSERT_EQ(bridge->log.size(), 4u) << "four chunks of the write length 1";
    // The fourth one-byte chunk of a write at 0x0100 goes to 0x2000 + 3. A 0x3003 here would mean
    // that the second mapping had won.
    EXPECT_EQ(bridge->log[3].address, 0x2003);
    EXPECT_EQ(bridge->memory[0x2000], 0x12);
    EXPECT_EQ(bridge->memory[0x2003], 0x78);
    uint16_t value = 0;
    device.read16(0x0110, &value); // the window's end is mapped
    EXPECT_EQ(bridge->log.back().address, 0x2010);
    // Offsets 0 to 0x10 are accepted, the length itself included. 0x0111 is offset 0x11, and
    // 0x00FF lies before the window.
    EXPECT_THROW(device.read16(0x0111, &value), std::range_error);
    EXPECT_THROW(device.read16(0x00FF, &value), std::range_error);
    bridge->put(0x2004, 0xABCD, 2);
    device.read16(0x0104, &value);
    EXPECT_EQ(value, 0xABCD);
}

TEST(BusDevice, AFailingChunkReleasesTheBridge)
{
    // Counts the calls instead of keeping a flag, so that a missing unlock and a doubled one both
    // show.
    class FailingBridge final : public IMcmBridge
    {
    public:
        void write(uint16_t, const uint8_t*, size_t) override { throw std::runtime_error("send(): ioctl() failed: x"); }
        void read(uint16_t, uint8_t*, size_t) override {}
        void lock() override { ++locks; }
        void unlock() override { ++unlocks; }
        int locks = 0, unlocks = 0;
    };
    auto bridge = std::make_shared<FailingBridge>();
    BusDeviceImplementation device(bridge, 0, 0);
    device.addMapping({0, 0, 0x10000});
    EXPECT_THROW(device.write16(0x10, 1), std::runtime_error);
    EXPECT_EQ(bridge->locks, 1);
    EXPECT_EQ(bridge->unlocks, 1);
}

// A controller at CCI 0x0800 with one AP1302 section; `zeroLength` puts a
// section of length 0 in front of it.
std::shared_ptr<RecordingBridge> ControllerBridge(uint32_t version, bool zeroLength)
{
    auto bridge = std::make_shared<RecordingBridge>();
    // The 8-byte value at 0x01D8 points to the controller's registers; the other fields are laid
    // out relative to that base.
    bridge->put(0x01D8, 0x0800, 8);
    const uint16_t base = 0x0800;
    bridge->put(base + 0x0000, version, 4);
    bridge->put(base + 0x0014, 64, 4);
    bridge->put(base + 0x0018, 32, 4);
    // Copies seven characters without a terminator; the memory starts out as zeros, so a NUL
    // follows them.
    std::memcpy(&bridge->memory[base + 0x50], "MCM 1.0", 7);
    uint16_t s = base + 0x140;
    if (zeroLength) {
        // A length of 0 gives the walk no step to the next section. The real one follows six bytes
        // on, at 0x0946 instead of 0x0940.
        bridge->put(s, 0, 2);
        bridge->put(s + 2, 3, 2);
        s += 6;
    }
    // The length of 16 covers the eight 2-byte fields, the length field included. The last fields
    // describe the window: bus address 0x4000 for device address 0 of the device 0x3C.
    bridge->put(s + 0, 16, 2);
    bridge->put(s + 2, 6, 2);
    bridge->put(s + 4, 0x0100, 2);
    bridge->put(s + 6, 1, 2);
    bridge->put(s + 8, 0x3C, 2);
    bridge->put(s + 10, 0x4000, 2);
    bridge->put(s + 12, 0x0FFF, 2);
    bridge->put(s + 14, 0x0000, 2);
    // The size of the section area, written last because it depends on where the sections ended:
    // 16 bytes with the one section, 22 with the empty one in front.
    bridge->put(base + 0x13C, (s + 16) - (base + 0x140), 4);
    return bridge;
}

TEST(ModuleController, SetUpNegotiatesLengthsAndFindsTheBusDevice)
{
    auto bridge = ControllerBridge(0x00020001, false);
    ModuleController controller(bridge);
    EXPECT_EQ(controller.getFirmwareVersion(), "MCM 1.0");
    BusDevice isp = controller.getBusDevice(0x3C);
    isp.write16(0x0010, 0xBEEF);
    // Device address 0x0010 plus the section's bus address 0x4000, with the high byte of 0xBEEF
    // first.
    EXPECT_EQ(bridge->memory[0x4010], 0xBE);
    EXPECT_THROW(controller.getBusDevice(0x3D), std::runtime_error);
    controller.deviceReset();
    EXPECT_EQ(bridge->memory[0x0800 + 0x37], 1);
}

TEST(ModuleController, RefusesOtherInterfaceVersionsAndSectionsOfNoLength)
{
    // A try block instead of EXPECT_THROW, because the message is compared as well. FAIL returns
    // from the test, so an accepted version does not go on to the second half.
    try {
        ModuleController controller(ControllerBridge(0x00030000, false));
        FAIL() << "version 3.0 accepted";
    } catch (const std::runtime_error& error) {
        // The upper 16 bits of 0x00030000 are the major version 3, the lower ones the minor
        // version 0. Minor versions 0 and 1 of major version 2 are both accepted in these tests.
        EXPECT_STREQ(error.what(), "Klix version mismatch, expected 2.0, connected: 3.0");
    }
    ModuleController controller(ControllerBridge(0x00020000, true));
    EXPECT_THROW(controller.getBusDevice(0x3C), std::runtime_error) << "the walk stops at the section of length 0";
}

TEST(CameraRegisterMap, AccessesSplitOverRegistersAndTheConfigurationMapsStatuses)
{
    uint32_t a = 0x11223344, b = 7;
    // The registers hold no value of their own here: getter and setter work on the locals by
    // reference, so these must outlive the map. The numbers are minimum, maximum and increment.
    NumericRegister<uint32_t> first([&] { return a; }, [&](uint32_t v) { a = v; }, 0, 0xFFFFFFFF, 1);
    NumericRegister<uint32_t> second([&] { return b; }, [&](uint32_t v) { b = v; }, 0, 100, 4);
    uint32_t index = 1;
    EnumRegister mode(
        {10, 20, 30}, 3, [&] { return index; }, [&](uint32_t v) { index = v; });
    // Bits 0 and 1 allow the entries 10 and 20. Entry 30 at index 2 stays listed but is not valid,
    // which the writes below tell apart from an unlisted 40.
    mode.validMask = 0b011;
    RegisterMap map(0x100, {{0x0, &first}, {0x4, &second}, {0x10, &mode}}, nullptr);
    uint8_t bytes[8];
    ASSERT_EQ(map.read(0, bytes, 8), gencp::Success);
    // The map returns the least significant byte first, unlike the bus devices above. This one
    // read spans two registers, so the second one begins at byte 4.
    EXPECT_EQ(bytes[0], 0x44);
    EXPECT_EQ(bytes[4], 7);
    const uint8_t low[2] = {0xAA, 0xBB};
    ASSERT_EQ(map.write(0, low, 2), gencp::Success);
    EXPECT_EQ(a, 0x1122BBAAu) << "a partial write keeps the other bytes";
    const uint32_t offIncrement = 6, inRange = 8;
    EXPECT_EQ(map.write(4, reinterpret_cast<const uint8_t*>(&offIncrement), 4), gencp::AccessDenied);
    EXPECT_EQ(map.write(4, reinterpret_cast<const uint8_t*>(&inRange), 4), gencp::Success);
    // Only listed and valid entries.
    const uint32_t listedInvalid = 30, unlisted = 40, valid = 10;
    EXPECT_EQ(map.write(0x10, reinterpret_cast<const uint8_t*>(&listedInvalid), 4), gencp::AccessDenied);
    EXPECT_EQ(map.write(0x10, reinterpret_cast<const uint8_t*>(&unlisted), 4), gencp::AccessDenied);
    EXPECT_EQ(map.write(0x10, reinterpret_cast<const uint8_t*>(&valid), 4), gencp::Success);
    EXPECT_EQ(index, 0u);
    // Gaps: zeros in the default configuration, invalid address in the bootstrap one.
    ASSERT_EQ(map.read(0x8, bytes, 8), gencp::Success);
    EXPECT_EQ(bytes[0], 0);
    first.setLocked(true);
    EXPECT_EQ(map.write(0, low, 2), gencp::WriteProtect);
    BootstrapRegisterConfig bootstrap;
    RegisterMap block(0x20, {{0x0, &second}}, &bootstrap);
    EXPECT_EQ(block.read(0x0, bytes, 8), gencp::InvalidAddress) << "the bytes after the register are unmapped";
}

} // namespace

// The module log's times count from its first line: a wall clock set back
// (an NTP step) neither turns them negative nor back.
TEST(ModuleLog, RelativeTimesRunOnWhenTheWallClockIsSetBack)
{
    ZS_REQUIRE_WALL_CLOCK();
    const auto seconds = [] {
        // The text starts with a plus sign, and the number is parsed from the character after it.
        const std::string text = relativeTimestamp();
        EXPECT_EQ(text.substr(0, 1), "+") << text;
        return std::strtod(text.c_str() + 1, nullptr);
    };
    const double first = seconds();
    ASSERT_TRUE(ZsTest::SetWallClockShift(-3600));
    const double second = seconds();
    // The shift is taken back before the results are compared, so the tests that follow do not run
    // with a changed clock.
    ASSERT_TRUE(ZsTest::SetWallClockShift(0));
    EXPECT_GE(second, first);
    // A clock jump that leaked into the difference would show as about 3600 seconds; the limit of
    // 600 lies far below that and still leaves room for a slow machine.
    EXPECT_LT(second - first, 600.0);
}
