// Registers: the placement and caching shared by the register kinds, and
// IntReg, MaskedIntReg (and StructReg entries), FloatReg, StringReg and Register.
#include "NodeBases.h"
#include "PortNode.h"

#include <cfloat>
#include <cstdio>
#include <cstring>

namespace GenApi {
namespace Detail {

namespace {

// Turns device registers into integers, floats, strings or raw bytes and back. RegisterAccess
// settles placement, access mode and byte order in Link, which must run first because it sets the
// owner and port pointers. Each node class owns one as m_reg and adds its own decoding and length
// checks. A read passes from the node through RegisterAccess::Read, which may answer from its
// cache, to the port's ReadRaw; a write goes through RegisterAccess::Write to WriteRaw and then
// tells the node map which bytes changed.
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

// Counterpart of LoadBytes that stores the low length bytes of v and drops anything higher. The
// value 0x0102 in two bytes becomes 01 02 big-endian and 02 01 little-endian.
void StoreBytes(uint8_t* p, int64_t length, EEndianess endian, uint64_t v)
{
    if (endian == BigEndian)
        for (int64_t i = length - 1; i >= 0; --i, v >>= 8)
            p[i] = static_cast<uint8_t>(v);
    else
        for (int64_t i = 0; i < length; ++i, v >>= 8)
            p[i] = static_cast<uint8_t>(v);
}

// Needs bits to be at least 1, since the shift by bits - 1 is undefined otherwise. Flipping the
// sign bit and then subtracting it carries it upward: with 4 bits, 0xF flips to 0x7 and gives -1,
// while 0x7 flips to 0xF and gives 7.
int64_t SignExtend(uint64_t v, int bits)
{
    if (bits >= 64)
        return static_cast<int64_t>(v);
    const uint64_t sign = uint64_t(1) << (bits - 1);
    v &= (sign << 1) - 1;
    return static_cast<int64_t>((v ^ sign) - sign);
}
} // namespace

void RegisterAccess::Link(Linker& l, CNode& owner, const char* defaultAccess)
{
    m_owner = &owner;
    CNode* port = l.Optional("pPort");
    if (!port)
        l.Fail("has no <pPort>");
    // Checked while linking, so Read and Write can use the port node without testing it for null.
    m_port = dynamic_cast<CPortNode*>(port);
    if (!m_port)
        l.Fail("<pPort> '" + port->Name() + "' is not a Port");
    owner.AddRead(port);
    // Placement entries add up rather than replace one another, so a register may combine several
    // constants, address nodes and indexes.
    for (const PropSpec& p : l.Spec().props) {
        if (p.name == "Address") {
            int64_t a = 0;
            if (!ParseInt(p.text, a))
                l.Fail("<Address> '" + p.text + "' is not an integer");
            // Summed as Address() sums the other terms: wrapping, never overflowing.
            m_constAddress = static_cast<int64_t>(static_cast<uint64_t>(m_constAddress) + static_cast<uint64_t>(a));
        } else if (p.name == "pAddress" || p.name == "IntSwissKnife") {
            // An embedded IntSwissKnife is a node of its own; the reader left its name here.
            CNode* n = l.Lookup(p.text);
            m_addressRefs.push_back(n);
            owner.AddRead(n);
        } else if (p.name == "pIndex") {
            IndexTerm term;
            term.index = l.Lookup(p.text);
            owner.AddRead(term.index);
            // A literal Offset wins over pOffset. With neither, the term has no offset and
            // Address() steps by the register length.
            if (const char* offset = p.Attr("Offset")) {
                int64_t value = 0;
                if (!ParseInt(offset, value))
                    l.Fail("pIndex Offset '" + std::string(offset) + "' is not an integer");
                term.offset.constant = Number::Int(value);
                term.offset.present = true;
            } else if (const char* pOffset = p.Attr("pOffset")) {
                term.offset.node = l.Lookup(pOffset);
                term.offset.present = true;
                owner.AddRead(term.offset.node);
            }
            m_indexes.push_back(term);
        }
    }
    m_length = l.Value("Length", "pLength", false);
    if (!m_length.present)
        l.Fail("has no <Length>");
    owner.AddRead(m_length);
    if (m_length.node)
        m_length.node->m_limitInput = true; // the register's limits follow its length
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
    // The map keeps a bare pointer, so this object must not move or die while that list is in use.
    // As a member of its node it lives exactly as long as the node.
    l.Map().m_registerAccess.push_back(this);
}

// With a constant of 0x1000, an index of 3 and an offset of 0x10 the result is 0x1030; without an
// offset, a 4-byte register gives 0x100C. The sum is built in uint64_t because signed overflow
// would be undefined.
int64_t RegisterAccess::Address() const
{
    // Every term counts; device values wrap rather than overflow.
    GuardStack();
    uint64_t a = static_cast<uint64_t>(m_constAddress);
    for (CNode* n : m_addressRefs)
        a += static_cast<uint64_t>(n->ReadNumber(false).AsInt());
    for (const IndexTerm& term : m_indexes) {
        const int64_t offset = term.offset.present ? term.offset.Int() : Length();
        a += static_cast<uint64_t>(term.index->ReadNumber(false).AsInt()) * static_cast<uint64_t>(offset);
    }
    return static_cast<int64_t>(a);
}

// Accepts 0 to 1 << 24 bytes. The length can come from another node, and Read sizes its buffer by
// it, so an absurd value has to fail here before any allocation.
int64_t RegisterAccess::Length() const
{
    const int64_t len = m_length.Int();
    if (len < 0 || len > (int64_t(1) << 24))
        m_owner->Fail(kRuntime, "has an invalid register length " + Num(len));
    return len;
}

void RegisterAccess::Read(std::vector<uint8_t>& out, bool ignoreCache)
{
    // A valid cache answers before the port, address or length is looked at. Whatever changes one
    // of these must therefore drop the cache first, or old bytes are returned.
    if (!ignoreCache && m_valid) {
        out = m_cache;
        return;
    }
    const int64_t len = Length();
    // Filled separately so that a transfer that throws leaves both out and m_cache as they were.
    std::vector<uint8_t> bytes(static_cast<size_t>(len));
    // The outer m_port is the port node fixed by Link; the inner one is the device connection,
    // which is null until Connect sets it.
    if (!m_port->m_port)
        m_owner->Fail(kAccess, "cannot be read: port '" + m_port->Name() + "' is not connected");
    m_port->ReadRaw(bytes.data(), Address(), len);
    // A read with ignoreCache skips the lookup above but still refreshes the cache, so later
    // cached reads see the newer bytes.
    if (m_caching != NoCache && m_owner->m_cacheable) {
        m_cache = bytes;
        m_valid = true;
    }
    out.swap(bytes);
}

void RegisterAccess::Write(const uint8_t* data, int64_t length)
{
    if (!m_port->m_port)
        m_owner->Fail(kAccess, "cannot be written: port '" + m_port->Name() + "' is not connected");
    // Taken once, before the transfer: the write may change a node the address depends on, and the
    // map must be told the range that was really written.
    const int64_t address = Address();
    m_port->WriteRaw(data, address, length);
    m_owner->Map().RegisterWritten(m_owner, m_port, address, length);
    // Filling the cache comes after RegisterWritten, so nothing dropped during that call can take
    // the new bytes with it. Only a full-length write qualifies, because Read hands out m_cache as
    // the whole register.
    if (m_caching == WriteThrough && m_owner->m_cacheable && length == Length()) {
        m_cache.assign(data, data + length);
        m_valid = true;
    }
}

namespace {

// Integer held in 1 to 8 register bytes: the whole register or, with m_masked, a bit field within
// it. Reading, writing and the natural limits all take the bit range from Field(), so they agree
// on the width.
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
            // Bits lie inside the register: its constant length, at most 8 bytes.
            int64_t bits = 64;
            // A length supplied by another node is not known yet, so the limit stays at 64 bits
            // and Field() checks against the real length on each use. A constant length of 2
            // allows bits 0 to 15.
            if (l.Has("Length")) {
                const int64_t length = l.IntConst("Length", 8);
                if (length > 0 && length < 8)
                    bits = length * 8;
            }
            const std::string range = "between 0 and " + std::to_string(bits - 1);
            if (l.Has("Bit")) {
                m_lsb = m_msb = l.IntConst("Bit", 0);
                if (m_lsb < 0 || m_lsb >= bits)
                    l.Fail("<Bit> " + std::to_string(m_lsb) + " is outside the register: it must lie " + range);
            } else {
                // The default of -1 sends a missing LSB or MSB into the range error below. Their
                // order is not checked, since Field() sorts them.
                m_lsb = l.IntConst("LSB", -1);
                m_msb = l.IntConst("MSB", -1);
                if (m_lsb < 0 || m_msb < 0 || m_lsb >= bits || m_msb >= bits)
                    l.Fail("needs <Bit> or <LSB> and <MSB> " + range);
            }
        }
    }

    EAccessMode BaseAccess() const override
    {
        // Without a device the configured access mode does not count.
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
        if (m_reg.Endian() == BigEndian) {
            // Big-endian descriptions number bits from the most significant.
            a = length * 8 - 1 - m_lsb;
            b = length * 8 - 1 - m_msb;
        }
        // Mirroring reverses the order of the two positions, so they are sorted afterwards. In a
        // 2-byte big-endian register, LSB 0 and MSB 3 become 15 and 12, giving lo 12 and hi 15.
        lo = static_cast<int>(a < b ? a : b);
        hi = static_cast<int>(a < b ? b : a);
        if (lo < 0 || hi >= length * 8)
            Fail(kRuntime, "has bits outside its " + Num(length) + "-byte register");
    }

    // Length() alone permits far more than 8 bytes; this tighter bound protects the 8-byte buffer
    // in Set and keeps the shifts within 64 bits.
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
        // Decoding goes by the bytes actually delivered, which may come from the cache, rather
        // than by a fresh evaluation of the length.
        const int64_t len = static_cast<int64_t>(m_bytes.size());
        if (len < 1 || len > 8)
            CheckedLength();
        int lo = 0, hi = 0;
        Field(len, lo, hi);
        const uint64_t raw = LoadBytes(m_bytes.data(), len, m_reg.Endian());
        const int bits = hi - lo + 1;
        uint64_t v = raw >> lo;
        // A 64-bit field skips the mask because shifting by 64 is undefined. For raw 0xA5 with lo
        // 4 and hi 7, v becomes 0xA, which is 10 unsigned or -6 signed.
        if (bits < 64)
            v &= (uint64_t(1) << bits) - 1;
        return m_signed ? SignExtend(v, bits) : static_cast<int64_t>(v);
    }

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
            // A field that covers the whole register has no neighbours to preserve, so it is
            // written without a read first.
            if (m_masked && (lo > 0 || hi < len * 8 - 1)) {
                // Keep the other bits of the register as they are.
                m_reg.Read(m_bytes, false);
                current = LoadBytes(m_bytes.data(), len, m_reg.Endian());
            }
            // Value bits beyond the field are cut off by the mask. Writing 0x3 to bits 4 to 7 of a
            // register holding 0xA5 gives 0x05 | 0x30 = 0x35.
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
    // Twelve signed bits give -2048. The 64-bit case stands apart because negating int64_t(1) <<
    // 63 would overflow.
    int64_t NaturalMin() override
    {
        const int bits = Bits();
        if (!m_signed)
            return 0;
        return bits >= 64 ? INT64_MIN : -(int64_t(1) << (bits - 1));
    }
    // Values travel as int64_t, so an unsigned 64-bit field is capped at INT64_MAX, which is also
    // the exact maximum for 63 bits. Twelve bits give 4095 unsigned and 2047 signed.
    int64_t NaturalMax() override
    {
        const int bits = Bits();
        if (m_signed)
            return bits >= 64 ? INT64_MAX : (int64_t(1) << (bits - 1)) - 1;
        return bits >= 63 ? INT64_MAX : (int64_t(1) << bits) - 1;
    }

    // Both parts have to go: dropping only the base state would leave m_reg answering with its old
    // bytes.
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
    // Kept as numbered in the description; Field() converts them for the register's byte order and
    // length.
    int64_t m_lsb = 0, m_msb = 0;
    // Scratch space overwritten by every read in Get and Set. The cached bytes live in m_reg, not
    // here.
    std::vector<uint8_t> m_bytes;
};
// Treats a 4-byte register as float and an 8-byte one as double. The width follows the register
// length at run time, so an unsuitable length fails on access and not in Link.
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
    // A 4-byte register holds a single-precision float.
    double NaturalMin() override { return m_reg.Length() == 4 ? -FLT_MAX : -DBL_MAX; }
    double NaturalMax() override { return m_reg.Length() == 4 ? FLT_MAX : DBL_MAX; }
    double Get(bool ignoreCache) override
    {
        m_reg.Read(m_bytes, ignoreCache);
        const uint64_t raw = LoadBytes(m_bytes.data(), static_cast<int64_t>(m_bytes.size()), m_reg.Endian());
        if (m_bytes.size() == 4) {
            const uint32_t r32 = static_cast<uint32_t>(raw);
            float f;
            // Copies the bit pattern, where a static_cast would convert the number: 0x3F800000
            // becomes 1.0.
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
            // Beyond FLT_MAX the conversion is undefined (and would store inf).
            if (value > FLT_MAX || value < -FLT_MAX)
                Fail(kOutOfRange, ": value " + Num(value) + " is outside the range of a 4-byte float");
            // Narrowing rounds, so 0.1 reads back slightly different. NaN gets here because both
            // comparisons above are false for it; infinity is refused.
            const float f = static_cast<float>(value);
            uint32_t r32;
            std::memcpy(&r32, &f, 4);
            raw = r32;
        } else if (len == 8) {
            std::memcpy(&raw, &value, 8);
        } else {
            Fail(kRuntime, "has a register length of " + Num(len) + "; floats take 4 or 8");
        }
        // Eight bytes are enough, as lengths other than 4 and 8 have already failed.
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
// Text in a fixed-length register, ended by the first zero byte or by the end of the register.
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
        // Locking and the access check happen here, unlike in the numeric Get methods above, which
        // contain neither.
        AutoLock lock(m_map.GetLock());
        CheckReadable();
        m_reg.Read(m_bytes, ignoreCache);
        size_t n = 0;
        // Text that fills the register has no terminator, so the size must bound the scan too.
        while (n < m_bytes.size() && m_bytes[n])
            ++n;
        return gcstring(reinterpret_cast<const char*>(m_bytes.data()), n);
    }
    void SetValue(const gcstring& value, bool) override
    {
        WriteScope scope(m_map);
        CheckWritable();
        const int64_t len = m_reg.Length();
        // A text exactly as long as the register is accepted and stored without a terminating
        // zero.
        if (static_cast<int64_t>(value.size()) > len)
            Fail(kOutOfRange,
                 ": the text has " + Num(static_cast<int64_t>(value.size())) + " bytes; the register holds "
                     + Num(len));
        // Zero padding clears the tail of a longer earlier text, which would otherwise be read
        // back. Writing "ab" to a 4-byte register sends 61 62 00 00.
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

// Gives access to the register as uninterpreted bytes, and only in its full length: a shorter or
// longer buffer is refused in both directions.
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
    // Bytes appear in register order whatever the Endianess, so 0A FF reads as "0x0aff".
    gcstring ToString(bool verify, bool ignoreCache) override
    {
        // GetLength() and Get() lock separately. Should the length change in between, Get()
        // reports the mismatch instead of filling a buffer of the wrong size.
        std::vector<uint8_t> bytes(static_cast<size_t>(GetLength()));
        Get(bytes.data(), static_cast<int64_t>(bytes.size()), verify, ignoreCache);
        std::string text = "0x";
        // Two digits and the terminating zero.
        char hex[3];
        for (uint8_t b : bytes) {
            std::snprintf(hex, sizeof hex, "%02x", b);
            text += hex;
        }
        return text;
    }
    // Takes the form ToString produces, with the 0x prefix optional. Empty text yields no bytes,
    // which Set refuses unless the register length is 0.
    void FromString(const gcstring& text, bool verify) override
    {
        std::string t = text;
        if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
            t = t.substr(2);
        if (t.size() % 2)
            Fail(kInvalidArgument, ": " + Detail::Quoted(text) + " is not a whole number of hexadecimal bytes");
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i < t.size(); i += 2) {
            char* end = nullptr;
            const std::string pair = t.substr(i, 2);
            const unsigned long b = std::strtoul(pair.c_str(), &end, 16);
            if (*end)
                Fail(kInvalidArgument, ": " + Detail::Quoted(text) + " is not hexadecimal");
            bytes.push_back(static_cast<uint8_t>(b));
        }
        // Reached only once the entire text has been converted, so a bad digit pair that fails
        // above leaves the device untouched. Set does the length check.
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
} // namespace

// MaskedIntReg and StructEntry share the integer class with masked set, which makes its Link
// demand bit positions. A type not listed here yields null rather than an error.
std::unique_ptr<CNode> CreateRegisterNode(CNodeMap& map, const NodeSpec& spec)
{
    const std::string& t = spec.type;
    if (t == "IntReg")
        return std::make_unique<CIntRegNode>(map, spec, false);
    if (t == "MaskedIntReg" || t == "StructEntry")
        return std::make_unique<CIntRegNode>(map, spec, true);
    if (t == "FloatReg")
        return std::make_unique<CFloatRegNode>(map, spec);
    if (t == "StringReg")
        return std::make_unique<CStringRegNode>(map, spec);
    if (t == "Register")
        return std::make_unique<CRegisterNode>(map, spec);
    return nullptr;
}

} // namespace Detail
} // namespace GenApi
