// The producer's one interface, "MIPI CSI-2". Its device list comes from the
// discovery of the capture nodes whose driver reports the producer's camera
// model; opening an entry creates the camera's device module.
#pragma once

#include "DefaultInterface.h"

class InterfaceMCM : public CDefaultInterface
{
public:
    static constexpr const char* kPortId = "Vardek Klix GenTL Interface Module";

    InterfaceMCM(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent)
        : CDefaultInterface(info, parent)
    {}
    ~InterfaceMCM() override = default;

    void CreatePortInfo() override
    {
        m_portInfo = boost::make_shared<CDefaultPortInfo>(1, kPortId, "TLInterface", "InterfacePort", "Vardek", "Klix",
                                                          "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
    }

    GC_ERROR UpdateDeviceList(bool8_t* changed, uint64_t timeout) override;

protected:
    GC_ERROR CreateDevice(size_t index, int32_t openFlags, GenTLHandle_t* handle) override;
};
