#pragma once
// Discovery of the camera's capture nodes: every /dev/video* node whose
// driver answers the private controls with a valid record of the
// producer's camera model.
#include "DriverControls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace V4lX {

struct DeviceDiscoveryInfo
{
    std::uint32_t gencpVersion = 0;
    std::string manufacturerName, modelName, familyName, deviceVersion, manufacturerInfo, serialNumber, userDefinedName;
    std::string devicePath;
};

class Enumerator
{
public:
    class Callee
    {
    public:
        virtual void OnDeviceDiscovered(const DeviceDiscoveryInfo* info) = 0;

    protected:
        ~Callee() = default;
    };

    explicit Enumerator(std::string modelName) : m_modelName(std::move(modelName)) {}

    // One discovery pass: the callee hears of each node of the model, in name order.
    void Discover(Callee* callee) const;

    static std::vector<std::string> GetFileList(const char* pattern);
    // 1 when the node answered both controls with a valid record, else 0.
    static std::uint32_t GetDeviceInfo(const std::string& path, DriverDeviceInformation& record);

private:
    std::string m_modelName;
};

} // namespace V4lX
