// Where registers live (every address term), which Port a nameless Connect
// takes, the limits of single-precision float registers, and lists of valid
// values: the cases real cameras' descriptions rely on.
#include "TestXml.h"

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <cfloat>

using namespace GenApi;
using namespace GenICam;

namespace {

// Every 4-byte word of the memory holds its own address plus 0x1000.
void FillWithAddresses(CMemoryPort& port, int64_t size)
{
    // The bound leaves out a last partial word. Reading address 0x80 thus yields 0x1080, so a
    // register's value shows which address it was read from.
    for (int64_t a = 0; a + 4 <= size; a += 4) {
        const uint32_t v = static_cast<uint32_t>(a + 0x1000);
        port.Poke(a, &v, 4);
    }
}

// Builds a 4-byte register whose address elements are supplied by the caller; placement is
// inserted as raw XML.
std::string IntReg(const std::string& name, const std::string& placement, const char* port = "Device")
{
    return "<IntReg Name=\"" + name + "\">" + placement + "<Length>4</Length><AccessMode>RW</AccessMode><pPort>" + port
        + "</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>\n";
}

// Nodes that the placements refer to by name through pVariable, pAddress, pIndex and pOffset.
const char* const kAddressParts = R"(
  <Integer Name="Base"><Value>0x40</Value></Integer>
  <Integer Name="Two"><Value>2</Value></Integer>
  <Integer Name="Three"><Value>3</Value></Integer>
  <Integer Name="Eight"><Value>8</Value></Integer>
)";

} // namespace

// Each row describes one register by a mix of address elements, whose sum must be the address
// given. The row with all three kinds adds 0x4, Base 0x40 and 8 to get 0x4C.
TEST(RegisterAddress, EveryAddressTermCounts)
{
    struct Row
    {
        const char* what;
        std::string placement;
        // Expected byte address. A pIndex adds its node's value times the offset: 0x100 + 2 * 8 +
        // 3 * 0x40 = 0x1D0. Without an offset the register length of 4 is the step, so 3 gives
        // 0x10C. In the wrapping row twice 0x7FFFFFFFFFFFFFFF is -2 in 64 bits, and adding 0x16
        // gives 0x14.
        int64_t address;
    } rows[] = {
        {"embedded IntSwissKnife",
         "<IntSwissKnife Name=\"K1\"><pVariable Name=\"B\">Base</pVariable>"
         "<Formula>B * 2</Formula></IntSwissKnife>",
         0x80},
        {"Address plus embedded IntSwissKnife",
         "<Address>0x10</Address><IntSwissKnife Name=\"K2\"><Formula>0x20</Formula></IntSwissKnife>", 0x30},
        {"Address, pAddress and embedded IntSwissKnife",
         "<Address>0x4</Address><pAddress>Base</pAddress><IntSwissKnife Name=\"K3\"><Formula>8</Formula>"
         "</IntSwissKnife>",
         0x4C},
        {"two pIndex with offsets",
         "<Address>0x100</Address><pIndex Offset=\"8\">Two</pIndex><pIndex Offset=\"0x40\">Three</pIndex>",
         0x100 + 2 * 8 + 3 * 0x40},
        {"pIndex without offset steps by the length", "<Address>0x100</Address><pIndex>Three</pIndex>", 0x10C},
        {"pIndex with pOffset", "<Address>0x100</Address><pIndex pOffset=\"Eight\">Two</pIndex>", 0x110},
        {"Address terms wrap as the device's values do",
         "<Address>0x7FFFFFFFFFFFFFFF</Address><Address>0x7FFFFFFFFFFFFFFF</Address><Address>0x16</Address>", 0x14},
    };
    std::string nodes = kAddressParts;
    // All rows share one map, with the row number in the register's name, so embedded knives need
    // distinct names as well.
    for (size_t i = 0; i < std::size(rows); ++i)
        nodes += IntReg("R" + std::to_string(i), rows[i].placement);
    auto map = CreateNodeMapFromXml(Describe(nodes));
    CMemoryPort port(0x400);
    FillWithAddresses(port, 0x400);
    ASSERT_TRUE(map->Connect(&port));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const std::string name = "R" + std::to_string(i);
        EXPECT_EQ(CIntegerPtr(map->GetNode(name.c_str()))->GetValue(), rows[i].address + 0x1000) << rows[i].what;
    }

    // The embedded knife is a node of its own, and writes land where reads come from.
    EXPECT_EQ(CIntegerPtr(map->GetNode("K1"))->GetValue(), 0x80);
    // R3 is the row with two indexes; the Peek below checks the same address in the memory itself,
    // without going through the node map.
    CIntegerPtr(map->GetNode("R3"))->SetValue(77);
    uint32_t written = 0;
    port.Peek(0x100 + 2 * 8 + 3 * 0x40, &written, 4);
    EXPECT_EQ(written, 77u);
}

// The knife and the address belong to the StructReg, and each entry must use their sum, 0x20 + 0x4
// = 0x24, for its own bits.
TEST(RegisterAddress, StructEntriesShareTheEmbeddedKnife)
{
    auto map = CreateNodeMapFromXml(Describe(R"(
      <StructReg Comment="Inquiry">
        <IntSwissKnife Name="InquiryBase"><Formula>0x20</Formula></IntSwissKnife>
        <Address>0x4</Address><Length>4</Length><AccessMode>RO</AccessMode><pPort>Device</pPort>
        <Endianess>LittleEndian</Endianess>
        <StructEntry Name="LowBit"><Bit>0</Bit></StructEntry>
        <StructEntry Name="HighByte"><LSB>24</LSB><MSB>31</MSB></StructEntry>
      </StructReg>)"));
    CMemoryPort port(0x100);
    // Bit 0 is set for LowBit, and bits 24 to 31 hold 0xA5 for HighByte, so the two entries cannot
    // be confused.
    const uint32_t word = 0xA5000001;
    port.Poke(0x24, &word, 4);
    ASSERT_TRUE(map->Connect(&port));
    EXPECT_EQ(CIntegerPtr(map->GetNode("LowBit"))->GetValue(), 1);
    EXPECT_EQ(CIntegerPtr(map->GetNode("HighByte"))->GetValue(), 0xA5);
}

// Connecting without a port name must pick a port called Device wherever it is listed, else the
// first that is neither a chunk nor an event port, else a chunk port if that is all there is.
TEST(Connect, WithoutANameTakesTheDevicePort)
{
    const std::string chunk = "<Port Name=\"ChunkPort\"><ChunkID>4711</ChunkID></Port>";
    const std::string event = "<Port Name=\"EventPort\"><EventID>9001</EventID></Port>";
    struct Row
    {
        const char* what;
        std::string ports;
        const char* expected; // the Port that gets the device's registers
    } rows[] = {
        {"chunk port first, Device last", chunk + event + "<Port Name=\"Device\"/>", "Device"},
        {"Device named, listed before a plain port", "<Port Name=\"Other\"/><Port Name=\"Device\"/>", "Device"},
        {"no Device: the first port that is neither", chunk + event + "<Port Name=\"TLPort\"/>", "TLPort"},
        {"only a chunk port", chunk, "ChunkPort"},
    };
    for (const Row& r : rows) {
        std::string nodes;
        // Adds one register for each port the row declares. Searching for the name with its quotes
        // matches only a complete attribute value.
        for (const char* port : {"Device", "ChunkPort", "EventPort", "TLPort", "Other"})
            if (r.ports.find("\"" + std::string(port) + "\"") != std::string::npos)
                nodes += IntReg(std::string("On") + port, "<Address>0x8</Address>", port);
        auto map = CreateNodeMapFromXml(Describe(nodes, "TestModel", r.ports));
        CMemoryPort port(0x40);
        FillWithAddresses(port, 0x40);
        ASSERT_TRUE(map->Connect(&port)) << r.what;
        NodeList_t all;
        map->GetNodes(all);
        for (INode* node : all) {
            // Other nodes are in the list too; the prefix On marks the registers under test, and
            // the rest of the name is the port.
            const std::string name = node->GetName().c_str();
            if (name.rfind("On", 0) != 0)
                continue;
            const bool expected = name == std::string("On") + r.expected;
            // A register on a port that was not connected must not be available, which shows that
            // one port alone received the connection.
            EXPECT_EQ(IsAvailable(node->GetAccessMode()), expected) << r.what << ": " << name;
            if (expected) {
                // The register sits at 0x8, so the filled memory returns 0x1008.
                EXPECT_EQ(CIntegerPtr(node)->GetValue(), 0x1008) << r.what;
            }
        }
    }
    // A description without any port leaves nothing to connect, and Connect must say so by
    // returning false.
    auto none = CreateNodeMapFromXml(Describe("<Integer Name=\"I\"><Value>1</Value></Integer>", "TestModel", ""));
    CMemoryPort port(4);
    EXPECT_FALSE(none->Connect(&port));
}

// A 4-byte register holds a single-precision value, so 1e39 lies beyond its FLT_MAX of about
// 3.4e38, while an 8-byte register takes it.
TEST(FloatReg, LimitsFollowTheRegisterLength)
{
    struct Row
    {
        int length;
        const char* max; // explicit <Max>, or none
        // What GetMax must report. With an explicit Max of 1e40 that figure is reported as it
        // stands, yet 1e39 is still refused for 4 bytes.
        double naturalMax;
        bool accepts1e39;
    } rows[] = {
        {4, nullptr, FLT_MAX, false},
        {4, "1e40", 1e40, false}, // the description's limit cannot widen the register
        {8, nullptr, DBL_MAX, true},
    };
    for (const Row& r : rows) {
        const std::string max = r.max ? std::string("<Max>") + r.max + "</Max>" : std::string();
        auto map =
            CreateNodeMapFromXml(Describe("<FloatReg Name=\"F\"><Address>0</Address><Length>" + std::to_string(r.length)
                                          + "</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>"
                                            "<Endianess>LittleEndian</Endianess>"
                                          + max + "</FloatReg>"));
        CMemoryPort port(8);
        ASSERT_TRUE(map->Connect(&port));
        CFloatPtr f(map->GetNode("F"));
        const std::string what = std::to_string(r.length) + " bytes" + (r.max ? ", explicit max" : "");
        EXPECT_EQ(f->GetMax(), r.naturalMax) << what;
        if (!r.max) {
            EXPECT_EQ(f->GetMin(), -r.naturalMax) << what;
        }
        // Puts a known value in the register, one that single precision holds exactly, so the
        // check after the refused writes can compare for equality.
        f->SetValue(1.5);
        if (r.accepts1e39) {
            f->SetValue(1e39);
            EXPECT_EQ(f->GetValue(), 1e39) << what;
        } else {
            EXPECT_THROW(f->SetValue(1e39), OutOfRangeException) << what;
            EXPECT_THROW(f->SetValue(-1e39), OutOfRangeException) << what;
            // The second argument bypasses the cache, so the comparison is with the memory and not
            // with a remembered value.
            EXPECT_EQ(f->GetValue(true, true), 1.5) << what << ": the refused value must not reach the device";
            // The largest representable value itself must still be accepted.
            f->SetValue(FLT_MAX);
            EXPECT_EQ(f->GetValue(), FLT_MAX) << what;
        }
    }
}

// A valid value set restricts writes in addition to the minimum and maximum, and a node that
// forwards through pValue takes over both.
TEST(ValidValues, ListsAreBoundedByTheLimitsAndCheckedOnWrite)
{
    auto map = CreateNodeMapFromXml(Describe(R"(
      <Integer Name="Binning"><pValue>BinningReg</pValue><Min>2</Min><Max>8</Max>
        <ValidValueSet>16;1;4;2;8</ValidValueSet></Integer>
      <IntReg Name="BinningReg"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode>
        <pPort>Device</pPort></IntReg>
      <Integer Name="BinningAlias"><pValue>Binning</pValue></Integer>
      <Integer Name="Plain"><Value>0</Value><Min>0</Min><Max>10</Max><Inc>2</Inc></Integer>
      <Float Name="Ratio"><Value>1.0</Value><ValidValueSet>0.5;1.0;2.5</ValidValueSet></Float>
      <Float Name="Free"><Value>1.0</Value></Float>)"));
    CMemoryPort port(8);
    ASSERT_TRUE(map->Connect(&port));

    CIntegerPtr binning(map->GetNode("Binning"));
    EXPECT_EQ(binning->GetIncMode(), listIncrement);
    // The set is written as 16;1;4;2;8 but comes back ascending, without 1 and 16, which lie
    // outside the limits 2 to 8.
    EXPECT_EQ(binning->GetListOfValidValues(), (int64_autovector_t{2, 4, 8}));
    // Passing false leaves the limits out, so the whole set is returned, still sorted.
    EXPECT_EQ(binning->GetListOfValidValues(false), (int64_autovector_t{1, 2, 4, 8, 16}));
    binning->SetValue(4);
    EXPECT_EQ(binning->GetValue(), 4);
    // 3 lies between the limits but is not in the set.
    EXPECT_THROW(binning->SetValue(3), OutOfRangeException);
    EXPECT_THROW(binning->SetValue(16), OutOfRangeException) << "in the set but above the maximum";

    CIntegerPtr alias(map->GetNode("BinningAlias"));
    EXPECT_EQ(alias->GetIncMode(), listIncrement) << "the list of the node behind pValue";
    EXPECT_EQ(alias->GetListOfValidValues(), (int64_autovector_t{2, 4, 8}));
    // The alias has neither limits nor a list of its own; 6 is within 2 to 8, so only the
    // inherited list can refuse it.
    EXPECT_THROW(alias->SetValue(6), OutOfRangeException);

    CIntegerPtr plain(map->GetNode("Plain"));
    // A plain Inc gives a fixed step, and the list then stays empty.
    EXPECT_EQ(plain->GetIncMode(), fixedIncrement);
    EXPECT_TRUE(plain->GetListOfValidValues().empty());

    CFloatPtr ratio(map->GetNode("Ratio"));
    EXPECT_EQ(ratio->GetIncMode(), listIncrement);
    EXPECT_EQ(ratio->GetListOfValidValues(), (double_autovector_t{0.5, 1.0, 2.5}));
    ratio->SetValue(2.5);
    // No limits are given for Ratio, so 2.0 is refused purely because the set lacks it.
    EXPECT_THROW(ratio->SetValue(2.0), OutOfRangeException);
    // A float with neither a set nor an increment reports no increment mode at all.
    EXPECT_EQ(CFloatPtr(map->GetNode("Free"))->GetIncMode(), noIncrement);
    EXPECT_TRUE(CFloatPtr(map->GetNode("Free"))->GetListOfValidValues().empty());
}
