// The register space of a module in memory: blocks of bytes at addresses with
// access rights and an optional callback, checked for consumer accesses.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Callbacks of a module for its own registers; both run under the module lock.
class IRegisterSpace
{
public:
    virtual ~IRegisterSpace() = default;
    // After a consumer write has changed the block.
    virtual bool OnRegisterWrite(uint64_t address, uint8_t* data, size_t size) = 0;
    // Before a consumer read copies from the block; may update the bytes in place.
    virtual bool OnRegisterRead(uint64_t address, uint8_t* data, size_t size) = 0;
};

// The attribute lets GCC and Clang check the arguments against the format string. vsnprintf ends
// the text inside the 256 bytes, so a longer message is cut to 255 characters instead of
// overrunning.
__attribute__((format(printf, 1, 2))) inline std::string FormatRegisterMessage(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Bit flags: ReadImpl and WriteImpl each test one bit, so RW is 1 | 2 = 3. An access of 0 bars the
// consumer from both directions but not the module's own calls.
enum : uint32_t
{
    REGISTER_ACCESS_READ = 1,
    REGISTER_ACCESS_WRITE = 2,
    REGISTER_ACCESS_RW = 3
};

// Consumer and module calls end in the same ReadImpl or WriteImpl, told apart only by the checked
// argument. The class takes no lock itself, so callers have to serialize their accesses.
class CRegisterMap
{
public:
    // A type of its own lets a caller tell a refused access from a bad address (invalid_argument)
    // or a bad range (out_of_range).
    class access_error : public std::runtime_error
    {
    public:
        explicit access_error(const std::string& text) : std::runtime_error(text) {}
    };

    CRegisterMap() = default;
    CRegisterMap(const CRegisterMap&) = delete;
    CRegisterMap& operator=(const CRegisterMap&) = delete;
    // A virtual call from a destructor does not reach a derived class, so this runs
    // CRegisterMap::Clear even if a subclass overrides it.
    virtual ~CRegisterMap() { Clear(); }

    virtual void Clear() { m_blocks.clear(); }

    // Copies the data, so the caller's memory may go away afterwards; the callback is kept as a
    // raw pointer and must outlive the block. A start address can be declared once, a second try
    // throws and leaves the first block as it was.
    virtual void DeclareRegister(uint64_t address, uint32_t access, const void* data, size_t size,
                                 IRegisterSpace* callback)
    {
        if (address == kInvalidAddress)
            throw std::invalid_argument("Address is invalid.");
        if (m_blocks.count(address) != 0)
            throw std::runtime_error(FormatRegisterMessage("Register %llu already declared.", ULL(address)));
        Block block;
        block.access = access;
        block.callback = callback;
        // Null data makes a block without bytes, whatever the size says. Otherwise the size is
        // rounded up: 6 becomes (6 + 3) & ~3 = 8.
        if (data != nullptr) {
            // Blocks are whole 32-bit words; the rounding bytes stay zero.
            block.bytes.assign((size + 3) & ~size_t(3), 0);
            std::memcpy(block.bytes.data(), data, size);
        }
        m_blocks.emplace(address, std::move(block));
    }

    virtual void DeclareString(uint64_t address, uint32_t access, const std::string& text, size_t size,
                               IRegisterSpace* callback)
    {
        std::vector<uint8_t> bytes(size, 0);
        // Copies the terminating NUL as well if it fits. "AB" with size 4 is stored as 'A', 'B',
        // 0, 0, while a text of size or more characters is cut to size bytes.
        std::memcpy(bytes.data(), text.c_str(), std::min(size, text.size() + 1));
        DeclareRegister(address, access, size ? bytes.data() : nullptr, size, callback);
        if (size == 0)
            m_blocks[address].bytes.clear();
    }

    virtual void DeclareUInt32(uint64_t address, uint32_t access, uint32_t value, IRegisterSpace* callback)
    {
        DeclareRegister(address, access, &value, sizeof value, callback);
    }

    virtual void DeclareUInt64(uint64_t address, uint32_t access, uint64_t value, IRegisterSpace* callback)
    {
        DeclareRegister(address, access, &value, sizeof value, callback);
    }

    // The module's own accesses: no access check, no callback.
    virtual void ReadInternal(uint64_t address, void* destination, size_t length)
    {
        ReadImpl(address, destination, length, false);
    }
    virtual void WriteInternal(uint64_t address, const void* source, size_t length)
    {
        WriteImpl(address, source, length, false);
    }
    // The NUL is written too, so "cam" needs 4 bytes from the address on. A text that does not fit
    // throws out_of_range and changes nothing.
    virtual void WriteString(uint64_t address, const std::string& text)
    {
        WriteImpl(address, text.c_str(), text.size() + 1, false);
    }
    virtual uint32_t ReadUInt32(uint64_t address)
    {
        uint32_t value = 0;
        ReadImpl(address, &value, sizeof value, false);
        return value;
    }
    virtual void WriteUInt32(uint64_t address, uint32_t value) { WriteImpl(address, &value, sizeof value, false); }
    virtual void WriteUInt64(uint64_t address, uint64_t value) { WriteImpl(address, &value, sizeof value, false); }

    // The consumer's accesses: access check and callbacks.
    virtual void Read(uint64_t address, void* destination, size_t length)
    {
        ReadImpl(address, destination, length, true);
    }
    virtual void Write(uint64_t address, const void* source, size_t length)
    {
        WriteImpl(address, source, length, true);
    }

    // The checks run in the order address, access right, range, and each throws before the
    // callback runs or the destination is touched.
    virtual void ReadImpl(uint64_t address, void* destination, size_t length, bool checked)
    {
        uint64_t start = 0;
        Block& block = CheckedBlock(address, start);
        if (checked && (block.access & REGISTER_ACCESS_READ) == 0)
            throw access_error(FormatRegisterMessage("Register %llu is not readable.", ULL(address)));
        const uint64_t offset = address - start;
        if (!Fits(offset, length, block.bytes.size()))
            throw std::out_of_range(FormatRegisterMessage("Register %llu read access range error.", ULL(address)));
        // The callback gets the whole block from its start, not just the requested part, with the
        // size already rounded up to whole words. If it throws, nothing is copied to the consumer.
        if (checked && block.callback)
            block.callback->OnRegisterRead(start, block.bytes.data(), block.bytes.size());
        if (length != 0)
            std::memcpy(destination, block.bytes.data() + offset, length);
    }

    virtual void WriteImpl(uint64_t address, const void* source, size_t length, bool checked)
    {
        uint64_t start = 0;
        Block& block = CheckedBlock(address, start);
        if (checked && (block.access & REGISTER_ACCESS_WRITE) == 0)
            throw access_error(FormatRegisterMessage("Register %llu is not writable.", ULL(address)));
        const uint64_t offset = address - start;
        if (!Fits(offset, length, block.bytes.size()))
            throw std::out_of_range(FormatRegisterMessage("Register %llu write access range error.", ULL(address)));
        if (!checked) {
            if (length != 0)
                std::memcpy(block.bytes.data() + offset, source, length);
            return;
        }
        // Saves the whole block, not only the written range, because the callback may change any
        // byte of it before it fails.
        m_backup = block.bytes;
        if (length != 0)
            std::memcpy(block.bytes.data() + offset, source, length);
        if (block.callback) {
            try {
                block.callback->OnRegisterWrite(start, block.bytes.data(), block.bytes.size());
            } catch (...) {
                // A throwing callback rejects the write: the block gets its former bytes back and
                // the consumer's call sees the same exception.
                block.bytes = m_backup;
                throw;
            }
        }
    }

    // The size of the block that starts at the address, for tests and diagnostics.
    size_t BlockSize(uint64_t address) const
    {
        // Looks for an exact start address, so an address inside a block gives 0, just like an
        // unknown one. The result is the rounded size.
        auto it = m_blocks.find(address);
        return it == m_blocks.end() ? 0 : it->second.bytes.size();
    }

private:
    struct Block
    {
        uint32_t access = 0;
        std::vector<uint8_t> bytes;
        IRegisterSpace* callback = nullptr;
    };

    static constexpr uint64_t kInvalidAddress = ~uint64_t(0);
    // uint64_t is unsigned long on some platforms, so the cast is needed to match %llu.
    static unsigned long long ULL(uint64_t v) { return static_cast<unsigned long long>(v); }
    static bool Fits(uint64_t offset, size_t length, size_t blockSize)
    {
        // Written without offset + length, which could wrap around. With 8 bytes and offset 4,
        // length 4 passes as 4 <= 8 - 4 and length 5 fails; the first test keeps the subtraction
        // from going below zero.
        return length <= blockSize && offset <= blockSize - length;
    }

    Block* FindBlock(uint64_t address, bool insideAllowed, uint64_t& start)
    {
        // The exact match comes first and is the only way to reach a block without bytes, which no
        // inside search can hit.
        auto exact = m_blocks.find(address);
        if (exact != m_blocks.end()) {
            start = address;
            return &exact->second;
        }
        if (!insideAllowed)
            return nullptr;
        // The map is sorted by address, so the search can stop at the first block that starts
        // above the address. That also keeps the subtraction below from wrapping: for a block of 8
        // bytes at 100, address 104 gives 4 and matches, 108 gives 8 and does not.
        for (auto& entry : m_blocks) {
            if (entry.first > address)
                break;
            if (address - entry.first < entry.second.bytes.size()) {
                start = entry.first;
                return &entry.second;
            }
        }
        return nullptr;
    }

    Block& CheckedBlock(uint64_t address, uint64_t& start)
    {
        if (address == kInvalidAddress)
            throw std::invalid_argument("Address is invalid.");
        Block* block = FindBlock(address, true, start);
        if (block == nullptr)
            throw std::invalid_argument(FormatRegisterMessage("Register %llu is not available.", ULL(address)));
        return *block;
    }

    // Map nodes stay in place when other blocks are added, so a Block reference held during a
    // callback survives a declaration made there.
    std::map<uint64_t, Block> m_blocks;
    std::vector<uint8_t> m_backup;
};

// Helpers for the module callbacks.
inline uint32_t GetRegisterDataUInt32(const uint8_t* data, size_t size)
{
    if (data == nullptr)
        throw std::invalid_argument("pUiRegisterData is not valid.");
    // Reading accepts a longer block and takes its first four bytes in host byte order, whereas
    // SetRegisterDataUInt32 insists on exactly four.
    if (size < 4)
        throw std::invalid_argument("uiRegisterDataSize is to small");
    uint32_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

inline void SetRegisterDataUInt32(uint32_t value, uint8_t* data, size_t size)
{
    if (data == nullptr)
        throw std::invalid_argument("pUiRegisterData is not valid.");
    if (size != 4)
        throw std::invalid_argument("uiRegisterDataSize not match needed size");
    std::memcpy(data, &value, sizeof value);
}
