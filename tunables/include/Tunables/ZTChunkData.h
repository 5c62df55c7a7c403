/*
 * Pairs identifiers with full chunk feature names, typed so that the collection's get and contains
 * overloads return the matching interface. The constants hold text only and perform no lookup, so
 * a name listed here can still be absent on a given device; contains answers that.
 */
#pragma once

// Ready-made names of the features of the "@ChunkData" node map (32 names).
// Every constant is a value of this unit: include the header where the names are used.

#include "Tunables/ParameterName.h"

// One name a line: the catalogue test reads these lines.
// clang-format off
namespace Tunables {
namespace ZTChunkData {

// IntegerParameterName (27)
const IntegerParameterName ChunkCounterValue(QStringLiteral("@ChunkData/ChunkCounterValue"));
const IntegerParameterName ChunkDynamicRangeMax(QStringLiteral("@ChunkData/ChunkDynamicRangeMax"));
const IntegerParameterName ChunkDynamicRangeMin(QStringLiteral("@ChunkData/ChunkDynamicRangeMin"));
const IntegerParameterName ChunkFrameTriggerCounter(QStringLiteral("@ChunkData/ChunkFrameTriggerCounter"));
const IntegerParameterName ChunkFrameTriggerIgnoredCounter(QStringLiteral("@ChunkData/ChunkFrameTriggerIgnoredCounter"));
// Names are sorted within their group with capitals before small letters, so FrameTrigger comes
// before Framecounter and Framecounter before FramesPer. A new name also changes the counts in the
// group comment and at the top.
const IntegerParameterName ChunkFramecounter(QStringLiteral("@ChunkData/ChunkFramecounter"));
const IntegerParameterName ChunkFramesPerTriggerCounter(QStringLiteral("@ChunkData/ChunkFramesPerTriggerCounter"));
// This is an integer name while ChunkGain is a float name. Their tags differ, so the two cannot be
// joined with ||; ask for each separately.
const IntegerParameterName ChunkGainAll(QStringLiteral("@ChunkData/ChunkGainAll"));
const IntegerParameterName ChunkHeight(QStringLiteral("@ChunkData/ChunkHeight"));
const IntegerParameterName ChunkInputStatusAtLineTriggerBitsPerLine(QStringLiteral("@ChunkData/ChunkInputStatusAtLineTriggerBitsPerLine"));
const IntegerParameterName ChunkInputStatusAtLineTriggerIndex(QStringLiteral("@ChunkData/ChunkInputStatusAtLineTriggerIndex"));
const IntegerParameterName ChunkInputStatusAtLineTriggerValue(QStringLiteral("@ChunkData/ChunkInputStatusAtLineTriggerValue"));
const IntegerParameterName ChunkLineStatusAll(QStringLiteral("@ChunkData/ChunkLineStatusAll"));
const IntegerParameterName ChunkLineTriggerCounter(QStringLiteral("@ChunkData/ChunkLineTriggerCounter"));
const IntegerParameterName ChunkLineTriggerEndToEndCounter(QStringLiteral("@ChunkData/ChunkLineTriggerEndToEndCounter"));
const IntegerParameterName ChunkLineTriggerIgnoredCounter(QStringLiteral("@ChunkData/ChunkLineTriggerIgnoredCounter"));
const IntegerParameterName ChunkOffsetX(QStringLiteral("@ChunkData/ChunkOffsetX"));
const IntegerParameterName ChunkOffsetY(QStringLiteral("@ChunkData/ChunkOffsetY"));
const IntegerParameterName ChunkPayloadCRC16(QStringLiteral("@ChunkData/ChunkPayloadCRC16"));
const IntegerParameterName ChunkSequenceSetIndex(QStringLiteral("@ChunkData/ChunkSequenceSetIndex"));
// Differs from ChunkSequenceSetIndex by more than the ending: here it is "Sequencer", with an r.
// Both are integer names, so || can join them into
// "@ChunkData/ChunkSequenceSetIndex|@ChunkData/ChunkSequencerSetActive".
const IntegerParameterName ChunkSequencerSetActive(QStringLiteral("@ChunkData/ChunkSequencerSetActive"));
const IntegerParameterName ChunkShaftEncoderCounter(QStringLiteral("@ChunkData/ChunkShaftEncoderCounter"));
const IntegerParameterName ChunkStride(QStringLiteral("@ChunkData/ChunkStride"));
// Integer snapshots carry qint64. Passing such a value through double is exact only up to
// 9007199254740992 (2 to the power 53).
const IntegerParameterName ChunkTimestamp(QStringLiteral("@ChunkData/ChunkTimestamp"));
const IntegerParameterName ChunkTriggerinputcounter(QStringLiteral("@ChunkData/ChunkTriggerinputcounter"));
const IntegerParameterName ChunkVirtLineStatusAll(QStringLiteral("@ChunkData/ChunkVirtLineStatusAll"));
const IntegerParameterName ChunkWidth(QStringLiteral("@ChunkData/ChunkWidth"));

// FloatParameterName (2)
const FloatParameterName ChunkExposureTime(QStringLiteral("@ChunkData/ChunkExposureTime"));
const FloatParameterName ChunkGain(QStringLiteral("@ChunkData/ChunkGain"));

// EnumParameterName (3)
const EnumParameterName ChunkCounterSelector(QStringLiteral("@ChunkData/ChunkCounterSelector"));
// By the GenICam selector convention, the entry chosen here decides which gain ChunkGain reports,
// so select before reading.
const EnumParameterName ChunkGainSelector(QStringLiteral("@ChunkData/ChunkGainSelector"));
// An enumeration, so it is read as a symbolic entry, unlike the integer
// ZTStream::PixelFormatValue.
const EnumParameterName ChunkPixelFormat(QStringLiteral("@ChunkData/ChunkPixelFormat"));

} // namespace ZTChunkData
} // namespace Tunables
// clang-format on
