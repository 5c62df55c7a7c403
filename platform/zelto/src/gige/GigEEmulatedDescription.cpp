// EMULATION: the GenICam description of the emulated GigE Vision camera.
#include "GigEEmulatedDescription.h"

#include "../XmlBuilder.h"
#include "GigEProtocol.h"

#include <string>
#include <utility>
#include <vector>

namespace Zelto::Internal::GigE {

namespace {

// A setting of the camera that Save Features writes and Load Features sets
// again, as a real camera's: the image, acquisition, trigger, action and
// stream settings the user changes. Values the camera reports (read-only),
// commands, and what the transport layer owns (its lock on the stream
// settings, the heartbeat time-out it keeps to its own setting) are not.
SNodeOptions setting(const std::string& toolTip, const std::string& unit = std::string())
{
    // Differs from a plain feature only in the streamable mark. Swapping setting() for
    // CXmlBuilder::feature() at a call takes that feature out of the saved set and changes nothing
    // else.
    SNodeOptions options = CXmlBuilder::feature(toolTip, unit);
    options.streamable = true;
    return options;
}

} // namespace

// Register nodes carry the addresses, and feature nodes refer to them by name. A misspelt name
// still compiles, and a node may be named before the call that adds it, as TLParamsLocked is. The
// camera builds the text once for all instances, copies it to XmlAddress and sizes its memory and
// URL entry from the length, so the text can grow freely.
std::string BuildXml()
{
    CXmlBuilder x("EmulatedGigECamera", "Vardek", "EMULATION: a GigE Vision camera emulated on the loopback interface");
    // Has to agree with the camera's Get and Set, which keep the high byte first. Width 640 lies
    // in memory as 00 00 02 80; read the other way round it would be 0x80020000.
    x.SetBigEndian(true);
    x.Category("Root",
               {"DeviceControl", "ImageFormatControl", "AcquisitionControl", "TransportLayerControl", "ActionControl",
                "PtpControl", "TimestampControl", "EmulationControl"});
    x.Category("DeviceControl",
               {"DeviceVendorName", "DeviceModelName", "DeviceVersion", "DeviceSerialNumber", "DeviceUserID",
                "DeviceLinkThroughputLimitMode", "DeviceLinkThroughputLimit"});
    x.StringReg("DeviceVendorName", Bootstrap::ManufacturerName, 32, "RO", true,
                CXmlBuilder::feature("Vendor of the camera."));
    x.StringReg("DeviceModelName", Bootstrap::ModelName, 32, "RO", true, CXmlBuilder::feature("Model of the camera."));
    x.StringReg("DeviceVersion", Bootstrap::DeviceVersion, 32, "RO", true,
                CXmlBuilder::feature("Version of the camera."));
    x.StringReg("DeviceSerialNumber", Bootstrap::SerialNumber, 16, "RO", true, CXmlBuilder::feature("Serial number."));
    // The one text here that is writable: the camera's Writable() refuses the part of the
    // discovery record before UserDefinedName. Discovery answers are copied from the same bytes,
    // so a new name shows in the next one.
    x.StringReg("DeviceUserID", Bootstrap::UserDefinedName, 16, "RW", true, setting("Name given by the user."));
    x.IntReg("ThroughputLimitModeReg", RegThroughputLimitMode, 4, "RW");
    x.Enumeration("DeviceLinkThroughputLimitMode", "ThroughputLimitModeReg", {{"Off", 0}, {"On", 1}},
                  setting("Limits the bandwidth the camera's stream takes."));
    x.IntReg("ThroughputLimitReg", RegThroughputLimit, 4, "RW");
    // The lower bound keeps the limit above 0, which SendFrame takes as no limit. SendPacket turns
    // the value into a gap per packet: at 125000000 B/s, 1500 bytes with headers take 12000 ns.
    // ResultingFrameRate divides it by the payload: 5000000 / 307200 gives about 16 Hz, which
    // replaces a set rate of 30.
    x.Integer("DeviceLinkThroughputLimit", "ThroughputLimitReg", "1000000", "2000000000", 1,
              setting("The stream's bandwidth while the limit is on.", "B/s"));

    x.Category("ImageFormatControl", {"Width", "Height", "PixelFormat", "PayloadSize"});
    x.IntReg("WidthReg", RegWidth, 4, "RW");
    // Range and step repeat what the camera's AfterWrite enforces (8 to 4096, rounded down to a
    // multiple of 8), so change both together. Otherwise a value accepted here, say 645, would
    // read back as 640.
    x.Integer("Width", "WidthReg", "8", "4096", 8, setting("Width of the image.", "px"));
    x.IntReg("HeightReg", RegHeight, 4, "RW");
    x.Integer("Height", "HeightReg", "1", "3072", 1, setting("Height of the image.", "px"));
    x.IntReg("PixelFormatReg", RegPixelFormat, 4, "RW");
    // A further format needs more than an entry here: the camera computes the payload as width
    // times height, one byte per pixel, and writes Mono8 into each leader whatever this register
    // holds.
    x.Enumeration("PixelFormat", "PixelFormatReg", {{"Mono8", Mono8}}, setting("Format of the pixels."));
    {
        // Readers hear of a new size when the image size changes it.
        SNodeOptions options = CXmlBuilder::hidden();
        // The camera recomputes the payload itself when width or height is written, which the host
        // cannot tell from a write to another address. Going from 640 to 800 at height 480 moves
        // it from 307200 to 384000; a cached 307200 would make buffers too small.
        options.invalidators = "WidthReg HeightReg PixelFormatReg";
        x.IntReg("PayloadSizeReg", RegPayloadSize, 4, "RO", false, options);
    }
    x.Integer("PayloadSize", "PayloadSizeReg", "0", "100000000", 1, CXmlBuilder::feature("Bytes of one image.", "B"));

    x.Category("AcquisitionControl",
               {"AcquisitionMode", "AcquisitionStart", "AcquisitionStop", "AcquisitionFrameRate", "ResultingFrameRate",
                "TriggerSelector", "TriggerMode", "TriggerSource", "TriggerSoftware"});
    // The camera has one trigger (frame start) and acquires continuously.
    x.IntReg("AcquisitionModeReg", RegAcquisitionMode, 4, "RW");
    // The camera stores this register without acting on it, and it starts as 0, so the single
    // entry has to keep the value 0 to be valid from the start. The same holds for
    // TriggerSelector.
    x.Enumeration("AcquisitionMode", "AcquisitionModeReg", {{"Continuous", 0}},
                  setting("How many frames an acquisition takes."));
    x.IntReg("TriggerSelectorReg", RegTriggerSelector, 4, "RW");
    x.Enumeration("TriggerSelector", "TriggerSelectorReg", {{"FrameStart", 0}},
                  setting("The trigger the trigger features set."));
    // The write itself is the command; the camera ignores the value. It also drops triggers left
    // from an earlier run. Frames flow only once control is held and a stream port is set as well.
    x.IntReg("AcquisitionStartReg", RegAcquisitionStart, 4, "WO", false);
    x.Command("AcquisitionStart", "AcquisitionStartReg", CXmlBuilder::feature("Starts the acquisition."));
    // Clears the acquiring flag only. A frame already going out is sent to its trailer, because
    // SendFrame does not look at the flag.
    x.IntReg("AcquisitionStopReg", RegAcquisitionStop, 4, "WO", false);
    x.Command("AcquisitionStop", "AcquisitionStopReg", CXmlBuilder::feature("Stops the acquisition."));
    // Eight bytes, unlike the 4-byte registers around it: the double fills 0x1018 and 0x101C, and
    // the camera joins the two words again in FrameRate().
    x.FloatReg("AcquisitionFrameRateReg", RegFrameRate, "RW");
    // The stream loop clamps the rate to the same 1 to 1000, so a wider range here would have no
    // effect on the frames sent.
    x.Float("AcquisitionFrameRate", "AcquisitionFrameRateReg", "1", "1000", setting("Frames per second.", "Hz"));
    // The frame rate the camera reaches: the set rate, or less when the
    // throughput limit is on and does not carry it.
    x.Raw("  <SwissKnife Name=\"ResultingFrameRate\" NameSpace=\"Standard\">\n"
          "    <ToolTip>Frames per second the camera sends with the current settings.</ToolTip>\n"
          "    <Visibility>Beginner</Visibility>\n"
          "    <pVariable Name=\"FR\">AcquisitionFrameRate</pVariable>\n"
          "    <pVariable Name=\"MODE\">ThroughputLimitModeReg</pVariable>\n"
          "    <pVariable Name=\"LIMIT\">ThroughputLimitReg</pVariable>\n"
          "    <pVariable Name=\"PAYLOAD\">PayloadSizeReg</pVariable>\n"
          "    <Formula>((MODE = 1) &amp;&amp; (PAYLOAD &gt; 0) &amp;&amp; ((LIMIT / PAYLOAD) &lt; FR)) ? (LIMIT / "
          "PAYLOAD) : "
          "FR</Formula>\n"
          "    <Unit>Hz</Unit>\n"
          "  </SwissKnife>\n");
    x.IntReg("TriggerModeReg", RegTriggerMode, 4, "RW");
    // On makes the stream loop wait for queued triggers in place of the frame-rate clock. Triggers
    // that arrive while this is Off or no acquisition runs are dropped, not kept for later.
    x.Enumeration("TriggerMode", "TriggerModeReg", {{"Off", 0}, {"On", 1}},
                  setting("With On, a frame is taken per trigger."));
    x.IntReg("TriggerSourceReg", RegTriggerSource, 4, "RW");
    x.Enumeration("TriggerSource", "TriggerSourceReg",
                  {{"Software", TriggerSourceSoftware}, {"Action1", TriggerSourceAction1}},
                  setting("What triggers a frame."));
    // A write counts only while TriggerMode is On, TriggerSource is Software and the camera
    // acquires; otherwise it is acknowledged and no frame follows.
    x.IntReg("TriggerSoftwareReg", RegTriggerSoftware, 4, "WO", false);
    x.Command("TriggerSoftware", "TriggerSoftwareReg", CXmlBuilder::feature("Triggers one frame."));

    x.Category("TransportLayerControl",
               {"GevSCPSPacketSize", "GevSCPD", "GevSCFTD", "GevHeartbeatTimeout", "GevTimestampTickFrequency",
                "TLParamsLocked"});
    // The packet size is the low half of the stream channel's packet-size register.
    x.IntReg("GevSCPSPacketSizeReg", Bootstrap::StreamChannelPacketSize + 2, 2, "RW", false);
    {
        // The receiver sizes its packets by it: locked while the application
        // streams (TLParamsLocked), as on a real camera.
        SNodeOptions options = setting("Bytes of a stream packet, IP and UDP headers included.", "B");
        // The host's half of the lock. The camera keeps its own: while TLParamsLocked is nonzero
        // it answers a write that changes the size with a write-protect status.
        options.isLocked = "TLParamsLocked";
        // The field is 16 bits wide, and 65532 is the largest multiple of 4 that fits. The
        // camera's initial 1500 lies on the step, as 576 + 231 * 4.
        x.Integer("GevSCPSPacketSize", "GevSCPSPacketSizeReg", "576", "65532", 4, options);
    }
    x.IntReg("GevSCPDReg", Bootstrap::StreamChannelPacketDelay, 4, "RW");
    // Ticks are nanoseconds here, and the camera uses the longer of this delay and the throughput
    // limit's gap: 20000 against 12000 waits 20000 ns.
    x.Integer("GevSCPD", "GevSCPDReg", "0", "100000000", 1, setting("Delay between stream packets.", "ticks"));
    x.IntReg("GevSCFTDReg", RegFrameTransmissionDelay, 4, "RW");
    // The wait comes after the timestamp is taken, so it does not shift it. It does hold up the
    // next frame: with 100000000 ticks (100 ms) fewer than 10 frames per second go out, whatever
    // rate is set.
    x.Integer("GevSCFTD", "GevSCFTDReg", "0", "1000000000", 1,
              setting("Delay between taking a frame and sending it.", "ticks"));
    x.IntReg("GevHeartbeatTimeoutReg", Bootstrap::HeartbeatTimeout, 4, "RW");
    x.Integer("GevHeartbeatTimeout", "GevHeartbeatTimeoutReg", "500", "600000", 1,
              CXmlBuilder::feature("The camera gives control up after this time without a message.", "ms"));
    // One 8-byte register spans the high and low words, which the camera fills with 0 and
    // 1000000000.
    x.IntReg("GevTimestampTickFrequencyReg", Bootstrap::TimestampFrequencyHigh, 8, "RO");
    x.Integer("GevTimestampTickFrequency", "GevTimestampTickFrequencyReg", "0", "10000000000", 1,
              CXmlBuilder::feature("Ticks of the camera's clock per second.", "Hz"));
    // The camera sets this back to 0 itself when control ends, by release or by heartbeat
    // time-out, so a lost application does not leave the packet size locked.
    x.IntReg("TLParamsLockedReg", RegTLParamsLocked, 4, "RW");
    x.Integer("TLParamsLocked", "TLParamsLockedReg", "0", "1", 1, CXmlBuilder::hidden());

    x.Category("ActionControl", {"ActionDeviceKey", "ActionSelector", "ActionGroupKey", "ActionGroupMask"});
    x.IntReg("ActionDeviceKeyReg", Bootstrap::ActionDeviceKey, 4, "RW");
    // Compared for equality, as is the group key. A command with another key gets no answer at
    // all, not an error.
    x.Integer("ActionDeviceKey", "ActionDeviceKeyReg", "0", "4294967295", 1, setting("Key of action commands."));
    x.IntReg("ActionSelectorReg", RegActionSelector, 4, "RW");
    // Fixed at 1: the group features point straight at the first action's registers and do not
    // consult the selector.
    x.Integer("ActionSelector", "ActionSelectorReg", "1", "1", 1, setting("The action the group features set."));
    x.IntReg("ActionGroupKeyReg", Bootstrap::ActionGroupKey0, 4, "RW");
    x.Integer("ActionGroupKey", "ActionGroupKeyReg", "0", "4294967295", 1, setting("Group key of the action."));
    x.IntReg("ActionGroupMaskReg", Bootstrap::ActionGroupMask0, 4, "RW");
    // A command matches when its mask shares a bit with this one: 0x5 here accepts 0x4 and ignores
    // 0x2. With 0, no action command matches.
    x.Integer("ActionGroupMask", "ActionGroupMaskReg", "0", "4294967295", 1, setting("Group mask of the action."));

    x.Category("PtpControl",
               {"PtpEnable", "GevIEEE1588", "PtpDataSetLatch", "GevIEEE1588DataSetLatch", "PtpStatus",
                "GevIEEE1588StatusLatched", "PtpOffsetFromMaster"});
    x.IntReg("PtpEnableReg", RegPtpEnable, 4, "RW");
    x.Boolean("PtpEnable", "PtpEnableReg", setting("Synchronises the camera's clock by PTP (emulated)."));
    // A second name for the same register, left out of the saved set so that the value is stored
    // and loaded once, through PtpEnable.
    x.Boolean("GevIEEE1588", "PtpEnableReg",
              CXmlBuilder::feature("Synchronises the camera's clock by PTP (emulated)."));
    // Status changes only when this is written: enabling PTP alone still reads Disabled. The latch
    // then gives Master for the camera with index 0 and Slave for the others.
    x.IntReg("PtpDataSetLatchReg", RegPtpLatch, 4, "WO", false);
    x.Command("PtpDataSetLatch", "PtpDataSetLatchReg", CXmlBuilder::feature("Latches the PTP status and offset."));
    x.Command("GevIEEE1588DataSetLatch", "PtpDataSetLatchReg",
              CXmlBuilder::feature("Latches the PTP status and offset."));
    // The latched values change when their latch runs: they say so, so that
    // a pane showing them shows the new latch.
    SNodeOptions latchedPtp = CXmlBuilder::hidden();
    // Both latch commands write this register, so naming it covers either of them.
    latchedPtp.invalidators = "PtpDataSetLatchReg";
    x.IntReg("PtpStatusReg", RegPtpStatus, 4, "RO", false, latchedPtp);
    const std::vector<std::pair<std::string, int64_t>> states = {{"Disabled", 0}, {"Master", 1}, {"Slave", 2}};
    x.Enumeration("PtpStatus", "PtpStatusReg", states, CXmlBuilder::feature("Latched PTP state."));
    x.Enumeration("GevIEEE1588StatusLatched", "PtpStatusReg", states, CXmlBuilder::feature("Latched PTP state."));
    x.IntReg("PtpOffsetReg", RegPtpOffset, 4, "RO", false, latchedPtp);
    x.Integer("PtpOffsetFromMaster", "PtpOffsetReg", "0", "4294967295", 1,
              CXmlBuilder::feature("Latched offset from the master clock.", "ns"));

    x.Category("TimestampControl",
               {"GevTimestampControlLatch", "TimestampLatch", "GevTimestampValue", "TimestampLatchValue"});
    // The address is spelled out in the text, so it must stay equal to
    // Bootstrap::TimestampControl, which the camera acts on.
    x.Raw("  <IntReg Name=\"TimestampControlReg\" NameSpace=\"Custom\">\n    <Visibility>Invisible</Visibility>\n"
          "    <Address>0x944</Address>\n    <Length>4</Length>\n    <AccessMode>WO</AccessMode>\n"
          "    <pPort>Device</pPort>\n    <Cachable>NoCache</Cachable>\n    <Sign>Unsigned</Sign>\n"
          "    <Endianess>BigEndian</Endianess>\n  </IntReg>\n");
    // The value 2 sets the latch bit alone. Bit 1 resets the clock, so 3 would latch and then
    // restart it from 0.
    for (const char* name : {"GevTimestampControlLatch", "TimestampLatch"})
        x.Raw(std::string("  <Command Name=\"") + name
              + "\" NameSpace=\"Standard\">\n    <ToolTip>Latches the camera's clock into the timestamp "
                "value.</ToolTip>\n    <pValue>TimestampControlReg</pValue>\n    <CommandValue>2</CommandValue>\n"
                "  </Command>\n");
    SNodeOptions latchedTime = CXmlBuilder::hidden();
    latchedTime.invalidators = "TimestampControlReg";
    x.IntReg("TimestampValueReg", Bootstrap::TimestampValueHigh, 8, "RO", false, latchedTime);
    x.Integer("GevTimestampValue", "TimestampValueReg", "0", "9223372036854775807", 1,
              CXmlBuilder::feature("The latched clock value.", "ticks"));
    x.Integer("TimestampLatchValue", "TimestampValueReg", "0", "9223372036854775807", 1,
              CXmlBuilder::feature("The latched clock value.", "ticks"));

    x.Category("EmulationControl", {"EmulationPacketLossPerMille"});
    x.IntReg("PacketLossReg", RegPacketLoss, 4, "RW");
    // Applies to data packets; leader and trailer are always sent. With 10, draws 0 to 9 out of
    // 1000 are lost, about one packet in a hundred.
    x.Integer("EmulationPacketLossPerMille", "PacketLossReg", "0", "1000", 1,
              setting("EMULATION: stream packets lost on first sending, per thousand (resends always arrive)."));
    // The raw TimestampControlReg refers to the port by this name.
    x.Port("Device");
    return x.Finish();
}

} // namespace Zelto::Internal::GigE
