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
void CNodeMap::RefuseCycles()
{
    RefuseCyclesAlong(&CNode::m_reads, "reference cycle through");
    RefuseCyclesAlong(&CNode::m_features, "category contains itself through");
    BoundFeatureTree();
}

void CNodeMap::RefuseCyclesAlong(std::vector<CNode*> CNode::*edges, const char* what)
{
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
            if (top.second < (top.first->*edges).size()) {
                CNode* c = (top.first->*edges)[top.second++];
                uint8_t& cc = color[c];
                if (cc == Grey)
                    Throw(kRuntime, "Node '" + top.first->Name() + "': " + what + " '" + c->Name() + "'");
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
}

// Walks down the feature tree recurse, and a feature that several categories
// hold is shown, and walked, below each of them: the tree's depth is bounded
// like that of the references, and the rows of the tree it unfolds to are
// bounded too (categories that share their subcategories level by level
// unfold to twice as many rows a level from a few nodes). Categories are
// free of cycles here.
void CNodeMap::BoundFeatureTree()
{
    struct Size
    {
        int depth = 0;
        uint64_t rows = 1;
    };
    std::unordered_map<CNode*, Size> size; // known once all below a node are
    for (const auto& root : m_nodes) {
        if (root->m_features.empty() || size.count(root.get()))
            continue;
        std::vector<std::pair<CNode*, size_t>> stack{{root.get(), 0}};
        while (!stack.empty()) {
            auto& top = stack.back();
            if (top.second < top.first->m_features.size()) {
                CNode* c = top.first->m_features[top.second++];
                if (!c->m_features.empty() && !size.count(c))
                    stack.emplace_back(c, 0);
                continue;
            }
            CNode* n = top.first;
            stack.pop_back();
            Size s;
            for (CNode* c : n->m_features) {
                const auto known = size.find(c);
                const Size below = known == size.end() ? Size() : known->second;
                s.depth = std::max(s.depth, below.depth);
                s.rows = std::min(s.rows + below.rows, kMaxFeatureTreeRows + 1);
            }
            if (++s.depth > kMaxDepth)
                Throw(kRuntime, "Node '" + n->Name() + "': categories nested deeper than " + std::to_string(kMaxDepth));
            if (s.rows > kMaxFeatureTreeRows)
                Throw(kRuntime,
                      "Node '" + n->Name() + "': the feature tree below it has more than "
                          + std::to_string(kMaxFeatureTreeRows) + " rows");
            size[n] = s;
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
