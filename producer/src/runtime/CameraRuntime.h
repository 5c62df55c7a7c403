#pragma once
// What the camera registers act on: the camera module (AP1302) and the
// stream grabber of one opened device, and the acquisition state machine
// that the AcquisitionStart and AcquisitionStop registers drive. Each
// device has its own; nothing here is shared between devices.
#include "ICameraModule.h"
#include "IStreamGrabber.h"

#include <functional>
#include <stdexcept>
#include <string>

class AcquisitionStateMachine
{
public:
    enum State
    {
        Idle = 0,
        Active = 1,
        Overheated = 2
    };
    explicit AcquisitionStateMachine(std::function<ICameraModule&()> module) : m_module(std::move(module)) {}
    State getState() const { return m_state; }
    void start()
    {
        if (m_state == Idle) {
            m_module().AcquisitionStart();
            m_state = Active;
        }
    }
    void stop()
    {
        if (m_state == Active) {
            m_module().AcquisitionStop();
            m_state = Idle;
        }
    }
    // Ends an active acquisition without telling the module.
    void overheat()
    {
        if (m_state == Active)
            m_state = Idle;
    }
    void reset() { overheat(); }

private:
    std::function<ICameraModule&()> m_module;
    State m_state = Idle;
};

class CameraRuntime
{
public:
    void setCameraModule(ICameraModule* module) { m_module = module; }
    void setStreamGrabber(IStreamGrabber* grabber) { m_grabber = grabber; }

    ICameraModule& getCameraModule() const
    {
        if (!m_module)
            throw std::runtime_error("m_pCameraModule is null");
        return *m_module;
    }
    IStreamGrabber& getStreamGrabber() const
    {
        if (!m_grabber)
            throw std::runtime_error("m_pStreamGrabber is null");
        return *m_grabber;
    }
    // Fetched from the module once and kept.
    const std::string& getMcmFirmwareVersion()
    {
        if (!m_firmwareFetched) {
            m_firmwareVersion = getCameraModule().GetMcmFirmwareVersion();
            m_firmwareFetched = true;
        }
        return m_firmwareVersion;
    }

private:
    ICameraModule* m_module = nullptr;
    IStreamGrabber* m_grabber = nullptr;
    bool m_firmwareFetched = false;
    std::string m_firmwareVersion;
};
