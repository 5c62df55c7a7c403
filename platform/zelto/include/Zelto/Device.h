// Devices, interfaces and transport layers as the SDK hands them out.
#pragma once

#include <Zelto/Info.h>

#include <cstddef>
#include <cstdint>

namespace GenApi {
class INodeMap;
}

namespace Zelto {

// Reads the chunk data that follows an image in a buffer and shows it in the
// chunk features of the device's node map (ChunkTimestamp, ChunkFrameID ...).
class ZELTO_API IChunkParser
{
public:
    // Parses the buffer; the chunk features read from it until DetachBuffer.
    // The buffer must stay valid until then.
    virtual void AttachBuffer(const void* buffer, int64_t bufferLength) = 0;
    virtual void DetachBuffer() = 0;
    virtual void UpdateBuffer(const void* buffer) = 0;
    virtual bool HasCRC() const = 0;
    virtual bool CheckCRC() const = 0;

protected:
    virtual ~IChunkParser() = default;
};

enum EDeviceAccessMode
{
    Control = 0,
    Stream = 1,
    Event = 2,
    Exclusive = 3
};

// One camera as its transport layer reaches it. Created by CTlFactory or a
// transport layer; usually handed to a CInstantCamera, which opens it.
class ZELTO_API IZeltoDevice
{
public:
    virtual ~IZeltoDevice() = default;

    virtual const CDeviceInfo& GetDeviceInfo() const = 0;
    // Throws RuntimeException when the device cannot be opened (gone, in use,
    // failing), LogicalErrorException when it is open already.
    virtual void Open() = 0;
    // Opens the device to watch a camera that another application may
    // control (monitor mode): the device neither takes the camera's control
    // nor writes to it on its own, so the controlling application goes on
    // unharmed. A device without such control opens as with Open.
    virtual void OpenToMonitor() { Open(); }
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // True once the device was lost (unplugged, reset, vanished); a lost
    // device stays lost, only a new device object reaches it again.
    virtual bool IsRemoved() const = 0;
    // False once the camera left a request unanswered through all its tries
    // and has not been heard from since (it may be counted lost later), and
    // once it is lost. A device that cannot tell answers !IsRemoved().
    virtual bool IsResponding() const { return !IsRemoved(); }

    // The camera's features ("@CameraDevice"); valid while the device is open.
    virtual GenApi::INodeMap* GetNodeMap() = 0;
    // The transport layer's features of this device ("@DeviceTransportLayer").
    virtual GenApi::INodeMap* GetTLNodeMap() = 0;
    // The features of stream channel 0 ("@StreamGrabber0").
    virtual GenApi::INodeMap* GetStreamGrabberNodeMap() = 0;
    virtual size_t GetNumStreamGrabberChannels() const = 0;

    // A chunk parser bound to this device's node map; null when the device
    // sends no chunk data. Destroy it with DestroyChunkParser.
    virtual IChunkParser* CreateChunkParser() = 0;
    virtual void DestroyChunkParser(IChunkParser* parser) = 0;
};

// A transport-layer interface (a network card, a frame grabber port ...).
class ZELTO_API IInterface
{
public:
    virtual const CInterfaceInfo& GetInterfaceInfo() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The interface's features ("@Interface"); valid while open.
    virtual GenApi::INodeMap* GetNodeMap() = 0;

protected:
    virtual ~IInterface() = default;
};

class ZELTO_API ITransportLayer
{
public:
    virtual const CTlInfo& GetTlInfo() const = 0;
    // Fill (or, with addToList, extend) the list; answer the number listed.
    virtual int EnumerateInterfaces(InterfaceInfoList& list, bool addToList = false) = 0;
    virtual int EnumerateDevices(DeviceInfoList& list, bool addToList = false) = 0;
    // Throws RuntimeException when the device is not known to this layer.
    virtual IZeltoDevice* CreateDevice(const CDeviceInfo& info) = 0;
    virtual void DestroyDevice(IZeltoDevice* device) = 0;
    // Null when the interface is not known to this layer.
    virtual IInterface* CreateInterface(const CInterfaceInfo& info) = 0;
    virtual void DestroyInterface(IInterface* interface) = 0;
    // The transport layer's own features; null when it has none.
    virtual GenApi::INodeMap* GetNodeMap() = 0;

protected:
    virtual ~ITransportLayer() = default;
};

// One answer to a GigE action command: the camera's address text and its
// status (0 means success).
struct ActionCommandResult
{
    char DeviceAddress[16];
    int32_t Status;
};

// How a GigE device can be reached for a given access mode.
enum EDeviceAccessibility
{
    Accessibility_Unknown = 0,
    Accessibility_Ok = 1,
    Accessibility_Opened = 2,
    Accessibility_OpenedExclusively = 3,
    Accessibility_NotReachable = 4
};

// The GigE Vision transport layer (CreateTl("VardekGigE"), see Zelto/GigE.h
// for the interfaces discovery uses). Action commands are sent to the given
// address; 255.255.255.255 means the broadcast address of every allowed
// interface. The answers fill `results` (room for *numResults records; on
// return *numResults holds the number filled).
class ZELTO_API IGigETransportLayer : public ITransportLayer
{
public:
    virtual int EnumerateAllDevices(DeviceInfoList& list, bool addToList = false) = 0;
    virtual CDeviceInfo CreateDeviceInfo() = 0;
    virtual bool AnnounceRemoteDevice(const gcstring& ipAddress, CDeviceInfo* info = nullptr) = 0;
    virtual bool IssueActionCommand(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask,
                                    const gcstring& broadcastAddress, uint32_t timeoutMs, uint32_t* numResults,
                                    ActionCommandResult* results) = 0;
    virtual bool IssueScheduledActionCommand(uint32_t deviceKey, uint32_t groupKey, uint32_t groupMask,
                                             uint64_t actionTimeNs, const gcstring& broadcastAddress,
                                             uint32_t timeoutMs, uint32_t* numResults,
                                             ActionCommandResult* results) = 0;
    // Whether the device of the record can be reached for the access mode:
    // Accessibility_NotReachable when no local interface shares a subnet
    // with the device's address (it then cannot be opened). False when the
    // record carries no IPv4 address.
    virtual bool GetDeviceAccessibility(const CDeviceInfo& info, EDeviceAccessMode mode,
                                        EDeviceAccessibility* accessibility) = 0;
};

} // namespace Zelto
