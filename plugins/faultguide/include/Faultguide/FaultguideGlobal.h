/*
 * Marks classes as exported while the library is built, imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(FAULTGUIDE_LIBRARY)
#define FAULTGUIDE_EXPORT Q_DECL_EXPORT
#else
#define FAULTGUIDE_EXPORT Q_DECL_IMPORT
#endif
