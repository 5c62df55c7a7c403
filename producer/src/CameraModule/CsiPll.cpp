/*
 * Picks the clock set-up for a lane datarate and writes it into the processor partway through the
 * firmware upload. The upload calls SetPll with the offset of each chunk about to be written; at
 * the split offset it writes the registers between boot stages 1 and 2, and at other offsets it
 * returns at once. Both stages use runBootStage, which measures its wait on the sensor's own
 * clock.
 */
#include "CsiPll.h"

#include "Ap1302Firmware.h"
#include "Ap1302Registers.h"
#include "IspLog.h"
#include "IspSensor.h"

#include <stdexcept>

namespace Csi {

const PllEntry* findPllEntry(float laneDatarate)
{
    const double wanted = laneDatarate; // widened: 82.963f lies below the 82.963 entry
    // Scans down from the top, so the first hit is the closest entry at or below the request; this
    // needs a table in ascending order. A request of 1000 gives 992.
    for (std::size_t i = CsiPllTableSize; i-- > 0;)
        if (CsiPllTable[i].datarate <= wanted)
            return &CsiPllTable[i];
    // A NaN request also ends here, because its comparison with every entry is false.
    return nullptr;
}

void runBootStage(IspSensor& sensor, std::uint16_t stage, const Timeout& timeout)
{
    const IspClock& clock = sensor.clock();
    const auto start = clock.now();
    set_BOOTDATA_STAGE(sensor.busDevice(), stage);
    // The register is read before the time is checked, so a match still counts however late it is
    // read.
    while (get_BOOTDATA_STAGE(sensor.busDevice()) != stage) {
        if (Timeout(clock.now() - start) >= timeout)
            throw std::runtime_error("ISP firmware upload boot stage timeout");
    }
}

SetPll::SetPll(const Ap1302Firmware& firmware, const PllEntry& entry, IspSensor& sensor, const Timeout& timeout,
               const bool& userSupplied, const float& laneDatarate)
    : m_firmware(firmware)
    , m_entry(entry)
    , m_sensor(sensor)
    , m_timeout(timeout)
    , m_userSupplied(userSupplied)
    , m_laneDatarate(laneDatarate)
{}

void SetPll::operator()(std::uint64_t offset) const
{
    if (offset != m_firmware.getPllSplitOffset())
        return;

    runBootStage(m_sensor, 1, m_timeout);
    ISP_LOG(mcm::LevelInfo, mcm::FlagFirmware, "INFO: Csi::SetPll for " << m_entry.datarate << "Mbps\n");

    BusDevice& isp = m_sensor.busDevice();
    set_REG_6024(isp, m_entry.reg6024);
    set_PLL_0_DIV(isp, m_entry.pll0Div);
    set_PLL_1_DIV(isp, m_entry.pll1Div);
    set_PREVIEW_DIV_CPU(isp, m_entry.divCpu);
    set_PREVIEW_DIV_IPIPE(isp, m_entry.divIpipe);
    set_PREVIEW_DIV_SINF(isp, m_entry.divSinf);
    set_PREVIEW_DIV_HINF(isp, m_entry.divHinf);
    set_PREVIEW_DIV_HINF_MIPI(isp, m_entry.divHinfMipi);
    set_PREVIEW_DIV_IP(isp, m_entry.divIp);
    set_PREVIEW_DIV_SPI(isp, fixedDivSpi);
    set_PREVIEW_DIV_PRI_SENSOR(isp, m_entry.divPriSensor);
    set_PREVIEW_DIV_SEC_SENSOR(isp, m_entry.divSecSensor);

    if (m_userSupplied) {
        ISP_LOG(mcm::LevelNotice, 0, "NOTICE: UserSupplied-Lane-Datarate(Mbps): " << m_laneDatarate << "\n");
        ISP_LOG(mcm::LevelNotice, 0, "NOTICE: Actual-Lane-Datarate(Mbps): " << m_entry.datarate << "\n");
    }

    runBootStage(m_sensor, 2, m_timeout);
}

} // namespace Csi
