/*
 * Runs one emulated camera: its registers, its buffer queues and the thread that fills buffers.
 * Client writes reach OnDeviceWrite through the port's callback, which turns command registers
 * into actions, and reads reach OnDeviceRead, which refreshes computed registers. Buffers go from
 * Announce to Queue into the input list, AcquisitionLoop fills them, and WaitForBuffer hands them
 * out. m_mutex guards queues and acquisition state and is not held while the registry's lock is
 * taken. Lose ends everything once: it fails the ports, wakes the waiting threads and calls the
 * client's callback.
 */
#include "MirroxCamera.h"

#include "MirroxDescription.h"
#include "MirroxRegisters.h"
#include "MirroxRegistry.h"

#ifdef ZELTO_WITH_IMAGE
#include <Zelto/ImageDecompressor.h>
#endif

#include <GenApi/NodeMapFactory.h>
#include <GenICam/GCException.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <sys/stat.h>

namespace Zelto::Internal::Mirrox {

namespace {

std::unique_ptr<GenApi::INodeMap> MakeMap(const std::string& xml)
{
    // The factory keeps parsed descriptions: every camera after the first
    // reuses the parse.
    return GenApi::CNodeMapFactory::FromXmlString(xml).CreateNodeMap("Device");
}

// ZELTO_MIRROX_HOLD names a folder: while a file named after the camera's
// serial number is in it, the camera sends no frames (asked per frame, so a
// hold starts and ends while the camera streams).
bool HeldFromOutside(const std::string& serial)
{
    // An unset or empty variable turns the check off before any file system access.
    const char* folder = std::getenv("ZELTO_MIRROX_HOLD");
    if (!folder || !*folder)
        return false;
    struct stat info;
    return ::stat((std::string(folder) + "/" + serial).c_str(), &info) == 0;
}

} // namespace

// Makes a frame's chunk values readable by copying its trailer into the camera's chunk port. All
// parsers of a camera share that port, so the values seen belong to the buffer attached last.
class CChunkParser : public IChunkParser
{
public:
    explicit CChunkParser(CRegisterPort& port) : m_port(port) {}
    void AttachBuffer(const void* buffer, int64_t length) override
    {
        if (!buffer || length < int64_t(ChunkTrailerBytes))
            throw GenICam::InvalidArgumentException("The buffer holds no chunk data.");
        // The trailer is looked for at the very end, so length has to be the frame's payload size,
        // not the capacity of a larger buffer.
        m_port.Poke(0, static_cast<const uint8_t*>(buffer) + length - ChunkTrailerBytes, ChunkTrailerBytes);
    }
    void DetachBuffer() override
    {
        // Zeros replace the trailer, so values of a detached buffer do not linger in the nodes.
        const uint8_t zero[ChunkTrailerBytes] = {};
        m_port.Poke(0, zero, ChunkTrailerBytes);
    }
    void UpdateBuffer(const void*) override {}
    bool HasCRC() const override { return false; }
    bool CheckCRC() const override { return false; }

private:
    CRegisterPort& m_port;
};

const std::string& CMirroxCamera::DeviceXml()
{
    static const std::string xml = BuildDeviceXml();
    return xml;
}

CMirroxCamera::CMirroxCamera(const std::string& serial) : CMirroxCamera(serial, DeviceXml()) {}

CMirroxCamera::CMirroxCamera(const std::string& serial, const std::string& deviceXml)
    : m_serial(serial)
    , m_colorChart(serial)
    , m_port(DevicePortSize)
    , m_chunkPort(0x40)
    , m_tlPort(0xA0)
    , m_streamPort(0x40)
{
    // Start values go in before the callbacks are attached, while no client can reach the port.
    ResetRegisters();
    // The order matters: a held write waits first, then it is counted, and only then does it act.
    // When CountAccess throws, the write's effect is skipped.
    m_port.onWrite = [this](int64_t a, int64_t l) {
        WaitWhileHeld();
        CountAccess();
        OnDeviceWrite(a, l);
    };
    m_port.onRead = [this](int64_t a, int64_t l) {
        CountAccess();
        OnDeviceRead(a, l);
    };
    m_streamPort.onRead = [this](int64_t a, int64_t l) { OnStreamRead(a, l); };
    m_streamPort.SetU32(RegStreamMaxNumBuffer, 10);

    m_tlPort.SetString(RegTlDeviceID, 64, CRegistry::FullNameOf(serial));
    m_tlPort.SetString(RegTlVendor, StringLength, VendorName);
    m_tlPort.SetString(RegTlModel, StringLength, ModelName);
    m_tlPort.SetString(RegTlType, StringLength, "Mirrox");

    // Built once and shared by all cameras, as the device description is.
    static const std::string tlXml = BuildTlXml();
    static const std::string streamXml = BuildStreamXml();
    m_deviceMap = MakeMap(deviceXml);
    m_deviceMap->Connect(&m_port, "Device");
    m_deviceMap->Connect(&m_chunkPort, "ChunkPort");
    m_deviceMap->Connect(m_colorChart.Port(), "ColorPort");
    // Needs the finished map, so it has to follow MakeMap for the device.
    m_colorChart.SetNodeMap(m_deviceMap.get());
    m_tlMap = MakeMap(tlXml);
    m_tlMap->Connect(&m_tlPort, "Device");
    m_streamMap = MakeMap(streamXml);
    m_streamMap->Connect(&m_streamPort, "Device");
}

CMirroxCamera::~CMirroxCamera()
{
    // The thread must be stopped before the buffer records it works on are deleted.
    Shutdown();
    for (SBuffer* buffer : m_announced)
        delete buffer;
    for (CChunkParser* parser : m_parsers)
        delete parser;
}

void CMirroxCamera::ResetRegisters()
{
    std::string userId;
    std::string firmwareVersion = FirmwareVersion;
    {
        // The lock covers only the copying of what outlives a camera object. A serial number the
        // registry does not know gets an empty user ID and the factory version.
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        if (SDeviceState* state = registry.Find(m_serial)) {
            userId = state->userId;
            firmwareVersion = FirmwareVersionOf(state->firmware);
        }
    }
    m_port.SetString(RegVendorName, StringLength, VendorName);
    m_port.SetString(RegModelName, StringLength, ModelName);
    m_port.SetString(RegSerialNumber, StringLength, m_serial);
    m_port.SetString(RegFirmwareVersion, StringLength, firmwareVersion);
    m_port.SetString(RegUserID, StringLength, userId);
    m_port.SetU32(RegColorPipelineVersion, 1);
    m_port.SetU32(RegSensorWidth, SensorWidth);
    m_port.SetU32(RegSensorHeight, SensorHeight);
    m_port.SetU32(RegWidth, SensorWidth);
    m_port.SetU32(RegHeight, SensorHeight);
    m_port.SetU32(RegPixelFormat, Mono8);
    m_port.SetU32(RegAcquisitionMode, ModeContinuous);
    m_port.SetU32(RegAcquisitionFrameCount, 1);
    m_port.SetU32(RegFrameRateEnable, 1);
    m_port.SetDouble(RegFrameRate, 30.0);
    m_port.SetDouble(RegExposureTime, 10000.0);
    m_port.SetDouble(RegGain, 0.0);
    m_port.SetDouble(RegBlackLevel, 0.0);
    m_port.SetDouble(RegGamma, 1.0);
    m_port.SetU32(RegGainAuto, AutoOff);
    m_port.SetU32(RegExposureAuto, AutoOff);
    m_port.SetU32(RegBalanceWhiteAuto, AutoOff);
    m_port.SetDouble(RegAutoTargetBrightness, 0.5);
    m_port.SetDouble(RegCompressionRatio, 100.0);
    // Comes last because the chart scene may replace the image size and pixel format set above.
    m_colorChart.Reset(m_port);
}

std::vector<uint8_t> CMirroxCamera::Descriptor() const
{
#ifdef ZELTO_WITH_IMAGE
    const uint32_t mode = m_port.GetU32(RegCompressionMode);
    // An empty descriptor is how the callers recognise uncompressed frames.
    if (mode == 0)
        return {};
    // Large enough for every format the sensor can send.
    return CImageCompressor::CreateDescriptor(ECompressionMode(mode), size_t(SensorWidth) * SensorHeight * 3);
#else
    return {};
#endif
}

// Emulation of automatic exposure, gain and white balance, once per frame
// while acquiring. The emulated image's mean brightness is known from the
// settings (the test patterns average half of full scale), so each step
// moves half way (in the logarithm) towards the target: "Once" settles in a
// few frames and then returns to Off, "Continuous" keeps following.
void CMirroxCamera::RunAutoFunctions()
{
    const uint32_t exposureAuto = m_port.GetU32(RegExposureAuto);
    const uint32_t gainAuto = m_port.GetU32(RegGainAuto);
    // White balance has nothing to converge here, so "Once" is finished with the first frame.
    if (m_port.GetU32(RegBalanceWhiteAuto) == AutoOnce)
        m_port.SetU32(RegBalanceWhiteAuto, AutoOff);
    if (exposureAuto == AutoOff && gainAuto == AutoOff)
        return;
    const double target = std::clamp(m_port.GetDouble(RegAutoTargetBrightness), 0.1, 0.9);
    double exposure = m_port.GetDouble(RegExposureTime);
    double gainDb = m_port.GetDouble(RegGain);
    const double blackLevel = m_port.GetDouble(RegBlackLevel) / 255.0;
    // Half of full scale at 10000 us and 0 dB, scaled by gain and exposure, plus the black level.
    // The result is cut at 1 like a saturated image.
    const double mean =
        std::clamp(0.5 * std::pow(10.0, gainDb / 20.0) * (exposure / 10000.0) + blackLevel, 1.0e-3, 1.0);
    // Exposure and gain scale only the signal above the black level, so the ratio is formed
    // without it; the lower bounds keep it finite and positive.
    const double wanted = std::max(1.0e-3, target - blackLevel);
    const double have = std::max(1.0e-3, mean - blackLevel);
    // The square root is the half step: 2500 us at 0 dB gives a mean of 0.125, so for a target of
    // 0.5 the ratio is 4 and the step 2. The next frame has 5000 us and a step of about 1.41.
    double step = std::sqrt(wanted / have);
    // Within one percent of the target nothing moves, which keeps "Continuous" from changing the
    // registers forever.
    if (std::abs(mean - target) <= 0.01 * target)
        step = 1.0;
    constexpr double MinExposure = 10.0, MaxExposure = 1.0e6, MaxGainDb = 24.0;
    // Exposure first (least gain), gain only for what exposure cannot give.
    if (exposureAuto != AutoOff && step != 1.0) {
        const double next = std::clamp(exposure * step, MinExposure, MaxExposure);
        // Takes out the part exposure has delivered. About 1 remains unless a limit cut the
        // change, and what is left over goes to the gain.
        step /= next / exposure;
        exposure = next;
        m_port.SetDouble(RegExposureTime, exposure);
    }
    // The tolerance absorbs the rounding of the division above, which would otherwise nudge the
    // gain on every step.
    if (gainAuto != AutoOff && std::abs(step - 1.0) > 1.0e-9) {
        gainDb = std::clamp(gainDb + 20.0 * std::log10(step), 0.0, MaxGainDb);
        m_port.SetDouble(RegGain, gainDb);
    }
    const double reached =
        std::clamp(0.5 * std::pow(10.0, gainDb / 20.0) * (exposure / 10000.0) + blackLevel, 0.0, 1.0);
    // Settled at the target, or at a limit that no further step can pass.
    const bool settled = std::abs(reached - target) <= 0.01 * target || std::abs(reached - mean) < 1.0e-9;
    if (settled && exposureAuto == AutoOnce)
        m_port.SetU32(RegExposureAuto, AutoOff);
    if (settled && gainAuto == AutoOnce)
        m_port.SetU32(RegGainAuto, AutoOff);
}

// Reads register by register, so a client writing meanwhile can change later fields. The loop
// takes one such copy per frame and uses it throughout.
SFrameSettings CMirroxCamera::ReadSettings() const
{
    SFrameSettings s;
    s.width = m_port.GetU32(RegWidth);
    s.height = m_port.GetU32(RegHeight);
    s.offsetX = m_port.GetU32(RegOffsetX);
    s.offsetY = m_port.GetU32(RegOffsetY);
    s.pixelFormat = m_port.GetU32(RegPixelFormat);
    // Values above 2 select the last pattern instead of leaving the enumeration's range.
    s.pattern = static_cast<EPattern>(std::min<uint32_t>(m_port.GetU32(RegTestImage), 2));
    s.exposureUs = m_port.GetDouble(RegExposureTime);
    s.gainDb = m_port.GetDouble(RegGain);
    s.blackLevel = m_port.GetDouble(RegBlackLevel);
    s.gamma = m_port.GetDouble(RegGamma);
    return s;
}

size_t CMirroxCamera::PayloadFor(const SFrameSettings& settings) const
{
    size_t bytes = RowBytes(settings.pixelFormat, settings.width) * settings.height;
#ifdef ZELTO_WITH_IMAGE
    // Returns before the chunk trailer is added because compressed frames carry none;
    // AcquisitionLoop decides the same way.
    if (m_port.GetU32(RegCompressionMode))
        return CImageCompressor::GetMaxPayloadSize(bytes);
#endif
    if (m_port.GetU32(RegChunkModeActive))
        bytes += ChunkTrailerBytes;
    return bytes;
}

// The slowest of exposure time, link and requested rate wins: 10000 us allows 100 frames per
// second, and a requested 30 brings that down to 30. The lower bounds prevent divisions by zero.
double CMirroxCamera::ResultingFrameRate() const
{
    const SFrameSettings s = ReadSettings();
    double rate = 1.0e6 / std::max(1.0, s.exposureUs);
    rate = std::min(rate, LinkBytesPerSecond / double(std::max<size_t>(1, PayloadFor(s))));
    if (m_port.GetU32(RegFrameRateEnable))
        rate = std::min(rate, std::max(0.1, m_port.GetDouble(RegFrameRate)));
    return rate;
}

size_t CMirroxCamera::GetPayloadSize() { return PayloadFor(ReadSettings()); }

// Computed registers are refreshed when a read touches them, so settings can change without each
// writer having to update them.
void CMirroxCamera::OnDeviceRead(int64_t address, int64_t length)
{
    // True when the two ranges share at least one byte, so a block read across several registers
    // refreshes each of them.
    auto covers = [&](int64_t reg, int64_t size) { return address < reg + size && reg < address + length; };
    if (covers(RegPayloadSize, 4))
        m_port.SetU32(RegPayloadSize, uint32_t(GetPayloadSize()));
    // Size and bytes are renewed together, whichever is read, so that they describe the same
    // descriptor.
    if (covers(RegDescriptorSize, 4) || covers(RegDescriptor, DescriptorBytes)) {
        std::vector<uint8_t> descriptor = Descriptor();
        descriptor.resize(std::min<size_t>(descriptor.size(), DescriptorBytes));
        m_port.SetU32(RegDescriptorSize, uint32_t(descriptor.size()));
        // Padding to the full register area overwrites what a longer earlier descriptor left
        // behind.
        descriptor.resize(DescriptorBytes, 0);
        m_port.Poke(RegDescriptor, descriptor.data(), DescriptorBytes);
    }
    if (covers(RegResultingFrameRate, 8))
        m_port.SetDouble(RegResultingFrameRate, ResultingFrameRate());
    if (covers(RegFileSize, 4)) {
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        SDeviceState* state = registry.Find(m_serial);
        m_port.SetU32(RegFileSize, state ? uint32_t(FileOf(*state, m_port.GetU32(RegFileSelector)).size()) : 0);
    }
}

void CMirroxCamera::HoldWrites(bool hold)
{
    std::lock_guard<std::mutex> lock(m_holdMutex);
    m_holdWrites = hold;
    m_holdCv.notify_all();
}

bool CMirroxCamera::IsWriteHeld()
{
    std::lock_guard<std::mutex> lock(m_holdMutex);
    return m_heldWrites > 0;
}

// Blocks a client's write until HoldWrites(false) or the loss of the camera. A count rather than a
// flag is kept because several threads may be waiting.
void CMirroxCamera::WaitWhileHeld()
{
    std::unique_lock<std::mutex> lock(m_holdMutex);
    if (!m_holdWrites)
        return;
    ++m_heldWrites;
    m_holdCv.wait(lock, [this] { return !m_holdWrites || m_lost; });
    --m_heldWrites;
}

void CMirroxCamera::CountAccess()
{
    int left = m_accessesBeforeLoss.load();
    // A negative count means no limit. A failed exchange reloads left, and after success it holds
    // the value before the decrement. Starting at 2, two accesses pass and the third finds 0, so
    // exactly one thread triggers the loss.
    while (left >= 0 && !m_accessesBeforeLoss.compare_exchange_weak(left, left - 1)) {
    }
    if (left != 0)
        return;
    Lose("The camera was removed.");
    // Lose has failed the port for later accesses; the exception makes the current one fail as
    // well.
    throw GenICam::AccessException("The camera was removed.");
}

void CMirroxCamera::OnStreamRead(int64_t, int64_t)
{
    // Worked out before m_mutex is taken, as it needs only the registers.
    const uint64_t payload = GetPayloadSize();
    m_streamPort.Poke(RegStreamPayload, &payload, 8);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_streamPort.Poke(RegStatDelivered, &m_delivered, 8);
    m_streamPort.Poke(RegStatFailed, &m_failed, 8);
    m_streamPort.Poke(RegStatUnderrun, &m_skipped, 8);
}

// The blocks run in a fixed order and an exception skips those after it. Command registers are set
// back to 0 before they act, so a later block write over the same range does not repeat the
// command.
void CMirroxCamera::OnDeviceWrite(int64_t address, int64_t length)
{
    auto covers = [&](int64_t reg, int64_t size) { return address < reg + size && reg < address + length; };
    if (covers(RegUserID, StringLength)) {
        const std::string userId = m_port.GetString(RegUserID, StringLength);
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        // Stored in the registry so that the next camera object with this serial number starts
        // with it.
        if (SDeviceState* state = registry.Find(m_serial))
            state->userId = userId;
    }
    if (covers(RegPixelFormat, 4) && !IsKnownPixelFormat(m_port.GetU32(RegPixelFormat)))
        throw GenICam::InvalidArgumentException("PixelFormat: unknown pixel format value.");
    // The description checks the limits; keep the region on the sensor even
    // when registers are written directly.
    if (covers(RegWidth, 16)) {
        // Offsets are settled first because they limit the size; the subtraction leaves room for
        // the smallest region of 8 x 2.
        const uint32_t ox = std::min(m_port.GetU32(RegOffsetX), SensorWidth - 8);
        const uint32_t oy = std::min(m_port.GetU32(RegOffsetY), SensorHeight - 2);
        m_port.SetU32(RegOffsetX, ox & ~7u);
        m_port.SetU32(RegOffsetY, oy & ~1u);
        // Rounds down to multiples of 8: an offset of 13 becomes 8 and a width of 21 becomes 16.
        // Rows and row offsets stay even in the same way, which keeps the Bayer tile in place.
        m_port.SetU32(RegWidth, std::clamp(m_port.GetU32(RegWidth), 8u, SensorWidth - (ox & ~7u)) & ~7u);
        m_port.SetU32(RegHeight, std::clamp(m_port.GetU32(RegHeight), 2u, SensorHeight - (oy & ~1u)) & ~1u);
    }
    if (covers(RegAcquisitionStart, 4) && m_port.GetU32(RegAcquisitionStart)) {
        m_port.SetU32(RegAcquisitionStart, 0);
        std::lock_guard<std::mutex> lock(m_mutex);
        AcquisitionStartLocked();
    }
    if (covers(RegAcquisitionStop, 4) && m_port.GetU32(RegAcquisitionStop)) {
        m_port.SetU32(RegAcquisitionStop, 0);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only pauses the thread; a frame already being filled is still delivered.
        m_acquiring = false;
        m_cv.notify_all();
    }
    if (covers(RegTriggerSoftware, 4) && m_port.GetU32(RegTriggerSoftware)) {
        m_port.SetU32(RegTriggerSoftware, 0);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Triggers that arrive outside an acquisition are dropped, not saved for the next start.
        if (m_acquiring) {
            ++m_pendingTriggers;
            m_cv.notify_all();
        }
    }
    if (covers(RegFileOperationExecute, 4) && m_port.GetU32(RegFileOperationExecute)) {
        m_port.SetU32(RegFileOperationExecute, 0);
        ExecuteFileOperation();
    }
    if (covers(RegDeviceReset, 4) && m_port.GetU32(RegDeviceReset)) {
        m_port.SetU32(RegDeviceReset, 0);
        {
            // This scope must end before Lose, because Lose runs the client's callback, which may
            // need the registry's lock itself.
            CRegistry& registry = CRegistry::Instance();
            std::lock_guard<std::mutex> lock(registry.Mutex());
            if (SDeviceState* state = registry.Find(m_serial))
                Restart(state->firmware);
        }
        // A real camera reboots: the connection is gone and the camera comes
        // back with its start-up settings.
        Lose("The camera was reset.");
    }
    // The optics get the write last, after the region has been corrected.
    m_optics.OnDeviceWrite(address, length);
}

// Carries out one step of file access on the selected file. Status is 0 for success and 1 for a
// refusal or an unknown camera, and the result register holds the bytes moved. The registry's lock
// is held to the end because data refers into the shared state.
void CMirroxCamera::ExecuteFileOperation()
{
    std::lock_guard<std::mutex> fileLock(m_fileMutex);
    const uint32_t op = m_port.GetU32(RegFileOperationSelector);
    bool ok = false;
    uint32_t result = 0;
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> lock(registry.Mutex());
    SDeviceState* state = registry.Find(m_serial);
    if (state) {
        const uint32_t selector = m_port.GetU32(RegFileSelector);
        std::vector<uint8_t>& data = FileOf(*state, selector);
        const uint32_t offset = m_port.GetU32(RegFileAccessOffset);
        // One operation moves at most a buffer's worth; longer files are transferred in pieces
        // with a growing offset.
        const uint32_t length = std::min<uint32_t>(m_port.GetU32(RegFileAccessLength), FileBufferLength);
        switch (op) {
        case FileOpOpen:
            // There is a single open flag for the camera, not one per file, so a second open fails
            // until the first is closed.
            if (!m_fileOpen) {
                m_fileOpen = true;
                m_fileMode = m_port.GetU32(RegFileOpenMode);
                // Opening for writing empties the file at once, before the first write.
                if (m_fileMode == FileModeWrite)
                    data.clear();
                ok = true;
            }
            break;
        case FileOpClose:
            ok = m_fileOpen;
            m_fileOpen = false;
            break;
        case FileOpRead:
            if (m_fileOpen && m_fileMode != FileModeWrite) {
                // Reading at or past the end succeeds with 0 bytes. In a file of 100 bytes, offset
                // 90 and length 64 give 10.
                const size_t available = offset < data.size() ? data.size() - offset : 0;
                result = uint32_t(std::min<size_t>(length, available));
                if (result)
                    m_port.Poke(RegFileAccessBuffer, data.data() + offset, result);
                ok = true;
            }
            break;
        case FileOpWrite:
            // The sum is formed in size_t so that a huge 32-bit offset cannot wrap past the size
            // limit.
            if (m_fileOpen && m_fileMode != FileModeRead && size_t(offset) + length <= MaxFileSize
                && AcceptsWrite(state->firmware, selector)) {
                // Grows the file only when needed: a gap before the offset is filled with zeros,
                // and a write inside the file keeps what follows it.
                if (data.size() < size_t(offset) + length)
                    data.resize(size_t(offset) + length);
                m_port.Peek(RegFileAccessBuffer, data.data() + offset, length);
                result = length;
                ok = true;
            }
            break;
        case FileOpDelete:
            if (!m_fileOpen) {
                data.clear();
                ok = true;
            }
            break;
        default:
            break;
        }
    }
    m_port.SetU32(RegFileOperationStatus, ok ? 0 : 1);
    m_port.SetU32(RegFileOperationResult, result);
}

// The caller holds m_mutex. Triggers left from an earlier run are discarded, and the first frame
// is due at once.
void CMirroxCamera::AcquisitionStartLocked()
{
    if (m_lost)
        return;
    m_acquiring = true;
    m_pendingTriggers = 0;
    const uint32_t mode = m_port.GetU32(RegAcquisitionMode);
    // 0 stands for no limit; a multi-frame count of 0 is raised to 1 so that it does not turn into
    // an endless run.
    m_framesLeft = mode == ModeSingleFrame ? 1
        : mode == ModeMultiFrame           ? std::max(1u, m_port.GetU32(RegAcquisitionFrameCount))
                                           : 0;
    m_nextFrame = std::chrono::steady_clock::now();
    m_cv.notify_all();
}

// The returned handle is the record's address. The record only points at the client's memory,
// which must stay valid until Revoke.
void* CMirroxCamera::Announce(uint8_t* memory, size_t size, void* context)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* buffer = new SBuffer{memory, size, context};
    m_announced.insert(buffer);
    return buffer;
}

void CMirroxCamera::Revoke(void* handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* buffer = static_cast<SBuffer*>(handle);
    // Membership is checked before the pointer is followed, so an unknown or already revoked
    // handle ends in an exception.
    if (!m_announced.erase(buffer))
        throw GenICam::InvalidArgumentException("Revoke: the buffer is not announced.");
    m_input.erase(std::remove(m_input.begin(), m_input.end(), buffer), m_input.end());
    // Filled entries carry no handle and are matched by context, so each announced buffer needs a
    // context of its own.
    m_output.erase(std::remove_if(m_output.begin(), m_output.end(),
                                  [&](const SFilledBuffer& f) { return f.context == buffer->context; }),
                   m_output.end());
    delete buffer;
}

void CMirroxCamera::Queue(void* handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* buffer = static_cast<SBuffer*>(handle);
    if (!m_announced.count(buffer))
        throw GenICam::InvalidArgumentException("Queue: the buffer is not announced.");
    m_input.push_back(buffer);
    // The loop and the clients wait on the same condition variable, so all are woken; a single
    // wake-up could reach the wrong one.
    m_cv.notify_all();
}

void CMirroxCamera::StartAcquisition(bool monitorMode)
{
    if (m_lost)
        throw GenICam::RuntimeException("The camera was removed.");
    {
        // The flags are set before the thread starts, or it could see an old stop request and end
        // at once. The lock is released before the register write below, whose handler takes it
        // again.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streamRunning = true;
        m_cancelled = false;
        m_stopThread = false;
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { AcquisitionLoop(); });
    // In monitor mode the stream is made ready, but starting the camera is left to others.
    if (!monitorMode) {
        // Through the register, as a client's AcquisitionStart would.
        const uint32_t one = 1;
        m_port.Write(&one, RegAcquisitionStart, 4);
    }
}

void CMirroxCamera::StopAcquisition(bool monitorMode)
{
    unsigned slowStopMs = 0;
    {
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> registryLock(registry.Mutex());
        if (SDeviceState* state = registry.Find(m_serial)) {
            slowStopMs = state->slowNextStopMs;
            // Applies to one stop only. The sleep comes after the registry's lock is released so
            // that other cameras are not held up.
            state->slowNextStopMs = 0;
        }
    }
    if (slowStopMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(slowStopMs));
    if (!monitorMode && !m_lost) {
        try {
            const uint32_t one = 1;
            m_port.Write(&one, RegAcquisitionStop, 4);
        } catch (const GenICam::GenericException&) {
            // Lost meanwhile: the stream is stopped below all the same.
        }
    }
    StopThread();
}

void CMirroxCamera::StopThread()
{
    {
        // The stop request is made under the lock, and joining happens after it is released,
        // because the loop needs the lock to wake and leave.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streamRunning = false;
        m_acquiring = false;
        m_stopThread = true;
        m_cv.notify_all();
    }
    // A thread cannot join itself, so a call from the acquisition thread only leaves the request
    // behind.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

// The buffers stay announced, but each has to be queued again before it can be filled.
void CMirroxCamera::Flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_input.clear();
    m_output.clear();
}

// Cancelling outranks waiting frames, while loss does not: frames finished before the camera went
// away are still handed out, and Removed is reported once none are left.
EWaitResult CMirroxCamera::WaitForBuffer(uint32_t timeoutMs, SFilledBuffer& out)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto ready = [&] { return !m_output.empty() || m_cancelled || m_lost; };
    // This value means wait without limit.
    if (timeoutMs == 0xFFFFFFFFu)
        m_cv.wait(lock, ready);
    else if (!m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
        return EWaitResult::Timeout;
    if (m_cancelled)
        return EWaitResult::Cancelled;
    if (!m_output.empty()) {
        out = std::move(m_output.front());
        m_output.pop_front();
        return EWaitResult::Filled;
    }
    return EWaitResult::Removed;
}

// The cancel state lasts until StartAcquisition clears it, so waits that begin later return at
// once too.
void CMirroxCamera::CancelWait()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = true;
    m_cv.notify_all();
}

// The generator must have been configured with the same settings, which the loop does before it
// calls this.
void CMirroxCamera::FillFrame(uint8_t* dst, const SFrameSettings& settings, uint64_t frameId)
{
    if (m_colorChart.Renders(settings))
        m_colorChart.Fill(dst, settings, frameId);
    else
        m_generator.Fill(dst, frameId);
}

// Produces one frame per pass. m_mutex is held while deciding and queueing but released for
// reading settings and filling, so clients can queue, wait and stop meanwhile.
void CMirroxCamera::AcquisitionLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopThread) {
        // A frame waits for a trigger when either selector's trigger is on
        // (a burst is one frame long here).
        const bool triggered =
            m_port.GetU32(RegTriggerMode) == 1 || m_port.GetU32(RegTriggerMode + RegTriggerModeStride) == 1;
        if (m_lost || !m_streamRunning || !m_acquiring || (triggered && m_pendingTriggers == 0)) {
            // Any wake-up leads back to the top, where all conditions are tested afresh.
            m_cv.wait(lock);
            continue;
        }
        // Wait for the frame clock; a stop or a setting change wakes us.
        if (std::chrono::steady_clock::now() < m_nextFrame) {
            m_cv.wait_until(lock, m_nextFrame);
            continue;
        }
        lock.unlock();
        // Comes before the settings are read, so this frame already shows the adjusted exposure
        // and gain.
        RunAutoFunctions();
        const double rate = ResultingFrameRate();
        const SFrameSettings settings = ReadSettings();
        const std::vector<uint8_t> descriptor = Descriptor();
        const double ratio = m_port.GetDouble(RegCompressionRatio) / 100.0;
        const bool chunks = descriptor.empty() && m_port.GetU32(RegChunkModeActive) != 0;
        // At most every frame is lost. With 250 the frame numbers 4, 8, 12 and so on are picked
        // below, where the scaled number passes the next thousand.
        const uint64_t lossRate = std::min<uint64_t>(m_port.GetU32(RegFrameLossRate), 1000);
        bool failGrab = false;
        bool held = false;
        uint64_t nextBlockId = 0;
        bool shortBlockIds = false;
        {
            CRegistry& registry = CRegistry::Instance();
            std::lock_guard<std::mutex> registryLock(registry.Mutex());
            if (SDeviceState* state = registry.Find(m_serial)) {
                // A requested failure and a new block ID are used up by one frame, while holding
                // and short IDs last until changed.
                failGrab = state->failNextGrab;
                state->failNextGrab = false;
                held = state->holdFrames;
                nextBlockId = state->nextBlockId;
                state->nextBlockId = 0;
                shortBlockIds = state->shortBlockIds;
            }
        }
        held = held || HeldFromOutside(m_serial);
        lock.lock();
        const auto period =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
        // Counting from the planned time keeps the rate steady despite small delays. After a long
        // delay the clock restarts from now, so missed frames are not sent in a burst.
        m_nextFrame = std::max(m_nextFrame + period, std::chrono::steady_clock::now());
        if (triggered)
            --m_pendingTriggers;
        // 0 means no request; one less is stored because the counter is raised before use.
        if (nextBlockId)
            m_frameCounter = nextBlockId - 1;
        // A 16-bit block id passes over 0 when it wraps.
        if (shortBlockIds && m_frameCounter >= 0xFFFF)
            m_frameCounter = 0;
        const uint64_t frameId = ++m_frameCounter;
        // Lose `lossRate` of every thousand frames, spread evenly.
        const bool lostOnLink = lossRate && (frameId * lossRate) / 1000 != ((frameId - 1) * lossRate) / 1000;
        // Frames that are held back or find no buffer count towards the requested number too.
        if (m_framesLeft && --m_framesLeft == 0)
            m_acquiring = false;
        if (held)
            continue; // sent elsewhere: no buffer of ours is filled
        // The frame number is already used up, so the client sees the missing frame as a gap.
        if (m_input.empty()) {
            ++m_skipped;
            continue;
        }
        SBuffer* buffer = m_input.front();
        m_input.pop_front();
        lock.unlock();

        // The buffer is ours until it is in the output queue: Revoke and Flush
        // run only after this thread has been stopped.
        SFilledBuffer filled;
        filled.context = buffer->context;
        filled.width = settings.width;
        filled.height = settings.height;
        filled.offsetX = settings.offsetX;
        filled.offsetY = settings.offsetY;
        filled.pixelType = int32_t(settings.pixelFormat);
        filled.frameId = frameId;
        filled.shortFrameId = shortBlockIds;
        filled.timestamp = uint64_t(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_epoch).count());
        filled.payloadType = chunks ? 3 : 0;
        // Has to come first, since the frame size and the pattern rows both depend on the
        // generator's settings.
        m_generator.Configure(settings);
        auto fill = [&](uint8_t* dst) {
            if (!m_optics.Fill(dst, settings))
                FillFrame(dst, settings, frameId);
        };
        const size_t imageBytes = m_generator.FrameBytes();
        const size_t payload = imageBytes + (chunks ? ChunkTrailerBytes : 0);
        // A failed frame still goes to the output queue with an error code, so the client gets its
        // buffer back.
        if (failGrab || lostOnLink) {
            filled.errorCode = 0xE1000014u;
            filled.errorText = "The emulated camera failed to deliver the frame.";
            // Only a loss on the link leaves partial data; a failed grab does not write to the
            // buffer. A frame of 1001 bytes has 500 received and 501 zeroed.
            if (lostOnLink && descriptor.empty() && imageBytes <= buffer->size) {
                // The first half of the frame arrived; the rest of the buffer is zero.
                fill(buffer->memory);
                const size_t received = imageBytes / 2;
                std::memset(buffer->memory + received, 0, imageBytes - received);
                filled.payloadSize = received;
            }
        } else if (payload > buffer->size) {
            filled.errorCode = 0xE1000015u;
            filled.errorText = "The buffer is too small for the frame (" + std::to_string(payload) + " bytes needed, "
                + std::to_string(buffer->size) + " given).";
        } else if (!descriptor.empty()) {
#ifdef ZELTO_WITH_IMAGE
            // The image is drawn into a scratch area and compressed from there into the client's
            // buffer. Exceptions are turned into an error code because one leaving the thread
            // would end the process.
            try {
                m_scratch.resize(imageBytes);
                fill(m_scratch.data());
                const CImageCompressor compressor(descriptor.data(), descriptor.size());
                filled.payloadSize = compressor.Compress(buffer->memory, buffer->size, m_scratch.data(), imageBytes,
                                                         EPixelType(settings.pixelFormat), settings.width,
                                                         settings.height, 0, ratio, true);
            } catch (const std::exception& e) {
                filled.errorCode = 0xE1000016u;
                filled.errorText = std::string("Compressing the frame failed: ") + e.what();
            }
#endif
        } else {
            fill(buffer->memory);
            if (chunks) {
                // Frame number, timestamp, exposure and gain take 8 bytes each. They are copied
                // bytewise because the end of the image need not be aligned; CChunkParser looks
                // for them there.
                uint8_t trailer[ChunkTrailerBytes];
                const double exposure = settings.exposureUs, gain = settings.gainDb;
                std::memcpy(trailer, &frameId, 8);
                std::memcpy(trailer + 8, &filled.timestamp, 8);
                std::memcpy(trailer + 16, &exposure, 8);
                std::memcpy(trailer + 24, &gain, 8);
                std::memcpy(buffer->memory + imageBytes, trailer, ChunkTrailerBytes);
            }
            filled.payloadSize = payload;
        }
        lock.lock();
        ++m_delivered;
        // Failed frames are included in the delivered count as well.
        if (filled.errorCode)
            ++m_failed;
        m_output.push_back(std::move(filled));
        m_cv.notify_all();
    }
}

void CMirroxCamera::Lose(const std::string& reason)
{
    // The exchange lets the first caller through, so the callback runs once even when a reset and
    // a removal coincide.
    if (m_lost.exchange(true))
        return;
    m_port.SetFailure(reason);
    m_tlPort.SetFailure(reason);
    {
        // Taking the lock after m_lost is set ensures that a writer about to wait either sees the
        // flag or gets this wake-up.
        std::lock_guard<std::mutex> lock(m_holdMutex);
        m_holdCv.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_acquiring = false;
        m_cv.notify_all();
    }
    std::function<void()> onLost;
    {
        // The callback is copied under the lock and called without it, so it may call SetOnLost
        // itself.
        std::lock_guard<std::mutex> lock(m_lostMutex);
        onLost = m_onLost;
    }
    if (onLost)
        onLost();
}

// A callback set after the loss is not called for it.
void CMirroxCamera::SetOnLost(std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(m_lostMutex);
    m_onLost = std::move(callback);
}

void CMirroxCamera::Shutdown()
{
    StopThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_input.clear();
    m_output.clear();
}

// The camera keeps the parser and deletes it at the latest in its destructor, so the client must
// not delete it.
IChunkParser* CMirroxCamera::CreateChunkParser()
{
    std::lock_guard<std::mutex> lock(m_parserMutex);
    auto* parser = new CChunkParser(m_chunkPort);
    m_parsers.insert(parser);
    return parser;
}

void CMirroxCamera::DestroyChunkParser(IChunkParser* parser)
{
    std::lock_guard<std::mutex> lock(m_parserMutex);
    auto* own = static_cast<CChunkParser*>(parser);
    // The set decides whether the pointer is one of ours before it is followed or deleted.
    if (!m_parsers.erase(own))
        throw GenICam::InvalidArgumentException("DestroyChunkParser: the parser was not made by this device.");
    delete own;
}

} // namespace Zelto::Internal::Mirrox
