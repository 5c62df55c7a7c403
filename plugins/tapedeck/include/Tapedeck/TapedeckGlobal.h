/*
 * Marks classes for export while building the library (TAPEDECK_LIBRARY defined), otherwise for
 * import.
 */
#pragma once

#include <QtGlobal>

#if defined(TAPEDECK_LIBRARY)
#define TAPEDECK_EXPORT Q_DECL_EXPORT
#else
#define TAPEDECK_EXPORT Q_DECL_IMPORT
#endif
