/*
 * Presents one network interface as a GenApi node map that sits on a block of registers held in
 * memory. Opening fills the block with the interface's name and addresses, generates the XML and
 * connects the two. From then on, control arrives as register writes: the port's callback either
 * runs discovery or copies the chosen camera's data into the registers. The XML names those same
 * two registers as invalidators, so that the features are read again afterwards.
 */
#include "GigEInterface.h"

#include "../XmlBuilder.h"
#include "GigEProtocol.h"
#include "GigETransportLayer.h"

#include <GenApi/NodeMapFactory.h>

#include <cctype>
#include <fstream>

namespace Zelto::Internal::GigE {

namespace {

// Byte offsets in the port. The texts lie back to back, so a longer one moves all that follows:
// 0x060 + 128 = 0x0E0, 0x0E0 + 64 = 0x120, 0x120 + 64 = 0x160, which is RegSize.
enum ERegister : int64_t
{
    RegInterfaceId = 0x000, // 64 bytes
    RegMac = 0x040,         // 8 bytes
    RegSubnetIp = 0x048,
    RegSubnetMask = 0x04C,
    RegUpdate = 0x050,
    RegCount = 0x054,
    RegSelector = 0x058,
    RegDeviceIp = 0x05C,
    RegDeviceId = 0x060,     // 128 bytes
    RegDeviceVendor = 0x0E0, // 64 bytes
    RegDeviceModel = 0x120,  // 64 bytes
    RegSize = 0x160
};

// Used both for the XML nodes and for SetString, so that the two agree; each must fit the gap to
// the next offset above.
constexpr size_t InterfaceIdLength = 64;
constexpr size_t DeviceIdLength = 128;
constexpr size_t NameLength = 64;

SNodeOptions Shown(const std::string& toolTip, const std::string& representation = std::string())
{
    SNodeOptions options = CXmlBuilder::feature(toolTip);
    options.representation = representation;
    return options;
}

// A feature of the selected camera: there while a camera is selected, read
// again after an update or a new selection.
SNodeOptions OfSelected(const std::string& toolTip, const std::string& representation = std::string())
{
    SNodeOptions options = Shown(toolTip, representation);
    options.isAvailable = "DeviceFound";
    options.invalidators = "DeviceUpdateListReg DeviceSelectorReg";
    return options;
}

// Nodes refer to each other by name inside strings, so a renamed register must also be renamed in
// the features, formulas and invalidators that use it. The port name must match the one given to
// Connect in Open.
std::string BuildInterfaceXml()
{
    CXmlBuilder x("GigEInterface", "Vardek", "Features of a network interface of the GigE Vision transport layer");
    x.Category("Root", {"InterfaceInformation", "DeviceEnumeration"});
    x.Category("InterfaceInformation",
               {"InterfaceID", "GevInterfaceMACAddress", "GevInterfaceSubnetIPAddress", "GevInterfaceSubnetMask"});
    x.Category("DeviceEnumeration",
               {"DeviceUpdateList", "DeviceSelector", "DeviceID", "DeviceVendorName", "DeviceModelName",
                "GevDeviceIPAddress"});

    x.StringReg("InterfaceID", RegInterfaceId, InterfaceIdLength, "RO", true, Shown("Name of the network interface."));
    x.IntReg("GevInterfaceMACAddressReg", RegMac, 8, "RO");
    x.Integer("GevInterfaceMACAddress", "GevInterfaceMACAddressReg", "", "", 1,
              Shown("MAC address of the interface (0 when it has none).", "HexNumber"));
    x.IntReg("GevInterfaceSubnetIPAddressReg", RegSubnetIp, 4, "RO");
    x.Integer("GevInterfaceSubnetIPAddress", "GevInterfaceSubnetIPAddressReg", "", "", 1,
              Shown("IPv4 address of the interface.", "IPV4Address"));
    x.IntReg("GevInterfaceSubnetMaskReg", RegSubnetMask, 4, "RO");
    x.Integer("GevInterfaceSubnetMask", "GevInterfaceSubnetMaskReg", "", "", 1,
              Shown("Subnet mask of the interface.", "IPV4Address"));

    x.IntReg("DeviceUpdateListReg", RegUpdate, 4, "WO", false);
    x.Command("DeviceUpdateList", "DeviceUpdateListReg", Shown("Looks for GigE Vision cameras on this interface."));
    // An update changes the count and may reset the selector from the C++ side, so both registers
    // must be invalidated by it.
    SNodeOptions updated = CXmlBuilder::hidden();
    updated.invalidators = "DeviceUpdateListReg";
    x.IntReg("DeviceCountReg", RegCount, 4, "RO", true, updated);
    x.IntReg("DeviceSelectorReg", RegSelector, 4, "RW", true, updated);
    // Three cameras give a maximum of 2; none gives 0 instead of -1, which keeps the range from 0
    // valid.
    x.IntSwissKnife("DeviceSelectorMax", {{"COUNT", "DeviceCountReg"}}, "(COUNT > 0) ? (COUNT - 1) : 0");
    // With no camera, 0 > 0 is false, which makes the selector and the camera features
    // unavailable.
    x.IntSwissKnife("DeviceFound", {{"COUNT", "DeviceCountReg"}, {"SELECTED", "DeviceSelectorReg"}},
                    "COUNT > SELECTED");
    SNodeOptions selector = Shown("Selects one of the cameras found on this interface by the last update.");
    selector.isAvailable = "DeviceFound";
    x.Integer("DeviceSelector", "DeviceSelectorReg", "0", "DeviceSelectorMax", 1, selector);
    x.StringReg("DeviceID", RegDeviceId, DeviceIdLength, "RO", true, OfSelected("Identifier of the selected camera."));
    x.StringReg("DeviceVendorName", RegDeviceVendor, NameLength, "RO", true,
                OfSelected("Vendor of the selected camera."));
    x.StringReg("DeviceModelName", RegDeviceModel, NameLength, "RO", true, OfSelected("Model of the selected camera."));
    SNodeOptions deviceIp = CXmlBuilder::hidden();
    deviceIp.invalidators = "DeviceUpdateListReg DeviceSelectorReg";
    x.IntReg("GevDeviceIPAddressReg", RegDeviceIp, 4, "RO", true, deviceIp);
    x.Integer("GevDeviceIPAddress", "GevDeviceIPAddressReg", "", "", 1,
              OfSelected("IPv4 address of the selected camera.", "IPV4Address"));
    x.Port("Device");
    return x.Finish();
}

// Returns 0 both when the property is missing and when its text does not parse.
uint32_t IpOf(const CInterfaceInfo& info, const char* key)
{
    gcstring text;
    uint32_t ip = 0;
    if (!info.GetPropertyValue(key, text) || !ParseIp(text, ip))
        return 0;
    return ip;
}

} // namespace

// Accepts six pairs of hex digits joined by colons, 17 characters once trailing white space is
// gone; anything else gives 0.
uint64_t MacOfText(const std::string& text)
{
    std::string mac = text;
    while (!mac.empty() && std::isspace(static_cast<unsigned char>(mac.back())))
        mac.pop_back();
    if (mac.size() != 17)
        return 0;
    uint64_t value = 0;
    for (size_t i = 0; i < mac.size(); i += 3) {
        const unsigned char high = mac[i], low = mac[i + 1];
        // The digit check keeps std::stoul from throwing. The last pair starts at 15, where i + 2
        // is 17, so no colon is expected after it.
        if (!std::isxdigit(high) || !std::isxdigit(low) || (i + 2 < mac.size() && mac[i + 2] != ':'))
            return 0;
        // The first pair ends up highest: 0A then 0B gives 0x0A, then 0x0A0B.
        value = (value << 8) | std::stoul(mac.substr(i, 2), nullptr, 16);
    }
    return value;
}

uint64_t MacOfInterface(const std::string& name)
{
    // The name becomes one component of a path, so names that would lead to another directory are
    // refused.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return 0;
    std::ifstream file("/sys/class/net/" + name + "/address");
    std::string line;
    if (!file || !std::getline(file, line))
        return 0;
    return MacOfText(line);
}

CGigEInterface::CGigEInterface(CGigETransportLayer& tl, const CInterfaceInfo& info) : m_tl(tl), m_info(info) {}

CGigEInterface::~CGigEInterface() = default;

// A second call while open changes nothing and keeps the existing map.
void CGigEInterface::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_map)
        return;
    auto port = std::make_unique<CRegisterPort>(RegSize);
    const std::string name = m_info.GetInterfaceID();
    port->SetString(RegInterfaceId, InterfaceIdLength, name);
    port->SetI64(RegMac, int64_t(MacOfInterface(name)));
    port->SetU32(RegSubnetIp, IpOf(m_info, Key::IpAddress));
    port->SetU32(RegSubnetMask, IpOf(m_info, Key::SubnetMask));
    port->onWrite = [this](int64_t address, int64_t) {
        if (address == RegUpdate)
            UpdateDeviceList();
        else if (address == RegSelector)
            ShowSelectedDevice();
    };
    // The XML is the same for every interface and is built once, on first use; what differs
    // between interfaces is in the registers.
    static const std::string xml = BuildInterfaceXml();
    auto map = GenApi::CNodeMapFactory::FromXmlString(xml).CreateNodeMap("Interface");
    map->Connect(port.get(), "Device");
    m_devices.clear();
    // Members are set last, so an exception while building the map leaves the interface closed.
    m_port = std::move(port);
    m_map = std::move(map);
}

void CGigEInterface::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The map goes before the port, because it was connected to the port by raw pointer.
    m_map.reset();
    m_port.reset();
    m_devices.clear();
}

bool CGigEInterface::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return bool(m_map);
}

// Null while closed. The interface keeps ownership, and Close ends the life of the returned map.
GenApi::INodeMap* CGigEInterface::GetNodeMap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_map.get();
}

void CGigEInterface::UpdateDeviceList()
{
    m_port->SetU32(RegUpdate, 0);
    m_devices = m_tl.DiscoverOn(m_info.GetInterfaceID());
    m_port->SetU32(RegCount, uint32_t(m_devices.size()));
    // The selection stays if its index still exists: index 2 survives with three cameras but falls
    // back to 0 with two.
    if (m_port->GetU32(RegSelector) >= m_devices.size())
        m_port->SetU32(RegSelector, 0);
    // Needed even when the index is unchanged, since another camera may now be at that position.
    ShowSelectedDevice();
}

void CGigEInterface::ShowSelectedDevice()
{
    const uint32_t selected = m_port->GetU32(RegSelector);
    // With no camera at the selected index, these defaults overwrite what the previous camera left
    // in the registers.
    CDeviceInfo device;
    uint32_t ip = 0;
    if (selected < m_devices.size()) {
        device = m_devices[selected];
        ParseIp(device.GetIpAddress(), ip);
    }
    m_port->SetString(RegDeviceId, DeviceIdLength, device.GetFullName());
    m_port->SetString(RegDeviceVendor, NameLength, device.GetVendorName());
    m_port->SetString(RegDeviceModel, NameLength, device.GetModelName());
    m_port->SetU32(RegDeviceIp, ip);
}

} // namespace Zelto::Internal::GigE
