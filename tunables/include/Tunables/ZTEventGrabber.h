#pragma once

// Ready-made names of the features of the "@EventGrabber" node map (9 names).
// Every constant is a value of this unit: include the header where the names are used.

#include "Tunables/ParameterName.h"

// One name a line: the catalogue test reads these lines.
// clang-format off
namespace Tunables {
namespace ZTEventGrabber {

// IntegerParameterName (8)
const IntegerParameterName NumBuffer(QStringLiteral("@EventGrabber/NumBuffer"));
const IntegerParameterName NumMaxQueuedUrbs(QStringLiteral("@EventGrabber/NumMaxQueuedUrbs"));
const IntegerParameterName RetryCount(QStringLiteral("@EventGrabber/RetryCount"));
const IntegerParameterName Statistic_Failed_Event_Count(QStringLiteral("@EventGrabber/Statistic_Failed_Event_Count"));
const IntegerParameterName Statistic_Last_Failed_Event_Buffer_Status(QStringLiteral("@EventGrabber/Statistic_Last_Failed_Event_Buffer_Status"));
const IntegerParameterName Statistic_Total_Event_Count(QStringLiteral("@EventGrabber/Statistic_Total_Event_Count"));
const IntegerParameterName Timeout(QStringLiteral("@EventGrabber/Timeout"));
const IntegerParameterName TransferLoopThreadPriority(QStringLiteral("@EventGrabber/TransferLoopThreadPriority"));

// EnumParameterName (1)
const EnumParameterName Status(QStringLiteral("@EventGrabber/Status"));

} // namespace ZTEventGrabber
} // namespace Tunables
// clang-format on
