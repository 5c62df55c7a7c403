#pragma once
// The configuration of the simulated capture nodes, read from the
// environment variable MIPISIM_DEVICES:
//
//   MIPISIM_DEVICES="video0=foreign;video1=Alder5C,serial=SN:1234;video2=Alder5C,version=2.0"
//
// Nodes are separated by ';'. Each is "<name>=<kind>" followed by options
// ("key=value", separated by ','). The name is the node's file name under
// /dev; the kind is "foreign" (a capture node of another driver, which
// answers none of the camera driver's private controls) or a camera model
// ("Alder5C", "Birch13C"). Options of a camera node:
//   serial=TEXT     serial number in the device record (default SN:1000)
//   user=TEXT       user-defined name (default empty)
//   manufacturer=TEXT (default Vardek)
//   version=M.m     driver interface version (default 1.0)
//   magic=bad       the device record carries a wrong magic number
//   klix=M.m        the module controller's interface version (default 2.0)
//   zerosection=1   the section table starts with a section of length 0
//   nocsi=1         the CSI-2 lane information control is not answered
//   lanes=N         CSI-2 data lanes (default 4); linkfreq=HZ (default 400000000)
//   buffers=N       the most driver buffers the node grants (default 8)
//   fps=N           frames per second of the sensor (default 100; 0: as fast as buffers return;
//                   else from 0.01 to 10000); a lower frame-rate limit set in the AP1302 slows it down
//   speedup=N       how much faster than real time the AP1302's clock runs (default 50;
//                   from 0.01 to 10000)
//   sequence=N      the sequence number of the first frame after VIDIOC_STREAMON
//                   (default 0; the 32-bit counter wraps to 0)
//   timestamp=US    the timestamp of the first frame after VIDIOC_STREAMON, in
//                   microseconds (default: the monotonic clock's reading); later
//                   frames are that much later as the monotonic clock says
// MIPISIM_SHARED names a folder: processes that name the same one are
// programs on one board, whose flock on a node conflicts as on the real
// device node (without it, each process is a board of its own).
// Faults of a failing driver or module, simulated on request (frames count
// from 1 at each VIDIOC_STREAMON):
//   vanish=N        after N frames the node is gone, as after an unplug or a
//                   driver unbind: every call on it (open, ioctl, mmap) then
//                   fails with ENODEV and its open descriptors read as ready
//   eio=N           the first VIDIOC_DQBUF after N dequeued frames fails once
//                   with EIO (a transfer error); the frame stays to be dequeued
//   eiostuck=N      from the first VIDIOC_DQBUF after N dequeued frames on,
//                   every VIDIOC_DQBUF fails with EIO until the stream is
//                   switched off (a driver stuck in an error state); the
//                   node keeps reading as ready
//   errorframe=N    frame N carries V4L2_BUF_FLAG_ERROR
//   shortframe=N    frame N's bytesused is half the image (a short frame)
//   longframe=N     frame N's bytesused is larger than the buffer's length
//   sfmt=KIND       VIDIOC_S_FMT answers differently from what was asked:
//                   size (and takes) half the width, format (and takes) the
//                   other of UYVY and YUYV, line a bytesperline of the width
//                   only (smaller than two bytes a pixel), nosize a sizeimage of 0
#include <cstdint>
#include <string>
#include <vector>

namespace mipisim {

// The largest first timestamp: a timeval's seconds and microseconds stay valid.
constexpr std::uint64_t kMaxTimestampUs = 0x7FFFFFFFFFFFFFFFull;
// The frame rates the simulated sensor runs at (besides 0, as fast as buffers return).
constexpr double kMinFps = 0.01;
constexpr double kMaxFps = 10000.0;
// How much faster than real time the simulated clock may run: far enough
// either way for tests, near enough that its readings stay in range.
constexpr double kMinSpeedUp = 0.01;
constexpr double kMaxSpeedUp = 10000.0;

struct NodeConfig
{
    std::string name; // e.g. "video0"
    std::string spec; // the node's whole text, to notice changes
    bool foreign = false;
    std::string model; // "Alder5C" or "Birch13C"
    std::string serial = "SN:1000";
    std::string userName;
    std::string manufacturer = "Vardek";
    std::uint16_t versionMajor = 1, versionMinor = 0;
    bool badMagic = false;
    std::uint16_t klixMajor = 2, klixMinor = 0;
    bool zeroSection = false;
    bool noCsi = false;
    unsigned lanes = 4;
    std::uint64_t linkFrequency = 400000000;
    unsigned maxBuffers = 8;
    double fps = 100.0;
    double speedUp = 50.0;
    // The first frame's sequence number and timestamp (-1: the clock's).
    std::uint32_t firstSequence = 0;
    std::int64_t firstTimestampUs = -1;
    // Simulated faults; 0 or None: off.
    std::uint64_t vanishAfter = 0;
    std::uint64_t eioAfter = 0;
    std::uint64_t eioStuckAfter = 0;
    std::uint64_t errorFrame = 0;
    std::uint64_t shortFrame = 0;
    std::uint64_t longFrame = 0;
    enum class FormatFault
    {
        None,
        Size,
        PixelFormat,
        Line,
        NoSize
    };
    FormatFault formatFault = FormatFault::None;
};

// Parses the variable's text; malformed entries are skipped with a message
// on standard error.
std::vector<NodeConfig> parseNodeConfigs(const std::string& text);

} // namespace mipisim
