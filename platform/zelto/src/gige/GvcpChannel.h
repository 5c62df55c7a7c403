// The control channel to one GigE Vision camera: requests with
// acknowledges, time-outs and retries, and the register port our GenICam
// engine reads the camera's features through.
#pragma once

#include "GigEProtocol.h"

#include <GenApi/Interfaces.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Zelto::Internal::GigE {

// A UDP socket that closes itself.
class CUdpSocket
{
public:
    CUdpSocket() = default;
    ~CUdpSocket();
    CUdpSocket(const CUdpSocket&) = delete;
    CUdpSocket& operator=(const CUdpSocket&) = delete;
    CUdpSocket(CUdpSocket&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

    // Binds to ip:port (host order; port 0 picks one); throws RuntimeException.
    void Open(uint32_t ip, uint16_t port, bool broadcast = false, bool reuse = false);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    uint16_t LocalPort() const;
    uint32_t LocalIp() const;
    // False when the send failed (unreachable and the like).
    bool SendTo(uint32_t ip, uint16_t port, const void* data, size_t size);
    // Waits up to timeoutMs; answers the datagram size, 0 on time-out, -1 on
    // an error. The sender's address and port land in fromIp/fromPort.
    long ReceiveFrom(void* buffer, size_t size, int timeoutMs, uint32_t& fromIp, uint16_t& fromPort);
    // Asks for a receive buffer of that many bytes, beyond the system's
    // limit where the process may (SO_RCVBUFFORCE); answers what the kernel
    // granted, as it reports it.
    int SetReceiveBuffer(int bytes);

private:
    int m_fd = -1;
};

struct SGvcpSettings
{
    uint32_t timeoutMs = 200; // per try
    uint32_t retries = 3;     // tries after the first
    bool duplicateWrites = false;
};

// What pending acknowledges may add to a request's tries, all of them
// together: a camera that keeps asking for more time gets this much.
constexpr uint32_t MaxPendingMs = 5000;

class CGvcpChannel
{
public:
    // localIp: the address of the interface that reaches the camera.
    CGvcpChannel(uint32_t localIp, uint32_t deviceIp);

    uint32_t DeviceIp() const { return m_deviceIp; }
    uint32_t LocalIp() const { return m_socket.LocalIp(); }
    void SetSettings(const SGvcpSettings& settings);
    SGvcpSettings Settings() const;

    // Throw TimeoutException when the camera does not answer, AccessException
    // (access denied, write protected) or RuntimeException for other status.
    //
    // A camera that left a request unanswered through all its tries is not
    // asked again: every further request fails at once with the same
    // TimeoutException (a caller that reads many registers is not held for
    // each), until a probe is answered.
    uint32_t ReadReg(uint32_t address);
    // A register read sent even after an unanswered request (the heartbeat).
    uint32_t ProbeReg(uint32_t address);
    void WriteReg(uint32_t address, uint32_t value);
    // Any length; split into blocks; address and length multiples of 4.
    void ReadMem(uint32_t address, void* buffer, size_t length);
    void WriteMem(uint32_t address, const void* buffer, size_t length);

    // Requests the packets [first, last] of a block again (no acknowledge);
    // never waits for the channel.
    void RequestResend(uint16_t streamChannel, uint64_t blockId, uint32_t first, uint32_t last, bool extended);

    // The last request went unanswered through all its tries (and nothing
    // was heard from the camera since).
    bool Silent() const { return m_silent.load(); }
    // Successful exchanges since creation (the heartbeat watches this).
    uint64_t Answers() const { return m_answers.load(); }

private:
    uint16_t NextId();
    std::vector<uint8_t> Exchange(uint16_t command, uint16_t expectedAck, const std::vector<uint8_t>& payload,
                                  bool isWrite, bool probe = false);
    uint32_t Read(uint32_t address, bool probe);

    uint32_t m_deviceIp;
    CUdpSocket m_socket;
    mutable std::mutex m_mutex;
    SGvcpSettings m_settings;
    std::atomic<uint16_t> m_nextId{1};
    std::atomic<uint64_t> m_answers{0};
    std::atomic<bool> m_silent{false}; // the last request went unanswered
};

// The port of the camera's node map: 4-byte aligned accesses of 4 bytes go
// as READREG/WRITEREG, everything else as READMEM/WRITEMEM (an unaligned
// write becomes read, modify, write of the aligned words).
class CGvcpPort : public GenApi::CPortImpl
{
public:
    explicit CGvcpPort(CGvcpChannel& channel) : m_channel(channel) {}
    void Read(void* buffer, int64_t address, int64_t length) override;
    void Write(const void* buffer, int64_t address, int64_t length) override;

private:
    CGvcpChannel& m_channel;
};

// Text of a GVCP status for error messages.
std::string StatusText(uint16_t status);

} // namespace Zelto::Internal::GigE
