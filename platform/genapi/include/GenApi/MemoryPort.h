// A register space held in memory: for emulated devices and tests.
#pragma once

#include <GenApi/Interfaces.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace GenApi {

class CMemoryPort : public CPortImpl
{
public:
    explicit CMemoryPort(size_t size = 0, int64_t baseAddress = 0);

    // Throws AccessException for a range outside the memory.
    void Read(void* buffer, int64_t address, int64_t length) override;
    void Write(const void* buffer, int64_t address, int64_t length) override;

    void Resize(size_t size);
    size_t Size() const;
    // Direct access for the owner (device side); bypasses no lock of the node
    // map, so invalidate the map after changing registers behind its back.
    uint8_t* Data() { return m_data.data(); }
    void Poke(int64_t address, const void* data, size_t length);
    void Peek(int64_t address, void* data, size_t length) const;

    uint64_t ReadCount() const { return m_reads.load(); }
    uint64_t WriteCount() const { return m_writes.load(); }

private:
    void Check(int64_t address, int64_t length) const;
    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_data;
    int64_t m_base = 0;
    std::atomic<uint64_t> m_reads{0};
    std::atomic<uint64_t> m_writes{0};
};

} // namespace GenApi
