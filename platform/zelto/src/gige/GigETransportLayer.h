// The GigE Vision transport layer (device class "VardekGigE"): discovery on
// the interfaces the user allows and at addresses the user adds, devices
// with control channel, heartbeat and stream channel, action commands.
#pragma once

#include <Zelto/Device.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Zelto::Internal::GigE {

// An IPv4 interface discovery may use.
struct SNetInterface
{
    std::string name;
    uint32_t ip = 0; // host byte order
    uint32_t mask = 0;
    bool loopback = false;
};

// The IPv4 interfaces of this computer whose names are in the comma list.
std::vector<SNetInterface> AllowedInterfaces(const std::string& commaList);

// The address of this computer's interface that reaches ip (host byte order; 0 when none).
uint32_t LocalIpFor(uint32_t ip);

class CGigETransportLayer : public IGigETransportLayer
{
public:
    CGigETransportLayer();
    ~CGigETransportLayer() override;

    const CTlInfo& GetTlInfo() const override { return m_info; }
    int EnumerateInterfaces(InterfaceInfoList& list, bool addToList = false) override;
    int EnumerateDevices(DeviceInfoList& list, bool addToList = false) override;
    IZeltoDevice* CreateDevice(const CDeviceInfo& info) override;
    void DestroyDevice(IZeltoDevice* device) override;
    IInterface* CreateInterface(const CInterfaceInfo& info) override;
    void DestroyInterface(IInterface* interface) override;
    GenApi::INodeMap* GetNodeMap() override { return nullptr; }

    int EnumerateAllDevices(DeviceInfoList& list, bool addToList = false) override;
    CDeviceInfo CreateDeviceInfo() override;
    bool AnnounceRemoteDevice(const gcstring& ipAddress, CDeviceInfo* info = nullptr) override;
    bool IssueActionCommand(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask, const gcstring& broadcastAddress,
                            uint32_t timeoutMs, uint32_t* numResults, ActionCommandResult* results) override;
    bool IssueScheduledActionCommand(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask, uint64_t actionTimeNs,
                                     const gcstring& broadcastAddress, uint32_t timeoutMs, uint32_t* numResults,
                                     ActionCommandResult* results) override;
    bool GetDeviceAccessibility(const CDeviceInfo& info, EDeviceAccessMode mode,
                                EDeviceAccessibility* accessibility) override;

    // How long discovery waits for answers.
    static constexpr int DiscoveryTimeoutMs = 200;

    // Discovery on the one allowed interface of that name.
    DeviceInfoList DiscoverOn(const std::string& interfaceName) { return Discover(nullptr, &interfaceName); }

private:
    bool SendAction(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask, const uint64_t* actionTime,
                    const gcstring& address, uint32_t timeoutMs, uint32_t* numResults, ActionCommandResult* results);
    // Discovery on the allowed interfaces and at the remote addresses (or
    // only at `only`, or only on the interface `onInterface`, when given).
    DeviceInfoList Discover(const std::vector<uint32_t>* only, const std::string* onInterface = nullptr);

    CTlInfo m_info;
    std::mutex m_mutex;
    std::vector<uint32_t> m_remote; // addresses added by the user
};

} // namespace Zelto::Internal::GigE
