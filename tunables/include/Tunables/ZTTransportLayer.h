/*
 * Gives each feature of one node map a typed constant, so that code passes a checked C++
 * identifier instead of spelling a path by hand. A constant holds the full path, node map first
 * and feature after the slash, and its class states the kind of value the feature carries. The
 * groups follow that class, not the topic, so settings that belong together can stand in different
 * groups. There are no functions and no changeable state. Namespace-scope constants have internal
 * linkage, so each source file that includes the header gets its own set, ready for objects
 * defined further down in that same file.
 */
#pragma once

// Ready-made names of the features of the "@DeviceTransportLayer" node map (91 names).
// Every constant is a value of this unit: include the header where the names are used.

#include "Tunables/ParameterName.h"

// One name a line: the catalogue test reads these lines.
// clang-format off
namespace Tunables {
namespace ZTTransportLayer {

// IntegerParameterName (40)
const IntegerParameterName CustomBitShiftRight(QStringLiteral("@DeviceTransportLayer/CustomBitShiftRight"));
// The identifier repeats the text after the slash, but the compiler does not compare the two. A
// typing slip in the literal still builds and can only show when the path is looked up, so a
// rename has to change both places. The sibling names EventSelector and EventNotification are
// enumerations and stand in that group.
const IntegerParameterName EventDeviceLost(QStringLiteral("@DeviceTransportLayer/EventDeviceLost"));
// Plain words such as FillLevel, Overflow or Format stay clear only through the namespace. Keep
// the ZTTransportLayer qualifier at the point of use, since a using directive would let them meet
// other names there.
const IntegerParameterName FillLevel(QStringLiteral("@DeviceTransportLayer/FillLevel"));
const IntegerParameterName FrontGPI(QStringLiteral("@DeviceTransportLayer/FrontGPI"));
// No timeout name here says which unit its number has. For an integer or float node the "Unit" key
// of CAdvancedParameterAccess::getProperty() asks the node itself, which is better than assuming
// one.
const IntegerParameterName HeartbeatTimeout(QStringLiteral("@DeviceTransportLayer/HeartbeatTimeout"));
// Reading and writing have a name each, here and for ReadTimeout and WriteTimeout. There is no
// combined name, so code that means both directions has to address both.
const IntegerParameterName MaxRetryCountRead(QStringLiteral("@DeviceTransportLayer/MaxRetryCountRead"));
const IntegerParameterName MaxRetryCountWrite(QStringLiteral("@DeviceTransportLayer/MaxRetryCountWrite"));
const IntegerParameterName Overflow(QStringLiteral("@DeviceTransportLayer/Overflow"));
const IntegerParameterName PixelDepth(QStringLiteral("@DeviceTransportLayer/PixelDepth"));
const IntegerParameterName ReadTimeout(QStringLiteral("@DeviceTransportLayer/ReadTimeout"));
const IntegerParameterName SoftwareTriggerQueueFillLevel(QStringLiteral("@DeviceTransportLayer/SoftwareTriggerQueueFillLevel"));
// Spelled without underscores, unlike the entries below it. The groups are sorted by character
// code, where 'R' (0x52) comes before '_' (0x5F), so this name precedes
// Statistic_Last_Error_Status. Insert new names by the same rule.
const IntegerParameterName StatisticReadWriteTimeoutCount(QStringLiteral("@DeviceTransportLayer/StatisticReadWriteTimeoutCount"));
// The number only; the wording is a separate string feature, Statistic_Last_Error_Status_Text.
// Fetching both takes two reads, and nothing here ties them together, so the status can change in
// between.
const IntegerParameterName Statistic_Last_Error_Status(QStringLiteral("@DeviceTransportLayer/Statistic_Last_Error_Status"));
const IntegerParameterName Statistic_Read_Operations_Failed_Count(QStringLiteral("@DeviceTransportLayer/Statistic_Read_Operations_Failed_Count"));
const IntegerParameterName Statistic_Read_Pipe_Reset_Count(QStringLiteral("@DeviceTransportLayer/Statistic_Read_Pipe_Reset_Count"));
const IntegerParameterName Statistic_Write_Operations_Failed_Count(QStringLiteral("@DeviceTransportLayer/Statistic_Write_Operations_Failed_Count"));
const IntegerParameterName Statistic_Write_Pipe_Reset_Count(QStringLiteral("@DeviceTransportLayer/Statistic_Write_Pipe_Reset_Count"));
const IntegerParameterName StreamSelector(QStringLiteral("@DeviceTransportLayer/StreamSelector"));
// By GenICam convention a selector is written first and the value it governs, here
// SystemmonitorChannelCurrent, is read afterwards. The selection is state of the node map, so
// other code that moves the selector between the two steps changes which channel is read.
const IntegerParameterName SystemmonitorChannelCurrentSelector(QStringLiteral("@DeviceTransportLayer/SystemmonitorChannelCurrentSelector"));
const IntegerParameterName SystemmonitorChannelVoltageSelector(QStringLiteral("@DeviceTransportLayer/SystemmonitorChannelVoltageSelector"));
// An 8b/10b decoder can reject a symbol for two reasons: its running disparity is wrong, or the
// code is not in the table. That is why this name and the next one are separate.
const IntegerParameterName SystemmonitorDisparity8b10bError(QStringLiteral("@DeviceTransportLayer/SystemmonitorDisparity8b10bError"));
const IntegerParameterName SystemmonitorNotInTable8b10bError(QStringLiteral("@DeviceTransportLayer/SystemmonitorNotInTable8b10bError"));
const IntegerParameterName SystemmonitorPcieTrainedPayloadSize(QStringLiteral("@DeviceTransportLayer/SystemmonitorPcieTrainedPayloadSize"));
const IntegerParameterName SystemmonitorPcieTrainedRequestSize(QStringLiteral("@DeviceTransportLayer/SystemmonitorPcieTrainedRequestSize"));
const IntegerParameterName TriggerAcknowledgementCount(QStringLiteral("@DeviceTransportLayer/TriggerAcknowledgementCount"));
const IntegerParameterName TriggerEventCount(QStringLiteral("@DeviceTransportLayer/TriggerEventCount"));
const IntegerParameterName TriggerInDownscale(QStringLiteral("@DeviceTransportLayer/TriggerInDownscale"));
const IntegerParameterName TriggerInDownscalePhase(QStringLiteral("@DeviceTransportLayer/TriggerInDownscalePhase"));
const IntegerParameterName TriggerMultiplyPulses(QStringLiteral("@DeviceTransportLayer/TriggerMultiplyPulses"));
// The generator number, 0 to 3, is part of the name, and no constant takes an index. A loop over
// the generators therefore needs its own table of constants. One generator has four names in two
// groups: generator 2 has Downscale and DownscalePhase here as integers, and Delay and Width below
// as floats.
const IntegerParameterName TriggerPulseFormGenerator0Downscale(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator0Downscale"));
const IntegerParameterName TriggerPulseFormGenerator0DownscalePhase(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator0DownscalePhase"));
const IntegerParameterName TriggerPulseFormGenerator1Downscale(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator1Downscale"));
const IntegerParameterName TriggerPulseFormGenerator1DownscalePhase(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator1DownscalePhase"));
const IntegerParameterName TriggerPulseFormGenerator2Downscale(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator2Downscale"));
const IntegerParameterName TriggerPulseFormGenerator2DownscalePhase(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator2DownscalePhase"));
const IntegerParameterName TriggerPulseFormGenerator3Downscale(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator3Downscale"));
const IntegerParameterName TriggerPulseFormGenerator3DownscalePhase(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator3DownscalePhase"));
// One of three integer names that end in FillLevel, next to FillLevel and
// SoftwareTriggerQueueFillLevel. They share a type, so using one for another compiles without
// complaint.
const IntegerParameterName TriggerQueueFillLevel(QStringLiteral("@DeviceTransportLayer/TriggerQueueFillLevel"));
const IntegerParameterName TriggerWaveViolation(QStringLiteral("@DeviceTransportLayer/TriggerWaveViolation"));
const IntegerParameterName WriteTimeout(QStringLiteral("@DeviceTransportLayer/WriteTimeout"));

// FloatParameterName (18)
const FloatParameterName SystemmonitorChannelCurrent(QStringLiteral("@DeviceTransportLayer/SystemmonitorChannelCurrent"));
const FloatParameterName SystemmonitorChannelVoltage(QStringLiteral("@DeviceTransportLayer/SystemmonitorChannelVoltage"));
const FloatParameterName SystemmonitorCurrentLinkSpeed(QStringLiteral("@DeviceTransportLayer/SystemmonitorCurrentLinkSpeed"));
const FloatParameterName SystemmonitorFpgaTemperature(QStringLiteral("@DeviceTransportLayer/SystemmonitorFpgaTemperature"));
const FloatParameterName SystemmonitorFpgaVccAux(QStringLiteral("@DeviceTransportLayer/SystemmonitorFpgaVccAux"));
const FloatParameterName SystemmonitorFpgaVccBram(QStringLiteral("@DeviceTransportLayer/SystemmonitorFpgaVccBram"));
const FloatParameterName SystemmonitorFpgaVccInt(QStringLiteral("@DeviceTransportLayer/SystemmonitorFpgaVccInt"));
const FloatParameterName SystemmonitorPortBitRate(QStringLiteral("@DeviceTransportLayer/SystemmonitorPortBitRate"));
// The TriggerIn settings are spread over three groups: this one is a float, TriggerInDownscale and
// its phase are integers, and TriggerInPolarity and TriggerInSource are enumerations. Look through
// all three when handling the input as a whole.
const FloatParameterName TriggerInDebounce(QStringLiteral("@DeviceTransportLayer/TriggerInDebounce"));
const FloatParameterName TriggerOutputFrequency(QStringLiteral("@DeviceTransportLayer/TriggerOutputFrequency"));
// The eight generator names from here on differ by one digit or by Delay against Width, and all
// have the same type. A wrong digit is not caught by the compiler, so check it in the identifier
// and in the literal.
const FloatParameterName TriggerPulseFormGenerator0Delay(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator0Delay"));
const FloatParameterName TriggerPulseFormGenerator0Width(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator0Width"));
const FloatParameterName TriggerPulseFormGenerator1Delay(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator1Delay"));
const FloatParameterName TriggerPulseFormGenerator1Width(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator1Width"));
const FloatParameterName TriggerPulseFormGenerator2Delay(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator2Delay"));
const FloatParameterName TriggerPulseFormGenerator2Width(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator2Width"));
const FloatParameterName TriggerPulseFormGenerator3Delay(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator3Delay"));
const FloatParameterName TriggerPulseFormGenerator3Width(QStringLiteral("@DeviceTransportLayer/TriggerPulseFormGenerator3Width"));

// BooleanParameterName (4)
const BooleanParameterName AutomaticFormatControl(QStringLiteral("@DeviceTransportLayer/AutomaticFormatControl"));
// A boolean name needs a node with a boolean interface. On a node of another kind
// CBooleanParameter::setValue() throws, while trySetValue() returns false.
const BooleanParameterName CommandDuplicationEnable(QStringLiteral("@DeviceTransportLayer/CommandDuplicationEnable"));
const BooleanParameterName MigrationModeEnable(QStringLiteral("@DeviceTransportLayer/MigrationModeEnable"));
const BooleanParameterName OutputPackedFormats(QStringLiteral("@DeviceTransportLayer/OutputPackedFormats"));

// EnumParameterName (19)
const EnumParameterName AreaTriggerMode(QStringLiteral("@DeviceTransportLayer/AreaTriggerMode"));
// An enumeration constant names the feature only. The entries it can take are not listed here, so
// they have to come from the node.
const EnumParameterName BitAlignment(QStringLiteral("@DeviceTransportLayer/BitAlignment"));
const EnumParameterName DeviceAccessStatus(QStringLiteral("@DeviceTransportLayer/DeviceAccessStatus"));
const EnumParameterName DeviceType(QStringLiteral("@DeviceTransportLayer/DeviceType"));
const EnumParameterName EventNotification(QStringLiteral("@DeviceTransportLayer/EventNotification"));
const EnumParameterName EventSelector(QStringLiteral("@DeviceTransportLayer/EventSelector"));
// Format and PixelFormat are two different features of the same type, so either compiles in place
// of the other. PixelDepth, an integer, is a third.
const EnumParameterName Format(QStringLiteral("@DeviceTransportLayer/Format"));
const EnumParameterName PixelFormat(QStringLiteral("@DeviceTransportLayer/PixelFormat"));
// Reads like a yes or no question but is declared as an enumeration, so it is handled through its
// entries and not as a bool.
const EnumParameterName SoftwareTriggerIsBusy(QStringLiteral("@DeviceTransportLayer/SoftwareTriggerIsBusy"));
const EnumParameterName SystemmonitorByteAlignment8b10bLocked(QStringLiteral("@DeviceTransportLayer/SystemmonitorByteAlignment8b10bLocked"));
const EnumParameterName SystemmonitorExternalPower(QStringLiteral("@DeviceTransportLayer/SystemmonitorExternalPower"));
const EnumParameterName SystemmonitorPowerOverCxpState(QStringLiteral("@DeviceTransportLayer/SystemmonitorPowerOverCxpState"));
const EnumParameterName TriggerCameraOutSelect(QStringLiteral("@DeviceTransportLayer/TriggerCameraOutSelect"));
const EnumParameterName TriggerInPolarity(QStringLiteral("@DeviceTransportLayer/TriggerInPolarity"));
const EnumParameterName TriggerInSource(QStringLiteral("@DeviceTransportLayer/TriggerInSource"));
// Each output has its own name with the number in it, whereas the inputs have the single integer
// FrontGPI.
const EnumParameterName TriggerOutSelectFrontGPO0(QStringLiteral("@DeviceTransportLayer/TriggerOutSelectFrontGPO0"));
const EnumParameterName TriggerOutSelectFrontGPO1(QStringLiteral("@DeviceTransportLayer/TriggerOutSelectFrontGPO1"));
const EnumParameterName TriggerQueueMode(QStringLiteral("@DeviceTransportLayer/TriggerQueueMode"));
const EnumParameterName TriggerState(QStringLiteral("@DeviceTransportLayer/TriggerState"));

// StringParameterName (9)
const StringParameterName DeviceDisplayName(QStringLiteral("@DeviceTransportLayer/DeviceDisplayName"));
const StringParameterName DeviceID(QStringLiteral("@DeviceTransportLayer/DeviceID"));
const StringParameterName DeviceModelName(QStringLiteral("@DeviceTransportLayer/DeviceModelName"));
const StringParameterName DeviceVendorName(QStringLiteral("@DeviceTransportLayer/DeviceVendorName"));
// GenICam node names are case sensitive, so the lower-case "fgformat" has to stay as it is in the
// literal.
const StringParameterName GentlInfoIgnorefgformat(QStringLiteral("@DeviceTransportLayer/GentlInfoIgnorefgformat"));
const StringParameterName GentlInfoVersion(QStringLiteral("@DeviceTransportLayer/GentlInfoVersion"));
const StringParameterName Statistic_Last_Error_Status_Text(QStringLiteral("@DeviceTransportLayer/Statistic_Last_Error_Status_Text"));
const StringParameterName StreamDisplayName(QStringLiteral("@DeviceTransportLayer/StreamDisplayName"));
// A string, so it cannot stand in for the integer StreamSelector.
const StringParameterName StreamID(QStringLiteral("@DeviceTransportLayer/StreamID"));

// CommandParameterName (1)
const CommandParameterName SendSoftwareTrigger(QStringLiteral("@DeviceTransportLayer/SendSoftwareTrigger"));

} // namespace ZTTransportLayer
} // namespace Tunables
// clang-format on
