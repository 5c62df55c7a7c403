// The GenTL consumer: one transport layer per producer file, its devices,
// their ports (with node maps from the port's description) and streams.
#pragma once

#include "../DeviceBase.h"
#include "GenTLLibrary.h"

#include <GenApi/Interfaces.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace Zelto::Internal::GenTL {

class CGenTLDevice;

// Register access through GCReadPort / GCWritePort.
class CPort : public GenApi::CPortImpl
{
public:
    CPort(std::shared_ptr<CLibrary> library, PORT_HANDLE port, CGenTLDevice* owner)
        : m_library(std::move(library)), m_port(port), m_owner(owner)
    {}
    void Read(void* buffer, int64_t address, int64_t length) override;
    void Write(const void* buffer, int64_t address, int64_t length) override;

private:
    void Fail(GC_ERROR error, const char* what);
    std::shared_ptr<CLibrary> m_library;
    PORT_HANDLE m_port;
    CGenTLDevice* m_owner;
};

// The node map a GenTL port describes (local:/// or file:/// URL, XML or
// zipped XML); null when the port offers no description.
std::unique_ptr<GenApi::INodeMap> NodeMapOfPort(const CLibrary& library, PORT_HANDLE port);

class CGenTLTransportLayer : public ITransportLayer
{
public:
    CGenTLTransportLayer(std::shared_ptr<CLibrary> library, const std::string& deviceClass);
    ~CGenTLTransportLayer();

    const CTlInfo& GetTlInfo() const override { return m_info; }
    int EnumerateInterfaces(InterfaceInfoList& list, bool addToList = false) override;
    int EnumerateDevices(DeviceInfoList& list, bool addToList = false) override;
    IZeltoDevice* CreateDevice(const CDeviceInfo& info) override;
    void DestroyDevice(IZeltoDevice* device) override;
    IInterface* CreateInterface(const CInterfaceInfo& info) override;
    void DestroyInterface(IInterface* interface) override;
    GenApi::INodeMap* GetNodeMap() override;

    // The producer's vendor and TL type, for the device class.
    static std::string ClassOf(const CLibrary& library);

    // The interface handle of that id, opened on first use and kept.
    IF_HANDLE Interface(const std::string& id);

private:
    // The count, cut to what is listed (with a warning, once).
    uint32_t Bounded(uint32_t count, const char* what);

    std::shared_ptr<CLibrary> m_library;
    std::atomic<bool> m_countWarned{false};
    CTlInfo m_info;
    std::mutex m_mutex;
    std::map<std::string, IF_HANDLE> m_interfaces;
    std::unique_ptr<CPort> m_port;
    std::unique_ptr<GenApi::INodeMap> m_map;
    bool m_mapTried = false;
};

} // namespace Zelto::Internal::GenTL
