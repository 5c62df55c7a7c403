// Description parsing, the node map, the dependency graph and callbacks.
#include "Engine.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace GenApi {
namespace Detail {

[[noreturn]] void Throw(int kind, const std::string& message)
{
    switch (kind) {
    case kAccess:
        throw AccessException(message);
    case kOutOfRange:
        throw OutOfRangeException(message);
    case kInvalidArgument:
        throw InvalidArgumentException(message);
    case kLogical:
        throw LogicalErrorException(message);
    case kTimeout:
        throw TimeoutException(message);
    default:
        throw RuntimeException(message);
    }
}

namespace {

std::string Trim(const char* text)
{
    const char* b = text;
    while (*b && std::strchr(" \t\r\n", *b))
        ++b;
    const char* e = b + std::strlen(b);
    while (e > b && std::strchr(" \t\r\n", e[-1]))
        --e;
    return std::string(b, e);
}

void ReadProps(const pugi::xml_node& element, NodeSpec& spec)
{
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        PropSpec prop;
        prop.name = child.name();
        prop.text = Trim(child.child_value());
        for (const pugi::xml_attribute& a : child.attributes())
            prop.attrs.emplace_back(a.name(), a.value());
        spec.props.push_back(std::move(prop));
    }
}

bool IsContainer(const char* name) { return std::strcmp(name, "Group") == 0; }

void CollectNodes(const pugi::xml_node& parent, Description& d, int depth)
{
    if (depth > 64)
        Throw(kRuntime, "Description: groups nested too deeply");
    for (const pugi::xml_node& element : parent.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const char* type = element.name();
        if (IsContainer(type)) {
            CollectNodes(element, d, depth + 1);
            continue;
        }
        const pugi::xml_attribute nameAttr = element.attribute("Name");
        const bool isStructReg = std::strcmp(type, "StructReg") == 0; // has no name of its own
        if (!nameAttr && !isStructReg) {
            // Root-level elements without a name are not nodes (e.g. extensions).
            continue;
        }
        NodeSpec spec;
        spec.type = type;
        spec.name = isStructReg ? std::string("StructReg") : std::string(nameAttr.value());
        if (spec.name.empty())
            Throw(kRuntime, std::string("Description: a ") + type + " node has an empty name");
        spec.standardNameSpace = std::strcmp(element.attribute("NameSpace").value(), "Standard") == 0;
        const bool isEnum = spec.type == "Enumeration";
        const bool isStruct = spec.type == "StructReg";
        std::vector<pugi::xml_node> subs;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const bool sub = (isEnum && std::strcmp(child.name(), "EnumEntry") == 0)
                || (isStruct && std::strcmp(child.name(), "StructEntry") == 0);
            if (sub) {
                subs.push_back(child);
                continue;
            }
            PropSpec prop;
            prop.name = child.name();
            prop.text = Trim(child.child_value());
            for (const pugi::xml_attribute& a : child.attributes())
                prop.attrs.emplace_back(a.name(), a.value());
            spec.props.push_back(std::move(prop));
        }
        if (isStruct) {
            // A StructReg is no node itself: each entry becomes a masked
            // register node with the struct's placement.
            for (const pugi::xml_node& entry : subs) {
                NodeSpec e;
                e.type = "StructEntry";
                e.name = entry.attribute("Name").value();
                if (e.name.empty())
                    Throw(kRuntime, "Description: StructReg '" + spec.name + "' has an entry without name");
                e.standardNameSpace = std::strcmp(entry.attribute("NameSpace").value(), "Standard") == 0;
                ReadProps(entry, e);
                for (const PropSpec& p : spec.props)
                    if (!e.Find(p.name.c_str()) || p.name == "Address" || p.name == "pAddress")
                        if (!(p.name == "ToolTip" || p.name == "Description" || p.name == "DisplayName"))
                            e.props.push_back(p);
                d.nodes.push_back(std::move(e));
            }
            continue;
        }
        const int index = static_cast<int>(d.nodes.size());
        d.nodes.push_back(std::move(spec));
        for (const pugi::xml_node& entry : subs) {
            NodeSpec e;
            e.type = "EnumEntry";
            e.entrySymbolic = entry.attribute("Name").value();
            if (e.entrySymbolic.empty())
                Throw(kRuntime,
                      "Description: Enumeration '" + d.nodes[static_cast<size_t>(index)].name
                          + "' has an entry without name");
            e.name = "EnumEntry_" + d.nodes[static_cast<size_t>(index)].name + "_" + e.entrySymbolic;
            e.standardNameSpace = std::strcmp(entry.attribute("NameSpace").value(), "Standard") == 0;
            e.parent = index;
            ReadProps(entry, e);
            d.nodes.push_back(std::move(e));
        }
    }
}

} // namespace

std::shared_ptr<Description> ParseDescription(const std::string& xml)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_wconv_attribute);
    if (!result)
        Throw(kRuntime,
              std::string("Description is not well-formed XML: ") + result.description() + " at offset "
                  + std::to_string(result.offset));
    pugi::xml_node root = doc.document_element();
    const char* rootName = root.name();
    const char* colon = std::strchr(rootName, ':');
    if (std::strcmp(colon ? colon + 1 : rootName, "RegisterDescription") != 0)
        Throw(kRuntime, std::string("Description root is '") + rootName + "', not RegisterDescription");
    auto d = std::make_shared<Description>();
    d->modelName = root.attribute("ModelName").value();
    d->vendorName = root.attribute("VendorName").value();
    d->toolTip = root.attribute("ToolTip").value();
    d->standardNameSpace = root.attribute("StandardNameSpace").value();
    d->schema[0] = root.attribute("SchemaMajorVersion").as_llong(1);
    d->schema[1] = root.attribute("SchemaMinorVersion").as_llong(0);
    d->schema[2] = root.attribute("SchemaSubMinorVersion").as_llong(0);
    d->device[0] = root.attribute("MajorVersion").as_llong(0);
    d->device[1] = root.attribute("MinorVersion").as_llong(0);
    d->device[2] = root.attribute("SubMinorVersion").as_llong(0);
    if (d->schema[0] != 1)
        Throw(kRuntime, "Description schema version " + std::to_string(d->schema[0]) + " is not supported");
    CollectNodes(root, *d, 0);
    return d;
}

// ---------------------------------------------------------------- Ref, Linker

int64_t Ref::Int(bool ignoreCache) const
{
    if (node)
        return node->ReadNumber(ignoreCache).AsInt();
    return constant.AsInt();
}

double Ref::Dbl(bool ignoreCache) const
{
    if (node)
        return node->ReadNumber(ignoreCache).AsDouble();
    return constant.AsDouble();
}

CNode* Linker::Lookup(const std::string& name) const
{
    CNode* n = m_map.Find(name);
    if (!n)
        Fail("refers to the unknown node '" + name + "'");
    return n;
}

CNode* Linker::Optional(const char* prop) const
{
    const PropSpec* p = m_spec.Find(prop);
    return p ? Lookup(p->text) : nullptr;
}

std::vector<CNode*> Linker::All(const char* prop) const
{
    std::vector<CNode*> nodes;
    for (const PropSpec& p : m_spec.props)
        if (p.name == prop)
            nodes.push_back(Lookup(p.text));
    return nodes;
}

std::string Linker::Text(const char* prop, const std::string& fallback) const
{
    const PropSpec* p = m_spec.Find(prop);
    return p ? p->text : fallback;
}

int64_t Linker::IntConst(const char* prop, int64_t fallback) const
{
    const PropSpec* p = m_spec.Find(prop);
    if (!p)
        return fallback;
    int64_t v = 0;
    if (!ParseInt(p->text, v))
        Fail("<" + std::string(prop) + "> '" + p->text + "' is not an integer");
    return v;
}

double Linker::DblConst(const char* prop, double fallback) const
{
    const PropSpec* p = m_spec.Find(prop);
    if (!p)
        return fallback;
    double v = 0;
    if (!ParseDouble(p->text, v))
        Fail("<" + std::string(prop) + "> '" + p->text + "' is not a number");
    return v;
}

Ref Linker::Value(const char* constProp, const char* refProp, bool isFloat) const
{
    Ref r;
    if (refProp) {
        if (CNode* n = Optional(refProp)) {
            r.node = n;
            r.present = true;
            return r;
        }
    }
    if (constProp && Has(constProp)) {
        r.present = true;
        if (isFloat)
            r.constant = Number::Float(DblConst(constProp, 0));
        else
            r.constant = Number::Int(IntConst(constProp, 0));
    }
    return r;
}

void Linker::Fail(const std::string& why) const
{
    Throw(kRuntime, "Node '" + m_spec.name + "' (" + m_spec.type + "): " + why);
}

// ---------------------------------------------------------------- callbacks registry

namespace {

thread_local int t_accessDepth = 0;

std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}
std::unordered_map<CallbackHandleType, CNode*>& Registry()
{
    static std::unordered_map<CallbackHandleType, CNode*> r;
    return r;
}
CallbackHandleType g_nextHandle = 0;

} // namespace

// ---------------------------------------------------------------- CNode

CNode::CNode(CNodeMap& map, const NodeSpec& spec)
    : m_map(map), m_name(spec.name), m_type(spec.type), m_standard(spec.standardNameSpace), m_spec(&spec)
{}

CNode::~CNode()
{
    if (!m_callbacks.empty()) {
        std::lock_guard<std::mutex> guard(RegistryMutex());
        for (const Callback& c : m_callbacks)
            Registry().erase(c.handle);
    }
}

void CNode::Link(Linker& l)
{
    m_toolTip = l.Text("ToolTip");
    m_description = l.Text("Description");
    m_displayName = l.Text("DisplayName");
    m_docuUrl = l.Text("DocuURL");
    m_eventId = l.Text("EventID");
    m_deprecated = l.Text("IsDeprecated") == "Yes";
    m_streamable = l.Text("Streamable") == "Yes";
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
    return (m_standard ? "Std::" : "Cust::") + m_name;
}

EVisibility CNode::GetVisibility() const
{
    AutoLock lock(m_map.GetLock());
    // Imposing only ever hides more.
    return m_imposedVisibility > m_visibility ? m_imposedVisibility : m_visibility;
}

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

CallbackHandleType CNode::RegisterCallback(NodeCallback_t callback, ECallbackType type)
{
    AutoLock lock(m_map.GetLock());
    CallbackHandleType handle;
    {
        std::lock_guard<std::mutex> guard(RegistryMutex());
        handle = ++g_nextHandle;
        Registry()[handle] = this;
    }
    m_callbacks.push_back(Callback{handle, std::move(callback), type});
    return handle;
}

bool CNode::DeregisterCallback(CallbackHandleType handle)
{
    AutoLock lock(m_map.GetLock());
    const auto it = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                                 [handle](const Callback& c) { return c.handle == handle; });
    if (it == m_callbacks.end())
        return false;
    m_callbacks.erase(it);
    std::lock_guard<std::mutex> guard(RegistryMutex());
    Registry().erase(handle);
    return true;
}

namespace {

// The stricter of two access modes.
EAccessMode Combine(EAccessMode a, EAccessMode b)
{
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

bool Truthy(CNode* n)
{
    // A node that cannot be read counts as false.
    if (!IsReadable(n->GetAccessMode()))
        return false;
    return n->ReadNumber(false).AsInt() != 0;
}

} // namespace

EAccessMode CNode::GetAccessMode() const
{
    AutoLock lock(m_map.GetLock());
    if (m_accessValid)
        return m_accessCache;
    if (m_inAccess) // the node's availability depends on itself: neutral
        return RW;
    if (t_accessDepth >= kMaxDepth)
        Fail(kLogical, "has availability conditions nested too deeply");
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
            if (m_isLocked && (mode == RW || mode == WO) && Truthy(m_isLocked))
                mode = mode == RW ? RO : NA;
        }
    } catch (...) {
        m_inAccess = false;
        throw;
    }
    m_inAccess = false;
    if (mode != NI)
        mode = Combine(Combine(mode, m_xmlImposed), m_imposed);
    if (m_accessCacheable) {
        m_accessCache = mode;
        m_accessValid = true;
    }
    return mode;
}

void CNode::GetSelectedFeatures(FeatureList_t& features) const
{
    features.clear();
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
    Throw(kind, "Node '" + m_name + "'" + (why.empty() || why[0] == ':' ? "" : " ") + why);
}

// ---------------------------------------------------------------- CNodeMap

CNodeMap::CNodeMap(std::shared_ptr<const Description> description, const gcstring& deviceName)
    : m_description(std::move(description)), m_deviceName(deviceName)
{
    Build();
}

CNodeMap::~CNodeMap() = default;

void CNodeMap::Build()
{
    const auto& specs = m_description->nodes;
    m_nodes.reserve(specs.size());
    m_byName.reserve(specs.size() * 2);
    for (const NodeSpec& spec : specs) {
        std::unique_ptr<CNode> node = CreateNode(*this, spec);
        if (!m_byName.emplace(spec.name, node.get()).second)
            Throw(kRuntime, "Description: node name '" + spec.name + "' is used twice");
        m_nodes.push_back(std::move(node));
    }
    for (size_t i = 0; i < specs.size(); ++i) {
        Linker linker(*this, specs[i]);
        try {
            m_nodes[i]->Link(linker);
        } catch (const std::runtime_error& e) {
            // Formula errors arrive as std::runtime_error.
            linker.Fail(e.what());
        }
    }
    // Reverse edges.
    for (const auto& node : m_nodes) {
        CNode* n = node.get();
        {
            // Keep the description's order (GetChildren reports it), drop repeats.
            std::unordered_set<CNode*> seen;
            std::vector<CNode*> unique;
            for (CNode* c : n->m_reads)
                if (seen.insert(c).second)
                    unique.push_back(c);
            n->m_reads.swap(unique);
        }
        for (CNode* c : n->m_reads)
            c->m_readers.push_back(n);
        for (CNode* c : n->m_accessReads)
            if (std::find(c->m_readers.begin(), c->m_readers.end(), n) == c->m_readers.end())
                c->m_readers.push_back(n);
        for (CNode* c : n->m_invalidators)
            c->m_invalidates.push_back(n);
        for (CNode* c : n->m_selected) {
            c->m_selecting.push_back(n);
            // A selected feature shows another value when its selector moves.
            n->m_invalidates.push_back(c);
        }
        if (n->GetPollingTime() > 0)
            m_polled.push_back(n);
    }
    // Value cycles make reads recurse forever: refuse them here.
    enum : uint8_t
    {
        White,
        Grey,
        Black
    };
    std::unordered_map<CNode*, uint8_t> color;
    color.reserve(m_nodes.size());
    for (const auto& root : m_nodes) {
        if (color[root.get()] != White)
            continue;
        std::vector<std::pair<CNode*, size_t>> stack{{root.get(), 0}};
        color[root.get()] = Grey;
        while (!stack.empty()) {
            auto& top = stack.back();
            if (top.second < top.first->m_reads.size()) {
                CNode* c = top.first->m_reads[top.second++];
                uint8_t& cc = color[c];
                if (cc == Grey)
                    Throw(kRuntime, "Node '" + top.first->Name() + "': reference cycle through '" + c->Name() + "'");
                if (cc == White) {
                    cc = Grey;
                    stack.emplace_back(c, 0);
                }
            } else {
                color[top.first] = Black;
                stack.pop_back();
            }
        }
    }
    // A value is cachable only when everything it reads is (post-order).
    {
        std::unordered_map<CNode*, uint8_t> done;
        std::unordered_map<CNode*, int> depth;
        done.reserve(m_nodes.size());
        depth.reserve(m_nodes.size());
        for (const auto& root : m_nodes) {
            if (done[root.get()])
                continue;
            std::vector<std::pair<CNode*, size_t>> stack{{root.get(), 0}};
            done[root.get()] = 1;
            while (!stack.empty()) {
                auto& top = stack.back();
                if (top.second < top.first->m_reads.size()) {
                    CNode* c = top.first->m_reads[top.second++];
                    if (!done[c]) {
                        done[c] = 1;
                        stack.emplace_back(c, 0);
                    }
                } else {
                    CNode* n = top.first;
                    if (n->GetCachingMode() == NoCache)
                        n->m_cacheable = false;
                    int d = 0;
                    for (CNode* c : n->m_reads) {
                        if (!c->m_cacheable)
                            n->m_cacheable = false;
                        d = std::max(d, depth[c]);
                    }
                    // Reads recurse along references: bound the stack they need.
                    if ((depth[n] = d + 1) > kMaxDepth)
                        Throw(kRuntime,
                              "Node '" + n->Name() + "': references nested deeper than " + std::to_string(kMaxDepth));
                    n->m_accessCacheable = n->m_cacheable;
                    stack.pop_back();
                }
            }
        }
    }
    for (const auto& n : m_nodes)
        for (CNode* c : n->m_accessReads)
            if (!c->m_cacheable)
                n->m_accessCacheable = false;
    // Features: everything reachable from the Root category.
    if (CNode* root = Find("Root")) {
        std::vector<CNode*> stack{root};
        root->m_feature = true;
        while (!stack.empty()) {
            CNode* n = stack.back();
            stack.pop_back();
            for (CNode* f : n->m_features)
                if (!f->m_feature) {
                    f->m_feature = true;
                    stack.push_back(f);
                }
        }
    }
}

void CNodeMap::GetNodes(NodeList_t& nodes) const
{
    nodes.clear();
    nodes.reserve(m_nodes.size());
    for (const auto& n : m_nodes)
        nodes.push_back(n.get());
}

INode* CNodeMap::GetNode(const gcstring& name) const { return Find(name); }

CNode* CNodeMap::Find(const std::string& name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

void CNodeMap::InvalidateNodes() const
{
    CNodeMap* self = const_cast<CNodeMap*>(this);
    WriteScope scope(*self);
    for (const auto& n : m_nodes) {
        n->DropCache();
        if (!n->m_callbacks.empty() && n->m_stamp != m_stamp) {
            n->m_stamp = m_stamp;
            self->m_pending.push_back(n.get());
        }
    }
}

void CNodeMap::GetSchemaVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const
{
    major = m_description->schema[0];
    minor = m_description->schema[1];
    subMinor = m_description->schema[2];
}

void CNodeMap::GetDeviceVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const
{
    major = m_description->device[0];
    minor = m_description->device[1];
    subMinor = m_description->device[2];
}

void CNodeMap::Poll(int64_t elapsedTimeMs)
{
    if (m_polled.empty())
        return;
    WriteScope scope(*this);
    for (CNode* n : m_polled) {
        n->m_pollElapsed += elapsedTimeMs;
        if (n->m_pollElapsed >= n->GetPollingTime()) {
            n->m_pollElapsed = 0;
            Changed(n);
        }
    }
}

void CNodeMap::BuildClosure(CNode* node)
{
    // Breadth-first over readers, invalidated nodes and selected features.
    std::vector<CNode*>& out = node->m_closure;
    out.clear();
    out.push_back(node);
    std::unordered_set<CNode*> seen{node};
    for (size_t i = 0; i < out.size(); ++i) {
        CNode* n = out[i];
        for (const auto* list : {&n->m_readers, &n->m_invalidates})
            for (CNode* p : *list)
                if (seen.insert(p).second)
                    out.push_back(p);
    }
    node->m_closureBuilt = true;
}

void CNodeMap::QueueClosure(CNode* node)
{
    if (!node->m_closureBuilt)
        BuildClosure(node);
    for (CNode* n : node->m_closure) {
        n->DropCache();
        if (n->m_stamp == m_stamp)
            continue;
        n->m_stamp = m_stamp;
        if (!n->m_callbacks.empty())
            m_pending.push_back(n);
    }
}

void CNodeMap::Changed(CNode* node)
{
    if (node)
        QueueClosure(node);
}

void CNodeMap::RegisterWritten(CNode* node, CPortNode* port, int64_t address, int64_t length)
{
    QueueClosure(node);
    RegisterAccess* self = node->m_register;
    auto overlapping = [&](RegisterAccess* r) {
        if (r->m_owner == node || r->m_port != port)
            return false;
        if (r->DynamicAddress())
            return true; // where it points now is not known without reading
        int64_t len = INT32_MAX;
        try {
            len = r->Length();
        } catch (const GenericException&) {
        }
        return r->m_constAddress < address + length && address < r->m_constAddress + len;
    };
    if (self && !self->DynamicAddress()) {
        // Fixed placement: the overlapping registers are found once.
        if (!self->m_overlapsBuilt) {
            for (RegisterAccess* r : m_registerAccess)
                if (overlapping(r))
                    self->m_overlaps.push_back(r);
            self->m_overlapsBuilt = true;
        }
        for (RegisterAccess* r : self->m_overlaps)
            QueueClosure(r->m_owner);
        return;
    }
    for (RegisterAccess* r : m_registerAccess)
        if (overlapping(r))
            QueueClosure(r->m_owner);
}

void CNodeMap::BeginWrite()
{
    if (m_writeDepth++ == 0)
        ++m_stamp;
}

void CNodeMap::EndWrite()
{
    if (m_writeDepth > 1) {
        --m_writeDepth;
        m_lock.Unlock();
        return;
    }
    // Outermost write: fire the callbacks inside the lock, in the order the
    // changes arrived. A callback may write again; its nodes join the list.
    std::vector<std::pair<NodeCallback_t, CNode*>> outside;
    ++m_stamp; // writes made by callbacks notify afresh
    for (size_t i = 0; i < m_pending.size(); ++i) {
        CNode* n = m_pending[i];
        const std::vector<Callback> callbacks = n->m_callbacks;
        for (const Callback& c : callbacks) {
            if (c.type == cb_PostOutsideLock) {
                outside.emplace_back(c.function, n);
                continue;
            }
            try {
                c.function(n);
            } catch (...) {
                // A failing observer must not undo or hide the write.
            }
        }
    }
    m_pending.clear();
    m_writeDepth = 0;
    m_lock.Unlock();
    for (auto& o : outside) {
        try {
            o.first(o.second);
        } catch (...) {
        }
    }
}

} // namespace Detail

bool Deregister(CallbackHandleType handle)
{
    Detail::CNode* node = nullptr;
    {
        std::lock_guard<std::mutex> guard(Detail::RegistryMutex());
        const auto it = Detail::Registry().find(handle);
        if (it == Detail::Registry().end())
            return false;
        node = it->second;
    }
    return node->DeregisterCallback(handle);
}

} // namespace GenApi
