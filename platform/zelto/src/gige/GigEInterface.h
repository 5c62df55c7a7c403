// A network interface of the GigE Vision transport layer as an interface
// object: its name and addresses, and the cameras discovery finds on it,
// as features over a register space in memory.
#pragma once

#include "../RegisterPort.h"

#include <Zelto/Device.h>

#include <GenApi/Interfaces.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Zelto::Internal::GigE {

class CGigETransportLayer;

// The MAC address that a /sys/class/net/<name>/address text gives
// ("00:1a:2b:3c:4d:5e"); 0 for any text that is not six octets.
uint64_t MacOfText(const std::string& text);

// The MAC address of the named interface from sysfs; 0 when it has none or
// it cannot be read.
uint64_t MacOfInterface(const std::string& name);

class CGigEInterface : public IInterface
{
public:
    // info: the record EnumerateInterfaces gave for the interface.
    CGigEInterface(CGigETransportLayer& tl, const CInterfaceInfo& info);
    ~CGigEInterface() override;

    const CInterfaceInfo& GetInterfaceInfo() const override { return m_info; }
    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    GenApi::INodeMap* GetNodeMap() override;

private:
    // Both run from the port's write hook, inside the node map's lock.
    void UpdateDeviceList();
    void ShowSelectedDevice();

    CGigETransportLayer& m_tl;
    CInterfaceInfo m_info;
    mutable std::mutex m_mutex;
    // The cameras of the last update, in the order DeviceSelector counts them.
    DeviceInfoList m_devices;
    // The map is declared after its port: it goes first.
    std::unique_ptr<CRegisterPort> m_port;
    std::unique_ptr<GenApi::INodeMap> m_map;
};

} // namespace Zelto::Internal::GigE
