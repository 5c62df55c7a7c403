/*
 * Finds transport layers by device class and creates devices through them. A lookup tries the
 * three built-in layers first, then the scanned GenTL producers. One mutex guards lookups and
 * reference counts, but it is released before a layer searches for or creates devices. The counts
 * only check that ReleaseTl pairs with CreateTl; no layer is destroyed when its count reaches
 * zero.
 */
#include <Zelto/GigE.h>
#include <Zelto/TlFactory.h>

#include "gentl/GenTLProducers.h"
#include "gige/GigETransportLayer.h"
#include "mirrox/MirroxTransportLayer.h"
#include "usb/UsbEmulation.h"

#include <Zelto/Usb.h>

#include <GenICam/GCException.h>

#include <map>
#include <mutex>

namespace Zelto {

// The built-in layers are held by value, so their addresses stay valid as map keys for as long as
// the factory lives. All and Find do not lock; the caller must hold the mutex.
struct CTlFactory::Impl
{
    std::mutex mutex;
    Internal::Mirrox::CMirroxTransportLayer mirrox;
    Internal::GigE::CGigETransportLayer gige;
    Internal::Usb::CUsbTransportLayer usb;
    std::map<const ITransportLayer*, int> references;

    // Every transport layer in the factory's order.
    std::vector<ITransportLayer*> All()
    {
        // This order decides which device CreateFirstDevice picks when several layers report a
        // match.
        std::vector<ITransportLayer*> layers{&mirrox, &gige, &usb};
        for (ITransportLayer* producer : Internal::GenTL::ScanProducers())
            layers.push_back(producer);
        return layers;
    }

    ITransportLayer* Find(const gcstring& deviceClass)
    {
        if (deviceClass == MirroxDeviceClass)
            return &mirrox;
        if (deviceClass == GigEDeviceClass)
            return &gige;
        if (deviceClass == UsbDeviceClass)
            return &usb;
        // A class without the GenTL prefix cannot belong to a producer, so it is turned down
        // before the producers are scanned.
        if (deviceClass.compare(0, std::string(GenTLDeviceClassPrefix).size(), GenTLDeviceClassPrefix) != 0)
            return nullptr;
        for (ITransportLayer* layer : Internal::GenTL::ScanProducers())
            if (layer->GetTlInfo().GetDeviceClass() == deviceClass)
                return layer;
        return nullptr;
    }
};

CTlFactory& CTlFactory::GetInstance()
{
    static CTlFactory factory;
    return factory;
}

CTlFactory::CTlFactory() : m_impl(std::make_unique<Impl>()) {}
CTlFactory::~CTlFactory() = default;

int CTlFactory::EnumerateTls(TlInfoList& list)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    list.clear();
    for (ITransportLayer* layer : m_impl->All())
        list.push_back(layer->GetTlInfo());
    return int(list.size());
}

ITransportLayer* CTlFactory::CreateTl(const CTlInfo& info) { return CreateTl(info.GetDeviceClass()); }

ITransportLayer* CTlFactory::CreateTl(const gcstring& deviceClass)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    ITransportLayer* layer = m_impl->Find(deviceClass);
    // An unknown class returns null and leaves no entry in the map.
    if (layer)
        ++m_impl->references[layer];
    return layer;
}

void CTlFactory::ReleaseTl(const ITransportLayer* transportLayer)
{
    if (!transportLayer)
        return;
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->references.find(transportLayer);
    // An entry stays in the map at zero, so the second test catches one release too many: after
    // one CreateTl, the second ReleaseTl finds 0 and throws.
    if (it == m_impl->references.end() || it->second <= 0)
        throw GenICam::LogicalErrorException("ReleaseTl: the transport layer was not created by the factory.");
    // Transport layers stay with the factory: devices made through them may
    // outlive the last reference.
    --it->second;
}

int CTlFactory::EnumerateDevices(DeviceInfoList& list, bool addToList)
{
    return EnumerateDevices(list, DeviceInfoList(), addToList);
}

int CTlFactory::EnumerateDevices(DeviceInfoList& list, const DeviceInfoList& filter, bool addToList)
{
    std::vector<ITransportLayer*> layers;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Only the list of layers is built under the lock, so a device search does not hold up
        // other factory calls.
        layers = m_impl->All();
    }
    DeviceInfoList found;
    for (ITransportLayer* layer : layers) {
        DeviceInfoList devices;
        layer->EnumerateDevices(devices, false);
        for (const CDeviceInfo& device : devices) {
            // An empty filter list accepts each device. Otherwise one matching record is enough,
            // and a device that matches two records is still added once.
            bool match = filter.empty();
            for (const CDeviceInfo& f : filter)
                match = match || device.Matches(f);
            if (match)
                found.push_back(device);
        }
    }
    // The caller's list is changed only after the layers have answered, so an exception from one
    // of them leaves it as it was. The result counts this call's finds: adding 3 devices to a list
    // of 2 returns 3.
    if (!addToList)
        list.clear();
    list.insert(list.end(), found.begin(), found.end());
    return int(found.size());
}

IZeltoDevice* CTlFactory::CreateDevice(const CDeviceInfo& info)
{
    ITransportLayer* layer = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        layer = m_impl->Find(info.GetDeviceClass());
    }
    if (layer)
        return layer->CreateDevice(info);
    // A class that was given but has no layer is an error here; it must not fall through to the
    // search across layers.
    if (info.IsDeviceClassAvailable())
        throw GenICam::RuntimeException("No transport layer of the device class '" + std::string(info.GetDeviceClass())
                                        + "' is available.");
    // Without a class: the first device that matches what the record gives.
    DeviceInfoList found;
    EnumerateDevices(found, DeviceInfoList{info});
    if (found.empty())
        throw GenICam::RuntimeException("No device matches the device information.");
    // Relies on the found record carrying its device class, which sends the second pass straight
    // to the layer.
    return CreateDevice(found.front());
}

IZeltoDevice* CTlFactory::CreateFirstDevice(const CDeviceInfo& filter)
{
    DeviceInfoList found;
    EnumerateDevices(found, DeviceInfoList{filter});
    if (found.empty())
        throw GenICam::RuntimeException("No camera present.");
    return CreateDevice(found.front());
}

void CTlFactory::DestroyDevice(IZeltoDevice* device) { delete device; }

} // namespace Zelto
