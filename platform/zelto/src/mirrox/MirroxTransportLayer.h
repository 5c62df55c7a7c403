// The emulated transport layer and its device objects.
#pragma once

#include "../DeviceBase.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Zelto::Internal::Mirrox {

class CMirroxCamera;

// Stands for one emulated camera whether or not it is open. Several objects may exist for the same
// camera, but the registry's claim lets one at a time open it.
class CMirroxDevice : public CDeviceBase
{
public:
    explicit CMirroxDevice(const CDeviceInfo& info);
    ~CMirroxDevice() override;

    const CDeviceInfo& GetDeviceInfo() const override { return m_info; }
    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    // Reads an atomic without the mutex, so it can be called while Open or Close is running.
    bool IsRemoved() const override { return *m_removed; }
    GenApi::INodeMap* GetNodeMap() override;
    GenApi::INodeMap* GetTLNodeMap() override;
    GenApi::INodeMap* GetStreamGrabberNodeMap() override;
    size_t GetNumStreamGrabberChannels() const override { return 1; }
    IChunkParser* CreateChunkParser() override;
    void DestroyChunkParser(IChunkParser* parser) override;
    IStreamSource* GetStreamSource() override;

private:
    std::shared_ptr<CMirroxCamera> Camera() const;
    CDeviceInfo m_info;
    // Guards m_camera; mutable so that the const Camera() can lock it.
    mutable std::mutex m_mutex;
    // Null while closed; Open and Close are the places that change it.
    std::shared_ptr<CMirroxCamera> m_camera;
    // Shared with the camera's loss notice, which may come late.
    std::shared_ptr<std::atomic<bool>> m_removed = std::make_shared<std::atomic<bool>>(false);
};

// Keeps no list of its own: cameras are looked up in the registry on each call, and callers own
// the devices they create until DestroyDevice.
class CMirroxTransportLayer : public ITransportLayer
{
public:
    CMirroxTransportLayer();
    const CTlInfo& GetTlInfo() const override { return m_info; }
    int EnumerateInterfaces(InterfaceInfoList& list, bool addToList = false) override;
    int EnumerateDevices(DeviceInfoList& list, bool addToList = false) override;
    IZeltoDevice* CreateDevice(const CDeviceInfo& info) override;
    void DestroyDevice(IZeltoDevice* device) override;
    // There are no interfaces to create, in line with EnumerateInterfaces, which finds none.
    IInterface* CreateInterface(const CInterfaceInfo&) override { return nullptr; }
    void DestroyInterface(IInterface*) override {}
    GenApi::INodeMap* GetNodeMap() override { return nullptr; }

    static CTlInfo MakeTlInfo();

private:
    CTlInfo m_info;
};

} // namespace Zelto::Internal::Mirrox
