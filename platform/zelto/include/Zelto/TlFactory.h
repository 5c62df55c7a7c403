// The process-wide transport-layer factory.
#pragma once

#include <Zelto/Device.h>

#include <memory>

namespace Zelto {

// Device classes of this SDK's transport layers.
inline constexpr const char* MirroxDeviceClass = "VardekMirrox";
inline constexpr const char* MirroxTLType = "Mirrox";
// GenTL producers: "VardekGTC/<vendor>/<TL type>".
inline constexpr const char* GenTLDeviceClassPrefix = "VardekGTC/";

class ZELTO_API CTlFactory
{
public:
    static CTlFactory& GetInstance();

    // The transport layers available now: the emulation first, the GigE
    // Vision layer, then every GenTL producer found on GENICAM_GENTL64_PATH,
    // ordered by file path.
    // A producer that fails to load is left out (with a log line).
    int EnumerateTls(TlInfoList& list);

    // Reference-counted: every successful CreateTl needs one ReleaseTl. Null
    // for an unknown or unavailable class.
    ITransportLayer* CreateTl(const CTlInfo& info);
    ITransportLayer* CreateTl(const gcstring& deviceClass);
    void ReleaseTl(const ITransportLayer* transportLayer);

    // Devices of every transport layer. With a filter, only devices that match
    // one of its records (every property set in the record compares equal).
    int EnumerateDevices(DeviceInfoList& list, bool addToList = false);
    int EnumerateDevices(DeviceInfoList& list, const DeviceInfoList& filter, bool addToList = false);

    // Creates the device through the transport layer of info's device class;
    // throws RuntimeException when there is none or the device is unknown.
    IZeltoDevice* CreateDevice(const CDeviceInfo& info);
    IZeltoDevice* CreateFirstDevice(const CDeviceInfo& filter = CDeviceInfo());
    void DestroyDevice(IZeltoDevice* device);

    CTlFactory(const CTlFactory&) = delete;
    CTlFactory& operator=(const CTlFactory&) = delete;

    struct Impl;

private:
    CTlFactory();
    ~CTlFactory();
    std::unique_ptr<Impl> m_impl;
};

} // namespace Zelto
