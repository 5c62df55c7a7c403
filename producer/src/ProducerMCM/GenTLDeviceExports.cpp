// The exported GenTL functions of the interface and device modules.

#include "GenTLCallFrame.h"

#include "DefaultDevice.h"

using namespace GenTLCallFrame;

/* ---------------------------------------------------------------- interface */

namespace {
// Resolves the stored transport layer handle to its system module. Callers test the result for
// null, because another thread can close the TL after the frame's own open check.
boost::shared_ptr<ISystem> OpenSystem() { return LookupModuleAs<ISystem>(Library().tlHandle.load()); }
} // namespace

// An interface is closed by its parent system, under its ID. The frame's shared pointer keeps the
// interface object alive until the body returns, even if the system lets go of it meanwhile.
GC_API IFClose(IF_HANDLE hIface)
{
    ENTRY_TRACE("IFClose", "hIface=%p", hIface);
    return ModuleCall<IInterface>("IFClose", hIface, {}, [&](IInterface& iface) -> GC_ERROR {
        auto system = OpenSystem();
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->CloseInterface(iface.GetID().c_str()));
    });
}

// The question goes to the system with the interface's ID, so an open interface is described by
// the same GetInterfaceInfo call that serves TLGetInterfaceInfo.
GC_API IFGetInfo(IF_HANDLE hIface, INTERFACE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("IFGetInfo", "hIface=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hIface, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return ModuleCall<IInterface>(
        "IFGetInfo", hIface, {piType == nullptr || piSize == nullptr}, [&](IInterface& iface) -> GC_ERROR {
            auto system = OpenSystem();
            if (!system)
                return Fail(GC_ERR_INVALID_HANDLE);
            return Finish(system->GetInterfaceInfo(iface.GetID().c_str(), iInfoCmd, piType, pBuffer, piSize));
        });
}

// pbChanged is not among the checked arguments, so a null pointer reaches UpdateDeviceList as it
// is.
GC_API IFUpdateDeviceList(IF_HANDLE hIface, bool8_t* pbChanged, uint64_t iTimeout)
{
    ENTRY_TRACE("IFUpdateDeviceList", "hIface=%p, pbChanged=%p, iTimeout=%lu", hIface, static_cast<void*>(pbChanged),
                UL(iTimeout));
    return ModuleCall<IInterface>("IFUpdateDeviceList", hIface, {}, [&](IInterface& iface) {
        return Finish(iface.UpdateDeviceList(pbChanged, iTimeout));
    });
}

// ModuleCountCall refuses a null piNumDevices itself and reads the count after the body for the
// exit trace. With 2 devices the trace ends in Num=2; after a failed call it shows Num=0 and the
// pointer is not read.
GC_API IFGetNumDevices(IF_HANDLE hIface, uint32_t* piNumDevices)
{
    ENTRY_TRACE("IFGetNumDevices", "hIface=%p, piNumDevices=%p", hIface, static_cast<void*>(piNumDevices));
    return ModuleCountCall<IInterface>("IFGetNumDevices", hIface, piNumDevices,
                                       [&](IInterface& iface) { return Finish(iface.GetNumDevices(piNumDevices)); });
}

GC_API IFGetDeviceID(IF_HANDLE hIface, uint32_t iIndex, char* sIDeviceID, size_t* piSize)
{
    ENTRY_TRACE("IFGetDeviceID", "hIface=%p, iIndex=%d, sIDeviceID=%p, piSize=%p", hIface, static_cast<int>(iIndex),
                static_cast<void*>(sIDeviceID), static_cast<void*>(piSize));
    // Only piSize is required. A null sIDeviceID is passed on, and iIndex is not range-checked
    // here.
    return ModuleCall<IInterface>("IFGetDeviceID", hIface, {piSize == nullptr}, [&](IInterface& iface) {
        return Finish(iface.GetDeviceID(iIndex, sIDeviceID, piSize));
    });
}

GC_API IFGetDeviceInfo(IF_HANDLE hIface, const char* sDeviceID, DEVICE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType,
                       void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("IFGetDeviceInfo", "hIface=%p, sDeviceID='%s', iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hIface,
                Quoted(sDeviceID), iInfoCmd, static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return ModuleCall<IInterface>(
        "IFGetDeviceInfo", hIface, {sDeviceID == nullptr || piType == nullptr || piSize == nullptr},
        [&](IInterface& iface) { return Finish(iface.GetDeviceInfo(sDeviceID, iInfoCmd, piType, pBuffer, piSize)); });
}

GC_API IFOpenDevice(IF_HANDLE hIface, const char* sDeviceID, DEVICE_ACCESS_FLAGS iOpenFlags, DEV_HANDLE* phDevice)
{
    ENTRY_TRACE("IFOpenDevice", "hIface=%p, sDeviceID='%s', iOpenFlags=%d, phDevice=%p", hIface, Quoted(sDeviceID),
                iOpenFlags, static_cast<void*>(phDevice));
    // Unsigned, so that one range test sorts the flags: 0 to 4 and 1000 upwards go on to
    // OpenDevice, while 5 and 999 both end in GC_ERR_INVALID_PARAMETER before the interface is
    // looked up.
    const uint32_t flags = static_cast<uint32_t>(iOpenFlags);
    return ModuleCall<IInterface>("IFOpenDevice", hIface,
                                  {sDeviceID == nullptr || phDevice == nullptr || (flags >= 5 && flags <= 999)},
                                  [&](IInterface& iface) -> GC_ERROR {
                                      // OpenDevice writes to this local handle, so the caller's
                                      // *phDevice changes only on success and keeps its old value
                                      // after a failure.
                                      GenTLHandle_t handle = 0;
                                      GC_ERROR status = iface.OpenDevice(sDeviceID, iOpenFlags, &handle);
                                      if (status == GC_ERR_SUCCESS)
                                          *phDevice = P(handle);
                                      return Finish(status);
                                  });
}

GC_API IFGetParentTL(IF_HANDLE hIface, TL_HANDLE* phSystem)
{
    ENTRY_TRACE("IFGetParentTL", "hIface=%p, phSystem=%p", hIface, static_cast<void*>(phSystem));
    return ModuleCall<IInterface>("IFGetParentTL", hIface, {phSystem == nullptr}, [&](IInterface& iface) {
        *phSystem = P(iface.GetParent());
        // The parent is handed back as a handle, without a look-up of the system module; Finish
        // then only traces the success.
        return Finish(GC_ERR_SUCCESS);
    });
}

/* ---------------------------------------------------------------- device */

namespace {
// Device functions need no open transport layer check of their own: a device
// handle is registered only while its interface (and so the TL) is open.
template <typename Body>
GC_ERROR DeviceCall(const char* name, DEV_HANDLE hDevice, std::initializer_list<bool> nullArgs, Body&& body)
{
    // The false switches off the open-TL test in CheckedModuleCall. A null handle, or one that
    // does not resolve to an IDevice, is still refused with GC_ERR_INVALID_HANDLE.
    return ModuleCall<IDevice, false>(name, hDevice, nullArgs, std::forward<Body>(body));
}
} // namespace

// Closing goes up one level, as in IFClose: the device's parent handle is resolved to the
// interface, which closes the device by ID. If the parent cannot be found, the call fails and no
// close is attempted.
GC_API DevClose(DEV_HANDLE hDevice)
{
    ENTRY_TRACE("DevClose", "hDevice=%p", hDevice);
    return DeviceCall("DevClose", hDevice, {}, [&](IDevice& device) -> GC_ERROR {
        auto iface = LookupModuleAs<IInterface>(device.GetParent());
        if (!iface)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(iface->CloseDevice(device.GetID().c_str()));
    });
}

// The parent interface answers for the device's ID, the same source that IFGetDeviceInfo uses, so
// both functions must change together.
GC_API DevGetInfo(DEV_HANDLE hDevice, DEVICE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DevGetInfo", "hDevice=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hDevice, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return DeviceCall(
        "DevGetInfo", hDevice, {piType == nullptr || piSize == nullptr}, [&](IDevice& device) -> GC_ERROR {
            auto iface = LookupModuleAs<IInterface>(device.GetParent());
            if (!iface)
                return Fail(GC_ERR_INVALID_HANDLE);
            return Finish(iface->GetDeviceInfo(device.GetID().c_str(), iInfoCmd, piType, pBuffer, piSize));
        });
}

// Calls ModuleCountCall directly because DeviceCall has no count in its exit trace. The false
// gives it the same rule as DeviceCall: no open-TL test.
GC_API DevGetNumDataStreams(DEV_HANDLE hDevice, uint32_t* piNumDataStreams)
{
    ENTRY_TRACE("DevGetNumDataStreams", "hDevice=%p, piNumDataStreams=%p", hDevice,
                static_cast<void*>(piNumDataStreams));
    return ModuleCountCall<IDevice, false>("DevGetNumDataStreams", hDevice, piNumDataStreams, [&](IDevice& device) {
        return Finish(device.GetNumDataStreams(piNumDataStreams));
    });
}

GC_API DevGetDataStreamID(DEV_HANDLE hDevice, uint32_t iIndex, char* sDataStreamID, size_t* piSize)
{
    ENTRY_TRACE("DevGetDataStreamID", "hDevice=%p, iIndex=%u, sDataStreamID=%p, piSize=%p", hDevice, iIndex,
                static_cast<void*>(sDataStreamID), static_cast<void*>(piSize));
    return DeviceCall("DevGetDataStreamID", hDevice, {piSize == nullptr},
                      [&](IDevice& device) { return Finish(device.GetDataStreamID(iIndex, sDataStreamID, piSize)); });
}

// The result is a port handle for GCReadPort and the other port functions, not a second device
// handle.
GC_API DevGetPort(DEV_HANDLE hDevice, PORT_HANDLE* phRemoteDevice)
{
    ENTRY_TRACE("DevGetPort", "hDevice=%p, phRemoteDevice=%p", hDevice, static_cast<void*>(phRemoteDevice));
    return DeviceCall("DevGetPort", hDevice, {phRemoteDevice == nullptr}, [&](IDevice& device) -> GC_ERROR {
        GenTLHandle_t handle = 0;
        GC_ERROR status = device.GetPort(&handle);
        if (status == GC_ERR_SUCCESS)
            *phRemoteDevice = P(handle);
        return Finish(status);
    });
}

// Both null pointers give GC_ERR_INVALID_PARAMETER before the device is looked up. *phDataStream
// is written only when the device reports success.
GC_API DevOpenDataStream(DEV_HANDLE hDevice, const char* sDataStreamID, DS_HANDLE* phDataStream)
{
    ENTRY_TRACE("DevOpenDataStream", "hDevice=%p, sDataStreamID='%s', phDataStream=%p", hDevice, Quoted(sDataStreamID),
                static_cast<void*>(phDataStream));
    return DeviceCall("DevOpenDataStream", hDevice, {sDataStreamID == nullptr || phDataStream == nullptr},
                      [&](IDevice& device) -> GC_ERROR {
                          GenTLHandle_t handle = 0;
                          GC_ERROR status = device.OpenDataStream(sDataStreamID, &handle);
                          if (status == GC_ERR_SUCCESS)
                              *phDataStream = P(handle);
                          return Finish(status);
                      });
}

GC_API DevGetParentIF(DEV_HANDLE hDevice, IF_HANDLE* phIface)
{
    ENTRY_TRACE("DevGetParentIF", "hDevice=%p, phIface=%p", hDevice, static_cast<void*>(phIface));
    return DeviceCall("DevGetParentIF", hDevice, {phIface == nullptr}, [&](IDevice& device) {
        *phIface = P(device.GetParent());
        return Finish(GC_ERR_SUCCESS);
    });
}
