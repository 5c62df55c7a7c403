<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>Num Buffer</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>Buffers the event grabber keeps for camera events.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>All categories of the camera.</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>Acquisition Control</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>Start, stop, frame rate, exposure and triggers of the acquisition.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>Acquisition Frame Count</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>Number of frames of one MultiFrame acquisition.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>Frame Rate Limit</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>Limits the frame rate to AcquisitionFrameRate when switched on.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>Floating-point value (in Hz).</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>Acquisition Frame Rate</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>Highest frame rate while the limit is switched on.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>Acquisition Mode</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Decides how many frames one acquisition start gives and when the acquisition ends.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>Acquisition Start</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Starts the acquisition; the camera then delivers frames.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>Acquisition Stop</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Ends the acquisition after the frame in progress.</translation>
    </message>
    <message>
        <source>ActionControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>Action Control</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>Keys and groups the camera listens to for action commands.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>Action Device Key</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>Key an action command must carry for the camera to carry it out.</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>Action Group Key</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>Group the camera belongs to for the selected action.</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>Action Group Mask</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>Bit mask against which the group of an action command is compared.</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>Action Selector</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>Picks the action whose group key and mask are set.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>Analog Control</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>Gain, black level and gamma of the image signal.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>Floating-point value from {min} to {max} (in µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>Auto Exposure Time Lower Limit</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>Shortest exposure time the automatic exposure picks.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>Floating-point value from {min} to {max} (in µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>Auto Exposure Time Upper Limit</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>Longest exposure time the automatic exposure picks.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>Auto Function Control</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>Targets and limits of the automatic exposure and gain.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Description</source>
        <translation>Choice of: AntiFlickerOff, AntiFlickerAuto, AntiFlicker50Hz, AntiFlicker60Hz.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>Auto Function Profile</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>How the automatic functions avoid mains-light flicker: off, automatic, 50 Hz or 60 Hz.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Floating-point value from {min} to {max} (in dB).</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>Auto Gain Lower Limit</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>Lowest gain the automatic gain picks.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>Floating-point value from {min} to {max} (in dB).</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>Auto Gain Upper Limit</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>Highest gain the automatic gain picks.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>Auto Target Brightness</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>Mean brightness, as a share of full scale, that the automatic functions aim at.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>Choice of: Red, Green, Blue.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>Balance Ratio Selector</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>Picks the colour channel whose factor BalanceRatio sets.</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>Floating-point value.</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>Balance Ratio</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>Factor by which the selected colour channel is multiplied for white balance.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>Balance White Auto</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>Balances the colour channels so that grey looks grey.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>Choice of: All.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>Black Level Selector</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>Picks the black level that BlackLevel sets.</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>Floating-point value from {min} to {max} (in DN).</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>Black Level</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Value added to every pixel; it lifts the dark parts of the image.</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>Chunk Data Control</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>Extra data appended to every image.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>Floating-point value from {min} to {max}. Read only.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>Chunk Exposure Time</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>Exposure time with which this image was taken.</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>Chunk Frame ID</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>Running number of the image, from the appended chunk data.</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>Floating-point value from {min} to {max}. Read only.</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>Chunk Gain</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>Gain with which this image was taken.</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>Chunk Mode Active</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>Appends frame ID, time stamp, exposure and gain to every image.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>Chunk Timestamp</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>Moment the image was taken, from the chunk data.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>Color Adjustment Hue</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>Turns the hue of the selected colour.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>Color Adjustment Saturation</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>Strengthens or weakens the saturation of the selected colour.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>Choice of: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>Color Adjustment Selector</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>Picks the colour whose hue and saturation are adjusted.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>Color Calibration Control</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>Emulation: colour chart scene and colour processing of the emulated camera.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>Choice of 9 values, among them Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>Color Transformation Value Selector</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>Picks the colour matrix element that ColorTransformationValue sets.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>Color Transformation Value</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>Value of the selected element of the matrix that mixes the colour channels.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>Compression Descriptor Size</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>Bytes of the descriptor the decompressor needs; 0 without compression.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>Block of raw bytes that is read or written as a whole. Read only.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>Compression Descriptor</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>Description of the compression with which the viewer unpacks the images.</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>Choice of: Simple, Advanced.</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>Demosaicing Mode</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>Method that computes a colour image from the Bayer pattern.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Description</source>
        <translation>Choice of: UTF8. Read only.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>Device Character Set</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>Character set in which the camera stores its texts.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>Color Pipeline Version</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>Version of the camera's colour processing; the colour calibrator checks it.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Device Control</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identity of the camera and its reset.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>Version of the firmware; a firmware update changes it.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>GenCP Version Major</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>Major version of the control protocol the camera speaks.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>GenCP Version Minor</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>Minor version of the control protocol the camera speaks.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>Device Link Selector</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>Picks the camera link that the link settings apply to.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>Integer from {min} to {max} (in B/s), in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>Device Link Speed</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>Emulation: speed of the USB link.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>Choice of: Off, On.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>Device Link Throughput Limit Mode</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>Limits the bandwidth the camera's image stream takes.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>Integer value (in B/s).</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>Device Link Throughput Limit</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>Bandwidth of the stream while the limit is on; the bandwidth manager sets it.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>Manifest Schema Major Version</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>Major version of the schema of the description file the camera carries.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>Manifest Schema Minor Version</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>Minor version of the schema of the camera's description file.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>Manifest XML Major Version</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>Major version of the description file the camera's features come from.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>Manifest XML Minor Version</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>Minor version of the camera's description file.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>Manifest XML Sub Minor Version</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>Sub-minor version of the camera's description file.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Manufacturer Info</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Additional details from the maker about the device.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Model Name</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Model of the camera; the documentation links follow it.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Description</source>
        <translation>Choice of: Little, Big. Read only.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>Registers Endianness</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>Order in which the camera stores the bytes of its registers.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>Device Reset</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>Restarts the camera; it has to be opened again afterwards.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>SFNC Version Major</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>Major version of the feature naming convention the camera follows.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>SFNC Version Minor</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>Minor version of the feature naming convention the camera follows.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>SFNC Version Sub Minor</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>Sub-minor version of the feature naming convention the camera follows.</translation>
    </message>
    <message>
        <source>DeviceScanType_Description</source>
        <translation>Choice of: Areascan, Linescan. Read only.</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>Device Scan Type</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>Whether the sensor takes an area or a line.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Serial number that tells this camera apart from all others.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Choice of: GigEVision, CoaXPress, USB3Vision, Custom. Read only.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Device TL Type</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Kind of link through which the device is reached, such as GigE Vision or USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Device TL Version Major</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Major version of the camera's transfer standard.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Device TL Version Minor</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Minor version of the camera's transfer standard.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>Device TL Version Sub Minor</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>Sub-minor version of the camera's transfer standard.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Text value.</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>Device User ID</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>Name of your choice that the camera keeps for itself.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Vendor Name</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Name of the maker as the camera reports it.</translation>
    </message>
    <message>
        <source>DeviceVersion_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>Device Version</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>Version of the camera as it reports it.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Choice of: TestImage, ColorChart.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>Emulated Color Scene</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>Emulation: the test image, or a 24-patch colour chart seen through the colour processing.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Description</source>
        <translation>Choice of: Spread, Corners.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>Emulated Fall-Off</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>Emulation: whether the fall-off spreads from the centre or gathers steeply in the corners.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>Emulated Focus</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>Emulation: position of the focus ring; the target is sharp at 50.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>Emulated Frame Loss Rate</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>Emulation: frames per thousand that get lost on the way and arrive as failed.</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>Floating-point value from {min} to {max} (in DN).</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>Emulated Noise</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>Emulation: standard deviation of the noise in the colour chart scene, in 8-bit steps.</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>Choice of: TestImage, FlatField, FocusTarget.</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>Emulated Scene</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>Emulation: what the camera looks at – test image, an even field or a focus target.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>Emulated Vignetting</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>Emulation: share of the light lost in the sensor corners through lens fall-off.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulation Control</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Settings only the emulated camera has.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>Emulated Packet Loss</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>Emulation: stream packets per thousand lost on first sending; resent packets arrive.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Sets Acquisition Mode to &quot;Continuous&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Sets Acquisition Mode to &quot;MultiFrame&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Sets Acquisition Mode to &quot;SingleFrame&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>Sets Auto Function Profile to &quot;AntiFlicker50Hz&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>Sets Auto Function Profile to &quot;AntiFlicker60Hz&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>Sets Auto Function Profile to &quot;AntiFlickerAuto&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>Sets Auto Function Profile to &quot;AntiFlickerOff&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>Sets Balance Ratio Selector to &quot;Blue&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>Sets Balance Ratio Selector to &quot;Green&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>Sets Balance Ratio Selector to &quot;Red&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>Sets Balance White Auto to &quot;Continuous&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>Sets Balance White Auto to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>Sets Balance White Auto to &quot;Once&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>Sets Black Level Selector to &quot;All&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>Sets Color Adjustment Selector to &quot;Blue&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>Sets Color Adjustment Selector to &quot;Cyan&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>Sets Color Adjustment Selector to &quot;Green&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>Sets Color Adjustment Selector to &quot;Magenta&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>Sets Color Adjustment Selector to &quot;Red&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>Sets Color Adjustment Selector to &quot;Yellow&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain00&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain01&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain02&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain10&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain11&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain12&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain20&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain21&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to &quot;Gain22&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>Sets Demosaicing Mode to &quot;Advanced&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>Sets Demosaicing Mode to &quot;Simple&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>Sets Device Character Set to &quot;UTF8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>Sets Device Link Throughput Limit Mode to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>Sets Device Link Throughput Limit Mode to &quot;On&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>Sets Registers Endianness to &quot;Big&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>Sets Registers Endianness to &quot;Little&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>Sets Device Scan Type to &quot;Areascan&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>Sets Device Scan Type to &quot;Linescan&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>Sets Device TL Type to &quot;CoaXPress&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>Sets Device TL Type to &quot;Custom&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>Sets Device TL Type to &quot;GigEVision&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>Sets Device TL Type to &quot;USB3Vision&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>Sets Emulated Color Scene to &quot;ColorChart&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>Sets Emulated Color Scene to &quot;TestImage&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>Sets Emulated Fall-Off to &quot;Corners&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>Sets Emulated Fall-Off to &quot;Spread&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>Sets Emulated Scene to &quot;FlatField&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>Sets Emulated Scene to &quot;FocusTarget&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>Sets Emulated Scene to &quot;TestImage&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>Sets Exposure Auto to &quot;Continuous&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>Sets Exposure Auto to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>Sets Exposure Auto to &quot;Once&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>Sets File Open Mode to &quot;ReadWrite&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>Sets File Open Mode to &quot;Read&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>Sets File Open Mode to &quot;Write&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>Sets File Operation Selector to &quot;Close&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>Sets File Operation Selector to &quot;Delete&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>Sets File Operation Selector to &quot;Open&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>Sets File Operation Selector to &quot;Read&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>Sets File Operation Selector to &quot;Write&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>Sets File Operation Status to &quot;Failure&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>Sets File Operation Status to &quot;Success&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>Sets File Selector to &quot;Firmware&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>Sets File Selector to &quot;Shadefix&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>Sets File Selector to &quot;UserData&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>Sets Gain Auto to &quot;Continuous&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>Sets Gain Auto to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>Sets Gain Auto to &quot;Once&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>Sets Gain Selector to &quot;All&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>Sets IEEE 1588 Status Latched to &quot;Disabled&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>Sets IEEE 1588 Status Latched to &quot;Master&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>Sets IEEE 1588 Status Latched to &quot;Slave&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>Sets Image Compression Mode to &quot;Lossless&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>Sets Image Compression Mode to &quot;Lossy&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>Sets Image Compression Mode to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>Sets LUT Selector to &quot;Luminance&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>Sets Light Source Preset to &quot;Daylight5000K&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>Sets Light Source Preset to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BGR8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerBG10&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerBG10p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerBG12Packed&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerBG12&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerBG12p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerBG16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerBG8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGB10&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGB10p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGB12Packed&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGB12&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGB12p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGB16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGB8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGR10&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGR10p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGR12Packed&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGR12&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGR12p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGR16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerGR8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerRG10&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerRG10p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerRG12Packed&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerRG12&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerRG12p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerRG16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;BayerRG8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono10Packed&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono10&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono10p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono12Packed&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono12&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono12p&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;Mono8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;RGB8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;YCbCr422_8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>Sets Pixel Format to &quot;YUV422_8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>Sets Pixel Format to &quot;YUV422_8_UYVY&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>Sets Pixel Size to &quot;Bpp10&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>Sets Pixel Size to &quot;Bpp12&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>Sets Pixel Size to &quot;Bpp16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>Sets Pixel Size to &quot;Bpp24&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>Sets Pixel Size to &quot;Bpp8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>Sets PTP Status to &quot;Disabled&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>Sets PTP Status to &quot;Master&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>Sets PTP Status to &quot;Slave&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>Sets Service Board ID Selector to &quot;Unknown&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>Sets Vignetting Correction Mode to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>Sets Vignetting Correction Mode to &quot;On&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>Sets Test Image Selector to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>Sets Test Image Selector to &quot;Testimage1&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>Sets Test Image Selector to &quot;Testimage2&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>Sets Test Pattern to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>Sets Test Pattern to &quot;Testimage1&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>Sets Test Pattern to &quot;Testimage2&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>Sets Test Pattern to &quot;Testimage3&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>Sets Tonal Range Auto to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>Sets Tonal Range Auto to &quot;Once&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>Sets Tonal Range Enable to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>Sets Tonal Range Enable to &quot;On&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>Sets Trigger Mode to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>Sets Trigger Mode to &quot;On&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>Sets Trigger Selector to &quot;FrameBurstStart&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>Sets Trigger Selector to &quot;FrameStart&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>Sets Trigger Source to &quot;Action1&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>Sets Trigger Source to &quot;Line1&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>Sets Trigger Source to &quot;Software&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>Sets User Set Default to &quot;Default&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>Sets User Set Default to &quot;User Set 1&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>Sets User Set Default to &quot;User Set 2&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>Sets User Set Default to &quot;User Set 3&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>Sets User Set Selector to &quot;Default&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>Sets User Set Selector to &quot;User Set 1&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>Sets User Set Selector to &quot;User Set 2&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>Sets User Set Selector to &quot;User Set 3&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>Sets Color Space to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>Sets Color Space to &quot;sRgb&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Sets Contrast Mode to &quot;Linear&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Sets Contrast Mode to &quot;SCurve&quot;.</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>Exposure Auto</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>Adjusts the exposure time towards the target brightness, once or continuously.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Floating-point value (in µs).</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>Exposure Time</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Time during which the pixels collect light; longer times make the image brighter.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>Block of raw bytes that is read or written as a whole.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>File Access Buffer</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>Buffer through which the data of each read and write pass.</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>File Access Control</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>Reading and writing the files the camera keeps.</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>Integer from {min} to {max} (in B), in steps of {inc}.</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>File Access Length</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>Number of bytes of the next read or write.</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>Integer from {min} to {max} (in B), in steps of {inc}.</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>File Access Offset</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>Position in the file where the next read or write begins.</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>Choice of: Read, Write, ReadWrite.</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>File Open Mode</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>Whether the file is opened for reading or for writing.</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>File Operation Execute</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>Carries out the selected file operation on the selected file.</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>File Operation Result</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>Number of bytes the last operation read or wrote.</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>Choice of: Open, Close, Read, Write, Delete.</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>File Operation Selector</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>Operation that FileOperationExecute carries out: open, read, write, close or delete.</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>Choice of: Success, Failure. Read only.</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>File Operation Status</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>Outcome of the last file operation: success or failure.</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>Choice of: UserData, Shadefix, Firmware.</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>File Selector</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>Camera file that the file operations act on.</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>Size of the selected file in bytes.</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>Gain Auto</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>Adds gain when the exposure alone does not reach the target brightness.</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>Choice of: All.</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>Gain Selector</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Picks the gain that Gain sets.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Floating-point value (in dB).</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Amplifies the image signal; higher values make the image brighter and noisier.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Floating-point value.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Bends the brightness curve: values below 1 brighten mid-tones, above 1 darken them.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Description</source>
        <translation>Integer from {min} to {max} (in ms), in steps of {inc}.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>Heartbeat Timeout</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>Time without a message after which the camera gives control up.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>IEEE 1588 Data Set Latch</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>Older name: latches the state and offset of the PTP clock.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>Choice of: Disabled, Master, Slave. Read only.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>IEEE 1588 Status Latched</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>Older name of the latched PTP state.</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>Older name of the PTP switch: aligns the camera's clock by PTP.</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>Integer from {min} to {max} (in ticks), in steps of {inc}.</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>Frame Transmission Delay</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>Wait between taking a frame and sending it; it staggers several cameras.</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>Integer from {min} to {max} (in ticks), in steps of {inc}.</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>Inter-Packet Delay</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>Pause between two stream packets; it shares the bandwidth among cameras.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>Integer from {min} to {max} (in B), in steps of {inc}.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>Packet Size</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>Bytes of one stream packet including IP and UDP headers; larger packets save processing time.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>Timestamp Control Latch</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>Older name: latches the value of the camera's clock.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>Integer from {min} to {max} (in Hz), in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>Timestamp Tick Frequency</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>Ticks of the camera's clock per second.</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>Integer from {min} to {max} (in ticks), in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>Timestamp Value</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>Older name of the latched clock value.</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>Height Max</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>Largest image height the current offset allows.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Integer value.</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Height of the delivered image; with OffsetY it picks the rows that are read out.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>Image Compression Control</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>Compression of the images on their way from the camera.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>Choice of: Off, Lossless, Lossy.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>Image Compression Mode</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>Kind of compression; the viewer unpacks the images before showing them.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>Floating-point value from {min} to {max} (in %).</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>Image Compression Ratio</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>Largest compressed size in percent of the image; larger frames go uncompressed.</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>Image Format Control</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>Size, position and pixel format of the image.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>Image Processing Control</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>Settings of the image processor in the camera module.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>LUT Enable</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>Applies the luminance lookup table (emulation: a contrast curve).</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>Choice of: Luminance.</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>LUT Selector</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>Picks the lookup table that the LUT settings apply to.</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>Choice of: Off, Daylight5000K.</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>Light Source Preset</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>Colour correction for a known light source, such as 5000 K daylight.</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>First sensor column that is read out, counted from the left.</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>Integer value.</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>First sensor row that is read out, counted from the top.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>Optics Emulation Control</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>Emulation: scene, fall-off and focus of the emulated optics.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Payload Size</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Bytes of one buffer for an image with the current settings.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>Pixel Dynamic Range Max</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>Largest value a pixel can take in the selected format.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>Pixel Dynamic Range Min</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>Smallest value a pixel can take in the selected format.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>Pixel Format</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Layout of each pixel in the delivered image: colour, Bayer pattern and bit depth.</translation>
    </message>
    <message>
        <source>PixelSize_Description</source>
        <translation>Choice of: Bpp8, Bpp10, Bpp12, Bpp16, Bpp24. Read only.</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>Pixel Size</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>Bits per pixel in the selected pixel format.</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>PTP Control</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>Alignment of the camera's clock with a master clock on the network.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>PTP Data Set Latch</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>Latches the state and offset of the PTP clock so they can be read.</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>PTP Enable</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>Aligns the camera's clock by PTP (emulated); needed for scheduled action commands.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>Integer from {min} to {max} (in ns), in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>PTP Offset From Master</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>Latched offset of the camera's clock from the master clock.</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>Choice of: Disabled, Master, Slave. Read only.</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>PTP Status</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>Latched state of the PTP clock, such as master or slave.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Floating-point value from {min} to {max}. Read only.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>Resulting Frame Rate</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>Frame rate that exposure, image size and limit give together.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>All categories of the camera.</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>Sensor Height</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>Number of pixel rows of the whole sensor.</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>Sensor Width</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>Number of pixel columns of the whole sensor.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Description</source>
        <translation>Choice of: Unknown. Read only.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>Service Board ID Selector</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>Picks the board of the camera module whose identifier is read.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>Vignetting Correction Control</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>Correction of the brightness fall-off towards the image corners.</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>Vignetting Correction Load</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>Loads the correction table from the camera file &quot;Shadefix&quot;.</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>Choice of: Off, On.</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>Vignetting Correction Mode</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>On applies the loaded correction table to every image.</translation>
    </message>
    <message>
        <source>TLParamsLocked_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>TL Params Locked</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>Locks, during acquisition, the settings the transfer depends on.</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>Helper values of the camera module for internal use.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Choice of: Off, Testimage1, Testimage2.</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>Test Image Selector</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>Picks a test image that the camera sends instead of the sensor image.</translation>
    </message>
    <message>
        <source>TestPattern_Description</source>
        <translation>Choice of: Off, Testimage1, Testimage2, Testimage3.</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>Test Pattern</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>Pattern the image processor produces instead of the sensor image.</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>Timestamp Control</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>Reading the camera's clock.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>Integer from {min} to {max} (in ticks), in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>Timestamp Latch Value</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>Value of the camera's clock at the last latch, in ticks.</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>Timestamp Latch</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>Latches the current value of the camera's clock.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Choice of: Off, Once.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>Tonal Range Auto</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>Fits the tonal range once to the current image.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>Choice of: Off, On.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>Tonal Range Enable</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>Switches the tonal range adjustment on or off.</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>Transport Layer Control</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>Settings of the link between camera and computer.</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>Choice of: Off, On.</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>Trigger Mode</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>When on, each frame starts only on a trigger.</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>Trigger Selector</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>Picks the trigger that the other trigger settings apply to.</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>Trigger Software</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>Fires the selected trigger once from software.</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>Trigger Source</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>Signal that fires the selected trigger.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>USB Device Control</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>Link of the USB camera to the computer.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Choice of: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>User Set Default</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>Set that the camera loads when it powers up.</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>User Set Load</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>Loads the settings of the selected set into the camera.</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>User Set Save</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>Saves the current settings into the selected set.</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>Choice of: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>User Set Selector</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>Picks the settings set that load and save act on.</translation>
    </message>
    <message>
        <source>VdkBrightness_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>Raises or lowers the brightness of the image in the image processor.</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>Center X</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>Sets the horizontal offset so that the image sits in the middle of the sensor.</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>Center Y</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>Sets the vertical offset so that the image sits in the middle of the sensor.</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>Choice of: Off, sRgb.</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>Color Space</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>Colour space into which the image processor converts the colours.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Choice of values; which ones depends on the camera.</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>Contrast Mode</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>Shape of the contrast curve: linear or S-shaped.</translation>
    </message>
    <message>
        <source>VdkContrast_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>Strengthens or weakens the contrast of the image in the image processor.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>Scaling Enable</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>Scales the whole sensor image down to the image size instead of cropping it.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>Sharpness Enhancement</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>How strongly the image processor sharpens edges.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>Balance Ratio Raw</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>Factor of the selected colour channel in units of 1/4096, as the image processor stores it.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>White Balance Control</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>Settings that make white look neutral.</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>Width Max</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>Largest image width the current offset allows.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Integer value.</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Width of the delivered image; with OffsetX it picks the columns that are read out.</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>C++ Enum Type</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>C++ Enum Value</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>C++ sample code</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Get Help</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Interface Type</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Node Name</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Possible Values</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Symbolic Name</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>CommandDuplicationEnable_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>Command Duplication Enable</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>Sends every write request twice, for lossy links.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Choice of: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Read only.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Device Access Status</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Whether the device is free, or opened by this or another application.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Device Control</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identity of the camera and its reset.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>Device Display Name</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>Name under which the device is shown.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>Choice of: Legacy, Standard.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>Device Endianess Mechanism</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>How the producer handles the byte order of the registers.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identifier under which the transport layer lists the device.</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>Details under which the transport layer knows the device.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Manufacturer Info</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Additional details from the maker about the device.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Model Name</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Model of the camera; the documentation links follow it.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Serial number that tells this camera apart from all others.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Device TL Type</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Kind of link through which the device is reached, such as GigE Vision or USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceType_Description</source>
        <translation>Choice of: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Read only.</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>Kind of link through which the producer reaches the device.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Vendor Name</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Name of the maker as the camera reports it.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Sets Device Access Status to &quot;Busy&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Sets Device Access Status to &quot;NoAccess&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Sets Device Access Status to &quot;OpenReadOnly&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Sets Device Access Status to &quot;OpenReadWrite&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Sets Device Access Status to &quot;ReadOnly&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Sets Device Access Status to &quot;ReadWrite&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Sets Device Access Status to &quot;Unknown&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>Sets Device Endianess Mechanism to &quot;Legacy&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>Sets Device Endianess Mechanism to &quot;Standard&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>Sets Device Type to &quot;CameraLinkHS&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>Sets Device Type to &quot;CameraLink&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>Sets Device Type to &quot;CoaXPress&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>Sets Device Type to &quot;Custom&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>Sets Device Type to &quot;GigEVision&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>Sets Device Type to &quot;USB3Vision&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>Sets Event Notification to &quot;Off&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>Sets Event Notification to &quot;On&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>Sets Event Notification to &quot;Once&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>Sets Event Selector to &quot;DeviceLost&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>Sets TL Type to &quot;CameraLinkHS&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>Sets TL Type to &quot;CameraLink&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>Sets TL Type to &quot;CoaXPress&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>Sets TL Type to &quot;Custom&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>Sets TL Type to &quot;GigEVision&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>Sets TL Type to &quot;Mixed&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>Sets TL Type to &quot;USB3Vision&quot;.</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>Event Control</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>Which events the producer reports.</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>Event Device Lost</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>Identifier of the event that reports the device was lost.</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>Choice of: Off, On, Once.</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>Event Notification</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>Switches the notification of the selected event on or off.</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>Choice of: DeviceLost.</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>Event Selector</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>Picks the event whose notification is set.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>GenTL SFNC Version Major</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>Major version of the naming convention the producer's features follow.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>GenTL SFNC Version Minor</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>Minor version of the naming convention the producer's features follow.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>GenTL Version Major</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>Major version of the producer interface the producer offers.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>GenTL Version Minor</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>Minor version of the producer interface the producer offers.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>Integer from {min} to {max} (in ms), in steps of {inc}.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>Heartbeat Timeout</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>Time after which the camera gives up an application that sends no sign of life.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Interface Display Name</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Name under which the interface is shown.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>Interface Enumeration</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>The interfaces the producer knows.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>Interface ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identifier of the interface, unique within the producer.</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>Interface Selector</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>Picks the interface whose details are shown.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>Interface Update List</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>Looks for the interfaces again and renews the list.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>Max Retry Count Read</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>How often a read request is sent again after a time-out.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>Max Retry Count Write</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>How often a write request is sent again after a time-out.</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>Integer from {min} to {max} (in ms), in steps of {inc}.</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>Read Timeout</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>Wait for the acknowledgement of a read request.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>All categories of the camera.</translation>
    </message>
    <message>
        <source>StreamEnumeration_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>Stream Enumeration</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>The image streams the device offers.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identifier of the image stream, unique for this device.</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>Stream Selector</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>Picks the image stream whose details are shown.</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>Details of the loaded producer.</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>TL Display Name</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>Name under which the producer is shown.</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>TL File Name</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>File name of the loaded producer library.</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>TL ID</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>Unique identifier of the producer.</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>TL Model Name</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>Name that tells this kind of producer apart from others.</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>TL Path</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>Full path of the loaded producer library.</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>Choice of: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Mixed, Custom. Read only.</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>TL Type</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>Kind of link the producer serves.</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>TL Vendor Name</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>Maker of the producer.</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>TL Version</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>Version text of the producer.</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>Integer from {min} to {max} (in ms), in steps of {inc}.</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>Write Timeout</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>Wait for the acknowledgement of a write request.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>Additional Left Shift</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>Extra left shift of LSB-aligned 16-bit output samples.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>Sets Inconvertible Edge Handling to &quot;Extend&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>Sets Inconvertible Edge Handling to &quot;SetZero&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>Sets Mono Conversion Method to &quot;Gamma&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>Sets Mono Conversion Method to &quot;Truncate&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>Sets Output Bit Alignment to &quot;LsbAligned&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>Sets Output Bit Alignment to &quot;MsbAligned&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>Sets Output Orientation to &quot;BottomUp&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>Sets Output Orientation to &quot;TopDown&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>Sets Output Orientation to &quot;Unchanged&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>Sets Output Pixel Format to &quot;BGR8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>Sets Output Pixel Format to &quot;BGRa8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>Sets Output Pixel Format to &quot;Mono16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>Sets Output Pixel Format to &quot;Mono8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>Sets Output Pixel Format to &quot;RGB16&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>Sets Output Pixel Format to &quot;RGB8&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>Sets Output Pixel Format to &quot;RGBa8&quot;.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Floating-point value from {min} to {max}.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Bends the brightness curve: values below 1 brighten mid-tones, above 1 darken them.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>Image Format Converter</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>Settings of the conversion of camera images into displayable images.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>Choice of: SetZero, Extend.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>Inconvertible Edge Handling</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>What demosaicing does with the outer pixels that lack neighbours.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>Choice of: Truncate, Gamma.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>Mono Conversion Method</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>How samples of another depth become 8-bit samples.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>Choice of: LsbAligned, MsbAligned.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>Output Bit Alignment</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>Position of the significant bits in 16-bit output samples.</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>Choice of: Unchanged, TopDown, BottomUp.</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>Output Orientation</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>Row order of the converted images: unchanged or flipped.</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>Integer from {min} to {max} (in B), in steps of {inc}.</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>Output Padding X</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>Bytes added after each row of a converted image.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>Choice of: Mono8, Mono16, RGB8, BGR8, RGBa8, BGRa8, RGB16.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>Output Pixel Format</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>Pixel format of the converted images.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>All categories of the camera.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Choice of: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Read only.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Device Access Status</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Whether the device is free, or opened by this or another application.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>Device Enumeration</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>The devices found on this interface.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identifier under which the transport layer lists the device.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Model Name</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Model of the camera; the documentation links follow it.</translation>
    </message>
    <message>
        <source>DeviceSelector_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>Device Selector</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>Picks the device of this interface whose details are shown.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Serial number that tells this camera apart from all others.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Device TL Version Major</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Major version of the camera's transfer standard.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Device TL Version Minor</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Minor version of the camera's transfer standard.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>Device Update List</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>Looks for the devices of this interface again.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Vendor Name</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Name of the maker as the camera reports it.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Sets Device Access Status to &quot;Busy&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Sets Device Access Status to &quot;NoAccess&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Sets Device Access Status to &quot;OpenReadOnly&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Sets Device Access Status to &quot;OpenReadWrite&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Sets Device Access Status to &quot;ReadOnly&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Sets Device Access Status to &quot;ReadWrite&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Sets Device Access Status to &quot;Unknown&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>Sets Interface Type to &quot;CameraLinkHS&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>Sets Interface Type to &quot;CameraLink&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>Sets Interface Type to &quot;CoaXPress&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>Sets Interface Type to &quot;Custom&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>Sets Interface Type to &quot;GigEVision&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>Sets Interface Type to &quot;USB3Vision&quot;.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>Device IP Address</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>IP address of the selected device.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>Device MAC Address</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>MAC address of the selected device.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>Integer value. Read only.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>Device Subnet Mask</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>Subnet mask of the selected device.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Interface Display Name</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Name under which the interface is shown.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>Interface ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identifier of the interface, unique within the producer.</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>Interface Information</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>Details of this interface.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>Interface TL Version Major</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>Major version of the interface's transfer standard.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>Interface TL Version Minor</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>Minor version of the interface's transfer standard.</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>Choice of: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Read only.</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>Interface Type</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>Kind of link this interface serves.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>All categories of the camera.</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>Announce Anytime Enable</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>Allows announcing buffers while the acquisition runs.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>Auto Buffer Properties</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>Lets the producer choose size and alignment of the buffers.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>Buffer Handling Control</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>Settings of the image stream's buffers in the producer.</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>Buffer Handling</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>How many buffers the image stream uses and how large they are.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulation Control</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Settings only the emulated camera has.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>Emulated Missed Frames</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>Emulation: frames per thousand that the host misses.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>Emulated Resynchronize</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>Emulation: the host resynchronises the image stream once.</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>Switch: checked means on, unchecked means off.</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>Enable Resend</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>Asks the camera again for lost packets when it can resend them.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>Sets Stream Buffer Handling Mode to &quot;OldestFirst&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>Sets Stream Type to &quot;CameraLinkHS&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>Sets Stream Type to &quot;CameraLink&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>Sets Stream Type to &quot;CoaXPress&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>Sets Stream Type to &quot;Custom&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>Sets Stream Type to &quot;GigEVision&quot;.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>Sets Stream Type to &quot;USB3Vision&quot;.</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}.</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>Max Buffer Size</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>Largest buffer size the image stream accepts.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Integer value.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>Max Num Buffer</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>Number of buffers the stream prepares for incoming images.</translation>
    </message>
    <message>
        <source>MaxTransferSize_Description</source>
        <translation>Integer from {min} to {max} (in B), in steps of {inc}.</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>Max Transfer Size</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>Largest single USB data transfer.</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>Integer from {min} to {max} (in ms), in steps of {inc}.</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>Packet Timeout</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>A buffer that receives nothing for this long is closed.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Payload Size</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Bytes of one buffer for an image with the current settings.</translation>
    </message>
    <message>
        <source>ProbePacketSize_Description</source>
        <translation>Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>Probe Packet Size</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>Finds the largest packet size the network carries and sets it.</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>Integer from {min} to {max} (in ms), in steps of {inc}.</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>Resend Timeout</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>Wait for resent packets before asking again or giving the buffer up.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>All categories of the camera.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>Buffer Underrun Count</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>Frames dropped because no buffer was ready.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>Failed Buffer Count</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>Buffers that arrived with an error, for example incomplete.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>Failed Packet Count</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>Packets missing in buffers delivered incomplete.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>Malformed Packet Count</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>Malformed or foreign stream packets that were dropped.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>Missed Frame Count</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>Frames of which not a single packet arrived.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>Resend Packet Count</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>Packets that were asked for again.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>Resend Request Count</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>Requests for lost packets that were sent.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>Resynchronization Count</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>Restarts of the camera's frame counter.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>Total Buffer Count</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>Buffers delivered since the stream was opened.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>Total Packet Count</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>Stream packets that were accepted.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>Counters of the image stream since it was opened.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>Stream Announce Buffer Minimum</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>Smallest number of buffers that must be announced before the start.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>Stream Announced Buffer Count</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>Number of announced buffers.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>Stream Buffer Alignment</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>Alignment of the buffer starts in memory, in bytes.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>Choice of: OldestFirst. Read only.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>Stream Buffer Handling Mode</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>Order in which filled buffers are delivered.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>Stream Delivered Frame Count</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>Frames delivered since the last start.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Text value. Read only.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identifier of the image stream, unique for this device.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Stream Information</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Details of the device's image stream.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>Stream Input Buffer Count</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>Buffers waiting for image data.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>Switch: checked means on, unchecked means off. Read only.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>Stream Is Grabbing</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>Whether the acquisition in the producer is running.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>Stream Lost Frame Count</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>Frames lost because no buffer was ready.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>Stream Output Buffer Count</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>Filled buffers waiting to be collected.</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>Stream Parameters</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>Settings of how the computer receives the image stream.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>Integer from {min} to {max}, in steps of {inc}. Read only.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>Stream Started Frame Count</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>Frames the producer started to receive.</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>Choice of: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Read only.</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>Stream Type</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>Kind of link the image stream arrives through.</translation>
    </message>
</context>
</TS>
