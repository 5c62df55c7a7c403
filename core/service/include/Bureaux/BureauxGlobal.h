/*
 * Marks symbols for export while BUREAUX_LIBRARY is defined, and for import otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(BUREAUX_LIBRARY)
#define BUREAUX_EXPORT Q_DECL_EXPORT
#else
#define BUREAUX_EXPORT Q_DECL_IMPORT
#endif
