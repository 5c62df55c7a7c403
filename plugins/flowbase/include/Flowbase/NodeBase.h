#pragma once

#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeDataModel.h"

#include <Hubrix/ISerializable.h>
#include <Utils/Id.h>

#include <QObject>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Plugin {
namespace Flowbase {

class CNodeConnection;
struct SWorkStore;

// The connection tables of a node's ports, one table per port and side.
class FLOWBASE_EXPORT CNodeState
{
public:
    using ConnectionPtrSet = std::unordered_map<Core::CId, CNodeConnection*>;

    explicit CNodeState(const CNodeDataModel& model);

    std::vector<ConnectionPtrSet>& getEntries(ENodePortType side);
    const std::vector<ConnectionPtrSet>& getEntries(ENodePortType side) const;

    // A copy of the table of port index; empty (with a debug line) for a port
    // the node does not have.
    ConnectionPtrSet connections(ENodePortType side, int index) const;

    void setConnection(ENodePortType side, int index, CNodeConnection& connection);
    void eraseConnection(ENodePortType side, int index, const Core::CId& id);

private:
    std::vector<ConnectionPtrSet> m_inConnections;
    std::vector<ConnectionPtrSet> m_outConnections;
    std::vector<ConnectionPtrSet> m_noConnections;
};

// A node of a scene: owns one model, knows its connections and moves the
// model's output into them. Created and destroyed only by its scene.
class FLOWBASE_EXPORT CNodeBase
    : public QObject
    , public Plugin::Hubrix::ISerializable
{
    Q_OBJECT
public:
    explicit CNodeBase(std::unique_ptr<CNodeDataModel>&& model);
    ~CNodeBase() override;

    QJsonObject save() const override;
    void restore(const QJsonObject& json) override;

    Core::CId id() const { return m_id; }
    CNodeState& nodeState() { return m_nodeState; }
    const CNodeState& nodeState() const { return m_nodeState; }
    CNodeDataModel* nodeDataModel() const { return m_model.get(); }

public Q_SLOTS:
    // Hands data (null included) to the model's input port.
    void propagateData(CNodeDataPtr ptrNodeData, NodePortIndex inPortIndex);
    // Pushes the model's current output of port index into its connections.
    void onDataUpdated(NodePortIndex index);

private:
    friend class CNodeScene;
    // The scene's deferred work: while data propagate, the scene postpones
    // deletions so that no connection or node vanishes under a running loop.
    SWorkStore* m_workStore = nullptr;

    Core::CId m_id;
    std::unique_ptr<CNodeDataModel> m_model;
    CNodeState m_nodeState;
};

} // namespace Flowbase
} // namespace Plugin
