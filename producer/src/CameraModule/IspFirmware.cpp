/*
 * Settles the lane datarate, identifies the chip, uploads the firmware image and waits until the
 * processor reports the expected checksum. The datarate, chip and image checks come before the
 * first register write, so a refusal there leaves the processor's registers unwritten. The upload
 * then walks the chunks from planUpload and calls Csi::SetPll ahead of each one, which relies on a
 * chunk starting exactly at the split offset. Firmware that already runs with the expected
 * checksum ends the work early, and failures are thrown as exceptions.
 */
#include "IspFirmware.h"

#include "Ap1302Firmware.h"
#include "Ap1302Registers.h"
#include "CsiPll.h"
#include "IspLog.h"
#include "IspSensor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <locale.h>

namespace IspFirmware {

namespace {

// The producer runs inside the consumer's process, which may have set a
// locale with a decimal comma: the datarate is read, and its messages are
// written, with a decimal point all the same.
locale_t classicLocale()
{
    // Created once and kept for the life of the process. A null result makes the callers below
    // fall back to the locale in force.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return classic;
}

// Text without a leading number gives 0, which the minimum check in loadIspFirmware then refuses.
float toFloat(const char* text)
{
    const locale_t classic = classicLocale();
    return classic ? strtof_l(text, nullptr, classic) : std::strtof(text, nullptr);
}

// Numbers in the datarate messages read as with "%f".
std::string fixed6(double value)
{
    char text[64];
    const locale_t classic = classicLocale();
    // uselocale changes the calling thread only, so the consumer's other threads keep their
    // locale. It returns the locale to restore, and null means that no switch took place.
    const locale_t previous = classic ? uselocale(classic) : locale_t(nullptr);
    std::snprintf(text, sizeof text, "%f", value);
    if (previous)
        uselocale(previous);
    return text;
}

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

} // namespace

// Cuts at the split first and at the image end second, and within each part at window boundaries.
// With an image of 10000 and a split of 1000 the chunks are 1000 bytes from 0, 7192 from 1000
// (8192 - 1000) and 1808 from 8192. A split of 0 adds no empty chunk. A split above the image size
// would plan bytes past the image, so the caller must rule that out.
std::vector<UploadChunk> planUpload(std::uint64_t imageSize, std::uint64_t splitOffset)
{
    std::vector<UploadChunk> chunks;
    std::uint64_t offset = 0;
    for (const std::uint64_t boundary : {splitOffset, imageSize}) {
        while (offset < boundary) {
            const std::uint64_t length = std::min(bootWindowSize - offset % bootWindowSize, boundary - offset);
            chunks.push_back({length, offset});
            offset += length;
        }
    }
    return chunks;
}

void loadIspFirmware(IspSensor& sensor, const mcm::CsiConfiguration& csi)
{
    loadIspFirmware(sensor, csi, Ap1302Firmware::instance());
}

void loadIspFirmware(IspSensor& sensor, const mcm::CsiConfiguration& csi, const Ap1302Firmware& firmware)
{
    const std::uint16_t expectedChecksum = firmware.getBootdataChecksum();

    // The driver's datarate, unless the user supplies one.
    float laneDatarate = static_cast<float>(static_cast<double>(csi.laneDatarate) / 1000000.0);
    bool userSupplied = false;
    // Only the variable's presence counts, so an empty value throws too, even when
    // ISP_LANE_DATARATE is also set.
    if (std::getenv("ISP_LANE_FREQUENCY"))
        throw std::runtime_error("ISP_LANE_FREQUENCY is obsolete. Please use ISP_LANE_DATARATE");
    if (const char* text = std::getenv("ISP_LANE_DATARATE")) {
        laneDatarate = toFloat(text);
        userSupplied = true;
    }

    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: Expected-Lane-Datarate(Mbps): " << laneDatarate << "\n");
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: Min-Lane-Datarate(Mbps): " << Csi::MinLaneDatarate << "\n");
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: Max-Lane-Datarate(Mbps): " << Csi::MaxLaneDatarate << "\n");

    if (laneDatarate > Csi::MaxLaneDatarate)
        throw std::runtime_error("Choosen lane datarate is too high (" + fixed6(laneDatarate) + "Mbps)."
                                 + " Supported maximum is " + fixed6(Csi::MaxLaneDatarate) + "Mbps");
    if (laneDatarate < Csi::MinLaneDatarate)
        throw std::runtime_error("Choosen lane datarate is too low (" + fixed6(laneDatarate) + "Mbps)."
                                 + " Supported minimum is " + fixed6(Csi::MinLaneDatarate) + "Mbps");
    // NaN passes both range checks above because its comparisons are false; the null entry is what
    // stops it.
    const Csi::PllEntry* entry = Csi::findPllEntry(laneDatarate);
    if (!entry)
        throw std::runtime_error("Unsupported lane datarate (" + fixed6(laneDatarate) + "Mbps)."
                                 + " Supported range is " + fixed6(Csi::MinLaneDatarate) + "Mbps" + ".."
                                 + fixed6(Csi::MaxLaneDatarate) + "Mbps.");
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: Actual-Lane-Datarate(Mbps): " << entry->datarate << "\n");

    BusDevice& isp = sensor.busDevice();
    // Each register is read outside ISP_LOG, which evaluates its expression only when the line is
    // enabled; the checks below need the values either way.
    const unsigned chipVersion = get_CHIP_VERSION_REG(isp);
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: CHIP_VERSION_REG:       0x" << std::hex << chipVersion << "\n");
    const unsigned manufacturer = get_MANUFACTURER_ID(isp);
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: MANUFACTURER_ID:        0x" << std::hex << manufacturer << "\n");
    const unsigned firmwareId = get_FW_ID(isp);
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: FW_ID:                  0x" << std::hex << firmwareId << "\n");
    const unsigned stage = get_BOOTDATA_STAGE(isp);
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: BOOTDATA_STAGE:         0x" << std::hex << stage << "\n");
    const unsigned checksum = get_BOOTDATA_CHECKSUM(isp);
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: BOOTDATA_CHECKSUM:      0x" << std::hex << checksum << "\n");

    if (chipVersion != 0x0265 || manufacturer != 0x0006)
        throw std::runtime_error("unknown ISP device");
    // A non-zero firmware ID with stage 0xFFFF means that firmware has booted. It is kept only if
    // its checksum is the expected one; otherwise the chip needs a reset before it can take an
    // image.
    if (firmwareId != 0 && stage == 0xFFFF) {
        if (checksum == expectedChecksum) {
            ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: ISP firmware already running -- skipping upload\n");
            return;
        }
        throw std::runtime_error("ISP can't receive bootdata -- reset required");
    }
    if (stage != 0)
        throw std::runtime_error("ISP can't receive bootdata -- reset required");
    // The checksum register is cleared to 0 before the upload, so an expected value of 0 would
    // match in the last wait without proving anything.
    if (expectedChecksum == 0)
        throw std::runtime_error("ISP firmware has a checksum of ZERO -- action required!");

    const std::vector<std::uint8_t>& image = firmware.getImage();
    // The clocks are set inside the image; a split beyond it would have the
    // upload read past the image's end.
    if (firmware.getPllSplitOffset() > image.size())
        throw std::runtime_error("ISP firmware split offset lies beyond the image");

    // Clears any earlier value, so that the last wait cannot match a leftover checksum.
    set_BOOTDATA_CHECKSUM(isp, 0);
    const IspClock& clock = sensor.clock();
    const auto uploadStart = clock.now();

    const std::vector<UploadChunk> chunks = planUpload(image.size(), firmware.getPllSplitOffset());
    const Csi::Timeout timeout = waitTimeout;
    // SetPll keeps references to these arguments, so the timeout, flag and datarate must be named
    // locals that outlive it.
    const Csi::SetPll setPll(firmware, *entry, sensor, timeout, userSupplied, laneDatarate);
    for (const UploadChunk& chunk : chunks) {
        // Must come before the write: the clocks have to be set after the bytes before the split
        // and ahead of the first byte from it.
        setPll(chunk.offset);
        // The window repeats every 8192 bytes: offset 9192 goes to 0x8000 + 1000 = 0x83E8. As no
        // chunk crosses a window boundary, a write stays below 0xA000.
        isp.writeBlock(static_cast<std::uint16_t>(bootWindowAddress + chunk.offset % bootWindowSize),
                       image.data() + chunk.offset, static_cast<int>(chunk.length));
    }
    const std::chrono::duration<double> uploadTime = clock.now() - uploadStart;
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: Firmware upload time: " << uploadTime.count() << " s\n");

    Csi::runBootStage(sensor, 0xFFFF, timeout);

    const auto checksumStart = clock.now();
    unsigned received = 0;
    // This wait has its own start time, so a slow boot does not shorten it. The last value read is
    // kept for the error text.
    while ((received = get_BOOTDATA_CHECKSUM(isp)) != expectedChecksum) {
        if (std::chrono::duration<double>(clock.now() - checksumStart) >= timeout)
            throw std::runtime_error("ISP firmware checksum mismatch or timed out: 0x" + hex(received) + " != 0x"
                                     + hex(expectedChecksum));
    }
}

} // namespace IspFirmware
