#pragma once
// The camera module as its kernel driver sees it: one 16-bit CCI address
// space behind the driver's bus-transfer control. At its bottom the GenCP
// bootstrap registers (ABRM); the module controller's registers with its
// section table at the address the ABRM's SBRM Address names; and three
// windows onto the AP1302's register space, which the section table
// describes for bus address 0x3C.
#include "SimConfig.h"

#include "mipisim/Ap1302Sim.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace mipisim {

class ModuleHardware
{
public:
    static constexpr std::uint16_t kControllerBase = 0x0800;
    static constexpr std::uint16_t kIspBusAddress = 0x3C;

    explicit ModuleHardware(const NodeConfig& config);

    // One bus transfer; 0 or an errno value (ENXIO where no device answers,
    // EIO when the AP1302 breaks the transfer off).
    int write(std::uint16_t address, const std::uint8_t* data, std::size_t length);
    int read(std::uint16_t address, std::uint8_t* data, std::size_t length);

    Ap1302Sim& isp() { return *m_isp; }

private:
    enum class Region
    {
        Abrm,
        Controller,
        Isp,
        None
    };
    Region regionOf(std::uint16_t address, std::uint16_t& offset, std::size_t& run) const;
    int transfer(bool write, std::uint16_t address, std::uint8_t* data, std::size_t length);
    void controllerWrite(std::uint16_t offset, std::uint8_t byte);
    void abrmWrite(std::uint16_t offset, std::uint8_t byte);

    std::mutex m_mutex;
    std::array<std::uint8_t, 0x400> m_abrm{};
    std::array<std::uint8_t, 0x400> m_controller{};
    std::unique_ptr<Ap1302Sim> m_isp;
};

} // namespace mipisim
