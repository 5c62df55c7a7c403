/*
 * Keeps the list of cameras in step with what discovery finds and opens entries from it. Each pass
 * clears the marks, lets the collector set them again, then drops entries that are neither found
 * nor open. Indexes can therefore shift after an update, while an open camera keeps its entry.
 */
#include "InterfaceMCM.h"

#include "DeviceInfoMCM.h"
#include "DeviceMCM.h"
#include "Enumerator.h"
#include "ProducerModel.h"

namespace {

// Merges the nodes of one discovery pass into the interface's device index.
class EnumCollector final : public V4lX::Enumerator::Callee
{
public:
    explicit EnumCollector(CModuleIndex<IDevice>& devices) : m_devices(devices) {}
    void OnDeviceDiscovered(const V4lX::DeviceDiscoveryInfo* info) override
    {
        if (!info)
            return;
        auto deviceInfo = boost::make_shared<CDeviceInfoMCM>(*info);
        // Matched by ID, so nodes with the same manufacturer, model and serial share one entry;
        // size() means not found.
        const size_t index = m_devices.Find(deviceInfo->GetID());
        if (index == m_devices.size())
            m_devices.Append(deviceInfo->Clone(), false, true);
        else
            m_devices.at(index).present = true;
    }

private:
    CModuleIndex<IDevice>& m_devices;
};

} // namespace

// Discovery runs to its end under the interface lock, and the timeout argument is not used.
GC_ERROR InterfaceMCM::UpdateDeviceList(bool8_t* changed, uint64_t)
{
    RecursiveLock lock(m_lock);
    if (!m_initialized)
        return GC_ERR_NOT_INITIALIZED;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        m_devices.at(i).present = false;
        m_devices.at(i).isNew = false;
    }
    EnumCollector collector(m_devices);
    V4lX::Enumerator(ProducerModel::kModelName).Discover(&collector);
    bool anyChange = false;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        const auto& entry = m_devices.at(i);
        // A vanished camera that is still open is no change yet. If A is open, B is closed and
        // neither is found, B is reported and erased, while A waits for a pass that finds it
        // without a module.
        if (entry.isNew || (!entry.present && !entry.module))
            anyChange = true;
    }
    if (changed)
        *changed = anyChange ? 1 : 0;
    // Keep what is new, present or open, in order; drop the rest.
    for (size_t i = m_devices.size(); i-- > 0;) {
        // Going backwards, an erase moves only entries that were already checked.
        const auto& entry = m_devices.at(i);
        if (!entry.isNew && !entry.present && !entry.module)
            m_devices.Erase(i);
    }
    SetDeviceListUpdated();
    return GC_ERR_SUCCESS;
}

GC_ERROR InterfaceMCM::CreateDevice(size_t index, int32_t openFlags, GenTLHandle_t* handle)
{
    auto device = boost::make_shared<DeviceMCM>(m_devices.at(index).info, m_handle, openFlags);
    // On failure the local pointer is the last one, so the device's destructor closes whatever was
    // opened.
    if (GC_ERROR status = device->Initialize())
        return status;
    const GenTLHandle_t deviceHandle = HandleRegistry::Instance().InsertModule(device);
    device->SetGenTLModuleHandle(deviceHandle);
    // From here the entry has a module, which keeps UpdateDeviceList from erasing it.
    m_devices.AddModule(index, device);
    *handle = device->GetGenTLModuleHandle();
    return GC_ERR_SUCCESS;
}
