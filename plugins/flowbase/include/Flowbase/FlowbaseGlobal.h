/*
 * Lets Flowbase classes be exported by the library, imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(FLOWBASE_LIBRARY)
#define FLOWBASE_EXPORT Q_DECL_EXPORT
#else
#define FLOWBASE_EXPORT Q_DECL_IMPORT
#endif
