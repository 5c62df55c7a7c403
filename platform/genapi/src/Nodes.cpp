// The node kinds: categories, ports, integers, floats, booleans, commands,
// enumerations, strings and registers.
#include "Engine.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace GenApi {
namespace Detail {

// ---------------------------------------------------------------- text helpers

std::string FormatInt(int64_t value, ERepresentation representation)
{
    char text[64];
    // Unsigned, so that the shifts and the hexadecimal form work on the raw bits: -1 as HexNumber
    // gives 0xFFFFFFFFFFFFFFFF. The two address forms show just the low 32 or 48 bits.
    const uint64_t u = static_cast<uint64_t>(value);
    switch (representation) {
    case HexNumber:
        std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(u));
        break;
    case IPV4Address:
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned((u >> 24) & 255), unsigned((u >> 16) & 255),
                      unsigned((u >> 8) & 255), unsigned(u & 255));
        break;
    case MACAddress:
        std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", unsigned((u >> 40) & 255),
                      unsigned((u >> 32) & 255), unsigned((u >> 24) & 255), unsigned((u >> 16) & 255),
                      unsigned((u >> 8) & 255), unsigned(u & 255));
        break;
    default:
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    }
    return text;
}

namespace {

// Text of nothing but blanks becomes an empty string, which ParseInt and ParseDouble refuse.
std::string Trimmed(const std::string& text)
{
    const size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    const size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(b, e - b + 1);
}

// Reads exactly count parts, the first one most significant, and sets out only on success. Each
// part shifts the result by 8 bits: "0:0:0:0:1:2" in base 16 gives 1 * 256 + 2 = 258. "1.2.3" with
// count 4 is refused.
bool ParseParts(const std::string& t, char sep, int base, int count, int maxPart, uint64_t& out)
{
    uint64_t v = 0;
    int parts = 0;
    size_t pos = 0;
    // pos may equal t.size(): text that ends in a separator then yields an empty last part and is
    // refused, instead of passing as if the separator were not there.
    while (pos <= t.size()) {
        size_t end = t.find(sep, pos);
        if (end == std::string::npos)
            end = t.size();
        const std::string part = t.substr(pos, end - pos);
        if (part.empty() || part.size() > 3)
            return false;
        char* stop = nullptr;
        const unsigned long p = std::strtoul(part.c_str(), &stop, base);
        // strtoul wraps a negative part such as "-1" to a huge number, so the upper limit refuses
        // it too.
        if (*stop || p > static_cast<unsigned long>(maxPart))
            return false;
        v = (v << 8) | p;
        ++parts;
        pos = end + 1;
        if (end == t.size())
            break;
    }
    if (parts != count)
        return false;
    out = v;
    return true;
}

} // namespace

// Takes the forms FormatInt writes: dotted, colon-separated, 0x hexadecimal and decimal, the last
// two with an optional sign. On failure value keeps what it had, so callers can pass a variable
// that holds a default.
bool ParseInt(const std::string& raw, int64_t& value)
{
    const std::string t = Trimmed(raw);
    if (t.empty())
        return false;
    uint64_t parts = 0;
    if (t.find('.') != std::string::npos)
        return ParseParts(t, '.', 10, 4, 255, parts) ? (value = static_cast<int64_t>(parts), true) : false;
    if (t.find(':') != std::string::npos)
        return ParseParts(t, ':', 16, 6, 255, parts) ? (value = static_cast<int64_t>(parts), true) : false;
    const char* s = t.c_str();
    bool negative = false;
    if (*s == '-' || *s == '+') {
        negative = *s == '-';
        ++s;
    }
    int base = 10;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s += 2;
    }
    // strtoull would itself skip blanks and accept a sign, so "--5" or "0x 5" would pass without
    // this check.
    if (!*s || *s == '-' || *s == '+' || std::isspace(static_cast<unsigned char>(*s)))
        return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE would
    // look like a failure here.
    errno = 0;
    char* end = nullptr;
    const unsigned long long u = std::strtoull(s, &end, base);
    if (*end || errno == ERANGE)
        return false;
    // Hexadecimal text may fill all 64 bits, so 0xFFFFFFFFFFFFFFFF becomes -1. Decimal text is a
    // plain number: 9223372036854775808 is one too large and is refused.
    if (base == 10 && !negative && u > static_cast<unsigned long long>(INT64_MAX))
        return false;
    // The negative side reaches one further than the positive: a magnitude of 2^63 is allowed and
    // becomes INT64_MIN.
    if (negative && u > static_cast<unsigned long long>(INT64_MAX) + 1ULL)
        return false;
    // Negated as unsigned, because the magnitude of INT64_MIN does not fit a signed 64-bit
    // integer.
    value = negative ? static_cast<int64_t>(0 - u) : static_cast<int64_t>(u);
    return true;
}

std::string FormatDouble(double value, EDisplayNotation notation, int64_t precision)
{
    char text[64];
    // A negative precision means the usual 6 digits, and anything above 30 is cut to 30.
    const int p = precision < 0 ? 6 : precision > 30 ? 30 : static_cast<int>(precision);
    switch (notation) {
    case fnFixed:
        std::snprintf(text, sizeof text, "%.*f", p, value);
        break;
    case fnScientific:
        std::snprintf(text, sizeof text, "%.*e", p, value);
        break;
    default:
        std::snprintf(text, sizeof text, "%.*g", p, value);
    }
    return text;
}

bool ParseDouble(const std::string& raw, double& value)
{
    const std::string t = Trimmed(raw);
    if (t.empty())
        return false;
    // Hexadecimal text is read as an integer and then converted, with the rules of ParseInt.
    // strtod would also take hexadecimal fractions such as "0x1.8"; here these are refused.
    if (t.find("0x") != std::string::npos || t.find("0X") != std::string::npos) {
        int64_t i = 0;
        if (!ParseInt(t, i))
            return false;
        value = static_cast<double>(i);
        return true;
    }
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    return *end == 0;
}

namespace {

// Builds the number from the most significant byte down: the bytes 12 34 (hex) give 0x1234 as big
// endian and 0x3412 as little endian. With more than 8 bytes the first ones taken are shifted out,
// so callers check the length before they use the result.
uint64_t LoadBytes(const uint8_t* p, int64_t length, EEndianess endian)
{
    uint64_t v = 0;
    if (endian == BigEndian)
        for (int64_t i = 0; i < length; ++i)
            v = (v << 8) | p[i];
    else
        for (int64_t i = length - 1; i >= 0; --i)
            v = (v << 8) | p[i];
    return v;
}

// The reverse of LoadBytes. It stores the low length bytes of v and drops higher ones: 0x123456
// with length 2 in big endian stores 34 56.
void StoreBytes(uint8_t* p, int64_t length, EEndianess endian, uint64_t v)
{
    if (endian == BigEndian)
        for (int64_t i = length - 1; i >= 0; --i, v >>= 8)
            p[i] = static_cast<uint8_t>(v);
    else
        for (int64_t i = 0; i < length; ++i, v >>= 8)
            p[i] = static_cast<uint8_t>(v);
}

// Flipping the sign bit and subtracting it again copies it into all higher bits. With 8 bits, 0xFF
// becomes 0x7F after the flip, and 0x7F - 0x80 is -1; 0x05 becomes 0x85 and then 5 again. bits
// must be at least 1.
int64_t SignExtend(uint64_t v, int bits)
{
    if (bits >= 64)
        return static_cast<int64_t>(v);
    const uint64_t sign = uint64_t(1) << (bits - 1);
    v &= (sign << 1) - 1;
    return static_cast<int64_t>((v ^ sign) - sign);
}

std::string Num(int64_t v) { return std::to_string(v); }
// 17 significant digits tell any two doubles apart, so a message about a value just past its limit
// does not show the same number twice.
std::string Num(double v) { return FormatDouble(v, fnAutomatic, 17); }

// Reads "Formula"-like properties into a program over the node's variables.
class FormulaSet
{
public:
    // Indexes that stand for a converter's FROM and TO. Evaluate recognises them by being at least
    // kFrom, so the indexes into m_vars have to stay below 1 << 20.
    enum : int
    {
        kFrom = 1 << 20,
        kTo = (1 << 20) + 1
    };

    // Collects variables, constants and named expressions from the node's properties. Each
    // variable is also registered as a read of the owner, which is how cycle checks and
    // cacheability learn about the formula's inputs. It must run before Parse, which resolves
    // names against what is collected here.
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
                // The integer reading is tried first, so "5" stays an integer constant while "0.5"
                // and "1e3" fail it and become floats.
                if (ParseInt(p.text, i))
                    m_constants[name] = Number::Int(i);
                else if (ParseDouble(p.text, d))
                    m_constants[name] = Number::Float(d);
                else
                    l.Fail("<Constant> '" + std::string(name) + "' is not a number");
            } else if (p.name == "Expression") {
                if (!name)
                    l.Fail("<Expression> without Name");
                m_expressions[name] = p.text;
            }
        }
    }

    // Compiles the formula text once at link time and turns names into indexes, so Evaluate looks
    // up no names. With converter set, FROM and TO are resolved before the variables and win over
    // a variable of the same name; otherwise they are ordinary names. -1 tells the parser that the
    // name is no variable.
    void Parse(Linker& l, Formula& f, const char* prop, bool floatMode, bool converter)
    {
        const PropSpec* p = l.Find(prop);
        if (!p)
            l.Fail("has no <" + std::string(prop) + ">");
        f.Parse(
            p->text, floatMode,
            [&](const std::string& name) -> int {
                if (converter && name == "FROM")
                    return kFrom;
                if (converter && name == "TO")
                    return kTo;
                for (size_t i = 0; i < m_names.size(); ++i)
                    if (m_names[i] == name)
                        return static_cast<int>(i);
                return -1;
            },
            m_expressions, m_constants);
    }

    // Reads each variable from its node when the formula asks for it, passing ignoreCache on.
    // fromTo answers for FROM and TO alike, since a converter formula is evaluated with one input
    // value. A domain error in the arithmetic is reported as an error of the owner, with the
    // formula's text.
    Number Evaluate(const CNode& owner, const Formula& f, bool ignoreCache, Number fromTo = Number()) const
    {
        try {
            return f.Evaluate([&](int i) -> Number {
                if (i >= kFrom)
                    return fromTo;
                return m_vars[static_cast<size_t>(i)]->ReadNumber(ignoreCache);
            });
        } catch (const std::domain_error& e) {
            owner.Fail(kRuntime, std::string("formula '") + f.Text() + "': " + e.what());
        }
    }

    // Runs parallel to m_vars: m_names[i] is the formula's name for m_vars[i], and i is the index
    // the parsed formula uses.
    std::vector<std::string> m_names;
    std::vector<CNode*> m_vars;
    std::map<std::string, Number> m_constants;
    Formula::Macros m_expressions;
};

} // namespace

// ---------------------------------------------------------------- ports and registers

class CPortNode
    : public CNode
    , public IPort
{
public:
    using CNode::CNode;
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIPort; }
    // A port has no access until Connect gives it a device; register nodes make the same test in
    // their own BaseAccess.
    EAccessMode BaseAccess() const override { return m_port ? RW : NA; }

    // The entry for outside callers, which takes the map's lock. ReadRaw and WriteRaw do not lock:
    // RegisterAccess calls them while the calling node already holds it.
    void Read(void* buffer, int64_t address, int64_t length) override
    {
        AutoLock lock(m_map.GetLock());
        ReadRaw(buffer, address, length);
    }
    // Reports the written address range to the map itself. WriteRaw leaves that out because
    // RegisterAccess::Write makes its own report, naming its node as the writer.
    void Write(const void* buffer, int64_t address, int64_t length) override
    {
        WriteScope scope(m_map);
        WriteRaw(buffer, address, length);
        m_map.RegisterWritten(this, this, address, length);
    }

    void ReadRaw(void* buffer, int64_t address, int64_t length)
    {
        if (!m_port)
            Fail(kAccess, "is not connected to a device");
        m_port->Read(buffer, address, length);
    }
    void WriteRaw(const void* buffer, int64_t address, int64_t length)
    {
        if (!m_port)
            Fail(kAccess, "is not connected to a device");
        m_port->Write(buffer, address, length);
    }

    // Set by Connect and not owned: nothing here deletes it, so the caller keeps the device's port
    // alive for as long as it is connected. Null means not connected.
    IPort* m_port = nullptr;
};

// Reads the register's port, address parts, length, access mode and byte order. Each node that the
// address or length depends on becomes a read of the owner, so it takes part in cycle checks and
// cacheability. Fail does not return, which is why the code after each check uses the result
// without a further test.
void RegisterAccess::Link(Linker& l, CNode& owner, const char* defaultAccess)
{
    m_owner = &owner;
    CNode* port = l.Optional("pPort");
    if (!port)
        l.Fail("has no <pPort>");
    m_port = dynamic_cast<CPortNode*>(port);
    if (!m_port)
        l.Fail("<pPort> '" + port->Name() + "' is not a Port");
    owner.AddRead(port);
    for (const PropSpec& p : l.Spec().props) {
        if (p.name == "Address") {
            int64_t a = 0;
            if (!ParseInt(p.text, a))
                l.Fail("<Address> '" + p.text + "' is not an integer");
            // Several constant addresses add up, so 0x1000 and 0x20 give 0x1020.
            m_constAddress += a;
        } else if (p.name == "pAddress") {
            CNode* n = l.Lookup(p.text);
            m_addressRefs.push_back(n);
            owner.AddRead(n);
        } else if (p.name == "pIndex") {
            m_index.node = l.Lookup(p.text);
            m_index.present = true;
            owner.AddRead(m_index.node);
            if (const char* offset = p.Attr("Offset")) {
                if (!ParseInt(offset, m_indexOffset))
                    l.Fail("pIndex Offset '" + std::string(offset) + "' is not an integer");
            } else if (const char* pOffset = p.Attr("pOffset")) {
                m_indexOffsetRef.node = l.Lookup(pOffset);
                m_indexOffsetRef.present = true;
                owner.AddRead(m_indexOffsetRef.node);
            } else {
                // An index without Offset or pOffset counts in steps of one address.
                m_indexOffset = 1;
            }
        }
    }
    m_length = l.Value("Length", "pLength", false);
    if (!m_length.present)
        l.Fail("has no <Length>");
    owner.AddRead(m_length);
    if (!EAccessModeClass::FromString(l.Text("AccessMode", defaultAccess), m_access))
        l.Fail("unknown access mode '" + l.Text("AccessMode") + "'");
    const std::string endian = l.Text("Endianess", "LittleEndian");
    if (endian == "BigEndian")
        m_endian = BigEndian;
    else if (endian == "LittleEndian")
        m_endian = LittleEndian;
    else
        l.Fail("unknown endianess '" + endian + "'");
    m_caching = owner.OwnCaching();
    owner.m_register = this;
    // The map keeps a plain pointer to this object. It stays valid because the object is a member
    // of a node, and nodes sit behind unique_ptr and do not move.
    l.Map().m_registerAccess.push_back(this);
}

// Sums the constant part, the value of each pAddress node, and index times offset. Constant
// 0x1000, a pAddress of 0x20 and index 3 with offset 4 give 0x102C. It is computed anew on each
// call, because the nodes behind it can change.
int64_t RegisterAccess::Address() const
{
    int64_t a = m_constAddress;
    for (CNode* n : m_addressRefs)
        a += n->ReadNumber(false).AsInt();
    if (m_index.node) {
        const int64_t offset = m_indexOffsetRef.node ? m_indexOffsetRef.Int() : m_indexOffset;
        a += m_index.Int() * offset;
    }
    return a;
}

// Accepts 0 to 16 MiB, so a wrong value from a pLength node is reported before Read allocates a
// buffer of that size. Integer and float registers narrow the range further themselves.
int64_t RegisterAccess::Length() const
{
    const int64_t len = m_length.Int();
    if (len < 0 || len > (int64_t(1) << 24))
        m_owner->Fail(kRuntime, "has an invalid register length " + Num(len));
    return len;
}

// Serves the cached bytes unless the caller asks to ignore them; otherwise reads the whole
// register from the port. The caller must hold the map's lock. out and the cache change only after
// the port has delivered, so a failed read leaves both as they were.
void RegisterAccess::Read(std::vector<uint8_t>& out, bool ignoreCache)
{
    if (!ignoreCache && m_valid) {
        out = m_cache;
        return;
    }
    const int64_t len = Length();
    std::vector<uint8_t> bytes(static_cast<size_t>(len));
    if (!m_port->m_port)
        m_owner->Fail(kAccess, "cannot be read: port '" + m_port->Name() + "' is not connected");
    m_port->ReadRaw(bytes.data(), Address(), len);
    // A read that ignored the cache still refreshes it. Nothing is kept when the node's caching is
    // off or when something it depends on cannot be cached.
    if (m_caching != NoCache && m_owner->m_cacheable) {
        m_cache = bytes;
        m_valid = true;
    }
    out.swap(bytes);
}

// Sends the bytes to the port and reports the range to the map, in that order, so a write that
// throws is not reported. The address is taken once, before writing, because the write may change
// the nodes it is computed from.
void RegisterAccess::Write(const uint8_t* data, int64_t length)
{
    if (!m_port->m_port)
        m_owner->Fail(kAccess, "cannot be written: port '" + m_port->Name() + "' is not connected");
    const int64_t address = Address();
    m_port->WriteRaw(data, address, length);
    m_owner->Map().RegisterWritten(m_owner, m_port, address, length);
    // Only write-through keeps the written bytes as the new cache, and only for a full-length
    // write. In the other caching modes the next read goes by what is left in the cache or asks
    // the device.
    if (m_caching == WriteThrough && m_owner->m_cacheable && length == Length()) {
        m_cache.assign(data, data + length);
        m_valid = true;
    }
}

// ---------------------------------------------------------------- value bases

template <class Interface>
class CValueNode
    : public CNode
    , public Interface
{
public:
    using CNode::CNode;
    INode* GetNode() override { return this; }
    // Takes the lock for outside callers; ValueCacheValid is the unlocked part that nodes override
    // and call on one another.
    bool IsValueCacheValid() const override
    {
        AutoLock lock(m_map.GetLock());
        return ValueCacheValid();
    }
};

// A category has no value of its own. Its members go into m_features and not into the reads, so
// holding a feature does not make the category depend on it, and the feature tree is walked and
// checked for cycles separately.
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
        // Linked nodes that have no value interface are left out of the list without an error.
        for (CNode* n : m_features)
            if (IValue* v = dynamic_cast<IValue*>(n))
                features.push_back(v);
    }
};

// ---------------------------------------------------------------- integers

template <class T>
T NumberAs(const Number& n);
template <>
int64_t NumberAs<int64_t>(const Number& n)
{
    return n.AsInt();
}
template <>
double NumberAs<double>(const Number& n)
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

    // Limits and increment may be constants or references to nodes. They are registered as reads,
    // so the node depends on its limit nodes just as on its value.
    void Link(Linker& l) override
    {
        CNode::Link(l);
        const bool isFloat = std::is_floating_point<T>::value;
        m_min = l.Value("Min", "pMin", isFloat);
        m_max = l.Value("Max", "pMax", isFloat);
        m_inc = l.Value("Inc", "pInc", isFloat);
        this->AddRead(m_min);
        this->AddRead(m_max);
        this->AddRead(m_inc);
        m_unit = l.Text("Unit");
        if (l.Has("Representation") && !ERepresentationClass::FromString(l.Text("Representation"), m_repr))
            l.Fail("unknown representation '" + l.Text("Representation") + "'");
    }

    // Get and Set are the raw steps without access or limit checks; the public methods and
    // WriteChecked do those first. The caller holds the lock.
    virtual T Get(bool ignoreCache) = 0;
    virtual void Set(T value) = 0;
    // The limits that apply when the description gives none. Subclasses narrow them to what the
    // register or the target node can hold.
    virtual T NaturalMin() { return std::numeric_limits<T>::lowest(); }
    virtual T NaturalMax() { return std::numeric_limits<T>::max(); }

    T GetValue(bool, bool ignoreCache) override
    {
        AutoLock lock(this->m_map.GetLock());
        this->CheckReadable();
        return Get(ignoreCache);
    }
    // The higher of the node's own minimum and the imposed one, so imposing can narrow the range
    // but not widen it. GetMax mirrors this: with a maximum of 255, an imposed 100 gives 100 and
    // an imposed 1000 still gives 255.
    T GetMin() override
    {
        AutoLock lock(this->m_map.GetLock());
        const T v = m_min.present ? Limit(m_min) : NaturalMin();
        return v > m_imposedMin ? v : m_imposedMin;
    }
    T GetMax() override
    {
        AutoLock lock(this->m_map.GetLock());
        const T v = m_max.present ? Limit(m_max) : NaturalMax();
        return v < m_imposedMax ? v : m_imposedMax;
    }
    ERepresentation GetRepresentation() override { return m_repr == _UndefinedRepresentation ? PureNumber : m_repr; }
    // Stores the bound without comparing it with the description's; GetMin combines the two. The
    // change is reported because the visible limit may move while the value stays the same.
    void ImposeMin(T value) override
    {
        WriteScope scope(this->m_map);
        m_imposedMin = value;
        this->m_map.Changed(this);
    }
    void ImposeMax(T value) override
    {
        WriteScope scope(this->m_map);
        m_imposedMax = value;
        this->m_map.Changed(this);
    }

protected:
    // Reads the limit in the node's own number type. An int64_t limit thus does not pass through
    // double, which holds integers exactly only up to 2^53.
    static T Limit(const Ref& r) { return std::is_floating_point<T>::value ? T(r.Dbl()) : T(r.Int()); }

    Ref m_min, m_max, m_inc;
    gcstring m_unit;
    ERepresentation m_repr = _UndefinedRepresentation;
    // Starts at the far end of the type, so it has no effect until ImposeMin is called.
    T m_imposedMin = std::numeric_limits<T>::lowest();
    T m_imposedMax = std::numeric_limits<T>::max();
};

class CIntegerBase : public CNumberBase<IInteger, int64_t>
{
public:
    using CNumberBase::CNumberBase;

    virtual int64_t NaturalInc() { return 1; }

    EInterfaceType GetPrincipalInterfaceType() const override { return intfIInteger; }

    void SetValue(int64_t value, bool) override
    {
        WriteScope scope(m_map);
        WriteChecked(value);
    }

    // Checks access, range and increment, then calls Set. SetValue and WriteNumber both come
    // through here, so a write handed down from another node meets the same checks as one from the
    // user.
    void WriteChecked(int64_t value)
    {
        CheckWritable();
        const int64_t min = GetMin();
        const int64_t max = GetMax();
        if (value < min)
            Fail(kOutOfRange, ": value " + Num(value) + " is below the minimum " + Num(min));
        if (value > max)
            Fail(kOutOfRange, ": value " + Num(value) + " is above the maximum " + Num(max));
        const int64_t inc = GetInc();
        // With minimum 16 and increment 4, 24 passes (8 % 4 is 0) and 22 is refused (6 % 4 is 2).
        // The difference is taken as unsigned because value - min can exceed the signed range, for
        // example when min is INT64_MIN.
        if (inc > 1 && (static_cast<uint64_t>(value) - static_cast<uint64_t>(min)) % static_cast<uint64_t>(inc) != 0)
            Fail(kOutOfRange,
                 ": value " + Num(value) + " is not the minimum " + Num(min) + " plus a multiple of the increment "
                     + Num(inc));
        Set(value);
    }

    EIncMode GetIncMode() override { return fixedIncrement; }
    // An increment may come from a node, so its sign is checked on each call and not once at link
    // time.
    int64_t GetInc() override
    {
        AutoLock lock(m_map.GetLock());
        const int64_t inc = m_inc.present ? m_inc.Int() : NaturalInc();
        if (inc <= 0)
            Fail(kRuntime, "has an increment " + Num(inc) + " that is not positive");
        return inc;
    }
    int64_autovector_t GetListOfValidValues(bool) override { return {}; }
    gcstring GetUnit() override { return m_unit; }

    gcstring ToString(bool verify, bool ignoreCache) override
    {
        return FormatInt(GetValue(verify, ignoreCache), GetRepresentation());
    }
    void FromString(const gcstring& text, bool verify) override
    {
        int64_t v = 0;
        if (!ParseInt(text, v))
            Fail(kInvalidArgument, ": '" + text + "' is not an integer");
        SetValue(v, verify);
    }

    // How other nodes read this one. It takes no lock and makes no readability check: the caller
    // already holds the lock.
    Number ReadNumber(bool ignoreCache) override { return Number::Int(Get(ignoreCache)); }
    // Runs inside the WriteScope of the node that started the write, so it opens none of its own.
    void WriteNumber(Number value) override { WriteChecked(value.AsInt()); }
};

// Integer, Float: a constant, a pValue, or a value chosen by pIndex.
struct ValueSource
{
    Ref value;
    Ref index;
    // Pairs of index value and source, in the description's order; Current takes the first match.
    std::vector<std::pair<int64_t, Ref>> indexed;
    // Used when the index matches none of the entries.
    Ref fallback;
    // The current value when neither a node nor an index supplies it. It starts as the constant
    // <Value> and changes with Write.
    Number stored;
    // Nodes that get each written value as well. They are not registered as reads, because the
    // value is not read back from them.
    std::vector<CNode*> copies;

    // Without pIndex a <Value> or <pValue> is required. With pIndex the value comes from the
    // indexed entries or the default. Every node that could be chosen is registered as a read, not
    // just the one chosen now, since the index can move later.
    void Link(Linker& l, CNode& owner, bool isFloat)
    {
        value = l.Value("Value", "pValue", isFloat);
        copies = l.All("pValueCopy");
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
                    owner.AddRead(r.node);
                } else {
                    double d = 0;
                    int64_t iv = 0;
                    // The text has to fit the node's type: an Integer refuses "1.5" here, while a
                    // Float accepts both "1.5" and "2".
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

    // Picks the source for the index's value at this moment, so two calls can give different
    // results if the index node changes in between. The result is not null.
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
        Ref* r = Current();
        if (r->node)
            return r->node->ReadNumber(ignoreCache);
        // The plain value lives in stored, while indexed and default constants are changed in
        // place in their Ref.
        return r == &value ? stored : r->constant;
    }

    // Writes to the chosen node or to the local constant, then to the copies. The source is picked
    // once, before anything is written, so a write that moves the index does not redirect the rest
    // of this call.
    void Write(CNode& owner, Number v)
    {
        Ref* r = Current();
        if (r->node)
            r->node->WriteNumber(v);
        else if (r == &value)
            stored = v;
        else
            r->constant = v;
        for (CNode* c : copies)
            c->WriteNumber(v);
        // When the value went to another node, that node's own write reports the change; a
        // constant held here has no one else to report it.
        if (!r->node)
            owner.Map().Changed(&owner);
    }

    // A locally held value is readable and writable; otherwise the access is that of the node
    // chosen now, so it can change with the index. The const_cast is needed because Current
    // returns a pointer that can be written through.
    EAccessMode Access() const
    {
        CNode* n = const_cast<ValueSource*>(this)->Target();
        return n ? n->GetAccessMode() : RW;
    }
};

// An integer without a register of its own. Limits, increment, representation and cache state come
// from the node behind it where the description does not set them.
class CIntegerNode : public CIntegerBase
{
public:
    using CIntegerBase::CIntegerBase;
    void Link(Linker& l) override
    {
        CIntegerBase::Link(l);
        m_source.Link(l, *this, false);
    }
    EAccessMode BaseAccess() const override { return m_source.Access(); }
    int64_t Get(bool ignoreCache) override { return m_source.Read(ignoreCache).AsInt(); }
    void Set(int64_t value) override { m_source.Write(*this, Number::Int(value)); }
    // Null when the value is held locally, and also when the node behind it is not an integer,
    // such as an enumeration. The natural limits are then the full 64-bit range and the increment
    // is 1.
    IInteger* Target() { return dynamic_cast<IInteger*>(m_source.Target()); }
    int64_t NaturalMin() override
    {
        IInteger* t = Target();
        return t ? t->GetMin() : INT64_MIN;
    }
    int64_t NaturalMax() override
    {
        IInteger* t = Target();
        return t ? t->GetMax() : INT64_MAX;
    }
    int64_t NaturalInc() override
    {
        IInteger* t = Target();
        return t ? t->GetInc() : 1;
    }
    // A value held locally needs no device access, so it counts as cached.
    bool ValueCacheValid() const override
    {
        CNode* t = const_cast<ValueSource&>(m_source).Target();
        return t ? t->ValueCacheValid() : true;
    }
    ERepresentation GetRepresentation() override
    {
        if (m_repr != _UndefinedRepresentation)
            return m_repr;
        IInteger* t = Target();
        return t ? t->GetRepresentation() : PureNumber;
    }

private:
    ValueSource m_source;
};

// An integer of 1 to 8 bytes in a register, whole or, when masked, just a range of its bits. Get
// and Set share Field for the bit range and LoadBytes and StoreBytes for the byte order.
class CIntRegNode : public CIntegerBase
{
public:
    CIntRegNode(CNodeMap& map, const NodeSpec& spec, bool masked) : CIntegerBase(map, spec), m_masked(masked) {}

    void Link(Linker& l) override
    {
        CIntegerBase::Link(l);
        m_reg.Link(l, *this);
        const std::string sign = l.Text("Sign", "Unsigned");
        if (sign != "Signed" && sign != "Unsigned")
            l.Fail("unknown sign '" + sign + "'");
        m_signed = sign == "Signed";
        if (m_masked) {
            if (l.Has("Bit")) {
                // A single Bit is a range that starts and ends at the same place.
                m_lsb = m_msb = l.IntConst("Bit", 0);
            } else {
                m_lsb = l.IntConst("LSB", -1);
                m_msb = l.IntConst("MSB", -1);
                if (m_lsb < 0 || m_msb < 0 || m_lsb > 63 || m_msb > 63)
                    l.Fail("needs <Bit> or <LSB> and <MSB> between 0 and 63");
            }
        }
    }

    EAccessMode BaseAccess() const override
    {
        if (!m_reg.Port()->m_port)
            return NA;
        return m_reg.Access();
    }

    // Bit range in little-endian numbering (0 = least significant).
    void Field(int64_t length, int& lo, int& hi) const
    {
        if (!m_masked) {
            lo = 0;
            hi = static_cast<int>(length * 8 - 1);
            return;
        }
        int64_t a = m_lsb, b = m_msb;
        // In a 2-byte big-endian register, LSB 15 and MSB 8 become a = 0 and b = 7, the low byte.
        // The flip depends on the length, which may come from a node, so it is done on each access
        // and not at link time.
        if (m_reg.Endian() == BigEndian) {
            // Big-endian descriptions number bits from the most significant.
            a = length * 8 - 1 - m_lsb;
            b = length * 8 - 1 - m_msb;
        }
        // The two ends may come in either order, since the flip above or the description can
        // reverse them.
        lo = static_cast<int>(a < b ? a : b);
        hi = static_cast<int>(a < b ? b : a);
        // LSB and MSB were checked against 0 to 63 at link time. Whether they fit the register
        // shows only now: bit 20 in a 2-byte register is refused here.
        if (lo < 0 || hi >= length * 8)
            Fail(kRuntime, "has bits outside its " + Num(length) + "-byte register");
    }

    int64_t CheckedLength() const
    {
        const int64_t len = m_reg.Length();
        if (len < 1 || len > 8)
            Fail(kRuntime, "has a register length of " + Num(len) + " bytes; integers take 1 to 8");
        return len;
    }

    int64_t Get(bool ignoreCache) override
    {
        m_reg.Read(m_bytes, ignoreCache);
        const int64_t len = static_cast<int64_t>(m_bytes.size());
        // The size of the bytes just read is tested first, so the length is not evaluated a second
        // time on the usual path; CheckedLength is called for its error.
        if (len < 1 || len > 8)
            CheckedLength();
        int lo = 0, hi = 0;
        Field(len, lo, hi);
        const uint64_t raw = LoadBytes(m_bytes.data(), len, m_reg.Endian());
        const int bits = hi - lo + 1;
        uint64_t v = raw >> lo;
        // Shifting a 64-bit number by 64 is undefined, so a full-width value skips the mask.
        if (bits < 64)
            v &= (uint64_t(1) << bits) - 1;
        return m_signed ? SignExtend(v, bits) : static_cast<int64_t>(v);
    }

    // Writes whole registers, so a bit field is merged into the current content first. With lo 4,
    // hi 7, current 0xAB and value 5 the mask is 0xF0, and the result is 0x0B | 0x50 = 0x5B.
    void Set(int64_t value) override
    {
        const int64_t len = CheckedLength();
        int lo = 0, hi = 0;
        Field(len, lo, hi);
        const int bits = hi - lo + 1;
        uint64_t raw = static_cast<uint64_t>(value);
        if (m_masked || bits < 64) {
            const uint64_t mask = (bits < 64 ? (uint64_t(1) << bits) - 1 : ~uint64_t(0)) << lo;
            uint64_t current = 0;
            // The read is skipped when the field covers the whole register, as there are no other
            // bits to keep. Otherwise it may be served from the cache.
            if (m_masked && (lo > 0 || hi < len * 8 - 1)) {
                // Keep the other bits of the register as they are.
                m_reg.Read(m_bytes, false);
                current = LoadBytes(m_bytes.data(), len, m_reg.Endian());
            }
            raw = (current & ~mask) | ((raw << lo) & mask);
        }
        uint8_t bytes[8];
        StoreBytes(bytes, len, m_reg.Endian(), raw);
        m_reg.Write(bytes, len);
    }

    int Bits()
    {
        const int64_t len = CheckedLength();
        int lo = 0, hi = 0;
        Field(len, lo, hi);
        return hi - lo + 1;
    }
    // An unsigned field starts at 0. A signed one of 8 bits starts at -(1 << 7) = -128, and 64
    // bits are handled apart because the negation would overflow.
    int64_t NaturalMin() override
    {
        const int bits = Bits();
        if (!m_signed)
            return 0;
        return bits >= 64 ? INT64_MIN : -(int64_t(1) << (bits - 1));
    }
    // 8 bits give 127 signed and 255 unsigned. The unsigned limit stops at INT64_MAX from 63 bits
    // on, the most that the int64_t interface can express.
    int64_t NaturalMax() override
    {
        const int bits = Bits();
        if (m_signed)
            return bits >= 64 ? INT64_MAX : (int64_t(1) << (bits - 1)) - 1;
        return bits >= 63 ? INT64_MAX : (int64_t(1) << bits) - 1;
    }

    // The register keeps its bytes apart from the node's own cache state, so both have to be
    // dropped.
    void DropCache() override
    {
        CNode::DropCache();
        m_reg.Drop();
    }
    bool ValueCacheValid() const override { return m_reg.CacheValid(); }

private:
    RegisterAccess m_reg;
    bool m_masked;
    bool m_signed = false;
    int64_t m_lsb = 0, m_msb = 0;
    // Read buffer kept between calls to save allocations; it is used under the map's lock.
    std::vector<uint8_t> m_bytes;
};

// A value computed from other nodes, kept until the node's cache is dropped.
template <class Base, class T>
class CCachedValue : public Base
{
public:
    using Base::Base;
    void DropCache() override
    {
        CNode::DropCache();
        m_valid = false;
    }
    bool ValueCacheValid() const override { return m_valid; }

protected:
    // Returns the kept value if allowed, otherwise computes it. A forced read also replaces the
    // kept value. m_valid is set after compute returns, so a formula that throws leaves the
    // earlier state untouched.
    template <class Compute>
    T Cached(bool ignoreCache, Compute&& compute)
    {
        if (!ignoreCache && m_valid)
            return m_cache;
        const T v = compute();
        // Cleared at build time when the node or anything it reads must not be cached; such a
        // value is computed on each read.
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

// IntSwissKnife and SwissKnife: a read-only formula.
template <class Base, class T>
class CSwissKnifeNode : public CCachedValue<Base, T>
{
public:
    using CCachedValue<Base, T>::CCachedValue;
    // The variables are collected before the formula is parsed, since its names are looked up
    // among them.
    void Link(Linker& l) override
    {
        Base::Link(l);
        m_set.LinkVariables(l, *this);
        m_set.Parse(l, m_formula, "Formula", std::is_floating_point<T>::value, false);
    }
    EAccessMode BaseAccess() const override { return RO; }
    T Get(bool ignoreCache) override
    {
        // ignoreCache goes on to the variables as well, so a forced read reaches down to the
        // registers and does not recompute from cached inputs.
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
    if (slope == Increasing) {
        min = a;
        max = b;
    } else if (slope == Decreasing) {
        // A falling formula swaps the ends: with 100 - TO over 0 to 100, a is 100 and b is 0, so
        // the range is 0 to 100.
        min = b;
        max = a;
    } else {
        // For Varying and Automatic the order is found by comparing the two results.
        min = a < b ? a : b;
        max = a < b ? b : a;
    }
}

ESlope ParseSlope(Linker& l)
{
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
    // Wraps a value as the Number kind that matches T, for use as FROM or TO in a formula.
    static Number Make(T value)
    {
        if constexpr (kFloat)
            return Number::Float(value);
        else
            return Number::Int(value);
    }

public:
    using CCachedValue<Base, T>::CCachedValue;
    // The node behind pValue is a read like the formula's variables. Both formulas are required
    // and share one set of variables and constants.
    void Link(Linker& l) override
    {
        Base::Link(l);
        m_value = l.Optional("pValue");
        if (!m_value)
            l.Fail("has no <pValue>");
        this->AddRead(m_value);
        m_set.LinkVariables(l, *this);
        m_set.Parse(l, m_from, "FormulaFrom", kFloat, true);
        m_set.Parse(l, m_to, "FormulaTo", kFloat, true);
        m_slope = ParseSlope(l);
    }
    // A converter can be read or written just as far as the node behind it.
    EAccessMode BaseAccess() const override { return m_value->GetAccessMode(); }
    T Get(bool ignoreCache) override
    {
        return this->Cached(ignoreCache, [&] {
            Number to = m_value->ReadNumber(ignoreCache);
            // A float converter over an integer node feeds its formula a float, so TO has the same
            // kind whatever the target is.
            if constexpr (kFloat)
                to = Number::Float(to.AsDouble());
            return NumberAs<T>(m_set.Evaluate(*this, m_from, ignoreCache, to));
        });
    }
    // Runs FormulaTo on the new value and hands the result to the target, which checks its own
    // limits. The formula's variables may come from the cache here.
    void Set(T value) override
    {
        const Number to = m_set.Evaluate(*this, m_to, false, Make(value));
        // An integer target gets the nearest whole number, with halves rounded away from zero:
        // with FROM * 10, 2.34 gives 23.4 and writes 23.
        if (kFloat && !m_value->IsFloatValued())
            m_value->WriteNumber(Number::Int(static_cast<int64_t>(std::llround(to.AsDouble()))));
        else
            m_value->WriteNumber(to);
    }
    // Takes the target's limits through FormulaFrom: TO * 0.5 over 0 to 255 gives 0 to 127.5. A
    // target that is neither integer nor float leaves the full range of T as input.
    void Range(T& min, T& max)
    {
        T a = std::numeric_limits<T>::lowest(), b = std::numeric_limits<T>::max();
        if (IInteger* i = dynamic_cast<IInteger*>(m_value)) {
            a = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Make(static_cast<T>(i->GetMin()))));
            b = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Make(static_cast<T>(i->GetMax()))));
        } else if (IFloat* f = dynamic_cast<IFloat*>(m_value)) {
            a = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Number::Float(f->GetMin())));
            b = NumberAs<T>(m_set.Evaluate(*this, m_from, false, Number::Float(f->GetMax())));
        }
        ConvertedRange(m_slope, a, b, min, max);
    }
    // Both ends are computed for either limit, because the slope decides which of them is the
    // minimum.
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

// ---------------------------------------------------------------- floats

class CFloatBase : public CNumberBase<IFloat, double>
{
public:
    using CNumberBase::CNumberBase;

    void Link(Linker& l) override
    {
        CNumberBase::Link(l);
        if (l.Has("DisplayNotation") && !EDisplayNotationClass::FromString(l.Text("DisplayNotation"), m_notation))
            l.Fail("unknown display notation '" + l.Text("DisplayNotation") + "'");
        m_precision = l.IntConst("DisplayPrecision", 6);
    }

    EInterfaceType GetPrincipalInterfaceType() const override { return intfIFloat; }
    // Tells nodes that write here that they may pass fractions; float and converter nodes round
    // for targets that are not float-valued.
    bool IsFloatValued() const override { return true; }

    void SetValue(double value, bool) override
    {
        WriteScope scope(m_map);
        WriteChecked(value);
    }
    void WriteChecked(double value)
    {
        CheckWritable();
        // Comparisons with NaN are false, so without this test NaN would pass both limit checks
        // below.
        if (std::isnan(value))
            Fail(kOutOfRange, ": NaN is not a value");
        const double min = GetMin();
        const double max = GetMax();
        if (value < min)
            Fail(kOutOfRange, ": value " + Num(value) + " is below the minimum " + Num(min));
        if (value > max)
            Fail(kOutOfRange, ": value " + Num(value) + " is above the maximum " + Num(max));
        Set(value);
    }
    bool HasInc() override { return m_inc.present; }
    EIncMode GetIncMode() override { return m_inc.present ? fixedIncrement : noIncrement; }
    double GetInc() override
    {
        // The increment may be read from another node, so the lock is taken here; HasInc and
        // GetIncMode look only at what was linked.
        AutoLock lock(m_map.GetLock());
        if (!m_inc.present)
            Fail(kAccess, "has no increment");
        return m_inc.Dbl();
    }
    double_autovector_t GetListOfValidValues(bool) override { return {}; }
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
        if (!ParseDouble(text, v))
            Fail(kInvalidArgument, ": '" + text + "' is not a number");
        SetValue(v, verify);
    }
    Number ReadNumber(bool ignoreCache) override { return Number::Float(Get(ignoreCache)); }
    void WriteNumber(Number value) override { WriteChecked(value.AsDouble()); }

protected:
    EDisplayNotation m_notation = fnAutomatic;
    int64_t m_precision = 6;
};

// The float counterpart of CIntegerNode. The node behind it may be a float or an integer, so
// limits and writes handle both kinds.
class CFloatNode : public CFloatBase
{
public:
    using CFloatBase::CFloatBase;
    void Link(Linker& l) override
    {
        CFloatBase::Link(l);
        m_source.Link(l, *this, true);
        // Makes the held constant a float from the start, the same kind that Set stores later.
        if (!m_source.value.node)
            m_source.stored = Number::Float(m_source.stored.AsDouble());
    }
    EAccessMode BaseAccess() const override { return m_source.Access(); }
    double Get(bool ignoreCache) override { return m_source.Read(ignoreCache).AsDouble(); }
    void Set(double value) override
    {
        CNode* t = m_source.Target();
        // An integer target is given the nearest integer, so writing 2.6 stores 3 and the next
        // read gives 3.0.
        if (t && !t->IsFloatValued())
            m_source.Write(*this, Number::Int(static_cast<int64_t>(std::llround(value))));
        else
            m_source.Write(*this, Number::Float(value));
    }
    // Asks the target as a float first, then as an integer. With no target, or one of another
    // kind, the range is that of double.
    double NaturalMin() override
    {
        CNode* t = m_source.Target();
        if (IFloat* f = dynamic_cast<IFloat*>(t))
            return f->GetMin();
        if (IInteger* i = dynamic_cast<IInteger*>(t))
            return static_cast<double>(i->GetMin());
        return -DBL_MAX;
    }
    double NaturalMax() override
    {
        CNode* t = m_source.Target();
        if (IFloat* f = dynamic_cast<IFloat*>(t))
            return f->GetMax();
        if (IInteger* i = dynamic_cast<IInteger*>(t))
            return static_cast<double>(i->GetMax());
        return DBL_MAX;
    }
    bool ValueCacheValid() const override
    {
        CNode* t = const_cast<ValueSource&>(m_source).Target();
        return t ? t->ValueCacheValid() : true;
    }

private:
    ValueSource m_source;
};

class CFloatRegNode : public CFloatBase
{
public:
    using CFloatBase::CFloatBase;
    void Link(Linker& l) override
    {
        CFloatBase::Link(l);
        m_reg.Link(l, *this);
    }
    EAccessMode BaseAccess() const override { return m_reg.Port()->m_port ? m_reg.Access() : NA; }
    // The bytes are put in order as an integer and then copied bit for bit into a float or double.
    // memcpy does this without breaking the aliasing rules. Lengths other than 4 and 8 are
    // refused.
    double Get(bool ignoreCache) override
    {
        m_reg.Read(m_bytes, ignoreCache);
        const uint64_t raw = LoadBytes(m_bytes.data(), static_cast<int64_t>(m_bytes.size()), m_reg.Endian());
        if (m_bytes.size() == 4) {
            const uint32_t r32 = static_cast<uint32_t>(raw);
            float f;
            std::memcpy(&f, &r32, 4);
            return f;
        }
        if (m_bytes.size() == 8) {
            double d;
            std::memcpy(&d, &raw, 8);
            return d;
        }
        Fail(kRuntime,
             "has a register length of " + Num(static_cast<int64_t>(m_bytes.size())) + "; floats take 4 or 8");
    }
    void Set(double value) override
    {
        const int64_t len = m_reg.Length();
        uint64_t raw = 0;
        if (len == 4) {
            // A 4-byte register keeps about 7 significant digits, so 0.1 reads back as roughly
            // 0.100000001.
            const float f = static_cast<float>(value);
            uint32_t r32;
            std::memcpy(&r32, &f, 4);
            raw = r32;
        } else if (len == 8) {
            std::memcpy(&raw, &value, 8);
        } else {
            Fail(kRuntime, "has a register length of " + Num(len) + "; floats take 4 or 8");
        }
        uint8_t bytes[8];
        StoreBytes(bytes, len, m_reg.Endian(), raw);
        m_reg.Write(bytes, len);
    }
    void DropCache() override
    {
        CNode::DropCache();
        m_reg.Drop();
    }
    bool ValueCacheValid() const override { return m_reg.CacheValid(); }

private:
    RegisterAccess m_reg;
    std::vector<uint8_t> m_bytes;
};

using CSwissKnife = CSwissKnifeNode<CFloatBase, double>;

using CConverter = CConverterNode<CFloatBase, double>;

// ---------------------------------------------------------------- boolean, command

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
    // Only OnValue counts as true. OffValue and any other number read as false: with OnValue 1, a
    // stored 2 is false.
    bool Get(bool ignoreCache) { return m_source.Read(ignoreCache).AsInt() == m_on; }
    bool GetValue(bool, bool ignoreCache) override
    {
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
        std::string t;
        for (char c : text)
            t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (t == "1" || t == "true")
            SetValue(true, verify);
        else if (t == "0" || t == "false")
            SetValue(false, verify);
        else
            Fail(kInvalidArgument, ": '" + text + "' is not a boolean");
    }
    // Other nodes, such as formulas, see 1 or 0 and not OnValue or OffValue. WriteNumber does the
    // reverse: any number but 0 writes OnValue.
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

// Executing writes the command value to the source. Completion is read from the same place, so it
// relies on the device changing the value when it has finished.
class CCommandNode : public CValueNode<ICommand>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_source.Link(l, *this, false);
        m_command = l.Value("CommandValue", "pCommandValue", false);
        // Without CommandValue or pCommandValue, executing writes 1.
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
        m_source.Write(*this, Number::Int(m_command.Int()));
    }
    bool IsDone(bool) override
    {
        AutoLock lock(m_map.GetLock());
        if (!IsReadable(GetAccessMode()))
            return true; // a write-only command cannot report progress
        // The cache is bypassed because the device changes the value by itself. With command value
        // 1, the command runs while 1 is read and is done once anything else, such as 0, comes
        // back.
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
    bool ValueCacheValid() const override { return false; }

private:
    ValueSource m_source;
    Ref m_command;
};

// ---------------------------------------------------------------- enumerations

class CEnumEntryNode;

// An integer value with named entries. The entries are nodes of their own that add themselves to
// m_entries while linking, so the list is complete only after the whole map is linked.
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
    void WriteChecked(int64_t value);
    int64_t GetIntValue(bool, bool ignoreCache) override
    {
        AutoLock lock(m_map.GetLock());
        CheckReadable();
        return Get(ignoreCache);
    }
    IEnumEntry* GetEntryByName(const gcstring& symbolic) override;
    IEnumEntry* GetEntry(int64_t intValue) override;
    // Null when the value matches no entry; ToString throws in that case.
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
        CNode* t = const_cast<ValueSource&>(m_source).Target();
        return t ? t->ValueCacheValid() : true;
    }

    // In link order, which is the order of the description. The entries belong to the map, not to
    // the enumeration.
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
        // Falls back to the integer value when the entry gives no NumericValue.
        m_numeric = l.DblConst("NumericValue", static_cast<double>(m_value));
        m_selfClearing = l.Text("IsSelfClearing") == "Yes";
        if (l.Has("Symbolic"))
            m_symbolic = l.Text("Symbolic");
        // The parent is an index into the map's node list. This works during linking because all
        // nodes are created before the first one is linked.
        const int parent = l.Spec().parent;
        auto* e =
            parent >= 0 ? dynamic_cast<CEnumerationNode*>(m_map.Nodes()[static_cast<size_t>(parent)].get()) : nullptr;
        if (!e)
            l.Fail("belongs to no enumeration");
        m_enum = e;
        e->m_entries.push_back(this);
        // Makes the enumeration depend on its entries, so it is listed as a reader of each of
        // them.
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

// Lists just the entries that are available now, so the result can differ between calls;
// GetEntries returns them all.
void CEnumerationNode::GetSymbolics(StringList_t& symbolics)
{
    AutoLock lock(m_map.GetLock());
    symbolics.clear();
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

// Several entries may share a value. The first implemented one wins; if none is implemented, the
// first match is returned, so a value from the device still gets a name.
IEnumEntry* CEnumerationNode::GetEntry(int64_t intValue)
{
    AutoLock lock(m_map.GetLock());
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
    // Takes the first match, and lets a later available one replace it. A shared value can thus be
    // written as long as one of its entries is available; the check below fails only if none is.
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
    // Held over both steps, so the entry belongs to the value just read. GetIntValue and GetEntry
    // lock again on the same thread, so the lock has to be recursive.
    AutoLock lock(m_map.GetLock());
    const int64_t v = GetIntValue(verify, ignoreCache);
    IEnumEntry* e = GetEntry(v);
    if (!e)
        Fail(kRuntime, ": the value " + Num(v) + " matches no entry");
    return e->GetSymbolic();
}

// Looks the name up before testing access, so an unknown name is reported as such even when the
// enumeration is not writable. It writes to the source directly and not through WriteChecked,
// because the named entry itself must be available, not another one with the same value.
void CEnumerationNode::FromString(const gcstring& text, bool)
{
    WriteScope scope(m_map);
    CEnumEntryNode* entry = nullptr;
    for (CEnumEntryNode* e : m_entries)
        if (e->m_symbolic == text)
            entry = e;
    if (!entry)
        Fail(kInvalidArgument, ": there is no entry '" + text + "'");
    CheckWritable();
    if (!IsAvailable(entry->GetAccessMode()))
        Fail(kAccess, ": entry '" + text + "' is not available");
    m_source.Write(*this, Number::Int(entry->m_value));
}

// ---------------------------------------------------------------- strings and registers

class CStringNode : public CValueNode<IString>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_target = l.Optional("pValue");
        if (m_target) {
            // The target is kept under two types: as a node for access and cache state, and as a
            // string for its value. They are both set or both null.
            m_targetString = dynamic_cast<IString*>(m_target);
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
            // The target makes its own checks and reports its own change, within this scope. Only
            // text held here is reported from here.
            m_targetString->SetValue(value, verify);
        } else {
            m_value = value;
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

class CStringRegNode : public CValueNode<IString>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_reg.Link(l, *this);
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIString; }
    EAccessMode BaseAccess() const override { return m_reg.Port()->m_port ? m_reg.Access() : NA; }
    gcstring GetValue(bool, bool ignoreCache) override
    {
        AutoLock lock(m_map.GetLock());
        CheckReadable();
        m_reg.Read(m_bytes, ignoreCache);
        // The text ends at the first zero byte, or at the end of the register if it has none.
        size_t n = 0;
        while (n < m_bytes.size() && m_bytes[n])
            ++n;
        return gcstring(reinterpret_cast<const char*>(m_bytes.data()), n);
    }
    void SetValue(const gcstring& value, bool) override
    {
        WriteScope scope(m_map);
        CheckWritable();
        const int64_t len = m_reg.Length();
        // Text that fills the register exactly is accepted and stored without a terminating zero,
        // which GetValue can read.
        if (static_cast<int64_t>(value.size()) > len)
            Fail(kOutOfRange,
                 ": the text has " + Num(static_cast<int64_t>(value.size())) + " bytes; the register holds "
                     + Num(len));
        // Starts as zeros and is written in full, so a shorter text leaves nothing of an older
        // one: "AB" in a 4-byte register writes 41 42 00 00 (hex).
        std::vector<uint8_t> bytes(static_cast<size_t>(len), 0);
        std::memcpy(bytes.data(), value.data(), value.size());
        m_reg.Write(bytes.data(), len);
    }
    int64_t GetMaxLength() override
    {
        AutoLock lock(m_map.GetLock());
        return m_reg.Length();
    }
    gcstring ToString(bool verify, bool ignoreCache) override { return GetValue(verify, ignoreCache); }
    void FromString(const gcstring& text, bool verify) override { SetValue(text, verify); }
    void DropCache() override
    {
        CNode::DropCache();
        m_reg.Drop();
    }
    bool ValueCacheValid() const override { return m_reg.CacheValid(); }

private:
    RegisterAccess m_reg;
    std::vector<uint8_t> m_bytes;
};

// A register as raw bytes, with no change for byte order. As text it is hexadecimal in address
// order.
class CRegisterNode : public CValueNode<IRegister>
{
public:
    using CValueNode::CValueNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_reg.Link(l, *this);
    }
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIRegister; }
    EAccessMode BaseAccess() const override { return m_reg.Port()->m_port ? m_reg.Access() : NA; }
    void Set(const uint8_t* buffer, int64_t length, bool) override
    {
        WriteScope scope(m_map);
        CheckWritable();
        // A partial write is refused, so the caller has to ask GetLength first when the length can
        // change.
        if (length != m_reg.Length())
            Fail(kOutOfRange, ": " + Num(length) + " bytes given; the register has " + Num(m_reg.Length()));
        m_reg.Write(buffer, length);
    }
    void Get(uint8_t* buffer, int64_t length, bool, bool ignoreCache) override
    {
        AutoLock lock(m_map.GetLock());
        CheckReadable();
        if (length != m_reg.Length())
            Fail(kOutOfRange, ": " + Num(length) + " bytes asked; the register has " + Num(m_reg.Length()));
        m_reg.Read(m_bytes, ignoreCache);
        std::memcpy(buffer, m_bytes.data(), static_cast<size_t>(length));
    }
    int64_t GetLength() override
    {
        AutoLock lock(m_map.GetLock());
        return m_reg.Length();
    }
    int64_t GetAddress() override
    {
        AutoLock lock(m_map.GetLock());
        return m_reg.Address();
    }
    gcstring ToString(bool verify, bool ignoreCache) override
    {
        // The buffer is sized from GetLength because Get accepts just the exact length.
        std::vector<uint8_t> bytes(static_cast<size_t>(GetLength()));
        Get(bytes.data(), static_cast<int64_t>(bytes.size()), verify, ignoreCache);
        std::string text = "0x";
        char hex[3];
        for (uint8_t b : bytes) {
            std::snprintf(hex, sizeof hex, "%02x", b);
            text += hex;
        }
        return text;
    }
    // Accepts what ToString writes, with or without the 0x prefix. Two digits make one byte, so
    // "0x0a1" is refused for its odd digit count, and "0x0a10" gives the bytes 0a 10. The number
    // of bytes is checked against the register in Set.
    void FromString(const gcstring& text, bool verify) override
    {
        std::string t = text;
        if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
            t = t.substr(2);
        if (t.size() % 2)
            Fail(kInvalidArgument, ": '" + text + "' is not a whole number of hexadecimal bytes");
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i < t.size(); i += 2) {
            char* end = nullptr;
            const std::string pair = t.substr(i, 2);
            const unsigned long b = std::strtoul(pair.c_str(), &end, 16);
            if (*end)
                Fail(kInvalidArgument, ": '" + text + "' is not hexadecimal");
            bytes.push_back(static_cast<uint8_t>(b));
        }
        Set(bytes.data(), static_cast<int64_t>(bytes.size()), verify);
    }
    void DropCache() override
    {
        CNode::DropCache();
        m_reg.Drop();
    }
    bool ValueCacheValid() const override { return m_reg.CacheValid(); }

private:
    RegisterAccess m_reg;
    std::vector<uint8_t> m_bytes;
};

// ---------------------------------------------------------------- factory and Connect

std::unique_ptr<CNode> CreateNode(CNodeMap& map, const NodeSpec& spec)
{
    // The type name is compared exactly, including case; any other name ends in the plain node
    // below.
    const std::string& t = spec.type;
    if (t == "Category")
        return std::make_unique<CCategoryNode>(map, spec);
    if (t == "Integer")
        return std::make_unique<CIntegerNode>(map, spec);
    if (t == "IntReg")
        return std::make_unique<CIntRegNode>(map, spec, false);
    // Both kinds use a bit range and so need Bit, or LSB and MSB; a plain IntReg takes the whole
    // register.
    if (t == "MaskedIntReg" || t == "StructEntry")
        return std::make_unique<CIntRegNode>(map, spec, true);
    if (t == "IntSwissKnife")
        return std::make_unique<CIntSwissKnife>(map, spec);
    if (t == "IntConverter")
        return std::make_unique<CIntConverter>(map, spec);
    if (t == "Float")
        return std::make_unique<CFloatNode>(map, spec);
    if (t == "FloatReg")
        return std::make_unique<CFloatRegNode>(map, spec);
    if (t == "SwissKnife")
        return std::make_unique<CSwissKnife>(map, spec);
    if (t == "Converter")
        return std::make_unique<CConverter>(map, spec);
    if (t == "Boolean")
        return std::make_unique<CBooleanNode>(map, spec);
    if (t == "Command")
        return std::make_unique<CCommandNode>(map, spec);
    if (t == "Enumeration")
        return std::make_unique<CEnumerationNode>(map, spec);
    if (t == "EnumEntry")
        return std::make_unique<CEnumEntryNode>(map, spec);
    if (t == "String")
        return std::make_unique<CStringNode>(map, spec);
    if (t == "StringReg")
        return std::make_unique<CStringRegNode>(map, spec);
    if (t == "Register")
        return std::make_unique<CRegisterNode>(map, spec);
    if (t == "Port")
        return std::make_unique<CPortNode>(map, spec);
    // Node, ConfRom, TextDesc, IntKey, ...: a plain node with its common properties.
    return std::make_unique<CNode>(map, spec);
}

// Connects the port node of that name, or the first port node when portName is empty. Returns
// false and changes nothing if there is none. A null port disconnects: the nodes behind it then
// report no access.
bool CNodeMap::Connect(IPort* port, const gcstring& portName)
{
    CPortNode* target = nullptr;
    {
        AutoLock lock(m_lock);
        for (const auto& n : m_nodes) {
            auto* p = dynamic_cast<CPortNode*>(n.get());
            if (p && (portName.empty() || p->Name() == portName)) {
                target = p;
                break;
            }
        }
        if (!target)
            return false;
        target->m_port = port;
    }
    // Values cached from an earlier device no longer apply. This runs after the lock's block has
    // ended, and only when a port was found.
    InvalidateNodes();
    return true;
}

} // namespace Detail
} // namespace GenApi
