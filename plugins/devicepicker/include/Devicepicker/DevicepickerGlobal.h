/*
 * Makes DEVICEPICKER_EXPORT export symbols where DEVICEPICKER_LIBRARY is defined and import them
 * elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(DEVICEPICKER_LIBRARY)
#define DEVICEPICKER_EXPORT Q_DECL_EXPORT
#else
#define DEVICEPICKER_EXPORT Q_DECL_IMPORT
#endif
