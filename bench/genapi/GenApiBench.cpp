// Our node-map engine against aravis in the same run:
//   load:  a generated description of a few thousand nodes;
//   read:  an IntSwissKnife over three registers (PayloadSize from Width,
//          Height and PixelFormat);
//   write: Width written, then PayloadSize read;
// and shapes that must scale, each beside a plain description of the same
// number of nodes (times in milliseconds):
//   chain:   the deepest chain of references a description may have;
//   fan-out: one register that invalidates 5,000 registers;
// each loaded, and each with every value node written once on a fresh map;
//   writes:  40,000 registers written once each, beside 40,000 writes to one
//            register of the same description.
#include "AravisMemoryDevice.h"

#include <GenApi/GenApi.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

using namespace GenApi;

namespace {

// Leaves RegisterDescription open: each builder below adds its nodes and then the closing tag. The
// port declared here is the one that Reg's registers name in pPort.
std::string Header()
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<RegisterDescription ModelName=\"Bench\" VendorName=\"Bench\" StandardNameSpace=\"None\" "
           "SchemaMajorVersion=\"1\" SchemaMinorVersion=\"1\" SchemaSubMinorVersion=\"0\" MajorVersion=\"1\" "
           "MinorVersion=\"0\" SubMinorVersion=\"0\" ToolTip=\"bench\" "
           "ProductGuid=\"00000000-0000-0000-0000-000000000001\" VersionGuid=\"00000000-0000-0000-0000-000000000002\" "
           "xmlns=\"http://www.genicam.org/GenApi/Version_1_1\">\n<Port Name=\"Device\"/>\n";
}

// A register takes four bytes from its address, so callers keep addresses at least 4 apart where
// registers must not overlap.
std::string Reg(const std::string& name, int address)
{
    return "<IntReg Name=\"" + name + "\"><Address>" + std::to_string(address)
        + "</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign>"
          "<Endianess>LittleEndian</Endianess></IntReg>\n";
}

// The formula takes the bits per pixel out of bits 16 to 23 of the format's value: 0x01100007
// (Mono16) gives 0x10 = 16, so 640 x 480 makes 640 * 480 * 16 / 8 = 614400 bytes. It reads the
// registers, not the Width and Height nodes, so a write to Width has to reach WidthReg before the
// payload can change.
const std::string& PayloadXml()
{
    static const std::string xml = Header() + R"(
<Category Name="Root"><pFeature>Width</pFeature><pFeature>Height</pFeature><pFeature>PixelFormat</pFeature>
  <pFeature>PayloadSize</pFeature></Category>
<Integer Name="Width"><pValue>WidthReg</pValue><Min>16</Min><Max>8192</Max><Inc>4</Inc></Integer>
<Integer Name="Height"><pValue>HeightReg</pValue><Min>1</Min><Max>8192</Max></Integer>
<Enumeration Name="PixelFormat"><pValue>PixelFormatReg</pValue>
  <EnumEntry Name="Mono8"><Value>0x01080001</Value></EnumEntry>
  <EnumEntry Name="Mono16"><Value>0x01100007</Value></EnumEntry></Enumeration>
<IntSwissKnife Name="PayloadSize"><pVariable Name="W">WidthReg</pVariable><pVariable Name="H">HeightReg</pVariable>
  <pVariable Name="PF">PixelFormatReg</pVariable><Formula>W*H*((PF&gt;&gt;16)&amp;0xFF)/8</Formula></IntSwissKnife>
)" + Reg("WidthReg", 0)
        + Reg("HeightReg", 4) + Reg("PixelFormatReg", 8) + "</RegisterDescription>\n";
    return xml;
}

// About six nodes per block: registers, integers with limits, enumerations
// with entries, formulas and categories.
const std::string& LargeXml()
{
    // Built once, on the first call. The benchmarks fetch the text before their timed loop, so
    // putting it together is not measured.
    static const std::string xml = [] {
        std::string x = Header();
        const int blocks = 600;
        x += "<Category Name=\"Root\">";
        for (int b = 0; b < blocks; ++b)
            x += "<pFeature>Cat" + std::to_string(b) + "</pFeature>";
        x += "</Category>\n";
        for (int b = 0; b < blocks; ++b) {
            const std::string s = std::to_string(b);
            x += "<Category Name=\"Cat" + s + "\"><pFeature>Value" + s + "</pFeature><pFeature>Mode" + s
                + "</pFeature><pFeature>Sum" + s + "</pFeature></Category>\n";
            x += "<Integer Name=\"Value" + s + "\"><ToolTip>Value " + s + "</ToolTip><pValue>Reg" + s
                + "</pValue><Min>0</Min><Max>1000000</Max><Inc>1</Inc></Integer>\n";
            // A block takes eight bytes, this register the first four. The remainder keeps
            // addresses inside 4096 bytes, so block 512 shares address 0 with block 0; that does
            // no harm here, as this description is loaded but its values are never read or
            // written.
            x += Reg("Reg" + s, (b * 8) % 4096);
            x += "<Enumeration Name=\"Mode" + s + "\"><pValue>ModeReg" + s
                + "</pValue>"
                  "<EnumEntry Name=\"Off\"><Value>0</Value></EnumEntry><EnumEntry "
                  "Name=\"On\"><Value>1</Value></EnumEntry>"
                  "<EnumEntry Name=\"Auto\"><Value>2</Value></EnumEntry></Enumeration>\n";
            // The second four bytes of the block: 4 for block 0, and at most 4092, so the register
            // still ends within 4096.
            x += Reg("ModeReg" + s, (b * 8 + 4) % 4096);
            x += "<IntSwissKnife Name=\"Sum" + s + "\"><pVariable Name=\"A\">Reg" + s
                + "</pVariable><pVariable Name=\"B\">ModeReg" + s
                + "</pVariable><Formula>A*2+B</Formula></IntSwissKnife>\n";
        }
        x += "</RegisterDescription>\n";
        return x;
    }();
    return xml;
}

// Integers reading registers, in pairs: as many nodes as `nodes`, nothing deep
// or shared.
std::string PlainXml(int nodes)
{
    // Each step of two makes one integer and its register, at address i * 2, which is four bytes
    // per pair: P0 uses address 0, P2 address 4.
    std::string x = Header();
    for (int i = 0; i + 1 < nodes; i += 2) {
        const std::string s = std::to_string(i);
        x += "<Integer Name=\"P" + s + "\"><pValue>PReg" + s + "</pValue></Integer>\n";
        x += Reg("PReg" + s, i * 2);
    }
    // An odd count gets one lone register behind the others. For 399 nodes the pairs end with P396
    // at address 792, and PLast sits at 798. The port is not counted.
    if (nodes % 2)
        x += Reg("PLast", nodes * 2);
    return x + "</RegisterDescription>\n";
}

// Integers, each the value of the next, down to one register: as deep as a
// description may go (with the register and the port, 400 levels).
const int kChain = 398;
const std::string& ChainXml()
{
    // C0 refers to C1 and so on, until C397 refers to ChainReg. A write to C0 therefore goes
    // through all 398 integers, one to C397 only through itself.
    static const std::string xml = [] {
        std::string x = Header();
        for (int i = 0; i < kChain; ++i)
            x += "<Integer Name=\"C" + std::to_string(i) + "\"><pValue>"
                + (i + 1 < kChain ? "C" + std::to_string(i + 1) : std::string("ChainReg")) + "</pValue></Integer>\n";
        return x + Reg("ChainReg", 0) + "</RegisterDescription>\n";
    }();
    return xml;
}

// Registers that all follow one register (pInvalidator).
const int kFanOut = 5000;
const std::string& FanOutXml()
{
    // Trigger has address 0 and the followers have 4 to 20000, so none overlaps it: pInvalidator
    // alone ties them to it.
    static const std::string xml = [] {
        std::string x = Header() + Reg("Trigger", 0);
        for (int i = 0; i < kFanOut; ++i)
            x += "<IntReg Name=\"F" + std::to_string(i) + "\"><pInvalidator>Trigger</pInvalidator><Address>"
                + std::to_string(4 + 4 * i)
                + "</Address><Length>4</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>"
                  "<Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>\n";
        return x + "</RegisterDescription>\n";
    }();
    return xml;
}

// Registers side by side without gaps, which need 4 * 40000 = 160000 bytes of device memory.
const int kRegisters = 40000;
const std::string& RegistersXml()
{
    static const std::string xml = [] {
        std::string x = Header();
        for (int i = 0; i < kRegisters; ++i)
            x += Reg("W" + std::to_string(i), 4 * i);
        return x + "</RegisterDescription>\n";
    }();
    return xml;
}

// Maps a benchmark's argument to its description: even numbers are the special shapes, the odd
// number after each is the plain one with as many nodes (399 for the chain with its register, 5001
// for the fan-out with its trigger). The references stay valid, since the strings are static.
const std::string& ShapeXml(int shape)
{
    static const std::string chainPlain = PlainXml(kChain + 1), fanOutPlain = PlainXml(kFanOut + 1);
    switch (shape) {
    case 0:
        return ChainXml();
    case 1:
        return chainPlain;
    case 2:
        return FanOutXml();
    default:
        return fanOutPlain;
    }
}

// Our node map on a memory port. The map is connected to the address of the port member, so an
// object must stay where it was built, and the port is declared first so that it outlives the map
// on destruction. The size must cover the highest register address used.
struct Ours
{
    explicit Ours(const std::string& xml, int64_t size = 4096) : port(size)
    {
        map = CreateNodeMapFromXml(xml);
        map->Connect(&port);
    }
    CMemoryPort port;
    std::unique_ptr<INodeMap> map;
};

// The same for aravis, with its register cache on or off. The device works on the bytes of
// `memory`, which must therefore never be resized; the destructor releases both objects before the
// vector goes. A copy would release them twice, so pass it by reference.
struct Theirs
{
    Theirs(const std::string& xml, bool registerCache, size_t size = 4096) : memory(size, 0)
    {
        device = test_memory_device_new(memory.data(), memory.size());
        gc = arv_gc_new(device, xml.data(), xml.size());
        arv_gc_set_register_cache_policy(
            gc, registerCache ? ARV_REGISTER_CACHE_POLICY_ENABLE : ARV_REGISTER_CACHE_POLICY_DISABLE);
    }
    ~Theirs()
    {
        g_object_unref(gc);
        g_object_unref(device);
    }
    std::vector<unsigned char> memory;
    ArvDevice* device;
    ArvGc* gc;
};

// Sets the state that the read benchmarks check for: 640 x 480 at two bytes per pixel, 614400
// bytes. Both engines must start from the same values.
void Prime(Ours& ours)
{
    CIntegerPtr(ours.map->GetNode("Width"))->SetValue(640);
    CIntegerPtr(ours.map->GetNode("Height"))->SetValue(480);
    CEnumerationPtr(ours.map->GetNode("PixelFormat"))->FromString("Mono16");
}

// Errors are not asked for here (nullptr); a write that failed would show in the PayloadSize check
// after the loop.
void Prime(Theirs& theirs)
{
    arv_gc_integer_set_value(ARV_GC_INTEGER(arv_gc_get_node(theirs.gc, "Width")), 640, nullptr);
    arv_gc_integer_set_value(ARV_GC_INTEGER(arv_gc_get_node(theirs.gc, "Height")), 480, nullptr);
    arv_gc_enumeration_set_string_value(ARV_GC_ENUMERATION(arv_gc_get_node(theirs.gc, "PixelFormat")), "Mono16",
                                        nullptr);
}

// Times parsing and also the release of the map, which goes at the end of each iteration, as the
// aravis run times its g_object_unref.
void Load_Ours(benchmark::State& state)
{
    const std::string& xml = LargeXml();
    size_t nodes = 0;
    for (auto _ : state) {
        CNodeMapFactory::ClearCache(); // parse every time, as aravis does
        auto map = CreateNodeMapFromXml(xml);
        nodes = map->GetNumNodes();
        benchmark::DoNotOptimize(map.get());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}

// The device is made once outside the loop, so only building and releasing the ArvGc is timed.
void Load_Aravis(benchmark::State& state)
{
    const std::string& xml = LargeXml();
    std::vector<unsigned char> memory(4096, 0);
    ArvDevice* device = test_memory_device_new(memory.data(), memory.size());
    for (auto _ : state) {
        ArvGc* gc = arv_gc_new(device, xml.data(), xml.size());
        benchmark::DoNotOptimize(gc);
        g_object_unref(gc);
    }
    g_object_unref(device);
}

// Argument: 0 the chain, 1 its plain description, 2 the fan-out, 3 its plain description.
void LoadShape_Ours(benchmark::State& state)
{
    // Fetched before the loop, since the first call builds the texts.
    const std::string& xml = ShapeXml(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CNodeMapFactory::ClearCache();
        auto map = CreateNodeMapFromXml(xml);
        benchmark::DoNotOptimize(map.get());
    }
}

// Takes the same shape numbers as LoadShape_Ours, so equal arguments can be set side by side.
void LoadShape_Aravis(benchmark::State& state)
{
    const std::string& xml = ShapeXml(static_cast<int>(state.range(0)));
    std::vector<unsigned char> memory(4096, 0);
    ArvDevice* device = test_memory_device_new(memory.data(), memory.size());
    for (auto _ : state) {
        ArvGc* gc = arv_gc_new(device, xml.data(), xml.size());
        benchmark::DoNotOptimize(gc);
        g_object_unref(gc);
    }
    g_object_unref(device);
}

// The value nodes of a shape, each written once below.
std::vector<std::string> ShapeValues(int shape)
{
    // The names must match those the builders give. For the plain shapes the loop repeats that of
    // PlainXml and leaves PLast out: 399 nodes give P0 to P396, 199 names, so a plain run makes
    // about half as many writes as its special shape.
    std::vector<std::string> names;
    if (shape == 0) {
        for (int i = 0; i < kChain; ++i)
            names.push_back("C" + std::to_string(i));
    } else if (shape == 2) {
        names.push_back("Trigger");
        for (int i = 0; i < kFanOut; ++i)
            names.push_back("F" + std::to_string(i));
    } else {
        const int nodes = (shape == 1 ? kChain : kFanOut) + 1;
        for (int i = 0; i + 1 < nodes; i += 2)
            names.push_back("P" + std::to_string(i));
    }
    return names;
}

// Enough for the largest shape: the fan-out's last register ends at 20004, the plain one's at
// 10006.
const size_t kShapeMemory = 65536;

// Every value node of a shape written once on a fresh map, as loading saved
// settings does. Argument: the shape, as for LoadShape.
void WriteEachShape_Ours(benchmark::State& state)
{
    // Building the map and looking up the nodes happen with the timer paused, so the timed part is
    // the SetValue calls alone.
    const int shape = static_cast<int>(state.range(0));
    const std::vector<std::string> names = ShapeValues(shape);
    for (auto _ : state) {
        state.PauseTiming();
        Ours ours(ShapeXml(shape), kShapeMemory);
        // Plain pointers to nodes that the map owns, valid until the map is reset below.
        std::vector<IInteger*> nodes;
        for (const std::string& n : names)
            nodes.push_back(CIntegerPtr(ours.map->GetNode(n.c_str())));
        state.ResumeTiming();
        for (size_t i = 0; i < nodes.size(); ++i)
            nodes[i]->SetValue(static_cast<int64_t>(i));
        state.PauseTiming();
        // The last node written must hold the last index. In the chain all writes end in the same
        // register, so 397, written through C397, is what remains; a plain chain description ends
        // with 198.
        if (nodes.back()->GetValue() != static_cast<int64_t>(nodes.size() - 1))
            state.SkipWithError("wrong value");
        // Released while the timer is paused; otherwise the destructor would run after
        // ResumeTiming and count.
        ours.map.reset();
        state.ResumeTiming();
    }
}

// Held by unique_ptr so that the whole object can be released while the timer is paused. The
// register cache is on.
void WriteEachShape_Aravis(benchmark::State& state)
{
    const int shape = static_cast<int>(state.range(0));
    const std::vector<std::string> names = ShapeValues(shape);
    for (auto _ : state) {
        state.PauseTiming();
        auto theirs = std::make_unique<Theirs>(ShapeXml(shape), true, kShapeMemory);
        std::vector<ArvGcInteger*> nodes;
        for (const std::string& n : names)
            nodes.push_back(ARV_GC_INTEGER(arv_gc_get_node(theirs->gc, n.c_str())));
        state.ResumeTiming();
        for (size_t i = 0; i < nodes.size(); ++i)
            arv_gc_integer_set_value(nodes[i], static_cast<int64_t>(i), nullptr);
        state.PauseTiming();
        if (arv_gc_integer_get_value(nodes.back(), nullptr) != static_cast<int64_t>(nodes.size() - 1))
            state.SkipWithError("wrong value");
        theirs.reset();
        state.ResumeTiming();
    }
}

// A fresh map per run, since the first write of a register is the one that
// finds what it overlaps. Argument: 1 every register once, 0 one register
// as often.
void Writes_Ours(benchmark::State& state)
{
    // With 0 the list holds W0 40,000 times, so both cases run the same loop over the same
    // description and differ only in which registers they touch.
    const bool each = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        CNodeMapFactory::ClearCache();
        Ours ours(RegistersXml(), 4 * kRegisters);
        std::vector<IInteger*> regs;
        for (int i = 0; i < kRegisters; ++i)
            regs.push_back(CIntegerPtr(ours.map->GetNode(("W" + std::to_string(each ? i : 0)).c_str())));
        state.ResumeTiming();
        for (int i = 0; i < kRegisters; ++i)
            regs[static_cast<size_t>(i)]->SetValue(i);
        state.PauseTiming();
        // Holds for both arguments: W39999 gets 39999 as its only value, and W0 gets it as its
        // last.
        if (regs.back()->GetValue() != kRegisters - 1)
            state.SkipWithError("wrong value");
        ours.map.reset();
        state.ResumeTiming();
    }
}

// The same two cases for aravis, cache on, with the lookups again outside the timed part.
void Writes_Aravis(benchmark::State& state)
{
    const bool each = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto theirs = std::make_unique<Theirs>(RegistersXml(), true, 4 * kRegisters);
        std::vector<ArvGcInteger*> regs;
        for (int i = 0; i < kRegisters; ++i)
            regs.push_back(ARV_GC_INTEGER(arv_gc_get_node(theirs->gc, ("W" + std::to_string(each ? i : 0)).c_str())));
        state.ResumeTiming();
        for (int i = 0; i < kRegisters; ++i)
            arv_gc_integer_set_value(regs[static_cast<size_t>(i)], i, nullptr);
        state.PauseTiming();
        if (arv_gc_integer_get_value(regs.back(), nullptr) != kRegisters - 1)
            state.SkipWithError("wrong value");
        theirs.reset();
        state.ResumeTiming();
    }
}

// Nothing is written between reads, so this times repeated reads of an unchanged value. The check
// stands behind the loop to keep it out of the time.
void Read_Ours(benchmark::State& state)
{
    Ours ours(PayloadXml());
    Prime(ours);
    CIntegerPtr payload = ours.map->GetNode("PayloadSize");
    for (auto _ : state)
        benchmark::DoNotOptimize(payload->GetValue());
    if (payload->GetValue() != 640 * 480 * 2)
        state.SkipWithError("wrong PayloadSize");
}

// The argument switches the register cache, so the two runs show what it saves on repeated reads.
void Read_Aravis(benchmark::State& state)
{
    Theirs theirs(PayloadXml(), state.range(0) != 0);
    Prime(theirs);
    ArvGcInteger* payload = ARV_GC_INTEGER(arv_gc_get_node(theirs.gc, "PayloadSize"));
    for (auto _ : state)
        benchmark::DoNotOptimize(arv_gc_integer_get_value(payload, nullptr));
    if (arv_gc_integer_get_value(payload, nullptr) != 640 * 480 * 2)
        state.SkipWithError("wrong PayloadSize");
}

// Each iteration changes the width, so a payload kept from the previous read would be wrong.
void WriteRead_Ours(benchmark::State& state)
{
    Ours ours(PayloadXml());
    Prime(ours);
    CIntegerPtr width = ours.map->GetNode("Width");
    CIntegerPtr payload = ours.map->GetNode("PayloadSize");
    int64_t w = 16;
    for (auto _ : state) {
        width->SetValue(w);
        benchmark::DoNotOptimize(payload->GetValue());
        // Steps through 16, 20, ... 8000 and starts again, which keeps to the node's Min 16, Inc 4
        // and Max 8192.
        w = w >= 8000 ? 16 : w + 4;
    }
    // The loop's last width depends on the number of iterations, so a known one is written for the
    // check: 100 * 480 * 2 = 96000.
    width->SetValue(100);
    if (payload->GetValue() != 100 * 480 * 2)
        state.SkipWithError("wrong PayloadSize");
}

// Same widths and same final check as for our engine, with the register cache off or on.
void WriteRead_Aravis(benchmark::State& state)
{
    Theirs theirs(PayloadXml(), state.range(0) != 0);
    Prime(theirs);
    ArvGcInteger* width = ARV_GC_INTEGER(arv_gc_get_node(theirs.gc, "Width"));
    ArvGcInteger* payload = ARV_GC_INTEGER(arv_gc_get_node(theirs.gc, "PayloadSize"));
    int64_t w = 16;
    for (auto _ : state) {
        arv_gc_integer_set_value(width, w, nullptr);
        benchmark::DoNotOptimize(arv_gc_integer_get_value(payload, nullptr));
        w = w >= 8000 ? 16 : w + 4;
    }
    arv_gc_integer_set_value(width, 100, nullptr);
    if (arv_gc_integer_get_value(payload, nullptr) != 100 * 480 * 2)
        state.SkipWithError("wrong PayloadSize");
}

} // namespace

BENCHMARK(Load_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Aravis)->Unit(benchmark::kMillisecond);
// A fixed count, the same for both engines, instead of one the library picks by speed.
BENCHMARK(Read_Ours)->Iterations(1000000);
// Argument: aravis's register cache off (0) or on (1).
BENCHMARK(Read_Aravis)->Arg(0)->Arg(1)->Iterations(1000000);
BENCHMARK(WriteRead_Ours)->Iterations(1000000);
BENCHMARK(WriteRead_Aravis)->Arg(0)->Arg(1)->Iterations(1000000);

// DenseRange includes both ends, so all four shapes run.
BENCHMARK(LoadShape_Ours)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadShape_Aravis)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteEachShape_Ours)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteEachShape_Aravis)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
// Only three iterations: each one builds a map of 40,000 registers outside the timed part, and a
// count chosen from the timed part alone could repeat that many times.
BENCHMARK(Writes_Ours)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Writes_Aravis)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
