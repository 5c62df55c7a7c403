/*
 * Checks a node map against a small simulated camera whose registers lie in a memory port. The
 * tests drive features through their typed interfaces and compare the results with the raw bytes
 * in the port, so both the conversion and the address are covered. Values build on each other
 * within the first test: the width and pixel format set in one step enter the payload size
 * expected in the next, so its steps cannot be reordered freely. The second test looks at node
 * properties, imposed overrides and pointers that refer to no fitting node.
 */
#include "TestXml.h"

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace GenApi;
using namespace GenICam;

namespace {

// Builds a map from the nodes and connects it to its own memory. The port is declared before the
// map, so that it is destroyed after it.
struct Fixture
{
    explicit Fixture(const std::string& nodes, size_t memory = 256) : port(memory)
    {
        map = CreateNodeMapFromXml(Describe(nodes));
        EXPECT_TRUE(map->Connect(&port));
    }
    // Reports a missing node by name. A node of another type still gives an empty pointer, which
    // throws when it is used.
    template <class T>
    CPointer<T> Get(const char* name)
    {
        INode* node = map->GetNode(name);
        EXPECT_NE(node, nullptr) << name;
        return CPointer<T>(node);
    }
    // Copies the value in the host's byte order, which on a little-endian host fits the registers
    // marked LittleEndian but not HeightReg. It goes past the nodes, so the test fills the memory
    // before it reads a feature.
    void Poke32(int64_t address, uint32_t v) { port.Poke(address, &v, 4); }
    uint32_t Peek32(int64_t address)
    {
        uint32_t v = 0;
        port.Peek(address, &v, 4);
        return v;
    }
    CMemoryPort port;
    std::unique_ptr<INodeMap> map;
};

// Registers: width at 0, height at 4 (big-endian), pixel format at 8 and a signed 16-bit gain at
// 0xC. PayloadSize takes the bits per pixel from bits 16 to 23 of the format value: 0x01080001
// gives 8 and 0x01100007 gives 0x10 = 16. The converter multiplies by GainScale on the way to the
// register and divides on the way back.
const char* const kCamera = R"(
  <Category Name="Root"><pFeature>ImageFormat</pFeature><pFeature>Gain</pFeature></Category>
  <Category Name="ImageFormat">
    <pFeature>Width</pFeature><pFeature>Height</pFeature><pFeature>PixelFormat</pFeature>
    <pFeature>PayloadSize</pFeature>
  </Category>
  <Integer Name="Width" NameSpace="Standard">
    <ToolTip>Image width</ToolTip><DisplayName>Width of the image</DisplayName>
    <Visibility>Beginner</Visibility><Streamable>Yes</Streamable>
    <pValue>WidthReg</pValue><Min>16</Min><pMax>WidthMax</pMax><Inc>4</Inc><Unit>px</Unit>
  </Integer>
  <IntReg Name="WidthReg"><Address>0x0</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Integer Name="WidthMax"><Value>4096</Value></Integer>
  <Integer Name="Height"><pValue>HeightReg</pValue><Min>1</Min><Max>3000</Max><Streamable>Yes</Streamable></Integer>
  <IntReg Name="HeightReg"><Address>0x4</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>BigEndian</Endianess></IntReg>
  <Enumeration Name="PixelFormat"><Streamable>Yes</Streamable>
    <EnumEntry Name="Mono8"><Value>0x01080001</Value></EnumEntry>
    <EnumEntry Name="Mono16"><Value>0x01100007</Value></EnumEntry>
    <EnumEntry Name="RGB8"><pIsAvailable>ColorSensor</pIsAvailable><Value>0x02180014</Value></EnumEntry>
    <pValue>PixelFormatReg</pValue>
  </Enumeration>
  <IntReg Name="PixelFormatReg"><Address>0x8</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Boolean Name="ColorSensor"><Value>0</Value></Boolean>
  <IntSwissKnife Name="PayloadSize">
    <pVariable Name="W">Width</pVariable><pVariable Name="H">Height</pVariable>
    <pVariable Name="PF">PixelFormatReg</pVariable>
    <Formula>W * H * ((PF >> 16) &amp; 0xFF) / 8</Formula>
  </IntSwissKnife>
  <Float Name="Gain"><pValue>GainConv</pValue><Streamable>Yes</Streamable><Unit>dB</Unit></Float>
  <Converter Name="GainConv"><pVariable Name="K">GainScale</pVariable>
    <FormulaTo>FROM * K</FormulaTo><FormulaFrom>TO / K</FormulaFrom>
    <pValue>GainRaw</pValue><Slope>Increasing</Slope></Converter>
  <Float Name="GainScale"><Value>10.0</Value></Float>
  <IntReg Name="GainRaw"><Address>0xC</Address><Length>2</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Signed</Sign><Endianess>LittleEndian</Endianess></IntReg>
)";

} // namespace

TEST(NodeMap, ReadsWritesAndLimits)
{
    Fixture f(kCamera);
    f.Poke32(0, 640);
    const uint32_t heightBe = 0x000001E0; // 480, big-endian in the device
    // Written byte by byte, as Poke32 would use the host's order: 0x01E0 = 256 + 224 = 480.
    uint8_t be[4] = {0, 0, 1, 0xE0};
    f.port.Poke(4, be, 4);
    (void)heightBe;
    f.Poke32(8, 0x01080001);

    CIntegerPtr width = f.Get<IInteger>("Width");
    EXPECT_EQ(width->GetValue(), 640);
    EXPECT_EQ(width->GetMin(), 16);
    EXPECT_EQ(width->GetMax(), 4096);
    EXPECT_EQ(width->GetInc(), 4);
    EXPECT_EQ(width->GetUnit(), "px");
    EXPECT_EQ(CIntegerPtr(f.map->GetNode("Height"))->GetValue(), 480);
    EXPECT_EQ(CIntegerPtr(f.map->GetNode("PayloadSize"))->GetValue(), 640 * 480);

    width->SetValue(800);
    EXPECT_EQ(f.Peek32(0), 800u);
    // PayloadSize was read before, so this also shows that setting Width makes its dependents
    // compute anew.
    EXPECT_EQ(CIntegerPtr(f.map->GetNode("PayloadSize"))->GetValue(), 800 * 480);

    CEnumerationPtr pf = f.Get<IEnumeration>("PixelFormat");
    EXPECT_EQ(pf->ToString(), "Mono8");
    pf->FromString("Mono16");
    EXPECT_EQ(f.Peek32(8), 0x01100007u);
    EXPECT_EQ(CIntegerPtr(f.map->GetNode("PayloadSize"))->GetValue(), 800 * 480 * 2);
    // ColorSensor is 0, so the entry is not available and choosing it is refused. Once the flag is
    // true the entry reads as RO, not RW: an entry can be chosen but not itself written.
    EXPECT_EQ(f.map->GetNode("EnumEntry_PixelFormat_RGB8")->GetAccessMode(), NA);
    EXPECT_THROW(pf->FromString("RGB8"), AccessException);
    CBooleanPtr(f.map->GetNode("ColorSensor"))->SetValue(true);
    EXPECT_EQ(f.map->GetNode("EnumEntry_PixelFormat_RGB8")->GetAccessMode(), RO);
    pf->FromString("RGB8");
    StringList_t symbolics;
    pf->GetSymbolics(symbolics);
    EXPECT_EQ(symbolics.size(), 3u);

    CFloatPtr gain = f.Get<IFloat>("Gain");
    gain->SetValue(2.5);
    int16_t raw = 0;
    f.port.Peek(0xC, &raw, 2);
    // 2.5 * 10 = 25 in the raw register.
    EXPECT_EQ(raw, 25);
    EXPECT_DOUBLE_EQ(gain->GetValue(), 2.5);
    // The limits come from the signed 16-bit register through the converter: -32768 / 10 and 32767
    // / 10.
    EXPECT_DOUBLE_EQ(gain->GetMin(), -3276.8);
    EXPECT_DOUBLE_EQ(gain->GetMax(), 3276.7);
}

TEST(NodeMap, NodeProperties)
{
    Fixture f(kCamera);
    INode* width = f.map->GetNode("Width");
    EXPECT_EQ(width->GetToolTip(), "Image width");
    EXPECT_EQ(width->GetDisplayName(), "Width of the image");
    EXPECT_EQ(width->GetNameSpace(), Standard);
    EXPECT_EQ(width->GetPrincipalInterfaceType(), intfIInteger);
    // Width is reached from Root through the ImageFormat category; WidthReg is named only by
    // pValue, which does not make it a feature.
    EXPECT_TRUE(width->IsFeature());
    EXPECT_FALSE(f.map->GetNode("WidthReg")->IsFeature());
    EXPECT_TRUE(width->IsStreamable());
    NodeList_t children;
    f.map->GetNode("ImageFormat")->GetChildren(children);
    // Asserted, not just expected, since the next line indexes the list. Children come in the
    // order of the pFeature entries.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0]->GetName(), "Width");
    gcstring value, attribute;
    EXPECT_TRUE(width->GetProperty("pValue", value, attribute));
    EXPECT_EQ(value, "WidthReg");
    // Imposed values override what the description gives: Width was writable and had the
    // visibility Beginner.
    width->ImposeAccessMode(RO);
    EXPECT_EQ(width->GetAccessMode(), RO);
    width->ImposeVisibility(Guru);
    EXPECT_EQ(width->GetVisibility(), Guru);
    EXPECT_EQ(f.map->GetNode("Nope"), nullptr);
    // Making a pointer from a null node is allowed; the exception comes at the first use.
    CIntegerPtr none = f.map->GetNode("Nope");
    try {
        none->GetValue();
        FAIL();
    } catch (const LogicalErrorException& e) {
        EXPECT_STREQ(e.GetDescription(), "NULL pointer dereferenced");
    }
    // The node exists but is an enumeration, so the integer pointer stays empty and IsValid tells
    // so without throwing.
    CIntegerPtr wrongType = f.map->GetNode("PixelFormat");
    EXPECT_FALSE(wrongType.IsValid());
}
