#pragma once
// The remote device's software register map of one opened camera: the
// bootstrap block mirrored from the module's ABRM, and the camera registers
// whose writes act on the AP1302 and the stream grabber through the runtime.
#include "BusDevice.h"
#include "CameraRuntime.h"
#include "ProducerModel.h"
#include "Registers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CameraState
{
public:
    // The bus device is the module's ABRM window.
    CameraState(CameraRuntime& runtime, BusDevice abrm, const ProducerModel::Limits& limits);
    ~CameraState();
    CameraState(const CameraState&) = delete;
    CameraState& operator=(const CameraState&) = delete;

    // Sets the initial camera state and pushes it to the module and the grabber.
    void initialize();
    // Refreshes the values that the module's automatic functions control.
    void trig_update();

    IRegister& registerMap() { return *m_map; }

private:
    struct Feature;
    void buildBootstrap();
    void buildCameraRegisters();
    void setWidth(std::uint32_t value);
    void setHeight(std::uint32_t value);
    void setOffset(bool x, std::uint32_t value);
    void center(bool x);
    void setPixelFormatIndex(std::uint32_t index);
    void updatePayload();
    void updateLocks();
    bool active() const { return m_machine.getState() == AcquisitionStateMachine::Active; }
    std::uint32_t clamp(std::uint32_t value, std::uint32_t low, std::uint32_t high) const
    {
        return value < low ? low : (value > high ? high : value);
    }

    CameraRuntime& m_runtime;
    BusDevice m_abrm;
    const ProducerModel::Limits m_limits;
    AcquisitionStateMachine m_machine;

    // Feature values.
    std::uint32_t m_width = 0, m_height = 0, m_offsetX = 0, m_offsetY = 0;
    std::uint32_t m_offsetXMax = 0, m_offsetYMax = 0;
    std::uint32_t m_pixelFormatIndex = 8, m_formatPosition = 8;
    std::uint32_t m_pixelSize = 3, m_bits = 16, m_rangeMax = 255;
    std::uint32_t m_payloadSize = 0;
    std::uint32_t m_exposure = 10000, m_exposureManual = 10000;
    std::uint32_t m_gain = 256, m_gainManual = 256;
    std::array<std::uint32_t, 3> m_ratio{{4096, 4096, 4096}};
    std::uint32_t m_exposureAuto = 1, m_gainAuto = 1, m_balanceAuto = 1;
    std::uint32_t m_testPattern = 0, m_frameRate = 2559, m_antiFlicker = 1, m_contrastMode = 1;
    bool m_frameRateEnable = false, m_scaling = false;
    std::int32_t m_sharpness = 0, m_brightness = 0, m_contrast = 0, m_gamma = 100;
    std::uint32_t m_colorSpace = 1, m_tlParamsLocked = 0;
    std::array<bool, 34> m_available{};

    BootstrapRegisterConfig m_bootstrapConfig;
    std::vector<std::unique_ptr<RegisterBase>> m_registers;
    std::unique_ptr<RegisterMap> m_bootstrap;
    std::unique_ptr<RegisterMap> m_map;

    // Registers whose lock flag follows the feature state.
    RegisterBase *m_widthReg = nullptr, *m_heightReg = nullptr, *m_offsetXReg = nullptr, *m_offsetYReg = nullptr;
    NumericRegister<std::uint32_t>*m_offsetXNum = nullptr, *m_offsetYNum = nullptr;
    EnumRegister* m_pixelFormatReg = nullptr;
    RegisterBase *m_exposureReg = nullptr, *m_gainReg = nullptr, *m_gammaReg = nullptr;
    std::array<RegisterBase*, 3> m_ratioRegs{};
};
