/*
 * Models device registers as objects that get and set their values through callbacks, so the
 * feature state stays with the owner of the callbacks. An access enters a RegisterMap, which hands
 * each register its own offset and byte count. The register checks its flags, merges a partial
 * write into the current value, validates the result and only then calls its setter. A map is
 * itself an IRegister, so maps can be nested. Registers rely on the map to keep offset plus length
 * within their size and to clear the read buffer.
 */
#pragma once
// The software registers of the remote device: every register the camera
// description names is a small object with GenCP access semantics, placed at
// its address by a RegisterMap. Reads and writes answer a GenCP status; the
// internal statuses (0xE00x) never leave a map, whose configuration turns
// them into standard ones.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace gencp {
enum : std::uint32_t
{
    Success = 0x0000,
    InvalidAddress = 0x8003,
    WriteProtect = 0x8004,
    AccessDenied = 0x8006,
    NotImplemented = 0xE001,
    NotAvailable = 0xE002,
    Locked = 0xE003,
    Reserved = 0xE004,
    InvalidValue = 0xE005,
};
} // namespace gencp

// Bits of RegisterBase::flags. RegLocked affects writes only. RegUnchecked makes writeCheck
// succeed before it looks at the other bits and also turns off value validation, but reads still
// need RegImplemented and RegAvailable.
enum : std::uint8_t
{
    RegImplemented = 1,
    RegAvailable = 2,
    RegLocked = 4,
    RegUnchecked = 8
};

class IRegister
{
public:
    virtual std::uint32_t read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) = 0;
    virtual std::uint32_t write(std::uint32_t offset, const std::uint8_t* buffer, std::uint32_t length) = 0;
    virtual std::uint32_t size() = 0;

protected:
    // Protected and not virtual, so a register cannot be deleted through this interface; owners
    // hold RegisterBase or the concrete type.
    ~IRegister() = default;
};

class RegisterBase : public IRegister
{
public:
    virtual ~RegisterBase() = default;
    std::uint32_t read(std::uint32_t, std::uint8_t*, std::uint32_t) override { return gencp::InvalidAddress; }
    // Read-only types such as Uint64Register keep this default and so refuse writes whatever their
    // flags are.
    std::uint32_t write(std::uint32_t, const std::uint8_t*, std::uint32_t) override { return gencp::WriteProtect; }
    void setLocked(bool locked)
    {
        // Changes the lock bit alone, so the other flags survive repeated locking and unlocking.
        flags = static_cast<std::uint8_t>(locked ? (flags | RegLocked) : (flags & ~RegLocked));
    }
    bool locked() const { return (flags & RegLocked) != 0; }

    std::uint8_t flags = RegImplemented | RegAvailable;

protected:
    std::uint32_t readCheck() const
    {
        // The order matters: a register that is neither implemented nor available reports
        // NotImplemented, which a map may turn into Success.
        if (!(flags & RegImplemented))
            return gencp::NotImplemented;
        if (!(flags & RegAvailable))
            return gencp::NotAvailable;
        return gencp::Success;
    }
    std::uint32_t writeCheck() const
    {
        if (flags & RegUnchecked)
            return gencp::Success;
        if (!(flags & RegImplemented))
            return gencp::NotImplemented;
        if (!(flags & RegAvailable))
            return gencp::NotAvailable;
        if (flags & RegLocked)
            return gencp::Locked;
        return gencp::Success;
    }
    // Copies `length` bytes at `offset` of the little-endian image of `value`.
    static void readImage(std::uint64_t value, std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length)
    {
        // For 0x12345678, offset 1 and length 2 yield the bytes 0x56 and 0x34. Offset plus length
        // must not exceed 8, or the shift would reach the width of the value.
        for (std::uint32_t i = 0; i < length; ++i)
            buffer[i] = static_cast<std::uint8_t>(value >> (8 * (offset + i)));
    }
    // Replaces only the addressed bytes of the little-endian image: merging the byte 0x02 at
    // offset 1 into 0x0100 gives 0x0200.
    static std::uint64_t mergeImage(std::uint64_t value, std::uint32_t offset, const std::uint8_t* buffer,
                                    std::uint32_t length)
    {
        for (std::uint32_t i = 0; i < length; ++i) {
            const unsigned shift = 8 * (offset + i);
            value = (value & ~(std::uint64_t(0xFF) << shift)) | (std::uint64_t(buffer[i]) << shift);
        }
        return value;
    }
};

// A 32-bit number; read-only unless it has a setter.
template <typename T>
class NumericRegister final : public RegisterBase
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // A checked register with a setter needs real bounds, since the defaults of 0 and 0 accept
    // nothing but 0.
    explicit NumericRegister(Getter get, Setter set = nullptr, T min = 0, T max = 0, T step = 1)
        : minimum(min), maximum(max), increment(step), m_get(std::move(get)), m_set(std::move(set))
    {}

    std::uint32_t size() override { return 4; }
    std::uint32_t read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) override
    {
        if (auto status = readCheck())
            return status;
        readImage(static_cast<std::uint32_t>(m_get()), offset, buffer, length);
        return gencp::Success;
    }
    std::uint32_t write(std::uint32_t offset, const std::uint8_t* buffer, std::uint32_t length) override
    {
        // Tested before the flags, so a register without a setter answers WriteProtect even when
        // it is not implemented or not available.
        if (!m_set)
            return gencp::WriteProtect;
        if (auto status = writeCheck())
            return status;
        // Going through 32 unsigned bits keeps a negative value intact: -3 is merged as 0xFFFFFFFD
        // and cast back to T. Each access is validated and applied on its own, so a value sent in
        // two halves must also be valid after the first half.
        const T value = static_cast<T>(
            static_cast<std::uint32_t>(mergeImage(static_cast<std::uint32_t>(m_get()), offset, buffer, length)));
        if (!(flags & RegUnchecked)) {
            if (value < minimum || value > maximum)
                return gencp::InvalidValue;
            // Steps count from the minimum, not from 0: with minimum 16 and increment 8, 24 passes
            // and 28 fails because 12 % 8 is 4. An increment of 0 switches the test off and avoids
            // a division by zero.
            if (increment != 0
                && (static_cast<std::int64_t>(value) - static_cast<std::int64_t>(minimum)) % increment != 0)
                return gencp::InvalidValue;
        }
        m_set(value);
        return gencp::Success;
    }

    // Public so that the owner can move the limits when another feature changes; write reads them
    // afresh, and the stored value is not adjusted.
    T minimum, maximum, increment;

private:
    Getter m_get;
    Setter m_set;
};

// An enumeration: the value is an entry index, presented through an
// optional value table. Only listed, valid entries are accepted.
class EnumRegister final : public RegisterBase
{
public:
    using Getter = std::function<std::uint32_t()>;
    using Setter = std::function<void(std::uint32_t)>;
    // Both callbacks deal in entry indices, while the bytes of the register hold table values.
    // With an empty table the two are the same number.
    EnumRegister(std::vector<std::int32_t> table, std::uint32_t count, Getter get, Setter set = nullptr)
        : m_table(std::move(table)), m_count(count), m_get(std::move(get)), m_set(std::move(set))
    {}

    std::uint32_t size() override { return 4; }
    std::uint32_t read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) override
    {
        if (auto status = readCheck())
            return status;
        readImage(static_cast<std::uint32_t>(valueOf(m_get())), offset, buffer, length);
        return gencp::Success;
    }
    std::uint32_t write(std::uint32_t offset, const std::uint8_t* buffer, std::uint32_t length) override
    {
        if (!m_set)
            return gencp::WriteProtect;
        if (auto status = writeCheck())
            return status;
        // The merge works on the presented value, not on the index, because the caller's bytes
        // belong to that value.
        const std::uint32_t merged = static_cast<std::uint32_t>(
            mergeImage(static_cast<std::uint32_t>(valueOf(m_get())), offset, buffer, length));
        std::uint32_t index = merged;
        if (!m_table.empty()) {
            // m_count marks "not found" and fails isValid. With the table {10, 20, 30} and a count
            // of 3, writing 20 sets index 1, while 25 leaves index 3 and is refused. The first
            // match wins if a value is listed twice.
            index = m_count;
            for (std::uint32_t i = 0; i < m_table.size(); ++i) {
                if (static_cast<std::uint32_t>(m_table[i]) == merged) {
                    index = i;
                    break;
                }
            }
        }
        // With RegUnchecked the setter can receive an index that isValid would refuse, including
        // the m_count marker.
        if (!(flags & RegUnchecked) && !isValid(index))
            return gencp::InvalidValue;
        m_set(index);
        return gencp::Success;
    }
    bool isValid(std::uint32_t index) const
    {
        // The test against 64 comes before the shift, which is undefined for a 64-bit mask from 64
        // on.
        return index < m_count && index < 64 && ((validMask >> index) & 1u) != 0;
    }
    std::int64_t valueOf(std::uint32_t index) const
    {
        // An index beyond the table reads as 0 instead of running past its end.
        return m_table.empty() ? index : (index < m_table.size() ? m_table[index] : 0);
    }

    // One bit per entry index, all set at first; clearing a bit refuses that entry without
    // renumbering the others.
    std::uint64_t validMask = ~std::uint64_t(0);

private:
    std::vector<std::int32_t> m_table;
    std::uint32_t m_count;
    Getter m_get;
    Setter m_set;
};

// A boolean as the 32-bit number 0 or 1; the command registers read 0.
class BoolRegister final : public RegisterBase
{
public:
    using Getter = std::function<bool()>;
    using Setter = std::function<void(bool)>;
    explicit BoolRegister(Getter get, Setter set = nullptr) : m_get(std::move(get)), m_set(std::move(set)) {}
    std::uint32_t size() override { return 4; }
    std::uint32_t read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) override
    {
        if (auto status = readCheck())
            return status;
        readImage(m_get() ? 1 : 0, offset, buffer, length);
        return gencp::Success;
    }
    std::uint32_t write(std::uint32_t offset, const std::uint8_t* buffer, std::uint32_t length) override
    {
        if (!m_set)
            return gencp::WriteProtect;
        if (auto status = writeCheck())
            return status;
        // Any nonzero merged number counts as true. A partial write keeps the other bytes, so
        // writing 0 at offset 1 of a true register still sets true.
        m_set(static_cast<std::uint32_t>(mergeImage(m_get() ? 1 : 0, offset, buffer, length)) != 0);
        return gencp::Success;
    }

private:
    Getter m_get;
    Setter m_set;
};

// A single 8-byte read takes both halves from one getter call, whereas two 4-byte reads call the
// getter twice.
class Uint64Register final : public RegisterBase
{
public:
    explicit Uint64Register(std::function<std::uint64_t()> get) : m_get(std::move(get)) {}
    std::uint32_t size() override { return 8; }
    std::uint32_t read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) override
    {
        if (auto status = readCheck())
            return status;
        readImage(m_get(), offset, buffer, length);
        return gencp::Success;
    }

private:
    std::function<std::uint64_t()> m_get;
};

// A text of a declared length (the size rounds it up to a multiple of 4).
class StringRegister final : public RegisterBase
{
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;
    StringRegister(std::uint32_t length, Getter get, Setter set = nullptr)
        : m_length(length), m_get(std::move(get)), m_set(std::move(set))
    {}
    // A length of 5 occupies 8 bytes, and 64 stays 64.
    std::uint32_t size() override { return (m_length + 3) & ~3u; }
    std::uint32_t read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) override
    {
        if (auto status = readCheck())
            return status;
        const std::string text = m_get();
        // Bytes after the end of the text are not written here, and the test also keeps the
        // subtraction below from wrapping.
        if (offset < text.size())
            std::memcpy(buffer, text.data() + offset, std::min<std::size_t>(length, text.size() - offset));
        return gencp::Success;
    }
    std::uint32_t write(std::uint32_t offset, const std::uint8_t* buffer, std::uint32_t length) override
    {
        if (!m_set)
            return gencp::WriteProtect;
        if (auto status = writeCheck())
            return status;
        // The extra zero byte ends the text even when a write fills the whole register.
        std::vector<char> text(size() + 1, '\0');
        const std::string current = m_get();
        // Starting from the current text lets a long string arrive in several partial writes.
        std::memcpy(text.data(), current.data(), std::min<std::size_t>(current.size(), size()));
        std::memcpy(text.data() + offset, buffer, length);
        // The text is cut at its first zero byte: writing "X" and a zero over "camera" stores "X".
        m_set(std::string(text.data()));
        return gencp::Success;
    }

private:
    std::uint32_t m_length;
    Getter m_get;
    Setter m_set;
};

// The policy of a map. Success as an unmapped status means that a gap is skipped; any other value
// ends the access at the gap and is returned.
class IRegisterMapConfig
{
public:
    virtual std::uint32_t getUnmappedReadStatus() = 0;
    virtual std::uint32_t getUnmappedWriteStatus() = 0;
    virtual std::uint32_t mapGenCPInternalErrorToStandard(std::uint32_t status) = 0;

protected:
    ~IRegisterMapConfig() = default;
};

// Unmapped bytes read as zeros and ignore writes.
class DefaultRegisterConfig final : public IRegisterMapConfig
{
public:
    std::uint32_t getUnmappedReadStatus() override { return gencp::Success; }
    std::uint32_t getUnmappedWriteStatus() override { return gencp::Success; }
    std::uint32_t mapGenCPInternalErrorToStandard(std::uint32_t status) override;
};

// The bootstrap block answers unmapped bytes with invalid address.
class BootstrapRegisterConfig final : public IRegisterMapConfig
{
public:
    std::uint32_t getUnmappedReadStatus() override { return gencp::InvalidAddress; }
    std::uint32_t getUnmappedWriteStatus() override { return gencp::InvalidAddress; }
    std::uint32_t mapGenCPInternalErrorToStandard(std::uint32_t status) override;
};

// Places registers at addresses and splits each access over them.
class RegisterMap final : public IRegister
{
public:
    struct Entry
    {
        std::uint32_t address;
        // Not owned: the register must outlive the map.
        IRegister* reg;
    };
    // Entries ascending by address and not overlapping.
    RegisterMap(std::uint32_t size, std::vector<Entry> entries, IRegisterMapConfig* config);
    std::uint32_t read(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length) override;
    std::uint32_t write(std::uint32_t address, const std::uint8_t* buffer, std::uint32_t length) override;
    std::uint32_t size() override { return m_size; }

private:
    // Calls access with the register, the offset inside it, the offset in the caller's buffer and
    // the byte count. The template is defined in the source file, where its two users are.
    template <typename Access>
    std::uint32_t walk(std::uint32_t address, std::uint32_t length, std::uint32_t unmappedStatus, Access access);

    std::uint32_t m_size;
    std::vector<Entry> m_entries;
    // Not owned either; a null config in the constructor selects a shared default instance.
    IRegisterMapConfig* m_config;
};
