// GenICam descriptions of the emulated camera: the remote device, its
// transport-layer view and its stream, built once over the register map.
#pragma once

#include <string>

namespace Zelto::Internal::Mirrox {

std::string BuildDeviceXml();
std::string BuildTlXml();
std::string BuildStreamXml();

} // namespace Zelto::Internal::Mirrox
