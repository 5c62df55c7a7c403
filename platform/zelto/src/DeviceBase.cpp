/*
 * Works out how many bytes an image needs, words the refusal of frames packed without line
 * alignment, and spreads the news of a lost device. The removal state lives in a shared block with
 * its own mutex, so a trigger can outlast the device object. Firing takes a snapshot of the
 * callbacks and runs them with that mutex released.
 */
#include "DeviceBase.h"

#include <Zelto/ImageSize.h>
#include <Zelto/PixelType.h>

namespace Zelto::Internal {

uint64_t ImageBytes(uint64_t pixelFormat, uint32_t width, uint32_t height, uint32_t paddingX, std::string* why)
{
    // Codes beyond 32 bits are no pixel format.
    const EPixelType type = pixelFormat > UINT32_MAX ? PixelType_Undefined : EPixelType(int32_t(uint32_t(pixelFormat)));
    return ComputeImageSize(type, width, height, paddingX, why);
}

std::string PackedEndToEnd(uint64_t pixelFormat, uint32_t width, uint32_t height, uint32_t paddingX, uint64_t delivered)
{
    const EPixelType type = pixelFormat > UINT32_MAX ? PixelType_Undefined : EPixelType(int32_t(uint32_t(pixelFormat)));
    const uint64_t bits = BitPerPixel(type);
    // Where lines end on a byte anyway, both layouts are the same: 4 pixels of 10 bits fill
    // exactly 5 bytes.
    if (!IsPackedLsb(type) || paddingX != 0 || height < 2 || (width * bits) % 8 == 0)
        return {};
    // At 10 bits, 5 x 4 pixels take 25 bytes as one stream but 28 as four lines of 7, so 25 to 27
    // delivered bytes get the message. If ImageBytes gives 0, the test below returns empty.
    const uint64_t stream = (uint64_t(width) * height * bits + 7) / 8;
    const uint64_t lines = ImageBytes(pixelFormat, width, height, paddingX);
    if (delivered < stream || delivered >= lines)
        return {};
    // Lines end on a byte at a multiple of 8 / gcd(bits, 8) pixels.
    uint64_t multiple = 8;
    // 10 bits stop at 4 pixels (40 bits), 12 bits at 2 (24 bits).
    while (multiple > 1 && (multiple / 2 * bits) % 8 == 0)
        multiple /= 2;
    return "The buffer holds a " + std::string(CPixelTypeMapper::GetNameByPixelType(type)) + " image of "
        + std::to_string(width) + " x " + std::to_string(height) + " pixels packed end to end ("
        + std::to_string(stream) + " bytes); " + CPixelTypeMapper::GetNameByPixelType(type)
        + " lines are read only where each starts on a byte (" + std::to_string(lines)
        + " bytes), which a width of a multiple of " + std::to_string(multiple) + " pixels gives.";
}

int CDeviceBase::RegisterRemovalCallback(RemovalCallback callback)
{
    std::lock_guard<std::mutex> lock(m_removal->mutex);
    const int id = m_removal->nextId++;
    m_removal->callbacks.emplace(id, std::move(callback));
    return id;
}

void CDeviceBase::DeregisterRemovalCallback(int id)
{
    std::lock_guard<std::mutex> lock(m_removal->mutex);
    m_removal->callbacks.erase(id);
}

void CDeviceBase::FireRemoval() { m_removal->Fire(); }

CDeviceBase::RemovalCallback CDeviceBase::RemovalTrigger() const
{
    // Captures the shared block instead of this, which keeps the mutex and callbacks alive for a
    // late call.
    return [removal = m_removal] { removal->Fire(); };
}

void CDeviceBase::SRemoval::Fire()
{
    std::map<int, RemovalCallback> copy;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Tested and set under the lock, so when two threads notice the loss, one of them runs the
        // callbacks.
        if (fired)
            return;
        fired = true;
        copy = callbacks;
    }
    for (const auto& entry : copy) {
        {
            // One that an earlier callback deregistered is not called.
            std::lock_guard<std::mutex> lock(mutex);
            if (!callbacks.count(entry.first))
                continue;
        }
        // Called unlocked: a callback may register or deregister here, which would deadlock on the
        // non-recursive mutex otherwise.
        entry.second();
    }
}

} // namespace Zelto::Internal
