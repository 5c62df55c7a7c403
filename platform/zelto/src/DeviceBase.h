// What the instant camera needs of a device beyond IZeltoDevice: its stream
// channel and the removal notification. Every device this SDK creates
// derives from CDeviceBase.
#pragma once

#include <Zelto/Device.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Zelto::Internal {

// One filled buffer as the stream hands it back.
struct SFilledBuffer
{
    void* context = nullptr; // what was given to Announce
    size_t payloadSize = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t offsetX = 0;
    uint32_t offsetY = 0;
    uint32_t paddingX = 0;
    int32_t pixelType = -1;
    uint64_t frameId = 0;
    // The frame id is a standard GigE Vision block id: 16 bits, wrapping from
    // 65535 to 1 (0 is not a block id).
    bool shortFrameId = false;
    uint64_t timestamp = 0;
    int32_t payloadType = 1; // EPayloadType
    uint32_t errorCode = 0;  // 0: complete
    std::string errorText;
};

// The bytes an image of a PFNC pixel format takes as the image classes lay
// it out (Zelto::ComputeImageSize: every row starts on a byte, x padding
// after every row but the last): what a stream must have delivered for a
// complete image, and the payload size of its result. 0 where no image of
// that form exists (no width or height, a format whose layout is unknown,
// a width its chroma groups do not divide, a size beyond 64 bits), with
// `why` saying why.
uint64_t ImageBytes(uint64_t pixelFormat, uint32_t width, uint32_t height, uint32_t paddingX,
                    std::string* why = nullptr);

// The reason a frame is refused that holds its whole image as a bit-packed
// format (Mono10p, Mono12p, ...) of a width whose lines do not end on a byte
// is packed end to end (one bit stream, a line starting where the last one
// ended), but not as the image classes lay it out (each line starting on a
// byte, ImageBytes): `delivered` is at least the first and short of the
// second. Empty for any other frame: one short of both is incomplete.
std::string PackedEndToEnd(uint64_t pixelFormat, uint32_t width, uint32_t height, uint32_t paddingX,
                           uint64_t delivered);

// The error code of a result that describes no image (ImageBytes is 0).
constexpr uint32_t NoImageError = 0xE1000017u;
// The error code of a result that holds its whole image in a layout the
// image classes do not read (PackedEndToEnd): no packet was lost.
constexpr uint32_t UnreadableLayoutError = 0xE1000018u;

enum class EWaitResult
{
    Filled,
    Timeout,
    Cancelled,
    Removed
};

// A stream channel in the GenTL manner: the consumer owns the memory,
// announces and queues buffers; the device fills queued buffers in order
// and hands them back through WaitForBuffer. Thread-safe: Queue may be
// called from any thread while another waits.
class IStreamSource
{
public:
    virtual ~IStreamSource() = default;
    // Bytes one buffer needs with the current settings.
    virtual size_t GetPayloadSize() = 0;
    virtual void* Announce(uint8_t* memory, size_t size, void* context) = 0;
    virtual void Revoke(void* handle) = 0;
    virtual void Queue(void* handle) = 0;
    // Starts the stream and has the camera acquire (unless monitorMode: then
    // another application runs the camera and only the stream starts).
    virtual void StartAcquisition(bool monitorMode) = 0;
    // Stops camera and stream; tolerant of a lost device.
    virtual void StopAcquisition(bool monitorMode) = 0;
    // Returns every queued and every filled buffer to the announced state.
    virtual void Flush() = 0;
    // Timeout in milliseconds; 0xFFFFFFFF waits without limit.
    virtual EWaitResult WaitForBuffer(uint32_t timeoutMs, SFilledBuffer& out) = 0;
    // Wakes a waiter and makes every wait return Cancelled until the next
    // StartAcquisition.
    virtual void CancelWait() = 0;
    // Held by a grab while it starts: from the moment it locks the camera's
    // transport parameters until the stream runs. A device that uses the
    // stream channel on its own (a GigE packet-size probe) finishes that
    // use first, and starts none meanwhile. Devices without such a use hold
    // nothing.
    virtual std::unique_lock<std::mutex> HoldStreamChannel() { return {}; }
};

class CDeviceBase : public IZeltoDevice
{
public:
    // Null while closed.
    virtual IStreamSource* GetStreamSource() = 0;

    using RemovalCallback = std::function<void()>;
    // The callback runs once, in whichever thread notices the loss, without
    // any lock of the device held: it may take its owner's lock, under which
    // the owner registers and deregisters. So a callback that has begun may
    // still be running when DeregisterRemovalCallback returns; the owner
    // keeps what the callback uses alive until it ends.
    int RegisterRemovalCallback(RemovalCallback callback);
    void DeregisterRemovalCallback(int id);

protected:
    // Call once when the device is lost.
    void FireRemoval();
    // Fires the removal like FireRemoval, and may be called after the device
    // has ended (then it reaches the callbacks still registered at its end,
    // none with the instant camera): for threads that do not wait for the
    // device.
    RemovalCallback RemovalTrigger() const;

private:
    struct SRemoval
    {
        std::mutex mutex;
        std::map<int, RemovalCallback> callbacks;
        int nextId = 1;
        bool fired = false;
        void Fire();
    };
    std::shared_ptr<SRemoval> m_removal = std::make_shared<SRemoval>();
};

} // namespace Zelto::Internal
