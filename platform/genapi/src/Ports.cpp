// Port nodes and connecting a device to them.
#include "PortNode.h"

namespace GenApi {
namespace Detail {

// Creates the node for the "Port" type and attaches a device port to the first port node whose
// name matches, an empty name matching any.
std::unique_ptr<CNode> CreatePortNode(CNodeMap& map, const NodeSpec& spec)
{
    if (spec.type == "Port")
        return std::make_unique<CPortNode>(map, spec);
    return nullptr;
}

bool CNodeMap::Connect(IPort* port, const gcstring& portName)
{
    CPortNode* target = nullptr;
    {
        AutoLock lock(m_lock);
        for (const auto& n : m_nodes) {
            auto* p = dynamic_cast<CPortNode*>(n.get());
            if (p && (portName.empty() || p->Name() == portName)) {
                target = p;
                break;
            }
        }
        if (!target)
            return false;
        target->m_port = port;
    }
    // Register caches may still hold bytes read through the former port.
    InvalidateNodes();
    return true;
}
} // namespace Detail
} // namespace GenApi
