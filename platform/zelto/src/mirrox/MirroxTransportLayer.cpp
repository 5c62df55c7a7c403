/*
 * Offers the registry's emulated cameras as Zelto devices. The transport layer lists them and
 * builds a device object from the matching registry entry; Open checks that entry, creates the
 * camera object and claims the serial number, and Close gives the claim back. Node maps, chunk
 * parsers and the stream source are all asked of the camera held in between. The device's own
 * mutex guards its camera pointer, the registry's mutex guards the shared entries; Open takes them
 * in that order, so code added here must not take the device mutex while holding the registry's.
 */
#include "MirroxTransportLayer.h"

#include "MirroxCamera.h"
#include "MirroxRegistry.h"

#include <Zelto/TlFactory.h>

#include <GenICam/GCException.h>

#include <system_error>

namespace Zelto::Internal::Mirrox {

CMirroxDevice::CMirroxDevice(const CDeviceInfo& info) : m_info(info) {}

CMirroxDevice::~CMirroxDevice() { Close(); }

// Returns a counted copy taken under the lock, so a camera in use by one thread outlives a Close
// on another until that call is done.
std::shared_ptr<CMirroxCamera> CMirroxDevice::Camera() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_camera;
}

void CMirroxDevice::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_camera)
        throw GenICam::LogicalErrorException("The device is already open.");
    const std::string serial = m_info.GetSerialNumber();
    // The removed flag is not reset by Open or Close, so once the camera is lost this object stays
    // unusable.
    if (*m_removed)
        throw GenICam::RuntimeException("The camera " + serial + " was removed; create a new device object.");
    CRegistry& registry = CRegistry::Instance();
    {
        std::lock_guard<std::mutex> registryLock(registry.Mutex());
        SDeviceState* state = registry.Find(serial);
        if (!state || state->index >= CRegistry::CountFromEnvironment() || !state->present
            || IsRestarting(state->firmware))
            throw GenICam::RuntimeException("The emulated camera " + serial + " is not connected.");
        // Each attempt that gets this far uses up one count: with bootOpensLeft at 2, two calls
        // time out and the third goes on.
        if (state->firmware.bootOpensLeft > 0) {
            --state->firmware.bootOpensLeft;
            throw std::system_error(std::make_error_code(std::errc::timed_out),
                                    "The emulated camera " + serial + " is still booting");
        }
        // A planned failure strikes once: the reason is copied before the entry is cleared, and
        // the next Open passes this check.
        if (!state->failOpen.empty()) {
            const std::string reason = state->failOpen;
            state->failOpen.clear();
            throw GenICam::RuntimeException(reason);
        }
        if (!state->openCamera.expired())
            throw GenICam::AccessException("The emulated camera " + serial + " is opened by another device object.");
    }
    // The registry is unlocked while the camera is built, so another device object can claim the
    // same serial number meanwhile; that is why the claim is tested again below.
    auto camera = std::make_shared<CMirroxCamera>(serial);
    {
        std::lock_guard<std::mutex> registryLock(registry.Mutex());
        SDeviceState* state = registry.Find(serial);
        if (!state->openCamera.expired())
            throw GenICam::AccessException("The emulated camera " + serial + " is opened by another device object.");
        // Test and claim share one lock. The registry's pointer is weak, so it does not keep the
        // camera alive, and a claim lapses with its camera.
        state->openCamera = camera;
    }
    // The notice holds nothing of this device object: it may still run
    // after the device has closed.
    camera->SetOnLost([removed = m_removed, fire = RemovalTrigger()] {
        *removed = true;
        // The flag is set first, so whoever is told of the removal already sees IsRemoved return
        // true.
        fire();
    });
    // Stored last: if a step above throws, the device still counts as closed.
    m_camera = std::move(camera);
}

void CMirroxDevice::Close()
{
    // Moving the pointer out under the lock makes a second Close find null and return, and lets
    // the shutdown below run without blocking callers of Camera().
    std::shared_ptr<CMirroxCamera> camera;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        camera = std::move(m_camera);
    }
    if (!camera)
        return;
    // Detached before the shutdown, so that closing is not reported as a loss.
    camera->SetOnLost(nullptr);
    camera->Shutdown();
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> registryLock(registry.Mutex());
    // The claim is dropped only if it still names this camera; an entry that is gone or names
    // another camera is left alone.
    if (SDeviceState* state = registry.Find(m_info.GetSerialNumber()))
        if (state->openCamera.lock() == camera)
            state->openCamera.reset();
}

bool CMirroxDevice::IsOpen() const { return Camera() != nullptr; }

// Null while closed. The raw pointer does not keep the camera alive, so callers must stop using it
// before Close; the same holds for the other node maps and the stream source.
GenApi::INodeMap* CMirroxDevice::GetNodeMap()
{
    auto camera = Camera();
    return camera ? camera->DeviceNodeMap() : nullptr;
}

GenApi::INodeMap* CMirroxDevice::GetTLNodeMap()
{
    auto camera = Camera();
    return camera ? camera->TLNodeMap() : nullptr;
}

GenApi::INodeMap* CMirroxDevice::GetStreamGrabberNodeMap()
{
    auto camera = Camera();
    return camera ? camera->StreamNodeMap() : nullptr;
}

IChunkParser* CMirroxDevice::CreateChunkParser()
{
    auto camera = Camera();
    if (!camera)
        throw GenICam::LogicalErrorException("CreateChunkParser: the device is not open.");
    return camera->CreateChunkParser();
}

// Parsers go back to the camera that made them, so destroy them before Close; afterwards this
// throws for anything but null.
void CMirroxDevice::DestroyChunkParser(IChunkParser* parser)
{
    if (!parser)
        return;
    auto camera = Camera();
    if (!camera)
        throw GenICam::LogicalErrorException("DestroyChunkParser: the device is not open.");
    camera->DestroyChunkParser(parser);
}

IStreamSource* CMirroxDevice::GetStreamSource() { return Camera().get(); }

CTlInfo CMirroxTransportLayer::MakeTlInfo()
{
    CTlInfo info;
    info.SetDeviceClass(MirroxDeviceClass);
    info.SetTLType(MirroxTLType);
    info.SetVendorName("Vardek");
    info.SetFriendlyName("Mirrox Emulation");
    info.SetFullName("VardekMirrox::Emulation");
    info.SetPropertyValue(Key::Version, "1.0");
    return info;
}

CMirroxTransportLayer::CMirroxTransportLayer() : m_info(MakeTlInfo()) {}

int CMirroxTransportLayer::EnumerateInterfaces(InterfaceInfoList& list, bool addToList)
{
    if (!addToList)
        list.clear();
    return 0;
}

int CMirroxTransportLayer::EnumerateDevices(DeviceInfoList& list, bool addToList)
{
    // Fetched before the list is touched, so an exception here leaves the caller's list as it was.
    DeviceInfoList found = CRegistry::Instance().Enumerate();
    if (!addToList)
        list.clear();
    list.insert(list.end(), found.begin(), found.end());
    // Counts the cameras found, not the list: adding 3 to a list of 2 leaves 5 entries and returns
    // 3.
    return int(found.size());
}

IZeltoDevice* CMirroxTransportLayer::CreateDevice(const CDeviceInfo& info)
{
    CRegistry& registry = CRegistry::Instance();
    // Held to the end because state points into the registry and is still read by MakeInfo.
    std::lock_guard<std::mutex> lock(registry.Mutex());
    SDeviceState* state = registry.Find(info.GetSerialNumber());
    // Without a match by serial number, the full name is tried: what follows the registry's prefix
    // is looked up as the serial number.
    if (!state && info.IsFullNameAvailable()) {
        const std::string full = info.GetFullName();
        const std::string prefix = CRegistry::FullNameOf("");
        if (full.compare(0, prefix.size(), prefix) == 0)
            state = registry.Find(full.substr(prefix.size()));
    }
    if (!state)
        throw GenICam::RuntimeException("No emulated camera matches the device information ('"
                                        + std::string(info.GetFullName()) + "').");
    // The device gets information made from the registry entry, not the caller's, so Open finds
    // the serial number even if the caller gave just a full name.
    return new CMirroxDevice(registry.MakeInfo(*state));
}

void CMirroxTransportLayer::DestroyDevice(IZeltoDevice* device) { delete device; }

} // namespace Zelto::Internal::Mirrox
