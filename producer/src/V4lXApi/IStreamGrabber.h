#pragma once
// What the camera runtime tells the stream grabber when the image geometry,
// pixel format or payload size registers change; the values take effect at
// the next preparation of the capture engine.
#include <cstddef>
#include <cstdint>

class IStreamGrabber
{
public:
    virtual ~IStreamGrabber() = default;
    virtual void SetWidth(std::uint32_t width) = 0;
    virtual void SetHeight(std::uint32_t height) = 0;
    virtual void SetOffsetX(std::uint32_t offset) = 0;
    virtual void SetOffsetY(std::uint32_t offset) = 0;
    virtual void SetPixelFormat(std::uint32_t pfnc) = 0;
    virtual void SetPayloadSize(std::size_t size) = 0;
};
