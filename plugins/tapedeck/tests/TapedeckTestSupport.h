/*
 * Opens an emulated camera for a test and looks up its GenApi nodes by name and interface. A
 * failure on the way leaves as an exception, and the unique_ptr then releases the camera.
 */
#pragma once

#include <ZsTest/EventLoop.h>

#include <GenApi/GenApi.h>
#include <Zelto/Zelto.h>

#include <memory>
#include <stdexcept>

namespace TapedeckTest {

template <class T>
T* node(GenApi::INodeMap& map, const char* name)
{
    // A null node and a node of another interface both give null here, so both end in the
    // exception below.
    auto* n = dynamic_cast<T*>(map.GetNode(name));
    if (!n)
        throw std::runtime_error(std::string("no node ") + name);
    return n;
}

// An emulated camera, opened, with the given pixel format and size and no
// frame-rate limit.
inline std::unique_ptr<Zelto::CInstantCamera> openCamera(const char* pixelFormat, uint32_t width, uint32_t height,
                                                         int index = 0)
{
    Zelto::CDeviceInfo info;
    info.SetDeviceClass(Zelto::MirroxDeviceClass);
    info.SetSerialNumber(Zelto::Mirrox::SerialNumberOf(index));
    auto camera = std::make_unique<Zelto::CInstantCamera>(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    camera->Open();
    GenApi::INodeMap& map = camera->GetNodeMap();
    // The settings go through the node map taken after Open.
    node<GenApi::IInteger>(map, "Width")->SetValue(width);
    node<GenApi::IInteger>(map, "Height")->SetValue(height);
    node<GenApi::IEnumeration>(map, "PixelFormat")->FromString(pixelFormat);
    node<GenApi::IBoolean>(map, "AcquisitionFrameRateEnable")->SetValue(false);
    return camera;
}

} // namespace TapedeckTest
