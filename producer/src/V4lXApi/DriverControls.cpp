/*
 * Asks a V4L2 node who it is through two driver-private extended controls. A caller first reads
 * the interface version, then has its major part checked, and only then fetches the device
 * information record. Each step logs its own failure, so callers need only look at the result.
 */
#include "DriverControls.h"

#include "McmLog.h"

#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <syslog.h>

#include <cerrno>
#include <cstring>

std::string fieldText(const char (&field)[65])
{
    // The bound comes first in the condition: a field without a zero yields all 65 characters and
    // the scan stops there.
    std::size_t length = 0;
    while (length < sizeof field && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

std::uint32_t GetDriverInterfaceVersion(int descriptor)
{
    v4l2_ext_control control{};
    control.id = V4L2_CID_VARDEK_INTERFACE_VERSION;
    // Size 0 marks a plain control, whose answer arrives in control.value and not through a
    // pointer.
    control.size = 0;
    v4l2_ext_controls controls{};
    controls.count = 1;
    controls.controls = &control;
    const int result = ioctl(descriptor, VIDIOC_G_EXT_CTRLS, &controls);
    if (result < 0) {
        const int error = errno;
        // Nodes of other drivers answer this way when they do not know the control or the ioctl,
        // so it is logged as information, not as a warning.
        if (error == EINVAL || error == ENOTTY)
            mcmLog(LOG_INFO, MCM_FLAG_MODULE,
                   "%s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_INTERFACE_VERSION) failed: %s\n",
                   "GetDriverInterfaceVersion", std::strerror(error));
        else
            mcmLog(LOG_WARNING, 0,
                   "WARNING: %s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_INTERFACE_VERSION) failed: %s\n",
                   "GetDriverInterfaceVersion", std::strerror(error));
        return 0;
    }
    if (result > 0) {
        mcmLog(LOG_WARNING, 0,
               "WARNING: %s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_INTERFACE_VERSION) returned %d\n",
               "GetDriverInterfaceVersion", result);
        return 0;
    }
    return static_cast<std::uint32_t>(control.value);
}

bool DriverVersionIsGood(std::uint32_t version)
{
    // 0x00010002 splits into major 1 and minor 2 and passes; the minor number is only printed.
    const unsigned short major = static_cast<unsigned short>(version >> 16);
    const unsigned short minor = static_cast<unsigned short>(version & 0xFFFF);
    if (major == 1)
        return true;
    mcmLog(LOG_WARNING, 0, "WARNING: %s: Vardek Interface version mismatch: expected: %hu.%hu, got %hu.%hu\n",
           "DriverVersionIsGood", static_cast<unsigned short>(1), static_cast<unsigned short>(0), major, minor);
    return false;
}

bool GetDriverDeviceInformation(int descriptor, DriverDeviceInformation& record)
{
    v4l2_ext_control control{};
    control.id = V4L2_CID_VARDEK_DEVICE_INFORMATION;
    // With a size and a pointer the kernel writes the payload straight into the caller's record,
    // so its packed layout must match the driver's.
    control.size = sizeof record;
    control.ptr = &record;
    v4l2_ext_controls controls{};
    controls.count = 1;
    controls.controls = &control;
    const int result = ioctl(descriptor, VIDIOC_G_EXT_CTRLS, &controls);
    if (result < 0) {
        mcmLog(LOG_WARNING, 0,
               "WARNING: %s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_DEVICE_INFORMATION) failed: %s\n",
               "GetDriverDeviceInformation", std::strerror(errno));
        return false;
    }
    if (result > 0) {
        mcmLog(LOG_WARNING, 0,
               "WARNING: %s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_DEVICE_INFORMATION) returned %d\n",
               "GetDriverDeviceInformation", result);
        return false;
    }
    // The record is already overwritten at this point; after a false return its contents must not
    // be used.
    if (record.magic != kDriverDeviceInformationMagic) {
        mcmLog(LOG_WARNING, 0,
               "WARNING: %s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_DEVICE_INFORMATION) returned unexpected magic: "
               "%d\n",
               "GetDriverDeviceInformation", static_cast<int>(record.magic));
        return false;
    }
    return true;
}
