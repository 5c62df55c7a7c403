/*
 * Simulates the register side of an image signal processor: bus transfers read and write a 64 KB
 * byte array, and writes to a few control registers start delayed reactions. No thread or timer
 * drives those reactions; each is a due time in State that advanceLocked() compares with the clock
 * at the start of a transfer and in the queries that depend on it. A write is then admitted,
 * logged and stored, while a read refreshes the mirrored registers, copies bytes and is logged.
 * Boot data feeds a running byte count and checksum, which bootVerdict() holds against the model's
 * figures. Methods ending in Locked expect the caller to hold m_mutex, which is not recursive.
 */
#include "mipisim/Ap1302Sim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <sstream>

namespace mipisim {

namespace {

using std::chrono::nanoseconds;

// As a due time this means "not scheduled". A fault that keeps an event from completing uses it
// too, with the pending flag left set.
constexpr nanoseconds never = nanoseconds::max();

// Each simulator keeps a reference to one of these entries for its whole life, so they need static
// storage.
const Ap1302ModelInfo alder5c{"Alder5C", 2600, 1952, 2592, 1944, 0x92D0, 75988, 996};
const Ap1302ModelInfo birch13c{"Birch13C", 4208, 3120, 4208, 3120, 0x00CE, 73508, 1016};

// The range is half-open: 0x9FFF is the last window byte and 0xA000 is an ordinary register
// address again.
bool inBootWindow(std::uint32_t address)
{
    return address >= Ap1302Sim::BOOT_WINDOW && address < Ap1302Sim::BOOT_WINDOW + Ap1302Sim::bootWindowSize;
}

// Pads to at least four digits, so 0xCE becomes "0x00CE". Sixteen characters also hold the eight
// digits of a full 32-bit value.
std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

} // namespace

const Ap1302ModelInfo& Ap1302ModelInfo::of(Ap1302Model model)
{
    // Any value other than Birch13C gets the Alder5C entry, so a new model needs its own case
    // here.
    return model == Ap1302Model::Birch13C ? birch13c : alder5c;
}

const char* toString(Ap1302BusStatus status)
{
    switch (status) {
    case Ap1302BusStatus::Ok:
        return "ok";
    case Ap1302BusStatus::NoAcknowledge:
        return "no acknowledge";
    case Ap1302BusStatus::BusError:
        return "bus error";
    case Ap1302BusStatus::TooLong:
        return "transfer too long";
    }
    // Reached only for a value outside the enumerators. Without a default label, compilers can
    // warn when a new status is left out of the switch.
    return "?";
}

// Each entry is the address of a register's first byte; storeLocked() takes it to cover that byte
// and the three after it.
const std::array<std::uint16_t, 12>& Ap1302Sim::clockRegisters()
{
    // REG_6024, PLL_0_DIV, PLL_1_DIV and the preview mode's dividers.
    static const std::array<std::uint16_t, 12> registers{0x6024, 0x602C, 0x6038, 0x2050, 0x2054, 0x2058,
                                                         0x205C, 0x2064, 0x2068, 0x206C, 0x2070, 0x2074};
    return registers;
}

// Gives one summary line, then each problem on an indented line of its own.
std::string Ap1302BootVerdict::describe() const
{
    std::ostringstream text;
    text << "received " << bytesReceived << " bytes";
    if (bytesBeforeStage1)
        text << ", stage 1 after " << *bytesBeforeStage1;
    text << ", " << clockRegistersBetweenStages.size() << " clock registers between the stages";
    text << ", checksum " << hex(computedChecksum) << " (model " << hex(expectedChecksum) << ")";
    text << (booted ? ", booted" : ", not booted");
    for (const auto& problem : problems)
        text << "\n  " << problem;
    return text.str();
}

// Holds what a power cycle clears. resetLocked() replaces the whole object, so a new field gets
// its power-on value from its initializer here, and anything meant to survive a reset must be
// copied across there.
struct Ap1302Sim::State
{
    // One byte per address, high byte of a register first. With 0x10000 entries, every 16-bit
    // address is a valid index.
    std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x10000, 0);
    Ap1302Faults faults;
    std::uint64_t transfers = 0;
    std::uint64_t bytesWritten = 0;
    std::deque<Ap1302Transaction> log;

    // Boot data and hand-shake.
    std::uint64_t received = 0;
    // Runs over the window bytes in order of arrival and stops changing once a boot is requested.
    std::uint16_t crc = 0xFFFF;
    bool windowOrder = true;
    int stagePhase = 0; // 0 before stage 1, 1 between stages 1 and 2, 2 after stage 2
    std::optional<std::uint64_t> atStage1;
    std::optional<std::uint64_t> atStage2;
    bool bootRequested = false;
    bool booted = false;
    // Count and checksum as they stood at the first boot request; the reported checksum and the
    // verdict rest on these.
    std::uint64_t atBoot = 0;
    std::uint16_t crcAtBoot = 0xFFFF;
    std::vector<std::uint16_t> clockBetween;
    std::vector<std::uint16_t> clockOutside;
    // There is a single slot for a stage waiting to be taken: stagePending is the value that
    // BOOTDATA_STAGE will show at stageDue.
    nanoseconds stageDue = never;
    std::uint16_t stagePending = 0;
    nanoseconds checksumDue = never;

    // Stall toggle and atomic update.
    bool stalled = true;
    nanoseconds stallDue = never;
    bool stallPending = false;
    bool atomicRecording = false;
    nanoseconds atomicDue = never;
    bool atomicPending = false;

    // Exposure is in microseconds; the gain has 8 fraction bits, so 0x0100 is a factor of 1.0.
    std::uint32_t autoExposure = 10000;
    std::uint16_t autoGain = 0x0100;
};

// The initializers read m_config rather than the parameter, which has been moved from. This relies
// on m_config being declared before m_model and m_clock.
Ap1302Sim::Ap1302Sim(Ap1302SimConfig config)
    : m_config(std::move(config))
    , m_model(Ap1302ModelInfo::of(m_config.model))
    , m_clock(m_config.clock ? m_config.clock : std::make_shared<SimClock>())
    , m_state(std::make_unique<State>())
{
    std::lock_guard<std::mutex> lock(m_mutex);
    resetLocked();
}

// Defined here because State is incomplete in the header, and destroying the unique_ptr needs the
// complete type.
Ap1302Sim::~Ap1302Sim() = default;

const Ap1302ModelInfo& Ap1302Sim::model() const { return m_model; }
SimClock& Ap1302Sim::clock() const { return *m_clock; }

// Works bytewise from the top bit. Passing an earlier result as crc continues the sum, so data may
// come in pieces of any size with the same outcome. The ASCII text "123456789" gives 0x29B1 from
// the default start value; zero length returns crc unchanged.
std::uint16_t Ap1302Sim::checksum(const std::uint8_t* data, std::size_t length, std::uint16_t crc)
{
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= static_cast<std::uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc =
                (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021) : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

// Starts from a fresh State and carries only the faults over. The automatic exposure, gain and
// white point that a test has set are lost, while the logging switch lives in m_config and stays.
// As the transfer count restarts, busErrorAtTransfer can strike again after each reset.
void Ap1302Sim::resetLocked()
{
    const Ap1302Faults faults = m_state->faults;
    m_state = std::make_unique<State>();
    m_state->faults = faults;

    set16Locked(CHIP_VERSION_REG, chipVersion);
    set16Locked(CHIP_REVISION, chipRevision);
    set16Locked(MANUFACTURER_ID, manufacturerId);
    set16Locked(SENSOR_WIDTH_PHY, m_model.sensorWidth);
    set16Locked(SENSOR_HEIGHT_PHY, m_model.sensorHeight);
    set16Locked(SENSOR_WIDTH, m_model.sensorWidth);
    set16Locked(SENSOR_HEIGHT, m_model.sensorHeight);
    set16Locked(PREVIEW_WIDTH, m_model.outputWidth);
    set16Locked(PREVIEW_HEIGHT, m_model.outputHeight);
    set16Locked(AE_CTRL, 0x000C);   // automatic exposure and gain
    set16Locked(AWB_CTRL, 0x000F);  // automatic white balance
    set16Locked(SYS_START, 0x0200); // stalled, stall mode 0
}

void Ap1302Sim::powerOnReset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    resetLocked();
}

std::uint16_t Ap1302Sim::get16Locked(std::uint16_t address) const
{
    const auto& m = m_state->memory;
    // The cast wraps the second byte's address, so a read at 0xFFFF takes its low byte from
    // 0x0000.
    return static_cast<std::uint16_t>((m[address] << 8) | m[static_cast<std::uint16_t>(address + 1)]);
}

void Ap1302Sim::set16Locked(std::uint16_t address, std::uint16_t value)
{
    auto& m = m_state->memory;
    m[address] = static_cast<std::uint8_t>(value >> 8);
    m[static_cast<std::uint16_t>(address + 1)] = static_cast<std::uint8_t>(value);
}

// Carries out each event whose time has come and clears its due time so that it happens once. Call
// it before looking at state that depends on time.
void Ap1302Sim::advanceLocked()
{
    State& s = *m_state;
    const nanoseconds now = m_clock->now();

    if (s.stageDue != never && s.stageDue <= now) {
        s.stageDue = never;
        set16Locked(BOOTDATA_STAGE, s.stagePending);
        if (s.stagePending == 0xFFFF) {
            s.booted = true;
            set16Locked(FW_ID, m_config.firmwareId);
            // Counts from the moment the boot is noticed, not from when it fell due. With the
            // default 1 ms, a boot first noticed at 20 ms shows its checksum from 21 ms on. The
            // checksum step comes after this one, so a zero delay completes in the same pass.
            s.checksumDue = now + m_config.timing.checksum;
        }
    }
    if (s.checksumDue != never && s.checksumDue <= now) {
        s.checksumDue = never;
        std::uint16_t value = s.crcAtBoot;
        if (m_config.realImageChecksum && s.atBoot == m_model.imageSize)
            value = *m_config.realImageChecksum;
        // Flips the lowest bit, so 0x92D0 would be reported as 0x92D1. The verdict uses crcAtBoot
        // and does not see this fault.
        if (s.faults.wrongChecksum)
            value ^= 0x0001;
        set16Locked(BOOTDATA_CHECKSUM, value);
    }
    if (s.stallPending && s.stallDue <= now) {
        s.stallPending = false;
        s.stallDue = never;
        // The same request stops a running stream and starts a stopped one. From reset, writing
        // 0x0300 reads back as 0x0300 while the toggle is under way, then as 0x0000 once the
        // stream runs.
        s.stalled = !s.stalled;
        std::uint16_t value = get16Locked(SYS_START);
        value = static_cast<std::uint16_t>(value & ~0x0300u);
        if (s.stalled)
            value |= 0x0200;
        set16Locked(SYS_START, value);
    }
    if (s.atomicPending && s.atomicDue <= now) {
        s.atomicPending = false;
        s.atomicDue = never;
        set16Locked(ATOMIC, 0);
    }
}

// Counts and charges the transfer before looking at faults, so failed transfers also take a number
// and bus time. The first matching reason wins: a bus error set for this transfer hides a missing
// acknowledge, which hides an excessive length.
Ap1302BusStatus Ap1302Sim::admitLocked(bool /*write*/, std::uint16_t /*address*/, std::size_t length)
{
    State& s = *m_state;
    ++s.transfers;
    m_clock->chargeBusTransfer(length);
    if (s.faults.busErrorAtTransfer != 0 && s.faults.busErrorAtTransfer == s.transfers)
        return Ap1302BusStatus::BusError;
    if (s.faults.noAcknowledge)
        return Ap1302BusStatus::NoAcknowledge;
    if (m_config.maxTransferLength != 0 && length > m_config.maxTransferLength)
        return Ap1302BusStatus::TooLong;
    return Ap1302BusStatus::Ok;
}

void Ap1302Sim::logLocked(bool write, std::uint16_t address, const std::uint8_t* data, std::size_t length,
                          Ap1302BusStatus status)
{
    if (!m_config.logTransactions)
        return;
    Ap1302Transaction t;
    t.sequence = m_state->transfers;
    t.write = write;
    t.address = address;
    // A write is logged with its bytes even when it failed; a failed read has none, since the
    // caller's buffer was not filled.
    if (data && (write || status == Ap1302BusStatus::Ok))
        t.data.assign(data, data + length);
    t.time = m_clock->now();
    t.status = status;
    auto& log = m_state->log;
    log.push_back(std::move(t));
    // A limit of 0 keeps every transfer.
    while (m_config.transactionLogLimit != 0 && log.size() > m_config.transactionLogLimit)
        log.pop_front();
}

// Works in two passes: all bytes go into memory first, then each touched register gets its side
// effects. A handler therefore sees the complete 16-bit value, whichever byte of the register was
// sent first.
void Ap1302Sim::storeLocked(std::uint16_t address, const std::uint8_t* data, std::size_t length)
{
    State& s = *m_state;
    // Values of the registers this write touches, before it, for the
    // registers whose meaning goes beyond storage.
    struct Touched
    {
        std::uint16_t address;
        std::uint16_t previous;
    };
    std::vector<Touched> touched;

    std::size_t i = 0;
    while (i < length) {
        const auto a = static_cast<std::uint16_t>(address + i);
        if (inBootWindow(a)) {
            // Boot data: stored, and taken into the processor's receiver
            // until it is asked to boot.
            const std::size_t run = std::min<std::size_t>(length - i, BOOT_WINDOW + bootWindowSize - a);
            // The run ends with the transfer or with the window. For 100 bytes at 0x9FC0, 64 are
            // boot data and the other 36 go through the register path from 0xA000 on.
            std::memcpy(&s.memory[a], data + i, run);
            if (!s.bootRequested) {
                for (std::size_t k = 0; k < run; ++k) {
                    // The window is reused for every 8192 bytes: offset 8191 belongs at 0x9FFF and
                    // offset 8192 at 0x8000 again. One misplaced byte clears windowOrder until the
                    // next reset, but it is still counted and summed.
                    const auto expected = static_cast<std::uint32_t>(BOOT_WINDOW + (s.received % bootWindowSize));
                    if (expected != static_cast<std::uint32_t>(a + k))
                        s.windowOrder = false;
                    ++s.received;
                }
                s.crc = checksum(data + i, run, s.crc);
            }
            i += run;
            continue;
        }
        // Clearing bit 0 gives the register's even address. Both bytes share one entry, so
        // previous is the value from before the first of them changed.
        const auto reg = static_cast<std::uint16_t>(a & ~1u);
        if (touched.empty() || touched.back().address != reg)
            touched.push_back({reg, get16Locked(reg)});
        s.memory[a] = data[i];
        ++i;
    }

    for (const auto& t : touched)
        afterWrite16Locked(t.address, t.previous);

    // Clock registers are 32 bits wide; a write of any of their bytes counts.
    for (std::uint16_t reg : clockRegisters()) {
        // Tests whether the written range overlaps reg to reg + 3. Two bytes at 0x2052 count for
        // 0x2050 but not for 0x2054, so programming one register in two halves records it twice.
        // The length check is needed because last falls below first for an empty write.
        const auto first = static_cast<std::uint32_t>(address);
        const auto last = first + static_cast<std::uint32_t>(length) - 1;
        if (length > 0 && first <= reg + 3u && last >= reg) {
            if (s.stagePhase == 1)
                s.clockBetween.push_back(reg);
            else
                s.clockOutside.push_back(reg);
        }
    }
}

// Runs after the bytes are in memory, and so puts previous back where a register must not simply
// keep what the host wrote. The address is even, as storeLocked() aligns it.
void Ap1302Sim::afterWrite16Locked(std::uint16_t address, std::uint16_t previous)
{
    State& s = *m_state;
    const nanoseconds now = m_clock->now();
    const std::uint16_t value = get16Locked(address);

    if (address < 0x1000) {
        // Status registers: read-only.
        set16Locked(address, previous);
        return;
    }
    switch (address) {
    case BOOTDATA_STAGE:
        // The register keeps showing the old stage until the processor has
        // taken the new one.
        set16Locked(address, previous);
        // The byte counts are taken at the first write of each stage and not changed by a repeat.
        // A boot request also ends the phase in which clock writes count as being between the
        // stages.
        if (value == 1 && !s.atStage1) {
            s.atStage1 = s.received;
            s.stagePhase = 1;
        } else if (value == 2 && !s.atStage2) {
            s.atStage2 = s.received;
            s.stagePhase = 2;
        } else if (value == 0xFFFF && !s.bootRequested) {
            s.bootRequested = true;
            s.atBoot = s.received;
            s.crcAtBoot = s.crc;
            s.stagePhase = 2;
        }
        // Placed after the bookkeeping, so the verdict still shows that the host wrote the stage
        // although the register will not show it.
        if (s.faults.stageNeverAcknowledged != 0 && s.faults.stageNeverAcknowledged == value)
            return;
        // A stage written before the previous one was taken replaces it, and the register then
        // goes straight to the newer value.
        s.stagePending = value;
        s.stageDue = now + (value == 0xFFFF ? m_config.timing.boot : m_config.timing.stageAcknowledge);
        return;
    case SYS_START: {
        // Bit 9 reports the stall state; bit 8 belongs to the processor while
        // a toggle is under way.
        std::uint16_t stored = static_cast<std::uint16_t>(value & ~0x0300u);
        if (s.stalled)
            stored |= 0x0200;
        // A repeated request during a toggle neither restarts nor cancels it. The fault is looked
        // at only when the toggle starts, so switching it on later does not hold up one already
        // under way.
        if ((value & 0x0100) && !s.stallPending) {
            s.stallPending = true;
            s.stallDue = s.faults.stallNeverCompletes ? never : now + m_config.timing.stallToggle;
        }
        if (s.stallPending)
            stored |= 0x0100;
        set16Locked(address, stored);
        return;
    }
    case ATOMIC:
        // Starting a new recording drops a commit that is still pending. Writes made while
        // recording go into memory at once; the flag only feeds atomicUpdateOpen().
        if (value == 1) {
            s.atomicRecording = true;
            s.atomicPending = false;
            s.atomicDue = never;
        } else if (value & 0x0002) {
            // Commit: bit 0 reads 1 until the recorded writes are applied.
            s.atomicRecording = false;
            s.atomicPending = true;
            s.atomicDue = s.faults.atomicNeverCompletes ? never : now + m_config.timing.atomicCommit;
            // Writing 2 reads back as 3 until advanceLocked() sets the register to 0, which is
            // what a polling host waits for.
            set16Locked(address, static_cast<std::uint16_t>(value | 1));
        }
        return;
    default:
        return;
    }
}

// Recomputes what the host reads back from the low four bits of AE_CTRL: 0 makes both gain and
// exposure manual, 9 only the exposure, 10 only the gain, and other values such as the reset value
// 12 neither. A value poked into AE_GAIN or AE_EXP_TIME is overwritten here at the next successful
// read or peek.
void Ap1302Sim::refreshMirrorsLocked()
{
    State& s = *m_state;
    const unsigned mode = get16Locked(AE_CTRL) & 0x000F;
    const bool manualGain = mode == 0 || mode == 10;
    const bool manualExposure = mode == 0 || mode == 9;
    set16Locked(AE_GAIN, manualGain ? get16Locked(AE_MANUAL_GAIN) : s.autoGain);
    const std::uint32_t exposure = manualExposure
        ? (static_cast<std::uint32_t>(get16Locked(AE_MANUAL_EXP_TIME)) << 16) | get16Locked(AE_MANUAL_EXP_TIME + 2)
        : s.autoExposure;
    set16Locked(AE_EXP_TIME, static_cast<std::uint16_t>(exposure >> 16));
    set16Locked(AE_EXP_TIME + 2, static_cast<std::uint16_t>(exposure));
}

Ap1302BusStatus Ap1302Sim::write(std::uint16_t address, const std::uint8_t* data, std::size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Comes before this transfer's own time is charged, so an event that falls due during the
    // transfer takes effect at the next one.
    advanceLocked();
    const Ap1302BusStatus status = admitLocked(true, address, length);
    logLocked(true, address, data, length, status);
    // A failed transfer leaves registers, boot data and the payload count untouched.
    if (status != Ap1302BusStatus::Ok)
        return status;
    storeLocked(address, data, length);
    m_state->bytesWritten += length;
    return status;
}

Ap1302BusStatus Ap1302Sim::read(std::uint16_t address, std::uint8_t* data, std::size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    advanceLocked();
    const Ap1302BusStatus status = admitLocked(false, address, length);
    if (status == Ap1302BusStatus::Ok) {
        // Must come before the copy, or the host would get exposure and gain from the last
        // refresh.
        refreshMirrorsLocked();
        for (std::size_t i = 0; i < length; ++i)
            data[i] = m_state->memory[static_cast<std::uint16_t>(address + i)];
    }
    logLocked(false, address, data, length, status);
    return status;
}

std::uint16_t Ap1302Sim::peek16(std::uint16_t address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* self = const_cast<Ap1302Sim*>(this); // pending events and mirrors are views of time
    self->advanceLocked();
    self->refreshMirrorsLocked();
    return get16Locked(address);
}

std::uint32_t Ap1302Sim::peek32(std::uint16_t address) const
{
    // Leaves the locking to peek16(); holding m_mutex here as well would deadlock.
    const std::uint32_t high = peek16(address);
    return (high << 16) | peek16(static_cast<std::uint16_t>(address + 2));
}

// Changes memory without the reactions of a bus write: a poked BOOTDATA_STAGE starts no boot,
// poked window bytes are not counted, and status registers can be changed.
void Ap1302Sim::poke16(std::uint16_t address, std::uint16_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    set16Locked(address, value);
    // The stream state is kept apart from the register, so it has to follow bit 9 here or
    // stalled() would disagree with what the register shows.
    if (address == SYS_START)
        m_state->stalled = (value & 0x0200) != 0;
}

void Ap1302Sim::poke32(std::uint16_t address, std::uint32_t value)
{
    poke16(address, static_cast<std::uint16_t>(value >> 16));
    poke16(static_cast<std::uint16_t>(address + 2), static_cast<std::uint16_t>(value));
}

void Ap1302Sim::setFaults(const Ap1302Faults& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state->faults = faults;
}

Ap1302Faults Ap1302Sim::faults() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state->faults;
}

void Ap1302Sim::setAutoExposureTime(std::uint32_t microseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state->autoExposure = microseconds;
}

void Ap1302Sim::setAutoGain(double factor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Has 8 fraction bits: 1.5 becomes 384, or 0x0180. Clamping first keeps the result within 16
    // bits, so negative factors give 0 and large ones 0xFFFF.
    m_state->autoGain = static_cast<std::uint16_t>(std::lround(std::clamp(factor * 256.0, 0.0, 65535.0)));
}

void Ap1302Sim::setWhitePoint(double a, double b)
{
    // Scales by 4096 and keeps the two's complement bits: 1.0 becomes 0x1000 and -0.5 becomes
    // 0xF800. Values beyond about -8 to +7.9998 stick at the limits.
    const auto fixed = [](double v) {
        return static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(std::clamp(v * 4096.0, -32768.0, 32767.0))));
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    set16Locked(WHITE_POINT_A, fixed(a));
    set16Locked(WHITE_POINT_B, fixed(b));
}

std::vector<Ap1302Transaction> Ap1302Sim::transactions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<Ap1302Transaction>(m_state->log.begin(), m_state->log.end());
}

void Ap1302Sim::clearTransactions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state->log.clear();
}

void Ap1302Sim::setTransactionLogging(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Entries already in the log stay, and transfers are still counted while logging is off.
    m_config.logTransactions = on;
}

std::uint64_t Ap1302Sim::transferCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state->transfers;
}

std::uint64_t Ap1302Sim::bytesWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state->bytesWritten;
}

bool Ap1302Sim::firmwareRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // booted is set only in advanceLocked(); without this call, a boot whose delay has passed
    // would still read as not running.
    const_cast<Ap1302Sim*>(this)->advanceLocked();
    return m_state->booted;
}

bool Ap1302Sim::stalled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const_cast<Ap1302Sim*>(this)->advanceLocked();
    return m_state->stalled;
}

bool Ap1302Sim::atomicUpdateOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Needs no advance, because recording ends with the commit write itself and not when the
    // commit delay is over.
    return m_state->atomicRecording;
}

// Can be called at any time: before a boot request it reports the running count and checksum,
// afterwards the values held at the request.
Ap1302BootVerdict Ap1302Sim::bootVerdict() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const_cast<Ap1302Sim*>(this)->advanceLocked();
    const State& s = *m_state;

    Ap1302BootVerdict v;
    v.bootRequested = s.bootRequested;
    v.booted = s.booted;
    v.bytesReceived = s.bootRequested ? s.atBoot : s.received;
    v.bytesBeforeStage1 = s.atStage1;
    v.bytesBeforeStage2 = s.atStage2;
    v.bytesInWindowOrder = s.windowOrder;
    v.clockRegistersBetweenStages = s.clockBetween;
    v.clockRegistersOutsideStages = s.clockOutside;
    v.computedChecksum = s.bootRequested ? s.crcAtBoot : s.crc;
    v.expectedChecksum = m_model.bootdataChecksum;

    auto problem = [&v](std::string text) { v.problems.push_back(std::move(text)); };
    if (!s.atStage1)
        problem("boot stage 1 was never written");
    else if (*s.atStage1 != m_model.pllSplitOffset)
        problem("boot stage 1 after " + std::to_string(*s.atStage1) + " bytes, expected after "
                + std::to_string(m_model.pllSplitOffset));
    if (!s.atStage2)
        problem("boot stage 2 was never written");
    else if (s.atStage1 && *s.atStage2 != *s.atStage1)
        problem("boot data arrived between stages 1 and 2");
    // Comparing sorted copies accepts any order but no gap or repeat. A host that writes all 12
    // registers in 16-bit halves gives 24 entries and is reported.
    std::vector<std::uint16_t> between = s.clockBetween;
    std::sort(between.begin(), between.end());
    std::vector<std::uint16_t> all(clockRegisters().begin(), clockRegisters().end());
    std::sort(all.begin(), all.end());
    if (between != all)
        problem("the clock registers were not each written once between stages 1 and 2 ("
                + std::to_string(s.clockBetween.size()) + " writes)");
    if (!s.clockOutside.empty())
        problem(std::to_string(s.clockOutside.size()) + " clock register writes outside the stages");
    if (!s.windowOrder)
        problem("boot data did not arrive in order through the 8 KB window");
    if (!s.bootRequested)
        problem("boot was never requested");
    else if (s.atBoot != m_model.imageSize)
        problem("boot requested after " + std::to_string(s.atBoot) + " bytes, the image has "
                + std::to_string(m_model.imageSize));
    // With a checksum set for a real image, the computed sum is not expected to match the model's,
    // so the size alone decides.
    const bool checksumOk =
        m_config.realImageChecksum ? s.atBoot == m_model.imageSize : v.computedChecksum == m_model.bootdataChecksum;
    if (!checksumOk)
        problem("checksum " + hex(v.computedChecksum) + " of the received data differs from the model's "
                + hex(m_model.bootdataChecksum));
    // Depends on when it is asked: until the boot delay has passed, even a proper upload gets this
    // finding.
    if (s.bootRequested && !s.booted)
        problem("the processor has not finished booting");
    return v;
}

} // namespace mipisim
