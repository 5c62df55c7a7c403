/*
 * Switches classes between export and import, depending on TUNABLES_LIBRARY.
 */
#pragma once

#include <QtGlobal>

#if defined(TUNABLES_LIBRARY)
#define TUNABLES_EXPORT Q_DECL_EXPORT
#else
#define TUNABLES_EXPORT Q_DECL_IMPORT
#endif
