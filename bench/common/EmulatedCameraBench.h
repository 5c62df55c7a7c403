#pragma once

// What the benchmark programs that run an emulated camera share: the
// program's arguments, the camera set up as the viewer sets it up, and the
// event loop run for a while.

#include <GenApi/GenApi.h>
#include <Zelto/Zelto.h>

#include <QByteArray>
#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace Bench {

// [seconds] [width height], with the defaults given; widgets offscreen
// unless a platform is set, one emulated camera. Call before QApplication.
struct SCameraBenchArguments
{
    SCameraBenchArguments(int argc, char** argv, double defaultSeconds, double leastSeconds)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("ZELTO_MIRROX", "1");
        seconds = argc > 1 ? std::max(leastSeconds, std::atof(argv[1])) : defaultSeconds;
        width = argc > 3 ? uint32_t(std::atoi(argv[2])) : 4096;
        height = argc > 3 ? uint32_t(std::atoi(argv[3])) : 3000;
    }
    double seconds;
    uint32_t width;
    uint32_t height;
};

template <class T>
T* node(GenApi::INodeMap& map, const char* name)
{
    auto* n = dynamic_cast<T*>(map.GetNode(name));
    if (!n)
        throw std::runtime_error(std::string("missing node ") + name);
    return n;
}

// The first emulated camera, opened, at 30 frames per second with the
// viewer's least number of buffers.
inline std::unique_ptr<Zelto::CInstantCamera> openEmulatedCamera(const char* pixelFormat, uint32_t width,
                                                                 uint32_t height)
{
    Zelto::CDeviceInfo info;
    info.SetDeviceClass(Zelto::MirroxDeviceClass);
    info.SetSerialNumber(Zelto::Mirrox::SerialNumberOf(0));
    auto camera = std::make_unique<Zelto::CInstantCamera>(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    camera->Open();
    GenApi::INodeMap& map = camera->GetNodeMap();
    node<GenApi::IInteger>(map, "Width")->SetValue(width);
    node<GenApi::IInteger>(map, "Height")->SetValue(height);
    node<GenApi::IEnumeration>(map, "PixelFormat")->FromString(pixelFormat);
    node<GenApi::IBoolean>(map, "AcquisitionFrameRateEnable")->SetValue(true);
    node<GenApi::IFloat>(map, "AcquisitionFrameRate")->SetValue(30.0);
    camera->MaxNumBuffer.SetValue(10);
    return camera;
}

// Runs the event loop for the given time, sleeping while there is nothing
// to do (a polling loop would count as the measured threads' CPU).
inline void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace Bench
