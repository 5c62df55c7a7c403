/*
 * Streams frames from a V4L2 capture node into buffers the consumer registers. The calls run
 * openDevice, prepareCapturing, startCapturing, finishCapturing, closeDevice. Queued consumer
 * buffers wait in m_inQueue; the capture thread dequeues a memory-mapped driver buffer, copies it
 * into the front entry, appends a GrabResult to m_outputList and notifies the callback, and
 * retrieveBuffer hands the results out in that order. The recursive mutex comes from outside and
 * guards the queues and the state shared with the thread, which releases it while waiting and
 * copying. Status 0 means success.
 */
#include "StreamGrabber.h"

#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/stat.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace V4lX {

namespace {

// The first character lands in the lowest byte: 'B', 'A', '8', '1' gives 0x31384142. The step
// through uint8_t keeps a negative char from spreading its sign into the upper bytes.
constexpr std::uint32_t fourcc(char a, char b, char c, char d)
{
    return std::uint32_t(std::uint8_t(a)) | (std::uint32_t(std::uint8_t(b)) << 8)
        | (std::uint32_t(std::uint8_t(c)) << 16) | (std::uint32_t(std::uint8_t(d)) << 24);
}

// The V4L2 code of a PFNC pixel format; 0 when there is none.
std::uint32_t v4l2Format(std::uint32_t pfnc)
{
    // Some pairs of PFNC values share one V4L2 code, so the driver cannot tell them apart; results
    // therefore report the PFNC value that was set, not one derived from the driver.
    switch (pfnc) {
    case 17301505:
    case 17301512:
        return fourcc('B', 'A', '8', '1');
    case 17432646:
        return fourcc('Y', '1', '0', 'B');
    case 17432662:
        return fourcc('p', 'B', 'A', 'A');
    case 17563719:
    case 17563735:
        return fourcc('p', 'B', 'C', 'C');
    case 17825795:
    case 17825804:
        return fourcc('B', 'G', '1', '0');
    case 17825797:
    case 17825808:
        return fourcc('B', 'G', '1', '2');
    case 17825799:
    case 17825838:
        return fourcc('B', 'Y', 'R', '2');
    case 34603039:
        return fourcc('U', 'Y', 'V', 'Y');
    case 34603058:
        return fourcc('Y', 'U', 'Y', 'V');
    case 35127316:
        return fourcc('R', 'G', 'B', '3');
    default:
        return 0;
    }
}

// Takes at most one byte, the signal of an earlier stop, out of the pipe. A read interrupted by a
// signal is repeated; another failure ends the attempt.
void readStopByte(PipePair* pipe)
{
    if (!pipe)
        return;
    char byte;
    while (::read(pipe->readFd, &byte, 1) < 0 && errno == EINTR) {
    }
}

// Dequeues that may fail in a row before the driver counts as stuck in an
// error state: a one-off failure costs one pass of the capture loop, but a
// driver that fails every dequeue while its node reads as ready would keep
// the loop spinning.
constexpr unsigned kDequeueFailureLimit = 100;

} // namespace

#define GRAB_TRACE(level, ...) V4LX_TRACE(TraceGrabber, level, __VA_ARGS__)

// Each GrabBuffer owns one mapping, and dropping the last shared_ptr to it unmaps the memory.
GrabBuffer::~GrabBuffer()
{
    if (munmap(m_start, m_length) != 0)
        GRAB_TRACE(2, "Failed to unmap buffer (%d %s)", errno, std::strerror(errno));
}

// The mutex is borrowed: it must not be null and has to outlive the grabber.
StreamGrabber::StreamGrabber(std::recursive_mutex* lock) : m_stopPipe(CreatePipePair()), m_lock(lock) {}

StreamGrabber::~StreamGrabber()
{
    // Closing joins a running capture thread, which still uses the stop pipe and the mapped
    // buffers, so both are released after it.
    if (m_descriptor != -1)
        closeDevice();
    ClosePipePair(m_stopPipe);
    m_grabBuffers.clear();
}

void StreamGrabber::setWidth(std::uint32_t width)
{
    m_width = width;
    GRAB_TRACE(5, "%s: width=%u", "setWidth", width);
}
void StreamGrabber::setHeight(std::uint32_t height)
{
    m_height = height;
    GRAB_TRACE(5, "%s: height=%u", "setHeight", height);
}
// The offsets are not sent to the driver here; they only travel along in each GrabResult.
void StreamGrabber::setOffsetX(std::uint32_t offset)
{
    m_offsetX = offset;
    GRAB_TRACE(5, "%s: offsetX=%u", "setOffsetX", offset);
}
void StreamGrabber::setOffsetY(std::uint32_t offset)
{
    m_offsetY = offset;
    GRAB_TRACE(5, "%s: offsetY=%u", "setOffsetY", offset);
}
void StreamGrabber::setPixelFormat(std::uint32_t pfnc)
{
    m_pixelFormat = pfnc;
    GRAB_TRACE(5, "%s: pixelFormatPfncValue=0x%08x", "setPixelFormat", pfnc);
}
void StreamGrabber::setPayloadSize(std::size_t size)
{
    m_payloadSize = size;
    GRAB_TRACE(5, "%s: payloadSize=%zu", "setPayloadSize", size);
}

bool StreamGrabber::isOpen() const
{
    Lock lock(*m_lock);
    return m_descriptor != -1;
}

bool StreamGrabber::isActive() const
{
    Lock lock(*m_lock);
    return m_active;
}

// Becomes 10 when the capture loop gives up on the driver, and stays so until the next
// prepareCapturing.
STATUS StreamGrabber::captureFailure() const
{
    Lock lock(*m_lock);
    return m_captureFailure;
}

// Repeats a request that a signal interrupted. On another failure errno is left as the ioctl set
// it, for the caller to examine.
int StreamGrabber::ioctlRetry(unsigned long request, void* argument)
{
    int result;
    do {
        result = ioctl(m_descriptor, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

STATUS StreamGrabber::setDevicePath(const std::string& path)
{
    Lock lock(*m_lock);
    m_path = path;
    return 0;
}

// Set the callback before startCapturing, because the capture thread reads it without the lock. It
// is called from that thread with the lock released, but from flushInQueue with the lock held.
STATUS StreamGrabber::setBufferAvailable(IBufferAvailable* callback)
{
    m_callback = callback;
    return 0;
}

// Returns 2 for a missing path, 3 for something that is no capture device, 16 when access is
// denied, 4 for other open failures, 10 when the capability query fails and 17 without streaming
// support. Buffer ids restart at 1 with each call, so an id has meaning only within one opening.
STATUS StreamGrabber::openDevice()
{
    Lock lock(*m_lock);
    m_nextId = 1;
    struct stat info
    {};
    if (stat(m_path.c_str(), &info) != 0) {
        GRAB_TRACE(2, "There is no %s device. (%d %s)", m_path.c_str(), errno, std::strerror(errno));
        return 2;
    }
    if (!S_ISCHR(info.st_mode)) {
        GRAB_TRACE(2, "Device %s is not a valid character device", m_path.c_str());
        return 3;
    }
    // Non-blocking mode makes VIDIOC_DQBUF return EAGAIN when no frame is there; captureLoop
    // depends on that to stay responsive to a stop.
    m_descriptor = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK);
    if (m_descriptor < 0) {
        // Kept because tracing may change errno and the EACCES test below still needs it.
        const int error = errno;
        GRAB_TRACE(2, "Failed to open device %s. (%d %s)", m_path.c_str(), error, std::strerror(error));
        m_descriptor = -1;
        return error == EACCES ? 16 : 4;
    }
    v4l2_capability capability{};
    STATUS status = 0;
    if (ioctlRetry(VIDIOC_QUERYCAP, &capability) == -1) {
        if (errno == EINVAL) {
            GRAB_TRACE(2, "%s is no V4L2 device", m_path.c_str());
            status = 3;
        } else {
            GRAB_TRACE(2, "VIDIOC_QUERYCAP failed for %s. (%d %s)", m_path.c_str(), errno, std::strerror(errno));
            status = 10;
        }
    } else if ((capability.capabilities & V4L2_CAP_VIDEO_CAPTURE) == 0) {
        GRAB_TRACE(2, "%s is no video capture device", m_path.c_str());
        status = 3;
    } else if ((capability.capabilities & V4L2_CAP_STREAMING) == 0) {
        GRAB_TRACE(2, "%s does not support streaming i/on", m_path.c_str());
        status = 17;
    }
    // The failed capability checks all leave through here, so an error does not leave a descriptor
    // behind that isOpen would report as open.
    if (status != 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    return status;
}

STATUS StreamGrabber::closeDevice()
{
    STATUS status = 0;
    Lock lock(*m_lock);
    if (m_descriptor == -1)
        return 0;
    if (m_active) {
        // finishCapturing joins the capture thread, which needs this mutex to end its pass. Since
        // the mutex is recursive, holding a level here would survive the inner unlock and block
        // the join for good; for the same reason callers must not hold it either.
        lock.unlock();
        status = finishCapturing();
        lock.lock();
    }
    if (::close(m_descriptor) != 0) {
        GRAB_TRACE(2, "Failed to close device %s. (%d %s)", m_path.c_str(), errno, std::strerror(errno));
        // An error from finishCapturing takes precedence over the one from close.
        if (status == 0)
            status = 1;
    }
    m_descriptor = -1;
    return status;
}

STATUS StreamGrabber::prepareCapturing()
{
    Lock lock(*m_lock);
    m_frameCounter = 0;
    if (m_descriptor != -1 && m_active)
        return 13;
    // Results of the previous run that nobody retrieved are dropped, including those flushInQueue
    // added.
    m_outputList.clear();
    m_captureFailure = 0;
    const STATUS status = prepareLowLevelCaptureEngine();
    m_active = true;
    return status;
}

STATUS StreamGrabber::calculateGrabberParams(std::uint32_t width, std::uint32_t pfnc, std::uint32_t& bytesPerLine)
{
    GRAB_TRACE(5, "--> %s(grabberWidth=%u, cameraWidth=%u, pixelFormatPfncValue=0x%08x)", "calculateGrabberParams",
               width, width, pfnc);
    // PFNC keeps the bits per pixel in bits 16 to 23: 0x01080001 gives 8. Values above 48 are
    // refused with 12, and bytesPerLine stays unwritten.
    const std::uint32_t bitsPerPixel = (pfnc >> 16) & 0xFF;
    if (bitsPerPixel > 48) {
        GRAB_TRACE(2, "<-- %s returns status=%#X, bitsPerPixel=%u, grabberWidth=%u", "calculateGrabberParams", 12u,
                   bitsPerPixel, width);
        return 12;
    }
    // Rounds to the nearest whole byte: 8 bits give 1, 10 give 1, 12 give 2. The product is only a
    // proposal to the driver; the line length it answers with is checked in
    // prepareLowLevelCaptureEngine.
    const std::uint32_t bytesPerPixel = (bitsPerPixel + 4) / 8;
    bytesPerLine = width * bytesPerPixel;
    GRAB_TRACE(5, "<-- %s returns status=%#X, bytesPerPixel=%u, grabberWidth=%u", "calculateGrabberParams", 0u,
               bytesPerPixel, width);
    return 0;
}

STATUS StreamGrabber::prepareLowLevelCaptureEngine()
{
    // Drivers refuse a new format while buffers are allocated, so those of the last preparation go
    // first.
    if (m_buffersPrepared)
        releaseCaptureBuffers();
    std::uint32_t bytesPerLine = 0;
    if (STATUS status = calculateGrabberParams(m_width, m_pixelFormat, bytesPerLine))
        return status;
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Starting from the current format leaves the fields not set below at the driver's own values.
    if (ioctlRetry(VIDIOC_G_FMT, &format) == -1) {
        GRAB_TRACE(2, "Failed to get capture image format (%d %s)", errno, std::strerror(errno));
        return 1;
    }
    const std::uint32_t code = v4l2Format(m_pixelFormat);
    if (code == 0) {
        GRAB_TRACE(2, "Failed, didn't get correct pixelformat.");
        return 1;
    }
    format.fmt.pix.width = m_width;
    format.fmt.pix.height = m_height;
    format.fmt.pix.pixelformat = code;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    format.fmt.pix.bytesperline = bytesPerLine;
    format.fmt.pix.colorspace = V4L2_COLORSPACE_JPEG;
    if (ioctlRetry(VIDIOC_S_FMT, &format) == -1) {
        bool failed = true;
        // Busy can mean a stream was left on. It is turned off and the format tried exactly once
        // more.
        if (errno == EBUSY) {
            GRAB_TRACE(4, "Can't set capture image format while stream is still on --> stopping stream now");
            GRAB_TRACE(5, "%s: VIDIOC_STREAMOFF", "prepareLowLevelCaptureEngine");
            int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            if (ioctlRetry(VIDIOC_STREAMOFF, &type) == -1) {
                GRAB_TRACE(2, "Failed to turn off stream. (%d %s)", errno, std::strerror(errno));
                return 1;
            }
            failed = ioctlRetry(VIDIOC_S_FMT, &format) == -1;
        }
        if (failed) {
            GRAB_TRACE(2, "Failed to set capture image format (%d %s)", errno, std::strerror(errno));
            return 1;
        }
    }
    // VIDIOC_S_FMT may succeed and still adjust what was asked for, so the answer is compared with
    // the request. The image size must equal the payload size because captureLoop uses that as the
    // length of a frame.
    if (format.fmt.pix.width != m_width || format.fmt.pix.height != m_height
        || format.fmt.pix.sizeimage != m_payloadSize) {
        GRAB_TRACE(2, "Width=%u (expected=%u) Height=%u (expected=%u) Size=%u (expected=%u)", format.fmt.pix.width,
                   m_width, format.fmt.pix.height, m_height, format.fmt.pix.sizeimage,
                   static_cast<unsigned>(m_payloadSize));
        return 1;
    }
    if (format.fmt.pix.pixelformat != code) {
        // Frames in another format than the one they are delivered as would be misread.
        GRAB_TRACE(2, "Pixel format=0x%08x (expected=0x%08x)", format.fmt.pix.pixelformat, code);
        return 1;
    }
    // For 4208 pixels of 10 bits this is 42080 bits, so the driver must report at least 5260 bytes
    // per line. Counting in bits keeps packed formats exact, and 64 bits keep the product from
    // overflowing.
    const std::uint64_t lineBits = std::uint64_t(m_width) * ((m_pixelFormat >> 16) & 0xFF);
    if (std::uint64_t(format.fmt.pix.bytesperline) * 8 < lineBits) {
        // Lines shorter than their pixels: the driver's layout is not the one the frames are read with.
        GRAB_TRACE(2, "Bytes per line=%u (at least %u)", format.fmt.pix.bytesperline,
                   static_cast<unsigned>((lineBits + 7) / 8));
        return 1;
    }
    GRAB_TRACE(5, "Width=%u Height=%u Size=%u", format.fmt.pix.width, format.fmt.pix.height, format.fmt.pix.sizeimage);
    const STATUS status = prepareLowLevelCaptureEngine_io_mmap();
    // Set before the status is looked at: releaseCaptureBuffers returns at once while the flag is
    // false, and a partial setup would then stay allocated.
    m_buffersPrepared = true;
    if (status != 0)
        releaseCaptureBuffers(); // the driver keeps no half-set-up buffers that would block the next format
    return status;
}

STATUS StreamGrabber::prepareLowLevelCaptureEngine_io_mmap()
{
    v4l2_requestbuffers request{};
    request.count = m_requestedBuffers;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (ioctlRetry(VIDIOC_REQBUFS, &request) == -1) {
        if (errno == EINVAL) {
            GRAB_TRACE(2, "Video device does not support memory mapping");
            return 3;
        }
        GRAB_TRACE(2, "VIDIOC_REQBUFS failed (%d %s)", errno, std::strerror(errno));
        return 10;
    }
    // The count now holds what the driver granted, which may differ from the request. With a
    // single buffer it would have nothing to fill while the loop copies a frame.
    if (request.count < 2) {
        GRAB_TRACE(2, "Insufficient buffer memory. Could require only %d buffers.", static_cast<int>(request.count));
        return 11;
    }
    m_grabBuffers.clear();
    m_grabBuffers.reserve(request.count);
    assert(m_grabBuffers.size() == 0);
    for (std::uint32_t index = 0; index < request.count; ++index) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        if (ioctlRetry(VIDIOC_QUERYBUF, &buffer) == -1) {
            GRAB_TRACE(2, "VIDIOC_QUERYBUF failed (%d %s)", errno, std::strerror(errno));
            return 11;
        }
        // The offset is the driver's token for this buffer, obtained from VIDIOC_QUERYBUF, and
        // must be passed on unchanged.
        void* start = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, m_descriptor, buffer.m.offset);
        if (start == MAP_FAILED) {
            GRAB_TRACE(2, "Mapping memory failed(%d %s)", errno, std::strerror(errno));
            return 11;
        }
        // Appending in index order makes m_grabBuffers[i] the driver's buffer i, which captureLoop
        // relies on when it looks up a dequeued index.
        m_grabBuffers.push_back(std::make_shared<GrabBuffer>(start, buffer.length));
    }
    return 0;
}

STATUS StreamGrabber::queueBuffers_io_mmap()
{
    bool failed = false;
    // A failure does not end the loop: the remaining buffers are still offered to the driver, and
    // the result is 1 if one or more were refused.
    for (std::size_t index = 0; index < m_grabBuffers.size(); ++index) {
        GRAB_TRACE(5, "%s: VIDIOC_QBUF index=%d", "queueBuffers_io_mmap", static_cast<int>(index));
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = static_cast<std::uint32_t>(index);
        if (ioctlRetry(VIDIOC_QBUF, &buffer) == -1) {
            GRAB_TRACE(2, "Failed to queue buffer. (%d %s)", errno, std::strerror(errno));
            failed = true;
        }
    }
    return failed ? 1 : 0;
}

// Needs a successful prepareCapturing and may run once before the next finishCapturing, since
// assigning to a thread that is still joinable terminates the program.
STATUS StreamGrabber::startCapturing()
{
    if (m_descriptor == -1 || !m_active)
        return 13;
    // Without a stop signal the capture thread could not be stopped promptly.
    if (!m_stopPipe)
        return 1;
    // The buffers are queued before the stream goes on, so the driver has room for the first
    // frame.
    if (queueBuffers_io_mmap() != 0)
        return 1;
    // finishCapturing leaves its stop signal in the pipe; unread, it would end the new thread on
    // its first pass.
    readStopByte(m_stopPipe);
    try {
        // The thread starts before the stream does. Dequeues may fail with EINVAL until then,
        // which captureLoop tolerates.
        m_captureThread = std::thread([this] { captureLoop(); });
    } catch (const std::exception& error) {
        GRAB_TRACE(2, "Failed to start grab loop thread: %s", error.what());
        return 1;
    } catch (...) {
        GRAB_TRACE(2, "Failed to start grab loop thread");
        return 1;
    }
    GRAB_TRACE(5, "%s: VIDIOC_STREAMON", "startCapturing");
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // On failure the thread is already running; finishCapturing is what stops and joins it.
    if (ioctlRetry(VIDIOC_STREAMON, &type) == -1) {
        GRAB_TRACE(2, "Failed to start stream. (%d %s)", errno, std::strerror(errno));
        return 1;
    }
    return 0;
}

// Fills in what frames and flushed buffers have in common. The caller holds the lock, and
// captureLoop adds sizeFilled and incomplete afterwards.
GrabResult StreamGrabber::resultFor(const Buffer& buffer, std::int64_t frameId, std::uint64_t timestamp,
                                    std::uint32_t status) const
{
    GrabResult result;
    result.frameId = frameId;
    result.timestamp = timestamp;
    result.pixelFormat = m_pixelFormat;
    result.width = m_width;
    result.height = m_height;
    result.offsetX = m_offsetX;
    result.offsetY = m_offsetY;
    result.bufferSize = buffer.size;
    result.hBuffer = buffer.id;
    result.memory = buffer.memory;
    result.status = status;
    return result;
}

// Each pass takes the lock briefly to check the state, waits without it, dequeues one driver
// buffer, delivers or discards its frame and gives the buffer back. The loop ends on a stop
// signal, when capture is no longer active, or when the driver is beyond recovery.
void StreamGrabber::captureLoop()
{
    unsigned failures = 0; // dequeues failed in a row
    for (;;) {
        Lock lock(*m_lock);
        if (m_descriptor == -1 || !m_active)
            return;
        const int node = m_descriptor;
        const int stop = m_stopPipe->readFd;
        lock.unlock();

        // Set and timeout are built anew in each pass because select overwrites them. The timeout
        // of one second bounds how long a change of m_active can go unnoticed.
        fd_set readSet;
        FD_ZERO(&readSet);
        FD_SET(node, &readSet);
        FD_SET(stop, &readSet);
        timeval timeout{1, 0};
        const int ready = select(std::max(node, stop) + 1, &readSet, nullptr, nullptr, &timeout);
        // Checked before the frame, so a stop wins when both are ready.
        if (PipeIsReadable(m_stopPipe))
            return;
        if (ready <= 0 || !FD_ISSET(node, &readSet))
            continue;

        v4l2_buffer driverBuffer{};
        driverBuffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        driverBuffer.memory = V4L2_MEMORY_MMAP;
        if (ioctl(node, VIDIOC_DQBUF, &driverBuffer) == -1) {
            const int error = errno;
            if (error == EAGAIN)
                continue;
            if (error == EINVAL) {
                // Not streaming (yet): the start or the stop settles it.
                GRAB_TRACE(5, "VIDIOC_DQBUF failed (%d, %s)", error, std::strerror(error));
                continue;
            }
            // Only the first failure of a row is traced. ENODEV ends the loop at once; with
            // another error the 99th failure still continues and the 100th ends it. EAGAIN and
            // EINVAL left above without being counted.
            if (failures++ == 0)
                GRAB_TRACE(2, "VIDIOC_DQBUF failed (%d, %s)", error, std::strerror(error));
            // A node that is gone (unplugged, its driver unbound) stays
            // ready and fails every call, and so does a driver stuck in an
            // error state: no frame can come any more. The loop ends instead
            // of spinning until the stop, and the stream learns why.
            if (error != ENODEV && failures < kDequeueFailureLimit)
                continue;
            if (error != ENODEV)
                GRAB_TRACE(2, "VIDIOC_DQBUF failed %u times in a row, capture ends", failures);
            lock.lock();
            // Stored before the callback, so that a consumer woken by it finds the reason in
            // retrieveBuffer instead of a plain empty list.
            m_captureFailure = 10;
            lock.unlock();
            if (m_callback)
                m_callback->BufferAvailable();
            return;
        }
        failures = 0;
        assert(driverBuffer.index < m_grabBuffers.size() && "buf.index < m_grabBuffers.size()");
        // Counted before a consumer buffer is looked for, so discarded frames leave a gap: if the
        // second of three finds no buffer, the consumer sees ids 1 and 3.
        const std::int64_t frame = static_cast<std::int64_t>(++m_frameCounter);

        bool delivered = false;
        lock.lock();
        if (m_inQueue.empty()) {
            GRAB_TRACE(4, "inQueue is empty, discard buffer %d.", static_cast<int>(driverBuffer.index));
        } else {
            std::shared_ptr<Buffer> target = m_inQueue.front().second;
            m_inQueue.pop_front();
            target->queued = false;
            // Marks the buffer being written without the lock; cancelBuffer waits until this no
            // longer points to its buffer. The local shared_ptr keeps the Buffer record alive even
            // if it is deregistered meanwhile.
            m_filling = target.get();
            const std::shared_ptr<GrabBuffer> source = m_grabBuffers[driverBuffer.index];
            lock.unlock();

            // The image is the format's size; a driver buffer may be longer
            // (its length rounded to pages). A frame the driver filled short
            // of its image is incomplete: the rest of the consumer's buffer
            // holds an earlier frame. What a frame holds beyond its image is
            // not part of it.
            const std::size_t image = m_payloadSize;
            if (driverBuffer.bytesused != image)
                GRAB_TRACE(3, "Got unexpected buffer size %d. Expected: %zu bytes",
                           static_cast<int>(driverBuffer.bytesused), image);
            // The smallest of the four bounds the copy on both sides. With 800 bytes used, a
            // mapping of 4096, and target and image of 1000 each, 800 are copied and the result is
            // marked incomplete.
            const std::size_t count =
                std::min<std::size_t>({driverBuffer.bytesused, source->length(), target->size, image});
            std::memcpy(target->memory, source->start(), count);
            const bool error = (driverBuffer.flags & V4L2_BUF_FLAG_ERROR) != 0;
            // Seconds and microseconds become nanoseconds: 2 s and 5 µs give 2000005000.
            const std::uint64_t timestamp = (std::uint64_t(driverBuffer.timestamp.tv_sec) * 1000000u
                                             + std::uint64_t(driverBuffer.timestamp.tv_usec))
                * 1000u;

            lock.lock();
            m_filling = nullptr;
            // Wakes a cancelBuffer waiting for this copy; it continues once the lock is free and
            // then finds the result already in the list.
            m_fillDone.notify_all();
            // A frame the driver flagged as faulty is still delivered, with id -1 and status 1, so
            // the consumer gets its buffer back.
            GrabResult result = resultFor(*target, error ? -1 : frame, timestamp, error ? 1 : 0);
            result.sizeFilled = count;
            result.incomplete = count < image;
            m_outputList.push_back(result);
            delivered = true;
        }
        // Runs for discarded frames too, or the driver would run out of buffers. After a stop
        // nothing is queued, since VIDIOC_STREAMOFF has already taken the buffers from the driver.
        if (m_descriptor != -1 && m_active && ioctl(node, VIDIOC_QBUF, &driverBuffer) == -1)
            GRAB_TRACE(2, "Failed to requeue buffer %d. (%d %s", static_cast<int>(driverBuffer.index), errno,
                       std::strerror(errno));
        lock.unlock();
        // Called with the lock released, so the callback can depend on other threads that use the
        // grabber.
        if (delivered && m_callback)
            m_callback->BufferAvailable();
    }
}

// Stops in a fixed order: mark inactive and turn the stream off under the lock, signal and join
// the thread without it, then flush and release. The buffers must outlast the thread, which may
// still be copying from one.
STATUS StreamGrabber::finishCapturing()
{
    STATUS result = 0;
    {
        Lock lock(*m_lock);
        if (m_descriptor == -1 || !m_active)
            return 13;
        m_active = false;
        GRAB_TRACE(5, "%s: VIDIOC_STREAMOFF", "finishCapturing");
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // A failure is remembered as 10 but does not cut the shutdown short.
        if (ioctlRetry(VIDIOC_STREAMOFF, &type) == -1) {
            GRAB_TRACE(2, "Failed to turn off stream. (%d %s)", errno, std::strerror(errno));
            result = 10;
        }
    }
    // Wakes the thread out of select at once instead of at the end of its timeout.
    SetPipe(m_stopPipe);
    if (m_captureThread.joinable())
        m_captureThread.join();
    Lock lock(*m_lock);
    flushInQueue();
    releaseCaptureBuffers();
    return result;
}

// Hands each waiting buffer back as a result with id -1, timestamp 0 and status 15, so the
// consumer recovers it through retrieveBuffer. The caller holds the lock.
void StreamGrabber::flushInQueue()
{
    while (!m_inQueue.empty()) {
        std::shared_ptr<Buffer> buffer = m_inQueue.front().second;
        m_inQueue.pop_front();
        buffer->queued = false;
        m_outputList.push_back(resultFor(*buffer, -1, 0, 15));
        if (m_callback)
            m_callback->BufferAvailable();
    }
}

STATUS StreamGrabber::releaseCaptureBuffers()
{
    if (!m_buffersPrepared)
        return 0;
    // The mappings go first, because a driver may refuse to free buffers that are still mapped.
    // Requesting zero buffers is how V4L2 frees them.
    m_grabBuffers.clear();
    STATUS status = 0;
    v4l2_requestbuffers request{};
    request.count = 0;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (ioctlRetry(VIDIOC_REQBUFS, &request) == -1) {
        GRAB_TRACE(2, "Failed to issue VIDIOC_REQBUF (count = 0). (%d %s)", errno, std::strerror(errno));
        status = 10;
    }
    m_buffersPrepared = false;
    return status;
}

// Stores only the pointer and size. The memory stays the consumer's and must remain valid for as
// long as the buffer can be queued or filled.
STATUS StreamGrabber::registerBuffer(void* memory, std::size_t size, std::uint64_t* id)
{
    Lock lock(*m_lock);
    if (!id)
        return 12;
    const std::uint64_t newId = m_nextId++;
    auto buffer = std::make_shared<Buffer>();
    buffer->memory = memory;
    buffer->size = size;
    buffer->id = newId;
    m_buffers[newId] = buffer;
    *id = newId;
    return 0;
}

// Status 13 reports that the buffer was still queued; it is removed from m_buffers all the same,
// while m_inQueue keeps its record. Call cancelBuffer first when the memory is to be freed, as the
// id is unknown afterwards.
STATUS StreamGrabber::deregisterBuffer(std::uint64_t id)
{
    Lock lock(*m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return 12;
    const bool queued = it->second->queued;
    m_buffers.erase(it);
    return queued ? 13 : 0;
}

STATUS StreamGrabber::queueBuffer(std::uint64_t id)
{
    Lock lock(*m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return 12;
    it->second->queued = true;
    // The raw pointer is the key cancelBuffer searches by; the shared_ptr keeps the record alive
    // while it waits. Buffers are filled in the order they were queued.
    m_inQueue.emplace_back(it->second.get(), it->second);
    return 0;
}

STATUS StreamGrabber::cancelBuffer(std::uint64_t id)
{
    Lock lock(*m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return 12;
    Buffer* buffer = it->second.get();
    // Removed from the queue before waiting, so the loop cannot pick the buffer up again.
    m_inQueue.erase(std::remove_if(m_inQueue.begin(), m_inQueue.end(),
                                   [buffer](const auto& entry) { return entry.first == buffer; }),
                    m_inQueue.end());
    buffer->queued = false;
    // The wait gives up one level of the recursive mutex. A caller already holding it would keep
    // captureLoop from finishing the copy, and the wait would not end.
    m_fillDone.wait(lock, [this, buffer] { return m_filling != buffer; });
    // Comes after the wait so that the result of a copy just finished is dropped as well.
    m_outputList.erase(std::remove_if(m_outputList.begin(), m_outputList.end(),
                                      [id](const GrabResult& result) { return result.hBuffer == id; }),
                       m_outputList.end());
    return 0;
}

STATUS StreamGrabber::retrieveBuffer(GrabResult* result)
{
    if (!result)
        return 12;
    Lock lock(*m_lock);
    // Results still in the list are handed out before a capture failure is reported; 6 means there
    // is simply nothing yet.
    if (m_outputList.empty())
        return m_captureFailure ? m_captureFailure : 6;
    *result = m_outputList.front();
    m_outputList.pop_front();
    return 0;
}

} // namespace V4lX
