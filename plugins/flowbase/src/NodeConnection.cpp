/*
 * Carries data from an output port to an input port: propagateData runs the converter, if there is
 * one, and hands the result to the input node. The output side plays no part in that; it serves
 * type lookup, saving and removal from the port tables. Neither node is owned, so an input node
 * that dies first must be detached with clearNode, or the destructor would push empty data into
 * it.
 */
#include "Flowbase/NodeConnection.h"

#include "Flowbase/NodeBase.h"

namespace Plugin {
namespace Flowbase {

CNodeConnection::CNodeConnection(ENodePortType side, CNodeBase& node, int portIndex) : m_id(Core::CId::createId())
{
    setNodeToPort(node, side, portIndex);
}

CNodeConnection::CNodeConnection(CNodeBase& nodeIn, int portIndexIn, CNodeBase& nodeOut, int portIndexOut,
                                 TypeConverter converter)
    : m_id(Core::CId::createId()), m_converter(std::move(converter))
{
    // These calls do not enter the connection in the nodes' port tables; that takes
    // CNodeState::setConnection on each side.
    setNodeToPort(nodeIn, ENodePortType::In, portIndexIn);
    setNodeToPort(nodeOut, ENodePortType::Out, portIndexOut);
}

// Empty data take the normal path, so a converter must cope with null. Without an input node
// nothing is sent.
CNodeConnection::~CNodeConnection() { propagateEmptyData(); }

CNodeBase* CNodeConnection::getNode(ENodePortType side) const
{
    switch (side) {
    case ENodePortType::In:
        return m_inNode;
    case ENodePortType::Out:
        return m_outNode;
    default:
        return nullptr;
    }
}

CNodeBase*& CNodeConnection::getNode(ENodePortType side) { return side == ENodePortType::In ? m_inNode : m_outNode; }

int CNodeConnection::getPortIndex(ENodePortType side) const
{
    switch (side) {
    case ENodePortType::In:
        return m_inPortIndex;
    case ENodePortType::Out:
        return m_outPortIndex;
    default:
        return -1;
    }
}

void CNodeConnection::setNodeToPort(CNodeBase& node, ENodePortType side, int portIndex)
{
    if (side == ENodePortType::In) {
        m_inNode = &node;
        m_inPortIndex = portIndex;
    } else if (side == ENodePortType::Out) {
        m_outNode = &node;
        m_outPortIndex = portIndex;
    } else {
        return;
    }
    emit updated(*this);
}

// Emits no signal and leaves the node's port table alone. Call removeFromNodes first, as it needs
// the pointer and index that are reset here.
void CNodeConnection::clearNode(ENodePortType side)
{
    if (side == ENodePortType::In) {
        m_inNode = nullptr;
        m_inPortIndex = -1;
    } else if (side == ENodePortType::Out) {
        m_outNode = nullptr;
        m_outPortIndex = -1;
    }
}

SNodeDataType CNodeConnection::dataType(ENodePortType side) const
{
    if (m_inNode && m_outNode) {
        if (side == ENodePortType::In)
            return m_inNode->nodeDataModel()->dataType(ENodePortType::In, m_inPortIndex);
        return m_outNode->nodeDataModel()->dataType(side, m_outPortIndex);
    }
    // With one end set, the side asked for is ignored: a connection holding only output port 1
    // answers that port's type for In as well.
    if (m_inNode)
        return m_inNode->nodeDataModel()->dataType(ENodePortType::In, m_inPortIndex);
    if (m_outNode)
        return m_outNode->nodeDataModel()->dataType(ENodePortType::Out, m_outPortIndex);
    return SNodeDataType();
}

QJsonObject CNodeConnection::getTypeJson(ENodePortType side) const
{
    const SNodeDataType type = dataType(side);
    QJsonObject json;
    json.insert(QStringLiteral("id"), type.id);
    json.insert(QStringLiteral("name"), type.name);
    return json;
}

void CNodeConnection::setTypeConverter(TypeConverter converter) { m_converter = std::move(converter); }

void CNodeConnection::propagateData(CNodeDataPtr ptrNodeData) const
{
    if (!m_inNode)
        return;
    if (m_converter)
        ptrNodeData = m_converter(std::move(ptrNodeData));
    m_inNode->propagateData(std::move(ptrNodeData), m_inPortIndex);
}

void CNodeConnection::propagateEmptyData() const { propagateData(CNodeDataPtr()); }

void CNodeConnection::removeFromNodes() const
{
    // The entry is sought under the stored port index, so that must not change while the
    // connection is in a table.
    if (m_inNode)
        m_inNode->nodeState().eraseConnection(ENodePortType::In, m_inPortIndex, m_id);
    if (m_outNode)
        m_outNode->nodeState().eraseConnection(ENodePortType::Out, m_outPortIndex, m_id);
}

QJsonObject CNodeConnection::save() const
{
    QJsonObject json;
    if (!m_inNode || !m_outNode)
        return json;
    json.insert(QStringLiteral("in_id"), m_inNode->id().toString());
    json.insert(QStringLiteral("in_index"), m_inPortIndex);
    json.insert(QStringLiteral("out_id"), m_outNode->id().toString());
    json.insert(QStringLiteral("out_index"), m_outPortIndex);
    // A function cannot be written to JSON, so only the port types are. A converter from A to B is
    // saved with "out" as A and "in" as B, since data enter it from the output port.
    if (m_converter) {
        QJsonObject converter;
        converter.insert(QStringLiteral("in"), getTypeJson(ENodePortType::In));
        converter.insert(QStringLiteral("out"), getTypeJson(ENodePortType::Out));
        json.insert(QStringLiteral("converter"), converter);
    }
    return json;
}

} // namespace Flowbase
} // namespace Plugin
