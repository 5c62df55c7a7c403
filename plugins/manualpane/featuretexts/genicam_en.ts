<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GenICam</name>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Node Name</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Interface Type</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>C++ Enum Type</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>C++ sample code</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Possible Values</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Symbolic Name</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>C++ Enum Value</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Get Help</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Width of the image provided by the device (in pixels).</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Width of the image provided by the device, in pixels. Together with OffsetX it selects the columns of the sensor that are read out.</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Height of the image provided by the device (in pixels).</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Height of the image provided by the device, in pixels. Together with OffsetY it selects the rows of the sensor that are read out.</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>Horizontal offset from the origin to the region of interest (in pixels).</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>Vertical offset from the origin to the region of interest (in pixels).</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Format of the pixels provided by the device.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Format of the pixels provided by the device. It represents all the information provided by PixelSize, PixelColorFilter combined in a single feature.</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Controls the selected gain as an absolute value.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Controls the selected gain as an absolute value, in dB. This is an amplification factor applied to the video signal.</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Sets the exposure time in microseconds.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Sets the exposure time in microseconds when ExposureMode is Timed and ExposureAuto is Off. This controls the duration where the photosensitive cells are exposed to light.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Sets the acquisition mode of the device.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Sets the acquisition mode of the device. It defines mainly the number of frames to capture during an acquisition and the way the acquisition stops.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Frames are captured continuously until stopped with the AcquisitionStop command.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>One frame is captured.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>The number of frames specified by AcquisitionFrameCount is captured.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Starts the acquisition of the device.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Stops the acquisition of the device at the end of the current frame.</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>Controls if the selected trigger is active.</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Controls the analog black level as an absolute physical value.</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Controls the gamma correction of pixel intensity.</translation>
    </message>
</context>
</TS>
