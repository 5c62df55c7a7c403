/*
 * Serves register reads and writes on an opened camera and keeps its state fresh in the
 * background. Initialize builds the camera state on the connection's grabber and module, then
 * starts a refresh thread. Reads go to the description map or, like writes, through m_peer, a bare
 * pointer into the map that m_state owns. Requests and refreshes take turns on the port mutex,
 * while m_updateMutex guards the stop flag. Finalize has to run before the connection goes,
 * because the camera state is built on objects the connection owns.
 */
#include "CameraDevicePort.h"

#include "CameraConnection.h"
#include "FileDataSource.h"
#include "InfoUtilities.h"
#include "ProducerModel.h"

#include <chrono>
#include <system_error>

CameraDevicePort::CameraDevicePort(CameraConnection* connection, const boost::shared_ptr<IEnumerationInfo>& deviceInfo,
                                   uint32_t accessStatus)
    : m_connection(connection), m_deviceInfo(deviceInfo), m_accessStatus(accessStatus)
{}

CameraDevicePort::~CameraDevicePort() { Finalize(); }

void CameraDevicePort::CreatePortInfo()
{
    m_portInfo = boost::make_shared<CDefaultPortInfo>(
        1, "Vardek Klix Device Port", "Device", "Device", GetInfoString(m_deviceInfo, DEVICE_INFO_VENDOR, false),
        GetInfoString(m_deviceInfo, DEVICE_INFO_MODEL, false), "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
}

// Holds the port mutex to the end, so the new thread's first refresh cannot begin before the port
// is marked initialised.
GC_ERROR CameraDevicePort::Initialize()
{
    RecursiveLock lock(m_lock);
    CreatePortInfo();
    std::vector<uint8_t> bytes;
    boost::shared_ptr<IEnumerationInfo> urlInfo;
    const bool found = LoadModuleXml("Vardek Klix Device Port", bytes, urlInfo, kDescriptionAddress);
    assert(found && "the remote device has a description");
    (void)found;
    m_descriptionMap.DeclareRegister(kDescriptionAddress, REGISTER_ACCESS_READ, bytes.data(), bytes.size(), nullptr);
    m_urlList.addUrl(urlInfo);

    m_runtime.setStreamGrabber(m_connection->GetStreamGrabber());
    m_runtime.setCameraModule(m_connection->GetCameraModule());
    // Built after both runtime setters, because its constructor arguments already go through
    // getCameraModule().
    m_state =
        std::make_unique<CameraState>(m_runtime, m_runtime.getCameraModule().GetAbrmDevice(), ProducerModel::kLimits);
    // Valid only as long as m_state lives; both places that drop the state clear this pointer
    // first.
    m_peer = &m_state->registerMap();
    m_state->initialize();

    // An earlier Finalize leaves the flag set, and a new thread would then end at its first wait.
    m_stop = false;
    try {
        m_updateThread = std::thread([this] { TriggerUpdateLoop(); });
    } catch (const std::system_error& error) {
        GENTL_TRACE(0x10, 2, "Exception occurred while creating thread: %s", error.what());
        // Without the thread the port does not open: m_initialized is not set here, so reads and
        // writes answer GC_ERR_NOT_INITIALIZED.
        m_peer = nullptr;
        m_state.reset();
        return GC_ERR_ERROR;
    }
    m_initialized = true;
    return GC_ERR_SUCCESS;
}

// A second call finds no thread to join and clears what is already empty, so DeviceMCM::Close and
// the destructor can both end up here.
void CameraDevicePort::Finalize()
{
    std::thread thread;
    {
        RecursiveLock lock(m_lock);
        if (m_initialized) {
            // The flag changes under the mutex of the wait, so the loop cannot test it, miss the
            // notification and then sleep out its 500 ms.
            std::lock_guard<std::mutex> update(m_updateMutex);
            m_stop = true;
            m_updateCondition.notify_all();
        }
        thread = std::move(m_updateThread);
    }
    // Joined without the port mutex, which the update thread takes for each refresh.
    if (thread.joinable()) {
        try {
            thread.join();
        } catch (const std::system_error& error) {
            GENTL_TRACE(0x10, 3, "Exception occurred while calling join: %s", error.what());
        }
    }
    RecursiveLock lock(m_lock);
    m_peer = nullptr;
    m_state.reset();
    m_urlList.clear();
    m_initialized = false;
}

void CameraDevicePort::TriggerUpdateLoop()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> update(m_updateMutex);
            // On the monotonic clock: a wall clock set back must not hold
            // the updates up for as long as it went back.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            if (m_updateCondition.wait_until(update, deadline, [this] { return m_stop; }))
                return;
        }
        // Taken only after m_updateMutex is released: Finalize locks the port mutex first and
        // m_updateMutex second, and the opposite order here could deadlock.
        RecursiveLock lock(m_lock);
        {
            // Finalize may have set the flag while this thread waited for the port mutex, so it is
            // read again before the state is touched.
            std::lock_guard<std::mutex> update(m_updateMutex);
            if (m_stop)
                return;
        }
        // An exception that leaves a thread function ends the process, so a failed refresh is
        // traced and the loop tries again after the next wait.
        try {
            if (m_state)
                m_state->trig_update();
        } catch (const std::runtime_error& error) {
            GENTL_TRACE(0x10, 3, "Exception occurred while calling trig_update: %s", error.what());
        } catch (...) {
            GENTL_TRACE(0x10, 3, "Unknown exception occurred while calling trig_update");
        }
    }
}

GC_ERROR CameraDevicePort::CheckRange(uint64_t address, size_t size)
{
    if (!m_peer)
        return GC_ERR_NOT_INITIALIZED;
    // Subtracting avoids the overflow that address + size could have. With a map of 0x1000 bytes,
    // address 0xFFC with size 4 passes because exactly 4 bytes remain; size 5 fails, and so does
    // address 0x1000.
    const uint64_t mapSize = m_peer->size();
    if (mapSize <= address || mapSize - address < size)
        return GC_ERR_INVALID_PARAMETER;
    return GC_ERR_SUCCESS;
}

GC_ERROR CameraDevicePort::ReadPort(uint64_t address, void* buffer, size_t* size)
{
    RecursiveLock lock(m_lock);
    if (!m_initialized)
        return GC_ERR_NOT_INITIALIZED;
    if (m_accessStatus == DEVICE_ACCESS_STATUS_NOACCESS)
        return GC_ERR_ACCESS_DENIED;
    if (size == nullptr)
        return GC_ERR_INVALID_PARAMETER;
    // Masking 0xC0000010 leaves 0xC0000000, so that read goes to the description map and skips the
    // range check, which knows only the camera's map.
    if ((address & 0xF0000000ull) == kDescriptionAddress) {
        m_descriptionMap.Read(address, buffer, *size);
        return GC_ERR_SUCCESS;
    }
    if (GC_ERROR status = CheckRange(address, *size))
        return status;
    const uint32_t result =
        m_peer->read(static_cast<uint32_t>(address), static_cast<uint8_t*>(buffer), static_cast<uint32_t>(*size));
    // Only the low 16 bits decide: a result of 0x10000 counts as success.
    if ((result & 0xFFFF) != 0) {
        GENTL_TRACE(0x10, 2, "ReadPort failed: address=0x%llx, size=%zu, status=0x%x",
                    static_cast<unsigned long long>(address), *size, result);
        return GC_ERR_ERROR;
    }
    return GC_ERR_SUCCESS;
}

GC_ERROR CameraDevicePort::WritePort(uint64_t address, const void* buffer, size_t* size)
{
    RecursiveLock lock(m_lock);
    if (!m_initialized)
        return GC_ERR_NOT_INITIALIZED;
    if (m_accessStatus != DEVICE_ACCESS_STATUS_READWRITE && m_accessStatus != DEVICE_ACCESS_STATUS_OPEN_READWRITE
        && m_accessStatus < 7)
        return GC_ERR_ACCESS_DENIED;
    if (size == nullptr)
        return GC_ERR_INVALID_PARAMETER;
    if (GC_ERROR status = CheckRange(address, *size))
        return status;
    const uint32_t result = m_peer->write(static_cast<uint32_t>(address), static_cast<const uint8_t*>(buffer),
                                          static_cast<uint32_t>(*size));
    if ((result & 0xFFFF) != 0) {
        GENTL_TRACE(0x10, 2, "WritePort failed: address=0x%llx, size=%zu, status=0x%x",
                    static_cast<unsigned long long>(address), *size, result);
        return GC_ERR_ERROR;
    }
    return GC_ERR_SUCCESS;
}
