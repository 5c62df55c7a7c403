// A Port node: the way from registers to the device's register space.
#pragma once

#include "Engine.h"

namespace GenApi {
namespace Detail {

// Forwards byte transfers to the attached device port, and refuses them with an access error while
// m_port is null. Read and Write are the locked entry points, and Write also reports the written
// range to the node map. ReadRaw and WriteRaw take no lock and report nothing, which leaves both
// to callers such as RegisterAccess.
class CPortNode
    : public CNode
    , public IPort
{
public:
    using CNode::CNode;
    EInterfaceType GetPrincipalInterfaceType() const override { return intfIPort; }
    EAccessMode BaseAccess() const override { return m_port ? RW : NA; }

    void Read(void* buffer, int64_t address, int64_t length) override
    {
        AutoLock lock(m_map.GetLock());
        ReadRaw(buffer, address, length);
    }
    void Write(const void* buffer, int64_t address, int64_t length) override
    {
        WriteScope scope(m_map);
        WriteRaw(buffer, address, length);
        // Names the port itself as the writer; RegisterAccess::Write names the owning register
        // instead.
        m_map.RegisterWritten(this, this, address, length);
    }

    void ReadRaw(void* buffer, int64_t address, int64_t length)
    {
        if (!m_port)
            Fail(kAccess, "is not connected to a device");
        m_port->Read(buffer, address, length);
    }
    void WriteRaw(const void* buffer, int64_t address, int64_t length)
    {
        if (!m_port)
            Fail(kAccess, "is not connected to a device");
        m_port->Write(buffer, address, length);
    }

    IPort* m_port = nullptr;
};
} // namespace Detail
} // namespace GenApi
