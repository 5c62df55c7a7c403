#pragma once

// The camera module's AP1302 image signal processor: brings it up and turns
// every camera function the register runtime asks for into AP1302 register
// reads and writes.
//
// The module takes no lock: the remote port serialises every call into it,
// and the bus serialises each transfer. The stall and atomic-update waits
// block the caller for up to 10.1 s each.

#include "CameraModuleTypes.h"
#include "ICameraModule.h"
#include "IspSensor.h"

#include <cstdint>
#include <functional>
#include <memory>

class McmDevice;

class CameraModuleAP1302 : public ICameraModule
{
public:
    // No bus transfer; `clock` times the module's and the bring-up's waits.
    CameraModuleAP1302(std::shared_ptr<McmDevice> mcmDevice, const mcm::CsiConfiguration& csi,
                       const IspClock& clock = IspClock::steady());
    ~CameraModuleAP1302() override;

    CameraModuleAP1302(const CameraModuleAP1302&) = delete;
    CameraModuleAP1302& operator=(const CameraModuleAP1302&) = delete;

    void Initialize() override;
    BusDevice GetAbrmDevice() override;
    std::string GetMcmFirmwareVersion() override;
    void SetWidth(std::uint32_t width) override;
    void SetHeight(std::uint32_t height) override;
    void SetOffsetX(std::uint32_t offset) override;
    void SetOffsetY(std::uint32_t offset) override;
    void SetPixelFormat(std::uint32_t pfnc) override;
    void SetExposureAuto(bool on) override;
    void SetExposureTime_us(std::uint32_t microseconds) override;
    std::uint32_t GetCurrentExposureTime_us() override;
    void SetGainAuto(bool on) override;
    void SetGainFactor(double factor) override;
    double GetCurrentGainFactor() override;
    void SetSharpness(double sharpness) override;
    int Reserved20() override;
    void SetTestPattern(std::uint32_t number) override;
    void SetAcquisitionFrameRate(double fps) override;
    void SetAcquisitionFrameRateEnable(bool enable) override;
    void SetScalingEnable(bool enable) override;
    void SetAntiFlicker(AntiFlickerMode mode) override;
    void SetBrightness(double brightness) override;
    void SetContrast(double contrast) override;
    void SetGamma(double gamma) override;
    void SetColorSpace(ColorSpace space) override;
    void SetBalanceWhiteAuto(bool on) override;
    void SetBalanceRatioRed(double ratio) override;
    void SetBalanceRatioGreen(double ratio) override;
    void SetBalanceRatioBlue(double ratio) override;
    double GetCurrentBalanceRatioRed() override;
    double GetCurrentBalanceRatioGreen() override;
    double GetCurrentBalanceRatioBlue() override;
    void AcquisitionStart() override;
    void AcquisitionStop() override;
    void DeviceReset() override;

private:
    void IspInitialize();

    // Stall and atomic-update hand-shakes.
    void WaitForStallAction();
    void ToggleStall();
    bool SetStall(bool stalled);
    void WaitForAtomicUpdate();
    void BeginAtomicUpdate();
    void EndAtomicUpdate();
    // Runs `writes` inside one atomic update; the bracket is closed also when
    // they fail, so the next update does not wait for a commit that never comes.
    void AtomicUpdate(const std::function<void()>& writes);

    void SetAeCtrlMode();
    void MeasureBalanceRatios();
    void SetAwbMode(bool on);
    void SetBalanceRatio(const char* name, double value, double& member, void (*writer)(BusDevice&, double));
    void SetGammaReg();
    void SaveTestPatternSavedRegs();
    void RestoreTestPatternSavedRegs();

    BusDevice& Isp() { return m_isp.busDevice(); }

    std::shared_ptr<McmDevice> m_mcmDevice;
    IspSensor m_isp;
    std::uint32_t m_sensorWidth = 0;
    std::uint32_t m_sensorHeight = 0;
    bool m_acquisitionActive = false;
    bool m_exposureAuto = true;
    double m_gainFactor = 1.0;
    bool m_gainAuto = true;
    bool m_frameRateEnable = false;
    double m_frameRate = 255.9;
    std::uint32_t m_offsetX = 0;
    std::uint32_t m_offsetY = 0;
    bool m_scalingEnable = false;
    double m_gamma = 0.0;
    ColorSpace m_colorSpace = ColorSpace::Off;
    double m_balanceRatioRed = 1.0;
    double m_balanceRatioGreen = 1.0;
    double m_balanceRatioBlue = 1.0;
    bool m_balanceWhiteAuto = true;
    bool m_testPatternSaved = false;
    std::uint32_t m_savedSensorSelect = 0;
    std::uint32_t m_savedPreviewSensorMode = 0;
    std::uint32_t m_savedAwbCtrl = 0;
    std::uint32_t m_savedAwbCalibNcc = 0;
    double m_savedAwbManualQx = 0.0;
    double m_savedAwbManualQy = 0.0;
    std::uint32_t m_savedAtmCtrl = 0;
    mcm::CsiConfiguration m_csi;
};
