#pragma once
// One simulated capture node: the V4L2 capture interface of the camera
// module's kernel driver (capability, format, memory-mapped buffers in a
// memfd, streaming), its four private controls, and the sensor thread that
// fills queued buffers with a moving UYVY pattern while the AP1302 streams.
#include "ModuleHardware.h"
#include "SimConfig.h"

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mipisim {

// CPU time the sensor threads of every node spent producing frames.
std::atomic<std::int64_t>& sensorCpuNanoseconds();

class SimNode;

// One open file description of a node. Its descriptor is a real eventfd,
// readable while a filled buffer waits to be dequeued, so select and poll
// work on it unchanged.
struct OpenFile
{
    int fd = -1;
    std::shared_ptr<SimNode> node;
    // The answer of the last bus read request, fetched by the next control read.
    bool readPending = false;
    std::uint8_t readAnswer[262] = {};
    // A real descriptor of the node's lock file, opened by the first flock;
    // like the node's own descriptor, it is kept across exec unless the node
    // was opened with O_CLOEXEC.
    int lockFd = -1;
    bool closeOnExec = false;
};

class SimNode
{
public:
    explicit SimNode(const NodeConfig& config);
    ~SimNode();
    SimNode(const SimNode&) = delete;
    SimNode& operator=(const SimNode&) = delete;

    const NodeConfig& config() const { return m_config; }
    // The camera module; null for a node of another driver.
    ModuleHardware* hardware() { return m_hardware.get(); }

    // The node's part of ioctl and mmap; -1 with errno set on failure.
    int ioctl(OpenFile& file, unsigned long request, void* argument);
    void* mmap(OpenFile& file, void* address, std::size_t length, int protection, int flags, off_t offset);
    // The file is being closed: a stream it owns stops and its buffers go.
    void closing(OpenFile& file);
    // flock on the file: as on a device node, the lock belongs to the open
    // file and conflicts with every other open of the node, in this process
    // and in the others that share MIPISIM_SHARED with it.
    int lock(OpenFile& file, int operation);

    // The node is gone (the simulated unplug of the option vanish).
    bool vanished() const { return m_vanished; }
    // How many calls were answered with ENODEV since the node vanished.
    std::uint64_t callsAfterVanishing() const { return m_callsAfterVanishing; }
    // How many dequeues were answered with a simulated EIO.
    std::uint64_t failedDequeues() const { return m_failedDequeues; }

private:
    struct Buffer
    {
        std::size_t offset = 0;
        std::uint32_t bytesUsed = 0;
        std::uint32_t sequence = 0;
        std::uint32_t flags = 0;
        std::int64_t timestampUs = 0;
        bool queued = false;
    };

    int privateControl(OpenFile& file, bool set, void* argument);
    int requestBuffers(OpenFile& file, void* argument);
    void freeBuffersLocked();
    void stopStreaming(std::unique_lock<std::mutex>& lock);
    void sensorLoop();
    void fill(std::uint8_t* memory, std::uint64_t frame);
    void signalLocked();
    void drainLocked();

    const NodeConfig m_config;
    std::unique_ptr<ModuleHardware> m_hardware;
    // The file every open of the node locks through: in the folder that
    // MIPISIM_SHARED names, else a file of this process alone.
    std::string m_lockPath;
    int m_lockMemfd = -1;
    std::uint32_t m_sensorWidth = 0, m_sensorHeight = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::uint32_t m_width = 0, m_height = 0, m_pixelFormat = 0;
    OpenFile* m_owner = nullptr; // the file that requested the buffers
    int m_memfd = -1;
    std::size_t m_bufferStride = 0;
    std::uint8_t* m_memory = nullptr; // the node's own mapping of every buffer
    std::size_t m_memorySize = 0;
    std::vector<Buffer> m_buffers;
    std::deque<std::uint32_t> m_queued;
    std::deque<std::uint32_t> m_done;
    bool m_streaming = false;
    bool m_stop = false;
    std::thread m_sensor;
    std::uint32_t m_sequence = 0;
    // The simulated faults' counts of this stream.
    std::uint64_t m_framesFilled = 0;
    std::uint64_t m_framesDequeued = 0;
    bool m_dequeueFailed = false;
    std::atomic<bool> m_vanished{false};
    std::atomic<std::uint64_t> m_callsAfterVanishing{0};
    std::atomic<std::uint64_t> m_failedDequeues{0};
    std::vector<std::uint8_t> m_patternRow;
};

} // namespace mipisim
