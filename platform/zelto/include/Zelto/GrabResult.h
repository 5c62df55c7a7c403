// Grab results: one filled buffer with what is known about it.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <GenICam/GCString.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#if __has_include(<Zelto/PixelType.h>)
#include <Zelto/PixelType.h>
#define ZELTO_HAVE_PIXEL_TYPES 1
#endif

namespace Zelto {

#ifndef ZELTO_HAVE_PIXEL_TYPES
// The pixel types (PFNC codes) and orientations belong to the image classes.
enum EPixelType : int32_t;
enum EImageOrientation : int32_t
{
    ImageOrientation_TopDown = 0,
    ImageOrientation_BottomUp = 1
};
#endif

enum EPayloadType
{
    PayloadType_Undefined = -1,
    PayloadType_Image = 0,
    PayloadType_RawData = 1,
    PayloadType_File = 2,
    PayloadType_ChunkData = 3,
    PayloadType_DeviceSpecific = 0x8000
};

namespace Internal {
struct SGrabResultState;
}

// The data of one grab result. Reached through CGrabResultPtr; the buffer
// stays valid as long as a CGrabResultPtr refers to the result, even after
// the camera stopped grabbing or was destroyed.
class ZELTO_API CGrabResultData
{
public:
    bool GrabSucceeded() const;
    // 0 for a successful grab.
    uint32_t GetErrorCode() const;
    GenICam::gcstring GetErrorDescription() const;

    EPayloadType GetPayloadType() const;
    EPixelType GetPixelType() const;
    uint32_t GetWidth() const;
    uint32_t GetHeight() const;
    uint32_t GetOffsetX() const;
    uint32_t GetOffsetY() const;
    uint32_t GetPaddingX() const;
    uint32_t GetPaddingY() const { return 0; }
    EImageOrientation GetOrientation() const { return ImageOrientation_TopDown; }

    const void* GetBuffer() const;
    void* GetBuffer();
    // Bytes the device filled.
    size_t GetPayloadSize() const;
    size_t GetImageSize() const { return GetPayloadSize(); }
    // Bytes of the buffer.
    size_t GetBufferSize() const;

    // Counts the results of this camera since the grab started, from 1.
    int64_t GetImageNumber() const;
    // Frames the camera sent that this grab did not deliver before this one
    // (no free buffer at the time).
    int64_t GetNumberOfSkippedImages() const;
    // The camera's frame counter (GenTL frame / block id).
    uint64_t GetBlockID() const;
    // True for a 16-bit GigE Vision block id, which wraps from 65535 to 1.
    bool HasShortBlockID() const;
    // The frames the camera sent between the frame of block id `previous`
    // and this one, across the wrap of a 16-bit GigE Vision block id (65535
    // to 1); 0 where the counter went back (the camera started it again).
    uint64_t GetFramesSkippedSince(uint64_t previous) const;
    // The steps from the frame of block id `other` to this one, across the
    // wrap of a 16-bit block id: 1 for the frame after it, 0 for the same
    // id, negative for an older frame (16-bit ids: at most half their
    // range either way).
    int64_t GetBlockIdStepsFrom(uint64_t other) const;
    uint64_t GetFrameNumber() const { return GetBlockID(); }
    uint64_t GetTimeStamp() const;
    // The buffer's context: its index in the camera's buffer pool.
    intptr_t GetBufferContext() const;

    CGrabResultData(const CGrabResultData&) = delete;
    CGrabResultData& operator=(const CGrabResultData&) = delete;
    ~CGrabResultData();

private:
    friend class CGrabResultPtr;
    friend struct Internal::SGrabResultState;
    CGrabResultData();
    std::unique_ptr<Internal::SGrabResultState> m_state;
};

// A shared, reference-counted handle of a grab result. Copies are cheap
// and may travel to other threads; when the last copy goes, the buffer goes
// back to its camera's pool (or is freed when the camera stopped grabbing).
class ZELTO_API CGrabResultPtr
{
public:
    CGrabResultPtr() = default;
    CGrabResultPtr(const CGrabResultPtr&) = default;
    CGrabResultPtr(CGrabResultPtr&&) noexcept = default;
    CGrabResultPtr& operator=(const CGrabResultPtr&) = default;
    CGrabResultPtr& operator=(CGrabResultPtr&&) noexcept = default;
    ~CGrabResultPtr() = default;

    // True when the handle refers to a result.
    bool IsValid() const { return bool(m_data); }
    explicit operator bool() const { return IsValid(); }
    // Throws AccessException when the handle refers to no result.
    CGrabResultData* operator->() const;
    CGrabResultData& operator*() const { return *operator->(); }
    // Drops this handle's reference.
    void Release() { m_data.reset(); }
    // True when this is the only handle of the result.
    bool IsUnique() const { return m_data.use_count() == 1; }

    bool operator==(const CGrabResultPtr& other) const { return m_data == other.m_data; }
    bool operator!=(const CGrabResultPtr& other) const { return m_data != other.m_data; }

    // For the SDK itself.
    explicit CGrabResultPtr(std::shared_ptr<CGrabResultData> data) : m_data(std::move(data)) {}
    static std::shared_ptr<CGrabResultData> MakeData();

private:
    std::shared_ptr<CGrabResultData> m_data;
};

} // namespace Zelto
