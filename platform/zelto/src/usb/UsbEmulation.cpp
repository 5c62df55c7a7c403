// EMULATION: the USB3 Vision personality of the emulated camera.
#include "UsbEmulation.h"

#include "../RegisterPort.h"
#include "../XmlBuilder.h"
#include "../mirrox/MirroxCamera.h"

#include <Zelto/EmulationCount.h>
#include <Zelto/Usb.h>

#include <GenApi/NodeMapFactory.h>
#include <GenICam/GCException.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace Zelto::Internal::Usb {

namespace {

// Presents Mirrox cameras as USB3 Vision devices. The transport layer derives device information
// from an index and the environment, and CreateDevice matches a request against that same list.
// Opening a device creates a CUsbCamera, which adds USB features to the camera's XML and serves
// them from one register port, with a second port behind the stream node map. Stream calls go on
// to the Mirrox camera, but WaitForBuffer also counts results and may requeue a frame as missed.
// One mutex guards the device's camera pointer, another the camera's counters and buffer handles.
constexpr int MaxCameras = 16;
constexpr uint64_t Usb3LinkSpeed = 400000000; // bytes per second
constexpr uint64_t Usb2LinkSpeed = 40000000;

// Device features of the personality, on the port "UsbPort".
enum EDeviceRegister : int64_t
{
    // Addresses are byte offsets in the port. They must match the width given to IntReg in
    // BuildDeviceXml: the last register starts at 0x18 and takes 8 bytes, which makes the port
    // size 0x20.
    RegLinkSelector = 0x00,
    RegLinkSpeed = 0x08,
    RegLimitMode = 0x10,
    RegLimit = 0x18,
    DevicePortSize = 0x20
};

// The stream features.
enum EStreamRegister : int64_t
{
    RegMaxNumBuffer = 0x00,
    RegMaxTransferSize = 0x08,
    RegTotal = 0x10,
    RegFailed = 0x18,
    RegMissed = 0x20,
    RegResync = 0x28,
    // This register and the next are 4 bytes wide and sit side by side at 0x30 and 0x34; widening
    // either would overlap its neighbour.
    RegMissedPerMille = 0x30,
    RegResynchronize = 0x34,
    RegPayload = 0x38,
    StreamPortSize = 0x40
};

// Cuts the nodes out of a finished description, from just after the opening tag to just before the
// closing one, so that they can be pasted into another document. It relies on Finish writing the
// marker text exactly as spelled here, line break included.
std::string Body(const std::string& xml)
{
    const std::string open = "Version_1_1\">\n";
    const size_t start = xml.find(open);
    const size_t end = xml.rfind("</RegisterDescription>");
    return xml.substr(start + open.size(), end - start - open.size());
}

// The search resumes behind the inserted text, so a replacement that contains the search text is
// not replaced again. The search text must not be empty, as an empty one matches at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The emulated camera's description with the USB3 Vision device features added.
std::string BuildDeviceXml()
{
    CXmlBuilder x("UsbPersonality", "Vardek", "USB3 Vision features of the emulated camera");
    x.Category("UsbDeviceControl",
               {"DeviceLinkSelector", "DeviceLinkSpeed", "DeviceLinkThroughputLimitMode", "DeviceLinkThroughputLimit"});
    x.IntReg("DeviceLinkSelectorReg", RegLinkSelector, 4, "RW");
    // Minimum and maximum are both 0, so link 0 is the one value the selector accepts.
    x.Integer("DeviceLinkSelector", "DeviceLinkSelectorReg", "0", "0", 1, CXmlBuilder::feature("The device link."));
    x.IntReg("DeviceLinkSpeedReg", RegLinkSpeed, 8, "RO");
    x.Integer("DeviceLinkSpeed", "DeviceLinkSpeedReg", "0", "10000000000", 1,
              CXmlBuilder::feature("EMULATION: speed of the USB link.", "B/s"));
    x.IntReg("DeviceLinkThroughputLimitModeReg", RegLimitMode, 4, "RW");
    x.Enumeration("DeviceLinkThroughputLimitMode", "DeviceLinkThroughputLimitModeReg", {{"Off", 0}, {"On", 1}},
                  CXmlBuilder::feature("Limits the bandwidth of the device link."));
    x.IntReg("DeviceLinkThroughputLimitReg", RegLimit, 8, "RW");
    // The maximum is the node DeviceLinkSpeed and not a number, so the range follows the link: up
    // to 400000000 B/s on USB3 and 40000000 B/s on USB2.
    x.Integer("DeviceLinkThroughputLimit", "DeviceLinkThroughputLimitReg", "1000000", "DeviceLinkSpeed", 1,
              CXmlBuilder::feature("The bandwidth the device link may use while the limit is on.", "B/s"));
    x.Port("UsbPort");
    // The builder's registers refer to the port "Device", which the camera's own description uses
    // too. They are redirected before the two texts are merged; replacing afterwards would also
    // move the camera's registers to this port.
    const std::string extra = ReplaceAll(Body(x.Finish()), "<pPort>Device</pPort>", "<pPort>UsbPort</pPort>");

    std::string xml = Zelto::Internal::Mirrox::CMirroxCamera::DeviceXml();
    // The new category must be listed in the camera's Root category, or a client that walks the
    // feature tree from Root would not reach it. The first closing tag after the Root opening is
    // the end of that category.
    const size_t root = xml.find("<Category Name=\"Root\"");
    const size_t rootEnd = xml.find("  </Category>", root);
    xml.insert(rootEnd, "    <pFeature>UsbDeviceControl</pFeature>\n");
    // The closing tag is searched for after the first insertion, since that insertion has moved
    // everything behind it.
    xml.insert(xml.rfind("</RegisterDescription>"), extra);
    return xml;
}

std::string BuildStreamXml()
{
    CXmlBuilder x("UsbStream", "Vardek", "EMULATION: stream features of an emulated USB3 Vision camera");
    x.Category("Root", {"BufferHandling", "Statistics", "EmulationControl"});
    x.Category("BufferHandling", {"MaxNumBuffer", "MaxTransferSize", "PayloadSize"});
    x.IntReg("MaxNumBufferReg", RegMaxNumBuffer, 4, "RW");
    x.Integer("MaxNumBuffer", "MaxNumBufferReg", "1", "1024", 1,
              CXmlBuilder::feature("Buffers the stream grabber may use."));
    x.IntReg("MaxTransferSizeReg", RegMaxTransferSize, 4, "RW");
    x.Integer("MaxTransferSize", "MaxTransferSizeReg", "65536", "4194304", 1024,
              CXmlBuilder::feature("Largest USB data transfer.", "B"));
    x.IntReg("PayloadSize", RegPayload, 8, "RO", false, CXmlBuilder::feature("Bytes of one buffer.", "B"));
    // Paired by index with the tips below, so both lists must keep the same order and length. The
    // names also become the entries of the Statistics category.
    const std::vector<std::pair<const char*, int64_t>> counters = {{"Statistic_Total_Buffer_Count", RegTotal},
                                                                   {"Statistic_Failed_Buffer_Count", RegFailed},
                                                                   {"Statistic_Missed_Frame_Count", RegMissed},
                                                                   {"Statistic_Resynchronization_Count", RegResync}};
    const char* tips[] = {"Buffers delivered, complete or not.", "Buffers delivered with an error.",
                          "Frames the host did not take in time.", "Times the stream was resynchronized."};
    std::vector<std::string> names;
    for (const auto& counter : counters)
        names.push_back(counter.first);
    x.Category("Statistics", names);
    for (size_t i = 0; i < counters.size(); ++i) {
        SNodeOptions options = CXmlBuilder::feature(tips[i]);
        // The counters change without a write through the node map, so the nodes declare a polling
        // time, which GenApi takes in milliseconds.
        options.pollingTime = 500;
        x.IntReg(counters[i].first, counters[i].second, 8, "RO", false, options);
    }
    x.Category("EmulationControl", {"EmulationMissedFramePerMille", "EmulationResynchronize"});
    x.IntReg("EmulationMissedFramePerMilleReg", RegMissedPerMille, 4, "RW");
    x.Integer("EmulationMissedFramePerMille", "EmulationMissedFramePerMilleReg", "0", "1000", 1,
              CXmlBuilder::feature("EMULATION: frames per thousand that the host misses."));
    // Write-only, because the write itself is the event: the port's onWrite handler checks the
    // address and ignores the value.
    x.IntReg("EmulationResynchronizeReg", RegResynchronize, 4, "WO", false);
    x.Command("EmulationResynchronize", "EmulationResynchronizeReg",
              CXmlBuilder::feature("EMULATION: the host resynchronizes the stream once."));
    // This port name must match the one the CUsbCamera constructor passes to Connect.
    x.Port("Device");
    return x.Finish();
}

std::unique_ptr<GenApi::INodeMap> MakeMap(const std::string& xml)
{
    return GenApi::CNodeMapFactory::FromXmlString(xml).CreateNodeMap("Device");
}

std::string PortVersionOf(int index)
{
    // The variable holds a comma-separated list with one entry per camera index. With
    // "0x0210,,0x0300", index 0 gets 0x0210, index 1 has an empty entry and falls through to the
    // default 0x0300, and so does index 3, which lies past the end.
    const char* text = std::getenv("ZELTO_USB_EMULATION_PORTS");
    std::stringstream stream(text ? text : "");
    std::string entry;
    for (int i = 0; std::getline(stream, entry, ','); ++i)
        if (i == index && !entry.empty())
            return entry;
    return "0x0300";
}

} // namespace

// One opened camera: the Mirrox camera, the device and stream features of
// the personality, and the stream that counts what the host misses.
class CUsbCamera : public IStreamSource
{
public:
    CUsbCamera(const std::string& serial, bool usb3) : m_devicePort(DevicePortSize), m_streamPort(StreamPortSize)
    {
        // Both descriptions are the same for all cameras, so they are built once, when the first
        // camera opens. Initialization of local statics is thread-safe in C++.
        static const std::string deviceXml = BuildDeviceXml();
        static const std::string streamXml = BuildStreamXml();
        m_camera = std::make_unique<Mirrox::CMirroxCamera>(serial, deviceXml);
        m_devicePort.SetI64(RegLinkSpeed, int64_t(usb3 ? Usb3LinkSpeed : Usb2LinkSpeed));
        // The limit starts at the full link speed, which is also the maximum its node allows.
        m_devicePort.SetI64(RegLimit, int64_t(usb3 ? Usb3LinkSpeed : Usb2LinkSpeed));
        m_camera->DeviceNodeMap()->Connect(&m_devicePort, "UsbPort");
        m_streamPort.SetU32(RegMaxNumBuffer, 10);
        m_streamPort.SetU32(RegMaxTransferSize, 1048576);
        // The address is ignored: a read of any stream register refreshes the payload size and all
        // four counters together.
        m_streamPort.onRead = [this](int64_t, int64_t) { Refresh(); };
        m_streamPort.onWrite = [this](int64_t address, int64_t) {
            if (address == RegResynchronize) {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_resync;
            }
        };
        m_streamMap = MakeMap(streamXml);
        m_streamMap->Connect(&m_streamPort, "Device");
    }
    // Shutdown runs in the destructor body, while the node maps, the ports and the mutex still
    // exist.
    ~CUsbCamera() override { m_camera->Shutdown(); }

    Mirrox::CMirroxCamera& Camera() { return *m_camera; }
    GenApi::INodeMap* StreamNodeMap() { return m_streamMap.get(); }

    size_t GetPayloadSize() override { return m_camera->GetPayloadSize(); }
    void* Announce(uint8_t* memory, size_t size, void* context) override
    {
        void* handle = m_camera->Announce(memory, size, context);
        std::lock_guard<std::mutex> lock(m_mutex);
        // WaitForBuffer reports a buffer by its context but Queue needs the handle, so the pair is
        // kept here. Contexts must differ between announced buffers; a second announcement with
        // the same context replaces the first entry.
        m_handles[context] = handle;
        return handle;
    }
    void Revoke(void* handle) override
    {
        {
            // The entry is removed before the handle is revoked, so that a later lookup cannot
            // find a handle the camera no longer knows. The inner block ends the lock before the
            // call into the camera.
            std::lock_guard<std::mutex> lock(m_mutex);
            for (auto it = m_handles.begin(); it != m_handles.end(); ++it)
                if (it->second == handle) {
                    m_handles.erase(it);
                    break;
                }
        }
        m_camera->Revoke(handle);
    }
    void Queue(void* handle) override { m_camera->Queue(handle); }
    void StartAcquisition(bool monitorMode) override { m_camera->StartAcquisition(monitorMode); }
    void StopAcquisition(bool monitorMode) override { m_camera->StopAcquisition(monitorMode); }
    void Flush() override { m_camera->Flush(); }
    void CancelWait() override { m_camera->CancelWait(); }

    EWaitResult WaitForBuffer(uint32_t timeoutMs, SFilledBuffer& out) override
    {
        // Loops until there is something to report: a result other than Filled, a buffer with an
        // error, or a frame that is not missed. At a rate of 1000 every good frame is missed, so
        // the loop ends on one of the first two.
        for (;;) {
            const EWaitResult result = m_camera->WaitForBuffer(timeoutMs, out);
            if (result != EWaitResult::Filled)
                return result;
            void* handle = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_total;
                // Failed buffers count in the total and are always delivered. They do not advance
                // m_frames, so errors leave the spacing of the missed frames unchanged.
                if (out.errorCode) {
                    ++m_failed;
                    return result;
                }
                const uint64_t rate = std::min<uint32_t>(m_streamPort.GetU32(RegMissedPerMille), 1000);
                ++m_frames;
                // Miss `rate` of every thousand frames, spread evenly.
                if (!rate || (m_frames * rate) / 1000 == ((m_frames - 1) * rate) / 1000)
                    return result;
                ++m_missed;
                // Takes back the increment made above, because a missed frame is not a delivered
                // one.
                --m_total;
                const auto it = m_handles.find(out.context);
                handle = it == m_handles.end() ? nullptr : it->second;
            }
            // The frame never reaches the host: its buffer goes back to the queue.
            if (handle)
                m_camera->Queue(handle);
            else
                return result;
        }
    }

private:
    void Refresh()
    {
        // Fetched before locking, so m_mutex is not held across a call into the camera; Announce,
        // Revoke and WaitForBuffer keep to the same rule.
        const uint64_t payload = m_camera->GetPayloadSize();
        m_streamPort.Poke(RegPayload, &payload, 8);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streamPort.Poke(RegTotal, &m_total, 8);
        m_streamPort.Poke(RegFailed, &m_failed, 8);
        m_streamPort.Poke(RegMissed, &m_missed, 8);
        m_streamPort.Poke(RegResync, &m_resync, 8);
    }

    // Members are destroyed in reverse order, so the ports outlive the camera and the stream node
    // map that are connected to them. Keep them declared first.
    CRegisterPort m_devicePort;
    CRegisterPort m_streamPort;
    std::unique_ptr<Mirrox::CMirroxCamera> m_camera;
    std::unique_ptr<GenApi::INodeMap> m_streamMap;
    // Guards m_handles and the counters below.
    std::mutex m_mutex;
    std::map<void*, void*> m_handles; // consumer context -> stream handle
    // Good frames seen since the camera was opened, including missed ones. Starting or stopping
    // acquisition resets neither this nor the statistics.
    uint64_t m_frames = 0;
    uint64_t m_total = 0;
    uint64_t m_failed = 0;
    uint64_t m_missed = 0;
    uint64_t m_resync = 0;
};

CUsbDevice::CUsbDevice(const CDeviceInfo& info) : m_info(info) {}

CUsbDevice::~CUsbDevice() { Close(); }

// Returns a copy of the shared pointer taken under the lock, so the camera stays alive for the
// caller's whole call even if another thread closes the device meanwhile.
std::shared_ptr<CUsbCamera> CUsbDevice::Camera() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_camera;
}

void CUsbDevice::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_camera)
        throw GenICam::LogicalErrorException("The device is already open.");
    gcstring bcd;
    m_info.GetPropertyValue("UsbPortVersionBcd", bcd);
    // The version is hexadecimal, with or without the 0x prefix: "0x0210" is below 0x300 and
    // selects the USB2 speed, "0x0300" selects USB3. Text that does not parse gives 0 and so
    // counts as USB2.
    const bool usb3 = std::strtoul(std::string(bcd).c_str(), nullptr, 16) >= 0x300;
    // If construction throws, m_camera stays empty and the device remains closed.
    m_camera = std::make_shared<CUsbCamera>(std::string(m_info.GetSerialNumber()), usb3);
}

void CUsbDevice::Close()
{
    // Declared outside the locked block, so that when this is the last reference, the camera shuts
    // down after the mutex is released. Closing a closed device moves an empty pointer and does
    // nothing, which lets the destructor call Close unconditionally.
    std::shared_ptr<CUsbCamera> camera;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        camera = std::move(m_camera);
    }
}

bool CUsbDevice::IsOpen() const { return Camera() != nullptr; }

GenApi::INodeMap* CUsbDevice::GetNodeMap()
{
    auto camera = Camera();
    // The node map belongs to the camera and the local reference ends here, so the pointer is good
    // only while the device stays open.
    return camera ? camera->Camera().DeviceNodeMap() : nullptr;
}

GenApi::INodeMap* CUsbDevice::GetTLNodeMap()
{
    auto camera = Camera();
    return camera ? camera->Camera().TLNodeMap() : nullptr;
}

GenApi::INodeMap* CUsbDevice::GetStreamGrabberNodeMap()
{
    auto camera = Camera();
    return camera ? camera->StreamNodeMap() : nullptr;
}

IChunkParser* CUsbDevice::CreateChunkParser()
{
    auto camera = Camera();
    if (!camera)
        throw GenICam::LogicalErrorException("CreateChunkParser: the device is not open.");
    return camera->Camera().CreateChunkParser();
}

void CUsbDevice::DestroyChunkParser(IChunkParser* parser)
{
    auto camera = Camera();
    if (parser && camera)
        camera->Camera().DestroyChunkParser(parser);
}

// Null while the device is closed. The source is the camera object itself, owned by the device, so
// callers must not delete it or use it after Close.
IStreamSource* CUsbDevice::GetStreamSource() { return Camera().get(); }

CUsbTransportLayer::CUsbTransportLayer()
{
    m_info.SetDeviceClass(UsbDeviceClass);
    m_info.SetTLType(UsbTLType);
    m_info.SetVendorName("Vardek");
    m_info.SetFriendlyName("USB3 Vision Emulation");
    m_info.SetFullName("VardekUsb::Emulation");
    m_info.SetPropertyValue(Key::Version, "1.0");
}

int CUsbTransportLayer::CountFromEnvironment()
{
    return std::min(EmulationCountFromEnvironment("ZELTO_USB_EMULATION").count, MaxCameras);
}

CDeviceInfo CUsbTransportLayer::MakeInfo(int index)
{
    // Index 0 gives U3V7000100 and index 3 gives U3V7000103. The full name, device ID and GUID
    // derive from the serial number, so the same index yields the same identity on each call,
    // which CreateDevice depends on.
    const std::string serial = "U3V" + std::to_string(7000100 + index);
    CDeviceInfo info;
    info.SetDeviceClass(UsbDeviceClass);
    info.SetTLType(UsbTLType);
    info.SetVendorName("Vardek");
    info.SetModelName("USB3 Vision Emulation");
    info.SetSerialNumber(serial);
    info.SetFullName("VardekUsb::" + serial);
    info.SetPropertyValue(Key::DeviceID, serial);
    info.SetDeviceVersion("1.4.0");
    info.SetDeviceFactory("Usb/Emulation");
    info.SetFriendlyName("USB3 Vision Emulation (" + serial + ")");
    info.SetPropertyValue("UsbPortVersionBcd", PortVersionOf(index));
    info.SetPropertyValue("VendorId", "0x2676");
    info.SetPropertyValue("ProductId", "0xBA02");
    info.SetPropertyValue("DeviceGUID", serial);
    return info;
}

int CUsbTransportLayer::EnumerateInterfaces(InterfaceInfoList& list, bool addToList)
{
    // No interfaces are reported, yet a list that is not being added to must still come back
    // empty.
    if (!addToList)
        list.clear();
    return 0;
}

int CUsbTransportLayer::EnumerateDevices(DeviceInfoList& list, bool addToList)
{
    if (!addToList)
        list.clear();
    const int count = CountFromEnvironment();
    for (int i = 0; i < count; ++i)
        list.push_back(MakeInfo(i));
    // The number of devices found in this call, not the length of the list, which may hold earlier
    // entries.
    return count;
}

IZeltoDevice* CUsbTransportLayer::CreateDevice(const CDeviceInfo& info)
{
    // The environment is read again, so a device listed earlier can no longer be created if the
    // count has since dropped below its index.
    const int count = CountFromEnvironment();
    for (int i = 0; i < count; ++i) {
        const CDeviceInfo candidate = MakeInfo(i);
        // Either identifier is enough. The device receives the rebuilt candidate and not the
        // caller's information, which may be partial and lack the port version that Open reads.
        if ((info.IsSerialNumberAvailable() && info.GetSerialNumber() == candidate.GetSerialNumber())
            || (info.IsFullNameAvailable() && info.GetFullName() == candidate.GetFullName()))
            return new CUsbDevice(candidate);
    }
    throw GenICam::RuntimeException("No emulated USB3 camera matches the device information ('"
                                    + std::string(info.GetFullName()) + "').");
}

} // namespace Zelto::Internal::Usb
