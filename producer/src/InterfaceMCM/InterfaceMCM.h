// The producer's one interface, "MIPI CSI-2". Its device list comes from the
// discovery of the camera's capture nodes; until a discovery is plugged in
// through UpdateDeviceList and CreateDevice, the list is empty.
#pragma once

#include "DefaultInterface.h"

class InterfaceMCM : public CDefaultInterface {
public:
  static constexpr const char* kPortId = "Vardek Klix GenTL Interface Module";

  InterfaceMCM(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent)
      : CDefaultInterface(info, parent) {}
  ~InterfaceMCM() override = default;

  void CreatePortInfo() override {
    m_portInfo = boost::make_shared<CDefaultPortInfo>(1, kPortId, "TLInterface", "InterfacePort", "Vardek", "Klix",
                                                      "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
  }

protected:
  // No device is listed yet, so no entry can be opened.
  GC_ERROR CreateDevice(size_t, int32_t, GenTLHandle_t*) override { return GC_ERR_NOT_AVAILABLE; }
};
