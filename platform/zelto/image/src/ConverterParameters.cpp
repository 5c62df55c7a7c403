/*
 * Keeps the converter's settings as bytes in one memory port, reachable by two routes: Store and
 * Load move a whole ConverterParameters in and out, and a GenApi node map built from an embedded
 * XML description works on the same registers. Because the node map can change registers between a
 * Store and the next Load, Load bounds or replaces what it finds. Store, in turn, tells an
 * existing node map to forget its cached values. The register offsets, the XML addresses and the
 * limits in Load describe the same block and have to change together.
 */
#include "ConverterParameters.h"

#include <GenApi/NodeMapFactory.h>

#include <cstring>

namespace Zelto {
namespace Internal {

namespace {

// Register block, little-endian.
enum Offset : int64_t
{
    // Each offset equals the Address of the matching register in the XML below. Moving one without
    // the other would make the typed route and the node map read different bytes.
    OutputPixelFormat = 0,
    OutputPaddingX = 4,
    OutputBitAlignment = 8,
    InconvertibleEdgeHandling = 12,
    MonoConversionMethod = 16,
    AdditionalLeftShift = 20,
    OutputOrientation = 24,
    // Starts at 32 rather than 28, so the 8-byte double lies on a multiple of 8; bytes 28 to 31
    // belong to no register.
    Gamma = 32,
    // The end of the last register, 32 + 8 = 40, and the size given to the memory port.
    BlockSize = 40,
};

// The entry values and the Min and Max limits here are repeated as plain numbers in Load, for
// example 1048576 for the padding, 15 for the shift and 0.1 to 10 for gamma. A new entry or a
// wider range has no effect on conversions until Load accepts it too.
const char* const kDescription = R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="ImageFormatConverter" VendorName="Zelto" ToolTip="Pixel format converter"
  StandardNameSpace="None" SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0"
  MajorVersion="1" MinorVersion="0" SubMinorVersion="0" ProductGuid="6f1d2c59-7a0e-4b8e-9a55-3c1f0e2b7d41"
  VersionGuid="0c9b8a7e-2f4d-4e61-b3a2-9d5c6e7f8a10" xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Port Name="Device"/>
  <Category Name="Root"><pFeature>ImageFormatConverter</pFeature></Category>
  <Category Name="ImageFormatConverter">
    <DisplayName>Image Format Converter</DisplayName>
    <pFeature>OutputPixelFormat</pFeature><pFeature>OutputBitAlignment</pFeature>
    <pFeature>AdditionalLeftShift</pFeature><pFeature>MonoConversionMethod</pFeature><pFeature>Gamma</pFeature>
    <pFeature>InconvertibleEdgeHandling</pFeature><pFeature>OutputOrientation</pFeature>
    <pFeature>OutputPaddingX</pFeature>
  </Category>
  <Enumeration Name="OutputPixelFormat">
    <ToolTip>Pixel format of the converted images.</ToolTip><DisplayName>Output Pixel Format</DisplayName>
    <EnumEntry Name="Mono8"><Value>0x01080001</Value></EnumEntry>
    <EnumEntry Name="Mono16"><Value>0x01100007</Value></EnumEntry>
    <EnumEntry Name="RGB8"><Value>0x02180014</Value></EnumEntry>
    <EnumEntry Name="BGR8"><Value>0x02180015</Value></EnumEntry>
    <EnumEntry Name="RGBa8"><Value>0x02200016</Value></EnumEntry>
    <EnumEntry Name="BGRa8"><Value>0x02200017</Value></EnumEntry>
    <EnumEntry Name="RGB16"><Value>0x02300033</Value></EnumEntry>
    <pValue>OutputPixelFormatReg</pValue>
  </Enumeration>
  <IntReg Name="OutputPixelFormatReg"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Integer Name="OutputPaddingX">
    <ToolTip>Bytes added after each row of a converted image.</ToolTip><DisplayName>Output Padding X</DisplayName>
    <Visibility>Guru</Visibility><pValue>OutputPaddingXReg</pValue><Min>0</Min><Max>1048576</Max><Unit>B</Unit>
  </Integer>
  <IntReg Name="OutputPaddingXReg"><Address>4</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Enumeration Name="OutputBitAlignment">
    <ToolTip>Placement of the significant bits in 16-bit output samples.</ToolTip>
    <DisplayName>Output Bit Alignment</DisplayName><Visibility>Expert</Visibility>
    <EnumEntry Name="LsbAligned"><Value>0</Value></EnumEntry>
    <EnumEntry Name="MsbAligned"><Value>1</Value></EnumEntry>
    <pValue>OutputBitAlignmentReg</pValue>
  </Enumeration>
  <IntReg Name="OutputBitAlignmentReg"><Address>8</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Enumeration Name="InconvertibleEdgeHandling">
    <ToolTip>What demosaicing does with the outer pixels, which lack neighbours.</ToolTip>
    <DisplayName>Inconvertible Edge Handling</DisplayName><Visibility>Expert</Visibility>
    <EnumEntry Name="SetZero"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Extend"><Value>1</Value></EnumEntry>
    <pValue>InconvertibleEdgeHandlingReg</pValue>
  </Enumeration>
  <IntReg Name="InconvertibleEdgeHandlingReg"><Address>12</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Enumeration Name="MonoConversionMethod">
    <ToolTip>How samples of another depth become 8-bit samples.</ToolTip>
    <DisplayName>Mono Conversion Method</DisplayName><Visibility>Expert</Visibility>
    <EnumEntry Name="Truncate"><Value>0</Value></EnumEntry>
    <EnumEntry Name="Gamma"><Value>1</Value></EnumEntry>
    <pValue>MonoConversionMethodReg</pValue>
  </Enumeration>
  <IntReg Name="MonoConversionMethodReg"><Address>16</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Integer Name="AdditionalLeftShift">
    <ToolTip>Extra shift of LSB-aligned 16-bit output samples.</ToolTip>
    <DisplayName>Additional Left Shift</DisplayName><Visibility>Guru</Visibility>
    <pValue>AdditionalLeftShiftReg</pValue><Min>0</Min><Max>15</Max>
  </Integer>
  <IntReg Name="AdditionalLeftShiftReg"><Address>20</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Enumeration Name="OutputOrientation">
    <ToolTip>Row order of the converted images.</ToolTip><DisplayName>Output Orientation</DisplayName>
    <Visibility>Expert</Visibility>
    <EnumEntry Name="Unchanged"><Value>0</Value></EnumEntry>
    <EnumEntry Name="TopDown"><Value>1</Value></EnumEntry>
    <EnumEntry Name="BottomUp"><Value>2</Value></EnumEntry>
    <pValue>OutputOrientationReg</pValue>
  </Enumeration>
  <IntReg Name="OutputOrientationReg"><Address>24</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Float Name="Gamma">
    <ToolTip>Gamma of the Gamma mono conversion method.</ToolTip><DisplayName>Gamma</DisplayName>
    <Visibility>Expert</Visibility><pValue>GammaReg</pValue><Min>0.1</Min><Max>10</Max>
  </Float>
  <FloatReg Name="GammaReg"><Address>32</Address><Length>8</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Endianess>LittleEndian</Endianess></FloatReg>
</RegisterDescription>
)";

// Assembles the value byte by byte, lowest address first: the bytes 14 00 18 02 give 0x02180014,
// the RGB8 entry of the description.
uint32_t read32(const GenApi::CMemoryPort& port, int64_t at)
{
    uint8_t b[4];
    port.Peek(at, b, 4);
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

// The inverse of read32: the lowest byte goes to the lowest address, as the LittleEndian registers
// of the description expect.
void write32(GenApi::CMemoryPort& port, int64_t at, uint32_t v)
{
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    port.Poke(at, b, 4);
}

// The host is little-endian, as the register block.
double readDouble(const GenApi::CMemoryPort& port, int64_t at)
{
    double v = 0;
    port.Peek(at, &v, sizeof v);
    return v;
}

} // namespace

// Writes the defaults at once, so that the registers hold usable settings before the first Load or
// node map access. No node map exists yet, so Store has nothing to invalidate.
CConverterParameters::CConverterParameters() : m_port(BlockSize) { Store(ConverterParameters()); }

// Members are destroyed in reverse order of declaration, so the node map goes before the port it
// is connected to. Keep m_port declared ahead of m_map.
CConverterParameters::~CConverterParameters() = default;

// Reads register by register and never throws for an odd value: numbers are clamped, choices fall
// back to one of the known ones.
ConverterParameters CConverterParameters::Load() const
{
    ConverterParameters p;
    const ConverterParameters defaults;
    const auto type = static_cast<EPixelType>(read32(m_port, OutputPixelFormat));
    // A format the converter cannot produce is replaced by the default, BGRA8packed.
    p.outputType = CImageFormatConverter::IsSupportedOutputFormat(type) ? type : defaults.outputType;
    // 1u << 20 is 1048576, the Max of OutputPaddingX in the description; a larger register value
    // is cut to it.
    p.outputPaddingX = std::min<size_t>(read32(m_port, OutputPaddingX), 1u << 20);
    // Two-way choices need no default: here, as for the edges below, 0 picks the first entry and
    // every other value the second.
    p.alignment =
        read32(m_port, OutputBitAlignment) == 0 ? OutputBitAlignment_LsbAligned : OutputBitAlignment_MsbAligned;
    p.edges = read32(m_port, InconvertibleEdgeHandling) == 0 ? InconvertibleEdgeHandling_SetZero
                                                             : InconvertibleEdgeHandling_Extend;
    // Tested the other way round from the two above: only 1 selects Gamma, so an unknown number
    // ends as Truncate.
    p.monoMethod =
        read32(m_port, MonoConversionMethod) == 1 ? MonoConversionMethod_Gamma : MonoConversionMethod_Truncate;
    p.leftShift = std::min<uint32_t>(read32(m_port, AdditionalLeftShift), 15);
    const uint32_t orientation = read32(m_port, OutputOrientation);
    // The cast is made only for 0 to 2, the three entries of the description; 3, for instance,
    // gives the default, Unchanged.
    p.orientation = orientation <= 2 ? static_cast<EOutputOrientation>(orientation) : defaults.orientation;
    const double gamma = readDouble(m_port, Gamma);
    // A NaN fails both comparisons and so also becomes the default 1.0; testing for values outside
    // the range instead would let it through.
    p.gamma = gamma >= 0.1 && gamma <= 10.0 ? gamma : defaults.gamma;
    return p;
}

// Writes the values unchecked, narrowing the padding to 32 bits. Enumerators are stored as their
// numbers, so they have to match the entry values in the description and the numbers Load tests
// for.
void CConverterParameters::Store(const ConverterParameters& p)
{
    write32(m_port, OutputPixelFormat, static_cast<uint32_t>(p.outputType));
    write32(m_port, OutputPaddingX, static_cast<uint32_t>(p.outputPaddingX));
    write32(m_port, OutputBitAlignment, static_cast<uint32_t>(p.alignment));
    write32(m_port, InconvertibleEdgeHandling, static_cast<uint32_t>(p.edges));
    write32(m_port, MonoConversionMethod, static_cast<uint32_t>(p.monoMethod));
    write32(m_port, AdditionalLeftShift, p.leftShift);
    write32(m_port, OutputOrientation, static_cast<uint32_t>(p.orientation));
    m_port.Poke(Gamma, &p.gamma, sizeof p.gamma);
    // Comes after the last register write: invalidated earlier, a node could be read in between
    // and cache an old value again. The lock keeps m_map from being created by NodeMap while it is
    // looked at here.
    std::lock_guard<std::mutex> lock(m_mapMutex);
    if (m_map)
        m_map->InvalidateNodes();
}

// The lock makes concurrent first calls build one map only. The map is never replaced afterwards,
// so the returned reference stays valid as long as this object lives.
GenApi::INodeMap& CConverterParameters::NodeMap()
{
    std::lock_guard<std::mutex> lock(m_mapMutex);
    if (!m_map) {
        m_map = GenApi::CreateNodeMapFromXml(kDescription, "ImageFormatConverter");
        // The map keeps using this port through the pointer, which ties it to this object's
        // address. From here on, node writes land in the registers that Load reads.
        m_map->Connect(&m_port);
    }
    return *m_map;
}

} // namespace Internal
} // namespace Zelto
