/*
 * Exports the marked classes when FOUNDRY_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(FOUNDRY_LIBRARY)
#define FOUNDRY_EXPORT Q_DECL_EXPORT
#else
#define FOUNDRY_EXPORT Q_DECL_IMPORT
#endif
