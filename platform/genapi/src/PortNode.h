// A Port node: the way from registers to the device's register space.
#pragma once

#include "Engine.h"

namespace GenApi {
namespace Detail {

class CPortNode
    : public CNode
    , public IPort
{
public:
    using CNode::CNode;
    void Link(Linker& l) override
    {
        CNode::Link(l);
        m_chunkOrEventPort = l.Has("ChunkID") || l.Has("EventID");
    }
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
    bool m_chunkOrEventPort = false; // carries chunk or event data, not the device's registers
};
} // namespace Detail
} // namespace GenApi
