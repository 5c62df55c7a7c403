// The transport layer of the camera producer: one interface, "MIPI CSI-2".
#pragma once

#include "DefaultSystem.h"

class SystemMCM : public CDefaultSystem
{
public:
    static const char* const kPortId;
    static const char* const kInterfaceId;

    explicit SystemMCM(const boost::shared_ptr<IEnumerationInfo>& systemInfo) : CDefaultSystem(systemInfo) {}
    ~SystemMCM() override = default;

    // The list always holds exactly one interface: added by the first update,
    // kept until the module closes.
    GC_ERROR UpdateInterfaceList(bool8_t* changed, uint64_t timeout) override;
    void CreatePortInfo() override;

protected:
    GC_ERROR CreateInterface(size_t index, GenTLHandle_t* handle) override;
};

// The creation step of TLOpen.
boost::shared_ptr<ISystem> CreateSystemModule(const boost::shared_ptr<IEnumerationInfo>& systemInfo);
