#pragma once

#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeBase.h"
#include "Flowbase/NodeConnection.h"
#include "Flowbase/NodeDataModelRegistry.h"

#include <Hubrix/IInfo.h>
#include <Utils/Id.h>

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Plugin {
namespace Flowbase {

// Work that a scene postpones while it is busy (inside one of its signals,
// a deletion or a propagation of data). Runs first in, first out once the
// outermost busy step has ended.
struct FLOWBASE_EXPORT SWorkStore
{
    int lockCount = 0;
    std::deque<std::function<void()>> workQueue;

    void possiblyWork();
};

// One data-flow graph: owns its nodes and connections, announces every change
// and reads and writes the whole graph as a JSON document. Lives in one thread.
class FLOWBASE_EXPORT CNodeScene : public QObject
{
    Q_OBJECT
public:
    using NodesMap = std::unordered_map<Core::CId, std::unique_ptr<CNodeBase>>;
    using ConnectionsMap = std::unordered_map<Core::CId, std::shared_ptr<CNodeConnection>>;

    CNodeScene(std::shared_ptr<CNodeDataModelRegistry> registry, Plugin::Hubrix::InfoPtr info,
               QObject* parent = nullptr);
    explicit CNodeScene(Plugin::Hubrix::InfoPtr info, QObject* parent = nullptr);
    ~CNodeScene() override;

    CNodeDataModelRegistry* registry() const { return m_registry.get(); }
    void setRegistry(std::shared_ptr<CNodeDataModelRegistry> registry);
    Plugin::Hubrix::InfoPtr info() const { return m_info; }

    const NodesMap& nodes() const { return m_nodes; }
    const ConnectionsMap& connections() const { return m_connections; }
    void iterateOverNodes(const std::function<void(CNodeBase*)>& visitor) const;
    void iterateOverNodeData(const std::function<void(CNodeDataModel*)>& visitor) const;

    // Makes a node of the model. Answers the node (owned by the scene), or
    // null should a slot of nodeCreated have removed it again.
    CNodeBase* createNode(std::unique_ptr<CNodeDataModel>&& model);
    // Restores one node object of a document. A unique model's node that the
    // scene holds stands for the document's node and is answered; null when
    // the scene does not hold it. Throws std::logic_error for a model name
    // the registry does not know.
    CNodeBase* restoreNode(const QJsonObject& json);
    // Emits nodeDeleted, deletes the node's connections (inputs first) and
    // destroys the node. Safe from inside the scene's own signals: the node
    // then lives until its deferred deletions have run.
    void removeNode(CNodeBase& node);
    void clearScene();

    std::shared_ptr<CNodeConnection> createConnection(CNodeBase& nodeIn, int portIndexIn, CNodeBase& nodeOut,
                                                      int portIndexOut, TypeConverter converter = TypeConverter());
    // A one-sided connection: kept by the scene, never in a port table and
    // never saved; removed together with its node.
    std::shared_ptr<CNodeConnection> createConnection(ENodePortType side, CNodeBase& node, int portIndex);
    // Restores one connection object of a document; null (with a warning)
    // when it names a node the scene does not hold or a port the node lacks.
    std::shared_ptr<CNodeConnection> restoreConnection(const QJsonObject& json);
    void deleteConnection(CNodeConnection& connection);
    void deleteConnectionNow(CNodeConnection& connection);

    QByteArray saveToMemory() const;
    // Adds the document's nodes and connections to the scene. A document
    // naming an unregistered model throws std::logic_error before anything
    // is added; a text that does not parse adds nothing.
    void loadFromMemory(const QByteArray& data);

    // True while the scene runs one of its guarded steps or data propagate.
    bool isBusy() const { return m_workStore.lockCount > 0; }

Q_SIGNALS:
    void nodeCreated(CNodeBase& n);
    void nodeDeleted(CNodeBase& n);
    void connectionCreated(CNodeConnection& c);
    void connectionDeleted(CNodeConnection& c);

private:
    template <typename F>
    void guarded(F&& step);
    CNodeBase* insertNode(std::unique_ptr<CNodeBase> node);
    // Whether data leaving `from` can arrive at `to`.
    bool reaches(const CNodeBase& from, const CNodeBase& to) const;
    CNodeBase* findNodeForDocument(const Core::CId& id, const QHash<Core::CId, CNodeBase*>& restored) const;
    std::shared_ptr<CNodeConnection> restoreConnection(const QJsonObject& json,
                                                       const QHash<Core::CId, CNodeBase*>& restored);
    CNodeBase* restoreNode(const QJsonObject& json, QHash<Core::CId, CNodeBase*>* restored);

    ConnectionsMap m_connections;
    NodesMap m_nodes;
    // Nodes taken out of the scene whose destruction waits for their
    // connections' deferred deletions.
    std::unordered_map<CNodeBase*, std::unique_ptr<CNodeBase>> m_nodesBeingRemoved;
    std::shared_ptr<CNodeDataModelRegistry> m_registry;
    Plugin::Hubrix::InfoPtr m_info;
    SWorkStore m_workStore;
};

} // namespace Flowbase
} // namespace Plugin
