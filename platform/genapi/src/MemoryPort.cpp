/*
 * Emulates register memory with a byte vector whose first byte answers to a base address. Each
 * access locks the mutex, lets Check test the range and then copies, so a rejected access moves no
 * bytes. Read and Write also count successful calls, while Poke and Peek leave the counters alone.
 * Check takes no lock itself and relies on its caller holding it.
 */
#include <GenApi/MemoryPort.h>
#include <GenICam/GCException.h>

#include <cstring>

namespace GenApi {

CMemoryPort::CMemoryPort(size_t size, int64_t baseAddress) : m_data(size, 0), m_base(baseAddress) {}

void CMemoryPort::Check(int64_t address, int64_t length) const
{
    // The length is compared with the bytes left after the offset, because address + length could
    // overflow. With 16 bytes, offset 12 allows length 4 but not 5, and offset 16 allows length 0.
    if (length < 0 || address < m_base || address - m_base > static_cast<int64_t>(m_data.size())
        || length > static_cast<int64_t>(m_data.size()) - (address - m_base)) {
        GCTHROW(
            AccessException,
            "Register access out of memory: address 0x" +
                [&] {
                    char text[32];
                    snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(address));
                    return std::string(text);
                }()
                + ", length " + std::to_string(length));
    }
}

void CMemoryPort::Read(void* buffer, int64_t address, int64_t length)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Check(address, length);
    // Zero length skips the copy, as memcpy needs valid pointers even then and an empty vector may
    // have none.
    if (length)
        std::memcpy(buffer, m_data.data() + (address - m_base), static_cast<size_t>(length));
    ++m_reads;
}

void CMemoryPort::Write(const void* buffer, int64_t address, int64_t length)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Check(address, length);
    if (length)
        std::memcpy(m_data.data() + (address - m_base), buffer, static_cast<size_t>(length));
    ++m_writes;
}

void CMemoryPort::Resize(size_t size)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Existing bytes keep their addresses; growth adds zeros and shrinking drops the tail.
    m_data.resize(size, 0);
}

size_t CMemoryPort::Size() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_data.size();
}

void CMemoryPort::Poke(int64_t address, const void* data, size_t length)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Check(address, static_cast<int64_t>(length));
    if (length)
        std::memcpy(m_data.data() + (address - m_base), data, length);
}

void CMemoryPort::Peek(int64_t address, void* data, size_t length) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Check(address, static_cast<int64_t>(length));
    if (length)
        std::memcpy(data, m_data.data() + (address - m_base), length);
}

} // namespace GenApi
