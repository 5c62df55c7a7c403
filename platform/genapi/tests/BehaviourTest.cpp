// Callbacks, cache invalidation, polling and bad input.
#include "TestXml.h"

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace GenApi;
using namespace GenICam;

namespace {

// Runs a node map against a port that is plain memory and checks what a user of the map can see:
// values, callbacks, limits, exceptions and the number of device reads. Poke and Peek reach the
// memory behind the map's back, which is how the tests tell a cached value from a fresh one. Tests
// that share this description get it through BehaviourMap, the others build their own XML and load
// it with CreateNodeMapFromXml. Here Width and LowByte share address 0, and Payload depends on
// Width and Height, so one write has several nodes to reach.
const char* const kNodes = R"(
  <IntReg Name="Width"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <IntReg Name="Height"><Address>4</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <IntSwissKnife Name="Payload"><pVariable Name="W">Width</pVariable><pVariable Name="H">Height</pVariable>
    <Formula>W*H</Formula></IntSwissKnife>
  <MaskedIntReg Name="LowByte"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <pPort>Device</pPort><LSB>0</LSB><MSB>7</MSB><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></MaskedIntReg>
  <IntReg Name="Status"><Address>8</Address><Length>4</Length><AccessMode>RO</AccessMode>
    <pPort>Device</pPort><PollingTime>100</PollingTime></IntReg>
  <IntReg Name="Volatile"><Address>12</Address><Length>4</Length><AccessMode>RO</AccessMode>
    <pPort>Device</pPort><Cachable>NoCache</Cachable></IntReg>
  <IntSwissKnife Name="Twice"><pVariable Name="V">Volatile</pVariable><Formula>V*2</Formula></IntSwissKnife>
  <Integer Name="Limited"><Value>5</Value><Min>0</Min><Max>10</Max><Inc>5</Inc></Integer>
  <IntReg Name="ReadOnly"><Address>16</Address><Length>4</Length><AccessMode>RO</AccessMode><pPort>Device</pPort></IntReg>
  <Command Name="Start"><pValue>StartReg</pValue><CommandValue>1</CommandValue></Command>
  <IntReg Name="StartReg"><Address>20</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
)";

struct Counter
{
    std::map<std::string, int> calls;
    // Counts by node name, so one Counter can serve several nodes. Looking up a name that never
    // fired creates it with 0, which is what the tests expecting no call compare against.
    void OnChange(INode* node) { ++calls[node->GetName().c_str()]; }
};

struct BehaviourMap
{
    // 64 bytes are enough for the registers above: the last one, StartReg, ends at byte 24.
    BehaviourMap() : port(64)
    {
        map = CreateNodeMapFromXml(Describe(kNodes));
        map->Connect(&port);
    }
    // The smart pointer is gone when this returns; the reference stays good because it refers to
    // the node itself, which lives as long as the map.
    IInteger& Int(const char* name) { return *CIntegerPtr(map->GetNode(name)); }
    // Declared before the map so that it is destroyed after it: the map keeps using the port it
    // was connected to.
    CMemoryPort port;
    std::unique_ptr<INodeMap> map;
};

} // namespace

TEST(Callbacks, WriteFiresTheNodeAndItsReadersOnce)
{
    BehaviourMap f;
    Counter counter;
    const CallbackHandleType hWidth = Register(f.map->GetNode("Width"), counter, &Counter::OnChange);
    const CallbackHandleType hPayload = Register(f.map->GetNode("Payload"), counter, &Counter::OnChange);
    Register(f.map->GetNode("Height"), counter, &Counter::OnChange);

    // Payload reads Width through its formula and so fires too, once. Height is the other input of
    // that formula, but nothing about it changes, so its count stays 0.
    f.Int("Width").SetValue(10);
    EXPECT_EQ(counter.calls["Width"], 1);
    EXPECT_EQ(counter.calls["Payload"], 1);
    EXPECT_EQ(counter.calls["Height"], 0);

    // A handle works once: the second try finds nothing and returns false. Payload is deregistered
    // through its node instead, so both ways of removing a callback are covered before the next
    // write checks that neither fires.
    EXPECT_TRUE(Deregister(hWidth));
    EXPECT_FALSE(Deregister(hWidth));
    EXPECT_TRUE(f.map->GetNode("Payload")->DeregisterCallback(hPayload));
    f.Int("Width").SetValue(11);
    EXPECT_EQ(counter.calls["Width"], 1);
    EXPECT_EQ(counter.calls["Payload"], 1);
}

TEST(Callbacks, CallbacksRunInsideTheLockOnTheWritersThread)
{
    BehaviourMap f;
    bool lockedElsewhere = true;
    Register(f.map->GetNode("Payload"), [&](INode*) {
        // The writer holds the map's lock: another thread cannot take it.
        std::thread probe([&] {
            // Has to be TryLock: the callback waits for this thread below, so a blocking Lock
            // would leave the two waiting for each other.
            lockedElsewhere = !f.map->GetLock().TryLock();
            // If the lock was free after all, the probe gives it back before it ends; otherwise
            // the map would stay locked by a finished thread.
            if (!lockedElsewhere)
                f.map->GetLock().Unlock();
        });
        // Joins inside the callback, because the probe only means something while the writer is
        // still in SetValue.
        probe.join();
    });
    f.Int("Height").SetValue(3);
    EXPECT_TRUE(lockedElsewhere);
}

TEST(Cache, WritesInvalidateDependentsAndOverlappingRegisters)
{
    BehaviourMap f;
    // 0x1234 makes the masked view easy to check: LowByte covers bits 0 to 7 of the same four
    // bytes and must read 0x34.
    f.Int("Width").SetValue(0x1234);
    f.Int("Height").SetValue(2);
    EXPECT_EQ(f.Int("Payload").GetValue(), 0x1234 * 2);
    EXPECT_EQ(f.Int("LowByte").GetValue(), 0x34);

    // Taken after Payload has been read once, so Width and Height are in the cache by now and the
    // ten reads below have no reason to reach the port.
    const uint64_t reads = f.port.ReadCount();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.Int("Payload").GetValue(), 0x1234 * 2);
    EXPECT_EQ(f.port.ReadCount(), reads) << "cached values must not touch the device";

    // A write through the masked register changes the register Width reads.
    f.Int("LowByte").SetValue(0x56);
    // Writing 0x56 to bits 0 to 7 keeps the upper bits, so 0x1234 becomes 0x1256. Width's cached
    // value has to be dropped although Width was not the node written, and Payload's along with
    // it.
    EXPECT_EQ(f.Int("Width").GetValue(), 0x1256);
    EXPECT_EQ(f.Int("Payload").GetValue(), 0x1256 * 2);

    // Non-cachable registers are read every time, and so are their readers.
    uint32_t v = 21;
    // Nothing tells the map about this change or the next one. Twice follows from 21 * 2 = 42 to 5
    // * 2 = 10 only if its own result is not cached either.
    f.port.Poke(12, &v, 4);
    EXPECT_EQ(f.Int("Twice").GetValue(), 42);
    v = 5;
    f.port.Poke(12, &v, 4);
    EXPECT_EQ(f.Int("Twice").GetValue(), 10);

    // Changes behind the map's back show after InvalidateNodes.
    v = 7;
    f.port.Poke(0, &v, 4);
    EXPECT_EQ(f.Int("Width").GetValue(), 0x1256);
    // The second argument asks to bypass the cache, so this read gets the 7 from the device while
    // the plain read just before still gives the cached 0x1256.
    EXPECT_EQ(f.Int("Width").GetValue(false, true), 7);
    f.map->InvalidateNodes();
    // Height is still 2, so the formula gives 7 * 2 = 14.
    EXPECT_EQ(f.Int("Payload").GetValue(), 14);
}

// Many registers of mixed lengths, nested and crossing, on two ports, with one
// register placed by a node and one sized by a node: each write notifies the
// writer and then exactly the registers sharing a byte with it on its port (and
// the node-placed one, whose place is not known without reading), in
// description order.
TEST(Cache, WritesNotifyExactlyTheOverlappingRegistersInDescriptionOrder)
{
    // The test's own model of one register, kept beside the XML so that the overlaps can be worked
    // out independently of the map.
    struct Reg
    {
        std::string name;
        int64_t address, length;
        bool second, placedByNode;
    };
    std::vector<Reg> regs;
    // A fixed seed gives the same layout on every run, so a failure can be repeated. The generator
    // wraps in 32 bits, and the shift drops its low bits, which repeat after short periods.
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    std::string xml = "<Integer Name=\"Where\"><Value>40</Value></Integer><Integer Name=\"Size\"><Value>12</Value>"
                      "</Integer>\n";
    for (int i = 0; i < 300; ++i) {
        // Values in braces are evaluated from left to right, so the address is drawn before the
        // port and the layout stays reproducible. About one register in five lands on the second
        // port.
        Reg r{"R" + std::to_string(i), next(512), 0, next(5) == 0, i == 150};
        const uint32_t kind = next(20);
        // One in twenty is 100 to 399 bytes long, the others 1, 2, 4 or 8. The furthest possible
        // end is 511 + 399 = 910, inside the 1024 bytes of each port.
        r.length = kind == 0 ? 100 + next(300) : int64_t(1) << next(4); // a few long ones among 1..8 bytes
        const std::string place =
            r.placedByNode ? "<pAddress>Where</pAddress>" : "<Address>" + std::to_string(r.address) + "</Address>";
        const std::string size =
            i == 200 ? "<pLength>Size</pLength>" : "<Length>" + std::to_string(r.length) + "</Length>";
        // The model takes over what the nodes say, 40 from Where here and 12 from Size below, in
        // place of the numbers drawn. The numbers are drawn for these two registers as well, so
        // the sequence for later ones does not depend on them.
        if (i == 150)
            r.address = 40;
        if (i == 200)
            r.length = 12;
        xml += "<Register Name=\"" + r.name + "\">" + place + size + "<AccessMode>RW</AccessMode><pPort>"
            + (r.second ? "Second" : "Device") + "</pPort></Register>\n";
        regs.push_back(r);
    }
    auto map = CreateNodeMapFromXml(Describe(xml, "TestModel", "<Port Name=\"Device\"/><Port Name=\"Second\"/>"));
    CMemoryPort device(1024), second(1024);
    map->Connect(&device, "Device");
    map->Connect(&second, "Second");
    std::vector<std::string> fired;
    // One shared list for all registers, so that it records the order of the calls as well as
    // which nodes were called.
    for (const Reg& r : regs)
        Register(map->GetNode(r.name.c_str()), [&](INode* n) { fired.emplace_back(n->GetName().c_str()); });
    // Longer than the longest register (399 bytes), so any of them can be written from it.
    const std::vector<uint8_t> bytes(512, 0x5A);
    for (size_t w = 0; w < regs.size(); ++w) {
        const Reg& me = regs[w];
        // The writer comes first wherever it stands in the description; the others follow in the
        // order of regs, which is the order of the XML.
        std::vector<std::string> expected{me.name};
        for (size_t o = 0; o < regs.size(); ++o) {
            const Reg& r = regs[o];
            if (o == w || r.second != me.second)
                continue;
            // Two half-open ranges share a byte when each starts before the other ends. Registers
            // at 8+4 and 12+4 only touch: 12 < 12 is false, so neither notifies the other. The
            // port was compared first, so even the node-placed register is expected only for
            // writes on its own port.
            if (r.placedByNode || (r.address < me.address + me.length && me.address < r.address + r.length))
                expected.push_back(r.name);
        }
        // Twice: the first write finds the overlaps, the second uses what it found.
        for (int round = 0; round < 2; ++round) {
            fired.clear();
            // Both rounds write the same bytes, so the expected calls must not depend on the value
            // having changed.
            CRegisterPtr(map->GetNode(me.name.c_str()))->Set(bytes.data(), me.length);
            EXPECT_EQ(fired, expected) << me.name << " at " << me.address << "+" << me.length;
        }
    }
}

TEST(Cache, PollingInvalidatesAndNotifies)
{
    BehaviourMap f;
    Counter counter;
    Register(f.map->GetNode("Status"), counter, &Counter::OnChange);
    // Brings the 0 into the cache; without this read there would be no stale value for the polling
    // below to replace.
    EXPECT_EQ(f.Int("Status").GetValue(), 0);
    uint32_t v = 9;
    f.port.Poke(8, &v, 4);
    // Status asks for polling every 100. After 50 it is not due, so there is no callback and the
    // cached 0 stays, although the device already holds 9. The further 60 make 110, which passes
    // the limit: one callback, and the next read fetches the 9.
    f.map->Poll(50);
    EXPECT_EQ(counter.calls["Status"], 0);
    EXPECT_EQ(f.Int("Status").GetValue(), 0);
    f.map->Poll(60);
    EXPECT_EQ(counter.calls["Status"], 1);
    EXPECT_EQ(f.Int("Status").GetValue(), 9);
}

TEST(Command, ExecuteWritesAndIsDoneFollowsTheDevice)
{
    BehaviourMap f;
    CCommandPtr start = f.map->GetNode("Start");
    // Writes CommandValue, 1, through pValue into StartReg at address 20. The command counts as
    // running while the register still holds that value.
    start->Execute();
    uint32_t v = 0;
    f.port.Peek(20, &v, 4);
    EXPECT_EQ(v, 1u);
    EXPECT_FALSE(start->IsDone());
    v = 0;
    // Plays the device finishing the command by clearing the register. The map is not invalidated,
    // so IsDone has to look at the device again and not at the 1 it wrote.
    f.port.Poke(20, &v, 4);
    EXPECT_TRUE(start->IsDone());
}

TEST(BadInput, WritesOutOfRangeOrToReadOnlyNodesNameTheNode)
{
    BehaviourMap f;
    // Limited takes 0, 5 and 10. So 11 and -1 miss the range, while 7 lies inside it but off the
    // step of 5. ReadOnly is a register without write access, and Payload is a formula with
    // nothing to write to.
    struct Row
    {
        const char* node;
        int64_t value;
        const char* type;
    } rows[] = {{"Limited", 11, "OutOfRangeException"},
                {"Limited", -1, "OutOfRangeException"},
                {"Limited", 7, "OutOfRangeException"},
                {"ReadOnly", 1, "AccessException"},
                {"Payload", 1, "AccessException"}};
    for (const Row& r : rows) {
        try {
            f.Int(r.node).SetValue(r.value);
            ADD_FAILURE() << r.node << " accepted " << r.value;
        } catch (const GenericException& e) {
            // The type is compared by name so that one handler can serve both kinds of exception
            // in the table.
            EXPECT_STREQ(e.GetExceptionType(), r.type) << r.node;
            EXPECT_NE(std::string(e.GetDescription()).find(r.node), std::string::npos) << e.GetDescription();
        }
    }
    // None of the refused writes may leave a trace: the value is still the 5 from the description.
    EXPECT_EQ(f.Int("Limited").GetValue(), 5);
    EXPECT_THROW(CIntegerPtr(f.map->GetNode("Limited"))->FromString("ten"), InvalidArgumentException);
}

TEST(BadInput, BrokenDescriptionsAreRefusedWithTheNodeNamed)
{
    // A row holds a broken description and a piece of text that the error message has to contain;
    // where a single node is at fault, that is usually its name.
    struct Row
    {
        const char* what;
        std::string xml;
        const char* mentions;
    } rows[] = {
        {"malformed XML", "<RegisterDescription><Integer Name=\"A\">", "well-formed"},
        {"wrong root", "<Something/>", "RegisterDescription"},
        {"unknown reference", Describe("<Integer Name=\"A\"><pValue>Nowhere</pValue></Integer>"),
         "Node 'A' (Integer): refers to the unknown node 'Nowhere'"},
        {"unknown availability",
         Describe("<Integer Name=\"A\"><pIsAvailable>Gone</pIsAvailable><Value>1</Value></Integer>"),
         "Node 'A' (Integer): refers to the unknown node 'Gone'"},
        {"embedded knife without name",
         Describe("<IntReg Name=\"R\"><IntSwissKnife><Formula>4</Formula></IntSwissKnife><Length>4</Length>"
                  "<pPort>Device</pPort></IntReg>"),
         "'R'"},
        {"bad valid value",
         Describe("<Integer Name=\"A\"><Value>1</Value><ValidValueSet>1;x</ValidValueSet></Integer>"), "'A'"},
        {"formula syntax", Describe("<IntSwissKnife Name=\"K\"><Formula>1 + * 2</Formula></IntSwissKnife>"), "'K'"},
        {"unknown variable", Describe("<IntSwissKnife Name=\"K\"><Formula>X+1</Formula></IntSwissKnife>"), "'K'"},
        {"unbalanced", Describe("<SwissKnife Name=\"S\"><Formula>(1+2</Formula></SwissKnife>"), "'S'"},
        {"pValue cycle",
         Describe("<Integer Name=\"A\"><pValue>B</pValue></Integer><Integer Name=\"B\"><pValue>A</pValue></Integer>"),
         "cycle"},
        {"category containing itself", Describe("<Category Name=\"Root\"><pFeature>Root</pFeature></Category>"),
         "Node 'Root': category contains itself"},
        {"category cycle",
         Describe("<Category Name=\"Root\"><pFeature>A</pFeature></Category><Category Name=\"A\"><pFeature>B</pFeature>"
                  "</Category><Category Name=\"B\"><pFeature>A</pFeature></Category>"),
         "category contains itself through 'A'"},
        {"duplicate name",
         Describe("<Integer Name=\"A\"><Value>1</Value></Integer><Integer Name=\"A\"><Value>2</Value></Integer>"),
         "'A'"},
        {"bad number", Describe("<Integer Name=\"A\"><Value>abc</Value></Integer>"), "'A'"},
        {"register without port", Describe("<IntReg Name=\"R\"><Address>0</Address><Length>4</Length></IntReg>"),
         "'R'"},
    };
    std::vector<Row> all(std::begin(rows), std::end(rows));
    // N0 holds the value and each later node points to the one before it, up to N999. No link is
    // wrong by itself; only the length of the chain is refused.
    std::string chain = "<Integer Name=\"N0\"><Value>1</Value></Integer>";
    for (int i = 1; i < 1000; ++i)
        chain +=
            "<Integer Name=\"N" + std::to_string(i) + "\"><pValue>N" + std::to_string(i - 1) + "</pValue></Integer>";
    all.push_back({"deep chain", Describe(chain), "deeper"});
    // Walks down the feature tree recurse: its depth is bounded too.
    std::string categories = "<Integer Name=\"C1000\"><Value>1</Value></Integer>";
    for (int i = 0; i < 1000; ++i)
        categories += "<Category Name=\"C" + std::to_string(i) + "\"><pFeature>C" + std::to_string(i + 1)
            + "</pFeature></Category>";
    all.push_back({"deep categories", Describe(categories), "nested deeper"});
    // Categories that share their subcategories level by level: a few nodes
    // a level, twice the rows a level when the tree unfolds.
    std::string shared = "<Integer Name=\"D24\"><Value>1</Value></Integer>";
    // Each D holds an L and an R, and both hold the next D. That is only 73 nodes in all, but the
    // number of paths doubles at each of the 24 levels, so D24 would appear 2^24 = 16777216 times,
    // far above the 1048576 rows allowed.
    for (int i = 0; i < 24; ++i) {
        const std::string level = std::to_string(i), next = "D" + std::to_string(i + 1);
        shared += "<Category Name=\"D" + level + "\"><pFeature>L" + level + "</pFeature><pFeature>R" + level
            + "</pFeature></Category><Category Name=\"L" + level + "\"><pFeature>" + next
            + "</pFeature></Category><Category Name=\"R" + level + "\"><pFeature>" + next + "</pFeature></Category>";
    }
    all.push_back({"categories unfolding to millions of rows", Describe(shared), "more than 1048576 rows"});
    // IntSwissKnife nodes embedded in one another, as an address term may
    // be: a hundred thousand levels read no deeper than a few.
    std::string knives;
    // Counts down, so K99999 is the outermost and K0 holds the formula. The message expected below
    // names K99936, the 64th from the outside: reading has to stop there instead of going through
    // the remaining levels.
    for (int i = 99999; i >= 0; --i)
        knives += "<IntSwissKnife Name=\"K" + std::to_string(i) + "\">";
    knives += "<Formula>4</Formula>";
    for (int i = 0; i < 100000; ++i)
        knives += "</IntSwissKnife>";
    all.push_back({"embedded knives nested deeply",
                   Describe("<IntReg Name=\"R\"><Address>0</Address>" + knives
                            + "<Length>4</Length><pPort>Device</pPort></IntReg>"),
                   "node 'K99936' has IntSwissKnife nodes nested too deeply"});
    for (const Row& r : all) {
        try {
            CreateNodeMapFromXml(r.xml);
            ADD_FAILURE() << r.what << " was accepted";
        } catch (const RuntimeException& e) {
            EXPECT_NE(std::string(e.GetDescription()).find(r.mentions), std::string::npos)
                << r.what << ": " << e.GetDescription();
        }
    }
}

namespace {

// A chain of n nodes of one kind, each reading the one before it.
std::string Chain(const std::string& kind, int n)
{
    // The nodes are N0 to N(n-1), and N0 is a writable register whatever the kind. With n = 3, N2
    // reads N1 and N1 reads N0, so the node to start from for the longest walk is N(n-1).
    auto name = [](int i) { return "N" + std::to_string(i); };
    std::string xml = "<IntReg Name=\"N0\"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode>"
                      "<pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>";
    for (int i = 1; i < n; ++i) {
        const std::string before = name(i - 1);
        if (kind == "value")
            xml += "<Integer Name=\"" + name(i) + "\"><pValue>" + before + "</pValue></Integer>";
        else if (kind == "formula")
            xml += "<IntSwissKnife Name=\"" + name(i) + "\"><pVariable Name=\"X\">" + before
                + "</pVariable><Formula>X+1</Formula></IntSwissKnife>";
        else if (kind == "converter")
            xml += "<IntConverter Name=\"" + name(i) + "\"><FormulaTo>FROM</FormulaTo><FormulaFrom>TO</FormulaFrom>"
                + "<pValue>" + before + "</pValue></IntConverter>";
        else // availability
            xml += "<Integer Name=\"" + name(i) + "\"><pIsAvailable>" + before
                + "</pIsAvailable><Value>1</Value></Integer>";
    }
    return Describe(xml);
}

// Tells only whether the description loads; the map is thrown away at once. An exception that is
// not a GenericException passes through and fails the test.
bool Accepted(const std::string& xml)
{
    try {
        CreateNodeMapFromXml(xml);
        return true;
    } catch (const GenericException&) {
        return false;
    }
}

} // namespace

// Reads recurse along references. The deepest chain of each kind that a
// description may hold is read and written on a thread with a 128 KB stack,
// in a child process, so that an overflow fails the test instead of ending
// it. Such a read may fail with an error; it must not overflow the stack.
// ThreadSanitizer's instrumented frames are several times larger (the
// converter chain needs more than four times the stack there): that build
// gives the thread eight times the stack.
TEST(BadInput, TheDeepestAcceptedChainsFitASmallThreadStack)
{
#if defined(__SANITIZE_THREAD__)
    constexpr size_t stackSize = 8 * 128 * 1024;
#else
    constexpr size_t stackSize = 128 * 1024;
#endif
    for (const std::string kind : {"value", "formula", "converter", "availability"}) {
        // Availability conditions are bounded while they are read, not when
        // the description is loaded.
        int low = 2, high = 5000; // accepted at low, refused at high
        // The search below needs a length that is known to load; two nodes are the shortest chain
        // with a reference in it.
        ASSERT_TRUE(Accepted(Chain(kind, low))) << kind;
        // When even 5000 nodes load, as with a kind that is not bounded at loading, low becomes
        // equal to high, the search is skipped and the full 5000 are used.
        if (Accepted(Chain(kind, high)))
            low = high;
        // Keeps low accepted and high refused while halving the gap, first trying (2 + 5000) / 2 =
        // 2501. It ends when the two are neighbours, so low is the longest chain that loads,
        // without the limit being written into the test.
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (Accepted(Chain(kind, middle)) ? low : high) = middle;
        }
        auto map = CreateNodeMapFromXml(Chain(kind, low));
        CMemoryPort port(64);
        map->Connect(&port);
        const std::string top = "N" + std::to_string(low - 1);
        // Empties the output buffers before the fork, so that the child does not start with a copy
        // of pending text that could be printed twice.
        std::fflush(nullptr);
        // The child works on its own copy of the map and the port. A stack overflow there ends the
        // child alone, and its write does not change anything in the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            pthread_attr_t attributes;
            pthread_attr_init(&attributes);
            pthread_attr_setstacksize(&attributes, stackSize);
            pthread_t thread;
            // Carries both arguments through the single pointer a thread function takes. It lies
            // on the stack of the child's first thread, which waits in pthread_join and so keeps
            // it alive.
            struct Work
            {
                INodeMap* map;
                std::string top;
            } work{map.get(), top};
            auto run = [](void* argument) -> void* {
                auto* w = static_cast<Work*>(argument);
                CIntegerPtr node(w->map->GetNode(w->top.c_str()));
                try {
                    // Asking for the access mode walks the chain as well, so the mode, the read
                    // and the write back each get their turn on the small stack.
                    IsReadable(node->GetAccessMode());
                    node->GetValue();
                    if (IsWritable(node->GetAccessMode()))
                        node->SetValue(node->GetValue());
                } catch (const GenericException&) {
                }
                return nullptr;
            };
            // Exit code 2 keeps a thread that could not be started from passing as success. _exit
            // leaves without running the exit handlers and destructors the child copied from the
            // test program.
            if (pthread_create(&thread, &attributes, run, &work) != 0)
                _exit(2);
            pthread_join(thread, nullptr);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // An overflow ends the child by a signal, so WIFEXITED is false; a child that did not get
        // its thread exited normally but with 2. Either one fails the test, and the message tells
        // them apart.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << kind << " chain of " << low << " nodes: " << (WIFSIGNALED(status) ? "killed by a signal" : "failed");
    }
}

TEST(BadInput, RegisterLengthsFromTheDeviceAreChecked)
{
    const std::string xml = Describe(R"(
      <IntReg Name="Len"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
      <IntReg Name="Odd"><Address>8</Address><pLength>Len</pLength><AccessMode>RO</AccessMode><pPort>Device</pPort></IntReg>
      <Integer Name="Div"><pValue>Len</pValue></Integer>
      <IntSwissKnife Name="Ratio"><pVariable Name="L">Len</pVariable><Formula>100/L</Formula></IntSwissKnife>)");
    auto map = CreateNodeMapFromXml(xml);
    CMemoryPort port(64);
    map->Connect(&port);
    CIntegerPtr(map->GetNode("Len"))->SetValue(16);
    // Odd now claims 16 bytes, more than a 64-bit integer can take. Bytes 8 to 24 exist on the
    // 64-byte port, so it is the length that must be refused and not the access.
    EXPECT_THROW(CIntegerPtr(map->GetNode("Odd"))->GetValue(), RuntimeException);
    CIntegerPtr(map->GetNode("Len"))->SetValue(0);
    // With Len at 0 the formula divides 100 by zero, which has to come back as an exception and
    // not stop the process.
    EXPECT_THROW(CIntegerPtr(map->GetNode("Ratio"))->GetValue(), RuntimeException);
}

TEST(Formula, SemanticsOfTheOperators)
{
    // The power binds tighter than the minus sign, -(2**2) = -4, and groups from the right,
    // 2**(3**2) = 512. Division drops the fraction toward zero, so -7/2 is -3. Results wrap at 64
    // bits: 2**200 leaves 0. The conditional groups from the right as well: read from the left, 1
    // ? 2 : 3 ? 4 : 5 would give 4 and not 2. Operators such as << are written as XML entities.
    const std::pair<const char*, int64_t> ints[] = {{"2+3*4", 14},
                                                    {"-2**2", -4},
                                                    {"2**3**2", 512},
                                                    {"7/2", 3},
                                                    {"-7/2", -3},
                                                    {"1&lt;&lt;40", 1LL << 40},
                                                    {"ABS(3-10)", 7},
                                                    {"5&gt;3 &amp;&amp; 2&gt;1", 1},
                                                    {"0x7FFFFFFFFFFFFFFF+1", INT64_MIN},
                                                    {"2**200", 0},
                                                    {"3**130", -9055972981221996023LL},
                                                    {"(0-1)**201", -1},
                                                    {"~0", -1},
                                                    {"1 ? 2 : 3 ? 4 : 5", 2},
                                                    {"0 ? 2 : 0 ? 4 : 5", 5}};
    std::string nodes;
    int i = 0;
    for (const auto& e : ints)
        nodes +=
            "<IntSwissKnife Name=\"I" + std::to_string(i++) + "\"><Formula>" + e.first + "</Formula></IntSwissKnife>";
    nodes += "<SwissKnife Name=\"F\"><Formula>7/2</Formula></SwissKnife>";
    // ROUND(x, n): n is any expression, and the call leaves one value behind.
    const std::pair<const char*, double> rounds[] = {
        {"ROUND(2.345, 2)", 2.35},
        {"ROUND(1234.5678, 1-3)", 1200},
        {"ROUND(2.345, 2)*2 + ROUND(0.5)", 5.7},
        // More digits than a double holds change nothing; a place above any
        // double's leaves nothing.
        {"ROUND(1.5, 400)", 1.5},
        {"ROUND(1e300, 20)", 1e300},
        {"ROUND(1234.5, 0-400)", 0}};
    i = 0;
    for (const auto& e : rounds)
        nodes += "<SwissKnife Name=\"R" + std::to_string(i++) + "\"><Formula>" + e.first + "</Formula></SwissKnife>";
    // E reads Seven and C is 3, so X is 7 + 3 = 10 and the result 20. E is also the name of a
    // built-in constant, and the variable has to hide it.
    nodes += "<Integer Name=\"Seven\"><Value>7</Value></Integer><IntSwissKnife Name=\"VE\"><pVariable "
             "Name=\"E\">Seven</pVariable><Constant Name=\"C\">3</Constant><Expression Name=\"X\">E+C</Expression>"
             "<Formula>X*2</Formula></IntSwissKnife>";
    auto map = CreateNodeMapFromXml(Describe(nodes));
    i = 0;
    for (const auto& e : ints)
        EXPECT_EQ(CIntegerPtr(map->GetNode(("I" + std::to_string(i++)).c_str()))->GetValue(), e.second) << e.first;
    EXPECT_DOUBLE_EQ(CFloatPtr(map->GetNode("F"))->GetValue(), 3.5) << "float formulas divide in floating point";
    i = 0;
    for (const auto& e : rounds)
        EXPECT_NEAR(CFloatPtr(map->GetNode(("R" + std::to_string(i++)).c_str()))->GetValue(), e.second, 1e-9)
            << e.first;
    EXPECT_EQ(CIntegerPtr(map->GetNode("VE"))->GetValue(), 20) << "declared names win over built-in constants";
}

TEST(Threads, ConcurrentReadersWritersAndCallbacks)
{
    BehaviourMap f;
    // Atomic because the callback runs on whichever thread writes or invalidates.
    std::atomic<int> fired{0};
    const CallbackHandleType h = Register(f.map->GetNode("Payload"), [&](INode*) { ++fired; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&f, t] {
            for (int i = 0; i < 500; ++i) {
                // Threads 1 and 3 write Width, threads 0 and 2 read Payload, 500 times each.
                if (t % 2)
                    f.Int("Width").SetValue(i);
                else
                    (void)f.Int("Payload").GetValue();
                f.map->GetNode("Width")->GetAccessMode();
            }
        });
    }
    threads.emplace_back([&f] {
        for (int i = 0; i < 200; ++i) {
            f.map->Poll(10);
            f.map->InvalidateNodes();
        }
    });
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(Deregister(h));
    // Two writers with 500 writes each make 1000 calls at least. The invalidating thread may add
    // more, so only the lower bound is fixed.
    EXPECT_GE(fired.load(), 1000);
    // With Height at 1 the product equals Width, so the last check holds only if neither cached
    // value is left over from the race.
    f.Int("Height").SetValue(1);
    EXPECT_EQ(f.Int("Payload").GetValue(), f.Int("Width").GetValue());
}

// Deregister looks the handle up, then reaches into the node: other threads
// register, deregister and invalidate meanwhile, or destroy the node's map.
TEST(Threads, DeregisterRacesRegisteringInvalidatingAndMapTeardown)
{
    {
        BehaviourMap f;
        std::atomic<bool> stop{false};
        // Keeps the map busy until the registering threads are finished, so their calls meet both
        // invalidation and the callbacks of a write.
        std::thread invalidator([&f, &stop] {
            while (!stop) {
                f.map->InvalidateNodes();
                f.Int("Width").SetValue(8);
            }
        });
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t)
            threads.emplace_back([&f] {
                for (int i = 0; i < 300; ++i) {
                    const CallbackHandleType h = Register(f.map->GetNode("Payload"), [](INode*) {});
                    EXPECT_TRUE(Deregister(h));
                    // Other threads may register between these two calls. If a handle were given
                    // out again, this one could remove a stranger's callback and return true.
                    EXPECT_FALSE(Deregister(h));
                }
            });
        for (auto& t : threads)
            t.join();
        stop = true;
        invalidator.join();
    }
    // How far the other thread gets before the map goes differs from run to run, so the teardown
    // is repeated with a new map each time.
    for (int round = 0; round < 50; ++round) {
        BehaviourMap f;
        std::vector<CallbackHandleType> handles;
        for (int i = 0; i < 20; ++i)
            handles.push_back(Register(f.map->GetNode(i % 2 ? "Width" : "Payload"), [](INode*) {}));
        std::atomic<bool> started{false};
        std::thread deregisterer([&handles, &started] {
            // Set before the first Deregister, and the main thread waits for it: without the flag
            // the map could be gone before the other thread had even started.
            started = true;
            for (CallbackHandleType h : handles)
                (void)Deregister(h); // true before the map goes, false after
        });
        while (!started)
            std::this_thread::yield();
        f.map.reset();
        deregisterer.join();
        // By now each handle was either deregistered by the thread or went with the map, so all of
        // them must be unknown.
        for (CallbackHandleType h : handles)
            EXPECT_FALSE(Deregister(h)) << "a handle outlived its node";
    }
}

// A masked register's bits lie inside the register; a bit past it is refused
// when the description loads rather than wrapping onto another bit.
TEST(MaskedRegister, BitsOutsideTheRegisterAreRefused)
{
    auto masked = [](const std::string& length, const std::string& bits) {
        return Describe(R"(<MaskedIntReg Name="Flag"><Address>0</Address><Length>)" + length
                        + R"(</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>)" + bits
                        + R"(<Endianess>LittleEndian</Endianess></MaskedIntReg>)");
    };
    // 4294967299 is 2^32 + 3, and cut to 32 bits it would pass as bit 3; the large negative number
    // would become bit 0 in the same way. 32 and 64 are the first bits past 4 and 8 bytes, and in
    // a 2-byte register the last bit is 15, so MSB 16 is one too far.
    const std::pair<const char*, const char*> refused[] = {
        {"4", "<Bit>4294967299</Bit>"}, {"4", "<Bit>-9223372036854775808</Bit>"}, {"4", "<Bit>32</Bit>"},
        {"8", "<Bit>64</Bit>"},         {"2", "<LSB>3</LSB><MSB>16</MSB>"},       {"4", "<Bit>-1</Bit>"},
    };
    for (const auto& r : refused)
        EXPECT_THROW(CreateNodeMapFromXml(masked(r.first, r.second)), GenericException) << r.first << r.second;
    CMemoryPort port(8);
    // The highest bit that fits into four bytes is accepted, and writing 1 to it sets that bit and
    // no other.
    auto map = CreateNodeMapFromXml(masked("4", "<Bit>31</Bit>"));
    map->Connect(&port);
    CIntegerPtr(map->GetNode("Flag"))->SetValue(1);
    uint32_t raw = 0;
    port.Peek(0, &raw, 4);
    EXPECT_EQ(raw, 0x80000000u);
}

// Long chains of nodes standing for one another: the limits at the top are
// those at the bottom, a refused value names the node written, and neither
// converters (which need both limits of the node behind) nor a list of valid
// values at the bottom make the work grow with more than the chain's length.
TEST(Limits, LongChainsCheckLikeTheNodeBehindThem)
{
    // Long enough to show up in the running time if each level asked the one behind it more than
    // once: two questions a level would mean 2^60 at the bottom.
    const int depth = 60;
    std::string xml = R"(
      <IntReg Name="Bottom"><Address>0</Address><Length>1</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
        <Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>
      <Integer Name="Capped"><pValue>Bottom</pValue><Max>100</Max></Integer>
      <Integer Name="Listed"><pValue>Bottom</pValue><ValidValueSet>1;2;4</ValidValueSet></Integer>
      <Float Name="FloatBottom"><Value>0.5</Value><Min>-1.5</Min><Max>2.5</Max></Float>
      <Integer Name="Wide"><pValue>C0</pValue><Max>1000</Max></Integer>)";
    // Links prefix0 to prefix1 and so on up to prefix59, which points to end. The node numbered 0
    // is therefore the top, and it stands in the XML before the nodes it refers to.
    auto chain = [&](const char* prefix, const char* end, const std::string& kind, const std::string& extra) {
        for (int i = 0; i < depth; ++i)
            xml += "<" + kind + " Name=\"" + prefix + std::to_string(i) + "\"><pValue>"
                + (i + 1 < depth ? prefix + std::to_string(i + 1) : std::string(end)) + "</pValue>" + extra + "</"
                + kind + ">\n";
    };
    chain("C", "Capped", "Integer", "");
    chain("L", "Listed", "Integer", "");
    chain("F", "FloatBottom", "Float", "");
    // Each converter adds 1 on the way down and takes 1 off on the way up. Over 60 levels the
    // bottom's 0 to 255 becomes -60 to 195 at K0.
    chain("K", "Bottom", "IntConverter", "<FormulaTo>FROM+1</FormulaTo><FormulaFrom>TO-1</FormulaFrom>");
    auto map = CreateNodeMapFromXml(Describe(xml));
    CMemoryPort port(16);
    map->Connect(&port);
    // Looks at the byte in the port itself, so the checks do not depend on the chains they are
    // testing.
    auto bottom = [&] {
        uint8_t b = 0;
        port.Peek(0, &b, 1);
        return int(b);
    };

    CIntegerPtr c0 = map->GetNode("C0"), l0 = map->GetNode("L0"), k0 = map->GetNode("K0");
    CFloatPtr f0 = map->GetNode("F0");
    EXPECT_EQ(c0->GetMin(), 0);
    EXPECT_EQ(c0->GetMax(), 100);
    EXPECT_EQ(k0->GetMin(), -depth);
    EXPECT_EQ(k0->GetMax(), 255 - depth);
    EXPECT_EQ(l0->GetIncMode(), listIncrement);
    EXPECT_EQ(l0->GetListOfValidValues(false), (int64_autovector_t{1, 2, 4}));
    EXPECT_DOUBLE_EQ(f0->GetMax(), 2.5);

    c0->SetValue(100);
    EXPECT_EQ(bottom(), 100);
    l0->SetValue(4);
    EXPECT_EQ(bottom(), 4);
    // 195 plus 1 at each of the 60 levels arrives as 255, the largest value one byte can hold.
    k0->SetValue(255 - depth);
    EXPECT_EQ(bottom(), 255);
    f0->SetValue(-1.5);
    EXPECT_DOUBLE_EQ(CFloatPtr(map->GetNode("FloatBottom"))->GetValue(), -1.5);

    // The message names the node that was written although the limit stems from further down. Wide
    // is the exception: its own maximum of 1000 lets 500 through, so the refusal comes from C0,
    // the node behind it.
    struct Refused
    {
        const char* node;
        double value;
        const char* says;
    } refused[] = {{"C0", 101, "Node 'C0': value 101 is above the maximum 100"},
                   {"C7", -1, "Node 'C7': value -1 is below the minimum 0"},
                   {"L0", 3, "Node 'L0': value 3 is not in the set of valid values"},
                   {"K0", 256 - depth, "Node 'K0': value 196 is above the maximum 195"},
                   {"F0", 3, "Node 'F0': value 3 is above the maximum 2.5"},
                   {"Capped", 101, "Node 'Capped': value 101 is above the maximum 100"},
                   {"Wide", 500, "Node 'C0': value 500 is above the maximum 100"}};
    for (const Refused& r : refused) {
        try {
            // Nodes that give no float pointer are written as integers; the table keeps their
            // values as whole doubles, so the cast loses nothing.
            if (CFloatPtr f = map->GetNode(r.node))
                f->SetValue(r.value);
            else
                CIntegerPtr(map->GetNode(r.node))->SetValue(static_cast<int64_t>(r.value));
            ADD_FAILURE() << r.node << " took " << r.value;
        } catch (const OutOfRangeException& e) {
            EXPECT_NE(std::string(e.GetDescription()).find(r.says), std::string::npos) << e.GetDescription();
        }
    }
    // 255 is what the K0 write left and -1.5 what the F0 write left: a refused value must not get
    // part of the way down.
    EXPECT_EQ(bottom(), 255);
    EXPECT_DOUBLE_EQ(f0->GetValue(), -1.5);
}

// Limits follow what they come from: a limit node written through the map or
// changed by the device (no cache), a register length, a converter's
// variable, an imposed limit, and everything after InvalidateNodes.
TEST(Limits, FollowEveryChangeOfWhatTheyComeFrom)
{
    const std::string xml = Describe(R"(
      <IntReg Name="Value"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
      <IntReg Name="MaxReg"><Address>4</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
      <IntReg Name="Volatile"><Address>8</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
        <Cachable>NoCache</Cachable></IntReg>
      <IntReg Name="Len"><Address>12</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort></IntReg>
      <IntReg Name="Sized"><Address>16</Address><pLength>Len</pLength><AccessMode>RW</AccessMode><pPort>Device</pPort>
        <Sign>Unsigned</Sign></IntReg>
      <Integer Name="Shift"><Value>10</Value></Integer>
      <Integer Name="Capped"><pValue>Value</pValue><pMax>MaxReg</pMax></Integer>
      <Integer Name="OnCapped"><pValue>Capped</pValue></Integer>
      <Integer Name="DeviceCapped"><pValue>Value</pValue><pMax>Volatile</pMax></Integer>
      <Integer Name="OnSized"><pValue>Sized</pValue></Integer>
      <IntConverter Name="Shifted"><pVariable Name="S">Shift</pVariable><FormulaTo>FROM-S</FormulaTo>
        <FormulaFrom>TO+S</FormulaFrom><pValue>OnCapped</pValue></IntConverter>)");
    auto map = CreateNodeMapFromXml(xml);
    CMemoryPort port(32);
    map->Connect(&port);
    auto node = [&](const char* name) { return CIntegerPtr(map->GetNode(name)); };
    auto poke = [&](int64_t address, uint32_t v) { port.Poke(address, &v, 4); };
    // Set in memory before the first read, so the cache starts with these values: a maximum of 50,
    // a device maximum of 70 and a length of 1.
    poke(4, 50);
    poke(8, 70);
    poke(12, 1);

    EXPECT_EQ(node("OnCapped")->GetMax(), 50);
    // Shifted subtracts S on the way down, so its maximum is the one behind it plus S: 50 + 10 =
    // 60. OnSized follows a register of one unsigned byte, hence 255.
    EXPECT_EQ(node("Shifted")->GetMax(), 60);
    EXPECT_EQ(node("OnSized")->GetMax(), 255);
    // The reads above have filled the cache, so asking for the same limit again must leave this
    // count alone.
    const uint64_t reads = port.ReadCount();
    EXPECT_EQ(node("OnCapped")->GetMax(), 50);
    EXPECT_EQ(port.ReadCount(), reads) << "limits of cached registers must not touch the device";

    // The new maximum has to travel through Capped and OnCapped up to the converter, 40 + 10 = 50,
    // and the check on writing must use it too: 41 is refused.
    node("MaxReg")->SetValue(40);
    EXPECT_EQ(node("OnCapped")->GetMax(), 40);
    EXPECT_EQ(node("Shifted")->GetMax(), 50);
    EXPECT_THROW(node("OnCapped")->SetValue(41), OutOfRangeException);
    // Here the limit register stays the same and only the converter's variable changes: 40 + 1 =
    // 41.
    node("Shift")->SetValue(1);
    EXPECT_EQ(node("Shifted")->GetMax(), 41);
    // Two bytes now, so the largest unsigned value grows from 255 to 65535.
    node("Len")->SetValue(2);
    EXPECT_EQ(node("OnSized")->GetMax(), 65535);
    // The smaller of the two limits counts: 30 is below MaxReg's 40, and with S at 1 the converter
    // shows 31.
    CIntegerPtr(map->GetNode("Capped"))->ImposeMax(30);
    EXPECT_EQ(node("OnCapped")->GetMax(), 30);
    EXPECT_EQ(node("Shifted")->GetMax(), 31);

    // The device changes a limit register behind the map's back.
    poke(4, 20);
    EXPECT_EQ(node("OnCapped")->GetMax(), 30) << "the cached register still says 40";
    map->InvalidateNodes();
    // The register now gives 20, which is below the imposed 30 and takes over again.
    EXPECT_EQ(node("OnCapped")->GetMax(), 20);
    // Volatile is not cached, so DeviceCapped has to show each new maximum without the map being
    // invalidated.
    poke(8, 80);
    EXPECT_EQ(node("DeviceCapped")->GetMax(), 80);
    poke(8, 90);
    EXPECT_EQ(node("DeviceCapped")->GetMax(), 90);
    node("DeviceCapped")->SetValue(90);
    // 90 was just accepted. Lowering the maximum to 5 must make the next write fail, so the check
    // has to read the limit again instead of keeping the one from the last write.
    poke(8, 5);
    EXPECT_THROW(node("DeviceCapped")->SetValue(6), OutOfRangeException);
}
