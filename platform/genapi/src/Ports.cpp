// Port nodes and connecting a device to them.
#include "PortNode.h"

namespace GenApi {
namespace Detail {

std::unique_ptr<CNode> CreatePortNode(CNodeMap& map, const NodeSpec& spec)
{
    if (spec.type == "Port")
        return std::make_unique<CPortNode>(map, spec);
    return nullptr;
}

// Without a name: the Port named "Device", else the first Port that is not a
// chunk or event port (descriptions often list those first), else the first
// Port at all.
CPortNode* CNodeMap::DevicePort() const
{
    if (auto* device = dynamic_cast<CPortNode*>(Find("Device")))
        return device;
    CPortNode* first = nullptr;
    for (const auto& n : m_nodes) {
        auto* p = dynamic_cast<CPortNode*>(n.get());
        if (!p)
            continue;
        if (!p->m_chunkOrEventPort)
            return p;
        if (!first)
            first = p;
    }
    return first;
}

bool CNodeMap::Connect(IPort* port, const gcstring& portName)
{
    {
        AutoLock lock(*m_lock);
        CPortNode* target = portName.empty() ? DevicePort() : dynamic_cast<CPortNode*>(Find(portName));
        if (!target)
            return false;
        target->m_port = port;
    }
    InvalidateNodes();
    return true;
}
} // namespace Detail
} // namespace GenApi
