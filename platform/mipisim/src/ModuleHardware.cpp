/*
 * Lays out two arrays of big-endian registers in the constructor, then serves bus transfers
 * against them and the simulated AP1302. Reads and writes share one path, which holds the mutex
 * for the whole request, looks up the region of the current address and handles one contiguous run
 * at a time. Array reads return stored bytes, while array writes pass through a filter that
 * decides which bytes change or trigger an action. A client finds the controller through the SBRM
 * address and the AP1302 through the section table, so both must agree with the address decoding.
 */
#include "ModuleHardware.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace mipisim {

namespace {

// The size is one less than the byte count: 0x9000 with 0x1FFF covers 0x9000 to 0xAFFF and reaches
// device addresses 0x8000 to 0x9FFF. The constructor publishes this table and regionOf decodes by
// it, so an edit changes both together.
struct IspWindow
{
    std::uint16_t cciStart;
    std::uint16_t size; // the last mapped address is start + size
    std::uint16_t deviceStart;
};

// Registers, the boot-data window and the top page of the AP1302.
constexpr IspWindow kIspWindows[] = {
    {0x1000, 0x7FFF, 0x0000},
    {0x9000, 0x1FFF, 0x8000},
    {0xB000, 0x0FFF, 0xF000},
};

// Stores the highest byte first: 0x00010000 in 4 bytes becomes 00 01 00 00. The caller must keep
// offset + size within the array, and size at 8 or less.
template <std::size_t N>
void put(std::array<std::uint8_t, N>& bytes, std::size_t offset, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}

// Text longer than the field is cut, and text that fills it gets no terminating zero. Shorter text
// leaves the remaining bytes as they were, which in the constructor means zero.
template <std::size_t N>
void putText(std::array<std::uint8_t, N>& bytes, std::size_t offset, const std::string& text, std::size_t field)
{
    std::memcpy(&bytes[offset], text.data(), std::min(field, text.size()));
}

// A steady clock keeps successive time stamps from running backwards when the system time is set;
// the value is not a calendar time.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ModuleHardware::ModuleHardware(const NodeConfig& config)
{
    // Bootstrap registers.
    put(m_abrm, 0x0000, 0x00010000, 4); // GenCP 1.0
    putText(m_abrm, 0x0004, config.manufacturer, 64);
    putText(m_abrm, 0x0044, config.model, 64);
    putText(m_abrm, 0x0084, "Klix", 64);
    putText(m_abrm, 0x00C4, "1.0.0", 64);
    putText(m_abrm, 0x0104, "Klix MIPI camera module", 64);
    putText(m_abrm, 0x0144, config.serial, 64);
    putText(m_abrm, 0x0184, config.userName, 64);
    put(m_abrm, 0x01C4, 0x0000000000000007ull, 8); // device capability
    put(m_abrm, 0x01CC, 200, 4);                   // maximum response time, ms
    put(m_abrm, 0x01D8, kControllerBase, 8);       // SBRM address: the controller
    put(m_abrm, 0x01FC, 1, 8);                     // timestamp increment, ns

    // Module controller.
    put(m_controller, 0x0000, (std::uint32_t(config.klixMajor) << 16) | config.klixMinor, 4);
    put(m_controller, 0x0014, 256, 4);
    put(m_controller, 0x0018, 256, 4);
    // 236 bytes from 0x0050 end at 0x013B, just before the section table's length at 0x013C.
    putText(m_controller, 0x0050, "Klix MCM 2.3.1 (simulated)", 236);
    std::size_t s = 0x0140;
    // The section occupies 6 bytes although its length field says 0, so a reader that advances by
    // that field alone would never get past it.
    if (config.zeroSection) {
        put(m_controller, s + 0, 0, 2); // a section that claims no length
        put(m_controller, s + 2, 0x00FF, 2);
        put(m_controller, s + 4, 0x0100, 2);
        s += 6;
    }
    const std::size_t ispSection = s;
    // A 10-byte header plus 6 bytes for each window; three windows give 28.
    const std::size_t ispLength = 10 + 6 * (sizeof kIspWindows / sizeof kIspWindows[0]);
    put(m_controller, s + 0, ispLength, 2);
    put(m_controller, s + 2, 6, 2);
    put(m_controller, s + 4, 0x0100, 2); // version 1.0
    put(m_controller, s + 6, sizeof kIspWindows / sizeof kIspWindows[0], 2);
    put(m_controller, s + 8, kIspBusAddress, 2);
    std::size_t e = s + 10;
    for (const IspWindow& window : kIspWindows) {
        put(m_controller, e + 0, window.cciStart, 2);
        put(m_controller, e + 2, window.size, 2);
        put(m_controller, e + 4, window.deviceStart, 2);
        e += 6;
    }
    s = ispSection + ispLength;
    put(m_controller, s + 0, 0x20, 2); // trigger section, registers zero
    put(m_controller, s + 2, 7, 2);
    put(m_controller, s + 4, 0x0100, 2);
    s += 0x20;
    // Written last because the total is known only now: 28 + 32 = 60 bytes, or 66 with the
    // zero-length section in front.
    put(m_controller, 0x013C, s - 0x0140, 4);

    Ap1302SimConfig ispConfig;
    // Any model name other than Birch13C selects Alder5C.
    ispConfig.model = config.model == "Birch13C" ? Ap1302Model::Birch13C : Ap1302Model::Alder5C;
    ispConfig.clock = std::make_shared<SimClock>(SimClock::realTime(config.speedUp));
    ispConfig.maxTransferLength = 256;
    ispConfig.logTransactions = false;
    m_isp = std::make_unique<Ap1302Sim>(ispConfig);
}

// Besides the region, gives the offset inside it and run, the number of bytes from address to the
// region's end. For 0xAFFE the offset is 0x9FFE and run is 2. Unmapped addresses, such as 0x0400
// to 0x07FF, give None and leave offset untouched.
ModuleHardware::Region ModuleHardware::regionOf(std::uint16_t address, std::uint16_t& offset, std::size_t& run) const
{
    if (address < m_abrm.size()) {
        offset = address;
        run = m_abrm.size() - address;
        return Region::Abrm;
    }
    if (address >= kControllerBase && address < kControllerBase + m_controller.size()) {
        offset = static_cast<std::uint16_t>(address - kControllerBase);
        run = m_controller.size() - offset;
        return Region::Controller;
    }
    for (const IspWindow& window : kIspWindows) {
        if (address >= window.cciStart && address <= window.cciStart + window.size) {
            offset = static_cast<std::uint16_t>(window.deviceStart + (address - window.cciStart));
            run = std::size_t(window.cciStart) + window.size + 1 - address;
            return Region::Isp;
        }
    }
    run = 1;
    return Region::None;
}

int ModuleHardware::write(std::uint16_t address, const std::uint8_t* data, std::size_t length)
{
    // The cast only lets both directions share transfer; with write set, the register branches
    // only read from data.
    return transfer(true, address, const_cast<std::uint8_t*>(data), length);
}

int ModuleHardware::read(std::uint16_t address, std::uint8_t* data, std::size_t length)
{
    return transfer(false, address, data, length);
}

// Bytes handled before an error stay written or read, as nothing is rolled back. A length of 0
// succeeds without looking at the address.
int ModuleHardware::transfer(bool write, std::uint16_t address, std::uint8_t* data, std::size_t length)
{
    // Held across all runs, so another thread's latch cannot change the 8-byte time stamp in the
    // middle of a read.
    std::lock_guard<std::mutex> lock(m_mutex);
    while (length > 0) {
        std::uint16_t offset = 0;
        std::size_t run = 0;
        const Region region = regionOf(address, offset, run);
        // Adjoining windows need not adjoin in the device: 4 bytes at 0xAFFE become 2 at device
        // 0x9FFE and 2 at 0xF000.
        run = std::min(run, length);
        switch (region) {
        case Region::None:
            return ENXIO;
        case Region::Abrm:
            for (std::size_t i = 0; i < run; ++i) {
                if (write)
                    abrmWrite(static_cast<std::uint16_t>(offset + i), data[i]);
                else
                    data[i] = m_abrm[offset + i];
            }
            break;
        case Region::Controller:
            for (std::size_t i = 0; i < run; ++i) {
                if (write)
                    controllerWrite(static_cast<std::uint16_t>(offset + i), data[i]);
                else
                    data[i] = m_controller[offset + i];
            }
            break;
        case Region::Isp: {
            const Ap1302BusStatus status = write ? m_isp->write(offset, data, run) : m_isp->read(offset, data, run);
            if (status == Ap1302BusStatus::NoAcknowledge)
                return ENXIO;
            if (status == Ap1302BusStatus::TooLong)
                return EINVAL;
            if (status != Ap1302BusStatus::Ok)
                return EIO;
            break;
        }
        }
        address = static_cast<std::uint16_t>(address + run);
        data += run;
        length -= run;
    }
    return 0;
}

// Only the user name and the device configuration keep what is written. Other bytes are dropped
// without an error, so the transfer still reports success.
void ModuleHardware::abrmWrite(std::uint16_t offset, std::uint8_t byte)
{
    const bool userName = offset >= 0x0184 && offset < 0x01C4;
    const bool deviceConfig = offset >= 0x01E0 && offset < 0x01E8;
    if (userName || deviceConfig) {
        m_abrm[offset] = byte;
    } else if (offset == 0x01FB) { // the last byte of the latch: take the time stamp
        // The value written does not matter. The stamp then stays fixed until the next latch, so
        // it can be read in several transfers.
        put(m_abrm, 0x01F0, static_cast<std::uint64_t>(nowNs()), 8);
    }
}

// Nothing is stored here: the reset bit acts at once and reads back as before, and writes to other
// offsets have no effect.
void ModuleHardware::controllerWrite(std::uint16_t offset, std::uint8_t byte)
{
    if (offset == 0x0037 && (byte & 1) != 0) // the reset register's lowest byte
        m_isp->powerOnReset();
}

} // namespace mipisim
