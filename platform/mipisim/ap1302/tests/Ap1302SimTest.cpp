/*
 * Drives the simulated chip through its register bus as a host would, and checks registers, boot
 * verdict, transfer log and injected faults. The chip tests run on virtual time, which moves only
 * when a poll sleeps, a test advances the clock or a transfer is charged, so timeouts of many
 * seconds pass without real waiting. Boot tests build an image with a matching checksum, upload it
 * in stages and then poll for the result. The clock tests at the end also cover real time and
 * extreme speeds.
 */
#include "mipisim/Ap1302Sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <thread>

using namespace mipisim;
using namespace std::chrono_literals;

namespace {

// Register access in the chip's byte order, high byte first, with the status of each transfer
// checked. An ASSERT in a helper leaves only that helper, so the calling test runs on after a
// failed write.
struct Bus
{
    Ap1302Sim& sim;

    void write16(std::uint16_t address, std::uint16_t value)
    {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
        ASSERT_EQ(sim.write(address, bytes, 2), Ap1302BusStatus::Ok);
    }
    void write32(std::uint16_t address, std::uint32_t value)
    {
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                       static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
        ASSERT_EQ(sim.write(address, bytes, 4), Ap1302BusStatus::Ok);
    }
    std::uint16_t read16(std::uint16_t address)
    {
        std::uint8_t bytes[2] = {};
        // EXPECT rather than ASSERT, because ASSERT can't return from a function that gives a
        // value. The buffer starts at zero, so a failed read still yields a defined result.
        EXPECT_EQ(sim.read(address, bytes, 2), Ap1302BusStatus::Ok);
        return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
    }
    // Polls like the host does, sleeping `pause` between reads; false after `limit`.
    bool waitFor(std::uint16_t address, std::uint16_t mask, std::uint16_t want, std::chrono::nanoseconds pause = 0ns,
                 std::chrono::nanoseconds limit = 2s)
    {
        // The limit is measured on the simulator's clock. sleepFor() ignores a pause of zero, so
        // on virtual time a busy poll reaches its limit only through the time that the reads
        // themselves are charged.
        const auto start = sim.clock().now();
        while ((read16(address) & mask) != want) {
            if (sim.clock().now() - start > limit)
                return false;
            sim.clock().sleepFor(pause);
        }
        return true;
    }
};

Ap1302SimConfig virtualConfig(Ap1302Model model = Ap1302Model::Alder5C)
{
    Ap1302SimConfig config;
    config.model = model;
    // A fresh clock per call keeps simulators built from separate calls from moving each other's
    // time; copies of one config share the clock.
    config.clock = std::make_shared<SimClock>(SimClock::virtualTime());
    return config;
}

// An image of the model's size whose checksum is the model's constant, the
// way the stand-in firmware images are made.
std::vector<std::uint8_t> imageFor(const Ap1302ModelInfo& model)
{
    std::vector<std::uint8_t> image(model.imageSize);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (auto& byte : image)
        byte = static_cast<std::uint8_t>(random());
    // The sum over all but the last two bytes is taken once and passed on as the starting value,
    // so each of the up to 65536 candidate tails costs two bytes instead of the whole image.
    const std::uint16_t head = Ap1302Sim::checksum(image.data(), image.size() - 2);
    for (unsigned tail = 0; tail < 0x10000; ++tail) {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(tail >> 8), static_cast<std::uint8_t>(tail)};
        if (Ap1302Sim::checksum(bytes, 2, head) == model.bootdataChecksum) {
            image[image.size() - 2] = bytes[0];
            image[image.size() - 1] = bytes[1];
            break;
        }
    }
    return image;
}

// Uploads like the host: window-ordered pieces of at most 256 bytes, the
// clocks between stages 1 and 2 at `split`, then the boot request.
void upload(Bus& bus, const std::vector<std::uint8_t>& image, std::size_t split, bool withClocks = true)
{
    std::size_t offset = 0;
    auto send = [&](std::size_t end) {
        while (offset < end) {
            // The image goes through an 8192-byte window at 0x8000, and a piece must not run past
            // its end. After a split at 996, 28 full pieces reach offset 8164, the next is cut to
            // 28 bytes, and offset 8192 starts at 0x8000 again.
            const std::size_t inWindow = 8192 - offset % 8192;
            const std::size_t length = std::min({end - offset, inWindow, std::size_t(256)});
            ASSERT_EQ(bus.sim.write(static_cast<std::uint16_t>(0x8000 + offset % 8192), &image[offset], length),
                      Ap1302BusStatus::Ok);
            offset += length;
        }
    };
    send(split);
    bus.write16(Ap1302Sim::BOOTDATA_STAGE, 1);
    // The clock registers count as written between the stages only once stage 1 is acknowledged,
    // so the upload waits here before going on.
    ASSERT_TRUE(bus.waitFor(Ap1302Sim::BOOTDATA_STAGE, 0xFFFF, 1));
    if (withClocks)
        for (std::uint16_t reg : Ap1302Sim::clockRegisters())
            bus.write32(reg, 0x7C);
    bus.write16(Ap1302Sim::BOOTDATA_STAGE, 2);
    ASSERT_TRUE(bus.waitFor(Ap1302Sim::BOOTDATA_STAGE, 0xFFFF, 2));
    send(image.size());
    // The boot request isn't waited for, which lets callers see the chip still booting or read the
    // verdict straight away.
    bus.write16(Ap1302Sim::BOOTDATA_STAGE, 0xFFFF);
}

} // namespace

TEST(Ap1302Sim, PowerOnIdentityAndSensorSizePerModel)
{
    for (const auto model : {Ap1302Model::Alder5C, Ap1302Model::Birch13C}) {
        Ap1302Sim sim(virtualConfig(model));
        Bus bus{sim};
        const auto& info = sim.model();
        EXPECT_EQ(bus.read16(0x0000), 0x0265);
        EXPECT_EQ(bus.read16(0x0002), Ap1302Sim::chipRevision);
        EXPECT_EQ(bus.read16(0x0004), 0x0006);
        EXPECT_EQ(bus.read16(0x0042), 0) << "no firmware before boot";
        EXPECT_EQ(bus.read16(0x6002), 0) << "ready for boot data";
        EXPECT_EQ(bus.read16(0x00C0), info.sensorWidth);
        EXPECT_EQ(bus.read16(0x00C2), info.sensorHeight);
        EXPECT_EQ(bus.read16(0x00C4), info.sensorWidth);
        EXPECT_EQ(bus.read16(0x00C6), info.sensorHeight);
    }
    // The loop compares a simulator with its own model table, so fixed numbers are needed to
    // notice a change in the table itself.
    EXPECT_EQ(Ap1302ModelInfo::of(Ap1302Model::Alder5C).sensorWidth, 2600);
    EXPECT_EQ(Ap1302ModelInfo::of(Ap1302Model::Birch13C).sensorHeight, 3120);
}

TEST(Ap1302Sim, BigEndianAutoIncrementAndReadOnlyStatus)
{
    Ap1302Sim sim(virtualConfig());
    Bus bus{sim};
    const std::uint8_t bytes[4] = {0x0A, 0x20, 0x07, 0x98};
    ASSERT_EQ(sim.write(0x2000, bytes, 4), Ap1302BusStatus::Ok);
    EXPECT_EQ(sim.peek16(0x2000), 0x0A20);
    EXPECT_EQ(sim.peek16(0x2002), 0x0798);
    std::uint8_t back[4] = {};
    ASSERT_EQ(sim.read(0x2000, back, 4), Ap1302BusStatus::Ok);
    EXPECT_TRUE(std::equal(bytes, bytes + 4, back));

    // Writes to read-only registers are still acknowledged, as write16() asserts; they just leave
    // the value alone.
    bus.write16(0x0000, 0x1234);
    bus.write16(0x00C4, 1);
    EXPECT_EQ(bus.read16(0x0000), 0x0265);
    EXPECT_EQ(bus.read16(0x00C4), 2600);

    const auto log = sim.transactions();
    // Two four-byte transfers, two register writes and two register reads make six. The peeks
    // leave no entry, and a four-byte transfer is one entry, not two.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_TRUE(log[0].write);
    EXPECT_EQ(log[0].address, 0x2000);
    EXPECT_EQ(log[1].data, std::vector<std::uint8_t>(back, back + 4));
    EXPECT_EQ(log[5].sequence, 6u);
}

TEST(Ap1302Sim, TransactionLogKeepsTheMostRecent)
{
    Ap1302SimConfig config = virtualConfig();
    config.transactionLogLimit = 3;
    Ap1302Sim sim(config);
    Bus bus{sim};
    for (int i = 0; i < 5; ++i)
        bus.read16(0x0000);
    const auto log = sim.transactions();
    ASSERT_EQ(log.size(), 3u);
    // Five reads with room for three leave sequences 3, 4 and 5; numbering starts at 1 and goes on
    // when old entries are dropped.
    EXPECT_EQ(log.front().sequence, 3u);
    EXPECT_EQ(sim.transferCount(), 5u);
}

TEST(Ap1302Sim, FullBootGivesACleanVerdict)
{
    for (const auto model : {Ap1302Model::Alder5C, Ap1302Model::Birch13C}) {
        Ap1302Sim sim(virtualConfig(model));
        Bus bus{sim};
        const auto image = imageFor(sim.model());
        ASSERT_EQ(Ap1302Sim::checksum(image.data(), image.size()), sim.model().bootdataChecksum);
        // Clearing the register first means that a match later on must come from this boot.
        bus.write16(Ap1302Sim::BOOTDATA_CHECKSUM, 0);
        upload(bus, image, sim.model().pllSplitOffset);
        EXPECT_NE(bus.read16(Ap1302Sim::BOOTDATA_STAGE), 0xFFFF) << "booting takes time";
        ASSERT_TRUE(bus.waitFor(Ap1302Sim::BOOTDATA_STAGE, 0xFFFF, 0xFFFF));
        ASSERT_TRUE(bus.waitFor(Ap1302Sim::BOOTDATA_CHECKSUM, 0xFFFF, sim.model().bootdataChecksum));
        EXPECT_EQ(bus.read16(Ap1302Sim::FW_ID), 0x0107);

        const auto verdict = sim.bootVerdict();
        EXPECT_TRUE(verdict.ok()) << verdict.describe();
        EXPECT_EQ(verdict.bytesBeforeStage1, sim.model().pllSplitOffset);
        EXPECT_EQ(verdict.bytesReceived, sim.model().imageSize);
        EXPECT_EQ(verdict.clockRegistersBetweenStages.size(), 12u);
        EXPECT_TRUE(sim.firmwareRunning());
    }
}

TEST(Ap1302Sim, VerdictNamesEachBootMistake)
{
    Ap1302Sim sim(virtualConfig());
    Bus bus{sim};
    auto image = imageFor(sim.model());
    // This early write is the single one that the verdict reports as outside the stages.
    bus.write32(0x602C, 0x001A0100);  // a clock register before stage 1
    image.resize(image.size() - 100); // short image
    upload(bus, image, 1000, false);  // wrong split, no clocks between the stages
    const auto verdict = sim.bootVerdict();
    EXPECT_FALSE(verdict.ok());
    const auto text = verdict.describe();
    EXPECT_NE(text.find("stage 1 after 1000 bytes, expected after 996"), std::string::npos) << text;
    EXPECT_NE(text.find("clock registers were not each written once"), std::string::npos) << text;
    EXPECT_NE(text.find("1 clock register writes outside"), std::string::npos) << text;
    EXPECT_NE(text.find("after 75888 bytes, the image has 75988"), std::string::npos) << text;
    EXPECT_NE(text.find("checksum"), std::string::npos) << text;

    // Bytes that skip a window position break the order.
    sim.powerOnReset();
    // After a reset the first boot byte belongs at 0x8000, so starting one higher already breaks
    // the order.
    const std::uint8_t byte = 0;
    ASSERT_EQ(sim.write(0x8001, &byte, 1), Ap1302BusStatus::Ok);
    EXPECT_FALSE(sim.bootVerdict().bytesInWindowOrder);
}

TEST(Ap1302Sim, StallToggleHandshake)
{
    Ap1302Sim sim(virtualConfig());
    Bus bus{sim};
    EXPECT_EQ(bus.read16(Ap1302Sim::SYS_START) & 0x0300, 0x0200) << "stalled after reset";
    bus.write16(Ap1302Sim::SYS_START, 0x0100 | 0x0040); // toggle, stall mode 1
    // 0x0340 is 0x0200 for stalled, 0x0100 for the pending toggle and 0x0040 for the mode just
    // written.
    EXPECT_EQ(bus.read16(Ap1302Sim::SYS_START), 0x0340) << "toggle pending, still stalled";
    bus.write16(Ap1302Sim::SYS_START, 0x0040); // bit 8 is the processor's while pending
    EXPECT_EQ(bus.read16(Ap1302Sim::SYS_START) & 0x0100, 0x0100);
    ASSERT_TRUE(bus.waitFor(Ap1302Sim::SYS_START, 0x0100, 0, 10ms));
    EXPECT_EQ(bus.read16(Ap1302Sim::SYS_START), 0x0040) << "streaming, mode kept";
    EXPECT_FALSE(sim.stalled());

    Ap1302Faults faults;
    faults.stallNeverCompletes = true;
    sim.setFaults(faults);
    // The chip is streaming now, so this toggle asks for a stall. With the fault set, bit 8 stays
    // pending and the chip never reaches the stalled state.
    bus.write16(Ap1302Sim::SYS_START, 0x0140);
    EXPECT_FALSE(bus.waitFor(Ap1302Sim::SYS_START, 0x0100, 0, 10ms, 10100ms));
    EXPECT_FALSE(sim.stalled());
}

TEST(Ap1302Sim, AtomicUpdateBracket)
{
    Ap1302Sim sim(virtualConfig());
    Bus bus{sim};
    bus.write16(Ap1302Sim::ATOMIC, 1);
    EXPECT_TRUE(sim.atomicUpdateOpen());
    sim.clock().advance(1s);
    EXPECT_EQ(bus.read16(Ap1302Sim::ATOMIC) & 1, 1) << "an open bracket never completes on its own";
    bus.write16(Ap1302Sim::ATOMIC, 7);
    EXPECT_FALSE(sim.atomicUpdateOpen());
    // Closing the bracket doesn't clear bit 0 at once; the update takes some time, which the poll
    // below lets pass.
    EXPECT_EQ(bus.read16(Ap1302Sim::ATOMIC) & 1, 1);
    EXPECT_TRUE(bus.waitFor(Ap1302Sim::ATOMIC, 1, 0, 10ms));

    Ap1302Faults faults;
    faults.atomicNeverCompletes = true;
    sim.setFaults(faults);
    bus.write16(Ap1302Sim::ATOMIC, 1);
    // The bracket has to be closed before polling, since an open one keeps bit 0 set even without
    // the fault.
    bus.write16(Ap1302Sim::ATOMIC, 3);
    EXPECT_FALSE(bus.waitFor(Ap1302Sim::ATOMIC, 1, 0, 10ms, 10100ms));
}

TEST(Ap1302Sim, ExposureAndGainMirrorsFollowTheMode)
{
    Ap1302Sim sim(virtualConfig());
    Bus bus{sim};
    sim.setAutoGain(1.5);
    sim.setAutoExposureTime(12345);
    bus.write16(Ap1302Sim::AE_MANUAL_GAIN, 640);
    bus.write32(Ap1302Sim::AE_MANUAL_EXP_TIME, 70000);

    struct Case
    {
        std::uint16_t mode;
        std::uint16_t gain;
        std::uint32_t exposure;
    };
    // Mode 12 takes both values from the automatic side and mode 0 both from the manual one; 9 has
    // automatic gain only, 10 automatic exposure only. Gain has 8 fraction bits: 1.5 * 256 =
    // 0x0180.
    for (const Case c : {Case{12, 0x0180, 12345}, Case{0, 640, 70000}, Case{9, 0x0180, 70000}, Case{10, 640, 12345}}) {
        bus.write16(Ap1302Sim::AE_CTRL, static_cast<std::uint16_t>(0x0280 | c.mode));
        EXPECT_EQ(bus.read16(Ap1302Sim::AE_GAIN), c.gain) << "mode " << c.mode;
        EXPECT_EQ(sim.peek32(Ap1302Sim::AE_EXP_TIME), c.exposure) << "mode " << c.mode;
    }
    sim.setWhitePoint(0.5, -0.5);
    // White point values are signed with 4096 as one: 0.5 gives 2048, and -0.5 gives -2048, which
    // is 0xF800 in 16 bits.
    EXPECT_EQ(bus.read16(Ap1302Sim::WHITE_POINT_A), 2048);
    EXPECT_EQ(bus.read16(Ap1302Sim::WHITE_POINT_B), 0xF800);
}

TEST(Ap1302Sim, FaultInjection)
{
    Ap1302SimConfig config = virtualConfig();
    config.maxTransferLength = 256;
    Ap1302Sim sim(config);
    Bus bus{sim};
    std::uint8_t bytes[300] = {};

    EXPECT_EQ(sim.write(0x8000, bytes, 300), Ap1302BusStatus::TooLong);

    Ap1302Faults faults;
    // Counting from the current total hits exactly the next transfer, however many came before;
    // the read after it succeeds again.
    faults.busErrorAtTransfer = sim.transferCount() + 1;
    sim.setFaults(faults);
    EXPECT_EQ(sim.read(0x0000, bytes, 2), Ap1302BusStatus::BusError);
    EXPECT_EQ(sim.transactions().back().status, Ap1302BusStatus::BusError);
    EXPECT_EQ(sim.read(0x0000, bytes, 2), Ap1302BusStatus::Ok);

    faults = {};
    faults.noAcknowledge = true;
    sim.setFaults(faults);
    bytes[0] = 0x55;
    EXPECT_EQ(sim.read(0x0000, bytes, 1), Ap1302BusStatus::NoAcknowledge);
    EXPECT_EQ(bytes[0], 0x55) << "a failed read delivers nothing";

    faults = {};
    faults.stageNeverAcknowledged = 1;
    sim.setFaults(faults);
    bus.write16(Ap1302Sim::BOOTDATA_STAGE, 1);
    EXPECT_FALSE(bus.waitFor(Ap1302Sim::BOOTDATA_STAGE, 0xFFFF, 1));
    EXPECT_GE(sim.clock().now(), 2s) << "the busy poll moved virtual time";

    faults = {};
    faults.wrongChecksum = true;
    sim.setFaults(faults);
    // The reset clears the boot state left by the stage test but not the faults, so the wrong
    // checksum still shows after this upload.
    sim.powerOnReset();
    const auto image = imageFor(sim.model());
    upload(bus, image, sim.model().pllSplitOffset);
    ASSERT_TRUE(bus.waitFor(Ap1302Sim::BOOTDATA_STAGE, 0xFFFF, 0xFFFF));
    EXPECT_FALSE(bus.waitFor(Ap1302Sim::BOOTDATA_CHECKSUM, 0xFFFF, sim.model().bootdataChecksum));
    EXPECT_EQ(bus.read16(Ap1302Sim::BOOTDATA_CHECKSUM), sim.model().bootdataChecksum ^ 1);
    EXPECT_EQ(sim.transferCount(), sim.transactions().back().sequence);
}

TEST(SimClock, VirtualAndSpedUpTime)
{
    SimClock virt = SimClock::virtualTime();
    virt.sleepFor(10100ms);
    EXPECT_EQ(virt.now(), 10100ms);
    virt.chargeBusTransfer(2);
    EXPECT_GT(virt.now(), 10100ms);

    SimClock fast = SimClock::realTime(1000.0);
    const auto real = std::chrono::steady_clock::now();
    fast.sleepFor(2s);
    // Two simulated seconds take about 2 ms at this speed; the one-second bound below leaves room
    // for a busy machine.
    EXPECT_GE(fast.now(), 2s);
    EXPECT_LT(std::chrono::steady_clock::now() - real, 1s);
}

// A clock far faster or slower than any configuration allows still reads
// forward and in range, and sleeps no longer than a count of nanoseconds;
// one that is no number is refused.
TEST(SimClock, ExtremeSpeedUpsKeepTheReadingsInRange)
{
    SimClock fastest = SimClock::realTime(1e308);
    const auto start = std::chrono::steady_clock::now();
    // Waits until the steady clock has ticked, because zero elapsed time would read as zero at any
    // speed.
    while (std::chrono::steady_clock::now() == start) {
    }
    EXPECT_EQ(fastest.now(), std::chrono::nanoseconds::max());
    // A base above zero makes the sum of base and run exceed the largest count, so the limit in
    // nowLocked() is tested as well as the one in scaled().
    fastest.advance(1s);
    EXPECT_EQ(fastest.now(), std::chrono::nanoseconds::max());
    fastest.sleepFor(std::chrono::nanoseconds::max()); // returns at once: nothing left to wait at this speed
    SimClock slowest = SimClock::realTime(1e-300);
    EXPECT_GE(slowest.now(), 0ns);
    for (const double bad : {0.0, -1.0, std::nan(""), HUGE_VAL})
        EXPECT_THROW(SimClock::realTime(bad), std::invalid_argument) << bad;
}

TEST(Ap1302Sim, InstancesAreIndependentAndSafeToShareAcrossThreads)
{
    Ap1302Sim first(virtualConfig(Ap1302Model::Alder5C));
    Ap1302Sim second(virtualConfig(Ap1302Model::Birch13C));
    auto hammer = [](Ap1302Sim& sim, std::uint16_t address) {
        Bus bus{sim};
        for (std::uint16_t i = 0; i < 2000; ++i) {
            bus.write16(address, i);
            EXPECT_EQ(bus.read16(address), i);
        }
    };
    // The two threads on the first simulator use different registers; on a shared one, each could
    // read back the other's value.
    std::thread a(hammer, std::ref(first), 0x2000);
    std::thread b(hammer, std::ref(first), 0x2002);
    std::thread c(hammer, std::ref(second), 0x2000);
    a.join();
    b.join();
    c.join();
    // Each thread makes 2000 writes and 2000 reads, so two threads give 8000 transfers and one
    // gives 4000. A lost update to the counter would show here.
    EXPECT_EQ(first.transferCount(), 8000u);
    EXPECT_EQ(second.transferCount(), 4000u);
    EXPECT_EQ(second.peek16(0x00C4), 4208) << "each instance keeps its own model";
}
