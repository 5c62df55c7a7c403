#pragma once

// The camera module's controller as the image-processor module uses it: the
// factory of the devices on the module bus, its firmware version text and
// its reset. The producer's module controller implements it; tests put a
// simulated module behind it.

#include "BusDevice.h"

#include <string>

class McmDevice
{
public:
    virtual ~McmDevice() = default;

    // The device at `busAddress` on the module bus (the AP1302 is at 0x3C).
    virtual BusDevice getBusDevice(unsigned busAddress) = 0;
    // The module's ABRM register window.
    virtual BusDevice getAbrmDevice() = 0;
    // The controller's firmware version as read at set-up; no bus transfer.
    virtual std::string getFirmwareVersion() = 0;
    // Resets the camera module.
    virtual void deviceReset() = 0;
};
