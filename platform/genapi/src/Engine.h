// Internal classes of the node-map engine.
#pragma once

#include "Formula.h"

#include <GenApi/Interfaces.h>
#include <GenApi/Pointer.h>
#include <GenICam/GCException.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GenApi {
namespace Detail {
using namespace GenICam;

class CNodeMap;
class CNode;
class CPortNode;
class RegisterAccess;
class RegisterOverlaps;

// One child element of a node in the description.
struct PropSpec
{
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attrs;
    const char* Attr(const char* key) const
    {
        for (const auto& a : attrs)
            if (a.first == key)
                return a.second.c_str();
        return nullptr;
    }
};

struct NodeSpec
{
    std::string type;
    std::string name;
    bool standardNameSpace = false;
    std::string entrySymbolic; // EnumEntry: the symbolic name
    int parent = -1;           // EnumEntry: index of its enumeration
    std::vector<PropSpec> props;
    const PropSpec* Find(const char* prop) const
    {
        for (const auto& p : props)
            if (p.name == prop)
                return &p;
        return nullptr;
    }
};

struct Description
{
    std::vector<NodeSpec> nodes;
    std::string modelName, vendorName, toolTip, standardNameSpace;
    int64_t schema[3] = {1, 0, 0};
    int64_t device[3] = {0, 0, 0};
};

// Parses description XML; throws RuntimeException on malformed input.
std::shared_ptr<Description> ParseDescription(const std::string& xml);

[[noreturn]] void Throw(int kind, const std::string& message);
// Reads, writes and access checks recurse along the references between
// nodes. A thread's stack may be small (128 KB is common for worker threads):
// where the calling thread's stack is nearly used up, this throws instead of
// letting the next level overflow it.
void GuardStack();
// Longest reference chain a description may have.
constexpr int kMaxDepth = 400;
// Rows of the feature tree below any category, unfolded.
constexpr uint64_t kMaxFeatureTreeRows = uint64_t(1) << 20;

enum
{
    kAccess,
    kOutOfRange,
    kInvalidArgument,
    kLogical,
    kRuntime,
    kTimeout
};

// A constant or a reference to another node.
struct Ref
{
    CNode* node = nullptr;
    Number constant;
    bool present = false;
    int64_t Int(bool ignoreCache = false) const;
    double Dbl(bool ignoreCache = false) const;
};

// Builder context handed to nodes while they read their properties.
class Linker
{
public:
    Linker(CNodeMap& map, const NodeSpec& spec) : m_map(map), m_spec(spec) {}
    CNode* Lookup(const std::string& name) const; // throws when unknown
    CNode* Optional(const char* prop) const;      // null when the property is absent
    std::vector<CNode*> All(const char* prop) const;
    const PropSpec* Find(const char* prop) const { return m_spec.Find(prop); }
    bool Has(const char* prop) const { return m_spec.Find(prop) != nullptr; }
    std::string Text(const char* prop, const std::string& fallback = std::string()) const;
    int64_t IntConst(const char* prop, int64_t fallback) const;
    double DblConst(const char* prop, double fallback) const;
    // "<Prop>" constant or "p<Prop>" reference.
    Ref Value(const char* constProp, const char* refProp, bool isFloat) const;
    [[noreturn]] void Fail(const std::string& why) const;
    const NodeSpec& Spec() const { return m_spec; }
    CNodeMap& Map() const { return m_map; }

private:
    CNodeMap& m_map;
    const NodeSpec& m_spec;
};

struct Callback
{
    CallbackHandleType handle;
    NodeCallback_t function;
    ECallbackType type;
};

class CNode
    : public INode
    , public ISelector
{
public:
    CNode(CNodeMap& map, const NodeSpec& spec);
    ~CNode() override;

    // Reads the properties; references resolve through the linker.
    virtual void Link(Linker& linker);

    // --- INode
    gcstring GetName(bool fullQualified = false) const override;
    ENameSpace GetNameSpace() const override { return m_standard ? Standard : Custom; }
    EVisibility GetVisibility() const override;
    void InvalidateNode() override;
    bool IsCachable() const override { return m_cacheable; }
    EYesNo IsAccessModeCacheable() const override { return Yes; }
    ECachingMode GetCachingMode() const override { return m_caching; }
    int64_t GetPollingTime() const override { return m_pollingTime; }
    gcstring GetToolTip() const override { return m_toolTip; }
    gcstring GetDescription() const override { return m_description; }
    gcstring GetDisplayName() const override { return m_displayName.empty() ? gcstring(m_name) : m_displayName; }
    gcstring GetDeviceName() const override;
    gcstring GetDocuURL() const override { return m_docuUrl; }
    bool IsDeprecated() const override { return m_deprecated; }
    gcstring GetEventID() const override { return m_eventId; }
    bool IsStreamable() const override { return m_streamable; }
    bool IsFeature() const override { return m_feature; }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIBase; }
    INode* GetAlias() const override { return m_alias; }
    INode* GetCastAlias() const override { return m_castAlias; }
    INodeMap* GetNodeMap() const override;
    void GetChildren(NodeList_t& children, ELinkType linkType = ctReadingChildren) const override;
    void GetParents(NodeList_t& parents, ELinkType linkType = ctParentNodes) const override;
    void GetPropertyNames(gcstring_vector& names) const override;
    bool GetProperty(const gcstring& name, gcstring& value, gcstring& attribute) const override;
    void ImposeAccessMode(EAccessMode mode) override;
    void ImposeVisibility(EVisibility visibility) override;
    CallbackHandleType RegisterCallback(NodeCallback_t callback, ECallbackType type) override;
    bool DeregisterCallback(CallbackHandleType handle) override;
    // Takes the callback out of the node; the caller holds the map's lock and
    // the registry's.
    void EraseCallback(CallbackHandleType handle);

    // --- IBase
    EAccessMode GetAccessMode() const override;

    // --- ISelector
    bool IsSelector() const override { return !m_selected.empty(); }
    void GetSelectedFeatures(FeatureList_t& features) const override;
    void GetSelectingFeatures(FeatureList_t& features) const override;

    // --- engine
    const std::string& Name() const { return m_name; }
    CNodeMap& Map() const { return m_map; }
    // Numeric reads and writes used by references and formulas.
    virtual Number ReadNumber(bool ignoreCache);
    virtual void WriteNumber(Number value);
    virtual bool IsFloatValued() const { return false; }
    // The mode of the node before availability, locking and imposing.
    virtual EAccessMode BaseAccess() const { return RO; }
    // Drops the cached value (not the callbacks).
    virtual void DropCache() { m_accessValid = false; }
    virtual bool ValueCacheValid() const { return false; }

    void CheckReadable() const;
    void CheckWritable() const;
    [[noreturn]] void Fail(int kind, const std::string& why) const;

    // Graph.
    std::vector<CNode*> m_reads;        // value edges
    std::vector<CNode*> m_accessReads;  // pIsImplemented / pIsAvailable / pIsLocked
    std::vector<CNode*> m_readers;      // reverse of both
    std::vector<CNode*> m_invalidators; // pInvalidator: my cache follows theirs
    std::vector<CNode*> m_invalidates;  // reverse of m_invalidators
    std::vector<CNode*> m_selected;
    std::vector<CNode*> m_selecting;
    std::vector<CNode*> m_features; // categories: pFeature
    std::vector<CNode*> m_closure;  // this node and all that follow it; built on first use
    bool m_closureBuilt = false;
    uint64_t m_stamp = 0; // de-duplicates notifications
    std::vector<Callback> m_callbacks;
    bool m_hadCallbacks = false; // a callback was ever registered
    bool m_limitInput = false;   // some node's limits come from this node's value
    bool m_feature = false;
    bool m_cacheable = true;
    bool m_accessCacheable = true;
    RegisterAccess* m_register = nullptr; // register kinds: their placement
    int64_t m_pollElapsed = 0;

    void AddRead(CNode* n)
    {
        if (n)
            m_reads.push_back(n);
    }
    void AddRead(const Ref& r) { AddRead(r.node); }
    ECachingMode OwnCaching() const { return m_caching; }

protected:
    CNodeMap& m_map;
    std::string m_name;
    std::string m_type;
    bool m_standard = false;
    gcstring m_toolTip, m_description, m_displayName, m_docuUrl, m_eventId;
    EVisibility m_visibility = Beginner;
    EVisibility m_imposedVisibility = Beginner;
    bool m_deprecated = false;
    bool m_streamable = false;
    ECachingMode m_caching = WriteThrough;
    int64_t m_pollingTime = -1;
    CNode* m_isImplemented = nullptr;
    CNode* m_isAvailable = nullptr;
    CNode* m_isLocked = nullptr;
    CNode* m_alias = nullptr;
    CNode* m_castAlias = nullptr;
    EAccessMode m_xmlImposed = RW;
    EAccessMode m_imposed = RW;
    mutable bool m_accessValid = false;
    mutable bool m_inAccess = false;
    mutable EAccessMode m_accessCache = NI;
    const NodeSpec* m_spec = nullptr; // for property queries; owned by the description
};

// Register placement and caching shared by the register kinds.
class RegisterAccess
{
public:
    void Link(Linker& linker, CNode& owner, const char* defaultAccess = "RO");
    int64_t Address() const;
    int64_t Length() const;
    // Reads the register bytes into `out` (resized to Length()).
    void Read(std::vector<uint8_t>& out, bool ignoreCache);
    void Write(const uint8_t* data, int64_t length);
    bool CacheValid() const { return m_valid; }
    void Drop() { m_valid = false; }
    bool DynamicAddress() const { return !m_addressRefs.empty() || !m_indexes.empty(); }
    CPortNode* Port() const { return m_port; }
    EAccessMode Access() const { return m_access; }
    EEndianess Endian() const { return m_endian; }

    CNode* m_owner = nullptr;
    CPortNode* m_port = nullptr;
    int64_t m_constAddress = 0;
    std::vector<CNode*> m_addressRefs; // pAddress and embedded IntSwissKnife
    // pIndex: index times Offset, pOffset or (with neither) the register length.
    struct IndexTerm
    {
        CNode* index = nullptr;
        Ref offset; // absent: the register length
    };
    std::vector<IndexTerm> m_indexes;
    Ref m_length;
    EAccessMode m_access = RO;
    EEndianess m_endian = LittleEndian;
    ECachingMode m_caching = WriteThrough;
    std::vector<uint8_t> m_cache;
    bool m_valid = false;
    // Fixed placement: the registers a write overlaps, found at the first
    // write (positions in the map's register list).
    const std::vector<size_t>* m_fixedOverlaps = nullptr; // shared by registers placed alike
    std::vector<size_t> m_variableOverlaps;
    bool m_overlapsBuilt = false;
};

class CNodeMap : public INodeMap
{
public:
    CNodeMap(std::shared_ptr<const Description> description, const gcstring& deviceName);
    ~CNodeMap() override;

    // --- INodeMap
    void GetNodes(NodeList_t& nodes) const override;
    INode* GetNode(const gcstring& name) const override;
    size_t GetNumNodes() const override { return m_nodes.size(); }
    void InvalidateNodes() const override;
    bool Connect(IPort* port, const gcstring& portName) override;
    void Poll(int64_t elapsedTimeMs) override;
    CLock& GetLock() const override { return *m_lock; }
    gcstring GetDeviceName() const override { return m_deviceName; }
    gcstring GetModelName() const override { return m_description->modelName; }
    gcstring GetVendorName() const override { return m_description->vendorName; }
    gcstring GetStandardNameSpace() const override { return m_description->standardNameSpace; }
    void GetSchemaVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const override;
    void GetDeviceVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const override;

    // --- engine
    CNode* Find(const std::string& name) const;
    CPortNode* DevicePort() const; // the Port a nameless Connect takes
    // A node changed: invalidate it and everything that follows it, and queue
    // their callbacks for the end of the outermost write.
    void Changed(CNode* node);
    // A register range was written: also invalidate overlapping registers.
    void RegisterWritten(CNode* node, CPortNode* port, int64_t address, int64_t length);
    void BeginWrite();
    void EndWrite();
    // Counts the changes that may move limits: of a node some limit comes
    // from, of imposed limits, and every invalidation of all nodes.
    uint64_t LimitsEpoch() const { return m_limitsEpoch; }
    void LimitsChanged() { ++m_limitsEpoch; }
    const std::vector<std::unique_ptr<CNode>>& Nodes() const { return m_nodes; }
    const std::shared_ptr<CLock>& SharedLock() const { return m_lock; }
    std::vector<CNode*> m_registers; // nodes with a RegisterAccess, for overlap checks
    std::vector<RegisterAccess*> m_registerAccess;

private:
    // Building, pass by pass.
    void Build();
    void CreateNodes();
    void LinkNodes();
    void AddReverseEdges();
    void RefuseCycles();
    void RefuseCyclesAlong(std::vector<CNode*> CNode::*edges, const char* what);
    void BoundFeatureTree();
    void PropagateCacheability();
    void MarkFeatures();

    void BuildClosure(CNode* node);
    void QueueClosure(CNode* node);

    std::shared_ptr<const Description> m_description;
    gcstring m_deviceName;
    // Shared with the callback registry, which may need the lock of a map
    // that is going away (see GenApi::Deregister).
    std::shared_ptr<CLock> m_lock = std::make_shared<CLock>();
    std::vector<std::unique_ptr<CNode>> m_nodes;
    std::unordered_map<std::string, CNode*> m_byName;
    std::vector<CNode*> m_polled;
    int m_writeDepth = 0;
    uint64_t m_stamp = 1;
    uint64_t m_limitsEpoch = 1;
    std::vector<CNode*> m_pending;
    std::unique_ptr<RegisterOverlaps> m_overlapIndex; // built on the first register write
    friend class Linker;
};

// Scope of a write: holds the lock; the outermost scope fires the callbacks.
class WriteScope
{
public:
    explicit WriteScope(CNodeMap& map) : m_map(map)
    {
        m_map.GetLock().Lock();
        m_map.BeginWrite();
    }
    ~WriteScope() { m_map.EndWrite(); } // EndWrite releases the lock
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

private:
    CNodeMap& m_map;
};

// Creates the node object for a description entry; kinds no family knows
// become plain nodes.
std::unique_ptr<CNode> CreateNode(CNodeMap& map, const NodeSpec& spec);
// The node families; each creates the nodes of the kinds it knows and returns
// nullptr for any other kind.
std::unique_ptr<CNode> CreateValueNode(CNodeMap& map, const NodeSpec& spec);
std::unique_ptr<CNode> CreateEnumerationNode(CNodeMap& map, const NodeSpec& spec);
std::unique_ptr<CNode> CreateRegisterNode(CNodeMap& map, const NodeSpec& spec);
std::unique_ptr<CNode> CreateFormulaNode(CNodeMap& map, const NodeSpec& spec);
std::unique_ptr<CNode> CreateCategoryNode(CNodeMap& map, const NodeSpec& spec);
std::unique_ptr<CNode> CreatePortNode(CNodeMap& map, const NodeSpec& spec);

// Text helpers.
std::string Trimmed(const char* text); // without leading and trailing white space
std::string FormatInt(int64_t value, ERepresentation representation);
bool ParseInt(const std::string& text, int64_t& value);
std::string FormatDouble(double value, EDisplayNotation notation, int64_t precision);
bool ParseDouble(const std::string& text, double& value);
// 1234567 as "1,234,567".
std::string Grouped(uint64_t n);
// A value a refusal names, as the user reads it: quoted whole when short;
// else its first few dozen bytes (whole UTF-8 characters) and its length,
// "'AAAA...' (4,193,788 bytes)". Every refusal that quotes a value or a
// name it was given quotes it through this, so that its text stays a few
// words however large the value.
std::string Quoted(const std::string& text);

} // namespace Detail
} // namespace GenApi
