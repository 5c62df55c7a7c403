#include "Flowbase/NodeScene.h"

#include "SceneKeys.h"
#include "WorkGuard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace Plugin {
namespace Flowbase {

namespace {
Core::CId idFromJson(const QJsonValue& value) { return Core::CId(value.toString().toLocal8Bit()); }

// A port index of a document: a whole number in the range of int.
bool portIndexFromJson(const QJsonValue& value, int& index)
{
    index = 0;
    if (value.isUndefined())
        return true; // absent: the first port
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (!(d >= 0 && d <= std::numeric_limits<int>::max()) || d != std::floor(d))
        return false;
    index = static_cast<int>(d);
    return true;
}

bool isPortOf(const CNodeBase& node, ENodePortType side, int index)
{
    return index >= 0 && static_cast<unsigned int>(index) < node.nodeDataModel()->nPorts(side);
}
} // namespace

void SWorkStore::possiblyWork()
{
    while (lockCount == 0 && !workQueue.empty()) {
        std::function<void()> work = std::move(workQueue.front());
        workQueue.pop_front();
        work();
    }
}

CNodeScene::CNodeScene(std::shared_ptr<CNodeDataModelRegistry> registry, Plugin::Hubrix::InfoPtr info, QObject* parent)
    : QObject(parent), m_registry(std::move(registry)), m_info(std::move(info))
{}

CNodeScene::CNodeScene(Plugin::Hubrix::InfoPtr info, QObject* parent) : CNodeScene(nullptr, std::move(info), parent) {}

CNodeScene::~CNodeScene()
{
    clearScene();
    m_workStore.workQueue.clear();
    // Connections go before the nodes they may still name.
    while (!m_connections.empty())
        m_connections.erase(m_connections.begin());
    m_nodesBeingRemoved.clear();
    m_registry.reset();
    m_info.reset();
}

template <typename F>
void CNodeScene::guarded(F&& step)
{
    Internal::CWorkGuard guard(&m_workStore);
    step();
}

void CNodeScene::setRegistry(std::shared_ptr<CNodeDataModelRegistry> registry) { m_registry = std::move(registry); }

void CNodeScene::iterateOverNodes(const std::function<void(CNodeBase*)>& visitor) const
{
    for (const auto& entry : m_nodes)
        visitor(entry.second.get());
}

void CNodeScene::iterateOverNodeData(const std::function<void(CNodeDataModel*)>& visitor) const
{
    for (const auto& entry : m_nodes)
        visitor(entry.second->nodeDataModel());
}

CNodeBase* CNodeScene::insertNode(std::unique_ptr<CNodeBase> node)
{
    CNodeBase* raw = node.get();
    raw->m_workStore = &m_workStore;
    const Core::CId id = raw->id();
    m_nodes[id] = std::move(node);
    guarded([&] { emit nodeCreated(*raw); });
    // A slot of nodeCreated may have removed the node again.
    auto it = m_nodes.find(id);
    return (it != m_nodes.end() && it->second.get() == raw) ? raw : nullptr;
}

CNodeBase* CNodeScene::createNode(std::unique_ptr<CNodeDataModel>&& model)
{
    if (!model)
        return nullptr;
    model->setInfo(m_info);
    return insertNode(std::make_unique<CNodeBase>(std::move(model)));
}

CNodeBase* CNodeScene::restoreNode(const QJsonObject& json) { return restoreNode(json, nullptr); }

CNodeBase* CNodeScene::restoreNode(const QJsonObject& json, QHash<Core::CId, CNodeBase*>* restored)
{
    const QJsonObject modelJson = json.value(SceneKeys::kModel).toObject();
    const QString modelName = modelJson.value(SceneKeys::kName).toString();
    const Core::CId documentId = idFromJson(json.value(SceneKeys::kId));

    if (modelJson.value(SceneKeys::kIsUnique).toBool(false)) {
        // The scene's own node stands for the document's node.
        for (const auto& entry : m_nodes) {
            if (entry.second->nodeDataModel()->name() == modelName) {
                if (restored)
                    restored->insert(documentId, entry.second.get());
                return entry.second.get();
            }
        }
        return nullptr;
    }

    std::unique_ptr<CNodeDataModel> model = m_registry ? m_registry->create(modelName) : nullptr;
    if (!model)
        throw std::logic_error(std::string("No registered model with name ") + modelName.toLocal8Bit().constData());
    model->setInfo(m_info);
    auto node = std::make_unique<CNodeBase>(std::move(model));
    node->restore(json);
    // An id the scene holds already would replace a live node: the restored
    // node keeps the fresh id it was made with instead, and connections of the
    // same document that name the document's id reach it through the map.
    if (node->id().isEmpty() || m_nodes.count(node->id()))
        node->m_id = Core::CId::createId();
    CNodeBase* raw = insertNode(std::move(node));
    if (restored && raw)
        restored->insert(documentId, raw);
    return raw;
}

void CNodeScene::removeNode(CNodeBase& node)
{
    auto it = m_nodes.find(node.id());
    if (it == m_nodes.end() || it->second.get() != &node)
        return; // not ours, or already on its way out

    // Out of the table at once, so that a second request or a look-up during
    // the deferred steps cannot find it; alive until those steps have run.
    CNodeBase* raw = &node;
    m_nodesBeingRemoved[raw] = std::move(it->second);
    m_nodes.erase(it);

    // Everything below is only asked for while the scene is busy, and runs in
    // order once the outermost busy step ends: no deletion can pull a
    // connection or node away under this loop.
    guarded([&] {
        emit nodeDeleted(*raw);

        for (ENodePortType side : {ENodePortType::In, ENodePortType::Out}) {
            for (const auto& table : raw->nodeState().getEntries(side))
                for (const auto& entry : table)
                    deleteConnection(*entry.second);
        }
        // One-sided connections are in no port table; they go with their node.
        for (const auto& entry : m_connections) {
            CNodeConnection* c = entry.second.get();
            CNodeBase* in = c->getNode(ENodePortType::In);
            CNodeBase* out = c->getNode(ENodePortType::Out);
            if ((in == nullptr) != (out == nullptr) && (in == raw || out == raw))
                deleteConnection(*c);
        }
        m_workStore.workQueue.push_back([this, raw] {
            auto pos = m_nodesBeingRemoved.find(raw);
            if (pos == m_nodesBeingRemoved.end())
                return;
            std::unique_ptr<CNodeBase> doomed = std::move(pos->second);
            m_nodesBeingRemoved.erase(pos);
            doomed.reset();
        });
    });
}

void CNodeScene::clearScene()
{
    // By id: removing one node may take others along (through slots).
    std::vector<Core::CId> ids;
    ids.reserve(m_nodes.size());
    for (const auto& entry : m_nodes)
        ids.push_back(entry.first);
    for (const Core::CId& id : ids) {
        auto it = m_nodes.find(id);
        if (it != m_nodes.end())
            removeNode(*it->second);
    }
}

bool CNodeScene::reaches(const CNodeBase& from, const CNodeBase& to) const
{
    std::vector<const CNodeBase*> stack{&from};
    std::unordered_set<const CNodeBase*> seen;
    while (!stack.empty()) {
        const CNodeBase* node = stack.back();
        stack.pop_back();
        if (node == &to)
            return true;
        if (!seen.insert(node).second)
            continue;
        for (const auto& table : node->nodeState().getEntries(ENodePortType::Out))
            for (const auto& entry : table)
                if (const CNodeBase* next = entry.second->getNode(ENodePortType::In))
                    stack.push_back(next);
    }
    return false;
}

std::shared_ptr<CNodeConnection> CNodeScene::createConnection(CNodeBase& nodeIn, int portIndexIn, CNodeBase& nodeOut,
                                                              int portIndexOut, TypeConverter converter)
{
    // Data would run round for ever: a connection that closes a cycle is refused.
    if (reaches(nodeIn, nodeOut)) {
        qWarning("Node scene: refusing a connection from node \"%s\" to node \"%s\": it would close a cycle",
                 nodeOut.id().name().constData(), nodeIn.id().name().constData());
        return nullptr;
    }
    auto connection =
        std::make_shared<CNodeConnection>(nodeIn, portIndexIn, nodeOut, portIndexOut, std::move(converter));
    nodeIn.nodeState().setConnection(ENodePortType::In, portIndexIn, *connection);
    nodeOut.nodeState().setConnection(ENodePortType::Out, portIndexOut, *connection);
    // In the table before any data flow, and busy until the creation is
    // announced: a receiver that asks to remove a node or connection on its
    // first data gets it done after connectionCreated, with this connection.
    m_connections[connection->id()] = connection;
    guarded([&] {
        // The receiver gets the port's current output at once.
        nodeOut.onDataUpdated(portIndexOut);
        emit connectionCreated(*connection);
    });
    return connection;
}

std::shared_ptr<CNodeConnection> CNodeScene::createConnection(ENodePortType side, CNodeBase& node, int portIndex)
{
    auto connection = std::make_shared<CNodeConnection>(side, node, portIndex);
    m_connections[connection->id()] = connection;
    guarded([&] { emit connectionCreated(*connection); });
    return connection;
}

CNodeBase* CNodeScene::findNodeForDocument(const Core::CId& id, const QHash<Core::CId, CNodeBase*>& restored) const
{
    auto mapped = restored.constFind(id);
    if (mapped != restored.constEnd())
        return mapped.value();
    auto it = m_nodes.find(id);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

std::shared_ptr<CNodeConnection> CNodeScene::restoreConnection(const QJsonObject& json)
{
    return restoreConnection(json, QHash<Core::CId, CNodeBase*>());
}

std::shared_ptr<CNodeConnection> CNodeScene::restoreConnection(const QJsonObject& json,
                                                               const QHash<Core::CId, CNodeBase*>& restored)
{
    const Core::CId inId = idFromJson(json.value(QStringLiteral("in_id")));
    const Core::CId outId = idFromJson(json.value(QStringLiteral("out_id")));
    int inIndex = 0, outIndex = 0;
    if (!portIndexFromJson(json.value(QStringLiteral("in_index")), inIndex)
        || !portIndexFromJson(json.value(QStringLiteral("out_index")), outIndex)) {
        qWarning("Node scene: skipping a connection whose port index is not a whole number in range");
        return nullptr;
    }

    CNodeBase* nodeIn = findNodeForDocument(inId, restored);
    CNodeBase* nodeOut = findNodeForDocument(outId, restored);
    if (!nodeIn || !nodeOut) {
        qWarning("Node scene: skipping a connection from node \"%s\" to node \"%s\": the scene holds no such node",
                 outId.name().constData(), inId.name().constData());
        return nullptr;
    }
    if (!isPortOf(*nodeIn, ENodePortType::In, inIndex) || !isPortOf(*nodeOut, ENodePortType::Out, outIndex)) {
        qWarning("Node scene: skipping a connection from port %d to port %d: the node has no such port", outIndex,
                 inIndex);
        return nullptr;
    }

    TypeConverter converter;
    if (json.contains(QStringLiteral("converter")) && m_registry) {
        const QJsonObject c = json.value(QStringLiteral("converter")).toObject();
        const QJsonObject in = c.value(QStringLiteral("in")).toObject();
        const QJsonObject out = c.value(QStringLiteral("out")).toObject();
        converter =
            m_registry->getTypeConverter({out.value(SceneKeys::kId).toString(), out.value(SceneKeys::kName).toString()},
                                         {in.value(SceneKeys::kId).toString(), in.value(SceneKeys::kName).toString()});
    }
    return createConnection(*nodeIn, inIndex, *nodeOut, outIndex, std::move(converter));
}

void CNodeScene::deleteConnection(CNodeConnection& connection)
{
    // Resolved by id when the work runs: a connection asked for twice (by
    // both of its nodes) is deleted once.
    const Core::CId id = connection.id();
    guarded([&] {
        m_workStore.workQueue.push_back([this, id] {
            auto it = m_connections.find(id);
            if (it != m_connections.end())
                deleteConnectionNow(*it->second);
        });
    });
}

void CNodeScene::deleteConnectionNow(CNodeConnection& connection)
{
    guarded([&] {
        auto it = m_connections.find(connection.id());
        if (it == m_connections.end() || it->second.get() != &connection)
            return;
        emit connectionDeleted(connection);
        connection.removeFromNodes();
        // Keep the pointer until the connection is out of the table: its
        // destruction hands empty data to the receiver, which may look at the scene.
        std::shared_ptr<CNodeConnection> held = std::move(it->second);
        m_connections.erase(it);
        if (held.use_count() > 1) {
            // Someone else still holds it: hand over the empty data now and
            // cut it loose, so its late destruction touches no node that may
            // be gone by then.
            held->propagateEmptyData();
            held->clearNode(ENodePortType::In);
            held->clearNode(ENodePortType::Out);
        }
        held.reset();
    });
}

QByteArray CNodeScene::saveToMemory() const
{
    QJsonArray nodes;
    for (const auto& entry : m_nodes)
        nodes.append(entry.second->save());
    QJsonArray connections;
    for (const auto& entry : m_connections) {
        const QJsonObject json = entry.second->save();
        if (!json.isEmpty())
            connections.append(json);
    }
    QJsonObject document;
    document.insert(SceneKeys::kNodes, nodes);
    document.insert(SceneKeys::kConnections, connections);
    return QJsonDocument(document).toJson();
}

void CNodeScene::loadFromMemory(const QByteArray& data)
{
    const QJsonObject document = QJsonDocument::fromJson(data).object();
    const QJsonArray nodes = document.value(SceneKeys::kNodes).toArray();
    const QJsonArray connections = document.value(SceneKeys::kConnections).toArray();

    // All or nothing: every model the document asks for must be known before
    // the first node is made.
    for (const QJsonValue& value : nodes) {
        const QJsonObject model = value.toObject().value(SceneKeys::kModel).toObject();
        if (model.value(SceneKeys::kIsUnique).toBool(false))
            continue;
        const QString name = model.value(SceneKeys::kName).toString();
        if (!m_registry || !m_registry->registeredModelCreators().count(name))
            throw std::logic_error(std::string("No registered model with name ") + name.toLocal8Bit().constData());
    }

    // A document whose connections form a cycle is refused before anything
    // changes.
    // (Kahn's order: nodes left over when no node is free of inputs lie on one.)
    QHash<Core::CId, QVector<Core::CId>> downstream;
    QHash<Core::CId, int> inputs;
    for (const QJsonValue& value : connections) {
        const QJsonObject c = value.toObject();
        const Core::CId from = idFromJson(c.value(QStringLiteral("out_id")));
        const Core::CId to = idFromJson(c.value(QStringLiteral("in_id")));
        downstream[from].append(to);
        inputs[from] += 0;
        inputs[to] += 1;
    }
    QVector<Core::CId> free;
    for (auto it = inputs.constBegin(); it != inputs.constEnd(); ++it)
        if (it.value() == 0)
            free.append(it.key());
    int ordered = 0;
    while (!free.isEmpty()) {
        const Core::CId id = free.takeLast();
        ++ordered;
        for (const Core::CId& next : downstream.value(id))
            if (--inputs[next] == 0)
                free.append(next);
    }
    if (ordered != inputs.size())
        throw std::logic_error("The document's connections form a cycle");

    QHash<Core::CId, CNodeBase*> restored;
    for (const QJsonValue& value : nodes)
        restoreNode(value.toObject(), &restored);
    for (const QJsonValue& value : connections)
        restoreConnection(value.toObject(), restored);
}

} // namespace Flowbase
} // namespace Plugin
