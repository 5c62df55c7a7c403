/*
 * Divides camera control into operations an implementation must define and optional ones that
 * compile and run without being overridden. Because optional setters return nothing and do nothing
 * by default, a caller cannot tell from the call whether a setting took effect. The class has no
 * data members, so state such as the current exposure belongs to the implementation.
 */
#pragma once

// The camera-module interface through which the register runtime carries
// out camera functions. Operations without a body here are for the
// implementation to supply; the others default to doing nothing.

#include "BusDevice.h"
#include "CameraModuleTypes.h"

#include <cstdint>
#include <string>

class ICameraModule
{
public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~ICameraModule() = default;

    virtual void Initialize() = 0;
    virtual BusDevice GetAbrmDevice() = 0;
    virtual std::string GetMcmFirmwareVersion() = 0;
    virtual void SetWidth(std::uint32_t width) = 0;
    virtual void SetHeight(std::uint32_t height) = 0;
    virtual void SetOffsetX(std::uint32_t offset) = 0;
    virtual void SetOffsetY(std::uint32_t offset) = 0;
    virtual void SetPixelFormat(std::uint32_t pfnc) = 0;
    virtual void SetExposureAuto(bool on) = 0;
    virtual void SetExposureTime_us(std::uint32_t microseconds) = 0;
    // An implementation that does not override this reports 0, which a caller cannot tell from a
    // real reading of 0.
    virtual std::uint32_t GetCurrentExposureTime_us() { return 0; }
    virtual void SetGainAuto(bool on) = 0;
    virtual void SetGainFactor(double factor) = 0;
    // The default is the neutral factor: multiplying by 1.0 changes nothing.
    virtual double GetCurrentGainFactor() { return 1.0; }
    virtual void Reserved16(std::uint32_t) {}
    virtual void Reserved17(bool) {}
    virtual void Reserved18(double) {}
    virtual void SetSharpness(double) {}
    virtual int Reserved20() = 0;
    virtual void SetTestPattern(std::uint32_t number) = 0;
    virtual void SetAcquisitionFrameRate(double fps) = 0;
    virtual void SetAcquisitionFrameRateEnable(bool enable) = 0;
    virtual void SetScalingEnable(bool) {}
    virtual void SetAntiFlicker(AntiFlickerMode) {}
    virtual void SetBrightness(double) {}
    virtual void SetContrast(double) {}
    virtual void SetGamma(double) {}
    virtual void SetColorSpace(ColorSpace) {}
    virtual void SetBalanceWhiteAuto(bool) {}
    virtual void SetBalanceRatioRed(double) {}
    virtual void SetBalanceRatioGreen(double) {}
    virtual void SetBalanceRatioBlue(double) {}
    // The balance getters default to 0.0, unlike the gain's 1.0, so a default result is not
    // neutral as a multiplier.
    virtual double GetCurrentBalanceRatioRed() { return 0.0; }
    virtual double GetCurrentBalanceRatioGreen() { return 0.0; }
    virtual double GetCurrentBalanceRatioBlue() { return 0.0; }
    // The reference is not const, so an override may change the caller's configuration; the
    // default leaves it as it was.
    virtual void ConfigureTrigger(TriggerConfiguration&) {}
    virtual void ExecuteSoftwareTrigger(TriggerSelector) {}
    virtual void AcquisitionStart() = 0;
    virtual void AcquisitionStop() = 0;
    virtual void DeviceReset() = 0;
};
