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
    virtual void setWidth(std::uint32_t width) = 0;
    virtual void setHeight(std::uint32_t height) = 0;
    virtual void setOffsetX(std::uint32_t offset) = 0;
    virtual void setOffsetY(std::uint32_t offset) = 0;
    virtual void setPixelFormat(std::uint32_t pfnc) = 0;
    virtual void setPayloadSize(std::size_t size) = 0;
};
