/*
 * Manages a set of node scenes, one of them active, and lets callers work with models and ids
 * instead of scene internals. A new model is placed in the active scene, or in a scene of its own
 * if it is a unique source, and the resulting node is recorded under the model's id for later
 * look-ups. Removing nodes can take a scene along once only a sink is left in it. Graph templates
 * are turned into a scene document, which the active scene then loads like a saved one.
 */
#include "NodeService.h"

#include "SceneKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Plugin {
namespace Flowbase {

INodeService::INodeService(QObject* parent)
    : Core::Service::IService(parent), m_registry(std::make_shared<CNodeDataModelRegistry>())
{}

INodeService::~INodeService() = default;

CNodeService::CNodeService(QObject* parent) : INodeService(parent) {}

CNodeService::~CNodeService()
{
    // The member list is emptied before the first delete, so that code run by a scene's
    // destruction finds no scene here that is half gone.
    const QList<CNodeScene*> scenes = m_scenes;
    m_scenes.clear();
    for (CNodeScene* scene : scenes)
        delete scene;
}

// The signal is emitted even if the scene was active already.
void CNodeService::activate(CNodeScene* scene)
{
    m_activeScene = scene;
    emit activeSceneChanged(m_activeScene.data());
}

// Returns the id of the node, or an empty id if none could be placed. A unique model that already
// has a node in a scene gets that node's id back and its scene becomes active; nothing new is
// made.
Core::CId CNodeService::createNode(std::unique_ptr<ANodeDataModel>&& model, Plugin::Hubrix::InfoPtr info)
{
    if (!model)
        return Core::CId();
    // Read now, because the model pointer is empty once the node has taken it over.
    const Core::CId modelId = model->id();

    if (model->isUnique()) {
        if (CNodeScene* held = findScene(*model)) {
            CNodeBase* node = findNode(*model);
            // The caller's pointer names the model its node owns: it must not
            // delete it.
            if (node && node->nodeDataModel() == model.get())
                (void)model.release();
            activate(held);
            return node ? node->id() : Core::CId();
        }
        // A unique model that is no source would need an existing scene it
        // belongs to; refuse it instead of guessing one.
        if (model->nodeKind() != ENodeKind::Source)
            return Core::CId();
        CNodeScene* scene = createScene(std::move(info));
        activate(scene);
        CNodeBase* node = scene->createNode(std::move(model));
        // Null here means that a slot of nodeCreated removed the node again, so there is nothing
        // to record.
        if (!node)
            return Core::CId();
        m_modelNodes.insert(modelId, node);
        return node->id();
    }

    // Models that are not unique join the active scene; without one they are refused and stay with
    // the caller.
    if (!m_activeScene)
        return Core::CId();
    CNodeBase* node = m_activeScene->createNode(std::move(model));
    if (!node)
        return Core::CId();
    m_modelNodes.insert(modelId, node);
    return node->id();
}

// Matches by model id, not by address, so another model object with the same id finds the same
// node. An id that was never recorded gives null.
CNodeBase* CNodeService::findNode(ANodeDataModel& model) { return m_modelNodes.value(model.id()).data(); }

CNodeBase* CNodeService::findNode(Core::CId id)
{
    for (CNodeScene* scene : qAsConst(m_scenes)) {
        auto it = scene->nodes().find(id);
        if (it != scene->nodes().end())
            return it->second.get();
    }
    return nullptr;
}

// The given model may be the node's own or another one with the same id. In the second case the
// caller's pointer keeps its object, and only the node's model goes.
void CNodeService::removeNode(std::unique_ptr<ANodeDataModel>&& model, bool clean)
{
    if (!model)
        return;
    CNodeBase* node = findNode(*model);
    if (!node)
        return;
    // The node destroys its model; a caller's pointer to that very model
    // must not delete it a second time.
    if (node->nodeDataModel() == model.get())
        (void)model.release();
    removeNode(*node, clean);
}

void CNodeService::removeNode(Core::CId id, bool clean)
{
    if (CNodeBase* node = findNode(id))
        removeNode(*node, clean);
}

void CNodeService::removeScene(CNodeBase& node)
{
    if (CNodeScene* scene = findScene(node))
        removeScene(scene);
}

void CNodeService::removeScene(Core::CId id)
{
    if (CNodeBase* node = findNode(id))
        removeScene(*node);
}

// The receiving side comes first, the sending side second. An empty id tells that nothing was
// joined, which includes the scene's refusal of a connection that would close a cycle.
Core::CId CNodeService::createConnection(ANodeDataModel& inModel, int inPort, ANodeDataModel& outModel, int outPort)
{
    CNodeBase* nodeIn = findNode(inModel);
    CNodeBase* nodeOut = findNode(outModel);
    if (!nodeIn || !nodeOut)
        return Core::CId();
    CNodeScene* scene = findScene(*nodeIn);
    // A connection joins nodes of one scene only, between ports they have.
    if (!scene || findScene(*nodeOut) != scene)
        return Core::CId();
    // The scene's createConnection does not check port indexes itself. With two input ports, 0 and
    // 1 pass while 2 and -1 are refused.
    if (inPort < 0 || static_cast<unsigned int>(inPort) >= inModel.nPorts(ENodePortType::In) || outPort < 0
        || static_cast<unsigned int>(outPort) >= outModel.nPorts(ENodePortType::Out))
        return Core::CId();
    const auto connection = scene->createConnection(*nodeIn, inPort, *nodeOut, outPort);
    return connection ? connection->id() : Core::CId();
}

// Needs an active scene, which both callers check first. A model name unknown to the registry or a
// cycle makes loadFromMemory throw; single connections that do not fit are skipped, and the result
// is still true.
bool CNodeService::loadIntoActiveScene(const QStringList& graphTemplates)
{
    const QJsonObject document = generateRestoreJson(graphTemplates);
    m_activeScene->loadFromMemory(QJsonDocument(document).toJson(QJsonDocument::Compact));
    return true;
}

// Loads all registered templates as one document, so a later template can refer to nodes of an
// earlier one. Each call adds a new set of the templates' nodes.
bool CNodeService::autoConnect()
{
    if (!m_activeScene || m_templates.isEmpty())
        return false;
    return loadIntoActiveScene(m_templates);
}

bool CNodeService::autoConnect(const QString& graphTemplate)
{
    if (!m_activeScene)
        return false;
    return loadIntoActiveScene(QStringList{graphTemplate});
}

void CNodeService::registerAutoConnectTemplate(const QString& graphTemplate) { m_templates.append(graphTemplate); }

std::unique_ptr<ANodeDataModel> CNodeService::createNodeDataModel(const QString& name)
{
    std::unique_ptr<CNodeDataModel> model = registry().create(name);
    // Ownership moves only if the cast succeeds: the old pointer lets go before the new one takes
    // the same object. A model of another kind is destroyed on return.
    if (auto* typed = dynamic_cast<ANodeDataModel*>(model.get())) {
        (void)model.release();
        return std::unique_ptr<ANodeDataModel>(typed);
    }
    return nullptr; // none, or not a model the service can place
}

void CNodeService::registerTypeConverter(const TypeConverterId& id, TypeConverter converter)
{
    registry().registerTypeConverter(id, std::move(converter));
}

QPointer<CNodeScene> CNodeService::getActiveScene() { return m_activeScene; }

void CNodeService::setActiveScene(QPointer<CNodeScene> scene)
{
    // A scene that this service does not hold cannot become active.
    if (!scene || !m_scenes.contains(scene.data()))
        return;
    activate(scene.data());
}

CNodeScene* CNodeService::createScene(Plugin::Hubrix::InfoPtr info)
{
    // Has no parent; the service deletes it in removeScene or in its destructor.
    auto* scene = new CNodeScene(std::move(info), nullptr);
    m_scenes.append(scene);
    // Set before sceneAdded, so that a slot can already restore nodes in the new scene.
    scene->setRegistry(sharedRegistry());
    emit sceneAdded(scene);
    return scene;
}

CNodeScene* CNodeService::findScene(CNodeBase& node) const
{
    for (CNodeScene* scene : m_scenes) {
        auto it = scene->nodes().find(node.id());
        // The address is compared as well as the id, so a different node with an equal id does not
        // count. A node being removed has left the table and is not found either.
        if (it != scene->nodes().end() && it->second.get() == &node)
            return scene;
    }
    return nullptr;
}

CNodeScene* CNodeService::findScene(ANodeDataModel& model)
{
    CNodeBase* node = findNode(model);
    return node ? findScene(*node) : nullptr;
}

bool CNodeService::isNodeContainedInAnyScene(ANodeDataModel& model) { return findScene(model) != nullptr; }

void CNodeService::removeScene(CNodeScene* scene)
{
    if (!scene || !m_scenes.contains(scene))
        return;
    // Emitted while the scene is still alive and listed, so slots can look at it one last time.
    emit sceneRemoving(scene);
    m_scenes.removeOne(scene);
    if (scene->isBusy()) {
        // Asked from inside the scene's own work (a signal of the scene or a
        // model's data flow): the scene is out of the service now and goes
        // once control is back in the event loop.
        scene->deleteLater();
    } else {
        delete scene;
    }
    // Carries no scene, since the object may be gone by now.
    emit sceneRemoved();
    // The first remaining scene becomes active, even if the removed one was not the active scene.
    if (!m_scenes.isEmpty())
        activate(m_scenes.first());
}

void CNodeService::removeNode(CNodeBase& node, bool clean)
{
    CNodeScene* scene = findScene(node);
    if (!scene)
        return;
    // The node leaves the scene's table at once, even if its destruction is deferred, so
    // cleanScene counts only the others. Take a scene with one source and one sink: removing the
    // source leaves a count of 1, and the scene goes too.
    scene->removeNode(node);
    if (clean)
        cleanScene(scene);
}

// Removes a scene whose single remaining node is a sink. An empty scene, or one whose last node is
// of another kind, stays.
void CNodeService::cleanScene(CNodeScene* scene)
{
    if (!scene || !m_scenes.contains(scene) || scene->nodes().size() != 1)
        return;
    CNodeBase* node = scene->nodes().begin()->second.get();
    auto* model = dynamic_cast<ANodeDataModel*>(node->nodeDataModel());
    if (!model || model->nodeKind() != ENodeKind::Sink)
        return;
    removeNode(*node, false);
    // The list is checked again in there, because a slot reacting to the node's removal may have
    // removed the scene already.
    removeScene(scene);
}

void CNodeService::cleanScenes()
{
    // Works on a copy, since cleanScene shortens the member list. A scene that disappeared
    // meanwhile is sorted out by the look-up in that list before its pointer is used.
    const QList<CNodeScene*> scenes = m_scenes;
    for (CNodeScene* scene : scenes)
        cleanScene(scene);
}

namespace {
// The keys are those that the scene's restoreConnection reads.
QJsonObject connectionJson(const Core::CId& inId, int inIndex, const Core::CId& outId, int outIndex)
{
    QJsonObject json;
    json.insert(QStringLiteral("in_id"), inId.toString());
    json.insert(QStringLiteral("in_index"), inIndex);
    json.insert(QStringLiteral("out_id"), outId.toString());
    json.insert(QStringLiteral("out_index"), outIndex);
    return json;
}

int intOrZero(const QJsonValue& value)
{
    // Integers only: 1.5 or "1" count as absent.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // A number outside the range of int falls back to 0 and then fails the comparison: 3000000000
    // gives 0, while 2.0 gives 2.
    const int integer = value.toInt(0);
    return static_cast<double>(integer) == number ? integer : 0;
}
} // namespace

// Handles each template in two passes: the first gives every entry an id and a node, the second
// turns names into connections. An entry may therefore name one that comes later in the same
// template, but not one from a later template.
QJsonObject CNodeService::generateRestoreJson(const QStringList& graphTemplates) const
{
    QJsonArray nodes;
    QJsonArray connections;
    // Shared by all templates of the call; maps a name to the node id used in the document.
    QMap<QString, Core::CId> names;

    // Joins two named nodes. A name that no entry carries and no node of the
    // scene matches would make a connection to nothing: it is left out.
    auto connect = [&](const QString& inName, int inIndex, const QString& outName, int outIndex) {
        auto in = names.constFind(inName);
        auto out = names.constFind(outName);
        if (in == names.constEnd() || out == names.constEnd())
            return;
        connections.append(connectionJson(in.value(), inIndex, out.value(), outIndex));
    };

    for (const QString& text : graphTemplates) {
        // Text that is no JSON array gives an empty array, so such a template adds nothing.
        const QJsonArray entries = QJsonDocument::fromJson(text.toUtf8()).array();

        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            const QString name = entry.value(SceneKeys::kName).toString();
            if (!names.contains(name))
                names.insert(name, Core::CId::createId());
            QJsonObject model = entry.value(SceneKeys::kModel).toObject();
            // Forced to false so that the scene makes a new node; for a unique model it would look
            // for an existing node with that model name instead.
            model.insert(SceneKeys::kIsUnique, false);
            QJsonObject node;
            node.insert(QStringLiteral("id"), names.value(name).toString());
            node.insert(SceneKeys::kModel, model);
            nodes.append(node);

            if (!entry.contains(SceneKeys::kUniqueSources))
                continue;
            // The outer array has one element per port, each a list of source names.
            for (const QJsonValue& port : entry.value(SceneKeys::kUniqueSources).toArray()) {
                for (const QJsonValue& source : port.toArray()) {
                    const QString sourceName = source.toString();
                    // A name that already has an id needs no search, which also keeps a source
                    // used by several entries from being listed twice.
                    if (names.contains(sourceName) || !m_activeScene)
                        continue;
                    for (const auto& held : m_activeScene->nodes()) {
                        auto* heldModel = dynamic_cast<ANodeDataModel*>(held.second->nodeDataModel());
                        if (!heldModel)
                            continue;
                        const QString uniqueName =
                            heldModel->uniqueName() == QLatin1String(Constants::FLOWBASE_NO_UNIQUE_NAME)
                            ? QString()
                            : heldModel->uniqueName();
                        if (uniqueName != sourceName)
                            continue;
                        // The live node's own id is used, so connections in the document lead to
                        // the node already in the scene.
                        names.insert(sourceName, held.second->id());
                        QJsonObject sourceModel;
                        sourceModel.insert(SceneKeys::kName, heldModel->name());
                        // If true, restoreNode picks the scene's node by model name and creates
                        // none.
                        sourceModel.insert(SceneKeys::kIsUnique, heldModel->isUnique());
                        QJsonObject sourceNode;
                        sourceNode.insert(QStringLiteral("id"), held.second->id().toString());
                        sourceNode.insert(SceneKeys::kModel, sourceModel);
                        nodes.append(sourceNode);
                        // The first node with a matching unique name wins.
                        break;
                    }
                }
            }
        }

        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            const QString name = entry.value(SceneKeys::kName).toString();
            if (entry.contains(SceneKeys::kUniqueSources)) {
                const QJsonArray ports = entry.value(SceneKeys::kUniqueSources).toArray();
                for (int j = 0; j < ports.size(); ++j)
                    for (const QJsonValue& source : ports.at(j).toArray())
                        connect(name, j, source.toString(), j);
            }
            if (entry.contains(SceneKeys::kConnection)) {
                // Here the entry is the sender, and each inner list names its receivers.
                const QJsonArray ports = entry.value(SceneKeys::kConnection).toArray();
                for (int j = 0; j < ports.size(); ++j) {
                    for (const QJsonValue& receiver : ports.at(j).toArray()) {
                        // A receiver given as an object brings its own indexes, and its position j
                        // is not used. A plain name listed at position 2 is joined from output 2
                        // to its input 2.
                        if (receiver.isObject()) {
                            const QJsonObject r = receiver.toObject();
                            connect(r.value(SceneKeys::kName).toString(),
                                    intOrZero(r.value(QStringLiteral("index_in"))), name,
                                    intOrZero(r.value(QStringLiteral("index _out"))));
                        } else {
                            connect(receiver.toString(), j, name, j);
                        }
                    }
                }
            }
        }
    }

    // Nodes and connections may mix templates freely, as the scene restores all nodes before the
    // first connection.
    QJsonObject document;
    document.insert(QStringLiteral("nodes"), nodes);
    document.insert(QStringLiteral("connections"), connections);
    return document;
}

} // namespace Flowbase
} // namespace Plugin
