// libFuzzer target: random descriptions, formulas and feature streams must
// give GenICam exceptions, never crashes. Run by hand, e.g.
//   build-fuzz/bin/genapi_fuzz -max_total_time=600
#include <GenApi/GenApi.h>

#include <cstdint>
#include <string>

using namespace GenApi;

namespace {

// Puts the given nodes behind a port and two registers, so that generated formulas have something
// to read: R0 covers bytes 0 to 3 and F0 bytes 8 to 15 of the memory port.
std::string Wrap(const std::string& nodes)
{
    return "<RegisterDescription ModelName=\"Fuzz\" VendorName=\"Fuzz\" SchemaMajorVersion=\"1\" "
           "SchemaMinorVersion=\"1\"><Port Name=\"Device\"/>"
           "<IntReg Name=\"R0\"><Address>0</Address><Length>4</Length><AccessMode>RW</AccessMode>"
           "<pPort>Device</pPort></IntReg>"
           "<FloatReg Name=\"F0\"><Address>8</Address><Length>8</Length><AccessMode>RW</AccessMode>"
           "<pPort>Device</pPort></FloatReg>"
        + nodes + "</RegisterDescription>";
}

// Each node gets its own try block, so that one node's exception does not end the walk over the
// rest. The stream round trip at the end has another, as saving or loading may be refused as a
// whole.
void Exercise(INodeMap& map)
{
    NodeList_t nodes;
    map.GetNodes(nodes);
    for (INode* n : nodes) {
        try {
            n->GetAccessMode();
            if (IValue* v = dynamic_cast<IValue*>(n)) {
                const gcstring text = v->ToString();
                // Writing back the text just read sends the node's own output through its parser.
                if (IsWritable(n))
                    v->FromString(text);
            }
            if (IInteger* i = dynamic_cast<IInteger*>(n)) {
                i->GetMin();
                i->GetMax();
                i->GetInc();
            }
            if (IFloat* f = dynamic_cast<IFloat*>(n)) {
                f->GetMin();
                f->GetMax();
            }
        } catch (const GenICam::GenericException&) {
        }
    }
    try {
        const gcstring stream = SaveFeatureStream(map);
        LoadFeatureStream(map, stream);
    } catch (const GenICam::GenericException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte only picks the shape of the description. An input of one byte gives an empty
    // text, which is still run.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string xml;
    switch (data[0] % 4) {
    case 0:
        xml = text;
        break;
    case 1:
        // The text goes in unescaped, so an input may also close the formula and add nodes of its
        // own.
        xml = Wrap("<IntSwissKnife Name=\"K\"><pVariable Name=\"A\">R0</pVariable><pVariable Name=\"B\">F0</pVariable>"
                   "<Expression Name=\"X\">A+1</Expression><Constant Name=\"C\">3</Constant><Formula>"
                   + text + "</Formula></IntSwissKnife>");
        break;
    case 2:
        xml = Wrap("<SwissKnife Name=\"S\"><pVariable Name=\"A\">R0</pVariable><pVariable Name=\"B\">F0</pVariable>"
                   "<Formula>"
                   + text + "</Formula></SwissKnife>");
        break;
    default:
        xml = Wrap(text);
        break;
    }
    // Declared outside the try block so that it outlives the map connected to it.
    CMemoryPort port(4096);
    try {
        auto map = CreateNodeMapFromXml(xml);
        map->Connect(&port);
        Exercise(*map);
        map->Poll(1000);
        // Drops cached values, so that the second pass reads the registers again.
        map->InvalidateNodes();
        Exercise(*map);
    } catch (const GenICam::GenericException&) {
    }
    // Descriptions kept from one input would otherwise pile up over a long run and could affect
    // later inputs.
    CNodeMapFactory::ClearCache();
    return 0;
}
