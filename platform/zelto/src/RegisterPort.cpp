/*
 * Gives bounds-checked byte access to a block of memory under one mutex. Read and Write serve the
 * node map: they obey the failure text and run the hooks with the mutex released, so a hook can
 * call Peek, Poke or the typed accessors, which lock the same non-recursive mutex. Those
 * device-side calls ignore the failure text.
 */
#include "RegisterPort.h"

#include <GenICam/GCException.h>

namespace Zelto::Internal {

void CRegisterPort::Check(int64_t address, int64_t length) const
{
    // The sign tests come first because the casts would turn negative values into huge ones. Two
    // non-negative int64_t values cannot overflow the unsigned sum. With 16 bytes of data, address
    // 12 passes with length 4 and throws with length 5.
    if (address < 0 || length < 0 || uint64_t(address) + uint64_t(length) > m_data.size())
        throw GenICam::AccessException("Register access outside the register space (address 0x" +
                                       [&] {
                                           char text[32];
                                           std::snprintf(text, sizeof text, "%llx",
                                                         static_cast<unsigned long long>(address));
                                           return std::string(text);
                                       }()
                                       + ", length " + std::to_string(length) + ").");
}

void CRegisterPort::Read(void* buffer, int64_t address, int64_t length)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_failure.empty())
            throw GenICam::AccessException(m_failure);
        Check(address, length);
    }
    if (onRead)
        onRead(address, length);
    // Locked again after the hook, so the copy picks up what the hook has just stored.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(buffer, m_data.data() + address, size_t(length));
}

void CRegisterPort::Write(const void* buffer, int64_t address, int64_t length)
{
    std::vector<uint8_t> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_failure.empty())
            throw GenICam::AccessException(m_failure);
        Check(address, length);
        old.assign(m_data.begin() + address, m_data.begin() + address + length);
        std::memcpy(m_data.data() + address, buffer, size_t(length));
    }
    if (!onWrite)
        return;
    try {
        onWrite(address, length);
    } catch (...) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only the written range goes back; registers the hook changed elsewhere keep their new
        // values.
        std::memcpy(m_data.data() + address, old.data(), old.size());
        throw;
    }
}

std::string CRegisterPort::GetString(int64_t address, size_t maxLength) const
{
    // The extra zero byte ends the text even when the field is full and holds no terminator.
    std::vector<char> text(maxLength + 1, 0);
    Peek(address, text.data(), maxLength);
    return std::string(text.data());
}

void CRegisterPort::SetString(int64_t address, size_t maxLength, const std::string& value)
{
    // The zero fill wipes the rest of a longer earlier value. A value that fills the field is
    // stored without a terminator, and a longer one is cut.
    std::vector<char> text(maxLength, 0);
    std::memcpy(text.data(), value.data(), std::min(value.size(), maxLength));
    Poke(address, text.data(), maxLength);
}

void CRegisterPort::Peek(int64_t address, void* out, size_t length) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Check(address, int64_t(length));
    std::memcpy(out, m_data.data() + address, length);
}

void CRegisterPort::Poke(int64_t address, const void* data, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Check(address, int64_t(length));
    std::memcpy(m_data.data() + address, data, length);
}

} // namespace Zelto::Internal
