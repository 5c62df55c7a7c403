/*
 * Marks symbols as exported when NODETREE_LIBRARY is defined, otherwise as imported.
 */
#pragma once

#include <QtGlobal>

#if defined(NODETREE_LIBRARY)
#define NODETREE_EXPORT Q_DECL_EXPORT
#else
#define NODETREE_EXPORT Q_DECL_IMPORT
#endif
