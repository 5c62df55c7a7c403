// Register map of the emulated camera: the addresses its GenICam
// description and its register handlers share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Zelto::Internal::Mirrox {

// Remote device registers.
enum : int64_t
{
    RegVendorName = 0x0000,
    RegModelName = 0x0020,
    RegSerialNumber = 0x0040,
    RegFirmwareVersion = 0x0060,
    RegUserID = 0x0080,
    RegDeviceReset = 0x00A0,
    RegColorPipelineVersion = 0x00A4,
    RegTLParamsLocked = 0x00A8,
    RegSensorWidth = 0x0100,
    RegSensorHeight = 0x0104,
    RegWidth = 0x0108,
    RegHeight = 0x010C,
    RegOffsetX = 0x0110,
    RegOffsetY = 0x0114,
    RegPixelFormat = 0x0118,
    RegTestImage = 0x011C,
    RegPayloadSize = 0x0120,
    RegAcquisitionMode = 0x0200,
    RegAcquisitionStart = 0x0204,
    RegAcquisitionStop = 0x0208,
    RegAcquisitionFrameCount = 0x020C,
    RegFrameRateEnable = 0x0210,
    RegTriggerMode = 0x0214, // FrameStart's; FrameBurstStart's RegTriggerModeStride further on
    RegTriggerSource = 0x0218,
    RegTriggerSoftware = 0x021C,
    RegFrameRate = 0x0240,
    RegResultingFrameRate = 0x0248,
    RegExposureTime = 0x0250,
    RegGain = 0x0258,
    RegBlackLevel = 0x0260,
    RegGamma = 0x0268,
    // Emulated automatic functions: Off 0, Once 1, Continuous 2.
    RegGainSelector = 0x0270,
    RegGainAuto = 0x0274,
    RegExposureAuto = 0x0278,
    RegBalanceWhiteAuto = 0x027C,
    RegAutoTargetBrightness = 0x0280,
    RegChunkModeActive = 0x0300,
    RegCompressionMode = 0x0310,
    RegCompressionRatio = 0x0318,
    RegDescriptorSize = 0x0320,
    RegFrameLossRate = 0x0328,
    RegDescriptor = 0x0800,
    RegFileSelector = 0x0400,
    RegFileOperationSelector = 0x0404,
    RegFileOpenMode = 0x0408,
    RegFileOperationExecute = 0x040C,
    RegFileOperationStatus = 0x0410,
    RegFileOperationResult = 0x0414,
    RegFileAccessOffset = 0x0418,
    RegFileAccessLength = 0x041C,
    RegFileSize = 0x0420,
    RegFileAccessBuffer = 0x1000,
    DevicePortSize = 0x1400,
};
// The trigger selectors, FrameStart 0 and FrameBurstStart 1: each has its
// TriggerMode register, RegTriggerMode plus the selector's value times this
// (the selector itself sits at RegTriggerSelector).
constexpr int64_t RegTriggerModeStride = 0x120;
constexpr int64_t RegTriggerSelector = 0x0314;
constexpr uint32_t AutoOff = 0;
constexpr uint32_t AutoOnce = 1;
constexpr uint32_t AutoContinuous = 2;
constexpr int StringLength = 32;
constexpr int FileBufferLength = 1024;
// The emulated camera's file store (large enough for firmware and
// vignetting tables).
constexpr size_t MaxFileSize = 16 * 1024 * 1024;
constexpr size_t ChunkTrailerBytes = 32;
constexpr int DescriptorBytes = 256;
constexpr uint32_t SensorWidth = 4096;
constexpr uint32_t SensorHeight = 3000;
// Bytes per second the emulated link carries.
constexpr double LinkBytesPerSecond = 16.0e9;

// Chunk port.
enum : int64_t
{
    RegChunkFrameID = 0x00,
    RegChunkTimestamp = 0x08,
    RegChunkExposure = 0x10,
    RegChunkGain = 0x18
};
// Stream port.
enum : int64_t
{
    RegStreamPayload = 0x00,
    RegStatDelivered = 0x08,
    RegStatFailed = 0x10,
    RegStatUnderrun = 0x18,
    RegStreamMaxNumBuffer = 0x20
};
// Transport-layer port.
enum : int64_t
{
    RegTlDeviceID = 0x00,
    RegTlVendor = 0x40,
    RegTlModel = 0x60,
    RegTlType = 0x80
};

enum : uint32_t
{
    ModeContinuous = 0,
    ModeSingleFrame = 1,
    ModeMultiFrame = 2
};
enum : uint32_t
{
    FileOpOpen = 0,
    FileOpClose = 1,
    FileOpRead = 2,
    FileOpWrite = 3,
    FileOpDelete = 4
};
enum : uint32_t
{
    FileModeRead = 0,
    FileModeWrite = 1,
    FileModeReadWrite = 2
};

constexpr const char* VendorName = "Vardek";
constexpr const char* ModelName = "Mirrox Emulation";
constexpr const char* FirmwareVersion = "1.4.0";

} // namespace Zelto::Internal::Mirrox
