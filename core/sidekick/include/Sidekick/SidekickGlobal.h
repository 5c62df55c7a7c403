/*
 * Marks symbols for export while SIDEKICK_LIBRARY is defined, and for import otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(SIDEKICK_LIBRARY)
#define SIDEKICK_EXPORT Q_DECL_EXPORT
#else
#define SIDEKICK_EXPORT Q_DECL_IMPORT
#endif
