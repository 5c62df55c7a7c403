/*
 * Builds the GenICam XML texts that describe an emulated camera to GenApi: one for the device, one
 * for its transport layer and one for its stream. Each builder function fills a CXmlBuilder with
 * categories, register nodes and the features layered on them, closes with the port nodes and
 * returns the finished text. A typical feature is a pair: a plain register node ending in Reg, and
 * a typed node above it that adds limits, unit, tool tip and locking. Nodes refer to each other by
 * name only, so a renamed node has to be changed in the category lists, formulas, selectors and
 * invalidator lists that mention it.
 */
#include "MirroxDescription.h"

#include "../XmlBuilder.h"
#include "ColorChartEmulation.h"
#include "FirmwareEmulation.h"
#include "FrameGenerator.h"
#include "MirroxRegisters.h"
#include "OpticsEmulation.h"

#include <cstdio>

namespace Zelto::Internal::Mirrox {

namespace {

// Shorthand for the options most nodes need. Streamable marks a setting as part of the feature set
// that GenICam clients save and restore, so it is left false for commands, selectors, status
// values and read-only nodes.
SNodeOptions Feature(const std::string& toolTip, bool streamable = false, const std::string& unit = {})
{
    SNodeOptions options;
    options.toolTip = toolTip;
    options.streamable = streamable;
    options.unit = unit;
    return options;
}

// An invisible integer view of a float feature (the float's alias), in
// units that FormulaFrom and FormulaTo convert.
std::string IntConverter(const char* name, const char* pValue, const char* from, const char* to)
{
    // FormulaFrom turns the float (TO) into the integer that is shown, and FormulaTo turns a
    // written integer (FROM) back into the float. The arguments come as from, then to, while the
    // XML has them the other way round. Both formulas must rise with their input, because the
    // slope is fixed as increasing. The text goes into the XML unescaped, so a formula containing
    // < or & would have to be passed in escaped form.
    return std::string("  <IntConverter Name=\"") + name
        + "\" NameSpace=\"Custom\">\n    <Visibility>Invisible</Visibility>\n    <pValue>" + pValue
        + "</pValue>\n    <FormulaTo>" + to + "</FormulaTo>\n    <FormulaFrom>" + from
        + "</FormulaFrom>\n    <Slope>Increasing</Slope>\n  </IntConverter>\n";
}

// Makes a feature read-only while TLParamsLocked is not 0. It wraps features that must not change
// under a running stream, such as those that alter the buffer size. The options are taken by
// value, so calls can be nested around Feature().
SNodeOptions Locked(SNodeOptions options)
{
    options.isLocked = "TLParamsLocked";
    return options;
}

} // namespace

// Composes the device description section by section; the order of the sections does not matter to
// GenApi, since names are resolved once the whole text is loaded. What does matter is that each
// name is defined once, including those added by the optics and colour chart parts, and that
// everything is added before Finish().
std::string BuildDeviceXml()
{
    CXmlBuilder x(ModelName, VendorName, "Emulated camera of the Zelto SDK");
    // A category is reached from Root only if it is listed here. The compression entry brings its
    // own leading comma, so the list stays well-formed with and without the image library.
    x.Category("Root",
               {"DeviceControl", "ImageFormatControl", "AcquisitionControl", "AnalogControl", "AutoFunctionControl",
                "ChunkDataControl", "FileAccessControl", "TransportLayerControl", "EmulationControl", "ShadefixControl",
                "OpticsEmulationControl", CColorChartEmulation::CategoryName()
#ifdef ZELTO_WITH_IMAGE
                                              ,
                "ImageCompressionControl"
#endif
               });
    x.Category("DeviceControl",
               {"DeviceVendorName", "DeviceModelName", "DeviceSerialNumber", "DeviceFirmwareVersion", "DeviceUserID",
                "DeviceColorPipelineVersion", "DeviceReset"});
    x.StringReg("DeviceVendorName", RegVendorName, StringLength, "RO", true, Feature("Name of the manufacturer."));
    x.StringReg("DeviceModelName", RegModelName, StringLength, "RO", true, Feature("Model of the camera."));
    x.StringReg("DeviceSerialNumber", RegSerialNumber, StringLength, "RO", true, Feature("Serial number."));
    x.StringReg("DeviceFirmwareVersion", RegFirmwareVersion, StringLength, "RO", true,
                Feature("Version of the firmware."));
    x.StringReg("DeviceUserID", RegUserID, StringLength, "RW", true, Feature("User-defined name of the camera.", true));
    x.IntReg("DeviceColorPipelineVersion", RegColorPipelineVersion, 4, "RO", true,
             Feature("Version of the colour pipeline."));
    // Command registers are declared with caching off. A command node reads its register back to
    // see whether the command is done, and a cached copy would keep returning the value that was
    // written.
    x.IntReg("DeviceResetReg", RegDeviceReset, 4, "RW", false);
    x.Command("DeviceReset", "DeviceResetReg", Feature("Resets the camera; it has to be opened again."));
    x.IntReg("TLParamsLockedReg", RegTLParamsLocked, 4, "RW", false);
    {
        // Hidden from users because it is a switch for the host software: the nodes wrapped by
        // Locked() refer to it by this name.
        SNodeOptions hidden = CXmlBuilder::hidden();
        x.Integer("TLParamsLocked", "TLParamsLockedReg", "0", "1", 1, hidden);
    }

    x.Category(
        "ImageFormatControl",
        {"SensorWidth", "SensorHeight", "Width", "Height", "OffsetX", "OffsetY", "PixelFormat", "TestImageSelector"});
    x.IntReg("SensorWidth", RegSensorWidth, 4, "RO", true, Feature("Width of the sensor in pixels."));
    x.IntReg("SensorHeight", RegSensorHeight, 4, "RO", true, Feature("Height of the sensor in pixels."));
    // These registers hold the bare values without limits. The formulas below read them instead of
    // Width or OffsetX, because those features take their maximum from the formulas and the
    // references would otherwise run in a circle.
    x.IntReg("WidthReg", RegWidth, 4, "RW");
    x.IntReg("HeightReg", RegHeight, 4, "RW");
    x.IntReg("OffsetXReg", RegOffsetX, 4, "RW");
    x.IntReg("OffsetYReg", RegOffsetY, 4, "RW");
    // Size and offset limit each other so that the image stays on the sensor. On a sensor 1920
    // wide, an OffsetX of 320 leaves a WidthMax of 1600. At the full Width of 1920 the OffsetXMax
    // is 0, so a client has to reduce the width before it can move the image.
    x.IntSwissKnife("WidthMax", {{"SW", "SensorWidth"}, {"OX", "OffsetXReg"}}, "SW-OX");
    x.IntSwissKnife("HeightMax", {{"SH", "SensorHeight"}, {"OY", "OffsetYReg"}}, "SH-OY");
    x.IntSwissKnife("OffsetXMax", {{"SW", "SensorWidth"}, {"W", "WidthReg"}}, "SW-W");
    x.IntSwissKnife("OffsetYMax", {{"SH", "SensorHeight"}, {"H", "HeightReg"}}, "SH-H");
    // The limits are passed as text because each may be a number or the name of a node, here
    // WidthMax. With minimum 8 and increment 8 the valid widths are 8, 16, 24 and so on; heights
    // go in steps of 2.
    x.Integer("Width", "WidthReg", "8", "WidthMax", 8, Locked(Feature("Width of the image.", true, "px")));
    x.Integer("Height", "HeightReg", "2", "HeightMax", 2, Locked(Feature("Height of the image.", true, "px")));
    x.Integer("OffsetX", "OffsetXReg", "0", "OffsetXMax", 8, Locked(Feature("Horizontal offset.", true, "px")));
    x.Integer("OffsetY", "OffsetYReg", "0", "OffsetYMax", 2, Locked(Feature("Vertical offset.", true, "px")));
    x.IntReg("PixelFormatReg", RegPixelFormat, 4, "RW");
    {
        // The entries come from the PixelFormats() table, so a format added there appears in the
        // feature without a change here. The register holds the format's code, not its position in
        // the table.
        std::vector<std::pair<std::string, int64_t>> entries;
        for (const auto& format : PixelFormats())
            entries.emplace_back(format.name, int64_t(format.code));
        x.Enumeration("PixelFormat", "PixelFormatReg", entries,
                      Locked(Feature("Format of the pixels in the image.", true)));
    }
    x.IntReg("TestImageSelectorReg", RegTestImage, 4, "RW");
    // Not locked, unlike the format features: the choice of picture does not change the size of a
    // buffer, so it may be switched during acquisition.
    x.Enumeration("TestImageSelector", "TestImageSelectorReg", {{"Off", 0}, {"Testimage1", 1}, {"Testimage2", 2}},
                  Feature("Test image: Off is a moving diagonal gradient, Testimage1 a still one, "
                          "Testimage2 moving bars.",
                          true));

    x.Category("AcquisitionControl",
               {"AcquisitionMode", "AcquisitionStart", "AcquisitionStop", "AcquisitionFrameCount",
                "AcquisitionFrameRateEnable", "AcquisitionFrameRate", "ResultingFrameRate", "ExposureTime",
                "TriggerSelector", "TriggerMode", "TriggerSource", "TriggerSoftware"});
    x.IntReg("AcquisitionModeReg", RegAcquisitionMode, 4, "RW");
    x.Enumeration("AcquisitionMode", "AcquisitionModeReg",
                  {{"Continuous", ModeContinuous}, {"SingleFrame", ModeSingleFrame}, {"MultiFrame", ModeMultiFrame}},
                  Feature("Number of frames one acquisition start gives.", true));
    x.IntReg("AcquisitionStartReg", RegAcquisitionStart, 4, "RW", false);
    x.Command("AcquisitionStart", "AcquisitionStartReg", Feature("Starts the acquisition."));
    x.IntReg("AcquisitionStopReg", RegAcquisitionStop, 4, "RW", false);
    x.Command("AcquisitionStop", "AcquisitionStopReg", Feature("Stops the acquisition."));
    x.IntReg("AcquisitionFrameCountReg", RegAcquisitionFrameCount, 4, "RW");
    // The minimum of 1 keeps 0 from being set through this feature; in the camera's count of
    // frames left, 0 means no limit.
    x.Integer("AcquisitionFrameCount", "AcquisitionFrameCountReg", "1", "65535", 1,
              Feature("Frames of one MultiFrame acquisition.", true));
    x.IntReg("AcquisitionFrameRateEnableReg", RegFrameRateEnable, 4, "RW");
    x.Boolean("AcquisitionFrameRateEnable", "AcquisitionFrameRateEnableReg",
              Feature("Limits the frame rate to AcquisitionFrameRate.", true));
    x.FloatReg("AcquisitionFrameRateReg", RegFrameRate, "RW");
    x.Float("AcquisitionFrameRate", "AcquisitionFrameRateReg", "0.1", "1000",
            Feature("Frame rate limit when enabled.", true, "Hz"));
    {
        SNodeOptions options = Feature("Frame rate the current settings give.", false, "Hz");
        // The rate follows the exposure, the rate limit and the size of a
        // frame on the link: readers hear of a new rate when one changes.
        options.invalidators = "ExposureTimeReg AcquisitionFrameRateEnableReg AcquisitionFrameRateReg PayloadSize";
        // Caching is off, so a read fetches the current rate, while the invalidators serve clients
        // that wait for change callbacks. PayloadSize stands in for the image settings: a write to
        // WidthReg invalidates PayloadSize, which in turn invalidates this node.
        x.FloatReg("ResultingFrameRate", RegResultingFrameRate, "RO", false, options);
    }
    // Not cached: the emulated automatic functions change exposure and gain.
    x.FloatReg("ExposureTimeReg", RegExposureTime, "RW", false);
    {
        // Emulation: a logarithmic slider over the whole microseconds of the exposure time.
        SNodeOptions options = Feature("Exposure time.", true, "us");
        options.representation = "Logarithmic";
        options.alias = "ExposureTimeRaw";
        x.Float("ExposureTime", "ExposureTimeReg", "10", "10000000", options);
        // The converter sits on the ExposureTime feature and not on its register, so writes
        // through it still meet the limits of 10 to 10000000. An exposure of 1500.4 us reads as
        // 1500 here, and writing 2000 sets 2000 us.
        x.Raw(IntConverter("ExposureTimeRaw", "ExposureTime", "ROUND(TO)", "FROM"));
    }
    // Shared by the exposure, gain and white balance functions, so that their registers use the
    // same three values.
    const std::vector<std::pair<std::string, int64_t>> autoModes = {
        {"Off", AutoOff}, {"Once", AutoOnce}, {"Continuous", AutoContinuous}};
    // Not cached, because the camera itself sets the register back to Off when Once has finished;
    // a client polling for that would never see it in a cached value. The gain and white balance
    // modes below follow the same rule.
    x.IntReg("ExposureAutoReg", RegExposureAuto, 4, "RW", false);
    x.Enumeration("ExposureAuto", "ExposureAutoReg", autoModes,
                  Feature("Emulated automatic exposure: Once adjusts the exposure time towards "
                          "AutoTargetBrightness while frames are acquired, then returns to Off.",
                          true));
    {
        // A frame starts on its own trigger, or a burst of frames on one.
        SNodeOptions selector = Feature("Trigger to configure.");
        // Tells clients that TriggerMode shows a different value for each selector entry.
        // TriggerSource and TriggerSoftware are not listed, so they are common to both triggers.
        selector.selected = "TriggerMode";
        x.Enumeration("TriggerSelector", "TriggerSelectorReg", {{"FrameStart", 0}, {"FrameBurstStart", 1}}, selector);
    }
    x.IntReg("TriggerSelectorReg", RegTriggerSelector, 4, "RW");
    {
        SNodeOptions indexed = CXmlBuilder::hidden();
        // The selector value times the stride is added to the base address: FrameStart (0) uses
        // RegTriggerMode itself, FrameBurstStart (1) uses RegTriggerMode + RegTriggerModeStride.
        // The selector's enumeration values must therefore stay consecutive from 0, in the order
        // of the mode registers.
        indexed.index = "TriggerSelectorReg";
        indexed.indexOffset = RegTriggerModeStride;
        x.IntReg("TriggerModeReg", RegTriggerMode, 4, "RW", false, indexed);
    }
    x.Enumeration("TriggerMode", "TriggerModeReg", {{"Off", 0}, {"On", 1}},
                  Feature("Frames start on a trigger when On.", true));
    x.IntReg("TriggerSourceReg", RegTriggerSource, 4, "RW");
    x.Enumeration("TriggerSource", "TriggerSourceReg", {{"Software", 0}, {"Line1", 1}},
                  Feature("Source of the frame trigger.", true));
    x.IntReg("TriggerSoftwareReg", RegTriggerSoftware, 4, "RW", false);
    x.Command("TriggerSoftware", "TriggerSoftwareReg", Feature("Triggers one frame."));

    x.Category("AnalogControl", {"Gain", "BlackLevel", "Gamma"});
    // The emulated automatic functions have a category of their own.
    x.Category("AutoFunctionControl",
               {"GainSelector", "GainAuto", "ExposureAuto", "BalanceWhiteAuto", "AutoTargetBrightness"});
    x.IntReg("GainSelectorReg", RegGainSelector, 4, "RW");
    x.Enumeration("GainSelector", "GainSelectorReg", {{"All", 0}}, Feature("Gain to configure.", true));
    x.IntReg("GainAutoReg", RegGainAuto, 4, "RW", false);
    x.Enumeration("GainAuto", "GainAutoReg", autoModes,
                  Feature("Emulated automatic gain: Once adds gain when the exposure alone does not reach "
                          "AutoTargetBrightness, then returns to Off.",
                          true));
    x.IntReg("BalanceWhiteAutoReg", RegBalanceWhiteAuto, 4, "RW", false);
    x.Enumeration("BalanceWhiteAuto", "BalanceWhiteAutoReg", autoModes,
                  Feature("Emulated automatic white balance: the emulated image is grey, so Once is balanced "
                          "with the next frame and returns to Off.",
                          true));
    x.FloatReg("AutoTargetBrightnessReg", RegAutoTargetBrightness, "RW");
    x.Float("AutoTargetBrightness", "AutoTargetBrightnessReg", "0.1", "0.9",
            Feature("Mean brightness, as a fraction of full scale, that the automatic functions aim at.", true));
    x.FloatReg("GainReg", RegGain, "RW", false);
    {
        // Emulation: a linear slider in hundredths of a decibel.
        SNodeOptions options = Feature("Amplification of the signal.", true, "dB");
        options.representation = "Linear";
        options.alias = "GainRaw";
        x.Float("Gain", "GainReg", "0", "24", options);
        // Works on the Gain feature, so its limits of 0 to 24 dB apply here too; the top of the
        // range, 24 dB, reads as 2400.
        x.Raw(IntConverter("GainRaw", "Gain", "ROUND(TO*100)", "FROM/100"));
    }
    x.FloatReg("BlackLevelReg", RegBlackLevel, "RW");
    x.Float("BlackLevel", "BlackLevelReg", "0", "255", Feature("Offset added to every pixel.", true, "DN"));
    x.FloatReg("GammaReg", RegGamma, "RW");
    x.Float("Gamma", "GammaReg", "0.25", "4", Feature("Gamma correction.", true));

    x.Category("ChunkDataControl",
               {"ChunkModeActive", "ChunkFrameID", "ChunkTimestamp", "ChunkExposureTime", "ChunkGain"});
    x.IntReg("ChunkModeActiveReg", RegChunkModeActive, 4, "RW");
    // Locked because the appended data makes each buffer larger, which is also why PayloadSize
    // lists this register among its invalidators.
    x.Boolean("ChunkModeActive", "ChunkModeActiveReg",
              Locked(Feature("Appends chunk data (frame ID, time stamp, exposure, gain) to every image.", true)));
    // Writes the chunk nodes as raw XML because they read from ChunkPort, the port for data that
    // arrives with an image, instead of the camera's registers. They are 8 bytes wide,
    // little-endian and not cached, since their values belong to one image and change with the
    // next. The text must stay under 512 characters: snprintf cuts off the rest without an error,
    // which would leave broken XML. The extra argument carries the Sign element, which exists for
    // integer registers only.
    auto chunkReg = [](const char* kind, const char* name, int64_t address, const char* extra) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "  <%s Name=\"%s\" NameSpace=\"Standard\">\n    <Visibility>Expert</Visibility>\n"
                      "    <Address>0x%llx</Address>\n    <Length>8</Length>\n    <AccessMode>RO</AccessMode>\n"
                      "    <pPort>ChunkPort</pPort>\n    <Cachable>NoCache</Cachable>\n%s"
                      "    <Endianess>LittleEndian</Endianess>\n  </%s>\n",
                      kind, name, static_cast<unsigned long long>(address), extra, kind);
        return std::string(text);
    };
    x.Raw(chunkReg("IntReg", "ChunkFrameID", RegChunkFrameID, "    <Sign>Unsigned</Sign>\n"));
    x.Raw(chunkReg("IntReg", "ChunkTimestamp", RegChunkTimestamp, "    <Sign>Unsigned</Sign>\n"));
    x.Raw(chunkReg("FloatReg", "ChunkExposureTime", RegChunkExposure, ""));
    x.Raw(chunkReg("FloatReg", "ChunkGain", RegChunkGain, ""));

    // A transfer takes several steps: select the file and open mode and execute Open, then for
    // each block set offset, length and operation, execute it and check status and result, and
    // finally execute Close. The selectors only prepare; the work happens on the write to
    // FileOperationExecuteReg.
    x.Category("FileAccessControl",
               {"FileSelector", "FileOperationSelector", "FileOpenMode", "FileAccessOffset", "FileAccessLength",
                "FileOperationExecute", "FileOperationStatus", "FileOperationResult", "FileSize", "FileAccessBuffer"});
    x.IntReg("FileSelectorReg", RegFileSelector, 4, "RW");
    x.Enumeration("FileSelector", "FileSelectorReg",
                  {{"UserData", FileUserData}, {"Shadefix", FileShadefix}, {"Firmware", FileFirmware}},
                  Feature("File to access."));
    x.IntReg("FileOperationSelectorReg", RegFileOperationSelector, 4, "RW");
    x.Enumeration("FileOperationSelector", "FileOperationSelectorReg",
                  {{"Open", FileOpOpen},
                   {"Close", FileOpClose},
                   {"Read", FileOpRead},
                   {"Write", FileOpWrite},
                   {"Delete", FileOpDelete}},
                  Feature("Operation FileOperationExecute carries out."));
    x.IntReg("FileOpenModeReg", RegFileOpenMode, 4, "RW");
    x.Enumeration("FileOpenMode", "FileOpenModeReg",
                  {{"Read", FileModeRead}, {"Write", FileModeWrite}, {"ReadWrite", FileModeReadWrite}},
                  Feature("Access mode of the file."));
    x.IntReg("FileAccessOffsetReg", RegFileAccessOffset, 4, "RW");
    // The maximum is inclusive, so the offset may stand just behind the last byte of a file of the
    // largest size.
    x.Integer("FileAccessOffset", "FileAccessOffsetReg", "0", std::to_string(MaxFileSize), 1,
              Feature("Offset of the next read or write.", false, "B"));
    x.IntReg("FileAccessLengthReg", RegFileAccessLength, 4, "RW");
    // One operation moves at most one buffer, so larger files go in blocks with a rising offset.
    // If the buffer held 4096 bytes, a file of 10000 would take blocks of 4096, 4096 and 1808.
    x.Integer("FileAccessLength", "FileAccessLengthReg", "0", std::to_string(FileBufferLength), 1,
              Feature("Bytes of the next read or write.", false, "B"));
    x.IntReg("FileOperationExecuteReg", RegFileOperationExecute, 4, "RW", false);
    x.Command("FileOperationExecute", "FileOperationExecuteReg", Feature("Carries out the file operation."));
    // What an operation leaves (its status, its count, the file's size) is
    // read anew after each one and, for the size, after another selection.
    SNodeOptions afterOperation = CXmlBuilder::hidden();
    afterOperation.invalidators = "FileOperationExecuteReg";
    x.IntReg("FileOperationStatusReg", RegFileOperationStatus, 4, "RO", false, afterOperation);
    x.Enumeration("FileOperationStatus", "FileOperationStatusReg", {{"Success", 0}, {"Failure", 1}},
                  Feature("Outcome of the last file operation."));
    {
        SNodeOptions options = Feature("Bytes read or written by the last operation.");
        options.invalidators = afterOperation.invalidators;
        // Can be smaller than the requested length, so a client should advance its offset by this
        // count and not by FileAccessLength.
        x.IntReg("FileOperationResult", RegFileOperationResult, 4, "RO", false, options);
    }
    {
        SNodeOptions options = Feature("Size of the selected file.");
        // Two causes change the size shown: choosing another file, and an operation such as Write
        // or Delete on the current one.
        options.invalidators = "FileSelectorReg FileOperationExecuteReg";
        x.IntReg("FileSize", RegFileSize, 4, "RO", false, options);
    }
    // Not cached, because a Read operation fills the buffer on the camera's side, and a cached
    // copy would still hold the previous block.
    x.Register("FileAccessBuffer", RegFileAccessBuffer, FileBufferLength, "RW", false,
               Feature("Data of file reads and writes."));

#ifdef ZELTO_WITH_IMAGE
    // Compressed frames in the image library's format: the descriptor is
    // published once, every frame carries its trailer. Chunk data is not sent
    // while compressing.
    x.Category("ImageCompressionControl",
               {"ImageCompressionMode", "ImageCompressionRatio", "CompressionDescriptorSize", "CompressionDescriptor"});
    x.IntReg("ImageCompressionModeReg", RegCompressionMode, 4, "RW");
    // Locked because the mode decides both the payload size and the descriptor, and a decompressor
    // set up with one descriptor depends on it for the frames that follow.
    x.Enumeration("ImageCompressionMode", "ImageCompressionModeReg", {{"Off", 0}, {"Lossless", 1}, {"Lossy", 2}},
                  Locked(Feature("Compression of the frames.", true)));
    x.FloatReg("ImageCompressionRatioReg", RegCompressionRatio, "RW");
    x.Float("ImageCompressionRatio", "ImageCompressionRatioReg", "1", "100",
            Feature("Largest compressed size in percent of the image; larger frames are sent as overflow.", true, "%"));
    {
        // The descriptor follows the compression mode.
        SNodeOptions options = Feature("Bytes of the compression descriptor (0 without compression).");
        options.invalidators = "ImageCompressionModeReg";
        x.IntReg("CompressionDescriptorSize", RegDescriptorSize, 4, "RO", false, options);
        // This assignment replaces the whole options object, so the invalidator has to be set
        // again on the next line.
        options = Feature("Descriptor the decompressor needs.");
        options.invalidators = "ImageCompressionModeReg";
        // The register has a fixed length of DescriptorBytes; CompressionDescriptorSize tells how
        // many of those bytes are valid, so a client reads that first.
        x.Register("CompressionDescriptor", RegDescriptor, DescriptorBytes, "RO", false, options);
    }
#endif

    // Emulation only: a lossy link. Lost frames arrive as failed grab results
    // that carry the pixels received before the loss.
    x.Category("EmulationControl", {"EmulatedFrameLossRate"});
    x.IntReg("EmulatedFrameLossRateReg", RegFrameLossRate, 4, "RW");
    // Counted per thousand, so 25 means 2.5 percent of the frames. The feature is neither
    // streamable nor locked: it stays out of saved settings and can be changed while frames are
    // being grabbed.
    x.Integer("EmulatedFrameLossRate", "EmulatedFrameLossRateReg", "0", "1000", 1,
              Feature("Emulation: frames per thousand that are lost on the way and delivered as failed grab results "
                      "holding only part of their pixels."));

    x.Category("TransportLayerControl", {"PayloadSize"});
    {
        // The offsets are missing from the invalidators on purpose of size alone: moving the image
        // leaves its number of bytes unchanged.
        SNodeOptions options = Feature("Bytes of one buffer.", false, "B");
        // Readers hear of a new size when a setting changes it.
        options.invalidators = "WidthReg HeightReg PixelFormatReg ChunkModeActiveReg";
#ifdef ZELTO_WITH_IMAGE
        // Appended only in builds that define this register node above, because a reference to a
        // node that is not in the XML cannot be resolved.
        options.invalidators += " ImageCompressionModeReg";
#endif
        x.IntReg("PayloadSize", RegPayloadSize, 4, "RO", false, options);
    }
    AddOpticsFeatures(x);
    // The port names are the link to the code that serves the registers. ChunkPort must match the
    // pPort element written by chunkReg, and both names must match those used when the ports are
    // connected to the node map.
    x.Port("Device");
    x.Port("ChunkPort");
    // Ready-made XML that brings its own nodes, so it is inserted as it is and its names must not
    // collide with those above.
    x.Raw(CColorChartEmulation::DescriptionXml());
    return x.Finish();
}

// Describes the identity of the device as seen by the transport layer. The values are fixed while
// the camera is open, so all of its registers are read-only and cached.
std::string BuildTlXml()
{
    CXmlBuilder x("MirroxDevice", VendorName, "Transport-layer features of an emulated camera");
    x.Category("Root", {"DeviceInformation"});
    x.Category("DeviceInformation", {"DeviceID", "DeviceVendorName", "DeviceModelName", "DeviceTLType"});
    x.StringReg("DeviceID", RegTlDeviceID, 64, "RO", true, Feature("Identifier of the device."));
    x.StringReg("DeviceVendorName", RegTlVendor, StringLength, "RO", true, Feature("Vendor of the device."));
    x.StringReg("DeviceModelName", RegTlModel, StringLength, "RO", true, Feature("Model of the device."));
    x.StringReg("DeviceTLType", RegTlType, StringLength, "RO", true, Feature("Transport-layer type."));
    x.Port("Device");
    return x.Finish();
}

// Describes the stream's buffer needs and its counters. The registers other than MaxNumBuffer are
// declared here as 8 bytes wide, read-only and uncached, because their values move while images
// are being grabbed.
std::string BuildStreamXml()
{
    CXmlBuilder x("MirroxStream", VendorName, "Stream features of an emulated camera");
    x.Category("Root", {"StreamInformation", "Statistics"});
    x.Category("StreamInformation", {"PayloadSize", "MaxNumBuffer"});
    x.MaxNumBuffer(RegStreamMaxNumBuffer);
    // Separate from the PayloadSize of the device description. Node names resolve only within one
    // node map, so this node cannot name the device's width or format registers as invalidators; a
    // client has to read it again after changing them.
    x.IntReg("PayloadSize", RegStreamPayload, 8, "RO", false, Feature("Bytes of one buffer."));
    x.Category("Statistics",
               {"Statistic_Total_Buffer_Count", "Statistic_Failed_Buffer_Count", "Statistic_Buffer_Underrun_Count"});
    // The counters live on the camera's side and are fetched at each read, so a client that wants
    // a rate has to take the difference between two reads.
    x.IntReg("Statistic_Total_Buffer_Count", RegStatDelivered, 8, "RO", false,
             CXmlBuilder::counter("Buffers delivered since the stream was opened."));
    x.IntReg("Statistic_Failed_Buffer_Count", RegStatFailed, 8, "RO", false,
             CXmlBuilder::counter("Buffers delivered with an error."));
    x.IntReg("Statistic_Buffer_Underrun_Count", RegStatUnderrun, 8, "RO", false,
             CXmlBuilder::counter("Frames skipped because no buffer was queued."));
    x.Port("Device");
    return x.Finish();
}

} // namespace Zelto::Internal::Mirrox
