/*
 * Asks the kernel driver for the CSI-2 lane set-up with one V4L2 extended control and decodes the
 * answer. The request fills a zeroed local record, and only an ioctl result of exactly 0 passes it
 * on to csiFromDriverRecord. After a failed or refused request the caller's configuration is
 * therefore unchanged.
 */
#include "DriverCsiInformation.h"

#include "IspLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/videodev2.h>
#include <sys/ioctl.h>

namespace mcm {

bool csiFromDriverRecord(const std::uint8_t (&record)[csiInformationSize], CsiConfiguration& csi)
{
    std::uint64_t linkFrequency = 0;
    std::memcpy(&linkFrequency, record, sizeof linkFrequency);
    // D-PHY lanes carry a bit on both clock edges, so a 400000000 Hz link gives 800000000 bit/s.
    csi.laneDatarate = linkFrequency * 2;
    csi.laneCount = record[8];
    if (csi.laneCount == 0 || csi.laneCount > 4)
        return false;
    // The count check above keeps this copy inside the four-byte array; entries past the count
    // keep the caller's values.
    std::memcpy(csi.laneAssignment, record + 9, csi.laneCount);
    return true;
}

} // namespace mcm

bool GetDriverCsiInformation(int device, mcm::CsiConfiguration& csi)
{
    std::uint8_t record[mcm::csiInformationSize] = {};
    v4l2_ext_control control{};
    control.id = mcm::csiInformationControl;
    control.size = mcm::csiInformationSize;
    control.ptr = record;
    v4l2_ext_controls controls{};
    controls.which = 0;
    controls.count = 1;
    controls.controls = &control;

    const int result = ioctl(device, VIDIOC_G_EXT_CTRLS, &controls);
    if (result < 0) {
        // Saved first, since the logging calls below may overwrite errno.
        const int error = errno;
        if (mcm::ispLogEnabled(mcm::LevelWarning, 0)) {
            char text[256];
            std::snprintf(text, sizeof text,
                          "WARNING: %s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_CSI_INFORMATION) failed: %s\n",
                          "GetDriverCsiInformation", std::strerror(error));
            mcm::ispLog(mcm::LevelWarning, 0, text);
        }
        return false;
    }
    if (result > 0) {
        if (mcm::ispLogEnabled(mcm::LevelWarning, 0)) {
            char text[256];
            std::snprintf(text, sizeof text,
                          "WARNING: %s: ioctl(VIDIOC_G_EXT_CTRLS, V4L2_CID_VARDEK_CSI_INFORMATION) returned %d\n",
                          "GetDriverCsiInformation", result);
            mcm::ispLog(mcm::LevelWarning, 0, text);
        }
        return false;
    }
    return mcm::csiFromDriverRecord(record, csi);
}
