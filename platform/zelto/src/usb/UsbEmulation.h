// EMULATION: cameras presented on a USB3 Vision transport layer (see
// Zelto/Usb.h). A device is an emulated Mirrox camera with a USB3 Vision
// personality: extra device features on a port of their own and a stream
// that adds the USB3 stream features and statistics.
#pragma once

#include "../DeviceBase.h"

#include <memory>
#include <mutex>

namespace Zelto::Internal::Usb {

class CUsbCamera;

class CUsbDevice : public CDeviceBase
{
public:
    explicit CUsbDevice(const CDeviceInfo& info);
    ~CUsbDevice() override;

    const CDeviceInfo& GetDeviceInfo() const override { return m_info; }
    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool IsRemoved() const override { return false; }
    GenApi::INodeMap* GetNodeMap() override;
    GenApi::INodeMap* GetTLNodeMap() override;
    GenApi::INodeMap* GetStreamGrabberNodeMap() override;
    size_t GetNumStreamGrabberChannels() const override { return 1; }
    IChunkParser* CreateChunkParser() override;
    void DestroyChunkParser(IChunkParser* parser) override;
    IStreamSource* GetStreamSource() override;

private:
    std::shared_ptr<CUsbCamera> Camera() const;
    CDeviceInfo m_info;
    mutable std::mutex m_mutex;
    std::shared_ptr<CUsbCamera> m_camera;
};

class CUsbTransportLayer : public ITransportLayer
{
public:
    CUsbTransportLayer();
    const CTlInfo& GetTlInfo() const override { return m_info; }
    int EnumerateInterfaces(InterfaceInfoList& list, bool addToList = false) override;
    int EnumerateDevices(DeviceInfoList& list, bool addToList = false) override;
    IZeltoDevice* CreateDevice(const CDeviceInfo& info) override;
    void DestroyDevice(IZeltoDevice* device) override { delete device; }
    IInterface* CreateInterface(const CInterfaceInfo&) override { return nullptr; }
    void DestroyInterface(IInterface*) override {}
    GenApi::INodeMap* GetNodeMap() override { return nullptr; }

    static int CountFromEnvironment();
    static CDeviceInfo MakeInfo(int index);

private:
    CTlInfo m_info;
};

} // namespace Zelto::Internal::Usb
