/*
 * Finds GigE cameras and network interfaces, creates the objects for them and sends action
 * commands. The interface setting limits which interfaces are used for broadcasts; cameras
 * announced by address are asked directly as well. Discovery and action commands share one
 * pattern: open a socket for each sender, send the request, then poll all sockets until a
 * deadline, checking every answer before it counts. The list of announced addresses is shared
 * between calls and guarded by the object's mutex, which is not held during network traffic.
 */
#include "GigETransportLayer.h"

#include "../DescriptionUrl.h"
#include "../DeviceBase.h"
#include "../RegisterPort.h"
#include "../XmlBuilder.h"
#include "GigEDevice.h"
#include "GigEEmulation.h"
#include "GigEInterface.h"
#include "GigEProtocol.h"
#include "GvcpChannel.h"
#include "GvspReceiver.h"

#include <Zelto/GigE.h>

#include <GenApi/NodeMapFactory.h>
#include <GenICam/GCException.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

namespace Zelto {

namespace {
// Guards the two variables below, which belong to the whole process and not to one transport
// layer.
std::mutex g_settingMutex;
// Kept apart from the text so that a setting made in code, even an empty one, takes precedence
// over the environment variable.
bool g_settingSet = false;
std::string g_setting;
} // namespace

void SetGigEDiscoveryInterfaces(const gcstring& interfaceNames)
{
    std::lock_guard<std::mutex> lock(g_settingMutex);
    g_setting = interfaceNames;
    g_settingSet = true;
}

// A setting made in code wins over the environment variable, and that over loopback. The variable
// is read anew on each call until a setting is made.
gcstring GetGigEDiscoveryInterfaces()
{
    std::lock_guard<std::mutex> lock(g_settingMutex);
    if (g_settingSet)
        return g_setting;
    const char* env = std::getenv("ZELTO_GIGE_INTERFACES");
    if (env && *env)
        return env;
    return "lo";
}

namespace Internal::GigE {

namespace {

// Strips blanks and tabs at both ends, so that "eth0, eth1" names two interfaces. The early return
// is needed because a text of blanks alone has no first character to cut from.
std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string MacText(const std::array<uint8_t, 6>& mac)
{
    // Twelve hex digits and the terminator.
    char text[13];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X%02X%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

// Builds the device record from an answer. The address comes from the datagram's sender, not from
// the ip field inside the answer, so the record names the address that really replied. The full
// name joins device class, MAC and that address.
CDeviceInfo RecordOf(const SDiscoveryInfo& d, uint32_t fromIp, const std::string& interfaceName, uint32_t localIp)
{
    CDeviceInfo info;
    const std::string ip = IpText(fromIp);
    info.SetDeviceClass(GigEDeviceClass);
    info.SetTLType(GigETLType);
    info.SetVendorName(d.manufacturer);
    info.SetModelName(d.model);
    info.SetSerialNumber(d.serial);
    info.SetDeviceVersion(d.version);
    // Left unset when empty, so that the property reads as not available; the friendly name then
    // shows the serial number instead.
    if (!d.userName.empty())
        info.SetUserDefinedName(d.userName);
    info.SetFriendlyName(d.model + " (" + (d.userName.empty() ? d.serial : d.userName) + ")");
    info.SetFullName(std::string(GigEDeviceClass) + "::" + MacText(d.mac) + "::" + ip);
    info.SetDeviceFactory("GigE Vision Transport Layer");
    info.SetInterfaceID(interfaceName);
    info.SetPropertyValue(Key::IpAddress, ip);
    info.SetPropertyValue(Key::Address, ip + ":" + std::to_string(GvcpPort));
    info.SetPropertyValue(Key::SubnetMask, IpText(d.mask));
    info.SetPropertyValue("DefaultGateway", IpText(d.gateway));
    info.SetPropertyValue("MacAddress", MacText(d.mac));
    // Keeps the low three bits alone; any higher bits a camera sets do not reach the property.
    info.SetPropertyValue("IpConfigOptions", std::to_string(d.ipConfigOptions & 0x7));
    info.SetPropertyValue("IpConfigCurrent", std::to_string(d.ipConfigCurrent & 0x7));
    info.SetPropertyValue("Interface", IpText(localIp));
    info.SetPropertyValue("DeviceGUID", MacText(d.mac));
    info.SetPropertyValue("XMLSource", "Device");
    return info;
}

} // namespace

// The address of this computer's interface that reaches ip.
uint32_t LocalIpFor(uint32_t ip)
{
    // Connecting a datagram socket sends nothing; it makes the kernel choose a route and with it
    // the local address, which getsockname then reads. The answer is 0 when there is no route or a
    // call fails.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(ip);
    address.sin_port = htons(GvcpPort);
    uint32_t local = 0;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        sockaddr_in mine{};
        socklen_t length = sizeof mine;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&mine), &length) == 0)
            local = ntohl(mine.sin_addr.s_addr);
    }
    ::close(fd);
    return local;
}

// Returns the IPv4 addresses of the named interfaces that are up. Names must match exactly, and
// unknown ones are passed over without an error. An interface with two IPv4 addresses gives two
// entries of the same name.
std::vector<SNetInterface> AllowedInterfaces(const std::string& commaList)
{
    std::vector<std::string> names;
    std::stringstream stream(commaList);
    for (std::string name; std::getline(stream, name, ',');) {
        name = Trim(name);
        if (!name.empty())
            names.push_back(name);
    }
    std::vector<SNetInterface> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return found;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before the
        // family is read.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !(a->ifa_flags & IFF_UP) || !a->ifa_name)
            continue;
        if (std::find(names.begin(), names.end(), a->ifa_name) == names.end())
            continue;
        SNetInterface netInterface;
        netInterface.name = a->ifa_name;
        netInterface.ip = ntohl(reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr.s_addr);
        // Without a netmask the address counts as a subnet of its own, and ip | ~mask is then the
        // address itself.
        netInterface.mask =
            a->ifa_netmask ? ntohl(reinterpret_cast<sockaddr_in*>(a->ifa_netmask)->sin_addr.s_addr) : 0xFFFFFFFFu;
        netInterface.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        found.push_back(netInterface);
    }
    ::freeifaddrs(list);
    return found;
}

// ---- the transport layer ---------------------------------------------------------------

CGigETransportLayer::CGigETransportLayer()
{
    m_info.SetDeviceClass(GigEDeviceClass);
    m_info.SetTLType(GigETLType);
    m_info.SetVendorName("Vardek");
    m_info.SetFriendlyName("GigE Vision Transport Layer");
    m_info.SetFullName("GigE Vision Transport Layer");
    m_info.SetPropertyValue(Key::Version, "1.0");
}

CGigETransportLayer::~CGigETransportLayer() = default;

// Gives one record per address, named by interface, and returns the number found now, not the
// length of the list. With addToList the earlier entries stay, and duplicates are not removed.
int CGigETransportLayer::EnumerateInterfaces(InterfaceInfoList& list, bool addToList)
{
    InterfaceInfoList found;
    for (const SNetInterface& n : AllowedInterfaces(GetGigEDiscoveryInterfaces())) {
        CInterfaceInfo info;
        info.SetInterfaceID(n.name);
        info.SetDeviceClass(GigEDeviceClass);
        info.SetTLType(GigETLType);
        info.SetFriendlyName(n.name + " (" + IpText(n.ip) + ")");
        info.SetFullName(std::string(GigEDeviceClass) + "::" + n.name);
        info.SetPropertyValue(Key::IpAddress, IpText(n.ip));
        info.SetPropertyValue(Key::SubnetMask, IpText(n.mask));
        found.push_back(info);
    }
    if (!addToList)
        list.clear();
    list.insert(list.end(), found.begin(), found.end());
    return int(found.size());
}

// Sends discovery requests and gathers the answers for the whole timeout, since it cannot know how
// many cameras will reply. With only, just those addresses are asked; with onInterface, just the
// interface of that name; with neither, all allowed interfaces and the announced addresses. Takes
// m_mutex itself, so the caller must not hold it.
DeviceInfoList CGigETransportLayer::Discover(const std::vector<uint32_t>* only, const std::string* onInterface)
{
    CGigEEmulation::Sync();
    struct SSender
    {
        CUdpSocket socket;
        std::string interfaceName;
        std::vector<uint32_t> targets;
        bool unicast = false; // answers count only from the targets
    };
    std::vector<SSender> senders;
    if (!only) {
        for (const SNetInterface& n : AllowedInterfaces(GetGigEDiscoveryInterfaces())) {
            if (onInterface && n.name != *onInterface)
                continue;
            SSender sender;
            // An interface whose socket cannot be opened is reported and left out; the others are
            // still searched.
            try {
                sender.socket.Open(n.ip, 0, true);
            } catch (const GenICam::GenericException& e) {
                std::fprintf(stderr, "Zelto: no GigE discovery on %s: %s\n", n.name.c_str(), e.what());
                continue;
            }
            sender.interfaceName = n.name;
            // The subnet's broadcast address; on the loopback interface also
            // the interface's own address (it has no broadcast).
            sender.targets.push_back(n.ip | ~n.mask);
            if (n.loopback)
                sender.targets.push_back(n.ip);
            senders.push_back(std::move(sender));
        }
    }
    std::vector<uint32_t> remote;
    // Copies the addresses under the lock and releases it before any network traffic, so a slow
    // discovery does not block AnnounceRemoteDevice in another thread.
    if (!onInterface) {
        std::lock_guard<std::mutex> lock(m_mutex);
        remote = only ? *only : m_remote;
    }
    for (uint32_t ip : remote) {
        SSender sender;
        const uint32_t local = LocalIpFor(ip);
        try {
            sender.socket.Open(local, 0);
        } catch (const GenICam::GenericException&) {
            continue;
        }
        sender.interfaceName = "Remote";
        sender.targets.push_back(ip);
        sender.unicast = true;
        senders.push_back(std::move(sender));
    }
    // The broadcast flag allows a camera to broadcast its answer, which lets one whose address
    // does not fit this subnet still be heard.
    const std::vector<uint8_t> command = MakeCommand(DiscoveryCmd, FlagAckRequired | FlagAllowBroadcastAck, 1, {});
    for (SSender& sender : senders)
        for (uint32_t target : sender.targets)
            sender.socket.SendTo(target, GvcpPort, command.data(), command.size());

    // Keyed by sender address: the first answer from an address wins, and the list comes out in
    // ascending address order.
    std::map<uint32_t, CDeviceInfo> found;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(DiscoveryTimeoutMs);
    // Larger than the biggest control packet, 576 + 64 = 640 bytes.
    uint8_t answer[GvcpMaxPacket + 64];
    // Bounded by time and by the number of datagrams read.
    for (int datagrams = 0; datagrams < 4096;) {
        // Recomputed on every round, so that a steady stream of datagrams cannot extend the
        // deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        // Rebuilt in the order of senders, so index i below means the same socket in both.
        std::vector<pollfd> fds;
        for (SSender& sender : senders)
            fds.push_back({sender.socket.Fd(), POLLIN, 0});
        if (fds.empty() || ::poll(fds.data(), fds.size(), int(left)) <= 0)
            continue;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            // Counted before any check, so malformed datagrams also use up the limit.
            ++datagrams;
            uint32_t fromIp = 0;
            uint16_t fromPort = 0;
            const long n = senders[i].socket.ReceiveFrom(answer, sizeof answer, 0, fromIp, fromPort);
            SGvcpHeader header;
            const uint8_t* payload = nullptr;
            size_t size = 0;
            SDiscoveryInfo d;
            // Accepts only a successful discovery acknowledge from the control port with a
            // complete record. The order matters: n must be positive before it is cast to size_t,
            // and payload is set only once ParseHeader succeeds.
            if (n <= 0 || fromPort != GvcpPort || !ParseHeader(answer, size_t(n), header, payload, size)
                || header.command != DiscoveryAck || header.first != StatusSuccess
                || !ParseDiscoveryAck(payload, size, d))
                continue;
            // The cap of 256 cameras bounds the map however many addresses answer.
            if (found.count(fromIp) || found.size() >= 256)
                continue;
            // A camera asked at its address answers from it; another
            // host's answer does not stand in for it.
            if (senders[i].unicast
                && std::find(senders[i].targets.begin(), senders[i].targets.end(), fromIp) == senders[i].targets.end())
                continue;
            found[fromIp] = RecordOf(d, fromIp, senders[i].interfaceName, senders[i].socket.LocalIp());
        }
    }
    DeviceInfoList list;
    for (auto& entry : found)
        list.push_back(entry.second);
    return list;
}

// Blocks for the discovery timeout. Returns the number of cameras found by this call, even when
// they are added to a longer list.
int CGigETransportLayer::EnumerateDevices(DeviceInfoList& list, bool addToList)
{
    const DeviceInfoList found = Discover(nullptr);
    if (!addToList)
        list.clear();
    list.insert(list.end(), found.begin(), found.end());
    return int(found.size());
}

int CGigETransportLayer::EnumerateAllDevices(DeviceInfoList& list, bool addToList)
{
    return EnumerateDevices(list, addToList);
}

IZeltoDevice* CGigETransportLayer::CreateDevice(const CDeviceInfo& info)
{
    // A record with both an address and a full name is used as it is, with no discovery, so
    // creating the device does not wait for the timeout. Anything less is matched against a fresh
    // discovery, and the first match wins.
    if (info.GetPropertyAvailable(Key::IpAddress) && info.IsFullNameAvailable())
        return new CGigEDevice(info);
    DeviceInfoList devices;
    EnumerateDevices(devices);
    for (const CDeviceInfo& device : devices)
        if (device.Matches(info))
            return new CGigEDevice(device);
    throw GenICam::RuntimeException("No GigE camera matches the device information.");
}

void CGigETransportLayer::DestroyDevice(IZeltoDevice* device) { delete device; }

IInterface* CGigETransportLayer::CreateInterface(const CInterfaceInfo& info)
{
    // The record names the interface by its id, its full name or both, as
    // EnumerateInterfaces fills them; every name it gives must match.
    if (!info.IsInterfaceIDAvailable() && !info.IsFullNameAvailable())
        return nullptr;
    // Enumerates anew, so an interface that has gone down or left the setting since the record was
    // made gives null. Where an interface has several addresses, its first record is taken.
    InterfaceInfoList interfaces;
    EnumerateInterfaces(interfaces);
    for (const CInterfaceInfo& known : interfaces) {
        if (info.IsInterfaceIDAvailable() && info.GetInterfaceID() != known.GetInterfaceID())
            continue;
        if (info.IsFullNameAvailable() && info.GetFullName() != known.GetFullName())
            continue;
        return new CGigEInterface(*this, known);
    }
    return nullptr;
}

// The cast down is unchecked, so the pointer must come from CreateInterface.
void CGigETransportLayer::DestroyInterface(IInterface* interface) { delete static_cast<CGigEInterface*>(interface); }

CDeviceInfo CGigETransportLayer::CreateDeviceInfo()
{
    CDeviceInfo info;
    info.SetDeviceClass(GigEDeviceClass);
    return info;
}

// Asks the address directly and remembers it only if a camera answers; later general discoveries
// then ask it too. An address announced twice is stored once.
bool CGigETransportLayer::AnnounceRemoteDevice(const gcstring& ipAddress, CDeviceInfo* info)
{
    uint32_t ip = 0;
    if (!ParseIp(ipAddress, ip) || ip == 0 || ip == 0xFFFFFFFFu || (ip >> 28) == 0xE)
        return false; // not a unicast IPv4 address
    const std::vector<uint32_t> only{ip};
    const DeviceInfoList found = Discover(&only);
    if (found.empty())
        return false;
    {
        // Taken only after Discover has returned, because Discover locks the same mutex, which is
        // not recursive.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_remote.begin(), m_remote.end(), ip) == m_remote.end())
            m_remote.push_back(ip);
    }
    if (info)
        *info = found.front();
    return true;
}

bool CGigETransportLayer::IssueActionCommand(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask,
                                             const gcstring& broadcastAddress, uint32_t timeoutMs, uint32_t* numResults,
                                             ActionCommandResult* results)
{
    return SendAction(deviceKey, groupKey, groupMask, nullptr, broadcastAddress, timeoutMs, numResults, results);
}

bool CGigETransportLayer::IssueScheduledActionCommand(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask,
                                                      uint64_t actionTimeNs, const gcstring& broadcastAddress,
                                                      uint32_t timeoutMs, uint32_t* numResults,
                                                      ActionCommandResult* results)
{
    return SendAction(deviceKey, groupKey, groupMask, &actionTimeNs, broadcastAddress, timeoutMs, numResults, results);
}

// Sends one action command and, if the caller gave room for results, collects the acknowledges.
// *numResults is the capacity on entry and the number filled on return. True means that at least
// one packet was sent, even if no device answered in time.
bool CGigETransportLayer::SendAction(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask,
                                     const uint64_t* actionTime, const gcstring& address, uint32_t timeoutMs,
                                     uint32_t* numResults, ActionCommandResult* results)
{
    uint32_t ip = 0;
    if (!ParseIp(address, ip)) {
        if (numResults)
            *numResults = 0;
        return false;
    }
    // Must be read before *numResults is cleared below. Without both pointers the room is 0, and
    // no answer is asked for.
    const uint32_t room = numResults && results ? *numResults : 0;
    if (numResults)
        *numResults = 0;
    // The limited broadcast would leave on whatever interface the routing
    // picks: it goes to the broadcast address of every allowed interface
    // instead.
    struct STarget
    {
        uint32_t local;
        uint32_t to;
    };
    std::vector<STarget> targets;
    if (ip == 0xFFFFFFFFu) {
        for (const SNetInterface& n : AllowedInterfaces(GetGigEDiscoveryInterfaces()))
            targets.push_back({n.ip, n.ip | ~n.mask});
    } else {
        // A local address of 0 leaves the choice of interface to the routing.
        targets.push_back({0, ip});
    }
    if (targets.empty())
        return false;
    std::vector<uint8_t> payload;
    Put32(payload, deviceKey);
    Put32(payload, groupKey);
    Put32(payload, groupMask);
    // The time is appended only for a scheduled action: the payload is 12 bytes without it and 20
    // with it, and the flag below tells the device which to expect.
    if (actionTime)
        Put64(payload, *actionTime);
    const uint8_t flags = uint8_t((room ? FlagAckRequired : 0) | (actionTime ? FlagScheduledAction : 0));
    static std::atomic<uint16_t> nextId{1};
    // The counter is shared by all calls and wraps from 65535 to 0. Zero is skipped, as GVCP does
    // not use it as a request id.
    uint16_t id = nextId.fetch_add(1);
    if (id == 0)
        id = nextId.fetch_add(1);
    const std::vector<uint8_t> command = MakeCommand(ActionCmd, flags, id, payload);
    std::vector<CUdpSocket> sockets;
    for (const STarget& target : targets) {
        CUdpSocket socket;
        try {
            socket.Open(target.local, 0, true);
        } catch (const GenICam::GenericException&) {
            continue;
        }
        // Only sockets that sent the packet are kept; the others have no answer to wait for.
        if (socket.SendTo(target.to, GvcpPort, command.data(), command.size()))
            sockets.push_back(std::move(socket));
    }
    if (sockets.empty())
        return false;
    if (!room)
        return true;
    uint32_t count = 0;
    std::vector<uint32_t> answered;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    uint8_t answer[GvcpMaxPacket + 64];
    for (int datagrams = 0; datagrams < 4096 && count < room;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        std::vector<pollfd> fds;
        for (CUdpSocket& socket : sockets)
            fds.push_back({socket.Fd(), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), int(left)) <= 0)
            continue;
        // count is tested here too, since one round of polling can bring more answers than results
        // has room for.
        for (size_t i = 0; i < fds.size() && count < room; ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            ++datagrams;
            uint32_t fromIp = 0;
            uint16_t fromPort = 0;
            const long n = sockets[i].ReceiveFrom(answer, sizeof answer, 0, fromIp, fromPort);
            SGvcpHeader header;
            const uint8_t* data = nullptr;
            size_t size = 0;
            // The id ties the answer to this command, and each address counts once. Unlike in
            // discovery, an error status is accepted, because it is passed on to the caller.
            if (n <= 0 || fromPort != GvcpPort || !ParseHeader(answer, size_t(n), header, data, size)
                || header.command != ActionAck || header.id != id
                || std::find(answered.begin(), answered.end(), fromIp) != answered.end())
                continue;
            answered.push_back(fromIp);
            ActionCommandResult& result = results[count++];
            std::memset(result.DeviceAddress, 0, sizeof result.DeviceAddress);
            const std::string text = IpText(fromIp);
            // Copies at most one byte less than the field holds, so the zero from the memset stays
            // as terminator.
            std::memcpy(result.DeviceAddress, text.data(), std::min(text.size(), sizeof result.DeviceAddress - 1));
            result.Status = int32_t(header.first);
        }
    }
    *numResults = count;
    return true;
}

} // namespace Internal::GigE
} // namespace Zelto

namespace Zelto::Internal::GigE {

// Judges by addresses alone: nothing is sent to the device, and the access mode plays no part.
// False means that the record's address could not be parsed, and *accessibility is then left
// unchanged.
bool CGigETransportLayer::GetDeviceAccessibility(const CDeviceInfo& info, EDeviceAccessMode,
                                                 EDeviceAccessibility* accessibility)
{
    uint32_t ip = 0;
    if (!ParseIp(std::string(info.GetAddress()), ip))
        return false;
    // Reachable when one of this computer's IPv4 interfaces shares a subnet
    // with the device.
    bool reachable = false;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) == 0) {
        for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
            if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_netmask)
                continue;
            const uint32_t local = ntohl(reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
            const uint32_t mask = ntohl(reinterpret_cast<sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr);
            reachable = (local & mask) == (ip & mask);
        }
        ::freeifaddrs(list);
    }
    if (accessibility)
        *accessibility = reachable ? Accessibility_Ok : Accessibility_NotReachable;
    return true;
}

} // namespace Zelto::Internal::GigE
