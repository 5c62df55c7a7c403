// Building a node map from a description.
#include "NodeBases.h"
#include "RegisterOverlaps.h"

#include <algorithm>
#include <unordered_set>

namespace GenApi {
namespace Detail {

std::unique_ptr<CNode> CreateNode(CNodeMap& map, const NodeSpec& spec)
{
    using Creator = std::unique_ptr<CNode> (*)(CNodeMap&, const NodeSpec&);
    static const Creator families[] = {CreateRegisterNode,    CreateValueNode,    CreateFormulaNode,
                                       CreateEnumerationNode, CreateCategoryNode, CreatePortNode};
    for (Creator create : families)
        if (std::unique_ptr<CNode> node = create(map, spec))
            return node;
    // Node, ConfRom, TextDesc, IntKey, ...: a plain node with its common properties.
    return std::make_unique<CNode>(map, spec);
}

CNodeMap::CNodeMap(std::shared_ptr<const Description> description, const gcstring& deviceName)
    : m_description(std::move(description)), m_deviceName(deviceName)
{
    Build();
}

CNodeMap::~CNodeMap() = default;

void CNodeMap::Build()
{
    CreateNodes();
    LinkNodes();
    AddReverseEdges();
    RefuseCycles();
    PropagateCacheability();
    MarkFeatures();
}

void CNodeMap::CreateNodes()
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
}

void CNodeMap::LinkNodes()
{
    const auto& specs = m_description->nodes;
    for (size_t i = 0; i < specs.size(); ++i) {
        Linker linker(*this, specs[i]);
        try {
            m_nodes[i]->Link(linker);
        } catch (const std::runtime_error& e) {
            // Formula errors arrive as std::runtime_error.
            linker.Fail(e.what());
        }
    }
}

void CNodeMap::AddReverseEdges()
{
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
}

// Value cycles make reads recurse forever, and a category that contains
// itself makes every walk down the feature tree endless: refuse both here.
// Walks down the feature tree recurse too: its depth is bounded like that
// of the references (values are bounded in PropagateCacheability).
void CNodeMap::RefuseCycles()
{
    RefuseCyclesAlong(&CNode::m_reads, "reference cycle through", 0);
    RefuseCyclesAlong(&CNode::m_features, "category contains itself through", kMaxDepth);
}

void CNodeMap::RefuseCyclesAlong(std::vector<CNode*> CNode::*edges, const char* what, int maxDepth)
{
    enum : uint8_t
    {
        White,
        Grey,
        Black
    };
    std::unordered_map<CNode*, uint8_t> color;
    std::unordered_map<CNode*, int> depth; // the longest path down from a node, itself included
    color.reserve(m_nodes.size());
    for (const auto& root : m_nodes) {
        if (color[root.get()] != White)
            continue;
        std::vector<std::pair<CNode*, size_t>> stack{{root.get(), 0}};
        color[root.get()] = Grey;
        while (!stack.empty()) {
            auto& top = stack.back();
            const std::vector<CNode*>& next = top.first->*edges;
            if (top.second < next.size()) {
                CNode* c = next[top.second++];
                uint8_t& cc = color[c];
                if (cc == Grey)
                    Throw(kRuntime, "Node '" + top.first->Name() + "': " + what + " '" + c->Name() + "'");
                if (cc == White) {
                    cc = Grey;
                    stack.emplace_back(c, 0);
                }
            } else {
                CNode* n = top.first;
                color[n] = Black;
                stack.pop_back();
                if (maxDepth > 0 && !next.empty()) {
                    int d = 0;
                    for (CNode* c : next)
                        d = std::max(d, depth[c]);
                    if ((depth[n] = d + 1) > maxDepth)
                        Throw(kRuntime, "Node '" + n->Name() + "': nested deeper than " + std::to_string(maxDepth));
                }
            }
        }
    }
}

// A value is cachable only when everything it reads is (post-order).
void CNodeMap::PropagateCacheability()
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
    for (const auto& n : m_nodes)
        for (CNode* c : n->m_accessReads)
            if (!c->m_cacheable)
                n->m_accessCacheable = false;
}

// Features: everything reachable from the Root category.
void CNodeMap::MarkFeatures()
{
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

} // namespace Detail
} // namespace GenApi
