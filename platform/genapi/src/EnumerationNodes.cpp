// Enumerations and their entries.
#include "NodeBases.h"

namespace GenApi {
namespace Detail {

namespace {

// Implements enumerations, whose integer lives in a value source, and their entries, which are
// constants tying a symbolic name to an integer. Each entry adds itself to its enumeration while
// it is linked, so lookups by name or value work only after linking. Reading goes from the source
// to the integer and from there to the matching entry; writing finds the entry first, checks
// access to it and to the enumeration, and then passes the integer to the source.
class CEnumEntryNode;

class CEnumerationNode : public CValueNode<IEnumeration>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_source.Link(l, *this, false);
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIEnumeration; }
    EAccessMode BaseAccess() const override { return m_source.Access(); }

    void GetChildren(NodeList_t& children, ELinkType linkType) const override
    {
        CNode::GetChildren(children, linkType);
    }

    int64_t Get(bool ignoreCache) { return m_source.Read(ignoreCache).AsInt(); }
    void GetSymbolics(StringList_t& symbolics) override;
    void GetEntries(NodeList_t& entries) override;
    void SetIntValue(int64_t value, bool verify) override
    {
        WriteScope scope(m_map);
        WriteChecked(value);
        (void)verify;
    }
    // Opens no WriteScope of its own: SetIntValue does that before calling, while WriteNumber goes
    // straight here and relies on the scope of whoever started the write.
    void WriteChecked(int64_t value);
    int64_t GetIntValue(bool, bool ignoreCache) override
    {
        AutoLock lock(m_map.GetLock());
        CheckReadable();
        return Get(ignoreCache);
    }
    IEnumEntry* GetEntryByName(const gcstring& symbolic) override;
    IEnumEntry* GetEntry(int64_t intValue) override;
    IEnumEntry* GetCurrentEntry(bool verify, bool ignoreCache) override
    {
        return GetEntry(GetIntValue(verify, ignoreCache));
    }
    gcstring ToString(bool verify, bool ignoreCache) override;
    void FromString(const gcstring& text, bool verify) override;
    Number ReadNumber(bool ignoreCache) override { return Number::Int(Get(ignoreCache)); }
    void WriteNumber(Number value) override { WriteChecked(value.AsInt()); }
    bool ValueCacheValid() const override
    {
        // Without a target node there is no other node's cache to ask, so the value counts as
        // valid.
        CNode* t = const_cast<ValueSource&>(m_source).Target();
        return t ? t->ValueCacheValid() : true;
    }

    std::vector<CEnumEntryNode*> m_entries;

private:
    ValueSource m_source;
};

class CEnumEntryNode : public CValueNode<IEnumEntry>
{
public:
    CEnumEntryNode(CNodeMap& map, const NodeSpec& spec) : CValueNode(map, spec), m_symbolic(spec.entrySymbolic) {}
    void Link(Linker& l) override
    {
        CNode::Link(l);
        if (!l.Has("Value"))
            l.Fail("has no <Value>");
        m_value = l.IntConst("Value", 0);
        // Without a NumericValue the entry's integer is used, so a Value of 3 gives 3.0.
        m_numeric = l.DblConst("NumericValue", static_cast<double>(m_value));
        m_selfClearing = l.Text("IsSelfClearing") == "Yes";
        // Replaces the symbolic name the constructor took from the entry's Name attribute.
        if (l.Has("Symbolic"))
            m_symbolic = l.Text("Symbolic");
        const int parent = l.Spec().parent;
        // The parent index was counted in the description's node list, so this lookup needs the
        // map's nodes to stand in that same order. An index of -1 or a node of another kind ends
        // in the failure below.
        auto* e =
            parent >= 0 ? dynamic_cast<CEnumerationNode*>(m_map.Nodes()[static_cast<size_t>(parent)].get()) : nullptr;
        if (!e)
            l.Fail("belongs to no enumeration");
        m_enum = e;
        e->m_entries.push_back(this);
        // The read edge makes the enumeration a reader of its entry, so it is among the nodes that
        // follow when the entry changes.
        e->AddRead(this);
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIEnumEntry; }
    EAccessMode BaseAccess() const override { return RO; }
    int64_t GetValue() override { return m_value; }
    gcstring GetSymbolic() const override { return m_symbolic; }
    // An entry without a display name shows its symbolic name, not the
    // node name the engine gives it.
    gcstring GetDisplayName() const override
    {
        const gcstring own = CValueNode::GetDisplayName();
        return own == GetName() ? m_symbolic : own;
    }
    double GetNumericValue() override { return m_numeric; }
    bool IsSelfClearing() override { return m_selfClearing; }
    gcstring ToString(bool, bool) override { return m_symbolic; }
    void FromString(const gcstring&, bool) override { Fail(kAccess, "is an enumeration entry and cannot be written"); }
    bool ValueCacheValid() const override { return true; }
    Number ReadNumber(bool) override { return Number::Int(m_value); }

    int64_t m_value = 0;
    double m_numeric = 0;
    bool m_selfClearing = false;
    gcstring m_symbolic;
    CEnumerationNode* m_enum = nullptr;
};

void CEnumerationNode::GetSymbolics(StringList_t& symbolics)
{
    AutoLock lock(m_map.GetLock());
    symbolics.clear();
    // Only entries available at this moment are listed; GetEntries returns them all, whatever
    // their access mode.
    for (CEnumEntryNode* e : m_entries)
        if (IsAvailable(e->GetAccessMode()))
            symbolics.push_back(e->m_symbolic);
}

void CEnumerationNode::GetEntries(NodeList_t& entries) { entries.assign(m_entries.begin(), m_entries.end()); }

IEnumEntry* CEnumerationNode::GetEntryByName(const gcstring& symbolic)
{
    for (CEnumEntryNode* e : m_entries)
        if (e->m_symbolic == symbolic)
            return e;
    return nullptr;
}

IEnumEntry* CEnumerationNode::GetEntry(int64_t intValue)
{
    AutoLock lock(m_map.GetLock());
    // Several entries may share a value. The first implemented one wins; if none is implemented,
    // the first match is returned, and null only if nothing matches. With A and B both 2 and A not
    // implemented, 2 gives B.
    CEnumEntryNode* fallback = nullptr;
    for (CEnumEntryNode* e : m_entries) {
        if (e->m_value != intValue)
            continue;
        if (IsImplemented(e->GetAccessMode()))
            return e;
        if (!fallback)
            fallback = e;
    }
    return fallback;
}

void CEnumerationNode::WriteChecked(int64_t value)
{
    CheckWritable();
    CEnumEntryNode* entry = nullptr;
    // The first match is kept until an available one replaces it, so an unavailable entry does not
    // block a value that another, available entry shares. If every match is unavailable, the first
    // stays and the access check below names it. Which of several available matches wins does not
    // matter, as only the value is written.
    for (CEnumEntryNode* e : m_entries)
        if (e->m_value == value && (!entry || IsAvailable(e->GetAccessMode())))
            entry = e;
    if (!entry)
        Fail(kOutOfRange, ": no entry has the value " + Num(value));
    if (!IsAvailable(entry->GetAccessMode()))
        Fail(kAccess, ": entry '" + entry->m_symbolic + "' is not available");
    m_source.Write(*this, Number::Int(value));
}

gcstring CEnumerationNode::ToString(bool verify, bool ignoreCache)
{
    // Held over both steps so that the value and the entries' access modes belong together.
    // GetIntValue and GetEntry lock again, which needs a lock that the same thread may take
    // repeatedly.
    AutoLock lock(m_map.GetLock());
    const int64_t v = GetIntValue(verify, ignoreCache);
    IEnumEntry* e = GetEntry(v);
    // A device value without an entry is an error here, whereas GetCurrentEntry returns null for
    // it.
    if (!e)
        Fail(kRuntime, ": the value " + Num(v) + " matches no entry");
    return e->GetSymbolic();
}

void CEnumerationNode::FromString(const gcstring& text, bool)
{
    WriteScope scope(m_map);
    CEnumEntryNode* entry = nullptr;
    for (CEnumEntryNode* e : m_entries)
        if (e->m_symbolic == text)
            entry = e;
    if (!entry)
        Fail(kInvalidArgument, ": there is no entry " + Detail::Quoted(text));
    // Checked after the lookup, so an unknown name is reported as an invalid argument even when
    // the enumeration is not writable.
    CheckWritable();
    if (!IsAvailable(entry->GetAccessMode()))
        Fail(kAccess, ": entry '" + text + "' is not available");
    m_source.Write(*this, Number::Int(entry->m_value));
}

} // namespace

std::unique_ptr<CNode> CreateEnumerationNode(CNodeMap& map, const NodeSpec& spec)
{
    if (spec.type == "Enumeration")
        return std::make_unique<CEnumerationNode>(map, spec);
    if (spec.type == "EnumEntry")
        return std::make_unique<CEnumEntryNode>(map, spec);
    return nullptr;
}

} // namespace Detail
} // namespace GenApi
