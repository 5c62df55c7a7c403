// Helpers for the SDK tests: an emulated camera opened with a small image.
#pragma once

#include <Zelto/Zelto.h>

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace ZeltoTest {

// A null count removes the variable instead of setting it to an empty string; any other text
// replaces the value already there.
inline void SetCameraCount(const char* count)
{
    if (count)
        setenv("ZELTO_MIRROX", count, 1);
    else
        unsetenv("ZELTO_MIRROX");
}

// Never returns null: the cast gives null both for an absent node and for one of another interface
// type, and either case throws with the node's name. So the setters below use the result
// unchecked.
template <class T>
T* Node(GenApi::INodeMap& map, const char* name)
{
    auto* node = dynamic_cast<T*>(map.GetNode(name));
    if (!node)
        throw std::runtime_error(std::string("missing node ") + name);
    return node;
}

inline void SetInt(GenApi::INodeMap& map, const char* name, int64_t value)
{
    Node<GenApi::IInteger>(map, name)->SetValue(value);
}

inline void SetEnum(GenApi::INodeMap& map, const char* name, const char* entry)
{
    Node<GenApi::IEnumeration>(map, name)->FromString(entry);
}

// An opened emulated camera with a small, fast image.
inline std::unique_ptr<Zelto::CInstantCamera> OpenSmallCamera(int index = 0, uint32_t width = 64, uint32_t height = 48)
{
    Zelto::CDeviceInfo info;
    // Class and serial number together pick the emulated camera that `index` stands for.
    info.SetDeviceClass(Zelto::MirroxDeviceClass);
    info.SetSerialNumber(Zelto::Mirrox::SerialNumberOf(index));
    auto camera = std::make_unique<Zelto::CInstantCamera>(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    // The features below are written through the opened camera's node map, so this comes first.
    camera->Open();
    GenApi::INodeMap& map = camera->GetNodeMap();
    SetInt(map, "Width", width);
    SetInt(map, "Height", height);
    // With the rate limit off, the exposure time sets the pace: 1000 µs each.
    Node<GenApi::IBoolean>(map, "AcquisitionFrameRateEnable")->SetValue(false);
    Node<GenApi::IFloat>(map, "ExposureTime")->SetValue(1000.0); // 1000 frames per second
    return camera;
}

} // namespace ZeltoTest
