// The plain value kinds: Integer, Float, Boolean, Command and String, each
// holding its value or reaching it through pValue or pIndex.
#include "NodeBases.h"

#include <cctype>
#include <cfloat>
#include <climits>

namespace GenApi {
namespace Detail {

namespace {

// The node a value comes from seen as a number node: found once when it is
// fixed (no pIndex), since limits ask for it at every step of a chain.
template <class Node>
Node* SourceAs(ValueSource& source, Node* fixed)
{
    // With a pIndex the source can change whenever the index does, so the current target is looked
    // up and cast on each call. The result is null when there is no source node or it is of
    // another kind.
    return source.index.node ? dynamic_cast<Node*>(source.Target()) : fixed;
}

// An integer that stores its value or forwards to another node. Limits, increment, valid values
// and representation come from an integer source; without one they fall back to the full int64
// range, step 1, no list and PureNumber.
class CIntegerNode : public CIntegerBase
{
public:
    using CIntegerBase::CIntegerBase;
    void Link(Linker& l) override
    {
        CIntegerBase::Link(l);
        // Has to run before the two lines below, which read the nodes it resolves.
        m_source.Link(l, *this, false);
        m_fixed = dynamic_cast<CIntegerBase*>(m_source.value.node);
        // Which node supplies the limits then depends on the index's current value.
        m_limitsFollowIndex = m_source.index.node != nullptr;
    }
    EAccessMode BaseAccess() const override { return m_source.Access(); }
    int64_t Get(bool ignoreCache) override { return m_source.Read(ignoreCache).AsInt(); }
    void Set(int64_t value) override { m_source.Write(*this, Number::Int(value)); }
    CIntegerBase* Target() { return SourceAs(m_source, m_fixed); }
    int64_t NaturalMin() override
    {
        CIntegerBase* t = Target();
        return t ? t->GetMin() : INT64_MIN;
    }
    int64_t NaturalMax() override
    {
        CIntegerBase* t = Target();
        return t ? t->GetMax() : INT64_MAX;
    }
    void NaturalLimits(int64_t& min, int64_t& max) override
    {
        // Asks the source for both limits in one call, so a chain of pValue nodes is walked once
        // and not once for each limit.
        if (CIntegerBase* t = Target()) {
            t->Limits(min, max);
        } else {
            min = INT64_MIN;
            max = INT64_MAX;
        }
    }
    int64_t NaturalInc() override
    {
        CIntegerBase* t = Target();
        return t ? t->GetInc() : 1;
    }
    // Empty unless the node has a list (asking for its increment mode first
    // would walk the chain behind it twice at every step).
    std::vector<int64_t> NaturalValidValues() override
    {
        CIntegerBase* t = Target();
        return t ? t->GetListOfValidValues(false) : std::vector<int64_t>();
    }
    CNumberBase* SameLimitsTarget() override
    {
        // Names the node whose limits are exactly this node's. Limits of its own, a pIndex or
        // further copies rule that out, and then the answer is null.
        return HasOwnLimits() || m_source.index.node || !m_source.copies.empty() ? nullptr : m_fixed;
    }
    bool ValueCacheValid() const override
    {
        // Target() is not const, hence the cast. A value stored in the node itself has no source
        // that could go stale, so it counts as valid.
        CNode* t = const_cast<ValueSource&>(m_source).Target();
        return t ? t->ValueCacheValid() : true;
    }
    ERepresentation GetRepresentation() override
    {
        // A representation given on the node itself wins over the one behind pValue.
        if (m_repr != _UndefinedRepresentation)
            return m_repr;
        CIntegerBase* t = Target();
        return t ? t->GetRepresentation() : PureNumber;
    }

private:
    ValueSource m_source;
    CIntegerBase* m_fixed = nullptr; // the pValue node, when an integer
};
// The floating-point counterpart, whose source may be a float or an integer node. Both casts are
// kept, and each limit query tries the float first, then the integer, then the full double range.
class CFloatNode : public CFloatBase
{
public:
    using CFloatBase::CFloatBase;
    void Link(Linker& l) override
    {
        CFloatBase::Link(l);
        m_source.Link(l, *this, true);
        // A constant written without a decimal point may have been stored as an integer; it is
        // turned into a float so that later reads see one kind of number.
        if (!m_source.value.node)
            m_source.stored = Number::Float(m_source.stored.AsDouble());
        m_fixedFloat = dynamic_cast<CFloatBase*>(m_source.value.node);
        m_fixedInt = dynamic_cast<CIntegerBase*>(m_source.value.node);
        m_limitsFollowIndex = m_source.index.node != nullptr;
    }
    EAccessMode BaseAccess() const override { return m_source.Access(); }
    double Get(bool ignoreCache) override { return m_source.Read(ignoreCache).AsDouble(); }
    void Set(double value) override
    {
        CNode* t = m_source.Target();
        // An integer target gets the nearest whole number, halves away from zero: 2.5 is written
        // as 3 and -2.5 as -3. A plain conversion would cut 2.9 down to 2.
        if (t && !t->IsFloatValued())
            m_source.Write(*this, Number::Int(static_cast<int64_t>(std::llround(value))));
        else
            m_source.Write(*this, Number::Float(value));
    }
    double NaturalMin() override
    {
        if (CFloatBase* f = SourceAs(m_source, m_fixedFloat))
            return f->GetMin();
        if (CIntegerBase* i = SourceAs(m_source, m_fixedInt))
            return static_cast<double>(i->GetMin());
        return -DBL_MAX;
    }
    double NaturalMax() override
    {
        if (CFloatBase* f = SourceAs(m_source, m_fixedFloat))
            return f->GetMax();
        if (CIntegerBase* i = SourceAs(m_source, m_fixedInt))
            return static_cast<double>(i->GetMax());
        return DBL_MAX;
    }
    void NaturalLimits(double& min, double& max) override
    {
        if (CFloatBase* f = SourceAs(m_source, m_fixedFloat)) {
            f->Limits(min, max);
        } else if (CIntegerBase* i = SourceAs(m_source, m_fixedInt)) {
            int64_t a = 0, b = 0;
            i->Limits(a, b);
            min = static_cast<double>(a);
            max = static_cast<double>(b);
        } else {
            min = -DBL_MAX;
            max = DBL_MAX;
        }
    }
    std::vector<double> NaturalValidValues() override
    {
        // Only a float source passes its list on; with an integer source the result is empty.
        CFloatBase* f = SourceAs(m_source, m_fixedFloat);
        return f ? f->GetListOfValidValues(false) : std::vector<double>();
    }
    CNumberBase* SameLimitsTarget() override
    {
        // An integer source gives null here, since its limits must first be converted to double.
        return HasOwnLimits() || m_source.index.node || !m_source.copies.empty() ? nullptr : m_fixedFloat;
    }
    bool ValueCacheValid() const override
    {
        CNode* t = const_cast<ValueSource&>(m_source).Target();
        return t ? t->ValueCacheValid() : true;
    }

private:
    ValueSource m_source;
    CFloatBase* m_fixedFloat = nullptr; // the pValue node, when a float
    CIntegerBase* m_fixedInt = nullptr; // or an integer
};
// Maps true and false to the OnValue and OffValue of the description, 1 and 0 unless given, and
// stores or forwards that number.
class CBooleanNode : public CValueNode<IBoolean>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_source.Link(l, *this, false);
        m_on = l.IntConst("OnValue", 1);
        m_off = l.IntConst("OffValue", 0);
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIBoolean; }
    EAccessMode BaseAccess() const override { return m_source.Access(); }
    // Anything other than OnValue reads as false, not just OffValue: with OnValue 1, a source
    // holding 2 is false.
    bool Get(bool ignoreCache) { return m_source.Read(ignoreCache).AsInt() == m_on; }
    bool GetValue(bool, bool ignoreCache) override
    {
        // The lock is taken before the access check, so that the check and the read see the same
        // state of the map.
        AutoLock lock(m_map.GetLock());
        CheckReadable();
        return Get(ignoreCache);
    }
    void SetValue(bool value, bool) override
    {
        WriteScope scope(m_map);
        CheckWritable();
        m_source.Write(*this, Number::Int(value ? m_on : m_off));
    }
    gcstring ToString(bool verify, bool ignoreCache) override { return GetValue(verify, ignoreCache) ? "1" : "0"; }
    void FromString(const gcstring& text, bool verify) override
    {
        // Compares a lowercase copy, so "TRUE" and "True" work too; blanks are not trimmed. The
        // cast to unsigned char is needed because tolower is undefined for negative values.
        std::string t;
        for (char c : text)
            t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (t == "1" || t == "true")
            SetValue(true, verify);
        else if (t == "0" || t == "false")
            SetValue(false, verify);
        else
            Fail(kInvalidArgument, ": " + Detail::Quoted(text) + " is not a boolean");
    }
    // Other nodes see 1 or 0, not the OnValue or OffValue behind it. WriteNumber is the reverse:
    // any nonzero number writes OnValue.
    Number ReadNumber(bool ignoreCache) override { return Number::Int(Get(ignoreCache) ? 1 : 0); }
    void WriteNumber(Number value) override
    {
        CheckWritable();
        m_source.Write(*this, Number::Int(value.AsInt() ? m_on : m_off));
    }
    bool ValueCacheValid() const override
    {
        CNode* t = const_cast<ValueSource&>(m_source).Target();
        return t ? t->ValueCacheValid() : true;
    }

private:
    ValueSource m_source;
    int64_t m_on = 1, m_off = 0;
};

// Executing writes the command value to the source; the command counts as done once the source
// reads back something else.
class CCommandNode : public CValueNode<ICommand>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_source.Link(l, *this, false);
        m_command = l.Value("CommandValue", "pCommandValue", false);
        // Without CommandValue or pCommandValue the command writes 1.
        if (!m_command.present)
            m_command.constant = Number::Int(1);
        AddRead(m_command);
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfICommand; }
    EAccessMode BaseAccess() const override { return m_source.Access(); }
    void Execute(bool) override
    {
        WriteScope scope(m_map);
        CheckWritable();
        // The command value is evaluated at each execution, so a pCommandValue node may change
        // between two of them.
        m_source.Write(*this, Number::Int(m_command.Int()));
    }
    bool IsDone(bool) override
    {
        AutoLock lock(m_map.GetLock());
        if (!IsReadable(GetAccessMode()))
            return true; // a write-only command cannot report progress
        // Reads past the cache, which could still hold the value that Execute wrote and would make
        // the command look busy for good.
        const bool done = m_source.Read(true).AsInt() != m_command.Int();
        if (!done) {
            // The device still works on it: whoever shows it must look again.
        }
        return done;
    }
    gcstring ToString(bool, bool) override { return gcstring(); }
    void FromString(const gcstring& text, bool verify) override
    {
        (void)text;
        Execute(verify);
    }
    // The device can finish a command without any write through the map, so no cached state may be
    // relied on.
    bool ValueCacheValid() const override { return false; }

private:
    ValueSource m_source;
    Ref m_command;
};
// Keeps its text itself or passes every read and write to the string node behind pValue. m_target
// and m_targetString are the same object seen through two interfaces, and both are null for a
// stored value.
class CStringNode : public CValueNode<IString>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_target = l.Optional("pValue");
        if (m_target) {
            m_targetString = dynamic_cast<IString*>(m_target);
            // A pValue that leads to a node without string access fails at link time, so later
            // calls need only test m_targetString for null.
            if (!m_targetString)
                l.Fail("<pValue> '" + m_target->Name() + "' is not a string");
            AddRead(m_target);
        } else {
            m_value = l.Text("Value");
        }
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIString; }
    EAccessMode BaseAccess() const override { return m_target ? m_target->GetAccessMode() : RW; }
    gcstring GetValue(bool verify, bool ignoreCache) override
    {
        AutoLock lock(m_map.GetLock());
        CheckReadable();
        return m_targetString ? m_targetString->GetValue(verify, ignoreCache) : m_value;
    }
    void SetValue(const gcstring& value, bool verify) override
    {
        WriteScope scope(m_map);
        CheckWritable();
        if (m_targetString) {
            m_targetString->SetValue(value, verify);
        } else {
            m_value = value;
            // Reported only for text held here; a forwarded write goes through the target's own
            // SetValue.
            m_map.Changed(this);
        }
    }
    int64_t GetMaxLength() override { return m_targetString ? m_targetString->GetMaxLength() : INT32_MAX; }
    gcstring ToString(bool verify, bool ignoreCache) override { return GetValue(verify, ignoreCache); }
    void FromString(const gcstring& text, bool verify) override { SetValue(text, verify); }
    bool ValueCacheValid() const override { return m_target ? m_target->ValueCacheValid() : true; }

private:
    CNode* m_target = nullptr;
    IString* m_targetString = nullptr;
    gcstring m_value;
};

} // namespace

// Picks the class by the exact, case-sensitive element name. Null means that the type is not one
// of these five kinds and is not an error in itself.
std::unique_ptr<CNode> CreateValueNode(CNodeMap& map, const NodeSpec& spec)
{
    const std::string& t = spec.type;
    if (t == "Integer")
        return std::make_unique<CIntegerNode>(map, spec);
    if (t == "Float")
        return std::make_unique<CFloatNode>(map, spec);
    if (t == "Boolean")
        return std::make_unique<CBooleanNode>(map, spec);
    if (t == "Command")
        return std::make_unique<CCommandNode>(map, spec);
    if (t == "String")
        return std::make_unique<CStringNode>(map, spec);
    return nullptr;
}

} // namespace Detail
} // namespace GenApi
