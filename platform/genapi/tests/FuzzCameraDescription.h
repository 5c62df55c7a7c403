// A small camera for the fuzz targets that load feature streams and set
// typed values: an integer on a grid and one whose maximum follows it, a
// float behind a selector and one of four bytes with an increment, an
// enumeration with an unavailable entry (its register starts at a value no
// entry has, so that it cannot be read until it is set), a string, a
// boolean, a read-only value and a command. Its registers lie in a memory
// port of 256 bytes.
#pragma once

inline const char* FuzzCameraDescription()
{
    return R"(<RegisterDescription ModelName="Fuzz" VendorName="Fuzz" SchemaMajorVersion="1"
  SchemaMinorVersion="1"><Port Name="Device"/>
  <Category Name="Root"><pFeature>Width</pFeature><pFeature>OffsetX</pFeature><pFeature>GainSelector</pFeature>
    <pFeature>Gain</pFeature><pFeature>Label</pFeature><pFeature>Flag</pFeature><pFeature>PixelFormat</pFeature>
    <pFeature>ExposureTime</pFeature><pFeature>SensorWidth</pFeature><pFeature>TriggerSoftware</pFeature></Category>
  <Integer Name="Width"><pValue>WidthReg</pValue><Min>8</Min><Max>4096</Max><Inc>4</Inc><Streamable>Yes</Streamable>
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
  <StringReg Name="Label"><Address>0x60</Address><Length>16</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    <Streamable>Yes</Streamable></StringReg>
  <Boolean Name="Flag"><pValue>FlagReg</pValue><Streamable>Yes</Streamable></Boolean>
  <Enumeration Name="PixelFormat"><pValue>FormatReg</pValue><Streamable>Yes</Streamable>
    <EnumEntry Name="Mono8"><Value>1</Value></EnumEntry>
    <EnumEntry Name="Mono12"><pIsAvailable>Zero</pIsAvailable><Value>2</Value></EnumEntry>
    <EnumEntry Name="RGB8"><Value>3</Value></EnumEntry></Enumeration>
  <Integer Name="Zero"><Value>0</Value></Integer>
  <Float Name="ExposureTime"><pValue>ExposureReg</pValue><Min>10</Min><Max>1000000</Max><Inc>0.5</Inc>
    <Streamable>Yes</Streamable></Float>
  <FloatReg Name="ExposureReg"><Address>0x40</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort></FloatReg>
  <Integer Name="SensorWidth"><pValue>SensorReg</pValue><Min>0</Min><Max>100000</Max></Integer>
  <IntReg Name="SensorReg"><Address>0x10</Address><Length>4</Length><AccessMode>RO</AccessMode><pPort>Device</pPort>
  </IntReg>
  <Command Name="TriggerSoftware"><pValue>TriggerReg</pValue><CommandValue>1</CommandValue></Command>
  <IntReg Name="TriggerReg"><Address>0x14</Address><Length>4</Length><AccessMode>WO</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="WidthReg"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="SelReg"><Address>4</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="FlagReg"><Address>8</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="FormatReg"><Address>0xC</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
  <IntReg Name="OffsetXReg"><Address>0x18</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
  </IntReg>
</RegisterDescription>)";
}
