/*
 * Exports the marked classes while HUBRIX_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(HUBRIX_LIBRARY)
#define HUBRIX_EXPORT Q_DECL_EXPORT
#else
#define HUBRIX_EXPORT Q_DECL_IMPORT
#endif
