#pragma once
// The camera module's controller: negotiates the transfer lengths, reads its
// firmware version, and makes the bus devices of the module from its
// section table (the AP1302 at bus address 0x3C, the ABRM window).
#include "McmBridge.h"
#include "McmDevice.h"
#include "ModuleBusDevice.h"

#include <cstdint>
#include <memory>
#include <string>

// Whether a module of version connected may serve a requirement of version
// required: same major number, minor number at least the required one.
bool isVersionCompatible(unsigned requiredMajor, int requiredMinor, unsigned connectedMajor, int connectedMinor);

class ModuleController final : public McmDevice
{
public:
    // Runs the set-up; throws std::runtime_error when the controller is not
    // usable (unsupported interface version, failed transfers).
    explicit ModuleController(std::shared_ptr<IMcmBridge> bridge);

    BusDevice getBusDevice(unsigned busAddress) override;
    BusDevice getAbrmDevice() override;
    std::string getFirmwareVersion() override { return m_firmwareVersion; }
    void deviceReset() override;

private:
    enum SectionType : std::uint16_t
    {
        RegisterWindow = 0,
        ModuleBusDevice = 6,
        Trigger = 7
    };
    // Walks the section table and returns the start of the first compatible
    // section of the type that `choose` accepts; throws when there is none.
    template <typename Choose>
    std::uint16_t findSection(std::uint16_t type, Choose choose);
    std::shared_ptr<BusDeviceImplementation> makeDevice(std::uint64_t maxRead);

    std::shared_ptr<IMcmBridge> m_bridge;
    std::shared_ptr<BusDeviceImplementation> m_controller;
    std::string m_firmwareVersion;
};
