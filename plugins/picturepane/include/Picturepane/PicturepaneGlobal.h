/*
 * Marks symbols for export while the library is built, for import elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(PICTUREPANE_LIBRARY)
#define PICTUREPANE_EXPORT Q_DECL_EXPORT
#else
#define PICTUREPANE_EXPORT Q_DECL_IMPORT
#endif
