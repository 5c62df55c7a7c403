// What the value node kinds share: the value-node shell, the number bases of
// integers and floats with their limits, where a value comes from, and the
// cache of computed values.
#pragma once

#include "Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace GenApi {
namespace Detail {

inline std::string Num(int64_t v) { return std::to_string(v); }
// 17 significant digits are what it takes to tell any two doubles apart, so that a refused value
// and its limit can be told apart in the message.
inline std::string Num(double v) { return FormatDouble(v, fnAutomatic, 17); }

// Joins the node's place in the graph with the interface callers use, so one object serves both.
// IsValueCacheValid takes the lock and leaves the answer to ValueCacheValid, which CCachedValue
// overrides.
template <class Interface>
class CValueNode
    : public CNode
    , public Interface
{
public:
    using CNode::CNode;
    INode* GetNode() override { return this; }
    bool IsValueCacheValid() const override
    {
        AutoLock lock(m_map.GetLock());
        return ValueCacheValid();
    }
};

template <class T>
T NumberAs(const Number& n);
template <>
inline int64_t NumberAs<int64_t>(const Number& n)
{
    return n.AsInt();
}
template <>
inline double NumberAs<double>(const Number& n)
{
    return n.AsDouble();
}

// What integer and float nodes share: the limits with their imposed bounds,
// the unit and representation, and the locked read of the value.
template <class Interface, class T>
class CNumberBase : public CValueNode<Interface>
{
public:
    using CValueNode<Interface>::CValueNode;

    void Link(Linker& l) override
    {
        // The common properties come first; the limits below are linked on top of them.
        CNode::Link(l);
        const bool isFloat = std::is_floating_point<T>::value;
        m_min = l.Value("Min", "pMin", isFloat);
        m_max = l.Value("Max", "pMax", isFloat);
        m_inc = l.Value("Inc", "pInc", isFloat);
        // The mark makes QueueClosure advance the limits epoch when such a node changes. Without
        // it, limits found earlier would still count as known.
        for (const Ref* r : {&m_min, &m_max, &m_inc})
            if (r->node)
                r->node->m_limitInput = true;
        // As a reader of its limit nodes this node is in their closures, so a changed limit also
        // drops its caches and notifies its observers.
        this->AddRead(m_min);
        this->AddRead(m_max);
        this->AddRead(m_inc);
        m_unit = l.Text("Unit");
        ReadValidValueSet(l);
        if (l.Has("Representation") && !ERepresentationClass::FromString(l.Text("Representation"), m_repr))
            l.Fail("unknown representation '" + l.Text("Representation") + "'");
    }

    // Get and Set are the raw access of a node kind. They are reached through GetValue and
    // WriteChecked, which check the access mode, and on writing the limits, beforehand.
    virtual T Get(bool ignoreCache) = 0;
    virtual void Set(T value) = 0;
    // Uses lowest() because min() of a floating point type is its smallest positive value, which
    // would exclude zero and all negative values.
    virtual T NaturalMin() { return std::numeric_limits<T>::lowest(); }
    virtual T NaturalMax() { return std::numeric_limits<T>::max(); }
    // The set of the node it stands for (pValue); empty when there is none.
    virtual std::vector<T> NaturalValidValues() { return {}; }

    // The valid value set, ascending: the node's own <ValidValueSet>, else
    // the one of the node it stands for. Empty: the limits and the increment
    // say what is valid.
    std::vector<T> ValidValues()
    {
        // The node's own set is filled by Link and needs no epoch; the set of the node behind is
        // asked for again after a limits change.
        if (!m_validValues.empty())
            return m_validValues;
        if (!Known(m_validAt)) {
            m_knownValid = NaturalValidValues();
            Keep(m_validAt);
        }
        return m_knownValid;
    }
    bool HasValidValues() { return !ValidValues().empty(); }
    // Bounded: only the values between the minimum and the maximum.
    std::vector<T> ListOfValidValues(bool bounded)
    {
        AutoLock lock(this->m_map.GetLock());
        std::vector<T> values = ValidValues();
        // Both bounds are inclusive: the set 1, 2, 4, 8 with limits 2 and 4 leaves 2 and 4.
        if (bounded && !values.empty()) {
            const T min = GetMin(), max = GetMax();
            values.erase(std::remove_if(values.begin(), values.end(), [&](T v) { return v < min || v > max; }),
                         values.end());
        }
        return values;
    }
    // Refuses a value outside a (non-empty) valid value set.
    void CheckValidValue(T value, const std::vector<T>& values)
    {
        // The binary search relies on ascending order, which ReadValidValueSet establishes for
        // sets read from the description.
        if (!values.empty() && !std::binary_search(values.begin(), values.end(), value))
            this->Fail(kOutOfRange, ": value " + Num(value) + " is not in the set of valid values");
    }

    // The access check and the read happen under one lock, so no other thread can change the map
    // between them. The first argument has no effect.
    T GetValue(bool, bool ignoreCache) override
    {
        AutoLock lock(this->m_map.GetLock());
        this->CheckReadable();
        return Get(ignoreCache);
    }
    // Takes the node's own minimum, or else the natural one, and raises it to the imposed bound.
    // With a minimum of 10, imposing 20 gives 20, while imposing 5 leaves 10.
    T GetMin() override
    {
        AutoLock lock(this->m_map.GetLock());
        if (!Known(m_minAt)) {
            const T v = m_min.present ? Limit(m_min) : NaturalMin();
            m_knownMin = v > m_imposedMin ? v : m_imposedMin;
            Keep(m_minAt);
        }
        return m_knownMin;
    }
    // Mirrors GetMin: the smaller of the two bounds wins, so a maximum of 100 with 80 imposed
    // gives 80.
    T GetMax() override
    {
        AutoLock lock(this->m_map.GetLock());
        if (!Known(m_maxAt)) {
            const T v = m_max.present ? Limit(m_max) : NaturalMax();
            m_knownMax = v < m_imposedMax ? v : m_imposedMax;
            Keep(m_maxAt);
        }
        return m_knownMax;
    }
    // Both limits in one walk of the nodes they come from (a converter needs
    // both of the node behind it, and so may the node behind that).
    void Limits(T& min, T& max)
    {
        AutoLock lock(this->m_map.GetLock());
        // With a limit of its own, or with both already known, the getters are cheap enough.
        // Otherwise NaturalLimits asks once for both; two separate walks at each level would
        // double the work per level, making 1024 walks for a chain of ten.
        if (m_min.present || m_max.present || (Known(m_minAt) && Known(m_maxAt))) {
            min = GetMin();
            max = GetMax();
            return;
        }
        NaturalLimits(min, max);
        // The reference parameters still hold the natural limits on the right-hand side;
        // afterwards the members and the caller have the same narrowed values.
        m_knownMin = min = min > m_imposedMin ? min : m_imposedMin;
        m_knownMax = max = max < m_imposedMax ? max : m_imposedMax;
        Keep(m_minAt);
        Keep(m_maxAt);
    }
    // The default asks for each limit separately. A node kind that stands for another can override
    // it to get both with one call to that node's Limits.
    virtual void NaturalLimits(T& min, T& max)
    {
        min = NaturalMin();
        max = NaturalMax();
    }
    ERepresentation GetRepresentation() override { return m_repr == _UndefinedRepresentation ? PureNumber : m_repr; }
    void ImposeMin(T value) override
    {
        WriteScope scope(this->m_map);
        m_imposedMin = value;
        // Needed besides Changed, because QueueClosure advances the epoch just for nodes marked as
        // limit inputs, while nodes standing for this one may have kept limits taken from it.
        this->m_map.LimitsChanged();
        this->m_map.Changed(this);
    }
    // Imposing the largest value of T lifts the bound again, as HasOwnLimits counts that value as
    // not imposed.
    void ImposeMax(T value) override
    {
        WriteScope scope(this->m_map);
        m_imposedMax = value;
        this->m_map.LimitsChanged();
        this->m_map.Changed(this);
    }

protected:
    // Reads through the reference, so a limit that comes from a node is fetched from it, in the
    // number kind of T.
    static T Limit(const Ref& r) { return std::is_floating_point<T>::value ? T(r.Dbl()) : T(r.Int()); }

    // Limits found are kept until something they come from may have changed
    // (the map counts such changes), unless the node's value may change on
    // the device's side or the node it stands for follows an index.
    bool Known(uint64_t at) const { return at == this->m_map.LimitsEpoch(); }
    // Stamps a result with the present epoch. A minimum found at epoch 7 is known until
    // LimitsChanged moves the count on. Where keeping is not allowed the stamp stays as it is, so
    // the getters compute the limit on each call.
    void Keep(uint64_t& at)
    {
        if (this->m_cacheable && !m_limitsFollowIndex)
            at = this->m_map.LimitsEpoch();
    }

    // Limits of its own: a node without them has those of the node it
    // stands for.
    bool HasOwnLimits() const
    {
        // Imposed bounds count as well, so the answer can change at run time when ImposeMin or
        // ImposeMax is called.
        return m_min.present || m_max.present || m_inc.present || !m_validValues.empty()
            || m_imposedMin != std::numeric_limits<T>::lowest() || m_imposedMax != std::numeric_limits<T>::max();
    }
    // The node that Set() hands the value to unchanged, when its limits are
    // this node's: a value this node has checked passes there too.
    virtual CNumberBase* SameLimitsTarget() { return nullptr; }

    // Writes a checked value. Down a chain of nodes standing for one another
    // each would check it again against the same limits, each time walking
    // the rest of the chain for them; the next node is told it passed.
    void SetChecked(T value)
    {
        // Without such a target the value is simply set, and whichever node receives it does its
        // own checks.
        CNumberBase* next = SameLimitsTarget();
        if (!next) {
            Set(value);
            return;
        }
        // The mark must be in place before Set, since the next node looks for it in WriteChecked
        // during that call.
        next->m_checked = true;
        next->m_checkedValue = value;
        // Clears the mark even when Set throws before the next node took it. A leftover mark would
        // let a later write of the same value skip the checks.
        struct Clear
        {
            CNumberBase* node;
            ~Clear() { node->m_checked = false; }
        } clear{next};
        Set(value);
    }
    // Whether the node writing to this one checked `value` already (once).
    bool TakeChecked(T value)
    {
        // The value must match as well: if 5 was checked but 6 arrives, the full check runs. The
        // mark is cleared in both cases, so it serves a single write.
        const bool checked = m_checked && m_checkedValue == value;
        m_checked = false;
        return checked;
    }

    // "<ValidValueSet>1;2;4;8</ValidValueSet>"
    void ReadValidValueSet(Linker& l)
    {
        const std::string text = l.Text("ValidValueSet");
        size_t pos = 0;
        // Cuts the text at semicolons and trims each item. Empty items are skipped, so "1;2;;8;"
        // gives 1, 2 and 8, and an empty text gives no set at all.
        while (pos < text.size()) {
            size_t end = text.find(';', pos);
            // The last item needs no semicolon; pos then moves past the end of the text and the
            // loop stops.
            if (end == std::string::npos)
                end = text.size();
            const std::string item = Trimmed(text.substr(pos, end - pos).c_str());
            pos = end + 1;
            if (item.empty())
                continue;
            T value{};
            bool ok = false;
            // Decided at compile time, because each parser takes its own result type and the other
            // branch would not fit T.
            if constexpr (std::is_floating_point<T>::value) {
                ok = ParseDouble(item, value);
            } else {
                ok = ParseInt(item, value);
            }
            if (!ok)
                l.Fail("<ValidValueSet> item '" + item + "' is not a number");
            m_validValues.push_back(value);
        }
        // Sorting serves both the removal of duplicates, which unique finds just among neighbours,
        // and the binary search in CheckValidValue: "8;1;8" becomes 1, 8.
        std::sort(m_validValues.begin(), m_validValues.end());
        m_validValues.erase(std::unique(m_validValues.begin(), m_validValues.end()), m_validValues.end());
    }

    Ref m_min, m_max, m_inc;
    gcstring m_unit;
    ERepresentation m_repr = _UndefinedRepresentation;
    T m_imposedMin = std::numeric_limits<T>::lowest();
    T m_imposedMax = std::numeric_limits<T>::max();
    std::vector<T> m_validValues;
    // Set by the node that writes to this one, for the duration of its Set call; see SetChecked
    // and TakeChecked.
    bool m_checked = false;
    T m_checkedValue{};
    bool m_limitsFollowIndex = false;
    uint64_t m_minAt = 0, m_maxAt = 0, m_validAt = 0, m_incAt = 0; // when found; 0: never
    T m_knownMin{}, m_knownMax{};
    int64_t m_knownInc = 1;
    std::vector<T> m_knownValid;
};

class CIntegerBase : public CNumberBase<IInteger, int64_t>
{
public:
    using CNumberBase::CNumberBase;

    // An increment of 1 allows every integer between the limits.
    virtual int64_t NaturalInc() { return 1; }

    EInterfaceType GetPrincipalInterfaceType() const override { return intfIInteger; }

    // The scope spans the whole write, including the nodes further down, so callbacks wait until
    // the outermost write is complete. The second argument has no effect: the checks are made in
    // any case.
    void SetValue(int64_t value, bool) override
    {
        WriteScope scope(m_map);
        WriteChecked(value);
    }

    // Shared by SetValue and WriteNumber, so a write from another node meets the same checks as
    // one from a caller: access first, then limits, then the valid set or the increment.
    void WriteChecked(int64_t value)
    {
        CheckWritable();
        // Access was checked above even for a value already passed. Going through SetChecked hands
        // the mark on to the next node in the chain.
        if (TakeChecked(value)) {
            SetChecked(value);
            return;
        }
        const int64_t min = GetMin();
        const int64_t max = GetMax();
        if (value < min)
            Fail(kOutOfRange, ": value " + Num(value) + " is below the minimum " + Num(min));
        if (value > max)
            Fail(kOutOfRange, ": value " + Num(value) + " is above the maximum " + Num(max));
        const std::vector<int64_t> valid = ValidValues();
        if (!valid.empty()) { // the set replaces the increment
            CheckValidValue(value, valid);
            SetChecked(value);
            return;
        }
        const int64_t inc = GetInc();
        // Counts steps from the minimum, not from zero: with minimum 10 and increment 4, 18 passes
        // (8 % 4 = 0) and 20 fails (10 % 4 = 2). The subtraction is unsigned because the distance
        // between two int64_t values can exceed INT64_MAX; value is at least min here, so it does
        // not wrap below zero.
        if (inc > 1 && (static_cast<uint64_t>(value) - static_cast<uint64_t>(min)) % static_cast<uint64_t>(inc) != 0)
            Fail(kOutOfRange,
                 ": value " + Num(value) + " is not the minimum " + Num(min) + " plus a multiple of the increment "
                     + Num(inc));
        SetChecked(value);
    }

    EIncMode GetIncMode() override
    {
        AutoLock lock(m_map.GetLock());
        return HasValidValues() ? listIncrement : fixedIncrement;
    }
    // Positivity is tested on every call, also for a kept increment, so WriteChecked can rely on a
    // divisor above zero.
    int64_t GetInc() override
    {
        AutoLock lock(m_map.GetLock());
        if (!Known(m_incAt)) {
            m_knownInc = m_inc.present ? m_inc.Int() : NaturalInc();
            Keep(m_incAt);
        }
        const int64_t inc = m_knownInc;
        if (inc <= 0)
            Fail(kRuntime, "has an increment " + Num(inc) + " that is not positive");
        return inc;
    }
    int64_autovector_t GetListOfValidValues(bool bounded) override { return ListOfValidValues(bounded); }
    gcstring GetUnit() override { return m_unit; }

    gcstring ToString(bool verify, bool ignoreCache) override
    {
        return FormatInt(GetValue(verify, ignoreCache), GetRepresentation());
    }
    void FromString(const gcstring& text, bool verify) override
    {
        int64_t v = 0;
        if (!ParseInt(text, v))
            Fail(kInvalidArgument, ": " + Detail::Quoted(text) + " is not an integer");
        SetValue(v, verify);
    }

    // Reads by other nodes go straight to Get without the access check of GetValue; Truthy, for
    // one, checks before it calls. Writes do get the full checks.
    Number ReadNumber(bool ignoreCache) override { return Number::Int(Get(ignoreCache)); }
    void WriteNumber(Number value) override { WriteChecked(value.AsInt()); }
};
// Integer, Float: a constant, a pValue, or a value chosen by pIndex.
struct ValueSource
{
    Ref value;
    Ref index;
    std::vector<std::pair<int64_t, Ref>> indexed;
    Ref fallback;
    // The present value of a constant source: it starts as the constant from the description and
    // is replaced by Write.
    Number stored;
    std::vector<CNode*> copies;

    void Link(Linker& l, CNode& owner, bool isFloat)
    {
        value = l.Value("Value", "pValue", isFloat);
        // Written along with the value but not registered as reads, so a change of a copy does not
        // invalidate the owner through this link.
        copies = l.All("pValueCopy");
        // With an index, the entries and the default supply the value and <Value> is not consulted
        // by Current. Without one, a value is required.
        if (CNode* n = l.Optional("pIndex")) {
            index.node = n;
            index.present = true;
            owner.AddRead(n);
            for (const PropSpec& p : l.Spec().props) {
                if (p.name != "ValueIndexed" && p.name != "pValueIndexed")
                    continue;
                const char* idx = p.Attr("Index");
                int64_t i = 0;
                if (!idx || !ParseInt(idx, i))
                    l.Fail("<" + p.name + "> needs an integer Index");
                Ref r;
                r.present = true;
                if (p.name == "pValueIndexed") {
                    r.node = l.Lookup(p.text);
                    // Every entry becomes a read of the owner, not just the one selected now, so
                    // the owner is also invalidated when an unselected entry changes.
                    owner.AddRead(r.node);
                } else {
                    double d = 0;
                    int64_t iv = 0;
                    // The text must parse in the owner's own number kind; "1.5" fails for an
                    // integer owner.
                    if (!isFloat && ParseInt(p.text, iv))
                        r.constant = Number::Int(iv);
                    else if (isFloat && ParseDouble(p.text, d))
                        r.constant = Number::Float(d);
                    else
                        l.Fail("<ValueIndexed> '" + p.text + "' is not a number");
                }
                indexed.emplace_back(i, r);
            }
            fallback = l.Value("ValueDefault", "pValueDefault", isFloat);
            owner.AddRead(fallback);
        } else if (!value.present) {
            l.Fail("has neither <Value> nor <pValue>");
        }
        owner.AddRead(value);
        stored = value.constant;
    }

    // Reads the index anew at each call. With entries for 0 and 2, index 2 gives the second entry
    // and index 5 the fallback; for a repeated index the first entry wins. The result points into
    // this object and is not null, and Read and Write compare its address with that of value.
    Ref* Current()
    {
        if (!index.node)
            return &value;
        const int64_t i = index.Int();
        for (auto& entry : indexed)
            if (entry.first == i)
                return &entry.second;
        return &fallback;
    }

    CNode* Target()
    {
        Ref* r = Current();
        return r ? r->node : nullptr;
    }

    Number Read(bool ignoreCache)
    {
        // Reading goes from node to node by recursion, so a long chain is stopped here before the
        // stack runs out.
        GuardStack();
        Ref* r = Current();
        if (r->node)
            return r->node->ReadNumber(ignoreCache);
        // The plain constant lives in stored, whereas indexed and fallback constants are changed
        // in place by Write.
        return r == &value ? stored : r->constant;
    }

    // Writes the current source first and the copies after it, so a refused value reaches no copy.
    // The new value goes to the selected entry alone, and the other entries keep theirs.
    void Write(CNode& owner, Number v)
    {
        GuardStack();
        Ref* r = Current();
        if (r->node)
            r->node->WriteNumber(v);
        else if (r == &value)
            stored = v;
        else
            r->constant = v;
        for (CNode* c : copies)
            c->WriteNumber(v);
        // A constant has no node behind it to report the change, so the owner does. Otherwise the
        // owner is in the closure of the node written, having been added as its reader.
        if (!r->node)
            owner.Map().Changed(&owner);
    }

    // A constant source puts no restriction on access; a node behind it passes on its own mode.
    // The cast is there because Current hands out modifiable references.
    EAccessMode Access() const
    {
        CNode* n = const_cast<ValueSource*>(this)->Target();
        return n ? n->GetAccessMode() : RW;
    }
};

// A value computed from other nodes, kept until the node's cache is dropped.
template <class Base, class T>
class CCachedValue : public Base
{
public:
    using Base::Base;
    void DropCache() override
    {
        // The base call is needed so that whatever CNode itself keeps is dropped together with the
        // value.
        CNode::DropCache();
        m_valid = false;
    }
    bool ValueCacheValid() const override { return m_valid; }

protected:
    template <class Compute>
    T Cached(bool ignoreCache, Compute&& compute)
    {
        // Ignoring the cache skips the lookup but still stores the new result, so later reads
        // benefit. If compute throws, the cache stays as it was.
        if (!ignoreCache && m_valid)
            return m_cache;
        const T v = compute();
        if (this->m_cacheable) {
            m_cache = v;
            m_valid = true;
        }
        return v;
    }

private:
    T m_cache = 0;
    bool m_valid = false;
};
class CFloatBase : public CNumberBase<IFloat, double>
{
public:
    using CNumberBase::CNumberBase;

    void Link(Linker& l) override
    {
        CNumberBase::Link(l);
        if (l.Has("DisplayNotation") && !EDisplayNotationClass::FromString(l.Text("DisplayNotation"), m_notation))
            l.Fail("unknown display notation '" + l.Text("DisplayNotation") + "'");
        // Six digits of display precision when the description gives none.
        m_precision = l.IntConst("DisplayPrecision", 6);
    }

    EInterfaceType GetPrincipalInterfaceType() const override { return intfIFloat; }
    bool IsFloatValued() const override { return true; }

    void SetValue(double value, bool) override
    {
        WriteScope scope(m_map);
        WriteChecked(value);
    }
    // Follows the integer version up to the limits. An increment is reported by GetInc but not
    // enforced on the value here.
    void WriteChecked(double value)
    {
        CheckWritable();
        if (TakeChecked(value)) {
            SetChecked(value);
            return;
        }
        // Must come before the limits: each comparison with NaN is false, so it would pass both.
        // TakeChecked cannot let it through either, since NaN does not equal itself.
        if (std::isnan(value))
            Fail(kOutOfRange, ": NaN is not a value");
        const double min = GetMin();
        const double max = GetMax();
        if (value < min)
            Fail(kOutOfRange, ": value " + Num(value) + " is below the minimum " + Num(min));
        if (value > max)
            Fail(kOutOfRange, ": value " + Num(value) + " is above the maximum " + Num(max));
        CheckValidValue(value, ValidValues());
        SetChecked(value);
    }
    bool HasInc() override { return m_inc.present; }
    EIncMode GetIncMode() override
    {
        AutoLock lock(m_map.GetLock());
        // A valid value set takes precedence over an increment. Unlike integers, a float may have
        // neither, which gives noIncrement.
        if (HasValidValues())
            return listIncrement;
        return m_inc.present ? fixedIncrement : noIncrement;
    }
    double GetInc() override
    {
        AutoLock lock(m_map.GetLock());
        if (!m_inc.present)
            Fail(kAccess, "has no increment");
        // Read at each call rather than kept by epoch like the integer increment.
        return m_inc.Dbl();
    }
    double_autovector_t GetListOfValidValues(bool bounded) override { return ListOfValidValues(bounded); }
    gcstring GetUnit() const override { return m_unit; }
    EDisplayNotation GetDisplayNotation() const override { return m_notation; }
    int64_t GetDisplayPrecision() const override { return m_precision; }
    gcstring ToString(bool verify, bool ignoreCache) override
    {
        return FormatDouble(GetValue(verify, ignoreCache), m_notation, m_precision);
    }
    void FromString(const gcstring& text, bool verify) override
    {
        double v = 0;
        // Text that does not parse is refused before any write begins.
        if (!ParseDouble(text, v))
            Fail(kInvalidArgument, ": " + Detail::Quoted(text) + " is not a number");
        SetValue(v, verify);
    }
    Number ReadNumber(bool ignoreCache) override { return Number::Float(Get(ignoreCache)); }
    void WriteNumber(Number value) override { WriteChecked(value.AsDouble()); }

protected:
    EDisplayNotation m_notation = fnAutomatic;
    int64_t m_precision = 6;
};

} // namespace Detail
} // namespace GenApi
