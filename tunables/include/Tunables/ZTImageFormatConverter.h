#pragma once

// Ready-made names of the features of the "@ImageFormatConverter" node map (7 names).
// Every constant is a value of this unit: include the header where the names are used.

#include "Tunables/ParameterName.h"

// One name a line: the catalogue test reads these lines.
// clang-format off
namespace Tunables {
namespace ZTImageFormatConverter {

// IntegerParameterName (2)
const IntegerParameterName AdditionalLeftShift(QStringLiteral("@ImageFormatConverter/AdditionalLeftShift"));
const IntegerParameterName OutputPaddingX(QStringLiteral("@ImageFormatConverter/OutputPaddingX"));

// FloatParameterName (1)
const FloatParameterName Gamma(QStringLiteral("@ImageFormatConverter/Gamma"));

// EnumParameterName (4)
const EnumParameterName InconvertibleEdgeHandling(QStringLiteral("@ImageFormatConverter/InconvertibleEdgeHandling"));
const EnumParameterName MonoConversionMethod(QStringLiteral("@ImageFormatConverter/MonoConversionMethod"));
const EnumParameterName OutputBitAlignment(QStringLiteral("@ImageFormatConverter/OutputBitAlignment"));
const EnumParameterName OutputOrientation(QStringLiteral("@ImageFormatConverter/OutputOrientation"));

} // namespace ZTImageFormatConverter
} // namespace Tunables
// clang-format on
