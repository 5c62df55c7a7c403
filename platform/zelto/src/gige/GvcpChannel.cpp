/*
 * Turns register accesses into UDP request and answer pairs with one camera. The port checks the
 * range and picks a register or memory command, the channel packs it, and Exchange sends it, waits
 * for the answer with the same request id and returns its payload or throws. One mutex lets a
 * single exchange run at a time, while the request counter, the answer counter and the silent flag
 * are atomics used outside it too. Resend requests share the socket and the id counter but bypass
 * the mutex. The socket is bound in the channel's constructor, so a constructed channel can send
 * at once.
 */
#include "GvcpChannel.h"

#include <GenICam/GCException.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace Zelto::Internal::GigE {

// ---- sockets --------------------------------------------------------------------

CUdpSocket::~CUdpSocket() { Close(); }

void CUdpSocket::Open(uint32_t ip, uint16_t port, bool broadcast, bool reuse)
{
    // Reopening is allowed: the old descriptor is released first, so it does not leak.
    Close();
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        throw GenICam::RuntimeException(std::string("Cannot create a UDP socket: ") + std::strerror(errno));
    const int one = 1;
    if (broadcast)
        ::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    // Address reuse affects bind, so it has to be set before it. The results of both options are
    // ignored.
    if (reuse)
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(ip);
    address.sin_port = htons(port);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // The error text is taken before Close, because closing may overwrite errno. After the
        // throw the socket is closed again, not half open.
        const std::string error = std::strerror(errno);
        Close();
        throw GenICam::RuntimeException("Cannot bind a UDP socket to " + IpText(ip) + ":" + std::to_string(port) + ": "
                                        + error);
    }
}

// May be called repeatedly: the descriptor becomes -1, which the destructor and a later Open take
// as nothing to close.
void CUdpSocket::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// Asks the kernel rather than remembering the argument of Open, so after a bind to port 0 this
// gives the port really chosen. 0 means closed or failed.
uint16_t CUdpSocket::LocalPort() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

uint32_t CUdpSocket::LocalIp() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohl(address.sin_addr.s_addr);
}

bool CUdpSocket::SendTo(uint32_t ip, uint16_t port, const void* data, size_t size)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(ip);
    address.sin_port = htons(port);
    // A closed socket also ends up here as false, since sendto rejects descriptor -1.
    return ::sendto(m_fd, data, size, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address), sizeof address)
        == ssize_t(size);
}

// fromIp and fromPort are written only when a datagram was taken; on 0 from a time-out or on -1
// they keep their old values. A datagram longer than size is cut to size.
long CUdpSocket::ReceiveFrom(void* buffer, size_t size, int timeoutMs, uint32_t& fromIp, uint16_t& fromPort)
{
    pollfd p{m_fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    if (ready == 0)
        return 0;
    // A signal that interrupts the wait reads as nothing received, so 0 can come back before
    // timeoutMs is over. Callers that need the full time must keep their own deadline, as Exchange
    // does.
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // MSG_DONTWAIT is needed although poll reported the socket ready: the kernel may still drop
    // the datagram, for example on a bad checksum, and a blocking call would then hang beyond the
    // time-out.
    const ssize_t n = ::recvfrom(m_fd, buffer, size, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&address), &length);
    if (n < 0)
        return (errno == EAGAIN || errno == EINTR || errno == ECONNREFUSED) ? 0 : -1;
    fromIp = ntohl(address.sin_addr.s_addr);
    fromPort = ntohs(address.sin_port);
    // A zero-length datagram counts as nothing received.
    return long(n);
}

int CUdpSocket::SetReceiveBuffer(int bytes)
{
    // The forced variant needs a privilege (CAP_NET_ADMIN); without it the ordinary request is
    // made, which the kernel caps at its configured limit.
    if (::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) != 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    int granted = 0;
    socklen_t length = sizeof granted;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &granted, &length) != 0)
        return 0;
    // Linux reports twice the size it was asked for, to cover its own bookkeeping, so this number
    // is not directly comparable with bytes.
    return granted;
}

// ---- control channel ---------------------------------------------------------------

std::string StatusText(uint16_t status)
{
    switch (status) {
    case StatusNotImplemented:
        return "the command is not implemented";
    case StatusInvalidParameter:
        return "invalid parameter";
    case StatusInvalidAddress:
        return "invalid address";
    case StatusWriteProtect:
        return "the address is write protected";
    case StatusBadAlignment:
        return "bad alignment";
    case StatusAccessDenied:
        return "access denied (another application controls the camera)";
    case StatusBusy:
        return "the camera is busy";
    default: {
        char text[32];
        std::snprintf(text, sizeof text, "status 0x%04x", status);
        return text;
    }
    }
}

// Port 0 lets the system pick a free local port. Throws when the bind to localIp fails, so no
// channel exists without a socket.
CGvcpChannel::CGvcpChannel(uint32_t localIp, uint32_t deviceIp) : m_deviceIp(deviceIp) { m_socket.Open(localIp, 0); }

void CGvcpChannel::SetSettings(const SGvcpSettings& settings)
{
    // Exchange holds this mutex for its whole run, so the call waits for a request in progress and
    // the new values apply from the next one.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings = settings;
}

SGvcpSettings CGvcpChannel::Settings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

std::vector<uint8_t> CGvcpChannel::Exchange(uint16_t command, uint16_t expectedAck, const std::vector<uint8_t>& payload,
                                            bool isWrite, bool probe)
{
    const auto refuseWhileSilent = [&] {
        if (m_silent && !probe)
            throw GenICam::TimeoutException("The camera at " + IpText(m_deviceIp)
                                            + " does not answer (an earlier request went unanswered).");
    };
    // Also before the lock: a silent camera's heartbeat request holds it
    // through all its tries, and a caller (the GUI thread) is not held for it.
    refuseWhileSilent();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked again because the request that held the lock may have gone unanswered while this one
    // was waiting for it.
    refuseWhileSilent();
    // All tries and duplicates carry the same id, so a late answer to the first try still
    // completes the request during a later one. Surplus answers stay in the socket and are dropped
    // by the next request through the id check.
    const uint16_t id = NextId();
    const std::vector<uint8_t> packet = MakeCommand(command, FlagAckRequired, id, payload);
    const uint32_t tries = 1 + m_settings.retries;
    // One deadline for the whole request: every try, and the time a camera
    // may ask for with pending acknowledges, however often it sends them.
    const auto start = std::chrono::steady_clock::now();
    // With the defaults, 4 tries of 200 ms plus 5000 ms give 5800 ms at most. The 64-bit product
    // keeps large settings from overflowing.
    const auto overall = start + std::chrono::milliseconds(uint64_t(tries) * m_settings.timeoutMs + MaxPendingMs);
    bool pending = false;
    uint8_t answer[GvcpMaxPacket + 64];
    for (uint32_t attempt = 0; attempt < tries && std::chrono::steady_clock::now() < overall; ++attempt) {
        // The result is not checked: a failed send looks like a lost packet, and the try runs into
        // its deadline.
        m_socket.SendTo(m_deviceIp, GvcpPort, packet.data(), packet.size());
        if (isWrite && m_settings.duplicateWrites)
            m_socket.SendTo(m_deviceIp, GvcpPort, packet.data(), packet.size());
        auto deadline =
            std::min(overall, std::chrono::steady_clock::now() + std::chrono::milliseconds(m_settings.timeoutMs));
        // Bounded: every pass either returns or consumes one datagram or ends
        // the try at its deadline.
        for (int datagrams = 0; datagrams < 1000; ++datagrams) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // Less than a whole millisecond rounds to 0 and ends the try. A negative value must
            // not reach poll, which would then wait without limit.
            if (left.count() <= 0)
                break;
            uint32_t fromIp = 0;
            uint16_t fromPort = 0;
            const long n = m_socket.ReceiveFrom(answer, sizeof answer, int(left.count()), fromIp, fromPort);
            // A socket error gives up this try only; the next one sends again straight away.
            if (n < 0)
                break;
            if (n == 0)
                continue;
            SGvcpHeader header;
            const uint8_t* data = nullptr;
            size_t size = 0;
            // Anything not from our camera or not the answer to this request
            // (a late answer to an earlier one) is dropped.
            if (fromIp != m_deviceIp || fromPort != GvcpPort || !ParseHeader(answer, size_t(n), header, data, size)
                || header.id != id)
                continue;
            // The camera states in the second 16-bit field how many milliseconds it needs. That
            // time runs from now and replaces the deadline of this try, cut off at the overall
            // one: a demand of 60000 ms under the defaults still ends 5800 ms after the start.
            if (header.command == PendingAck && size >= 4) {
                const uint32_t ms = Get16(data + 2);
                pending = true;
                deadline = std::min(overall, std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
                continue;
            }
            if (header.command != expectedAck)
                continue;
            // Counted before the status is examined: a refusal also proves that the camera is
            // alive, so it raises the counter and ends the silent state like a success.
            m_answers.fetch_add(1);
            m_silent = false;
            if (header.first != StatusSuccess) {
                const std::string text =
                    "The camera at " + IpText(m_deviceIp) + " refused the request: " + StatusText(header.first) + ".";
                // The exception type lets callers tell a lack of access from a bad address and
                // from other failures.
                if (header.first == StatusAccessDenied || header.first == StatusWriteProtect)
                    throw GenICam::AccessException(text);
                if (header.first == StatusInvalidAddress || header.first == StatusBadAlignment)
                    throw GenICam::InvalidArgumentException(text);
                throw GenICam::RuntimeException(text);
            }
            return std::vector<uint8_t>(data, data + size);
        }
    }
    // Reached only when no try got a final answer; pending acknowledges alone do not count. From
    // here on requests other than probes fail at once.
    m_silent = true;
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (pending)
        throw GenICam::TimeoutException("The camera at " + IpText(m_deviceIp)
                                        + " kept a request pending and gave no answer within " + std::to_string(waited)
                                        + " ms.");
    throw GenICam::TimeoutException("The camera at " + IpText(m_deviceIp) + " does not answer.");
}

uint32_t CGvcpChannel::ReadReg(uint32_t address) { return Read(address, false); }

uint32_t CGvcpChannel::ProbeReg(uint32_t address) { return Read(address, true); }

uint32_t CGvcpChannel::Read(uint32_t address, bool probe)
{
    std::vector<uint8_t> payload;
    Put32(payload, address);
    const std::vector<uint8_t> ack = Exchange(ReadRegCmd, ReadRegAck, payload, false, probe);
    // Guards Get32, which needs four bytes, against an answer that reports success but carries
    // less.
    if (ack.size() < 4)
        throw GenICam::RuntimeException("The camera at " + IpText(m_deviceIp) + " sent a short register answer.");
    return Get32(ack.data());
}

void CGvcpChannel::WriteReg(uint32_t address, uint32_t value)
{
    std::vector<uint8_t> payload;
    Put32(payload, address);
    Put32(payload, value);
    Exchange(WriteRegCmd, WriteRegAck, payload, true);
}

// Each block is an exchange of its own and takes the lock anew, so other requests may run in
// between. When a block fails, the exception leaves the blocks before it already in the buffer.
void CGvcpChannel::ReadMem(uint32_t address, void* buffer, size_t length)
{
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < length) {
        const uint32_t chunk = uint32_t(std::min<size_t>(length - done, GvcpMaxMemoryBlock));
        std::vector<uint8_t> payload;
        Put32(payload, address + uint32_t(done));
        Put16(payload, 0);
        Put16(payload, uint16_t(chunk));
        const std::vector<uint8_t> ack = Exchange(ReadMemCmd, ReadMemAck, payload, false);
        // The answer repeats the address in its first four bytes, followed by the data. Comparing
        // it keeps data of another block from landing at this offset.
        if (ack.size() < 4 + size_t(chunk) || Get32(ack.data()) != address + uint32_t(done))
            throw GenICam::RuntimeException("The camera at " + IpText(m_deviceIp)
                                            + " sent a memory answer of the wrong size or address.");
        std::memcpy(out + done, ack.data() + 4, chunk);
        done += chunk;
    }
}

// Not atomic: if a later block throws, the earlier ones have already been written to the camera.
void CGvcpChannel::WriteMem(uint32_t address, const void* buffer, size_t length)
{
    const auto* in = static_cast<const uint8_t*>(buffer);
    size_t done = 0;
    while (done < length) {
        const size_t chunk = std::min<size_t>(length - done, GvcpMaxMemoryBlock);
        std::vector<uint8_t> payload;
        Put32(payload, address + uint32_t(done));
        payload.insert(payload.end(), in + done, in + done + chunk);
        Exchange(WriteMemCmd, WriteMemAck, payload, true);
        done += chunk;
    }
}

void CGvcpChannel::RequestResend(uint16_t streamChannel, uint64_t blockId, uint32_t first, uint32_t last, bool extended)
{
    // Standard ids: 16-bit block id beside the channel; extended ids: the
    // 64-bit block id after the packet ids.
    std::vector<uint8_t> payload;
    Put16(payload, streamChannel);
    // A standard id keeps the low 16 bits, so block 0x12345 is requested as 0x2345. With extended
    // ids this field stays 0, and standard packet ids are limited to 24 bits.
    Put16(payload, extended ? 0 : uint16_t(blockId));
    Put32(payload, extended ? first : first & 0x00FFFFFFu);
    Put32(payload, extended ? last : last & 0x00FFFFFFu);
    if (extended)
        Put64(payload, blockId);
    // No lock: the stream's receive thread must never wait for a request
    // of the control channel in progress.
    const uint16_t id = NextId();
    const std::vector<uint8_t> packet = MakeCommand(PacketResendCmd, extended ? 0x10 : 0, id, payload);
    m_socket.SendTo(m_deviceIp, GvcpPort, packet.data(), packet.size());
}

uint16_t CGvcpChannel::NextId()
{
    // Request id 0 is not used.
    uint16_t id = m_nextId.fetch_add(1);
    // The counter wraps from 65535 to 0; that value is skipped by drawing again. The atomic
    // increment gives concurrent callers different ids without the lock.
    if (id == 0)
        id = m_nextId.fetch_add(1);
    return id;
}

// ---- port -------------------------------------------------------------------------

void CGvcpPort::Read(void* buffer, int64_t address, int64_t length)
{
    // Both values are non-negative below 2^63, so the unsigned sum cannot wrap. An access may end
    // exactly at 2^32, and rounding its end up to a word stays within that bound.
    if (address < 0 || length < 0 || uint64_t(address) + uint64_t(length) > 0x100000000ull)
        throw GenICam::InvalidArgumentException("Register access outside the camera's 32-bit address space.");
    if (length == 0)
        return;
    if (length == 4 && address % 4 == 0) {
        const uint32_t value = m_channel.ReadReg(uint32_t(address));
        // Puts the number back into big-endian bytes, the order the memory path delivers:
        // 0x01020304 becomes 01 02 03 04.
        const uint8_t bytes[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
        std::memcpy(buffer, bytes, 4);
        return;
    }
    // Widens the range to whole words, as ReadMem requires. For 3 bytes at 0x102 the start is
    // 0x100 and the end 0x108, so 8 bytes are read and the copy begins at offset 2.
    const uint64_t start = uint64_t(address) & ~3ull;
    const uint64_t end = (uint64_t(address) + uint64_t(length) + 3) & ~3ull;
    std::vector<uint8_t> words(size_t(end - start));
    m_channel.ReadMem(uint32_t(start), words.data(), words.size());
    std::memcpy(buffer, words.data() + (uint64_t(address) - start), size_t(length));
}

void CGvcpPort::Write(const void* buffer, int64_t address, int64_t length)
{
    if (address < 0 || length < 0 || uint64_t(address) + uint64_t(length) > 0x100000000ull)
        throw GenICam::InvalidArgumentException("Register access outside the camera's 32-bit address space.");
    if (length == 0)
        return;
    const auto* in = static_cast<const uint8_t*>(buffer);
    if (length == 4 && address % 4 == 0) {
        // The caller's bytes are in big-endian register order, so they are decoded into a number
        // before WriteReg packs it again.
        m_channel.WriteReg(uint32_t(address), Get32(in));
        return;
    }
    const uint64_t start = uint64_t(address) & ~3ull;
    const uint64_t end = (uint64_t(address) + uint64_t(length) + 3) & ~3ull;
    std::vector<uint8_t> words(size_t(end - start));
    // The neighbouring bytes in the first and last word must be read first, or the write would set
    // them to zero. An access already on word bounds, such as 8 bytes at 0x100, skips this read.
    if (start != uint64_t(address) || end != uint64_t(address) + uint64_t(length))
        m_channel.ReadMem(uint32_t(start), words.data(), words.size());
    std::memcpy(words.data() + (uint64_t(address) - start), in, size_t(length));
    m_channel.WriteMem(uint32_t(start), words.data(), words.size());
}

} // namespace Zelto::Internal::GigE
