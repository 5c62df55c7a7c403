/*
 * Exports each library's classes while that library is built and imports them everywhere else.
 */
#pragma once

#include <QtGlobal>

#if defined(VENTRIX_LIBRARY)
#define VENTRIX_EXPORT Q_DECL_EXPORT
#else
#define VENTRIX_EXPORT Q_DECL_IMPORT
#endif

#if defined(VENTRIXVIEWS_LIBRARY)
#define VENTRIXVIEWS_EXPORT Q_DECL_EXPORT
#else
#define VENTRIXVIEWS_EXPORT Q_DECL_IMPORT
#endif
