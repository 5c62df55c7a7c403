/*
 * Builds a GenICam description by appending text to one string in call order. The constructor
 * opens the root element, each node method appends a complete node, and Finish adds the closing
 * tag. Most node methods start with Open, which writes the start tag and the shared options, then
 * add their own elements and close the node. Value nodes refer to registers by name, and nothing
 * here checks that the name exists or is unique.
 */
#include "XmlBuilder.h"

#include <cctype>
#include <cstdio>

namespace Zelto::Internal {

namespace {

// A negative value comes out as its 64-bit two's complement; 256 gives 0x100.
std::string Hex(int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

// Looks at the first character only: "1024", "-5" and ".5" count as numbers. A node name used as a
// limit must therefore not begin with a digit, a minus or a dot.
bool IsNumber(const std::string& text)
{
    if (text.empty())
        return false;
    const char first = text[0];
    return std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '.';
}

} // namespace

std::string CXmlBuilder::Escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // A single pass over the input, so the ampersands it adds are not escaped again: "a<b" becomes
    // "a&lt;b". Apostrophes stay as they are because attributes are written in double quotes.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

CXmlBuilder::CXmlBuilder(const std::string& modelName, const std::string& vendorName, const std::string& toolTip)
{
    m_text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<RegisterDescription ModelName=\""
        + Escape(modelName) + "\" VendorName=\"" + Escape(vendorName) + "\" ToolTip=\"" + Escape(toolTip)
        + "\" StandardNameSpace=\"None\" SchemaMajorVersion=\"1\" SchemaMinorVersion=\"1\""
          " SchemaSubMinorVersion=\"0\" MajorVersion=\"1\" MinorVersion=\"0\" SubMinorVersion=\"0\""
          " ProductGuid=\"7d4c3a8e-5b1f-4e2a-9c6d-0f1e2d3c4b5a\""
          " VersionGuid=\"3e9a1b7c-2d4f-4a6e-8b0c-1d2e3f4a5b6c\""
          " xmlns=\"http://www.genicam.org/GenApi/Version_1_1\">\n";
}

// Leaves the element open: the caller must add its own children and then the end tag of the same
// kind. Tool tip and display name are escaped, but visibility and node names go in as given and
// must already be valid XML text.
void CXmlBuilder::Open(const char* kind, const std::string& name, const SNodeOptions& options)
{
    m_text += std::string("  <") + kind + " Name=\"" + Escape(name) + "\" NameSpace=\""
        + (options.standard ? "Standard" : "Custom") + "\">\n";
    if (!options.toolTip.empty())
        m_text += "    <ToolTip>" + Escape(options.toolTip) + "</ToolTip>\n";
    if (!options.displayName.empty())
        m_text += "    <DisplayName>" + Escape(options.displayName) + "</DisplayName>\n";
    m_text += "    <Visibility>" + options.visibility + "</Visibility>\n";
    // One element for each name of a space-separated list.
    const auto each = [this](const char* tag, const std::string& names) {
        size_t start = 0;
        while (start < names.size()) {
            size_t end = names.find(' ', start);
            if (end == std::string::npos)
                end = names.size();
            // Leading, doubled or trailing spaces give empty pieces, which are skipped: "A  B"
            // writes two elements.
            if (end > start)
                m_text += std::string("    <") + tag + ">" + names.substr(start, end - start) + "</" + tag + ">\n";
            start = end + 1;
        }
    };
    each("pInvalidator", options.invalidators);
    each("pSelected", options.selected);
    if (!options.isAvailable.empty())
        m_text += "    <pIsAvailable>" + options.isAvailable + "</pIsAvailable>\n";
    if (!options.isLocked.empty())
        m_text += "    <pIsLocked>" + options.isLocked + "</pIsLocked>\n";
    if (options.alias.size())
        m_text += "    <pAlias>" + options.alias + "</pAlias>\n";
    if (options.streamable)
        m_text += "    <Streamable>Yes</Streamable>\n";
}

void CXmlBuilder::Limit(const char* tag, const std::string& value)
{
    // An empty limit writes no element, which leaves the bound to the node map.
    if (value.empty())
        return;
    if (IsNumber(value))
        m_text += std::string("    <") + tag + ">" + value + "</" + tag + ">\n";
    else
        m_text += std::string("    <p") + tag + ">" + value + "</p" + tag + ">\n";
}

void CXmlBuilder::Category(const std::string& name, const std::vector<std::string>& features,
                           const SNodeOptions& options)
{
    Open("Category", name, options);
    // Features are listed by name in the order given, and they may be defined before or after the
    // category.
    for (const auto& feature : features)
        m_text += "    <pFeature>" + feature + "</pFeature>\n";
    m_text += "  </Category>\n";
}

void CXmlBuilder::IntReg(const std::string& name, int64_t address, int length, const char* access, bool cachable,
                         const SNodeOptions& options)
{
    Open("IntReg", name, options);
    m_text += "    <Address>" + Hex(address) + "</Address>\n";
    // The node map adds index times offset to the address: with address 0x100, offset 4 and index
    // value 3, the access goes to 0x10C. FloatReg, StringReg and Register ignore the index and
    // polling options.
    if (!options.index.empty())
        m_text += "    <pIndex Offset=\"" + std::to_string(options.indexOffset) + "\">" + options.index + "</pIndex>\n";
    // The port name is fixed, so the description also needs a port node called Device for its
    // registers to resolve.
    m_text += "    <Length>" + std::to_string(length) + "</Length>\n    <AccessMode>" + access
        + "</AccessMode>\n    <pPort>Device</pPort>\n";
    // Written only to turn caching off. A register that the device changes by itself needs this or
    // a polling time, or readers may keep seeing an old value.
    if (!cachable)
        m_text += "    <Cachable>NoCache</Cachable>\n";
    if (options.pollingTime > 0)
        m_text += "    <PollingTime>" + std::to_string(options.pollingTime) + "</PollingTime>\n";
    // Unsigned means that a 4-byte register with all bits set reads as 4294967295, not -1. The
    // byte order is taken at this moment, so SetBigEndian must be called before the registers it
    // should affect.
    m_text += "    <Sign>Unsigned</Sign>\n    <Endianess>" + Endianess() + "</Endianess>\n  </IntReg>\n";
}

void CXmlBuilder::FloatReg(const std::string& name, int64_t address, const char* access, bool cachable,
                           const SNodeOptions& options)
{
    Open("FloatReg", name, options);
    // The length is fixed at 8 bytes, a double, which matches GetDouble and SetDouble of
    // CRegisterPort.
    m_text += "    <Address>" + Hex(address) + "</Address>\n    <Length>8</Length>\n    <AccessMode>" + access
        + "</AccessMode>\n    <pPort>Device</pPort>\n";
    if (!cachable)
        m_text += "    <Cachable>NoCache</Cachable>\n";
    m_text += "    <Endianess>" + Endianess() + "</Endianess>\n  </FloatReg>\n";
}

void CXmlBuilder::StringReg(const std::string& name, int64_t address, int length, const char* access, bool cachable,
                            const SNodeOptions& options)
{
    // No byte order is written, since text is a plain run of bytes. The length is the size of the
    // whole field, and device code should pass the same number as maxLength to GetString and
    // SetString.
    Open("StringReg", name, options);
    m_text += "    <Address>" + Hex(address) + "</Address>\n    <Length>" + std::to_string(length)
        + "</Length>\n    <AccessMode>" + access + "</AccessMode>\n    <pPort>Device</pPort>\n";
    if (!cachable)
        m_text += "    <Cachable>NoCache</Cachable>\n";
    m_text += "  </StringReg>\n";
}

void CXmlBuilder::Register(const std::string& name, int64_t address, int length, const char* access, bool cachable,
                           const SNodeOptions& options)
{
    // Exposes the bytes as one raw block, so neither sign nor byte order applies.
    Open("Register", name, options);
    m_text += "    <Address>" + Hex(address) + "</Address>\n    <Length>" + std::to_string(length)
        + "</Length>\n    <AccessMode>" + access + "</AccessMode>\n    <pPort>Device</pPort>\n";
    if (!cachable)
        m_text += "    <Cachable>NoCache</Cachable>\n";
    m_text += "  </Register>\n";
}

void CXmlBuilder::Integer(const std::string& name, const std::string& pValue, const std::string& min,
                          const std::string& max, int64_t inc, const SNodeOptions& options)
{
    Open("Integer", name, options);
    // The value lives in the node named here, usually a register; this node adds limits, unit and
    // presentation on top.
    m_text += "    <pValue>" + pValue + "</pValue>\n";
    Limit("Min", min);
    Limit("Max", max);
    // An increment of 1 is the GenApi default, so only larger steps are written; zero and negative
    // values are dropped as well.
    if (inc > 1)
        m_text += "    <Inc>" + std::to_string(inc) + "</Inc>\n";
    if (!options.unit.empty())
        m_text += "    <Unit>" + Escape(options.unit) + "</Unit>\n";
    if (!options.representation.empty())
        m_text += "    <Representation>" + options.representation + "</Representation>\n";
    m_text += "  </Integer>\n";
}

void CXmlBuilder::Float(const std::string& name, const std::string& pValue, const std::string& min,
                        const std::string& max, const SNodeOptions& options)
{
    Open("Float", name, options);
    m_text += "    <pValue>" + pValue + "</pValue>\n";
    // As with Integer, each bound may be a number or the name of a node, so a limit can follow
    // another register at run time.
    Limit("Min", min);
    Limit("Max", max);
    if (!options.unit.empty())
        m_text += "    <Unit>" + Escape(options.unit) + "</Unit>\n";
    if (!options.representation.empty())
        m_text += "    <Representation>" + options.representation + "</Representation>\n";
    m_text += "  </Float>\n";
}

void CXmlBuilder::Boolean(const std::string& name, const std::string& pValue, const SNodeOptions& options)
{
    Open("Boolean", name, options);
    // The register must hold 1 for true and 0 for false, so device code has to store exactly these
    // values.
    m_text += "    <pValue>" + pValue
        + "</pValue>\n    <OnValue>1</OnValue>\n    <OffValue>0</OffValue>\n"
          "  </Boolean>\n";
}

void CXmlBuilder::Command(const std::string& name, const std::string& pValue, const SNodeOptions& options)
{
    Open("Command", name, options);
    // Executing the command writes 1 to the node behind pValue. On a CRegisterPort this arrives as
    // a normal register write, so the onWrite hook is the place to act on it.
    m_text += "    <pValue>" + pValue + "</pValue>\n    <CommandValue>1</CommandValue>\n  </Command>\n";
}

void CXmlBuilder::Enumeration(const std::string& name, const std::string& pValue,
                              const std::vector<std::pair<std::string, int64_t>>& entries, const SNodeOptions& options)
{
    Open("Enumeration", name, options);
    // The number of each pair is what the register holds: {"Off", 0} makes an entry Off with the
    // value 0. Entries take the name space of the enumeration itself.
    for (const auto& entry : entries)
        m_text += "    <EnumEntry Name=\"" + entry.first + "\" NameSpace=\""
            + (options.standard ? "Standard" : "Custom") + "\">\n      <Value>" + std::to_string(entry.second)
            + "</Value>\n    </EnumEntry>\n";
    m_text += "    <pValue>" + pValue + "</pValue>\n  </Enumeration>\n";
}

void CXmlBuilder::IntSwissKnife(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& variables,
                                const std::string& formula, const SNodeOptions& options)
{
    Open("IntSwissKnife", name, options);
    // The first text of a pair is the variable's name in the formula, the second the node that
    // supplies its value.
    for (const auto& variable : variables)
        m_text += "    <pVariable Name=\"" + variable.first + "\">" + variable.second + "</pVariable>\n";
    // Formulas may contain operators such as & and <, which would break the XML unescaped: "A<B"
    // is written as "A&lt;B".
    m_text += "    <Formula>" + Escape(formula) + "</Formula>\n  </IntSwissKnife>\n";
}

void CXmlBuilder::Port(const std::string& name)
{
    m_text += "  <Port Name=\"" + name
        + "\" NameSpace=\"Custom\">\n    <Visibility>Invisible</Visibility>\n"
          "  </Port>\n";
}

void CXmlBuilder::MaxNumBuffer(int64_t address)
{
    // Both node names are fixed, so call this once per description at most. The register stays
    // hidden, and the Integer node on top limits the value to 1 through 1024.
    IntReg("MaxNumBufferReg", address, 4, "RW");
    Integer("MaxNumBuffer", "MaxNumBufferReg", "1", "1024", 1, feature("Buffers the stream grabber may use."));
}

// The closing tag goes into the returned copy only, so nodes can still be added and Finish called
// again.
std::string CXmlBuilder::Finish() { return m_text + "</RegisterDescription>\n"; }

} // namespace Zelto::Internal
