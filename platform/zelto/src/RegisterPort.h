// A register space in memory with hooks, for the SDK's software devices
// (emulated cameras, the instant camera's own parameters, statistics).
// Registers are little-endian.
#pragma once

#include <GenApi/Interfaces.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Zelto::Internal {

class CRegisterPort : public GenApi::CPortImpl
{
public:
    explicit CRegisterPort(size_t size) : m_data(size, 0) {}

    // Runs before a read of [address, address+length) fills the buffer, so
    // live values (statistics, status) can be put in place.
    std::function<void(int64_t address, int64_t length)> onRead;
    // Runs after a write has landed, outside the port's own lock. It may
    // throw a GenICam exception to refuse the write (the old bytes are then
    // restored).
    std::function<void(int64_t address, int64_t length)> onWrite;
    // While set, every access throws AccessException with this text.
    void SetFailure(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failure = text;
    }

    void Read(void* buffer, int64_t address, int64_t length) override;
    void Write(const void* buffer, int64_t address, int64_t length) override;

    // Device-side access (no hooks).
    uint32_t GetU32(int64_t address) const { return GetT<uint32_t>(address); }
    void SetU32(int64_t address, uint32_t value) { SetT(address, value); }
    int64_t GetI64(int64_t address) const { return GetT<int64_t>(address); }
    void SetI64(int64_t address, int64_t value) { SetT(address, value); }
    double GetDouble(int64_t address) const { return GetT<double>(address); }
    void SetDouble(int64_t address, double value) { SetT(address, value); }
    std::string GetString(int64_t address, size_t maxLength) const;
    void SetString(int64_t address, size_t maxLength, const std::string& value);
    void Peek(int64_t address, void* out, size_t length) const;
    void Poke(int64_t address, const void* data, size_t length);

private:
    template <class T>
    T GetT(int64_t address) const
    {
        T value{};
        Peek(address, &value, sizeof value);
        return value;
    }
    template <class T>
    void SetT(int64_t address, T value)
    {
        Poke(address, &value, sizeof value);
    }
    void Check(int64_t address, int64_t length) const;

    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_data;
    std::string m_failure;
};

} // namespace Zelto::Internal
