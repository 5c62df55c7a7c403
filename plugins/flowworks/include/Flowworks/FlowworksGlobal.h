/*
 * Marks classes as exported while FLOWWORKS_LIBRARY is defined, and as imported otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(FLOWWORKS_LIBRARY)
#define FLOWWORKS_EXPORT Q_DECL_EXPORT
#else
#define FLOWWORKS_EXPORT Q_DECL_IMPORT
#endif
