<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Buffers the event grabber keeps for camera events. Integer from 1 to 1000, in steps of 1.</translation>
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
        <translation>All categories of the camera. Category that groups related features in the feature tree.</translation>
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
        <translation>Start, stop, frame rate, exposure and triggers of the acquisition. Category that groups related features in the feature tree.</translation>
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
        <translation>Number of frames of one MultiFrame acquisition. Integer from 1 to 65535, in steps of 1.</translation>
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
        <translation>Limits the frame rate to AcquisitionFrameRate when switched on. Switch: checked means on, unchecked means off.</translation>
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
        <translation>Highest frame rate while the limit is switched on. Floating-point value (in Hz).</translation>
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
        <translation>Decides how many frames one acquisition start gives and when the acquisition ends. Choice of: Continuous, SingleFrame, MultiFrame.</translation>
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
        <translation>Starts the acquisition; the camera then delivers frames. Command: executing it starts the action at once; it holds no value.</translation>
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
        <translation>Ends the acquisition after the frame in progress. Command: executing it starts the action at once; it holds no value.</translation>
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
        <source>AnalogControl_Description</source>
        <translation>Gain, black level and gamma of the image signal. Category that groups related features in the feature tree.</translation>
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
        <translation>Shortest exposure time the automatic exposure picks. Floating-point value from 10 to 10000000 (in µs).</translation>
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
        <translation>Longest exposure time the automatic exposure picks. Floating-point value from 10 to 10000000 (in µs).</translation>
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
        <translation>Targets and limits of the automatic exposure and gain. Category that groups related features in the feature tree.</translation>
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
        <source>AutoGainLowerLimit_Description</source>
        <translation>Lowest gain the automatic gain picks. Floating-point value from 0 to 24 (in dB).</translation>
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
        <translation>Highest gain the automatic gain picks. Floating-point value from 0 to 24 (in dB).</translation>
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
        <translation>Mean brightness, as a share of full scale, that the automatic functions aim at. Floating-point value from 0.1 to 0.9.</translation>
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
        <translation>Picks the colour channel whose factor BalanceRatio sets. Choice of: Red, Green, Blue.</translation>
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
        <translation>Factor by which the selected colour channel is multiplied for white balance. Floating-point value.</translation>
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
        <translation>Balances the colour channels so that grey looks grey. Choice of: Off, Continuous, Once.</translation>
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
        <translation>Picks the black level that BlackLevel sets. Choice of: All.</translation>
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
        <translation>Value added to every pixel; it lifts the dark parts of the image. Floating-point value from 0 to 255 (in DN).</translation>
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
        <translation>Extra data appended to every image. Category that groups related features in the feature tree.</translation>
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
        <translation>Exposure time with which this image was taken. Floating-point value from -1.79769e+308 to 1.79769e+308. Read only.</translation>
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
        <translation>Running number of the image, from the appended chunk data. Integer from 0 to 9.22337e+18, in steps of 1. Read only.</translation>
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
        <translation>Gain with which this image was taken. Floating-point value from -1.79769e+308 to 1.79769e+308. Read only.</translation>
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
        <translation>Appends frame ID, time stamp, exposure and gain to every image. Switch: checked means on, unchecked means off.</translation>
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
        <translation>Moment the image was taken, from the chunk data. Integer from 0 to 9.22337e+18, in steps of 1. Read only.</translation>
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
        <translation>Turns the hue of the selected colour. Floating-point value from -4 to 4.</translation>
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
        <translation>Strengthens or weakens the saturation of the selected colour. Floating-point value from 0 to 4.</translation>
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
        <translation>Picks the colour whose hue and saturation are adjusted. Choice of: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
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
        <translation>Emulation: colour chart scene and colour processing of the emulated camera. Category that groups related features in the feature tree.</translation>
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
        <translation>Picks the colour matrix element that ColorTransformationValue sets. Choice of 9 values, among them Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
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
        <translation>Value of the selected element of the matrix that mixes the colour channels. Floating-point value from -8 to 8.</translation>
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
        <translation>Bytes of the descriptor the decompressor needs; 0 without compression. Integer from 0 to 4294967295, in steps of 1. Read only.</translation>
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
        <translation>Description of the compression with which the viewer unpacks the images. Block of raw bytes that is read or written as a whole. Read only.</translation>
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
        <translation>Method that computes a colour image from the Bayer pattern. Choice of: Simple, Advanced.</translation>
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
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Version of the camera's colour processing; the colour calibrator checks it. Integer from 0 to 4294967295, in steps of 1. Read only.</translation>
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
        <translation>Identity of the camera and its reset. Category that groups related features in the feature tree.</translation>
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
        <translation>Version of the firmware; a firmware update changes it. Text value. Read only.</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>Model of the camera; the documentation links follow it. Text value. Read only.</translation>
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
        <source>DeviceReset_Description</source>
        <translation>Restarts the camera; it has to be opened again afterwards. Command: executing it starts the action at once; it holds no value.</translation>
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
        <translation>Major version of the feature naming convention the camera follows. Integer value. Read only.</translation>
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
        <translation>Minor version of the feature naming convention the camera follows. Integer value. Read only.</translation>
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
        <translation>Sub-minor version of the feature naming convention the camera follows. Integer value. Read only.</translation>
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
        <source>DeviceSerialNumber_Description</source>
        <translation>Serial number that tells this camera apart from all others. Text value. Read only.</translation>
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
        <translation>Kind of link through which the device is reached, such as GigE Vision or USB3 Vision. Choice of: GigEVision, CoaXPress, USB3Vision, Custom. Read only.</translation>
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
        <source>DeviceUserID_Description</source>
        <translation>Name of your choice that the camera keeps for itself. Text value.</translation>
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
        <translation>Name of the maker as the camera reports it. Text value. Read only.</translation>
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
        <source>EmulatedColorScene_Description</source>
        <translation>Emulation: the test image, or a 24-patch colour chart seen through the colour processing. Choice of: TestImage, ColorChart.</translation>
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
        <source>EmulatedFocus_Description</source>
        <translation>Emulation: position of the focus ring; the target is sharp at 50. Floating-point value from 0 to 100.</translation>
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
        <translation>Emulation: frames per thousand that get lost on the way and arrive as failed. Integer from 0 to 1000, in steps of 1.</translation>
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
        <translation>Emulation: standard deviation of the noise in the colour chart scene, in 8-bit steps. Floating-point value from 0 to 20 (in DN).</translation>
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
        <translation>Emulation: what the camera looks at – test image, an even field or a focus target. Choice of: TestImage, FlatField, FocusTarget.</translation>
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
        <translation>Emulation: share of the light lost in the sensor corners through lens fall-off. Floating-point value from 0 to 0.9.</translation>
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
        <translation>Settings only the emulated camera has. Category that groups related features in the feature tree.</translation>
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
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Sets Acquisition Mode to "Continuous".</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Sets Acquisition Mode to "MultiFrame".</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Sets Acquisition Mode to "SingleFrame".</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>Sets Balance Ratio Selector to "Blue".</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>Sets Balance Ratio Selector to "Green".</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>Sets Balance Ratio Selector to "Red".</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>Sets Balance White Auto to "Continuous".</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>Sets Balance White Auto to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>Sets Balance White Auto to "Once".</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>Sets Black Level Selector to "All".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>Sets Color Adjustment Selector to "Blue".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>Sets Color Adjustment Selector to "Cyan".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>Sets Color Adjustment Selector to "Green".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>Sets Color Adjustment Selector to "Magenta".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>Sets Color Adjustment Selector to "Red".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>Sets Color Adjustment Selector to "Yellow".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain00".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain01".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain02".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain10".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain11".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain12".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain20".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain21".</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>Sets Color Transformation Value Selector to "Gain22".</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>Sets Demosaicing Mode to "Advanced".</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>Sets Demosaicing Mode to "Simple".</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>Sets Device TL Type to "CoaXPress".</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>Sets Device TL Type to "Custom".</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>Sets Device TL Type to "GigEVision".</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>Sets Device TL Type to "USB3Vision".</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>Sets Emulated Color Scene to "ColorChart".</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>Sets Emulated Color Scene to "TestImage".</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>Sets Emulated Scene to "FlatField".</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>Sets Emulated Scene to "FocusTarget".</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>Sets Emulated Scene to "TestImage".</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>Sets Exposure Auto to "Continuous".</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>Sets Exposure Auto to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>Sets Exposure Auto to "Once".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>Sets File Open Mode to "ReadWrite".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>Sets File Open Mode to "Read".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>Sets File Open Mode to "Write".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>Sets File Operation Selector to "Close".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>Sets File Operation Selector to "Delete".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>Sets File Operation Selector to "Open".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>Sets File Operation Selector to "Read".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>Sets File Operation Selector to "Write".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>Sets File Operation Status to "Failure".</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>Sets File Operation Status to "Success".</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>Sets File Selector to "Firmware".</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>Sets File Selector to "Shadefix".</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>Sets File Selector to "UserData".</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>Sets Gain Auto to "Continuous".</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>Sets Gain Auto to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>Sets Gain Auto to "Once".</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>Sets Gain Selector to "All".</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>Sets Image Compression Mode to "Lossless".</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>Sets Image Compression Mode to "Lossy".</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>Sets Image Compression Mode to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>Sets LUT Selector to "Luminance".</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>Sets Light Source Preset to "Daylight5000K".</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>Sets Light Source Preset to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>Sets Pixel Format to "BGR8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>Sets Pixel Format to "BayerBG10".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerBG10p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>Sets Pixel Format to "BayerBG12Packed".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>Sets Pixel Format to "BayerBG12".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerBG12p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>Sets Pixel Format to "BayerBG16".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>Sets Pixel Format to "BayerBG8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGB10".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGB10p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGB12Packed".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGB12".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGB12p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGB16".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGB8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGR10".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGR10p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGR12Packed".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGR12".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGR12p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGR16".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>Sets Pixel Format to "BayerGR8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>Sets Pixel Format to "BayerRG10".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerRG10p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>Sets Pixel Format to "BayerRG12Packed".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>Sets Pixel Format to "BayerRG12".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>Sets Pixel Format to "BayerRG12p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>Sets Pixel Format to "BayerRG16".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>Sets Pixel Format to "BayerRG8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>Sets Pixel Format to "Mono10Packed".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>Sets Pixel Format to "Mono10".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>Sets Pixel Format to "Mono10p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>Sets Pixel Format to "Mono12Packed".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>Sets Pixel Format to "Mono12".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>Sets Pixel Format to "Mono12p".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>Sets Pixel Format to "Mono16".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>Sets Pixel Format to "Mono8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>Sets Pixel Format to "RGB8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>Sets Pixel Format to "YCbCr422_8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>Sets Pixel Format to "YUV422_8".</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>Sets Pixel Format to "YUV422_8_UYVY".</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>Sets Vignetting Correction Mode to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>Sets Vignetting Correction Mode to "On".</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>Sets Test Image Selector to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>Sets Test Image Selector to "Testimage1".</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>Sets Test Image Selector to "Testimage2".</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>Sets Tonal Range Auto to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>Sets Tonal Range Auto to "Once".</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>Sets Tonal Range Enable to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>Sets Tonal Range Enable to "On".</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>Sets Trigger Mode to "Off".</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>Sets Trigger Mode to "On".</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>Sets Trigger Selector to "FrameStart".</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>Sets Trigger Source to "Action1".</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>Sets Trigger Source to "Line1".</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>Sets Trigger Source to "Software".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>Sets User Set Default to "Default".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>Sets User Set Default to "User Set 1".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>Sets User Set Default to "User Set 2".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>Sets User Set Default to "User Set 3".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>Sets User Set Selector to "Default".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>Sets User Set Selector to "User Set 1".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>Sets User Set Selector to "User Set 2".</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>Sets User Set Selector to "User Set 3".</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Sets Contrast Mode to "Linear".</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Sets Contrast Mode to "SCurve".</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Adjusts the exposure time towards the target brightness, once or continuously. Choice of: Off, Continuous, Once.</translation>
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
        <translation>Time during which the pixels collect light; longer times make the image brighter. Floating-point value (in µs).</translation>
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
        <translation>Buffer through which the data of each read and write pass. Block of raw bytes that is read or written as a whole.</translation>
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
        <translation>Reading and writing the files the camera keeps. Category that groups related features in the feature tree.</translation>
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
        <translation>Number of bytes of the next read or write. Integer from 0 to 1024 (in B), in steps of 1.</translation>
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
        <translation>Position in the file where the next read or write begins. Integer from 0 to 16777216 (in B), in steps of 1.</translation>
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
        <translation>Whether the file is opened for reading or for writing. Choice of: Read, Write, ReadWrite.</translation>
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
        <translation>Carries out the selected file operation on the selected file. Command: executing it starts the action at once; it holds no value.</translation>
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
        <translation>Number of bytes the last operation read or wrote. Integer from 0 to 4294967295, in steps of 1. Read only.</translation>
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
        <translation>Operation that FileOperationExecute carries out: open, read, write, close or delete. Choice of: Open, Close, Read, Write, Delete.</translation>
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
        <translation>Outcome of the last file operation: success or failure. Choice of: Success, Failure. Read only.</translation>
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
        <translation>Camera file that the file operations act on. Choice of: UserData, Shadefix, Firmware.</translation>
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
        <translation>Size of the selected file in bytes. Integer from 0 to 4294967295, in steps of 1. Read only.</translation>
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
        <translation>Adds gain when the exposure alone does not reach the target brightness. Choice of: Off, Continuous, Once.</translation>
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
        <translation>Picks the gain that Gain sets. Choice of: All.</translation>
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
        <translation>Amplifies the image signal; higher values make the image brighter and noisier. Floating-point value (in dB).</translation>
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
        <translation>Bends the brightness curve: values below 1 brighten mid-tones, above 1 darken them. Floating-point value.</translation>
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
        <source>Height_Description</source>
        <translation>Height of the delivered image; with OffsetY it picks the rows that are read out. Integer value.</translation>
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
        <translation>Compression of the images on their way from the camera. Category that groups related features in the feature tree.</translation>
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
        <translation>Kind of compression; the viewer unpacks the images before showing them. Choice of: Off, Lossless, Lossy.</translation>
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
        <translation>Largest compressed size in percent of the image; larger frames go uncompressed. Floating-point value from 1 to 100 (in %).</translation>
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
        <translation>Size, position and pixel format of the image. Category that groups related features in the feature tree.</translation>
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
        <source>LUTEnable_Description</source>
        <translation>Applies the luminance lookup table (emulation: a contrast curve). Switch: checked means on, unchecked means off.</translation>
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
        <translation>Picks the lookup table that the LUT settings apply to. Choice of: Luminance.</translation>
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
        <translation>Colour correction for a known light source, such as 5000 K daylight. Choice of: Off, Daylight5000K.</translation>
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
        <translation>First sensor column that is read out, counted from the left. Integer from 0 to 0, in steps of 8.</translation>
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
        <translation>First sensor row that is read out, counted from the top. Integer value.</translation>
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
        <translation>Emulation: scene, fall-off and focus of the emulated optics. Category that groups related features in the feature tree.</translation>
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
        <translation>Bytes of one buffer for an image with the current settings. Integer value. Read only.</translation>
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
        <source>PixelFormat_Description</source>
        <translation>Layout of each pixel in the delivered image: colour, Bayer pattern and bit depth. Choice of 41 values, among them Mono8, Mono10, Mono10p, Mono12, Mono12p, Mono16.</translation>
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
        <source>ResultingFrameRate_Description</source>
        <translation>Frame rate that exposure, image size and limit give together. Floating-point value from -1.79769e+308 to 1.79769e+308. Read only.</translation>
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
        <translation>All categories of the camera. Category that groups related features in the feature tree.</translation>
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
        <translation>Number of pixel rows of the whole sensor. Integer value. Read only.</translation>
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
        <translation>Number of pixel columns of the whole sensor. Integer value. Read only.</translation>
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
        <source>ShadefixControl_Description</source>
        <translation>Correction of the brightness fall-off towards the image corners. Category that groups related features in the feature tree.</translation>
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
        <translation>Loads the correction table from the camera file "Shadefix". Command: executing it starts the action at once; it holds no value.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>Vignetting Correction Load</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>Loads the correction table from the camera file "Shadefix".</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>On applies the loaded correction table to every image. Choice of: Off, On.</translation>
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
        <source>TestImageSelector_Description</source>
        <translation>Picks a test image that the camera sends instead of the sensor image. Choice of: Off, Testimage1, Testimage2.</translation>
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
        <source>TonalRangeAuto_Description</source>
        <translation>Fits the tonal range once to the current image. Choice of: Off, Once.</translation>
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
        <translation>Switches the tonal range adjustment on or off. Choice of: Off, On.</translation>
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
        <translation>Settings of the link between camera and computer. Category that groups related features in the feature tree.</translation>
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
        <translation>When on, each frame starts only on a trigger. Choice of: Off, On.</translation>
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
        <translation>Picks the trigger that the other trigger settings apply to. Choice of: FrameStart.</translation>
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
        <translation>Fires the selected trigger once from software. Command: executing it starts the action at once; it holds no value.</translation>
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
        <translation>Signal that fires the selected trigger. Choice of: Software, Action1, Line1.</translation>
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
        <source>UserSetDefault_Description</source>
        <translation>Set that the camera loads when it powers up. Choice of: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <translation>Loads the settings of the selected set into the camera. Command: executing it starts the action at once; it holds no value.</translation>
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
        <translation>Saves the current settings into the selected set. Command: executing it starts the action at once; it holds no value.</translation>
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
        <translation>Picks the settings set that load and save act on. Choice of: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <source>VdkContrastMode_Description</source>
        <translation>Shape of the contrast curve: linear or S-shaped. Choice of: SCurve, Linear.</translation>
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
        <source>Width_Description</source>
        <translation>Width of the delivered image; with OffsetX it picks the columns that are read out. Integer value.</translation>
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
        <source>DeviceControl_Description</source>
        <translation>Identity of the camera and its reset. Category that groups related features in the feature tree.</translation>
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
        <source>DeviceID_Description</source>
        <translation>Identifier under which the transport layer lists the device. Text value. Read only.</translation>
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
        <translation>Details under which the transport layer knows the device. Category that groups related features in the feature tree.</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>Model of the camera; the documentation links follow it. Text value. Read only.</translation>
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
        <translation>Serial number that tells this camera apart from all others. Text value. Read only.</translation>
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
        <translation>Kind of link through which the device is reached, such as GigE Vision or USB3 Vision. Text value. Read only.</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>Name of the maker as the camera reports it. Text value. Read only.</translation>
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
        <source>Root_Description</source>
        <translation>All categories of the camera. Category that groups related features in the feature tree.</translation>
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
    <name>ImageFormatConverter</name>
    <message>
        <source>Gamma_Description</source>
        <translation>Bends the brightness curve: values below 1 brighten mid-tones, above 1 darken them. Floating-point value from 0.1 to 10.</translation>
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
        <source>Root_Description</source>
        <translation>All categories of the camera. Category that groups related features in the feature tree.</translation>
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
        <source>DeviceID_Description</source>
        <translation>Identifier under which the transport layer lists the device. Text value. Read only.</translation>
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
        <translation>Model of the camera; the documentation links follow it. Text value. Read only.</translation>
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
        <translation>Serial number that tells this camera apart from all others. Text value. Read only.</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>Name of the maker as the camera reports it. Text value. Read only.</translation>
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
        <source>Root_Description</source>
        <translation>All categories of the camera. Category that groups related features in the feature tree.</translation>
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
        <source>EmulationControl_Description</source>
        <translation>Settings only the emulated camera has. Category that groups related features in the feature tree.</translation>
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
        <source>MaxNumBuffer_Description</source>
        <translation>Number of buffers the stream prepares for incoming images. Integer value.</translation>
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
        <source>PayloadSize_Description</source>
        <translation>Bytes of one buffer for an image with the current settings. Integer from 0 to 9.22337e+18, in steps of 1. Read only.</translation>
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
        <source>Root_Description</source>
        <translation>All categories of the camera. Category that groups related features in the feature tree.</translation>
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
        <translation>Frames dropped because no buffer was ready. Integer from 0 to 9.22337e+18, in steps of 1. Read only.</translation>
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
        <translation>Buffers that arrived with an error, for example incomplete. Integer from 0 to 9.22337e+18, in steps of 1. Read only.</translation>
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
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Buffers delivered since the stream was opened. Integer from 0 to 9.22337e+18, in steps of 1. Read only.</translation>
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
        <source>Statistics_Description</source>
        <translation>Counters of the image stream since it was opened. Category that groups related features in the feature tree.</translation>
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
        <source>StreamInformation_Description</source>
        <translation>Details of the device's image stream. Category that groups related features in the feature tree.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Stream Information</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Details of the device's image stream.</translation>
    </message>
</context>
</TS>
