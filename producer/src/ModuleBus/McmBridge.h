#pragma once
// The byte transport to the camera module's bus: each transfer travels
// through the kernel driver's private bus-transfer control of the capture
// node, at most 256 bytes at a time.
#include <cstddef>
#include <cstdint>
#include <mutex>

class IMcmBridge
{
public:
    virtual ~IMcmBridge() = default;
    virtual void write(std::uint16_t address, const std::uint8_t* data, std::size_t count) = 0;
    virtual void read(std::uint16_t address, std::uint8_t* destination, std::size_t count) = 0;
    // Callers hold the lock around one logical transfer; it is not recursive.
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

class VardekCameraDriverBridge final : public IMcmBridge
{
public:
    static constexpr std::uint32_t kBusTransferControl = 0x981002;
    static constexpr std::size_t kMaxTransfer = 256;

    VardekCameraDriverBridge() = default;
    ~VardekCameraDriverBridge() override;
    VardekCameraDriverBridge(const VardekCameraDriverBridge&) = delete;
    VardekCameraDriverBridge& operator=(const VardekCameraDriverBridge&) = delete;

    // Takes ownership of the capture node's descriptor.
    void setDescriptor(int descriptor) { m_descriptor = descriptor; }
    int descriptor() const { return m_descriptor; }

    void write(std::uint16_t address, const std::uint8_t* data, std::size_t count) override;
    void read(std::uint16_t address, std::uint8_t* destination, std::size_t count) override;
    void lock() override { m_lock.lock(); }
    void unlock() override { m_lock.unlock(); }

private:
    int m_descriptor = -1;
    std::mutex m_lock;
};
