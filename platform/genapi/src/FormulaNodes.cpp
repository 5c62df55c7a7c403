// Formula nodes: IntSwissKnife and SwissKnife (a read-only formula), and
// IntConverter and Converter (a formula each way over pValue).
#include "NodeBases.h"

#include <map>
#include <stdexcept>

namespace GenApi {
namespace Detail {

namespace {

// Reads "Formula"-like properties into a program over the node's variables.
class FormulaSet
{
public:
    enum : int
    {
        // FROM and TO get indices far above the positions a node's variable list reaches, so
        // Evaluate tells them from variables with the single test i >= kFrom.
        kFrom = 1 << 20,
        kTo = (1 << 20) + 1
    };

    // Must run before Parse, which resolves names from what is gathered here. Each variable takes
    // the same position in m_names and m_vars, and the owner registers it as a node it reads.
    void LinkVariables(Linker& l, CNode& owner)
    {
        for (const PropSpec& p : l.Spec().props) {
            const char* name = p.Attr("Name");
            if (p.name == "pVariable") {
                if (!name)
                    l.Fail("<pVariable> without Name");
                CNode* n = l.Lookup(p.text);
                m_names.emplace_back(name);
                m_vars.push_back(n);
                owner.AddRead(n);
            } else if (p.name == "Constant") {
                if (!name)
                    l.Fail("<Constant> without Name");
                double d = 0;
                int64_t i = 0;
                // The integer reading comes first, so 10 stays an int64 and keeps an integer
                // formula in integer arithmetic. A text that only ParseDouble accepts brings a
                // double into it.
                if (ParseInt(p.text, i))
                    m_constants[name] = Number::Int(i);
                else if (ParseDouble(p.text, d))
                    m_constants[name] = Number::Float(d);
                else
                    l.Fail("<Constant> '" + std::string(name) + "' is not a number");
            } else if (p.name == "Expression") {
                if (!name)
                    l.Fail("<Expression> without Name");
                // A repeated Name replaces the earlier expression, whereas among variables of one
                // name the first is found.
                m_expressions[name] = p.text;
            }
        }
    }

    void Parse(Linker& l, Formula& f, const char* prop, bool floatMode, bool converter)
    {
        const PropSpec* p = l.Find(prop);
        if (!p)
            l.Fail("has no <" + std::string(prop) + ">");
        f.Parse(
            p->text, floatMode,
            [&](const std::string& name) -> int {
                // Tested before the variables, so in a converter FROM and TO hide a <pVariable> of
                // the same name. In a SwissKnife they are ordinary names.
                if (converter && name == "FROM")
                    return kFrom;
                if (converter && name == "TO")
                    return kTo;
                // The position found becomes the instruction's argument and later the index into
                // m_vars: with variables A and B, B yields 1.
                for (size_t i = 0; i < m_names.size(); ++i)
                    if (m_names[i] == name)
                        return static_cast<int>(i);
                return -1;
            },
            m_expressions, m_constants);
    }

    // fromTo is the one input of a converter formula and answers for FROM and TO alike. A
    // SwissKnife leaves it at the default, since its parse never hands out kFrom or kTo.
    Number Evaluate(const CNode& owner, const Formula& f, bool ignoreCache, Number fromTo = Number()) const
    {
        try {
            return f.Evaluate([&](int i) -> Number {
                if (i >= kFrom)
                    return fromTo;
                // A variable can itself be a formula node whose read comes back here, so the
                // recursion is as deep as the chain of nodes and the guard runs at each level.
                GuardStack();
                return m_vars[static_cast<size_t>(i)]->ReadNumber(ignoreCache);
            });
        } catch (const std::domain_error& e) {
            // A std::domain_error becomes a runtime failure of the owning node that quotes the
            // formula. Other exceptions, such as those from reading a variable, pass through
            // unchanged.
            owner.Fail(kRuntime, std::string("formula '") + f.Text() + "': " + e.what());
        }
    }

    std::vector<std::string> m_names;
    std::vector<CNode*> m_vars;
    std::map<std::string, Number> m_constants;
    Formula::Macros m_expressions;
};
// IntSwissKnife and SwissKnife: a read-only formula.
template <class Base, class T>
class CSwissKnifeNode : public CCachedValue<Base, T>
{
public:
    using CCachedValue<Base, T>::CCachedValue;
    void Link(Linker& l) override
    {
        Base::Link(l);
        m_set.LinkVariables(l, *this);
        // T picks the arithmetic: double throughout for SwissKnife, int64 at the start for
        // IntSwissKnife.
        m_set.Parse(l, m_formula, "Formula", std::is_floating_point<T>::value, false);
    }
    EAccessMode BaseAccess() const override { return RO; }
    T Get(bool ignoreCache) override
    {
        // ignoreCache goes on to the variables too, so a forced read does not stop at this node.
        // NumberAs brings the result to T, as an integer formula may end in a double.
        return this->Cached(ignoreCache, [&] { return NumberAs<T>(m_set.Evaluate(*this, m_formula, ignoreCache)); });
    }
    void Set(T) override { this->Fail(kAccess, "is a formula and cannot be written"); }

private:
    FormulaSet m_set;
    Formula m_formula;
};

using CIntSwissKnife = CSwissKnifeNode<CIntegerBase, int64_t>;
// Min and max through a converter's FormulaFrom.
template <class T>
void ConvertedRange(ESlope slope, T a, T b, T& min, T& max)
{
    // a and b are the converted lower and upper limits. With FormulaFrom "TO * -2" and limits 0 to
    // 10 they are 0 and -20, so Decreasing swaps them into min -20 and max 0.
    if (slope == Increasing) {
        min = a;
        max = b;
    } else if (slope == Decreasing) {
        min = b;
        max = a;
    } else {
        // Varying and Automatic say nothing about direction, so the two converted ends are put in
        // order by value.
        min = a < b ? a : b;
        max = a < b ? b : a;
    }
}

ESlope ParseSlope(Linker& l)
{
    // A missing <Slope> counts as Automatic. The text must match exactly, and any other word fails
    // the link.
    const std::string s = l.Text("Slope", "Automatic");
    if (s == "Increasing")
        return Increasing;
    if (s == "Decreasing")
        return Decreasing;
    if (s == "Varying")
        return Varying;
    if (s == "Automatic")
        return Automatic;
    l.Fail("unknown slope '" + s + "'");
}

// IntConverter and Converter: a value that FormulaFrom computes from the node
// behind pValue and FormulaTo writes back to it.
template <class Base, class T>
class CConverterNode : public CCachedValue<Base, T>
{
    static constexpr bool kFloat = std::is_floating_point<T>::value;
    static Number Make(T value)
    {
        if constexpr (kFloat)
            return Number::Float(value);
        else
            return Number::Int(value);
    }

public:
    using CCachedValue<Base, T>::CCachedValue;
    void Link(Linker& l) override
    {
        Base::Link(l);
        m_value = l.Optional("pValue");
        // After a successful Link m_value is never null, which is why the other methods use it
        // without a test.
        if (!m_value)
            l.Fail("has no <pValue>");
        this->AddRead(m_value);
        m_set.LinkVariables(l, *this);
        for (CNode* v : m_set.m_vars)
            v->m_limitInput = true; // FormulaFrom turns the limits behind into this node's
        m_set.Parse(l, m_from, "FormulaFrom", kFloat, true);
        m_set.Parse(l, m_to, "FormulaTo", kFloat, true);
        m_slope = ParseSlope(l);
    }
    // Access follows the node behind pValue alone; the formula variables have no say in it.
    EAccessMode BaseAccess() const override { return m_value->GetAccessMode(); }
    T Get(bool ignoreCache) override
    {
        return this->Cached(ignoreCache, [&] {
            GuardStack();
            // An IntConverter passes the number on as read, so a float node behind pValue makes
            // the integer formula continue in double until NumberAs converts the result.
            Number to = m_value->ReadNumber(ignoreCache);
            if constexpr (kFloat)
                to = Number::Float(to.AsDouble());
            return NumberAs<T>(m_set.Evaluate(*this, m_from, ignoreCache, to));
        });
    }
    void Set(T value) override
    {
        GuardStack();
        // The reverse of Get: the value being set is the input, and the result of FormulaTo goes
        // to pValue. Variables are read with ignoreCache false, so cached values may serve here.
        const Number to = m_set.Evaluate(*this, m_to, false, Make(value));
        // A float result bound for an integer node is rounded to the nearest integer, halves away
        // from zero: 2.5 writes 3 and -2.5 writes -3. A plain cast would turn 2.9999 into 2.
        if (kFloat && !m_value->IsFloatValued())
            m_value->WriteNumber(Number::Int(static_cast<int64_t>(std::llround(to.AsDouble()))));
        else
            m_value->WriteNumber(to);
    }
    void Range(T& min, T& max)
    {
        // These extremes of T stay in a and b when the node behind pValue is neither an integer
        // nor a float node.
        T a = std::numeric_limits<T>::lowest(), b = std::numeric_limits<T>::max();
        if (auto* i = dynamic_cast<CIntegerBase*>(m_value)) {
            int64_t lo = 0, hi = 0;
            i->Limits(lo, hi);
            // Each limit goes through FormulaFrom as if it had been read from pValue. In a
            // Converter with "TO * 0.5", limits 0 and 255 give 0.0 and 127.5.
            a = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Make(static_cast<T>(lo))));
            b = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Make(static_cast<T>(hi))));
        } else if (auto* f = dynamic_cast<CFloatBase*>(m_value)) {
            double lo = 0, hi = 0;
            f->Limits(lo, hi);
            a = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Number::Float(lo)));
            b = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Number::Float(hi)));
        }
        ConvertedRange(m_slope, a, b, min, max);
    }
    void NaturalLimits(T& min, T& max) override { Range(min, max); }
    // Both ends are computed although one is returned, because the slope decides which of them is
    // the minimum. NaturalLimits gets the pair from a single pass.
    T NaturalMin() override
    {
        T a, b;
        Range(a, b);
        return a;
    }
    T NaturalMax() override
    {
        T a, b;
        Range(a, b);
        return b;
    }

private:
    CNode* m_value = nullptr;
    FormulaSet m_set;
    Formula m_from, m_to;
    ESlope m_slope = Automatic;
};

using CIntConverter = CConverterNode<CIntegerBase, int64_t>;
using CSwissKnife = CSwissKnifeNode<CFloatBase, double>;

using CConverter = CConverterNode<CFloatBase, double>;
} // namespace

// Returns nullptr for a type that is not one of the four formula nodes. A created node has no
// parsed formulas until its Link has run.
std::unique_ptr<CNode> CreateFormulaNode(CNodeMap& map, const NodeSpec& spec)
{
    const std::string& t = spec.type;
    if (t == "IntSwissKnife")
        return std::make_unique<CIntSwissKnife>(map, spec);
    if (t == "SwissKnife")
        return std::make_unique<CSwissKnife>(map, spec);
    if (t == "IntConverter")
        return std::make_unique<CIntConverter>(map, spec);
    if (t == "Converter")
        return std::make_unique<CConverter>(map, spec);
    return nullptr;
}

} // namespace Detail
} // namespace GenApi
