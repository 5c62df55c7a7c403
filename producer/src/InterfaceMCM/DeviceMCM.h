#pragma once
// The device module of one opened camera: its camera connection, its remote
// port and its one data stream, "Stream0".
#include "CameraConnection.h"
#include "CameraDevicePort.h"
#include "DefaultDevice.h"

#include <memory>

class DeviceMCM final : public CDefaultDevice
{
public:
    DeviceMCM(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent, int32_t accessMode)
        : CDefaultDevice(info, parent, accessMode)
    {}
    ~DeviceMCM() override;

    GC_ERROR Initialize() override;
    void Close() override;
    GC_ERROR GetPort(GenTLHandle_t* handle) override;
    void CreatePortInfo() override;

protected:
    GC_ERROR CreateDataStream(size_t index, GenTLHandle_t* handle) override;

private:
    std::unique_ptr<CameraConnection> m_connection;
    boost::shared_ptr<CameraDevicePort> m_remotePort;
    GenTLHandle_t m_remotePortHandle = 0;
};

// Stores a capture-layer failure as the thread's last error (and traces it);
// returns the status that tells the call frame the error is stored.
GC_ERROR ReportV4lXFailure(const char* text, V4lX::STATUS status);
