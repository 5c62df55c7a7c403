/*
 * Opens one camera and ties its parts together: the connection comes up first, then the remote
 * port on top of it, then the entry for the single stream. The port and the streams hold bare
 * pointers into the connection, so Close takes things down with the connection last. Failures of
 * the capture layer are stored as the last error, and the caller gets GC_ERR_STORED_ERROR.
 */
#include "DeviceMCM.h"

#include "DeviceInfoMCM.h"
#include "StreamMCM.h"

#include <cstdio>
#include <string>

// The stored code is the translated GenTL one, while the text keeps the raw status: a failed open
// with status 4 ends in "error code 0x4". Text beyond 511 characters is cut off.
GC_ERROR ReportV4lXFailure(const char* text, V4lX::STATUS status)
{
    char message[512];
    std::snprintf(message, sizeof message, "%s (V4lXApi call failed with error code 0x%x)", text, status);
    GENTL_TRACE(0x20, 2, "%s", message);
    SetLastError(toGenTLError(status), message);
    return GC_ERR_STORED_ERROR;
}

DeviceMCM::~DeviceMCM()
{
    Close();
    m_remotePort.reset();
}

void DeviceMCM::CreatePortInfo()
{
    m_portInfo =
        boost::make_shared<CDefaultPortInfo>(1, "Vardek Klix GenTL Device Port", "TLDevice", "DevicePort", "Vardek",
                                             "Klix", "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
}

// An early return undoes nothing itself; the destructor calls Close, which copes with whichever
// parts exist by then.
GC_ERROR DeviceMCM::Initialize()
{
    RecursiveLock lock(m_lock);
    if (GC_ERROR status = CDefaultDevice::Initialize())
        return status;
    // Refused before the connection is made, so no device node is opened for such a request.
    if (m_accessStatus == DEVICE_ACCESS_STATUS_UNKNOWN || m_accessStatus == DEVICE_ACCESS_STATUS_NOACCESS)
        return GC_ERR_ACCESS_DENIED;
    auto info = boost::dynamic_pointer_cast<CDeviceInfoMCM>(m_info);
    if (!info || !info->discoveryInfo) {
        SetLastError(GC_ERR_ERROR, "Internal error. Bad device info.");
        return GC_ERR_STORED_ERROR;
    }
    m_connection = std::make_unique<CameraConnection>();
    const V4lX::DeviceDiscoveryInfo discovery = *info->discoveryInfo;
    const V4lX::STATUS opened = m_connection->Open(discovery);
    // Handled apart from other failures so that the consumer gets GC_ERR_RESOURCE_IN_USE and the
    // device path.
    if (opened == CameraConnection::kInUse) {
        const std::string message =
            "The camera " + discovery.devicePath + " is in use by another program; close it there first.";
        GENTL_TRACE(0x20, 2, "%s", message.c_str());
        SetLastError(GC_ERR_RESOURCE_IN_USE, message.c_str());
        return GC_ERR_STORED_ERROR;
    }
    if (opened)
        return ReportV4lXFailure("Failed to open the V4L device", opened);
    m_remotePort =
        boost::make_shared<CameraDevicePort>(m_connection.get(), m_info, static_cast<uint32_t>(m_accessStatus));
    if (GC_ERROR status = m_remotePort->Initialize())
        return status;
    m_remotePortHandle = HandleRegistry::Instance().InsertPort(m_remotePort);
    auto streamInfo = boost::make_shared<CDefaultStaticStreamInfo>("Stream0", "Custom", 5);
    // Find answers size() for an unknown ID, so a repeated Initialize marks the existing entry
    // instead of adding a second one.
    const size_t index = m_streams.Find("Stream0");
    if (index == m_streams.size())
        m_streams.Append(streamInfo, false, true);
    else
        m_streams.at(index).present = true;
    m_registerMap.WriteUInt32(REG_STREAM_SELECTOR, 0);
    // The highest valid index: one stream gives 0. The empty case is split off because size() - 1
    // would wrap around.
    m_registerMap.WriteUInt32(REG_STREAM_SELECTOR_MAX,
                              m_streams.empty() ? 0 : static_cast<uint32_t>(m_streams.size() - 1));
    return GC_ERR_SUCCESS;
}

void DeviceMCM::Close()
{
    RecursiveLock lock(m_lock);
    if (m_remotePortHandle != 0) {
        // The handle goes first, so it can no longer be looked up while the port is being
        // finalised.
        HandleRegistry::Instance().Remove(m_remotePortHandle);
        m_remotePortHandle = 0;
    }
    if (m_remotePort) {
        m_remotePort->Finalize();
        m_remotePort.reset();
    }
    // Streams use the grabber that the connection owns, so they are closed while it still exists.
    m_streams.CloseAll();
    if (m_connection) {
        if (V4lX::STATUS status = m_connection->Close())
            GENTL_TRACE(0x10, 2, "Failed to close device. STATUS=%d", static_cast<int>(status));
        m_connection.reset();
    }
    CDefaultDevice::Close();
}

GC_ERROR DeviceMCM::GetPort(GenTLHandle_t* handle)
{
    RecursiveLock lock(m_lock);
    if (!m_initialized)
        return GC_ERR_NOT_INITIALIZED;
    *handle = m_remotePortHandle;
    // The handle is written even when it is 0; the status tells the caller that there is no port.
    return m_remotePortHandle == 0 ? GC_ERR_NOT_IMPLEMENTED : GC_ERR_SUCCESS;
}

GC_ERROR DeviceMCM::CreateDataStream(size_t index, GenTLHandle_t* handle)
{
    V4lX::StreamGrabber* grabber = nullptr;
    if (!m_connection)
        return GC_ERR_NOT_INITIALIZED;
    if (V4lX::STATUS status = m_connection->GetStream(&grabber))
        return ReportV4lXFailure("Failed to get stream from V4L device", status);
    auto stream = boost::make_shared<StreamMCM>(m_streams.at(index).info, m_handle, grabber, m_remotePort.get());
    // A stream that fails here has no handle and no place in the index yet, so dropping the
    // pointer is enough.
    if (GC_ERROR status = stream->Initialize())
        return status;
    const GenTLHandle_t streamHandle = HandleRegistry::Instance().InsertModule(stream);
    stream->SetGenTLModuleHandle(streamHandle);
    m_streams.AddModule(index, stream);
    *handle = stream->GetGenTLModuleHandle();
    return GC_ERR_SUCCESS;
}
