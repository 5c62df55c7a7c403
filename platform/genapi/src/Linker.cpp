// References between nodes, resolved while a node map is built.
#include "Engine.h"

namespace GenApi {
namespace Detail {

// A referenced node takes precedence over the constant and is read anew on each call, so the
// result follows that node. The guard is there because such a read can lead through further
// references.
int64_t Ref::Int(bool ignoreCache) const
{
    GuardStack();
    if (node)
        return node->ReadNumber(ignoreCache).AsInt();
    return constant.AsInt();
}

double Ref::Dbl(bool ignoreCache) const
{
    GuardStack();
    if (node)
        return node->ReadNumber(ignoreCache).AsDouble();
    return constant.AsDouble();
}

// Never returns null: an unknown name ends in Fail, so callers can use the result directly.
CNode* Linker::Lookup(const std::string& name) const
{
    CNode* n = m_map.Find(name);
    if (!n)
        Fail("refers to the unknown node '" + name + "'");
    return n;
}

// Null means the property is absent. A property that names an unknown node fails instead.
CNode* Linker::Optional(const char* prop) const
{
    const PropSpec* p = m_spec.Find(prop);
    return p ? Lookup(p->text) : nullptr;
}

// Keeps the order of the properties and any repeated names; the result is empty when there are
// none.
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

// The fallback stands in for a missing property only. Text that does not parse fails the link
// rather than silently becoming the fallback.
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

// The reference wins when both properties are given, and the constant is then not even parsed.
// isFloat selects the parser and the kind of Number, so "2" becomes 2.0 or the integer 2. present
// is set only when one of the two was found.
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
} // namespace Detail
} // namespace GenApi
