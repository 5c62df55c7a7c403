/*
 * Lets tests run bus code against a simulated AP1302 held in memory. The module controller hands
 * out bus devices, and these turn typed values into bytes, split them into pieces and pass them to
 * the simulator, whose status comes back as success or an exception. The clock forwards to a
 * shared simulated clock, so waiting is left to the simulation. Log capture takes over the
 * module's log sink while it lives, and the write filter reduces a transaction log to records a
 * test can compare. Controller and devices hold the simulator by reference, so it must outlive
 * them.
 */
#pragma once

// The camera-module bus of the tests: bus devices, a module controller and
// a clock over the simulated AP1302, shaped like the producer's own (writes
// in pieces of at most 256 bytes, reads of at most 2, one lock per transfer).

#include "BusDevice.h"
#include "IspLog.h"
#include "IspSensor.h"
#include "McmDevice.h"
#include "mipisim/Ap1302Sim.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace isptest {

class SimBusDevice final : public IBusDeviceImplementation
{
public:
    // A limit of 0 switches splitting off, so the simulator sees the length as requested.
    explicit SimBusDevice(mipisim::Ap1302Sim& sim, std::size_t maxWrite = 256, std::size_t maxRead = 2)
        : m_sim(sim), m_maxWrite(maxWrite), m_maxRead(maxRead)
    {}

    void write8(std::uint16_t a, std::uint8_t v) override { writeValue(a, v, 1); }
    void write16(std::uint16_t a, std::uint16_t v) override { writeValue(a, v, 2); }
    void write32(std::uint16_t a, std::uint32_t v) override { writeValue(a, v, 4); }
    void write64(std::uint16_t a, std::uint64_t v) override { writeValue(a, v, 8); }
    void read8(std::uint16_t a, std::uint8_t* d) override { readValue(a, d, 1); }
    void read16(std::uint16_t a, std::uint16_t* d) override { readValue(a, d, 2); }
    void read32(std::uint16_t a, std::uint32_t* d) override { readValue(a, d, 4); }
    void read64(std::uint16_t a, std::uint64_t* d) override { readValue(a, d, 8); }
    void writeBlock(std::uint16_t a, const std::uint8_t* data, int length) override
    {
        // transfer() takes one pointer type for both directions; with write set, the data goes to
        // the simulator's write call.
        transfer(true, a, const_cast<std::uint8_t*>(data), length);
    }
    void readBlock(std::uint16_t a, std::uint8_t* data, int length) override { transfer(false, a, data, length); }

private:
    // Sends the most significant byte first: 0x1234 with size 2 is shifted by 8 and then by 0 and
    // goes out as 0x12, 0x34.
    template <typename T>
    void writeValue(std::uint16_t address, T value, int size)
    {
        std::uint8_t bytes[8];
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * (size - 1 - i)));
        transfer(true, address, bytes, size);
    }

    template <typename T>
    void readValue(std::uint16_t address, T* destination, int size)
    {
        std::uint8_t bytes[8];
        transfer(false, address, bytes, size);
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | bytes[i];
        // A null destination drops the value, but the bus read has taken place.
        if (destination)
            *destination = static_cast<T>(value);
    }

    // Splits a transfer into pieces and moves the address along with the data: with the default
    // limit, read32 at 0x0194 becomes reads of two bytes at 0x0194 and 0x0196. A length of 0 or
    // less does nothing. A piece that fails throws, and pieces written before it stay written.
    void transfer(bool write, std::uint16_t address, std::uint8_t* data, int length)
    {
        // Held across all pieces, so another thread using this device cannot get between the two
        // halves of a 32-bit read.
        std::lock_guard<std::mutex> lock(m_bridge);
        const std::size_t limit = write ? m_maxWrite : m_maxRead;
        while (length > 0) {
            const std::size_t piece = limit == 0 ? static_cast<std::size_t>(length)
                                                 : std::min<std::size_t>(static_cast<std::size_t>(length), limit);
            const auto status = write ? m_sim.write(address, data, piece) : m_sim.read(address, data, piece);
            switch (status) {
            case mipisim::Ap1302BusStatus::Ok:
                break;
            case mipisim::Ap1302BusStatus::TooLong:
                throw std::runtime_error("Illegal transfer size requested");
            case mipisim::Ap1302BusStatus::NoAcknowledge:
                throw std::runtime_error("send(): ioctl() failed: No such device or address");
            case mipisim::Ap1302BusStatus::BusError:
                throw std::runtime_error("send(): ioctl() failed: Input/output error");
            }
            address = static_cast<std::uint16_t>(address + piece);
            data += piece;
            length -= static_cast<int>(piece);
        }
    }

    mipisim::Ap1302Sim& m_sim;
    std::size_t m_maxWrite;
    std::size_t m_maxRead;
    std::mutex m_bridge;
};

class SimMcmDevice final : public McmDevice
{
public:
    explicit SimMcmDevice(mipisim::Ap1302Sim& sim) : m_sim(sim) {}

    // Counts the request and records the address for the test to check; the address does not
    // choose a device, as the result always reaches m_sim.
    BusDevice getBusDevice(unsigned busAddress) override
    {
        ++busDeviceRequests;
        lastBusAddress = busAddress;
        return BusDevice(std::make_shared<SimBusDevice>(m_sim));
    }
    // The device refers to a member of this object, so it must not be used after the object is
    // gone.
    BusDevice getAbrmDevice() override
    {
        ++abrmRequests;
        return BusDevice(std::make_shared<SimBusDevice>(m_abrm));
    }
    std::string getFirmwareVersion() override { return "1.2.3-sim"; }
    void deviceReset() override { ++resets; }

    int busDeviceRequests = 0;
    unsigned lastBusAddress = 0;
    int abrmRequests = 0;
    int resets = 0;

private:
    mipisim::Ap1302Sim& m_sim;
    mipisim::Ap1302Sim m_abrm; // stands for the ABRM window: any other device
};

class SimIspClock final : public IspClock
{
public:
    explicit SimIspClock(std::shared_ptr<mipisim::SimClock> clock) : m_clock(std::move(clock)) {}
    std::chrono::nanoseconds now() const override { return m_clock->now(); }
    void sleepFor(std::chrono::nanoseconds duration) const override { m_clock->sleepFor(duration); }

private:
    std::shared_ptr<mipisim::SimClock> m_clock;
};

// Collects the module log for the life of the object.
class LogCapture
{
public:
    struct Line
    {
        int level;
        unsigned flags;
        std::string text;
    };

    // The sink captures this. The mutex member makes the object uncopyable, so the pointer holds
    // until the destructor restores the previous sink; nested captures must therefore end in
    // reverse order.
    LogCapture()
    {
        m_previous = mcm::setIspLogSink([this](int level, unsigned flags, const std::string& text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back({level, flags, text});
        });
    }
    ~LogCapture() { mcm::setIspLogSink(m_previous); }

    // Returns a copy made under the lock, so callers can walk it while other threads go on
    // logging.
    std::vector<Line> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    // The texts without their line end.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const auto& line : lines())
            result.push_back(!line.text.empty() && line.text.back() == '\n' ? line.text.substr(0, line.text.size() - 1)
                                                                            : line.text);
        return result;
    }
    // Matches a whole line, not a part of it.
    bool contains(const std::string& text) const
    {
        for (const auto& t : texts())
            if (t == text)
                return true;
        return false;
    }
    int count(const std::string& text) const
    {
        int n = 0;
        for (const auto& t : texts())
            n += t == text;
        return n;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    mcm::IspLogSink m_previous;
};

// Register writes as (address, value) pairs of 16-bit and 32-bit transfers.
struct RegisterWrite
{
    std::uint16_t address;
    std::uint32_t value;
    int size;
    // Size counts too: value 1 sent in two bytes differs from value 1 sent in four.
    bool operator==(const RegisterWrite& o) const { return address == o.address && value == o.value && size == o.size; }
};

inline std::ostream& operator<<(std::ostream& out, const RegisterWrite& w)
{
    return out << "{0x" << std::hex << w.address << " = 0x" << w.value << std::dec << " /" << w.size << "}";
}

// The writes (not reads) of the log, boot-window data left out; a 32-bit
// register written in 4 bytes is one write.
inline std::vector<RegisterWrite> registerWrites(const std::vector<mipisim::Ap1302Transaction>& log)
{
    std::vector<RegisterWrite> writes;
    for (const auto& t : log) {
        if (!t.write || t.status != mipisim::Ap1302BusStatus::Ok || t.address >= 0x8000)
            continue;
        std::uint32_t value = 0;
        // Joins the bytes most significant first, the order writeValue() sends: 0x9C, 0x40 gives
        // 0x9C40.
        for (auto byte : t.data)
            value = (value << 8) | byte;
        writes.push_back({t.address, value, static_cast<int>(t.data.size())});
    }
    return writes;
}

} // namespace isptest
