#pragma once

#include "mipisim/SimClock.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace mipisim {

// The camera-module models the simulator knows.
enum class Ap1302Model
{
    Alder5C,
    Birch13C
};

// What the processor of a model reports and expects. The firmware figures
// describe the image the host uploads; the processor itself never needs
// them, the simulator uses them only for its verdict on a boot.
struct Ap1302ModelInfo
{
    const char* name;
    std::uint16_t sensorWidth;      // SENSOR_WIDTH(_PHY)
    std::uint16_t sensorHeight;     // SENSOR_HEIGHT(_PHY)
    std::uint16_t outputWidth;      // PREVIEW_WIDTH after reset
    std::uint16_t outputHeight;     // PREVIEW_HEIGHT after reset
    std::uint16_t bootdataChecksum; // checksum of the model's firmware image
    std::uint32_t imageSize;        // bytes of the firmware image
    std::uint32_t pllSplitOffset;   // image offset at which the host sets the clocks

    static const Ap1302ModelInfo& of(Ap1302Model model);
};

// Outcome of one bus transfer, as the bus master sees it.
enum class Ap1302BusStatus
{
    Ok,
    NoAcknowledge, // nobody answered the bus address
    BusError,      // the transfer broke off
    TooLong        // longer than the bus carries in one transfer
};

const char* toString(Ap1302BusStatus status);

struct Ap1302Transaction
{
    std::uint64_t sequence = 0; // 1-based transfer number
    bool write = false;
    std::uint16_t address = 0;        // first register byte
    std::vector<std::uint8_t> data;   // bytes written, or bytes read (empty when it failed)
    std::chrono::nanoseconds time{0}; // simulated time of the transfer
    Ap1302BusStatus status = Ap1302BusStatus::Ok;
};

// Delays of the processor, in simulated time.
struct Ap1302Timing
{
    std::chrono::nanoseconds stageAcknowledge{std::chrono::microseconds(200)};
    std::chrono::nanoseconds boot{std::chrono::milliseconds(5)};
    std::chrono::nanoseconds checksum{std::chrono::milliseconds(1)};
    std::chrono::nanoseconds stallToggle{std::chrono::milliseconds(25)};
    std::chrono::nanoseconds atomicCommit{std::chrono::milliseconds(3)};
};

// Faults a test can switch on at any time.
struct Ap1302Faults
{
    bool noAcknowledge = false;               // the chip does not answer its address at all
    std::uint16_t stageNeverAcknowledged = 0; // this BOOTDATA_STAGE value (1, 2, 0xFFFF) is never taken; 0: none
    bool wrongChecksum = false;               // the checksum reported after boot is off by one bit
    std::uint64_t busErrorAtTransfer = 0;     // this transfer (1-based, counted from reset) breaks off; 0: none
    bool stallNeverCompletes = false;         // SYS_START bit 8 stays set
    bool atomicNeverCompletes = false;        // ATOMIC bit 0 stays set after a commit
};

struct Ap1302SimConfig
{
    Ap1302Model model = Ap1302Model::Alder5C;
    // Shared with the host code under test so both see the same time; null:
    // the simulator keeps its own real-time clock.
    std::shared_ptr<SimClock> clock;
    Ap1302Timing timing;
    // Longest transfer the bus carries (0: no limit).
    std::size_t maxTransferLength = 0;
    // FW_ID once the firmware runs.
    std::uint16_t firmwareId = 0x0107;
    // A real firmware image is checked by the processor with its own sum,
    // which this simulator does not know: with this set, a boot that received
    // exactly the model's image size reports this value as its checksum.
    std::optional<std::uint16_t> realImageChecksum;
    bool logTransactions = true;
    // The log keeps the most recent transfers only, so a long-running
    // simulation does not grow without bound.
    std::size_t transactionLogLimit = 200000;
};

// The simulator's judgement of the last firmware upload and boot.
struct Ap1302BootVerdict
{
    bool bootRequested = false;                     // 0xFFFF written to BOOTDATA_STAGE
    bool booted = false;                            // the firmware runs
    std::uint64_t bytesReceived = 0;                // boot-data bytes received before the boot request
    std::optional<std::uint64_t> bytesBeforeStage1; // split: bytes received when stage 1 was written
    std::optional<std::uint64_t> bytesBeforeStage2;
    bool bytesInWindowOrder = true;                         // each byte at 0x8000 + (offset mod 8192), in order
    std::vector<std::uint16_t> clockRegistersBetweenStages; // clock registers written between stage 1 and 2, in order
    std::vector<std::uint16_t> clockRegistersOutsideStages; // clock registers written at any other time
    std::uint16_t computedChecksum = 0;                     // over the bytes received
    std::uint16_t expectedChecksum = 0;                     // the model's
    std::vector<std::string> problems;                      // readable findings; empty for a proper boot

    bool ok() const { return problems.empty(); }
    std::string describe() const;
};

// The AP1302 image signal processor as its bus master sees it: a 64 KB
// byte-addressed space of big-endian 16-bit registers with auto-increment,
// its boot hand-shake and 8 KB boot-data window, the stall toggle of
// SYS_START, the atomic-update register, the auto-exposure mirrors and the
// model's sensor size.
//
// Every instance is a processor of its own; all operations are thread-safe.
class Ap1302Sim
{
public:
    // Register addresses the simulator gives meaning to.
    enum : std::uint16_t
    {
        CHIP_VERSION_REG = 0x0000,
        CHIP_REVISION = 0x0002,
        MANUFACTURER_ID = 0x0004,
        FW_ID = 0x0042,
        SENSOR_WIDTH_PHY = 0x00C0,
        SENSOR_HEIGHT_PHY = 0x00C2,
        SENSOR_WIDTH = 0x00C4,
        SENSOR_HEIGHT = 0x00C6,
        AE_GAIN = 0x0192,
        AE_EXP_TIME = 0x0194, // 32 bits
        WHITE_POINT_A = 0x01D0,
        WHITE_POINT_B = 0x01D2,
        ATOMIC = 0x1184,
        PREVIEW_WIDTH = 0x2000,
        PREVIEW_HEIGHT = 0x2002,
        AE_CTRL = 0x5002,
        AE_MANUAL_GAIN = 0x5006,
        AE_MANUAL_EXP_TIME = 0x500C, // 32 bits
        AWB_CTRL = 0x5100,
        BOOTDATA_STAGE = 0x6002,
        SYS_START = 0x601A,
        BOOTDATA_CHECKSUM = 0x6134,
        BOOT_WINDOW = 0x8000,
    };
    static constexpr std::uint16_t chipVersion = 0x0265;
    static constexpr std::uint16_t chipRevision = 0x0206;
    static constexpr std::uint16_t manufacturerId = 0x0006;
    static constexpr std::size_t bootWindowSize = 8192;
    // The 32-bit clock registers the host programs between boot stages 1 and 2.
    static const std::array<std::uint16_t, 12>& clockRegisters();

    explicit Ap1302Sim(Ap1302SimConfig config = {});
    ~Ap1302Sim();
    Ap1302Sim(const Ap1302Sim&) = delete;
    Ap1302Sim& operator=(const Ap1302Sim&) = delete;

    // --- the bus ---------------------------------------------------------
    // One transfer: `length` bytes from or to consecutive addresses starting
    // at `address` (wrapping at 64 KB). A failed read leaves `data` as it was.
    Ap1302BusStatus write(std::uint16_t address, const std::uint8_t* data, std::size_t length);
    Ap1302BusStatus read(std::uint16_t address, std::uint8_t* data, std::size_t length);

    // --- the test's side (no transfer, not logged, faults do not apply) ---
    std::uint16_t peek16(std::uint16_t address) const;
    std::uint32_t peek32(std::uint16_t address) const;
    void poke16(std::uint16_t address, std::uint16_t value);
    void poke32(std::uint16_t address, std::uint32_t value);

    // Power cycle: registers, boot state, log and transfer count start afresh
    // (faults stay).
    void powerOnReset();

    void setFaults(const Ap1302Faults& faults);
    Ap1302Faults faults() const;

    // What the automatic functions report while they are on.
    void setAutoExposureTime(std::uint32_t microseconds);
    void setAutoGain(double factor);
    // The current white point (two signed 4.12 values).
    void setWhitePoint(double a, double b);

    std::vector<Ap1302Transaction> transactions() const;
    void clearTransactions();
    void setTransactionLogging(bool on);
    std::uint64_t transferCount() const; // since reset, failed ones included
    std::uint64_t bytesWritten() const;  // payload bytes of successful writes since reset

    Ap1302BootVerdict bootVerdict() const;
    bool firmwareRunning() const;
    bool stalled() const;          // the output stream is stopped
    bool atomicUpdateOpen() const; // recording since ATOMIC = 1, not committed

    const Ap1302ModelInfo& model() const;
    SimClock& clock() const;

    // The checksum the processor computes over the boot data it receives
    // (CRC-16, polynomial 0x1021, initial value 0xFFFF, no reflection).
    static std::uint16_t checksum(const std::uint8_t* data, std::size_t length, std::uint16_t crc = 0xFFFF);

private:
    struct State;

    void resetLocked();
    void advanceLocked();
    Ap1302BusStatus admitLocked(bool write, std::uint16_t address, std::size_t length);
    void logLocked(bool write, std::uint16_t address, const std::uint8_t* data, std::size_t length,
                   Ap1302BusStatus status);
    void storeLocked(std::uint16_t address, const std::uint8_t* data, std::size_t length);
    void afterWrite16Locked(std::uint16_t address, std::uint16_t previous);
    void refreshMirrorsLocked();
    std::uint16_t get16Locked(std::uint16_t address) const;
    void set16Locked(std::uint16_t address, std::uint16_t value);

    Ap1302SimConfig m_config;
    const Ap1302ModelInfo& m_model;
    std::shared_ptr<SimClock> m_clock;
    mutable std::mutex m_mutex;
    std::unique_ptr<State> m_state;
};

} // namespace mipisim
