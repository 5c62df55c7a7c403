/*
 * Pairs identifiers with full stream feature names, so a misspelt feature fails to compile instead
 * of failing at lookup. The constant's type then picks the get or contains overload, and with it
 * the interface the caller receives. Nothing here touches a device or checks that the feature
 * exists. The objects are built during static initialisation, so a static in another unit must not
 * reach them through a function called from its own initialiser.
 */
#pragma once

// Ready-made names of the features of the "@StreamGrabber0" node map (59 names).
// Every constant is a value of this unit: include the header where the names are used.

#include "Tunables/ParameterName.h"

// One name a line: the catalogue test reads these lines.
// clang-format off
namespace Tunables {
namespace ZTStream {

// IntegerParameterName (45)
const IntegerParameterName ClockFrequency(QStringLiteral("@StreamGrabber0/ClockFrequency"));
// "Port" is part of the feature name, not the parameter kind: get returns an IIntegerParameter
// here, not an IPortParameter. The matching DestinationAddr is a string name.
const IntegerParameterName DestinationPort(QStringLiteral("@StreamGrabber0/DestinationPort"));
const IntegerParameterName FrameRetention(QStringLiteral("@StreamGrabber0/FrameRetention"));
const IntegerParameterName Height(QStringLiteral("@StreamGrabber0/Height"));
const IntegerParameterName MaxBufferSize(QStringLiteral("@StreamGrabber0/MaxBufferSize"));
// ZTCameraInstance has a MaxNumBuffer too, but with the prefix "@CameraInstance". The namespace in
// front of the identifier decides which node map is addressed.
const IntegerParameterName MaxNumBuffer(QStringLiteral("@StreamGrabber0/MaxNumBuffer"));
const IntegerParameterName MaxTransferSize(QStringLiteral("@StreamGrabber0/MaxTransferSize"));
const IntegerParameterName MaximumNumberResendRequests(QStringLiteral("@StreamGrabber0/MaximumNumberResendRequests"));
const IntegerParameterName NumMaxQueuedUrbs(QStringLiteral("@StreamGrabber0/NumMaxQueuedUrbs"));
const IntegerParameterName PacketTimeout(QStringLiteral("@StreamGrabber0/PacketTimeout"));
const IntegerParameterName PayloadSize(QStringLiteral("@StreamGrabber0/PayloadSize"));
// An integer, so its snapshot has a number and no list of settable entries.
const IntegerParameterName PixelFormatValue(QStringLiteral("@StreamGrabber0/PixelFormatValue"));
// The similarly named ReceiveThreadPriorityOverride is a Boolean name and is listed in the next
// group, since the constants are grouped by type first and by name second.
const IntegerParameterName ReceiveThreadPriority(QStringLiteral("@StreamGrabber0/ReceiveThreadPriority"));
const IntegerParameterName ReceiveWindowSize(QStringLiteral("@StreamGrabber0/ReceiveWindowSize"));
const IntegerParameterName ResendRequestBatching(QStringLiteral("@StreamGrabber0/ResendRequestBatching"));
const IntegerParameterName ResendRequestResponseTimeout(QStringLiteral("@StreamGrabber0/ResendRequestResponseTimeout"));
const IntegerParameterName ResendRequestThreshold(QStringLiteral("@StreamGrabber0/ResendRequestThreshold"));
const IntegerParameterName ResendTimeout(QStringLiteral("@StreamGrabber0/ResendTimeout"));
const IntegerParameterName SocketBufferSize(QStringLiteral("@StreamGrabber0/SocketBufferSize"));
const IntegerParameterName Statistic_Buffer_Underrun_Count(QStringLiteral("@StreamGrabber0/Statistic_Buffer_Underrun_Count"));
const IntegerParameterName Statistic_Failed_Buffer_Count(QStringLiteral("@StreamGrabber0/Statistic_Failed_Buffer_Count"));
const IntegerParameterName Statistic_Failed_Packet_Count(QStringLiteral("@StreamGrabber0/Statistic_Failed_Packet_Count"));
// Written "Id" here but "ID" in StreamID; the identifiers follow the literals letter by letter.
const IntegerParameterName Statistic_Last_Block_Id(QStringLiteral("@StreamGrabber0/Statistic_Last_Block_Id"));
// The whole of this name is also the start of Statistic_Last_Failed_Buffer_Status_Text, so a
// search or prefix match on it finds both. This one gives an integer, the other a string.
const IntegerParameterName Statistic_Last_Failed_Buffer_Status(QStringLiteral("@StreamGrabber0/Statistic_Last_Failed_Buffer_Status"));
const IntegerParameterName Statistic_Missed_Frame_Count(QStringLiteral("@StreamGrabber0/Statistic_Missed_Frame_Count"));
const IntegerParameterName Statistic_Out_Of_Memory_Error_Count(QStringLiteral("@StreamGrabber0/Statistic_Out_Of_Memory_Error_Count"));
const IntegerParameterName Statistic_Resend_Packet_Count(QStringLiteral("@StreamGrabber0/Statistic_Resend_Packet_Count"));
const IntegerParameterName Statistic_Resend_Request_Count(QStringLiteral("@StreamGrabber0/Statistic_Resend_Request_Count"));
const IntegerParameterName Statistic_Resynchronization_Count(QStringLiteral("@StreamGrabber0/Statistic_Resynchronization_Count"));
const IntegerParameterName Statistic_Total_Buffer_Count(QStringLiteral("@StreamGrabber0/Statistic_Total_Buffer_Count"));
// Keep counter values in qint64, as the snapshot does. At 100000 packets a second, a 32-bit int
// would pass its limit of 2147483647 after about 21475 seconds, just under six hours.
const IntegerParameterName Statistic_Total_Packet_Count(QStringLiteral("@StreamGrabber0/Statistic_Total_Packet_Count"));
const IntegerParameterName StreamAnnounceBufferMinimum(QStringLiteral("@StreamGrabber0/StreamAnnounceBufferMinimum"));
const IntegerParameterName StreamAnnouncedBufferCount(QStringLiteral("@StreamGrabber0/StreamAnnouncedBufferCount"));
const IntegerParameterName StreamBufferAlignment(QStringLiteral("@StreamGrabber0/StreamBufferAlignment"));
const IntegerParameterName StreamChunkCountMaximum(QStringLiteral("@StreamGrabber0/StreamChunkCountMaximum"));
const IntegerParameterName StreamDeliveredFrameCount(QStringLiteral("@StreamGrabber0/StreamDeliveredFrameCount"));
const IntegerParameterName StreamInputBufferCount(QStringLiteral("@StreamGrabber0/StreamInputBufferCount"));
const IntegerParameterName StreamLostFrameCount(QStringLiteral("@StreamGrabber0/StreamLostFrameCount"));
const IntegerParameterName StreamOutputBufferCount(QStringLiteral("@StreamGrabber0/StreamOutputBufferCount"));
const IntegerParameterName StreamStartedFrameCount(QStringLiteral("@StreamGrabber0/StreamStartedFrameCount"));
// ZTEventGrabber declares the same identifier for its own node map, so using both namespaces in
// one scope makes the unqualified name ambiguous.
const IntegerParameterName TransferLoopThreadPriority(QStringLiteral("@StreamGrabber0/TransferLoopThreadPriority"));
// Reads like a yes/no feature but is typed as an integer, as are the two below. The caller gets an
// IIntegerParameter and has to compare its value, not expect a bool.
const IntegerParameterName TypeIsSocketDriverAvailable(QStringLiteral("@StreamGrabber0/TypeIsSocketDriverAvailable"));
const IntegerParameterName TypeIsWindowsFilterDriverAvailable(QStringLiteral("@StreamGrabber0/TypeIsWindowsFilterDriverAvailable"));
const IntegerParameterName TypeIsWindowsIntelPerformanceDriverAvailable(QStringLiteral("@StreamGrabber0/TypeIsWindowsIntelPerformanceDriverAvailable"));
const IntegerParameterName Width(QStringLiteral("@StreamGrabber0/Width"));

// BooleanParameterName (4)
const BooleanParameterName AutoPacketSize(QStringLiteral("@StreamGrabber0/AutoPacketSize"));
const BooleanParameterName EnableResend(QStringLiteral("@StreamGrabber0/EnableResend"));
const BooleanParameterName ReceiveThreadPriorityOverride(QStringLiteral("@StreamGrabber0/ReceiveThreadPriorityOverride"));
const BooleanParameterName StreamIsGrabbing(QStringLiteral("@StreamGrabber0/StreamIsGrabbing"));

// EnumParameterName (7)
const EnumParameterName AccessMode(QStringLiteral("@StreamGrabber0/AccessMode"));
// Sounds like a number but is an enumeration: the value is a symbolic entry, so it can't be used
// in arithmetic directly.
const EnumParameterName PixelPerClockCycle(QStringLiteral("@StreamGrabber0/PixelPerClockCycle"));
const EnumParameterName Status(QStringLiteral("@StreamGrabber0/Status"));
const EnumParameterName StreamBufferHandlingMode(QStringLiteral("@StreamGrabber0/StreamBufferHandlingMode"));
const EnumParameterName StreamType(QStringLiteral("@StreamGrabber0/StreamType"));
const EnumParameterName TransmissionType(QStringLiteral("@StreamGrabber0/TransmissionType"));
// A different feature from StreamType above, despite the similar name. Qualify it as
// ZTStream::Type, because a bare Type clashes easily with other declarations.
const EnumParameterName Type(QStringLiteral("@StreamGrabber0/Type"));

// StringParameterName (3)
const StringParameterName DestinationAddr(QStringLiteral("@StreamGrabber0/DestinationAddr"));
// Asks for the text through IStringParameter. It can't be joined by || with the integer status
// name, because operator|| accepts only a name with the same tag.
const StringParameterName Statistic_Last_Failed_Buffer_Status_Text(QStringLiteral("@StreamGrabber0/Statistic_Last_Failed_Buffer_Status_Text"));
const StringParameterName StreamID(QStringLiteral("@StreamGrabber0/StreamID"));

} // namespace ZTStream
} // namespace Tunables
// clang-format on
