/*
 * Exports marked classes when ZELTOSCOPE_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(ZELTOSCOPE_LIBRARY)
#define ZELTOSCOPE_EXPORT Q_DECL_EXPORT
#else
#define ZELTOSCOPE_EXPORT Q_DECL_IMPORT
#endif
