// A GigE Vision camera opened through the transport layer: control channel,
// heartbeat, transport-layer and stream feature maps, stream channel.
#pragma once

#include "../DeviceBase.h"
#include "../RegisterPort.h"
#include "GvcpChannel.h"
#include "GvspReceiver.h"

#include <GenApi/NodeMapFactory.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Zelto::Internal::GigE {

class CGigEDevice
    : public CDeviceBase
    , public IStreamSource
{
public:
    explicit CGigEDevice(const CDeviceInfo& info);
    ~CGigEDevice() override;

    const CDeviceInfo& GetDeviceInfo() const override { return m_info; }
    void Open() override { Open(false); }
    void OpenToMonitor() override { Open(true); }
    void Close() override;
    bool IsOpen() const override { return m_open; }
    bool IsRemoved() const override { return m_lost; }
    bool IsResponding() const override;
    GenApi::INodeMap* GetNodeMap() override { return m_deviceMap.get(); }
    GenApi::INodeMap* GetTLNodeMap() override { return m_tlMap.get(); }
    GenApi::INodeMap* GetStreamGrabberNodeMap() override { return m_streamMap.get(); }
    size_t GetNumStreamGrabberChannels() const override { return m_streamChannels; }
    IChunkParser* CreateChunkParser() override { return nullptr; }
    void DestroyChunkParser(IChunkParser*) override {}
    IStreamSource* GetStreamSource() override { return m_open && m_streamChannels ? this : nullptr; }

    size_t GetPayloadSize() override;
    void* Announce(uint8_t* memory, size_t size, void* context) override
    {
        return m_receiver->Announce(memory, size, context);
    }
    void Revoke(void* handle) override { m_receiver->Revoke(handle); }
    void Queue(void* handle) override { m_receiver->Queue(handle); }
    void StartAcquisition(bool monitorMode) override;
    void StopAcquisition(bool monitorMode) override;
    void Flush() override { m_receiver->Flush(); }
    EWaitResult WaitForBuffer(uint32_t timeoutMs, SFilledBuffer& out) override
    {
        return m_receiver->Wait(timeoutMs, out);
    }
    void CancelWait() override { m_receiver->CancelWait(); }
    std::unique_lock<std::mutex> HoldStreamChannel() override { return std::unique_lock<std::mutex>(m_grabStart); }

private:
    void Open(bool monitor);
    void Lost(const std::string& why);
    void HeartbeatLoop();
    void ApplyTlSettings();
    void ApplyStreamSettings();
    uint32_t PacketSize();
    void Probe();
    void Execute(const char* command);

    CDeviceInfo m_info;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_lost{false};
    // Open in monitor mode: the control stays with another application.
    std::atomic<bool> m_monitor{false};
    size_t m_streamChannels = 0;
    bool m_canResend = false;
    std::unique_ptr<CGvcpChannel> m_channel;
    std::unique_ptr<CGvcpPort> m_port;
    std::unique_ptr<CGvspReceiver> m_receiver;
    CRegisterPort m_tlPort;
    CRegisterPort m_streamPort;
    std::unique_ptr<GenApi::INodeMap> m_deviceMap, m_tlMap, m_streamMap;
    std::thread m_heartbeat;
    std::mutex m_heartbeatMutex;
    std::condition_variable m_heartbeatCv;
    bool m_stopHeartbeat = false;
    // The stream channel serves a grab or a packet-size probe, never both:
    // the probe points the channel at its own test packets and closes it.
    std::mutex m_streamMutex;
    // A grab that starts holds it from its TLParamsLocked on (the camera
    // then refuses the probe's packet sizes) until the stream runs; the
    // probe holds it throughout. Taken before m_streamMutex.
    std::mutex m_grabStart;
    bool m_acquiring = false;
};

} // namespace Zelto::Internal::GigE
