/*
 * Stands in for a grab result in image tests that need no camera: Make builds the data once, and
 * copies of the handle share them until the last one goes. The destructor then clears an optional
 * flag, which lets a test observe the moment of release.
 */
#pragma once

#include <Zelto/PixelType.h>

#include <memory>
#include <vector>

// The shape of a grab-result handle as the image classes use it: a shared
// pointer-like object whose data live as long as any copy.
struct FakeGrabData
{
    std::vector<uint8_t> buffer;
    Zelto::EPixelType pixelType = Zelto::PixelType_Mono8;
    uint32_t width = 0, height = 0;
    size_t paddingX = 0;
    size_t payloadSize = 0;
    // Points to a variable of the test, which must outlive the last handle because the destructor
    // writes to it.
    bool* alive = nullptr;

    ~FakeGrabData()
    {
        if (alive)
            *alive = false;
    }
    const void* GetBuffer() const { return buffer.data(); }
    size_t GetPayloadSize() const { return payloadSize; }
    Zelto::EPixelType GetPixelType() const { return pixelType; }
    uint32_t GetWidth() const { return width; }
    uint32_t GetHeight() const { return height; }
    size_t GetPaddingX() const { return paddingX; }
};

class FakeGrabResultPtr
{
public:
    FakeGrabResultPtr() = default;
    explicit FakeGrabResultPtr(std::shared_ptr<FakeGrabData> data) : m_data(std::move(data)) {}
    static FakeGrabResultPtr Make(std::vector<uint8_t> buffer, Zelto::EPixelType type, uint32_t width, uint32_t height,
                                  bool* alive = nullptr, size_t paddingX = 0)
    {
        auto data = std::make_shared<FakeGrabData>();
        FakeGrabData& d = *data;
        // The size must be read before the move on the next line empties the source vector.
        d.payloadSize = buffer.size();
        d.buffer = std::move(buffer);
        d.pixelType = type;
        d.width = width;
        d.height = height;
        d.paddingX = paddingX;
        d.alive = alive;
        return FakeGrabResultPtr(std::move(data));
    }
    bool IsValid() const { return m_data != nullptr; }
    // Gives null for an empty handle, so IsValid has to be checked before members are used.
    const FakeGrabData* operator->() const { return m_data.get(); }

private:
    std::shared_ptr<FakeGrabData> m_data;
};
