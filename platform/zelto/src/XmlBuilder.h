// Writes GenICam descriptions for the SDK's software devices: features as
// value nodes over little-endian registers of one port.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zelto::Internal {

struct SNodeOptions
{
    std::string toolTip;
    std::string displayName;
    std::string visibility = "Beginner";
    std::string isLocked;    // pIsLocked
    std::string isAvailable; // pIsAvailable
    bool streamable = false;
    bool standard = true; // NameSpace
    std::string unit;
    std::string representation;
    std::string invalidators; // comma-free list, one pInvalidator each (space separated)
    std::string alias;        // pAlias: an integer node that stands for the same value
    std::string selected;     // selectors: the features they select, space separated (pSelected each)
    std::string index;        // registers: pIndex, the node whose value times indexOffset is added
    int64_t indexOffset = 0;  // to the address
    int pollingTime = 0;      // registers: PollingTime in ms (0: not polled)
};

class CXmlBuilder
{
public:
    CXmlBuilder(const std::string& modelName, const std::string& vendorName, const std::string& toolTip);

    void Category(const std::string& name, const std::vector<std::string>& features, const SNodeOptions& options = {});
    // Register nodes are implementation details: invisible, custom name space.
    void IntReg(const std::string& name, int64_t address, int length, const char* access, bool cachable = true,
                const SNodeOptions& options = hidden());
    void FloatReg(const std::string& name, int64_t address, const char* access, bool cachable = true,
                  const SNodeOptions& options = hidden());
    void StringReg(const std::string& name, int64_t address, int length, const char* access, bool cachable = true,
                   const SNodeOptions& options = {});
    void Register(const std::string& name, int64_t address, int length, const char* access, bool cachable,
                  const SNodeOptions& options = {});
    // Limits: a text that is a number becomes <Min>, else <pMin> (likewise max).
    void Integer(const std::string& name, const std::string& pValue, const std::string& min, const std::string& max,
                 int64_t inc, const SNodeOptions& options = {});
    void Float(const std::string& name, const std::string& pValue, const std::string& min, const std::string& max,
               const SNodeOptions& options = {});
    void Boolean(const std::string& name, const std::string& pValue, const SNodeOptions& options = {});
    void Command(const std::string& name, const std::string& pValue, const SNodeOptions& options = {});
    void Enumeration(const std::string& name, const std::string& pValue,
                     const std::vector<std::pair<std::string, int64_t>>& entries, const SNodeOptions& options = {});
    void IntSwissKnife(const std::string& name, const std::vector<std::pair<std::string, std::string>>& variables,
                       const std::string& formula, const SNodeOptions& options = hidden());
    void Port(const std::string& name);
    // Hand-written nodes (for registers on another port).
    void Raw(const std::string& xml) { m_text += xml; }

    std::string Finish();

    // Registers are little-endian unless set otherwise (GigE Vision devices
    // are big-endian).
    void SetBigEndian(bool bigEndian) { m_bigEndian = bigEndian; }
    std::string Endianess() const { return m_bigEndian ? "BigEndian" : "LittleEndian"; }

    static SNodeOptions hidden()
    {
        SNodeOptions options;
        options.visibility = "Invisible";
        options.standard = false;
        return options;
    }
    // A visible feature with its tool tip (and unit).
    static SNodeOptions feature(const std::string& toolTip, const std::string& unit = std::string())
    {
        SNodeOptions options;
        options.toolTip = toolTip;
        options.unit = unit;
        return options;
    }
    // A statistics counter that the node map polls, so that readers see it change.
    static SNodeOptions counter(const std::string& toolTip)
    {
        SNodeOptions options = feature(toolTip);
        options.pollingTime = 500;
        return options;
    }
    // The stream grabber's MaxNumBuffer over a 4-byte register at the address.
    void MaxNumBuffer(int64_t address);
    static std::string Escape(const std::string& text);

private:
    void Open(const char* kind, const std::string& name, const SNodeOptions& options);
    void Limit(const char* tag, const std::string& value);
    std::string m_text;
    bool m_bigEndian = false;
};

} // namespace Zelto::Internal
