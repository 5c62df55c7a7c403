/*
 * Makes DIARIST_EXPORT export symbols when DIARIST_LIBRARY is defined, and import them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(DIARIST_LIBRARY)
#define DIARIST_EXPORT Q_DECL_EXPORT
#else
#define DIARIST_EXPORT Q_DECL_IMPORT
#endif
