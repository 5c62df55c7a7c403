/*
 * Gives tests an emulated camera without hardware: an XML description is turned into a GenApi node
 * map whose registers lie in a block of memory, and a parameter collection is put on top of that
 * map. Typed parameters, raw port accesses and direct peeks at the memory thus meet in the same
 * bytes, so a value written one way can be checked another way. Tests also switch the shared
 * object state between open and disposed to provoke owner errors. A separate polling helper drives
 * the Qt event loop for results that arrive through events.
 */
#pragma once

#include "Tunables/Tunables.h"

#include <Utils/Exceptions.h>

#include <GenApi/GenApi.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSharedPointer>

#include <memory>

namespace TestDevice {

// A small camera description over a memory port: an integer on a grid, a
// float, a boolean, an enumeration with an unavailable, a missing and a
// 64-bit entry, a string, a command, a read-only value, an alias and two
// categories.
inline const char* xml()
{
    // The XML declaration must be the first characters of the text, so no line break may slip in
    // after the opening parenthesis. Registers must not overlap: the highest one, at 0x50 with 4
    // bytes, ends at 0x53, which leaves 0x54 to 0xFF free for raw port tests. PixelFormatReg needs
    // its 8 bytes because of the entry Huge: cut to 32 bits, 0x100000001 would become 1, the value
    // of Mono8. Width takes multiples of 4 from 0 to 100, so 96 fits and 42 does not.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="TestCam" VendorName="Vardek" ToolTip="test" StandardNameSpace="None"
  SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0"
  MajorVersion="1" MinorVersion="0" SubMinorVersion="0"
  ProductGuid="11111111-2222-3333-4444-555555555555" VersionGuid="11111111-2222-3333-4444-666666666666"
  xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Category Name="Root" NameSpace="Standard">
    <pFeature>ImageFormatControl</pFeature>
    <pFeature>AcquisitionControl</pFeature>
  </Category>
  <Category Name="ImageFormatControl" NameSpace="Standard">
    <pFeature>Width</pFeature>
    <pFeature>PixelFormat</pFeature>
    <pFeature>ReverseX</pFeature>
    <pFeature>DeviceUserID</pFeature>
    <pFeature>Hidden</pFeature>
  </Category>
  <Category Name="AcquisitionControl" NameSpace="Standard">
    <pFeature>Gain</pFeature>
    <pFeature>TriggerSoftware</pFeature>
    <pFeature>Width</pFeature>
  </Category>
  <Integer Name="Width" NameSpace="Standard">
    <DisplayName>Image Width</DisplayName>
    <Streamable>Yes</Streamable>
    <pValue>WidthReg</pValue>
    <Min>0</Min>
    <Max>100</Max>
    <Inc>4</Inc>
  </Integer>
  <IntReg Name="WidthReg">
    <Address>0x0</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess>
  </IntReg>
  <Float Name="Gain" NameSpace="Standard">
    <Streamable>Yes</Streamable>
    <pValue>GainReg</pValue>
    <Min>0</Min>
    <Max>10</Max>
    <Unit>dB</Unit>
    <Representation>Linear</Representation>
    <DisplayPrecision>2</DisplayPrecision>
  </Float>
  <FloatReg Name="GainReg">
    <Address>0x8</Address><Length>8</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Endianess>LittleEndian</Endianess>
  </FloatReg>
  <Integer Name="GainRaw">
    <pValue>GainRawReg</pValue>
    <Min>0</Min>
    <Max>1000</Max>
  </Integer>
  <IntReg Name="GainRawReg">
    <Address>0x50</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess>
  </IntReg>
  <Boolean Name="ReverseX" NameSpace="Standard">
    <pValue>ReverseXReg</pValue>
    <OnValue>1</OnValue>
    <OffValue>0</OffValue>
  </Boolean>
  <IntReg Name="ReverseXReg">
    <Address>0x10</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess>
  </IntReg>
  <Enumeration Name="PixelFormat" NameSpace="Standard">
    <EnumEntry Name="Mono8"><DisplayName>Mono 8</DisplayName><Value>1</Value></EnumEntry>
    <EnumEntry Name="Mono16"><pIsAvailable>Zero</pIsAvailable><Value>2</Value></EnumEntry>
    <EnumEntry Name="RGB8"><pIsImplemented>Zero</pIsImplemented><Value>3</Value></EnumEntry>
    <EnumEntry Name="Huge"><Value>0x100000001</Value></EnumEntry>
    <pValue>PixelFormatReg</pValue>
  </Enumeration>
  <IntReg Name="PixelFormatReg">
    <Address>0x18</Address><Length>8</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess>
  </IntReg>
  <Integer Name="Zero"><Value>0</Value></Integer>
  <StringReg Name="DeviceUserID" NameSpace="Standard">
    <Address>0x20</Address><Length>32</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </StringReg>
  <Command Name="TriggerSoftware" NameSpace="Standard">
    <pValue>TriggerReg</pValue>
    <CommandValue>1</CommandValue>
  </Command>
  <IntReg Name="TriggerReg">
    <Address>0x40</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess>
  </IntReg>
  <Integer Name="SensorWidth">
    <pAlias>Width</pAlias>
    <ImposedAccessMode>RO</ImposedAccessMode>
    <Value>4096</Value>
  </Integer>
  <Integer Name="Hidden">
    <Visibility>Invisible</Visibility>
    <Value>1</Value>
  </Integer>
  <Integer Name="DeviceSFNCVersionMajor"><Value>2</Value></Integer>
  <Integer Name="DeviceSFNCVersionMinor"><Value>1</Value></Integer>
  <Port Name="Device"/>
</RegisterDescription>
)";
}

// One device: a node map over memory registers and its parameter collection.
struct Fixture
{
    // Another description may be given; its registers lie in the same
    // memory port.
    explicit Fixture(const char* description = xml())
    {
        nodeMap = GenApi::CreateNodeMapFromXml(description);
        // The name must match the Port node of the description, so another description passed in
        // has to call its port "Device" too.
        nodeMap->Connect(&port, "Device");
        state.reset(new Tunables::CObjectState(nullptr));
        // The collection is built on a state that is already open. Both share this object, so a
        // test that sets it to Disposed makes later parameter accesses fail, and setting it back
        // to Open revives them.
        state->setState(Tunables::EObjectState::Open);
        tunables.reset(new Tunables::CTunables(state));
        tunables->announceNodeMap(Tunables::ParameterPath::CameraDevice);
        // Attached under the same path that was announced just before. The collection gets a plain
        // pointer; the fixture stays the owner of the node map.
        tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, nodeMap.get());
    }
    ~Fixture()
    {
        // The fixture lets go of the collection while the state is still open and the node map and
        // port still exist, since members are destroyed after this body.
        tunables.reset();
        state->setState(Tunables::EObjectState::Disposed);
    }

    // 256 bytes, addresses 0x00 to 0xFF: 16 bytes at 0xF0 just fit, 8 bytes at 0xFC do not.
    // Declared before the node map that is connected to it, and so destroyed after it.
    GenApi::CMemoryPort port{0x100};
    std::unique_ptr<GenApi::INodeMap> nodeMap;
    QSharedPointer<Tunables::CObjectState> state;
    QSharedPointer<Tunables::CTunables> tunables;
};

// Runs the event loop until pred is true or the time-out passed.
template <typename Pred>
bool waitFor(Pred pred, int timeoutMs = 2000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // handling an event, and one fulfilled by the last round of events still counts even if the
    // time has run out.
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // The 5 ms limit how long one round goes on taking events, so the condition is looked at
        // again soon. A single slow handler is not interrupted and can carry the wait past the
        // time-out.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace TestDevice
