// Categories: the feature tree.
#include "NodeBases.h"

namespace GenApi {
namespace Detail {

namespace {

// Turns the pFeature references of a category into the list that GetFeatures hands out; a category
// has no value of its own, so it reads as empty text and refuses writes with an access error.
class CCategoryNode : public CValueNode<ICategory>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_features = l.All("pFeature");
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfICategory; }
    gcstring ToString(bool, bool) override { return gcstring(); }
    void FromString(const gcstring&, bool) override { Fail(kAccess, "is a category and has no value"); }
    bool ValueCacheValid() const override { return true; }
    void GetFeatures(FeatureList_t& features) override
    {
        features.clear();
        // Referenced nodes that do not implement IValue are left out silently, so the result can
        // be shorter than m_features.
        for (CNode* n : m_features)
            if (IValue* v = dynamic_cast<IValue*>(n))
                features.push_back(v);
    }
};

} // namespace

std::unique_ptr<CNode> CreateCategoryNode(CNodeMap& map, const NodeSpec& spec)
{
    if (spec.type == "Category")
        return std::make_unique<CCategoryNode>(map, spec);
    return nullptr;
}

} // namespace Detail
} // namespace GenApi
