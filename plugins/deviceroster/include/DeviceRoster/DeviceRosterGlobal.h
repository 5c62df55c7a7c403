/*
 * Switches the library's public symbols between export and import, and gives the transport-layer
 * types as text.
 */
#pragma once

#include <QtGlobal>

#if defined(DEVICEROSTER_LIBRARY)
#define DEVICEROSTER_EXPORT Q_DECL_EXPORT
#else
// Code that uses the library gets this form, so only the library's own build may define
// DEVICEROSTER_LIBRARY.
#define DEVICEROSTER_EXPORT Q_DECL_IMPORT
#endif

namespace Plugin {
namespace DeviceRoster {

// Transport-layer types as the device descriptions report them (getTLType).
inline constexpr const char* TLTypeGigE = "GEV";
// Compare through QString: == between two char pointers compares addresses, not text.
inline constexpr const char* TLTypeUSB = "U3V";
inline constexpr const char* TLTypeCL = "CL";
inline constexpr const char* TLTypeCXP = "CXP";
inline constexpr const char* TLTypeIPCam = "IPCam";
inline constexpr const char* TLTypeKlix = "Klix";
inline constexpr const char* TLTypeMirrox = "Mirrox";
inline constexpr const char* TLTypeCustom = "Custom";

} // namespace DeviceRoster
} // namespace Plugin
