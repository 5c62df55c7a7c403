/*
 * Exports marked classes when SUPPORT_LIBRARY is defined, otherwise imports them.
 */
#pragma once

#include <QtGlobal>

#if defined(SUPPORT_LIBRARY)
#define SUPPORT_EXPORT Q_DECL_EXPORT
#else
#define SUPPORT_EXPORT Q_DECL_IMPORT
#endif
