#pragma once

// Ready-made names of the features of the "@VideoWriter" node map (9 names).
// Every constant is a value of this unit: include the header where the names are used.

#include "Tunables/ParameterName.h"

// One name a line: the catalogue test reads these lines.
// clang-format off
namespace Tunables {
namespace ZTVideoWriter {

// IntegerParameterName (6)
const IntegerParameterName Bitrate(QStringLiteral("@VideoWriter/Bitrate"));
const IntegerParameterName BytesWritten(QStringLiteral("@VideoWriter/BytesWritten"));
const IntegerParameterName FrameCount(QStringLiteral("@VideoWriter/FrameCount"));
const IntegerParameterName Height(QStringLiteral("@VideoWriter/Height"));
const IntegerParameterName ThreadCount(QStringLiteral("@VideoWriter/ThreadCount"));
const IntegerParameterName Width(QStringLiteral("@VideoWriter/Width"));

// FloatParameterName (2)
const FloatParameterName PlaybackFrameRate(QStringLiteral("@VideoWriter/PlaybackFrameRate"));
const FloatParameterName Quality(QStringLiteral("@VideoWriter/Quality"));

// EnumParameterName (1)
const EnumParameterName CompressionMode(QStringLiteral("@VideoWriter/CompressionMode"));

} // namespace ZTVideoWriter
} // namespace Tunables
// clang-format on
