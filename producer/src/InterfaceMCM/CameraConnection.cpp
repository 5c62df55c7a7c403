#include "CameraConnection.h"

#include "DriverControls.h"
#include "DriverCsiInformation.h"
#include "McmLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

int openNode(const std::string& path)
{
    // Not handed to programs the consumer starts: the camera's lock goes
    // with this descriptor.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        if (mcmLogEnabled(LOG_ERR))
            LogStream(0, LOG_ERR) << "ERROR: "
                                  << "Could not open device " << path << ": " << std::strerror(error) << std::endl;
        throw std::runtime_error("Bad FD.");
    }
    return descriptor;
}

} // namespace

CameraConnection::CameraConnection() : m_grabber(std::make_unique<V4lX::StreamGrabber>(&m_mutex)) {}

CameraConnection::~CameraConnection()
{
    Close();
    m_grabber.reset();
}

V4lX::STATUS CameraConnection::Open(const V4lX::DeviceDiscoveryInfo& info)
{
    const std::string& path = info.devicePath;
    try {
        mcm::CsiConfiguration csi;
        const int probe = openNode(path);
        const bool haveCsi = GetDriverCsiInformation(probe, csi);
        ::close(probe);
        if (!haveCsi) {
            if (mcmLogEnabled(LOG_ERR))
                LogStream(0, LOG_ERR) << "ERROR: "
                                      << "Missing lane frequency setting in device-tree" << std::endl;
            throw std::runtime_error("Missing lane frequency setting in device-tree");
        }
        auto bridge = std::make_shared<VardekCameraDriverBridge>();
        bridge->setDescriptor(openNode(path));
        // One program at a time drives the module: a second one would upload
        // the firmware again and reset the processor under a running stream.
        // The lock goes with the bridge's descriptor, so it lasts while the
        // camera is open and ends with the process whatever way it ends.
        if (::flock(bridge->descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            if (mcmLogEnabled(LOG_ERR))
                LogStream(0, LOG_ERR) << "ERROR: "
                                      << "Camera " << path << " is in use by another program" << std::endl;
            return kInUse;
        }
        const std::uint32_t version = GetDriverInterfaceVersion(bridge->descriptor());
        if (version == 0 || !DriverVersionIsGood(version))
            throw std::runtime_error("CheckDriverVersion(): Vardek driver version check failed");
        m_mcmDevice = std::make_shared<ModuleController>(bridge);
        m_module.reset();
        m_module = std::make_unique<CameraModuleAP1302>(m_mcmDevice, csi);
        m_module->Initialize();
        m_grabber->setDevicePath(path);
        return 0;
    } catch (const std::runtime_error& error) {
        if (mcmLogEnabled(LOG_WARNING))
            LogStream(0, LOG_WARNING) << "WARNING: "
                                      << "Problem using McmDevice: " << error.what() << std::endl;
        return 4;
    }
}

V4lX::STATUS CameraConnection::Close()
{
    m_module.reset();
    m_mcmDevice.reset();
    return 0;
}

V4lX::STATUS CameraConnection::GetStream(V4lX::StreamGrabber** grabber)
{
    *grabber = m_grabber.get();
    return 0;
}
