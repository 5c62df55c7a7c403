/*
 * Makes HUBRIXPARTS_EXPORT export symbols when HUBRIXPARTS_LIBRARY is defined, and import them
 * otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(HUBRIXPARTS_LIBRARY)
#define HUBRIXPARTS_EXPORT Q_DECL_EXPORT
#else
#define HUBRIXPARTS_EXPORT Q_DECL_IMPORT
#endif
