/*
 * Packs each bus transfer into one fixed-size block and hands it to the driver as an extended V4L2
 * control. A write is a single set call; a read is a set call that names the address and length,
 * then a get call that fetches the bytes. Neither method takes the lock, so the caller must hold
 * it, or another transfer could come between the two halves of a read. Failures are thrown as
 * std::runtime_error.
 */
#include "McmBridge.h"

#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Layout: address in bytes 0-1, data in 2-257, byte count in 258-259, operation in 260. Address
// and count are in host byte order.
struct TransferPayload
{
    std::uint8_t bytes[262];
};

// The count must already be checked against kMaxTransfer: more than 256 bytes would run over the
// count field at 258. Data may be null, as for a read, and the data area then stays zero.
void fillPayload(TransferPayload& payload, std::uint16_t address, const std::uint8_t* data, std::size_t count,
                 std::uint8_t operation)
{
    std::memset(payload.bytes, 0, sizeof payload.bytes);
    std::memcpy(payload.bytes, &address, 2);
    if (data && count)
        std::memcpy(payload.bytes + 2, data, count);
    const std::uint16_t count16 = static_cast<std::uint16_t>(count);
    std::memcpy(payload.bytes + 258, &count16, 2);
    payload.bytes[260] = operation;
}

int transferControl(int descriptor, unsigned long request, TransferPayload& payload)
{
    v4l2_ext_control control{};
    control.id = VardekCameraDriverBridge::kBusTransferControl;
    control.size = sizeof payload.bytes;
    control.ptr = payload.bytes;
    v4l2_ext_controls controls{};
    // Zero selects the current value of the control.
    controls.which = 0;
    controls.count = 1;
    controls.controls = &control;
    return ioctl(descriptor, request, &controls);
}

} // namespace

VardekCameraDriverBridge::~VardekCameraDriverBridge()
{
    if (m_descriptor != -1)
        ::close(m_descriptor);
}

void VardekCameraDriverBridge::write(std::uint16_t address, const std::uint8_t* data, std::size_t count)
{
    if (count > kMaxTransfer)
        throw std::runtime_error("Illegal transfer size requested");
    TransferPayload payload;
    fillPayload(payload, address, data, count, 2);
    if (m_descriptor == -1)
        throw std::runtime_error("Bad FD.");
    if (transferControl(m_descriptor, VIDIOC_S_EXT_CTRLS, payload) != 0)
        throw std::runtime_error(std::string("send(): ioctl() failed: ") + std::strerror(errno));
}

void VardekCameraDriverBridge::read(std::uint16_t address, std::uint8_t* destination, std::size_t count)
{
    if (count > kMaxTransfer)
        throw std::runtime_error("Illegal transfer size requested");
    TransferPayload payload;
    fillPayload(payload, address, nullptr, count, 1);
    if (m_descriptor == -1)
        throw std::runtime_error("Bad FD.");
    // This only posts the request, with operation 1; the data comes with the get call below.
    if (transferControl(m_descriptor, VIDIOC_S_EXT_CTRLS, payload) != 0)
        throw std::runtime_error(std::string("send(): ioctl() failed: ") + std::strerror(errno));
    if (m_descriptor == -1)
        throw std::runtime_error("Bad FD.");
    if (transferControl(m_descriptor, VIDIOC_G_EXT_CTRLS, payload) != 0)
        throw std::runtime_error(std::string("receive(): ioctl() failed: ") + std::strerror(errno));
    // The block now holds the driver's answer, so the count field tells how many bytes arrived. A
    // short read throws before the destination is written.
    std::uint16_t delivered = 0;
    std::memcpy(&delivered, payload.bytes + 258, 2);
    if (delivered != count)
        throw std::runtime_error("read(): receive() failed: Read incomplete - requested bytes (" + std::to_string(count)
                                 + ") != received bytes (" + std::to_string(delivered) + ")");
    if (count)
        std::memcpy(destination, payload.bytes + 2, count);
}
