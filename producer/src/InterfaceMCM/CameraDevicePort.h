#pragma once
// The remote-device port of an opened camera: the description file at
// 0xC0000000 and the camera's software register map everywhere else. While
// initialised it refreshes the automatic camera values every 500 ms.
#include "CameraRuntime.h"
#include "CameraState.h"
#include "DefaultModule.h"
#include "RegisterMap.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class CameraConnection;

class CameraDevicePort final : public CDefaultPort<IPort>
{
public:
    static constexpr uint64_t kDescriptionAddress = 0xC0000000;

    CameraDevicePort(CameraConnection* connection, const boost::shared_ptr<IEnumerationInfo>& deviceInfo,
                     uint32_t accessStatus);
    ~CameraDevicePort() override;

    GC_ERROR Initialize() override;
    void CreatePortInfo() override;
    // Stops the update thread and drops the camera state; the port is then closed.
    void Finalize();
    GC_ERROR ReadPort(uint64_t address, void* buffer, size_t* size) override;
    GC_ERROR WritePort(uint64_t address, const void* buffer, size_t* size) override;

private:
    GC_ERROR CheckRange(uint64_t address, size_t size);
    void TriggerUpdateLoop();

    CameraConnection* m_connection;
    boost::shared_ptr<IEnumerationInfo> m_deviceInfo;
    uint32_t m_accessStatus;
    CRegisterMap m_descriptionMap;
    CameraRuntime m_runtime;
    std::unique_ptr<CameraState> m_state;
    IRegister* m_peer = nullptr;
    std::thread m_updateThread;
    std::condition_variable m_updateCondition;
    std::mutex m_updateMutex;
    bool m_stop = false;
};
