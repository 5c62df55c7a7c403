// The cameras the feature fuzz targets write to: node maps over memory
// ports, one a small camera with every kind of value a user sets (an
// integer on a grid, one whose maximum follows another, a float behind a
// selector, an enumeration with an unavailable entry, a string, a boolean,
// a read-only value and a command), the other the emulated GigE camera's
// own description. Each is a parameter collection as the viewer holds one.
#pragma once

#include "gige/GigEEmulatedDescription.h"
#include "gige/GigEProtocol.h"

#include <Tunables/Tunables.h>

#include <GenApi/GenApi.h>

#include <QSharedPointer>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace FeatureFuzz {

inline const char* smallCamera()
{
    return R"(<RegisterDescription ModelName="FuzzCam" VendorName="Vardek" SchemaMajorVersion="1"
  SchemaMinorVersion="1"><Port Name="Device"/>
  <Category Name="Root"><pFeature>Width</pFeature><pFeature>OffsetX</pFeature><pFeature>GainSelector</pFeature>
    <pFeature>PixelFormat</pFeature><pFeature>DeviceUserID</pFeature><pFeature>ReverseX</pFeature>
    <pFeature>SensorWidth</pFeature><pFeature>TriggerSoftware</pFeature><pFeature>ExposureTime</pFeature></Category>
  <Integer Name="Width"><pValue>WidthReg</pValue><Min>8</Min><Max>4096</Max><Inc>8</Inc><Streamable>Yes</Streamable>
  </Integer>
  <Integer Name="OffsetX"><pValue>OffsetXReg</pValue><Min>0</Min><pMax>OffsetXMax</pMax><Inc>2</Inc>
    <Streamable>Yes</Streamable></Integer>
  <IntSwissKnife Name="OffsetXMax"><pVariable Name="W">WidthReg</pVariable><Formula>4096 - W</Formula></IntSwissKnife>
  <Enumeration Name="GainSelector"><pValue>SelReg</pValue><pSelected>Gain</pSelected><Streamable>Yes</Streamable>
    <EnumEntry Name="All"><Value>0</Value></EnumEntry><EnumEntry Name="Red"><Value>1</Value></EnumEntry>
  </Enumeration>
  <Float Name="Gain"><pValue>GainReg</pValue><Min>0</Min><Max>48</Max><Streamable>Yes</Streamable></Float>
  <FloatReg Name="GainReg"><Address>0x20</Address><Length>8</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <pIndex Offset="8">SelReg</pIndex></FloatReg>
  <Float Name="ExposureTime"><pValue>ExposureReg</pValue><Min>10</Min><Max>1000000</Max><Inc>0.5</Inc>
    <Streamable>Yes</Streamable></Float>
  <FloatReg Name="ExposureReg"><Address>0x40</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </FloatReg>
  <Enumeration Name="PixelFormat"><pValue>FormatReg</pValue><Streamable>Yes</Streamable>
    <EnumEntry Name="Mono8"><Value>1</Value></EnumEntry>
    <EnumEntry Name="Mono12"><pIsAvailable>Zero</pIsAvailable><Value>2</Value></EnumEntry>
    <EnumEntry Name="RGB8"><Value>3</Value></EnumEntry></Enumeration>
  <Integer Name="Zero"><Value>0</Value></Integer>
  <StringReg Name="DeviceUserID"><Address>0x60</Address><Length>16</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Streamable>Yes</Streamable></StringReg>
  <Boolean Name="ReverseX"><pValue>FlagReg</pValue><OnValue>1</OnValue><OffValue>0</OffValue>
    <Streamable>Yes</Streamable></Boolean>
  <Integer Name="SensorWidth"><pValue>SensorReg</pValue><Min>0</Min><Max>100000</Max></Integer>
  <IntReg Name="SensorReg"><Address>0x10</Address><Length>4</Length><AccessMode>RO</AccessMode><pPort>Device</pPort>
  </IntReg>
  <Command Name="TriggerSoftware"><pValue>TriggerReg</pValue><CommandValue>1</CommandValue></Command>
  <IntReg Name="TriggerReg"><Address>0x14</Address><Length>4</Length><AccessMode>WO</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="WidthReg"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="OffsetXReg"><Address>0x18</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="SelReg"><Address>4</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="FlagReg"><Address>8</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="FormatReg"><Address>0xC</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
</RegisterDescription>)";
}

// A camera: its registers, its node map and the collection over it. The
// registers start at the values a camera starts with.
struct Camera
{
    explicit Camera(bool gige) : port(gige ? 0x10000 : 0x100)
    {
        static const std::string gigeXml = Zelto::Internal::GigE::BuildXml();
        nodeMap = GenApi::CreateNodeMapFromXml(gige ? gigeXml.c_str() : smallCamera());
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
            const uint32_t sensor = 4096;
            port.Poke(0x10, &sensor, sizeof sensor);
            for (const auto& v : std::vector<std::pair<const char*, const char*>>{{"Width", "640"},
                                                                                  {"PixelFormat", "Mono8"},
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

} // namespace FeatureFuzz
