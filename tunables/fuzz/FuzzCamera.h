// The cameras the feature fuzz targets write to: node maps over memory
// ports, one the small camera of platform/genapi/tests/FuzzCameraDescription.h
// (every kind of value a user sets), the other the emulated GigE camera's
// own description. Each is a parameter collection as the viewer holds one.
#pragma once

#include "FuzzCameraDescription.h"
#include "gige/GigEEmulatedDescription.h"
#include "gige/GigEProtocol.h"

#include <Tunables/Tunables.h>

#include <GenApi/GenApi.h>

#include <QCoreApplication>
#include <QSharedPointer>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace FeatureFuzz {

// A camera: its registers, its node map and the collection over it. The
// registers start at the values a camera starts with.
struct Camera
{
    explicit Camera(bool gige) : port(gige ? 0x10000 : 256)
    {
        static const std::string gigeXml = Zelto::Internal::GigE::BuildXml();
        nodeMap = GenApi::CreateNodeMapFromXml(gige ? gigeXml.c_str() : FuzzCameraDescription());
        nodeMap->Connect(&port, "Device");
        const auto set = [&](const char* name, const char* value) {
            if (auto* v = dynamic_cast<GenApi::IValue*>(nodeMap->GetNode(name)))
                v->FromString(value);
        };
        if (gige) {
            // As the emulated camera starts (GigEEmulation.cpp), with its
            // vendor and model in the bootstrap registers.
            port.Poke(Zelto::Internal::GigE::Bootstrap::ManufacturerName, "Vardek", 6);
            port.Poke(Zelto::Internal::GigE::Bootstrap::ModelName, "Emulated GigE Camera", 20);
            for (const auto& v :
                 std::vector<std::pair<const char*, const char*>>{{"Width", "640"},
                                                                  {"Height", "480"},
                                                                  {"PixelFormat", "Mono8"},
                                                                  {"AcquisitionFrameRate", "30"},
                                                                  {"ActionSelector", "1"},
                                                                  {"DeviceLinkThroughputLimit", "125000000"},
                                                                  {"GevSCPSPacketSize", "1500"},
                                                                  {"GevHeartbeatTimeout", "3000"}})
                set(v.first, v.second);
        } else {
            // The pixel format is left at a value no entry has.
            const uint32_t sensor = 4096;
            port.Poke(0x10, &sensor, sizeof sensor);
            for (const auto& v : std::vector<std::pair<const char*, const char*>>{{"Width", "640"},
                                                                                  {"ExposureTime", "100"},
                                                                                  {"GainSelector", "Red"},
                                                                                  {"Gain", "3"},
                                                                                  {"GainSelector", "All"},
                                                                                  {"Gain", "1.5"}})
                set(v.first, v.second);
        }
        state.reset(new Tunables::CObjectState(nullptr));
        state->setState(Tunables::EObjectState::Open);
        tunables.reset(new Tunables::CTunables(state));
        tunables->announceNodeMap(Tunables::ParameterPath::CameraDevice);
        tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, nodeMap.get());
        initial = registers();
    }

    std::vector<uint8_t> registers()
    {
        std::vector<uint8_t> bytes(port.Size());
        port.Peek(0, bytes.data(), bytes.size());
        return bytes;
    }
    // Back to the registers the camera started with.
    void reset()
    {
        port.Poke(0, initial.data(), initial.size());
        nodeMap->InvalidateNodes();
        tunables->invalidate();
    }

    GenApi::CMemoryPort port;
    std::unique_ptr<GenApi::INodeMap> nodeMap;
    QSharedPointer<Tunables::CObjectState> state;
    QSharedPointer<Tunables::CTunables> tunables;
    std::vector<uint8_t> initial;
};

// The camera of each kind, made once for the process (never destroyed: the
// replay driver's exit runs no Qt code).
inline Camera& camera(bool gige)
{
    static Camera* cameras[2] = {new Camera(false), new Camera(true)};
    return *cameras[gige ? 1 : 0];
}

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// For LLVMFuzzerInitialize: the application the collection needs, and the
// cameras.
inline void start(const char* program)
{
    static int count = 1;
    static char* args[] = {const_cast<char*>(program), nullptr};
    new QCoreApplication(count, args);
    qInstallMessageHandler(quiet);
    camera(false);
    camera(true);
}

inline void check(bool condition, const char* what, const QString& detail = QString())
{
    if (!condition) {
        std::fprintf(stderr, "feature fuzz invariant broken: %s %s\n", what, detail.toUtf8().constData());
        std::abort();
    }
}

} // namespace FeatureFuzz
