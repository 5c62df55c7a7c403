// The same descriptions over the same register images, evaluated by our
// engine and by aravis as an independent engine: both must give the
// expected answers.
#include "AravisMemoryDevice.h"
#include "TestXml.h"

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace GenApi;

namespace {

// Picks the accessor that Ours and Theirs call and, with it, the text form of the answer. A new
// kind needs a case in both switches: without one Ours returns "?" and Theirs returns an empty
// string. Failure messages print the kind as a number counted from 0, so "kind 8" means Access.
enum Kind
{
    IntValue,
    IntMin,
    IntMax,
    IntInc,
    FloatValue,
    FloatMin,
    FloatMax,
    EnumValue,
    Access,
    BoolValue,
    StringValue
};

// One question put to both engines by node name.
struct Query
{
    std::string node;
    Kind kind;
    // Compared as exact text, so it must be written the way the answer is formatted: integers in
    // decimal, floats as Fmt prints them, booleans as true or false, access modes as NI, NA, RO,
    // WO or RW.
    std::string expected;
};

// Bytes placed in the register image before either engine reads it. Address plus size must stay
// within the 256 bytes that the test sets aside, because the copy there does no range check.
struct Poke
{
    int64_t address;
    std::vector<uint8_t> bytes;
};

// One description fragment with its register contents and the questions to ask. The name also
// becomes the test's suffix, with other characters than letters and digits turned into
// underscores, so names must still differ after that replacement.
struct Case
{
    std::string name;
    std::string nodes;
    std::vector<Poke> image;
    std::vector<Query> queries;
};

// Nine significant digits hide last-bit differences between the engines while keeping whole
// numbers short: 2*pi gives "6.28318531" and 4.0 gives "4". Expected float texts have to follow
// this format.
std::string Fmt(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// Implementation is tested before availability, so a node that is neither reports NI. The mode
// numbers are those of aravis's access mode enumeration, and a value outside 0 to 2, such as its
// undefined mode, becomes "?".
std::string AccessText(bool implemented, bool available, int mode)
{
    if (!implemented)
        return "NI";
    if (!available)
        return "NA";
    return mode == 0 ? "RO" : mode == 1 ? "WO" : mode == 2 ? "RW" : "?";
}

// Turns our engine's answer into text. A GenICam exception becomes an "error: ..." string, so a
// failing node shows up as a mismatch for that query and the remaining queries still run.
std::string Ours(INodeMap& map, const Query& q)
{
    try {
        INode* node = map.GetNode(q.node.c_str());
        if (!node)
            return "missing";
        switch (q.kind) {
        case IntValue:
            return std::to_string(CIntegerPtr(node)->GetValue());
        case IntMin:
            return std::to_string(CIntegerPtr(node)->GetMin());
        case IntMax:
            return std::to_string(CIntegerPtr(node)->GetMax());
        case IntInc:
            return std::to_string(CIntegerPtr(node)->GetInc());
        case FloatValue:
            return Fmt(CFloatPtr(node)->GetValue());
        case FloatMin:
            return Fmt(CFloatPtr(node)->GetMin());
        case FloatMax:
            return Fmt(CFloatPtr(node)->GetMax());
        case EnumValue:
            // The returned std::string copies the characters before the temporary behind c_str()
            // is destroyed at the end of the statement.
            return CEnumerationPtr(node)->ToString().c_str();
        case BoolValue:
            return CBooleanPtr(node)->GetValue() ? "true" : "false";
        case StringValue:
            return CStringPtr(node)->GetValue().c_str();
        // Whatever is not NI, NA, RO or WO is reported as RW.
        case Access: {
            const EAccessMode m = node->GetAccessMode();
            return m == NI ? "NI" : m == NA ? "NA" : m == RO ? "RO" : m == WO ? "WO" : "RW";
        }
        }
    } catch (const GenICam::GenericException& e) {
        return std::string("error: ") + e.GetDescription();
    }
    return "?";
}

// The aravis counterpart of Ours, giving the same text forms. Failures arrive through a GError
// instead of an exception; the pointer starts as null, as GLib requires, and is looked at once
// after the switch.
std::string Theirs(ArvGc* gc, const Query& q)
{
    ArvGcNode* node = nullptr;
    // Entries are asked for by our engine's node name, which is split here. "EnumEntry_Mode_Once"
    // loses its 10-character prefix, leaving "Mode_Once", and the first underscore separates
    // enumeration "Mode" from entry "Once". The enumeration's own name must therefore contain no
    // underscore, while the entry's name may. If nothing matches, node stays null and the answer
    // is "missing".
    if (q.node.rfind("EnumEntry_", 0) == 0) {
        // aravis reaches entries only through their enumeration.
        const std::string rest = q.node.substr(10);
        const std::string enumName = rest.substr(0, rest.find('_'));
        const std::string entry = rest.substr(rest.find('_') + 1);
        if (ArvGcNode* e = arv_gc_get_node(gc, enumName.c_str()))
            for (const GSList* it = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(e)); it; it = it->next)
                if (entry == arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(it->data)))
                    node = ARV_GC_NODE(it->data);
    } else {
        node = arv_gc_get_node(gc, q.node.c_str());
    }
    if (!node)
        return "missing";
    GError* error = nullptr;
    std::string result;
    switch (q.kind) {
    case IntValue:
        result = std::to_string(arv_gc_integer_get_value(ARV_GC_INTEGER(node), &error));
        break;
    case IntMin:
        result = std::to_string(arv_gc_integer_get_min(ARV_GC_INTEGER(node), &error));
        break;
    case IntMax:
        result = std::to_string(arv_gc_integer_get_max(ARV_GC_INTEGER(node), &error));
        break;
    case IntInc:
        result = std::to_string(arv_gc_integer_get_inc(ARV_GC_INTEGER(node), &error));
        break;
    case FloatValue:
        result = Fmt(arv_gc_float_get_value(ARV_GC_FLOAT(node), &error));
        break;
    case FloatMin:
        result = Fmt(arv_gc_float_get_min(ARV_GC_FLOAT(node), &error));
        break;
    case FloatMax:
        result = Fmt(arv_gc_float_get_max(ARV_GC_FLOAT(node), &error));
        break;
    case EnumValue: {
        // A failed read can give a null pointer, and building a std::string from null is
        // undefined, so it is replaced by an empty text. The error check below then supplies the
        // real answer.
        const char* s = arv_gc_enumeration_get_string_value(ARV_GC_ENUMERATION(node), &error);
        result = s ? s : "";
        break;
    }
    case BoolValue:
        result = arv_gc_boolean_get_value(ARV_GC_BOOLEAN(node), &error) ? "true" : "false";
        break;
    case StringValue: {
        const char* s = arv_gc_string_get_value(ARV_GC_STRING(node), &error);
        result = s ? s : "";
        break;
    }
    case Access: {
        ArvGcFeatureNode* f = ARV_GC_FEATURE_NODE(node);
        const bool implemented = arv_gc_feature_node_is_implemented(f, &error);
        // The second call is skipped once an error is set, because a GError that is already filled
        // must not be passed on to another call.
        const bool available = !error && arv_gc_feature_node_is_available(f, &error);
        // Only RW is lowered to RO by a lock. In the "integer limits" case the node Locked has a
        // lock register holding 1, so RW turns into the expected RO, which is how our engine
        // reports it as well.
        int mode = arv_gc_feature_node_get_actual_access_mode(f);
        // aravis keeps locking apart from the access mode; a locked feature
        // is one that cannot be written now.
        if (!error && implemented && available && mode == ARV_GC_ACCESS_MODE_RW
            && arv_gc_feature_node_is_locked(f, &error))
            mode = ARV_GC_ACCESS_MODE_RO;
        result = AccessText(implemented, available, mode);
        break;
    }
    }
    // An error replaces whatever value was returned next to it. The message is copied before
    // g_clear_error frees it.
    if (error) {
        result = std::string("error: ") + error->message;
        g_clear_error(&error);
    }
    return result;
}

// Builds the XML of one register node. The extra text goes in after the port and before Sign and
// Endianess, which is where the bit range of a masked register is passed. Sign is written only for
// IntReg and MaskedIntReg, so the sign argument has no effect for FloatReg and StringReg. The
// length is in bytes.
std::string Reg(const char* name, int address, int length, const char* extra = "", const char* endian = "LittleEndian",
                const char* sign = "Unsigned", const char* kind = "IntReg")
{
    return std::string("<") + kind + " Name=\"" + name + "\"><Address>" + std::to_string(address) + "</Address><Length>"
        + std::to_string(length) + "</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>" + extra
        + (std::strcmp(kind, "IntReg") == 0 || std::strcmp(kind, "MaskedIntReg") == 0
               ? std::string("<Sign>") + sign + "</Sign>"
               : std::string())
        + "<Endianess>" + endian + "</Endianess></" + kind + ">\n";
}

// Shifts fix the byte order whatever the host uses: 0x12345678 becomes 78 56 34 12.
std::vector<uint8_t> Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// Binds the variables A, B and C to nodes of the same names, so the case must define all three
// even if the formula uses one. The formula is pasted into the XML unescaped, which is why the
// tables write < as &lt; and & as &amp;.
std::string IntFormula(const char* name, const char* formula)
{
    return std::string("<IntSwissKnife Name=\"") + name
        + "\"><pVariable Name=\"A\">A</pVariable><pVariable Name=\"B\">B</pVariable><pVariable "
          "Name=\"C\">C</pVariable><Formula>"
        + formula + "</Formula></IntSwissKnife>\n";
}

// The floating-point counterpart, with only A and F bound; the same escaping rule applies to the
// formula.
std::string FloatFormula(const char* name, const char* formula)
{
    return std::string("<SwissKnife Name=\"") + name
        + "\"><pVariable Name=\"A\">A</pVariable><pVariable Name=\"F\">F</pVariable><Formula>" + formula
        + "</Formula></SwissKnife>\n";
}

// Builds the table that the parameterized test runs over. Expected answers are literals, so two
// engines that agree on a wrong value still fail.
std::vector<Case> Cases()
{
    std::vector<Case> cases;

    // Byte order, sign and bit fields. The word at 16 is 0x8000A5F9: bits 0 to 3 give 9, bits 8 to
    // 15 give 0xA5 = 165, and bits 4 to 7 are 0xF, which is -1 as a signed field. In a big-endian
    // masked register bit 0 is the most significant one, so BeTop reads 0xAB = 171; counting from
    // the other end would pick up 0xCD. At 10, FF 85 is 65413 unsigned and -123 signed. U8 and S16
    // declare no limits, so theirs follow from length and sign.
    cases.push_back(
        {"registers",
         Reg("LE32", 0, 4) + Reg("BE32", 4, 4, "", "BigEndian") + Reg("S16", 8, 2, "", "LittleEndian", "Signed")
             + Reg("BE16S", 10, 2, "", "BigEndian", "Signed") + Reg("U8", 12, 1)
             + Reg("Low4", 16, 4, "<LSB>0</LSB><MSB>3</MSB>", "LittleEndian", "Unsigned", "MaskedIntReg")
             + Reg("Mid", 16, 4, "<LSB>8</LSB><MSB>15</MSB>", "LittleEndian", "Unsigned", "MaskedIntReg")
             + Reg("Bit31", 16, 4, "<Bit>31</Bit>", "LittleEndian", "Unsigned", "MaskedIntReg")
             + Reg("BeTop", 20, 4, "<LSB>7</LSB><MSB>0</MSB>", "BigEndian", "Unsigned", "MaskedIntReg")
             + Reg("SignedField", 16, 4, "<LSB>4</LSB><MSB>7</MSB>", "LittleEndian", "Signed", "MaskedIntReg"),
         {{0, Le32(0x12345678)},
          {4, {0x12, 0x34, 0x56, 0x78}},
          {8, {0xFE, 0xFF}},
          {10, {0xFF, 0x85}},
          {12, {200}},
          {16, Le32(0x8000A5F9)},
          {20, {0xAB, 0, 0, 0xCD}}},
         {{"LE32", IntValue, "305419896"},
          {"BE32", IntValue, "305419896"},
          {"S16", IntValue, "-2"},
          {"BE16S", IntValue, "-123"},
          {"U8", IntValue, "200"},
          {"U8", IntMax, "255"},
          {"S16", IntMin, "-32768"},
          {"S16", IntMax, "32767"},
          {"Low4", IntValue, "9"},
          {"Mid", IntValue, "165"},
          {"Bit31", IntValue, "1"},
          {"BeTop", IntValue, "171"},
          {"SignedField", IntValue, "-1"},
          {"LE32", Access, "RW"}}});

    // Limits come from a constant (Min 16) or from another node (pMax reads 2048). LockReg holds 1
    // and serves two roles: it locks Locked, giving RO, and makes Gone available, giving RW.
    // NotThere depends on Zero, whose value 0 makes it NI. Zero and LockReg are declared after
    // nodes that refer to them, so references must resolve regardless of order.
    cases.push_back(
        {"integer limits",
         Reg("WidthReg", 0, 4) + Reg("MaxReg", 4, 4)
             + "<Integer "
               "Name=\"Width\"><pValue>WidthReg</pValue><Min>16</Min><pMax>MaxReg</pMax><Inc>8</Inc></Integer>\n"
               "<Integer Name=\"Plain\"><Value>42</Value><Min>-5</Min><Max>100</Max></Integer>\n"
               "<Integer Name=\"Locked\"><pValue>WidthReg</pValue><pIsLocked>LockReg</pIsLocked></Integer>\n"
             + Reg("LockReg", 8, 4)
             + "<Integer Name=\"Gone\"><pIsAvailable>LockReg</pIsAvailable><Value>1</Value></Integer>\n"
               "<Integer Name=\"NotThere\"><pIsImplemented>Zero</pIsImplemented><Value>1</Value></Integer>\n"
               "<Integer Name=\"Zero\"><Value>0</Value></Integer>\n",
         {{0, Le32(640)}, {4, Le32(2048)}, {8, Le32(1)}},
         {{"Width", IntValue, "640"},
          {"Width", IntMin, "16"},
          {"Width", IntMax, "2048"},
          {"Width", IntInc, "8"},
          {"Plain", IntValue, "42"},
          {"Plain", IntMin, "-5"},
          {"Plain", IntMax, "100"},
          {"Locked", Access, "RO"},
          {"Gone", Access, "RW"},
          {"NotThere", Access, "NI"}}});

    // The same Gone node as above with its flag at 0 instead of 1, which must give NA and not NI.
    cases.push_back(
        {"unavailable",
         Reg("Flag", 0, 4) + "<Integer Name=\"Gone\"><pIsAvailable>Flag</pIsAvailable><Value>1</Value></Integer>\n",
         {{0, Le32(0)}},
         {{"Gone", Access, "NA"}}});

    {
        std::string nodes = Reg("A", 0, 4, "", "LittleEndian", "Signed") + Reg("B", 4, 4, "", "LittleEndian", "Signed")
            + Reg("C", 8, 4, "", "LittleEndian", "Signed");
        // With A=100, B=3 and C=1. A-B-C tells grouping apart: from the left it is 96, from the
        // right it would be 98. (A+1)*(B-1)%7 is 202%7 = 6 from the left, whereas taking the
        // remainder first would give 202. A single = is a comparison, <> means not equal, ** is a
        // power, and integer division drops the fraction, so 100/3 is 33.
        const std::pair<const char*, const char*> formulas[] = {
            {"A+B*C", "103"},   {"(A+B)*C", "103"},     {"A-B-C", "96"},      {"A/B", "33"},
            {"A%B", "1"},       {"A&lt;&lt;2", "400"},  {"A&gt;&gt;1", "50"}, {"A&amp;B", "0"},
            {"A|B", "103"},     {"A^B", "103"},         {"~A", "-101"},       {"!A", "0"},
            {"-A", "-100"},     {"A=B", "0"},           {"A&lt;&gt;B", "1"},  {"A&lt;B", "0"},
            {"A&gt;B", "1"},    {"A&lt;=100", "1"},     {"A&gt;=101", "0"},   {"A&amp;&amp;B", "1"},
            {"A||0", "1"},      {"A&gt;B?A:B", "100"},  {"B**3", "27"},       {"0x10+A", "116"},
            {"SGN(B-A)", "-1"}, {"(A+1)*(B-1)%7", "6"}, {"A*B-C*C+7", "306"}, {"A=100 ? (B=3 ? 1 : 2) : 3", "1"}};
        Case c{"integer formulas", nodes, {{0, Le32(100)}, {4, Le32(3)}, {8, Le32(1)}}, {}};
        // The running number keeps node names unique and leads back to the table: K5 in a failure
        // message is the sixth formula, the left shift.
        int i = 0;
        for (const auto& f : formulas) {
            const std::string name = "K" + std::to_string(i++);
            // Node and query are added together under one name, so the two lists cannot drift
            // apart.
            c.nodes += IntFormula(name.c_str(), f.first);
            c.queries.push_back({name, IntValue, f.second});
        }
        cases.push_back(c);
    }

    {
        std::string nodes = Reg("A", 0, 4) + Reg("F", 4, 4, "", "LittleEndian", "Unsigned", "FloatReg");
        // Some arguments are chosen to separate similar functions: FLOOR(-2.5) is -3 where
        // truncation gives -2, and ROUND(2.5) is 3 where rounding half to even gives 2. LN is the
        // natural logarithm and LG the one to base 10.
        const std::pair<const char*, const char*> formulas[] = {{"SQRT(A)", "4"},
                                                                {"SIN(0)", "0"},
                                                                {"COS(0)", "1"},
                                                                {"PI*2", "6.28318531"},
                                                                {"E", "2.71828183"},
                                                                {"LN(E)", "1"},
                                                                {"LG(100)", "2"},
                                                                {"EXP(0)", "1"},
                                                                {"TRUNC(2.7)", "2"},
                                                                {"FLOOR(0-2.5)", "-3"},
                                                                {"CEIL(2.1)", "3"},
                                                                {"ROUND(2.5)", "3"},
                                                                {"ATAN(1)*4", "3.14159265"},
                                                                {"ASIN(1)", "1.57079633"},
                                                                {"ACOS(1)", "0"},
                                                                {"TAN(0)", "0"},
                                                                {"F*2", "3"},
                                                                {"F+A", "17.5"},
                                                                {"ABS(0-F)", "1.5"},
                                                                {"F&gt;1 ? F : 0", "1.5"},
                                                                {"2**0.5", "1.41421356"},
                                                                {"A*F-1.5", "22.5"}};
        // A is 16, and the bytes 00 00 C0 3F are the little-endian single-precision value 1.5 for
        // F, so A*F-1.5 is 24-1.5 = 22.5.
        Case c{"float formulas", nodes, {{0, Le32(16)}, {4, {0x00, 0x00, 0xC0, 0x3F}}}, {}};
        int i = 0;
        for (const auto& f : formulas) {
            const std::string name = "S" + std::to_string(i++);
            c.nodes += FloatFormula(name.c_str(), f.first);
            c.queries.push_back({name, FloatValue, f.second});
        }
        // Reading F directly shows whether a failing formula is due to the register decoding or to
        // the evaluation.
        c.queries.push_back({"F", FloatValue, "1.5"});
        cases.push_back(c);
    }

    // ModeReg holds 2, which selects Continuous. Flag is 0, so the entry Once is NA, yet Mode
    // itself stays RW. The entry Off has a constant value and is expected to be RO. Fixed has no
    // register behind it: its literal 5 is matched against the entry values.
    cases.push_back({"enumerations",
                     Reg("ModeReg", 0, 4) + Reg("Flag", 4, 4)
                         + "<Enumeration Name=\"Mode\"><pValue>ModeReg</pValue>"
                           "<EnumEntry Name=\"Off\"><Value>0</Value></EnumEntry>"
                           "<EnumEntry Name=\"Once\"><pIsAvailable>Flag</pIsAvailable><Value>1</Value></EnumEntry>"
                           "<EnumEntry Name=\"Continuous\"><Value>2</Value></EnumEntry></Enumeration>\n"
                           "<Enumeration Name=\"Fixed\"><Value>5</Value>"
                           "<EnumEntry Name=\"Five\"><Value>5</Value></EnumEntry></Enumeration>\n",
                     {{0, Le32(2)}, {4, Le32(0)}},
                     {{"Mode", EnumValue, "Continuous"},
                      {"EnumEntry_Mode_Once", Access, "NA"},
                      {"EnumEntry_Mode_Off", Access, "RO"},
                      {"Mode", Access, "RW"},
                      {"Fixed", EnumValue, "Five"}}});

    // Reading uses FormulaFrom, with TO standing for the raw value: 301/2 is 150.5 and 301-100 is
    // 201. The limits of RawInt pass through the same formulas, so 10 to 1000 becomes 5 to 500 for
    // Exposure and -90 to 900 for Offset. FormulaTo serves writing, which this table does not do.
    // The eight bytes at 8 are pi as a big-endian double.
    cases.push_back(
        {"converters and floats",
         Reg("Raw", 0, 4) + Reg("F64", 8, 8, "", "BigEndian", "Unsigned", "FloatReg")
             + "<Converter Name=\"Exposure\"><FormulaTo>FROM*2</FormulaTo><FormulaFrom>TO/2</FormulaFrom>"
               "<pValue>RawInt</pValue><Slope>Increasing</Slope></Converter>\n"
               "<Integer Name=\"RawInt\"><pValue>Raw</pValue><Min>10</Min><Max>1000</Max></Integer>\n"
               "<IntConverter Name=\"Offset\"><FormulaTo>FROM+100</FormulaTo><FormulaFrom>TO-100</FormulaFrom>"
               "<pValue>RawInt</pValue></IntConverter>\n"
               "<Float Name=\"Limited\"><pValue>F64</pValue><Min>-1.5</Min><Max>99.25</Max></Float>\n",
         {{0, Le32(301)}, {8, {0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18}}},
         {{"Exposure", FloatValue, "150.5"},
          {"Exposure", FloatMin, "5"},
          {"Exposure", FloatMax, "500"},
          {"Offset", IntValue, "201"},
          {"Offset", IntMin, "-90"},
          {"Offset", IntMax, "900"},
          {"Limited", FloatValue, "3.14159265"},
          {"Limited", FloatMin, "-1.5"},
          {"Limited", FloatMax, "99.25"}}});

    // Enable is true because the register equals its OnValue 7, not merely because it is nonzero.
    // The string register is 16 bytes long but its text ends at the first zero byte, so the x
    // behind it must not appear.
    cases.push_back(
        {"booleans and strings",
         Reg("BoolReg", 0, 4) + Reg("Name", 8, 16, "", "LittleEndian", "Unsigned", "StringReg")
             + "<Boolean Name=\"Enable\"><pValue>BoolReg</pValue><OnValue>7</OnValue><OffValue>3</OffValue></Boolean>\n"
               "<Boolean Name=\"Plain\"><Value>1</Value></Boolean>\n",
         {{0, Le32(7)}, {8, {'c', 'a', 'm', 0, 'x'}}},
         {{"Enable", BoolValue, "true"}, {"Plain", BoolValue, "true"}, {"Name", StringValue, "cam"}}});
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AravisCompare : public ::testing::TestWithParam<Case>
{};

// Loads the same image into two separate memories, one behind our port and one behind the aravis
// device, then asks both engines the same questions.
TEST_P(AravisCompare, BothEnginesGiveTheExpectedAnswers)
{
    const Case& c = GetParam();
    const std::string xml = Describe(c.nodes);

    CMemoryPort port(256);
    // Starts zeroed, so bytes that a case does not poke read as 0.
    std::vector<unsigned char> memory(256, 0);
    for (const Poke& p : c.image) {
        port.Poke(p.address, p.bytes.data(), p.bytes.size());
        std::memcpy(memory.data() + p.address, p.bytes.data(), p.bytes.size());
    }
    // Declared after the port, so the map is destroyed before the port it is connected to.
    std::unique_ptr<INodeMap> map = CreateNodeMapFromXml(xml);
    map->Connect(&port);

    ArvDevice* device = test_memory_device_new(memory.data(), memory.size());
    ArvGc* gc = arv_gc_new(device, xml.data(), xml.size());
    // Ends the test here, since the queries below would work on a null description.
    ASSERT_NE(gc, nullptr);

    // Both answers are checked against the expected text and not against each other, so a failure
    // names the engine that is wrong. EXPECT lets the remaining queries run.
    for (const Query& q : c.queries) {
        const std::string ours = Ours(*map, q);
        const std::string theirs = Theirs(gc, q);
        EXPECT_EQ(ours, q.expected) << c.name << ": " << q.node << " kind " << q.kind << " (ours)";
        EXPECT_EQ(theirs, q.expected) << c.name << ": " << q.node << " kind " << q.kind << " (aravis)";
    }
    g_object_unref(gc);
    g_object_unref(device);
}

INSTANTIATE_TEST_SUITE_P(Table, AravisCompare, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& paramInfo) {
                             std::string name = paramInfo.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "integer limits" becomes "integer_limits". The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
