/*
 * Plays the driver side of a V4L2 capture device in user space, with a thread in place of the
 * hardware. Buffer indexes go round in a circle: VIDIOC_QBUF puts one into m_queued, the sensor
 * thread fills that buffer and moves the index to m_done, and VIDIOC_DQBUF hands it back. A write
 * to the owner's eventfd announces each filled buffer. VIDIOC_REQBUFS must come first, as it makes
 * the calling file the owner, and queueing, mapping and streaming are refused to other files.
 * m_mutex guards the queues, the format and the owner; the sensor thread releases it while it
 * draws a frame.
 */
#include "SimNode.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace mipisim {

std::atomic<std::int64_t>& sensorCpuNanoseconds()
{
    // A local static is constructed on first use, so a sensor thread may add to it no matter which
    // source file is initialised first.
    static std::atomic<std::int64_t> total{0};
    return total;
}

namespace {

constexpr std::uint32_t kInterfaceVersionControl = 0x981001;
constexpr std::uint32_t kBusTransferControl = 0x981002;
constexpr std::uint32_t kDeviceInformationControl = 0x981003;
constexpr std::uint32_t kCsiInformationControl = 0x981004;
constexpr std::uint32_t kDeviceInformationMagic = 0x050991B0;
constexpr std::size_t kDeviceInformationSize = 464;
// The layout is a 16-bit address at byte 0, up to 256 data bytes from byte 2, a 16-bit count at
// byte 258 and the operation at byte 260. OpenFile::readAnswer must have this same size, because
// whole payloads are copied to and from it.
constexpr std::size_t kBusPayloadSize = 262;
constexpr std::uint16_t kPreviewMaxFps = 0x2020;

// The clock belongs to the calling thread, so only differences between two readings taken on the
// same thread mean anything.
std::int64_t threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int fail(int error)
{
    errno = error;
    return -1;
}

// Copies at most 64 bytes and writes no terminator. The text fields of the device record start 65
// bytes apart (8, 73, 138 and so on), so in a record zeroed beforehand even a cut text ends in a
// zero byte. The record must be cleared before the first call.
void putText(std::uint8_t* record, std::size_t offset, const std::string& text)
{
    std::memcpy(record + offset, text.data(), std::min<std::size_t>(64, text.size()));
}

// Rounds up to whole pages: with 4096-byte pages, 5000 gives (5000 + 4095) / 4096 = 2 pages, or
// 8192, while 8192 stays as it is.
std::size_t pageRound(std::size_t size)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

// UYVY of eight colour bars (white, yellow, cyan, green, magenta, red, blue, black).
constexpr std::uint8_t kBars[8][3] = {{235, 128, 128}, {210, 16, 146}, {170, 166, 16}, {145, 54, 34},
                                      {106, 202, 222}, {81, 90, 240},  {41, 240, 110}, {16, 128, 128}};

} // namespace

// The module is built before the format is set, because the largest image comes from its model. A
// foreign node keeps m_hardware null and uses a fixed size, so code shared by both kinds must test
// the pointer.
SimNode::SimNode(const NodeConfig& config) : m_config(config)
{
    if (!m_config.foreign) {
        m_hardware = std::make_unique<ModuleHardware>(m_config);
        const Ap1302ModelInfo& model = m_hardware->isp().model();
        m_sensorWidth = model.sensorWidth;
        m_sensorHeight = model.sensorHeight;
    } else {
        m_sensorWidth = 1280;
        m_sensorHeight = 720;
    }
    m_width = m_sensorWidth;
    m_height = m_sensorHeight;
    m_pixelFormat = V4L2_PIX_FMT_UYVY;
    // Processes naming the same folder stand for programs on one board; each
    // other process is a board of its own, whose opens meet only each other.
    const char* shared = std::getenv("MIPISIM_SHARED");
    // A variable that is set but empty counts as unset.
    if (shared && *shared) {
        ::mkdir(shared, 0700); // the first program on the board makes it
        m_lockPath = std::string(shared) + "/" + m_config.name + ".lock";
    } else {
        // The anonymous file has no name in any folder, but opening its /proc/self/fd path still
        // gives a new open file description each time, which flock needs to tell two opens apart.
        // The descriptor must stay open as long as the path is in use, so only the destructor
        // closes it. If creation fails, the path stays empty and lock() answers ENOLCK.
        m_lockMemfd = ::memfd_create("mipisim-lock", MFD_CLOEXEC);
        if (m_lockMemfd >= 0)
            m_lockPath = "/proc/self/fd/" + std::to_string(m_lockMemfd);
    }
}

// The sensor thread writes into the buffer mapping, so it is joined before the mapping is removed.
SimNode::~SimNode()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    stopStreaming(lock);
    freeBuffersLocked();
    lock.unlock();
    if (m_lockMemfd >= 0)
        ::close(m_lockMemfd);
}

int SimNode::lock(OpenFile& file, int operation)
{
    if (m_vanished) {
        ++m_callsAfterVanishing;
        return fail(ENODEV);
    }
    {
        // Held while the descriptor is opened, so that two threads making the first flock on one
        // file do not each open the lock file.
        std::lock_guard<std::mutex> guard(m_mutex);
        if (file.lockFd < 0) {
            if (m_lockPath.empty())
                return fail(ENOLCK);
            // Every open gets an open file description of its own, so that
            // locks of two opens conflict as they do on the device node.
            file.lockFd = ::open(m_lockPath.c_str(), O_RDWR | O_CREAT | (file.closeOnExec ? O_CLOEXEC : 0), 0600);
            if (file.lockFd < 0)
                return -1;
        }
    }
    // Outside the node's lock: a blocking flock waits for another open.
    return ::flock(file.lockFd, operation);
}

// Makes the owner's descriptor readable. The caller holds m_mutex, which keeps m_owner from
// changing between the test and the write.
void SimNode::signalLocked()
{
    if (m_owner) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_owner->fd, &one, sizeof one);
    }
}

// Called when m_done has become empty, so that poll stops reporting a frame that is no longer
// there.
void SimNode::drainLocked()
{
    // An unplugged node's descriptor stays ready: a consumer that took the
    // last frame before the unplug must still wake for the calls that fail.
    if (m_owner && !m_vanished) {
        std::uint64_t value = 0;
        [[maybe_unused]] const ssize_t n = ::read(m_owner->fd, &value, sizeof value);
    }
}

// Returns the node to the state before VIDIOC_REQBUFS and also cleans up after a half-finished
// request, as each resource is tested first. The sensor thread must not be running. Mappings that
// the program made itself stay valid until it unmaps them, since they hold the memfd's memory on
// their own.
void SimNode::freeBuffersLocked()
{
    if (m_memory)
        ::munmap(m_memory, m_memorySize);
    if (m_memfd >= 0)
        ::close(m_memfd);
    m_memory = nullptr;
    m_memorySize = 0;
    m_memfd = -1;
    m_buffers.clear();
    m_queued.clear();
    m_done.clear();
    // Must come before the owner is cleared, because the eventfd is reached through m_owner.
    drainLocked();
    m_owner = nullptr;
}

// Ends the stream and waits for the sensor thread. Expects the lock held and returns with it held,
// but gives it up in between. Frames filled but not yet dequeued are dropped, and all buffers go
// back to the program.
void SimNode::stopStreaming(std::unique_lock<std::mutex>& lock)
{
    if (!m_streaming)
        return;
    m_streaming = false;
    m_stop = true;
    m_wake.notify_all();
    // The thread is moved out under the lock, which leaves m_sensor empty for the next start. The
    // join has to happen unlocked: the sensor needs m_mutex to see m_stop and to finish a frame it
    // is drawing, so joining with the lock held would deadlock.
    std::thread sensor = std::move(m_sensor);
    lock.unlock();
    if (sensor.joinable())
        sensor.join();
    lock.lock();
    m_stop = false;
    for (Buffer& buffer : m_buffers)
        buffer.queued = false;
    m_queued.clear();
    m_done.clear();
    drainLocked();
}

// Closing a file that does not own the buffers leaves another file's stream untouched.
void SimNode::closing(OpenFile& file)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_owner != &file)
        return;
    stopStreaming(lock);
    freeBuffersLocked();
}

int SimNode::ioctl(OpenFile& file, unsigned long request, void* argument)
{
    if (m_vanished) {
        ++m_callsAfterVanishing;
        return fail(ENODEV);
    }
    if (!argument && request != VIDIOC_STREAMON && request != VIDIOC_STREAMOFF)
        return fail(EFAULT);
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto* cap = static_cast<v4l2_capability*>(argument);
        std::memset(cap, 0, sizeof *cap);
        std::snprintf(reinterpret_cast<char*>(cap->driver), sizeof cap->driver, "%s",
                      m_config.foreign ? "other-capture" : "vardek-klix");
        std::snprintf(reinterpret_cast<char*>(cap->card), sizeof cap->card, "%s",
                      m_config.foreign ? "Some other camera" : m_config.model.c_str());
        std::snprintf(reinterpret_cast<char*>(cap->bus_info), sizeof cap->bus_info, "platform:%s",
                      m_config.name.c_str());
        cap->version = 0x00060100;
        cap->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        cap->capabilities = cap->device_caps | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_G_FMT:
    case VIDIOC_S_FMT:
    case VIDIOC_TRY_FMT: {
        auto* format = static_cast<v4l2_format*>(argument);
        if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        std::lock_guard<std::mutex> lock(m_mutex);
        std::uint32_t width = m_width, height = m_height, pixelFormat = m_pixelFormat;
        if (request != VIDIOC_G_FMT) {
            // Buffer size, stride and pattern row are computed from the format in
            // requestBuffers(), so the format must not change while buffers exist. VIDIOC_TRY_FMT
            // stores nothing and is therefore allowed at any time.
            if (request == VIDIOC_S_FMT && (m_streaming || !m_buffers.empty()))
                return fail(EBUSY);
            // Two neighbouring pixels share their colour samples, so the width is made even: 641
            // becomes 640. Sizes out of range are moved to the nearest limit instead of being
            // refused, and any pixel format but YUYV becomes UYVY.
            width = std::clamp<std::uint32_t>(format->fmt.pix.width & ~1u, 16, m_sensorWidth);
            height = std::clamp<std::uint32_t>(format->fmt.pix.height, 16, m_sensorHeight);
            pixelFormat = format->fmt.pix.pixelformat == V4L2_PIX_FMT_YUYV ? V4L2_PIX_FMT_YUYV : V4L2_PIX_FMT_UYVY;
            if (request == VIDIOC_S_FMT && m_config.formatFault == NodeConfig::FormatFault::Size)
                width = std::max<std::uint32_t>(16, width / 2 & ~1u);
            if (request == VIDIOC_S_FMT && m_config.formatFault == NodeConfig::FormatFault::PixelFormat)
                pixelFormat = pixelFormat == V4L2_PIX_FMT_YUYV ? V4L2_PIX_FMT_UYVY : V4L2_PIX_FMT_YUYV;
            if (request == VIDIOC_S_FMT) {
                m_width = width;
                m_height = height;
                m_pixelFormat = pixelFormat;
            }
        }
        // Clears the caller's structure only now, after the requested values have been read from
        // it.
        std::memset(&format->fmt.pix, 0, sizeof format->fmt.pix);
        format->fmt.pix.width = width;
        format->fmt.pix.height = height;
        format->fmt.pix.pixelformat = pixelFormat;
        format->fmt.pix.field = V4L2_FIELD_NONE;
        format->fmt.pix.bytesperline = width * 2;
        format->fmt.pix.sizeimage = width * 2 * height;
        format->fmt.pix.colorspace = V4L2_COLORSPACE_JPEG;
        // The last two faults falsify only the answer; the stored format and the real row layout
        // stay at two bytes a pixel.
        if (request == VIDIOC_S_FMT && m_config.formatFault == NodeConfig::FormatFault::Line)
            format->fmt.pix.bytesperline = width;
        if (request == VIDIOC_S_FMT && m_config.formatFault == NodeConfig::FormatFault::NoSize)
            format->fmt.pix.sizeimage = 0;
        return 0;
    }
    case VIDIOC_REQBUFS:
        return requestBuffers(file, argument);
    case VIDIOC_QUERYBUF:
    case VIDIOC_QBUF:
    case VIDIOC_DQBUF: {
        auto* buffer = static_cast<v4l2_buffer*>(argument);
        if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->memory != V4L2_MEMORY_MMAP)
            return fail(EINVAL);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_owner != &file)
            return fail(EBUSY);
        std::uint32_t index = buffer->index;
        if (request == VIDIOC_DQBUF) {
            // Never waits, whatever the node's mode: an empty queue gives EAGAIN. It is tested
            // before the simulated errors, so those appear only when a frame is ready.
            if (m_done.empty())
                return fail(EAGAIN);
            // With eio=3, three frames are dequeued, the next attempt fails, and m_dequeueFailed
            // lets the one after it return the fourth frame. m_framesDequeued does not grow on
            // failure, which is also why the stuck error below persists once reached.
            if (m_config.eioAfter && !m_dequeueFailed && m_framesDequeued == m_config.eioAfter) {
                m_dequeueFailed = true;
                ++m_failedDequeues;
                return fail(EIO);
            }
            if (m_config.eioStuckAfter && m_framesDequeued >= m_config.eioStuckAfter) {
                ++m_failedDequeues;
                return fail(EIO);
            }
            ++m_framesDequeued;
            index = m_done.front();
            m_done.pop_front();
            // While further frames wait, the descriptor has to stay readable.
            if (m_done.empty())
                drainLocked();
        } else if (index >= m_buffers.size()) {
            return fail(EINVAL);
        }
        Buffer& state = m_buffers[index];
        if (request == VIDIOC_QBUF) {
            // The flag stays set from VIDIOC_QBUF until the buffer is dequeued, also while the
            // sensor fills it and while it waits in m_done. A buffer therefore cannot enter the
            // circle twice.
            if (state.queued)
                return fail(EINVAL);
            state.queued = true;
            m_queued.push_back(index);
            m_wake.notify_all();
        }
        const std::uint32_t frameSize = m_width * 2 * m_height;
        // The structure is the caller's and is rebuilt from scratch; the index was saved above,
        // and for a dequeue it is the node's choice, not the caller's.
        std::memset(buffer, 0, sizeof *buffer);
        buffer->index = index;
        buffer->type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer->memory = V4L2_MEMORY_MMAP;
        buffer->length = frameSize;
        buffer->m.offset = static_cast<std::uint32_t>(state.offset);
        buffer->field = V4L2_FIELD_NONE;
        if (request == VIDIOC_DQBUF) {
            state.queued = false;
            buffer->bytesused = state.bytesUsed;
            buffer->sequence = state.sequence;
            buffer->flags = state.flags;
            buffer->timestamp.tv_sec = state.timestampUs / 1000000;
            buffer->timestamp.tv_usec = state.timestampUs % 1000000;
        } else {
            buffer->bytesused = frameSize;
            buffer->flags = state.queued ? V4L2_BUF_FLAG_QUEUED : 0;
        }
        return 0;
    }
    case VIDIOC_STREAMON:
    case VIDIOC_STREAMOFF: {
        if (argument && *static_cast<int*>(argument) != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        std::unique_lock<std::mutex> lock(m_mutex);
        // EBUSY means that another file holds the buffers, EINVAL that none have been requested.
        if (m_owner != &file)
            return fail(m_owner ? EBUSY : EINVAL);
        if (request == VIDIOC_STREAMOFF) {
            stopStreaming(lock);
            return 0;
        }
        if (m_streaming)
            return 0;
        // The fault options count frames within one stream, so their counters start again here. A
        // repeated VIDIOC_STREAMON returned above and does not disturb them.
        m_framesFilled = m_framesDequeued = 0;
        m_sequence = m_config.firstSequence;
        m_dequeueFailed = false;
        m_streaming = true;
        m_stop = false;
        // The new thread first waits for m_mutex, which is still held here, so it sees the state
        // set above in full.
        m_sensor = std::thread([this] { sensorLoop(); });
        return 0;
    }
    case VIDIOC_G_EXT_CTRLS:
    case VIDIOC_S_EXT_CTRLS:
        return privateControl(file, request == VIDIOC_S_EXT_CTRLS, argument);
    default:
        return fail(ENOTTY);
    }
}

// Replaces the caller's buffers. The count may be lowered to the configured limit and is reported
// back; a count of 0 only frees the buffers and gives up ownership.
int SimNode::requestBuffers(OpenFile& file, void* argument)
{
    auto* request = static_cast<v4l2_requestbuffers*>(argument);
    if (request->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || request->memory != V4L2_MEMORY_MMAP)
        return fail(EINVAL);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_owner && m_owner != &file)
        return fail(EBUSY);
    if (m_streaming)
        return fail(EBUSY);
    freeBuffersLocked();
    const std::uint32_t count = std::min(request->count, m_config.maxBuffers);
    request->count = count;
    if (count == 0)
        return 0;
    // Mapping offsets must be multiples of the page size, so each buffer starts on a page of its
    // own.
    m_bufferStride = pageRound(std::size_t(m_width) * 2 * m_height);
    m_memorySize = m_bufferStride * count;
    m_memfd = ::memfd_create("mipisim-buffers", MFD_CLOEXEC);
    if (m_memfd < 0 || ::ftruncate(m_memfd, static_cast<off_t>(m_memorySize)) != 0) {
        // Saved first, because the cleanup makes system calls that may change errno.
        const int error = errno;
        freeBuffersLocked();
        return fail(error == 0 ? ENOMEM : error);
    }
    void* memory = ::mmap(nullptr, m_memorySize, PROT_READ | PROT_WRITE, MAP_SHARED, m_memfd, 0);
    if (memory == MAP_FAILED) {
        const int error = errno;
        freeBuffersLocked();
        return fail(error);
    }
    // Set only after success, so that freeBuffersLocked() never unmaps MAP_FAILED.
    m_memory = static_cast<std::uint8_t*>(memory);
    m_buffers.resize(count);
    for (std::uint32_t i = 0; i < count; ++i)
        m_buffers[i].offset = i * m_bufferStride;
    m_owner = &file;
    m_sequence = m_config.firstSequence;
    // One row of the pattern, twice as wide as the image, so that any shift
    // of it is one contiguous copy.
    m_patternRow.resize(std::size_t(m_width) * 4);
    // Each step writes two pixels as U, Y, V, Y from a bar stored as Y, U, V. At width 1280 a bar
    // is 160 pixels wide: pair 160 is x = 320, and 320 * 8 / 1280 = 2 selects cyan. From pair 640
    // on, x starts again at 0 and the row repeats.
    for (std::uint32_t pair = 0; pair < m_width; ++pair) {
        const std::uint32_t x = (pair * 2) % m_width;
        const auto& bar = kBars[(x * 8) / m_width];
        std::uint8_t* p = &m_patternRow[std::size_t(pair) * 4];
        p[0] = bar[1];
        p[1] = bar[0];
        p[2] = bar[2];
        p[3] = bar[0];
    }
    return 0;
}

void* SimNode::mmap(OpenFile& file, void* address, std::size_t length, int protection, int flags, off_t offset)
{
    if (m_vanished) {
        ++m_callsAfterVanishing;
        errno = ENODEV;
        return MAP_FAILED;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The offset is the one reported by VIDIOC_QUERYBUF. The program maps the same memfd as the
    // node, so with MAP_SHARED it sees what the sensor writes without a copy.
    if (m_owner != &file || m_memfd < 0 || offset < 0 || static_cast<std::size_t>(offset) + length > m_memorySize) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    return ::mmap(address, length, protection, flags, m_memfd, offset);
}

int SimNode::privateControl(OpenFile& file, bool set, void* argument)
{
    auto* controls = static_cast<v4l2_ext_controls*>(argument);
    if (m_config.foreign)
        return fail(EINVAL);
    // Exactly one control is handled per call. Foreign nodes have left above, so m_hardware is not
    // null from here on.
    if (controls->count != 1 || !controls->controls)
        return fail(EINVAL);
    v4l2_ext_control& control = controls->controls[0];
    switch (control.id) {
    case kInterfaceVersionControl:
        if (set)
            return fail(EACCES);
        // The major number goes into the upper 16 bits: version 2.1 becomes 0x00020001.
        control.value = static_cast<std::int32_t>((std::uint32_t(m_config.versionMajor) << 16) | m_config.versionMinor);
        return 0;
    case kDeviceInformationControl: {
        if (set)
            return fail(EACCES);
        if (control.size < kDeviceInformationSize || !control.ptr)
            return fail(ENOSPC);
        auto* record = static_cast<std::uint8_t*>(control.ptr);
        std::memset(record, 0, kDeviceInformationSize);
        const std::uint32_t magic = m_config.badMagic ? 0x12345678u : kDeviceInformationMagic;
        const std::uint32_t gencp = 0x00010000;
        std::memcpy(record + 0, &magic, 4);
        std::memcpy(record + 4, &gencp, 4);
        putText(record, 8, m_config.manufacturer);
        putText(record, 73, m_config.model);
        putText(record, 138, "Klix");
        putText(record, 203, "1.0.0");
        putText(record, 268, "Klix MIPI camera module");
        putText(record, 333, m_config.serial);
        putText(record, 398, m_config.userName);
        return 0;
    }
    case kCsiInformationControl: {
        if (set || m_config.noCsi)
            return fail(EINVAL);
        if (control.size < 16 || !control.ptr)
            return fail(ENOSPC);
        auto* record = static_cast<std::uint8_t*>(control.ptr);
        std::memset(record, 0, 16);
        std::memcpy(record, &m_config.linkFrequency, 8);
        record[8] = static_cast<std::uint8_t>(m_config.lanes);
        // All four lane entries are filled, whatever lane count stands in byte 8.
        for (unsigned lane = 0; lane < 4; ++lane)
            record[9 + lane] = static_cast<std::uint8_t>(lane);
        return 0;
    }
    case kBusTransferControl: {
        if (control.size != kBusPayloadSize || !control.ptr)
            return fail(EINVAL);
        auto* payload = static_cast<std::uint8_t*>(control.ptr);
        // A bus read takes two calls: setting the control with operation 1 performs the read and
        // keeps the answer in the open file, and getting the control then fetches it. Each answer
        // is delivered once; a further get gives ENODATA. Keeping it per file stops two programs
        // from taking each other's answers.
        if (!set) {
            if (!file.readPending)
                return fail(ENODATA);
            std::memcpy(payload, file.readAnswer, kBusPayloadSize);
            file.readPending = false;
            return 0;
        }
        std::uint16_t address = 0, count = 0;
        std::memcpy(&address, payload, 2);
        std::memcpy(&count, payload + 258, 2);
        const std::uint8_t operation = payload[260];
        // The data area ends at byte 258, where the count begins, so a larger count would run over
        // it.
        if (count > 256 || (operation != 1 && operation != 2))
            return fail(EINVAL);
        if (operation == 2) {
            const int error = m_hardware->write(address, payload + 2, count);
            return error ? fail(error) : 0;
        }
        std::memset(file.readAnswer, 0, kBusPayloadSize);
        std::memcpy(file.readAnswer, &address, 2);
        const int error = m_hardware->read(address, file.readAnswer + 2, count);
        if (error)
            return fail(error);
        std::memcpy(file.readAnswer + 258, &count, 2);
        file.readAnswer[260] = 1;
        file.readPending = true;
        return 0;
    }
    default:
        return fail(EINVAL);
    }
}

void SimNode::fill(std::uint8_t* memory, std::uint64_t frame)
{
    // The bars scroll by eight pixels a frame.
    const std::size_t shift = (frame * 8) % m_width;
    const std::size_t rowBytes = std::size_t(m_width) * 2;
    for (std::uint32_t y = 0; y < m_height; ++y)
        std::memcpy(memory + y * rowBytes, m_patternRow.data() + shift * 2, rowBytes);
}

// Runs from VIDIOC_STREAMON until m_stop or the simulated unplug. With a frame rate it keeps to a
// clock and loses frames that find no buffer; with fps=0 it waits for buffers instead.
void SimNode::sensorLoop()
{
    using Clock = std::chrono::steady_clock;
    // The sensor's rate, or the AP1302's frame-rate limit (PREVIEW_MAX_FPS,
    // unsigned 8.8 fixed point) when that is lower; read for every frame, as
    // the limit changes while streaming.
    const auto framePeriod = [this] {
        if (m_config.fps <= 0)
            return Clock::duration::zero();
        double fps = m_config.fps;
        if (m_hardware && m_hardware->isp().firmwareRunning()) {
            // A register value of 0x1E00 is 7680 / 256 = 30 frames per second, so a 100 fps sensor
            // slows to a period of 33.3 ms. A limit of 0 is ignored.
            const double limit = m_hardware->isp().peek16(kPreviewMaxFps) / 256.0;
            if (limit > 0)
                fps = std::min(fps, limit);
        }
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    };
    auto next = Clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    std::uint64_t frame = 0;
    std::int64_t firstStamp = -1; // the first frame's clock reading, microseconds
    std::int64_t cpu = threadCpuNs();
    while (!m_stop) {
        const auto period = framePeriod();
        if (period.count() > 0) {
            // Counted from the previous deadline, not from now, so that the time spent on drawing
            // does not add up to a slower rate. Queueing a buffer wakes the wait, but its
            // condition lets only a stop end it early.
            next += period;
            if (m_wake.wait_until(lock, next, [this] { return m_stop; }))
                break;
            const auto now = Clock::now();
            if (now > next + 4 * period)
                next = now; // fell far behind: no burst of catch-up frames
        } else {
            m_wake.wait(lock, [this] { return m_stop || !m_queued.empty(); });
            if (m_stop)
                break;
        }
        // The AP1302 sends frames only while its firmware runs and it is not stalled.
        if (m_hardware && (!m_hardware->isp().firmwareRunning() || m_hardware->isp().stalled())) {
            // With no period and a buffer queued, nothing else in the loop would wait. This pause
            // prevents a busy loop and releases m_mutex, without which VIDIOC_STREAMOFF could not
            // get in.
            if (period.count() == 0)
                m_wake.wait_for(lock, std::chrono::milliseconds(1), [this] { return m_stop; });
            continue;
        }
        if (m_config.vanishAfter && m_framesFilled >= m_config.vanishAfter) {
            // Unplugged: the sensor stops, the streaming descriptor stays
            // ready (as poll reports an error) and every call fails. The
            // sensor's last write to the descriptor comes before the node
            // reads as gone: a consumer hears of it only from a call that
            // fails, and may then close the descriptor at once, which the
            // sensor no longer touches.
            signalLocked();
            m_vanished = true;
            break;
        }
        // Both numbers advance even when the frame is lost, so a program sees the loss as a gap:
        // after sequence 4 and two lost frames comes 7. The fault options count m_framesFilled
        // instead, which leaves lost frames out.
        ++frame;
        const std::uint32_t sequence = m_sequence++;
        if (m_queued.empty())
            continue; // no buffer: the frame is lost
        const std::uint32_t index = m_queued.front();
        m_queued.pop_front();
        std::uint8_t* memory = m_memory + m_buffers[index].offset;
        lock.unlock(); // buffers cannot go away while streaming
        fill(memory, frame);
        const std::int64_t cpuNow = threadCpuNs();
        sensorCpuNanoseconds() += cpuNow - cpu;
        cpu = cpuNow;
        const auto stamp = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch());
        if (firstStamp < 0)
            firstStamp = stamp.count();
        lock.lock();
        Buffer& buffer = m_buffers[index];
        // Starts at 1, so a fault option of 0 matches no frame. Short and long frames differ only
        // in the reported size; the image drawn is always complete.
        const std::uint64_t filled = ++m_framesFilled;
        const std::uint32_t frameSize = m_width * 2 * m_height;
        buffer.bytesUsed = filled == m_config.shortFrame ? frameSize / 2
            : filled == m_config.longFrame               ? frameSize + 4096
                                                         : frameSize;
        buffer.sequence = sequence;
        buffer.flags = filled == m_config.errorFrame ? V4L2_BUF_FLAG_ERROR : 0;
        // From a configured start on, as the clock runs (a timeval's seconds
        // are 64-bit: the sum is kept within them).
        const std::int64_t elapsed = stamp.count() - firstStamp;
        // With timestamp=1000000, a frame stamped 10000 microseconds after the first gets 1010000.
        // Comparing with INT64_MAX - elapsed avoids an overflow in the test itself.
        buffer.timestampUs = m_config.firstTimestampUs < 0    ? stamp.count()
            : m_config.firstTimestampUs > INT64_MAX - elapsed ? INT64_MAX
                                                              : m_config.firstTimestampUs + elapsed;
        // Queue entry and signal happen under one lock, so a program woken by poll finds the frame
        // in m_done.
        m_done.push_back(index);
        signalLocked();
    }
}

} // namespace mipisim
