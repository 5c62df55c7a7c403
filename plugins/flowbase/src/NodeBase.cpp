/*
 * Moves data through a node. When the model emits dataUpdated, onDataUpdated fetches that port's
 * output and pushes it through the connections in the port's table; each connection then calls
 * propagateData on its receiving node, which feeds the model there. CNodeState keeps these tables,
 * sized from the model's port counts at construction. They hold raw pointers, so a connection must
 * be erased from them before it is destroyed.
 */
#include "Flowbase/NodeBase.h"

#include "Flowbase/NodeConnection.h"
#include "WorkGuard.h"

#include <QDebug>
#include <QVarLengthArray>

namespace Plugin {
namespace Flowbase {

namespace Internal {
void registerMetaTypes()
{
    // The static's initialiser runs once, even when several threads arrive together. Both
    // spellings are registered because queued signals find an argument's type by its name as
    // written.
    static const bool registered = [] {
        qRegisterMetaType<NodePortIndex>("NodePortIndex");
        qRegisterMetaType<CNodeDataPtr>("CNodeDataPtr");
        qRegisterMetaType<CNodeDataPtr>("Plugin::Flowbase::CNodeDataPtr");
        return true;
    }();
    Q_UNUSED(registered)
}
} // namespace Internal

CNodeState::CNodeState(const CNodeDataModel& model)
    : m_inConnections(model.nPorts(ENodePortType::In)), m_outConnections(model.nPorts(ENodePortType::Out))
{}

std::vector<CNodeState::ConnectionPtrSet>& CNodeState::getEntries(ENodePortType side)
{
    switch (side) {
    case ENodePortType::In:
        return m_inConnections;
    case ENodePortType::Out:
        return m_outConnections;
    default:
        return m_noConnections;
    }
}

const std::vector<CNodeState::ConnectionPtrSet>& CNodeState::getEntries(ENodePortType side) const
{
    // The cast only shares the switch: the other overload modifies nothing itself, and the caller
    // still gets a const reference.
    return const_cast<CNodeState*>(this)->getEntries(side);
}

CNodeState::ConnectionPtrSet CNodeState::connections(ENodePortType side, int index) const
{
    const auto& entries = getEntries(side);
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        qDebug() << "connections"
                 << ": Could not find port " << index << " of type " << static_cast<int>(side);
        return ConnectionPtrSet();
    }
    return entries[static_cast<size_t>(index)];
}

void CNodeState::setConnection(ENodePortType side, int index, CNodeConnection& connection)
{
    auto& entries = getEntries(side);
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        return;
    entries[static_cast<size_t>(index)].emplace(connection.id(), &connection);
}

void CNodeState::eraseConnection(ENodePortType side, int index, const Core::CId& id)
{
    auto& entries = getEntries(side);
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        return;
    entries[static_cast<size_t>(index)].erase(id);
}

// The port tables are sized from *m_model, so the model must not be null and m_model must be
// declared before m_nodeState: members initialise in declaration order, not in the order of this
// list.
CNodeBase::CNodeBase(std::unique_ptr<CNodeDataModel>&& model)
    : m_id(Core::CId::createId()), m_model(std::move(model)), m_nodeState(*m_model)
{
    Internal::registerMetaTypes();
    connect(m_model.get(), &CNodeDataModel::dataUpdated, this, &CNodeBase::onDataUpdated);
}

CNodeBase::~CNodeBase()
{
    m_nodeState.getEntries(ENodePortType::In).clear();
    m_nodeState.getEntries(ENodePortType::Out).clear();
    m_model.reset();
}

QJsonObject CNodeBase::save() const
{
    QJsonObject json;
    json.insert(QStringLiteral("id"), m_id.toString());
    json.insert(QStringLiteral("model"), m_model->save());
    return json;
}

void CNodeBase::restore(const QJsonObject& json)
{
    // Replaces the id made in the constructor, so a holder that files nodes by id must do so after
    // this call.
    m_id = Core::CId(json.value(QStringLiteral("id")).toString().toLocal8Bit());
    m_model->restore(json.value(QStringLiteral("model")).toObject());
}

void CNodeBase::propagateData(CNodeDataPtr ptrNodeData, NodePortIndex inPortIndex)
{
    m_model->setInData(std::move(ptrNodeData), inPortIndex);
}

void CNodeBase::onDataUpdated(NodePortIndex index)
{
    CNodeDataPtr data = m_model->outData(index);
    // A null output is not passed on, so receivers keep their last input; a connection being
    // destroyed does send them empty data.
    if (!data)
        return;
    // Deletions asked for while data flow wait until the flow has ended, so
    // the connections of the copy stay alive; the guard may destroy this
    // node at its end, after which nothing here is touched.
    Internal::CWorkGuard guard(m_workStore);
    // Serve a copy of the port's table: receivers may add connections to this
    // port while data flow. Small tables are copied without allocating.
    const auto& entries = m_nodeState.getEntries(ENodePortType::Out);
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        m_nodeState.connections(ENodePortType::Out, index); // reports the missing port
        return;
    }
    const auto& table = entries[static_cast<size_t>(index)];
    QVarLengthArray<CNodeConnection*, 8> connections;
    for (const auto& entry : table)
        connections.append(entry.second);
    // A connection that a receiver adds during this loop misses this round. The receivers share
    // one data object unless a converter makes another.
    for (CNodeConnection* connection : connections)
        connection->propagateData(data);
}

} // namespace Flowbase
} // namespace Plugin
