/*
 * Checks a bus handle that shares its implementation: operations are forwarded to it, copies reach
 * the same one, and a move empties the source. The tests drive handles attached to a fake, then
 * read the fake's transfer log and register maps to see what got through. One helper serves
 * wherever a handle must be empty. Each test builds its own fake, so none depends on another
 * having run.
 */
#include "BusDevice.h"
#include "Ap1302Registers.h"
#include "FakeBusDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Runs every access width plus both block transfers, each of which must throw std::runtime_error
// with exactly this message. ADD_FAILURE does not stop the loop, so one accepted operation still
// lets the rest be tried. An exception of another type is not caught here and fails the calling
// test.
void expectNoDevice(BusDevice& device)
{
    std::uint8_t b = 0;
    std::uint16_t h = 0;
    std::uint32_t w = 0;
    std::uint64_t d = 0;
    std::uint8_t block[4] = {};
    const std::function<void()> operations[] = {
        [&] { device.write8(0x10, 1); },
        [&] { device.write16(0x10, 1); },
        [&] { device.write32(0x10, 1); },
        [&] { device.write64(0x10, 1); },
        [&] { device.read8(0x10, &b); },
        [&] { device.read16(0x10, &h); },
        [&] { device.read32(0x10, &w); },
        [&] { device.read64(0x10, &d); },
        [&] { device.writeBlock(0x10, block, 4); },
        [&] { device.readBlock(0x10, block, 4); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "an empty handle accepted an operation";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "BusDevice no longer exists.");
        }
    }
}

TEST(BusDevice, ForwardsEveryOperationToItsImplementation)
{
    FakeBus bus;
    std::uint8_t b = 0;
    std::uint16_t h = 0;
    std::uint32_t w = 0;
    std::uint64_t d = 0;
    std::uint8_t block[3] = {1, 2, 3};
    // Seeds the values that the 16-bit and 32-bit reads below must return. The 8-bit and 64-bit
    // reads are expected to give fixed patterns instead: b becomes 0x5A although 0x12 was written
    // to the same address.
    bus.fake->registers16[0x2000] = 0xABCD;
    bus.fake->registers32[0x6024] = 0x00300000;

    bus.device.write8(0x0001, 0x12);
    bus.device.write16(0x0002, 0x1234);
    bus.device.write32(0x0004, 0x12345678);
    bus.device.write64(0x0008, 0x1122334455667788ull);
    bus.device.read8(0x0001, &b);
    bus.device.read16(0x2000, &h);
    bus.device.read32(0x6024, &w);
    bus.device.read64(0x0008, &d);
    bus.device.writeBlock(0x8000, block, 3);
    bus.device.readBlock(0x8000, block, 3);

    EXPECT_EQ(b, 0x5A);
    EXPECT_EQ(h, 0xABCD);
    EXPECT_EQ(w, 0x00300000u);
    EXPECT_EQ(d, 0x0102030405060708ull);
    // Entries hold direction, width in bits, address and value. Block transfers are logged with
    // width 0 and their length as the value, and 8-bit and 64-bit reads log 0 rather than the data
    // returned. Comparing whole vectors also checks order and count.
    const std::vector<BusTransfer> expected = {
        {BusTransfer::Write, 8, 0x0001, 0x12},
        {BusTransfer::Write, 16, 0x0002, 0x1234},
        {BusTransfer::Write, 32, 0x0004, 0x12345678},
        {BusTransfer::Write, 64, 0x0008, 0x1122334455667788ull},
        {BusTransfer::Read, 8, 0x0001, 0},
        {BusTransfer::Read, 16, 0x2000, 0xABCD},
        {BusTransfer::Read, 32, 0x6024, 0x00300000},
        {BusTransfer::Read, 64, 0x0008, 0},
        {BusTransfer::Write, 0, 0x8000, 3},
        {BusTransfer::Read, 0, 0x8000, 3},
    };
    EXPECT_EQ(bus.fake->log, expected);
}

TEST(BusDevice, DefaultConstructedHandleHasNoDevice)
{
    BusDevice device;
    expectNoDevice(device);
}

TEST(BusDevice, CopiesShareOneImplementation)
{
    FakeBus bus;
    BusDevice copy = bus.device;
    BusDevice assigned;
    assigned = copy;
    copy.write16(0x1000, 1);
    assigned.write16(0x1000, 2);
    bus.device.write16(0x1000, 3);
    // Three entries in one log show that all three handles reached the same fake; the register
    // keeps the last value, 3.
    EXPECT_EQ(bus.fake->log.size(), 3u);
    EXPECT_EQ(bus.fake->registers16[0x1000], 3);
}

TEST(BusDevice, MovingLeavesTheSourceEmptyAndTouchesNothing)
{
    FakeBus bus;
    BusDevice moved(std::move(bus.device));
    expectNoDevice(bus.device);
    // Checked after expectNoDevice, so an empty log covers both the move itself and the ten
    // refused operations.
    EXPECT_TRUE(bus.fake->log.empty());

    BusDevice target;
    target = std::move(moved);
    expectNoDevice(moved);
    target.write16(0x1184, 7);
    EXPECT_EQ(bus.fake->registers16[0x1184], 7);

    // Moving a device back into an empty handle makes it usable again.
    bus.device = std::move(target);
    bus.device.write16(0x1184, 3);
    EXPECT_EQ(bus.fake->registers16[0x1184], 3);
}

TEST(BusDevice, LastHandleReleasesTheImplementation)
{
    std::weak_ptr<FakeBusImplementation> watch;
    {
        auto fake = std::make_shared<FakeBusImplementation>();
        watch = fake;
        BusDevice first(fake);
        // Drops the test's own reference, so that the check after the inner block depends on the
        // handles alone.
        fake.reset();
        BusDevice second = first;
        {
            // Takes over first's share and releases it at the closing brace, leaving second as the
            // only owner.
            BusDevice third = std::move(first);
        }
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(BusDevice, MakeBusDeviceTakesOverTheDevice)
{
    FakeBus bus;
    BusDevice isp = makeBusDevice(std::move(bus.device));
    expectNoDevice(bus.device);
    isp.write16(0x1000, 0);
    // The single entry is the write through isp, so makeBusDevice made no transfer of its own.
    EXPECT_EQ(bus.fake->log.size(), 1u);
}

// A device kind derived from BusDevice (as the ABRM device is) hands its
// implementation on when it is moved into a plain handle.
TEST(BusDevice, DerivedHandleMovesIntoAPlainOne)
{
    struct WindowDevice : BusDevice
    {
        using BusDevice::BusDevice;
    };
    auto fake = std::make_shared<FakeBusImplementation>();
    WindowDevice window(fake);
    // The derived object binds to BusDevice's move constructor, which takes the base part;
    // WindowDevice adds no state that could be lost.
    BusDevice plain(std::move(window));
    expectNoDevice(window);
    plain.write16(0x0004, 0x4142);
    EXPECT_EQ(fake->registers16[0x0004], 0x4142);
}

} // namespace
