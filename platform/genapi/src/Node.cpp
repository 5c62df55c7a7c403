// What every node has: its common properties, its place in the graph, and
// its access mode from pIsImplemented, pIsAvailable, pIsLocked and imposing.
#include "Engine.h"

#include <algorithm>
#include <pthread.h>
#include <unordered_set>

namespace GenApi {
namespace Detail {

namespace {

// Counts the access mode computations nested on this thread, over all nodes; answers from a node's
// cache return before they are counted.
thread_local int t_accessDepth = 0;

// What a level of recursion may still need below the check, with the
// exception that reports the depth: well above the deepest level's frames.
constexpr size_t kStackReserve = 48 * 1024;

// The lowest address the calling thread's stack may reach before the
// reserve; null where the bounds are unknown.
const char* StackFloor()
{
    pthread_attr_t attributes;
    // On failure there is nothing to destroy yet; after success the attributes hold resources, so
    // they are destroyed below whichever way the bounds query went.
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return nullptr;
    void* low = nullptr;
    size_t size = 0;
    // A stack no larger than the reserve would put the floor at or above its top, and GuardStack
    // would then refuse every call.
    const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0 && size > kStackReserve;
    pthread_attr_destroy(&attributes);
    return known ? static_cast<const char*>(low) + kStackReserve : nullptr;
}

} // namespace

// Throws while there is still stack left to build and unwind the exception. The stack grows
// downward, so a frame address below the floor means the reserve is being used up. Recursive paths
// call this at each level, as GetAccessMode and ValueSource do.
void GuardStack()
{
    // Looked up once for each thread, at its first call. A null result is kept too and turns the
    // check off for that thread.
    thread_local const char* const t_floor = StackFloor();
    if (t_floor && static_cast<const char*>(__builtin_frame_address(0)) < t_floor)
        Throw(kLogical, "references nested too deeply for the stack of this thread");
}

// Keeps a pointer to the spec, which GetPropertyNames and GetProperty read later, so the spec must
// outlive the node. References to other nodes stay unresolved until Link.
CNode::CNode(CNodeMap& map, const NodeSpec& spec)
    : m_map(map), m_name(spec.name), m_type(spec.type), m_standard(spec.standardNameSpace), m_spec(&spec)
{}

void CNode::Link(Linker& l)
{
    m_toolTip = l.Text("ToolTip");
    m_description = l.Text("Description");
    m_displayName = l.Text("DisplayName");
    m_docuUrl = l.Text("DocuURL");
    m_eventId = l.Text("EventID");
    m_deprecated = l.Text("IsDeprecated") == "Yes";
    m_streamable = l.Text("Streamable") == "Yes";
    // A missing element leaves the member at its default; a present one with an unknown name makes
    // linking fail. The two checks below work the same way.
    if (l.Has("Visibility") && !EVisibilityClass::FromString(l.Text("Visibility"), m_visibility))
        l.Fail("unknown visibility '" + l.Text("Visibility") + "'");
    if (l.Has("ImposedAccessMode") && !EAccessModeClass::FromString(l.Text("ImposedAccessMode"), m_xmlImposed))
        l.Fail("unknown access mode '" + l.Text("ImposedAccessMode") + "'");
    if (l.Has("Cachable") && !ECachingModeClass::FromString(l.Text("Cachable"), m_caching))
        l.Fail("unknown caching mode '" + l.Text("Cachable") + "'");
    m_pollingTime = l.IntConst("PollingTime", -1);
    m_isImplemented = l.Optional("pIsImplemented");
    m_isAvailable = l.Optional("pIsAvailable");
    m_isLocked = l.Optional("pIsLocked");
    // Kept apart from m_reads, so that GetChildren can list the access conditions among the
    // reading children yet leave them out of the writing children and terminal nodes.
    for (CNode* n : {m_isImplemented, m_isAvailable, m_isLocked})
        if (n)
            m_accessReads.push_back(n);
    m_alias = l.Optional("pAlias");
    m_castAlias = l.Optional("pCastAlias");
    m_invalidators = l.All("pInvalidator");
    m_selected = l.All("pSelected");
}

gcstring CNode::GetName(bool fullQualified) const
{
    if (!fullQualified)
        return m_name;
    // A node Gain gives "Std::Gain" or "Cust::Gain", depending on its name space.
    return (m_standard ? "Std::" : "Cust::") + m_name;
}

EVisibility CNode::GetVisibility() const
{
    AutoLock lock(m_map.GetLock());
    // Imposing only ever hides more.
    return m_imposedVisibility > m_visibility ? m_imposedVisibility : m_visibility;
}

// The scope makes this a write of its own: Changed drops the caches of all dependents, and the
// callbacks run when the outermost scope ends.
void CNode::InvalidateNode()
{
    WriteScope scope(m_map);
    m_map.Changed(this);
}

gcstring CNode::GetDeviceName() const { return m_map.GetDeviceName(); }

INodeMap* CNode::GetNodeMap() const { return &m_map; }

void CNode::GetChildren(NodeList_t& children, ELinkType linkType) const
{
    children.clear();
    switch (linkType) {
    case ctReadingChildren:
        // A node with features lists just those; the nodes read for its value and access mode are
        // listed when it has none.
        if (!m_features.empty()) {
            children.assign(m_features.begin(), m_features.end());
        } else {
            children.assign(m_reads.begin(), m_reads.end());
            children.insert(children.end(), m_accessReads.begin(), m_accessReads.end());
        }
        break;
    case ctWritingChildren:
    case ctValueChangingChildren:
        children.assign(m_reads.begin(), m_reads.end());
        break;
    case ctInvalidatingChildren:
        children.assign(m_invalidators.begin(), m_invalidators.end());
        break;
    // Walks down the nodes read and keeps those that read nothing themselves. The seen set ends
    // cycles and lists a node reached by two paths once; a node without reads gets an empty list,
    // not itself.
    case ctTerminalNodes: {
        std::vector<const CNode*> stack{this};
        std::unordered_set<const CNode*> seen{this};
        while (!stack.empty()) {
            const CNode* n = stack.back();
            stack.pop_back();
            if (n->m_reads.empty() && n != this)
                children.push_back(const_cast<CNode*>(n));
            for (CNode* c : n->m_reads)
                if (seen.insert(c).second)
                    stack.push_back(c);
        }
        break;
    }
    // Walks up through readers and invalidated nodes, the links BuildClosure follows too. The node
    // itself is in the seen set from the start, so it is not part of the result.
    case ctDependingNodes: {
        AutoLock lock(m_map.GetLock());
        CNode* self = const_cast<CNode*>(this);
        std::vector<CNode*> stack{self};
        std::unordered_set<CNode*> seen{self};
        while (!stack.empty()) {
            CNode* n = stack.back();
            stack.pop_back();
            for (const auto* list : {&n->m_readers, &n->m_invalidates})
                for (CNode* p : *list)
                    if (seen.insert(p).second) {
                        children.push_back(p);
                        stack.push_back(p);
                    }
        }
        break;
    }
    case ctParentNodes:
        children.assign(m_readers.begin(), m_readers.end());
        break;
    }
}

void CNode::GetParents(NodeList_t& parents, ELinkType linkType) const
{
    parents.clear();
    // The invalidating link type is the one told apart; any other type gives the direct readers.
    if (linkType == ctInvalidatingChildren)
        parents.assign(m_invalidates.begin(), m_invalidates.end());
    else
        parents.assign(m_readers.begin(), m_readers.end());
}

void CNode::GetPropertyNames(gcstring_vector& names) const
{
    names.clear();
    names.emplace_back("Name");
    names.emplace_back("NameSpace");
    // An element that occurs several times is named once; GetProperty returns all its texts
    // together.
    for (const PropSpec& p : m_spec->props)
        if (std::find(names.begin(), names.end(), p.name) == names.end())
            names.emplace_back(p.name);
}

bool CNode::GetProperty(const gcstring& name, gcstring& value, gcstring& attribute) const
{
    value.clear();
    attribute.clear();
    if (name == "Name") {
        value = m_name;
        return true;
    }
    if (name == "NameSpace") {
        value = m_standard ? "Standard" : "Custom";
        return true;
    }
    bool found = false;
    for (const PropSpec& p : m_spec->props) {
        if (p.name != name)
            continue;
        // Texts of a repeated element are joined by tabs, "A" and "B" giving "A\tB", and the
        // attributes likewise, so the parts of both strings correspond. The test is on found
        // rather than on an empty value, so an empty first text still keeps its place.
        if (found) {
            value += "\t";
            attribute += "\t";
        }
        found = true;
        value += p.text;
        for (size_t i = 0; i < p.attrs.size(); ++i)
            attribute += (i ? " " : "") + p.attrs[i].first + "=" + p.attrs[i].second;
    }
    return found;
}

// The imposed mode can only restrict, as Combine takes the stricter one: imposing RW on an RO node
// leaves it RO. Changed is needed because dependents may hold results based on the old mode.
void CNode::ImposeAccessMode(EAccessMode mode)
{
    WriteScope scope(m_map);
    m_imposed = mode;
    m_map.Changed(this);
}

void CNode::ImposeVisibility(EVisibility visibility)
{
    AutoLock lock(m_map.GetLock());
    m_imposedVisibility = visibility;
}
namespace {

// The stricter of two access modes.
EAccessMode Combine(EAccessMode a, EAccessMode b)
{
    // The order of the tests matters: NI wins over NA, and NA over the rest. RW is neutral, so RW
    // with WO gives WO.
    if (a == NI || b == NI)
        return NI;
    if (a == NA || b == NA)
        return NA;
    if (a == RW)
        return b;
    if (b == RW)
        return a;
    return a == b ? a : NA; // RO with WO
}

// Asking for the access mode first evaluates the condition node's own conditions, which is how
// GetAccessMode recurses. An exception from either call passes to the caller.
bool Truthy(CNode* n)
{
    // A node that cannot be read counts as false.
    if (!IsReadable(n->GetAccessMode()))
        return false;
    return n->ReadNumber(false).AsInt() != 0;
}

} // namespace

// Conditions are tried from strongest to weakest: not implemented, not available, then the base
// access with the lock applied, and finally the two imposed modes. A base of RW with a true lock
// condition and no imposed restriction gives RO.
EAccessMode CNode::GetAccessMode() const
{
    AutoLock lock(m_map.GetLock());
    if (m_accessValid)
        return m_accessCache;
    // The lock is held during the whole computation, so a set flag means this same thread has come
    // back here, not that another thread is busy.
    if (m_inAccess) // the node's availability depends on itself: neutral
        return RW;
    // Both depth checks come before the flag is set, so an exception from them leaves the node as
    // it was.
    if (t_accessDepth >= kMaxDepth)
        Fail(kLogical, "has availability conditions nested too deeply");
    GuardStack();
    // The destructor takes the level back on every way out, exceptions included.
    struct Depth
    {
        Depth() { ++t_accessDepth; }
        ~Depth() { --t_accessDepth; }
    } depthGuard;
    m_inAccess = true;
    EAccessMode mode = RW;
    try {
        if (m_isImplemented && !Truthy(m_isImplemented))
            mode = NI;
        else if (m_isAvailable && !Truthy(m_isAvailable))
            mode = NA;
        else {
            mode = BaseAccess();
            // The lock condition is read only where writing is possible. A locked WO node becomes
            // NA, since neither reading nor writing is left.
            if (m_isLocked && (mode == RW || mode == WO) && Truthy(m_isLocked))
                mode = mode == RW ? RO : NA;
        }
    } catch (...) {
        // A flag left set would make later computations answer RW without looking at the
        // conditions.
        m_inAccess = false;
        throw;
    }
    m_inAccess = false;
    if (mode != NI)
        mode = Combine(Combine(mode, m_xmlImposed), m_imposed);
    // Without this permission nothing is kept, and the next call evaluates the conditions again.
    if (m_accessCacheable) {
        m_accessCache = mode;
        m_accessValid = true;
    }
    return mode;
}

void CNode::GetSelectedFeatures(FeatureList_t& features) const
{
    features.clear();
    // Nodes that do not offer the IValue interface are left out silently.
    for (CNode* n : m_selected)
        if (IValue* v = dynamic_cast<IValue*>(n))
            features.push_back(v);
}

void CNode::GetSelectingFeatures(FeatureList_t& features) const
{
    features.clear();
    for (CNode* n : m_selecting)
        if (IValue* v = dynamic_cast<IValue*>(n))
            features.push_back(v);
}

// Defaults for node kinds without a number; the numeric kinds override both.
Number CNode::ReadNumber(bool) { Fail(kLogical, "has no numeric value"); }

void CNode::WriteNumber(Number) { Fail(kLogical, "has no numeric value to write"); }

void CNode::CheckReadable() const
{
    const EAccessMode mode = GetAccessMode();
    if (!IsReadable(mode))
        Fail(kAccess, "is not readable (access mode " + EAccessModeClass::ToString(mode) + ")");
}

void CNode::CheckWritable() const
{
    const EAccessMode mode = GetAccessMode();
    if (!IsWritable(mode))
        Fail(kAccess, "is not writable (access mode " + EAccessModeClass::ToString(mode) + ")");
}

void CNode::Fail(int kind, const std::string& why) const
{
    // A reason starting with a colon follows the name directly, as in "Node 'Gain': value 5 is
    // below the minimum 10"; others get a space, as in "Node 'Gain' is not readable".
    Throw(kind, "Node '" + m_name + "'" + (why.empty() || why[0] == ':' ? "" : " ") + why);
}

} // namespace Detail
} // namespace GenApi
