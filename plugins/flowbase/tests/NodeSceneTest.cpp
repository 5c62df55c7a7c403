// Scenes: creation, removal and deferred deletion, documents.

#include "TestModels.h"

#include "Flowbase/NodeScene.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>

using namespace FlowbaseTest;

namespace {

// The camera model is left out, so tests that need a camera build its node directly through
// createNode.
std::shared_ptr<CNodeDataModelRegistry> testRegistry()
{
    auto registry = std::make_shared<CNodeDataModelRegistry>();
    registry->registerModel<CSourceModel>("Sources");
    registry->registerModel<CPassModel>("Tools");
    registry->registerModel<CSinkModel>("Sinks");
    return registry;
}

// The cast is unchecked; it fits only nodes whose model derives from CTestModel.
CTestModel& model(CNodeBase* node) { return *static_cast<CTestModel*>(node->nodeDataModel()); }

// Answers null when a listener of nodeCreated removes the node before the creation is over.
template <typename T>
CNodeBase* add(CNodeScene& scene)
{
    return scene.createNode(std::make_unique<T>());
}

// Records the scene's signals as one readable trace.
struct Trace
{
    QStringList events;
    QObject context; // disconnects the recorders when the trace goes
    explicit Trace(CNodeScene& scene)
    {
        // The model can still be asked for its name in both node signals, so nodeDeleted has to go
        // out before the node loses its model.
        QObject::connect(&scene, &CNodeScene::nodeCreated, &context,
                         [this](CNodeBase& n) { events << "nodeCreated " + n.nodeDataModel()->name(); });
        QObject::connect(&scene, &CNodeScene::nodeDeleted, &context,
                         [this](CNodeBase& n) { events << "nodeDeleted " + n.nodeDataModel()->name(); });
        // Reads the In end without a null check, so the trace suits only connections that have a
        // receiver, and the ends must still be attached when the signal goes out.
        QObject::connect(&scene, &CNodeScene::connectionDeleted, &context, [this](CNodeConnection& c) {
            events << QString("connectionDeleted %1.%2")
                          .arg(c.getNode(ENodePortType::In)->nodeDataModel()->name())
                          .arg(c.getPortIndex(ENodePortType::In));
        });
    }
};

// A scene document with its arrays in a fixed order, for comparing.
QJsonObject normalized(const QByteArray& text)
{
    // Scenes write their arrays in no fixed order, so both sides of a comparison have to pass
    // through here. A missing array is read as empty and inserted as such.
    QJsonObject doc = QJsonDocument::fromJson(text).object();
    for (const char* key : {"nodes", "connections"}) {
        QJsonArray array = doc.value(key).toArray();
        std::vector<QJsonObject> items;
        for (const auto& v : array)
            items.push_back(v.toObject());
        // Sorts by the JSON text of the items. That is a stable key, because QJsonObject keeps its
        // own keys in sorted order.
        std::sort(items.begin(), items.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return QJsonDocument(a).toJson() < QJsonDocument(b).toJson();
        });
        QJsonArray sorted;
        for (const auto& o : items)
            sorted.append(o);
        doc.insert(key, sorted);
    }
    return doc;
}

} // namespace

TEST(NodeScene, RemovingANodeAnnouncesItThenItsConnectionsInputsFirst)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* s1 = add<CSourceModel>(scene);
    CNodeBase* s2 = add<CSourceModel>(scene);
    CNodeBase* middle = add<CSinkModel>(scene);
    // middle has no outputs: use a pass node as the node to remove instead.
    CNodeBase* pass = add<CPassModel>(scene);
    CNodeBase* out = add<CSinkModel>(scene);
    scene.createConnection(*pass, 0, *s1, 0);
    // The second connection to the same input; this is why "TestPass.0" is expected twice in the
    // trace.
    scene.createConnection(*pass, 0, *s2, 1);
    scene.createConnection(*out, 1, *pass, 0);
    scene.createConnection(*middle, 0, *s1, 0); // not the removed node's

    bool destroyedLast = false;
    QObject context;
    QObject::connect(pass, &QObject::destroyed, &context, [&] { destroyedLast = true; });
    Trace trace(scene);
    // Listeners may still use the node while its connections are announced, so it must be
    // destroyed only after the last of them.
    QObject::connect(&scene, &CNodeScene::connectionDeleted, &context,
                     [&](CNodeConnection&) { EXPECT_FALSE(destroyedLast); });
    model(pass).passThrough = false;
    model(pass).received.clear();
    scene.removeNode(*pass);

    // The node comes first, then the connections on its inputs and then those on its outputs. The
    // last entry names the sink, because the trace shows the receiving end.
    EXPECT_EQ(trace.events,
              (QStringList{"nodeDeleted TestPass", "connectionDeleted TestPass.0", "connectionDeleted TestPass.0",
                           "connectionDeleted TestSink.1"}));
    EXPECT_TRUE(destroyedLast);
    // The receiver behind the removed node got empty data on its port.
    ASSERT_FALSE(model(out).received.empty());
    EXPECT_EQ(model(out).received.back().port, 1);
    EXPECT_TRUE(model(out).received.back().data.isNull());
    // Of five nodes the pass node is gone. Of four connections three touched it, and only the one
    // from s1 to middle is left.
    EXPECT_EQ(scene.nodes().size(), 4u);
    EXPECT_EQ(scene.connections().size(), 1u);
}

TEST(NodeScene, DeletionsAskedForDuringADeletionRunAfterItInOrder)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);
    CNodeConnection* conn[3];
    for (int i = 0; i < 3; ++i) {
        CNodeBase* sink = add<CSinkModel>(scene);
        sink->nodeDataModel()->setObjectName(QString("abc"[i]));
        // Only a plain pointer is kept, so the test does not prolong the life of any connection.
        conn[i] = scene.createConnection(*sink, 0, *src, 0).get();
    }

    QStringList order;
    bool inside = false;
    QObject context;
    QObject::connect(&scene, &CNodeScene::connectionDeleted, &context, [&](CNodeConnection& c) {
        // The flag is set while the slot runs, so it would still be true if a second deletion were
        // announced from inside the first.
        EXPECT_FALSE(inside) << "a deletion ran inside another";
        inside = true;
        order << c.getNode(ENodePortType::In)->nodeDataModel()->objectName();
        if (&c == conn[0]) {
            // Both requests come from inside a deletion and are put off. They run in the order of
            // asking, c and then b, which gives a, c, b.
            scene.deleteConnection(*conn[2]);
            scene.deleteConnection(*conn[1]);
            EXPECT_EQ(scene.connections().size(), 3u); // nothing deleted yet
        }
        inside = false;
    });
    scene.deleteConnection(*conn[0]);
    EXPECT_EQ(order, (QStringList{"a", "c", "b"}));
    // The work put off has run by the time the outermost deleteConnection returns, so the caller
    // already sees the final state.
    EXPECT_TRUE(scene.connections().empty());
}

TEST(NodeScene, NewConnectionDeliversThePortsCurrentOutputToAllItsReceivers)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);
    CNodeBase* a = add<CSinkModel>(scene);
    CNodeBase* b = add<CSinkModel>(scene);
    scene.createConnection(*a, 0, *src, 0);
    EXPECT_TRUE(model(a).received.empty()); // no output yet
    model(src).push(number(9));
    // A new connection makes the port send its current output again, and to all its receivers.
    // Receivers must therefore bear getting the same data twice, as a does here.
    scene.createConnection(*b, 0, *src, 0);
    ASSERT_EQ(model(b).received.size(), 1u);
    EXPECT_EQ(valueOf(model(b).received[0].data), 9);
    EXPECT_EQ(model(a).received.size(), 2u); // once on push, again on the new connection
}

TEST(NodeScene, SavedSceneLoadsIntoAnEmptySceneWithTheSameIdsAndModels)
{
    const QByteArray golden = readData("scene.json");
    CNodeScene first(testRegistry(), nullptr);
    first.loadFromMemory(golden);
    ASSERT_EQ(first.nodes().size(), 4u);
    ASSERT_EQ(first.connections().size(), 4u);
    const QByteArray saved = first.saveToMemory();
    EXPECT_EQ(normalized(saved), normalized(golden));

    // A second, empty scene is needed to see the ids kept: in the first one they are taken, and
    // the nodes would get fresh ones.
    CNodeScene second(testRegistry(), nullptr);
    second.loadFromMemory(saved);
    EXPECT_EQ(normalized(second.saveToMemory()), normalized(golden));
    for (const auto& entry : first.nodes()) {
        // Looks up by the id from the first scene, so this also proves that nodes keep their ids
        // over saving and loading.
        auto it = second.nodes().find(entry.first);
        ASSERT_NE(it, second.nodes().end());
        EXPECT_EQ(it->second->save(), entry.second->save());
    }
    for (const auto& entry : first.connections())
        EXPECT_EQ(second.connections().count(entry.first), 0u); // connections get new ids

    // Data flow through the restored graph.
    CNodeBase* source = second.nodes().find(Core::CId("5b8e6c0e-1a7d-4d3e-9f6a-000000000001"))->second.get();
    CNodeBase* sink = second.nodes().find(Core::CId("5b8e6c0e-1a7d-4d3e-9f6a-000000000004"))->second.get();
    model(source).push(number(11));
    ASSERT_FALSE(model(sink).received.empty());
    // Looks at the last item only, as the sink may have got more than one.
    EXPECT_EQ(valueOf(model(sink).received.back().data), 11);
}

TEST(NodeScene, UniqueNodeOfADocumentIsTheSceneOwn)
{
    auto registry = testRegistry();
    CNodeScene scene(registry, nullptr);
    CNodeBase* camera = scene.createNode(std::make_unique<CCameraModel>());
    // The marker %1 stands twice in the text, and one arg call fills both places with the id of
    // the camera in the scene.
    const QString doc = QString(R"({"nodes":[{"id":"%1","model":{"name":"TestCamera","is_unique":true}},
        {"id":"n1","model":{"name":"TestSink","is_unique":false}}],
        "connections":[{"in_id":"n1","in_index":1,"out_id":"%1","out_index":0}]})")
                            .arg(camera->id().toString());
    scene.loadFromMemory(doc.toUtf8());
    // The camera of the document is not created a second time: its connection is tied to the node
    // the scene already holds, and only the sink is new.
    EXPECT_EQ(scene.nodes().size(), 2u);
    CNodeBase* sink = scene.nodes().find(Core::CId("n1"))->second.get();
    model(camera).push(number(3));
    // The camera had no output when the connection was made, so the push is the only delivery.
    ASSERT_EQ(model(sink).received.size(), 1u);
    EXPECT_EQ(model(sink).received[0].port, 1);

    // A unique node the scene does not hold is skipped, with its connections.
    CNodeScene empty(registry, nullptr);
    empty.loadFromMemory(doc.toUtf8());
    // Only the sink is created. The load raises no error for the camera, and the connection is
    // dropped because its source is missing.
    EXPECT_EQ(empty.nodes().size(), 1u);
    EXPECT_TRUE(empty.connections().empty());
}

TEST(NodeScene, BadDocumentsLeaveTheSceneAsItWas)
{
    CNodeScene scene(testRegistry(), nullptr);
    add<CSourceModel>(scene);
    const QByteArray before = scene.saveToMemory();

    // Text that does not parse is ignored without an exception, whereas an unknown model name
    // below throws.
    scene.loadFromMemory("this is not JSON");
    EXPECT_EQ(scene.saveToMemory(), before);

    // The good node x1 stands before the bad x2, so the test shows that a load failing halfway
    // leaves nothing of its earlier nodes behind.
    const QByteArray unknown = R"({"nodes":[{"id":"x1","model":{"name":"TestPass"}},
        {"id":"x2","model":{"name":"Missing"}}],"connections":[]})";
    // Written as try and catch, because EXPECT_THROW would not let the message be compared.
    try {
        scene.loadFromMemory(unknown);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No registered model with name Missing");
    }
    // The bytes can be compared without normalizing, as the scene holds a single node and no
    // connection.
    EXPECT_EQ(scene.saveToMemory(), before);
}

TEST(NodeScene, ConnectionsToUnknownNodesOrPortsAreSkipped)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);
    CNodeBase* sink = add<CSinkModel>(scene);
    const QString s = src->id().toString(), k = sink->id().toString();
    // One fault per case: an unknown receiver, an empty source id, input 2 where the sink's last
    // is 1, and a negative output. Each answers null and throws nothing.
    for (const QJsonObject& json : {
             QJsonObject{{"in_id", "nobody"}, {"out_id", s}},
             QJsonObject{{"in_id", k}, {"out_id", ""}},
             QJsonObject{{"in_id", k}, {"in_index", 2}, {"out_id", s}},
             QJsonObject{{"in_id", k}, {"out_id", s}, {"out_index", -1}},
         })
        EXPECT_EQ(scene.restoreConnection(json), nullptr);
    EXPECT_TRUE(scene.connections().empty());
    // Indices that are absent count as port 0, so this document is complete.
    EXPECT_NE(scene.restoreConnection(QJsonObject{{"in_id", k}, {"out_id", s}}), nullptr);
}

TEST(NodeScene, PortIndicesThatAreNoWholeNumberInRangeAreRefused)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);
    CNodeBase* sink = add<CSinkModel>(scene);
    const QString s = src->id().toString(), k = sink->id().toString();
    // A careless conversion would turn several of these into a valid port: 0.5 cut to a whole
    // number is 0, and so is 4294967296, which is 2 to the power of 32, when cut to 32 bits. Null
    // is refused as well, although an absent key means port 0.
    for (const QJsonValue& index :
         {QJsonValue("1"), QJsonValue("abc"), QJsonValue(0.5), QJsonValue(4294967296.0), QJsonValue(-4294967296.0),
          QJsonValue(1e300), QJsonValue(true), QJsonValue(QJsonValue::Null), QJsonValue(QJsonArray{0})}) {
        EXPECT_EQ(scene.restoreConnection(QJsonObject{{"in_id", k}, {"in_index", index}, {"out_id", s}}), nullptr)
            << QJsonDocument(QJsonArray{index}).toJson().toStdString();
        // The same values are tried on the output side, where the input index is absent and
        // therefore valid.
        EXPECT_EQ(scene.restoreConnection(QJsonObject{{"in_id", k}, {"out_index", index}, {"out_id", s}}), nullptr);
    }
    EXPECT_TRUE(scene.connections().empty());
    // Shows that the refusals came from the index and not from the nodes, which do accept a
    // connection.
    EXPECT_NE(scene.restoreConnection(QJsonObject{{"in_id", k}, {"in_index", 1}, {"out_id", s}}), nullptr);
}

TEST(NodeScene, ConnectionsThatCloseACycleAreRefused)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);
    CNodeBase* a = add<CPassModel>(scene);
    CNodeBase* b = add<CPassModel>(scene);
    ASSERT_NE(scene.createConnection(*a, 0, *src, 0), nullptr);
    ASSERT_NE(scene.createConnection(*b, 0, *a, 0), nullptr);
    // The receiver is the first argument: src feeds a and a feeds b, so this one would lead from b
    // back to a. It is refused with null, not with an exception.
    EXPECT_EQ(scene.createConnection(*a, 0, *b, 0), nullptr) << "b feeds a feeds b";
    EXPECT_EQ(scene.createConnection(*a, 0, *a, 0), nullptr) << "a feeds itself";
    EXPECT_EQ(scene.connections().size(), 2u);
    model(src).push(number(5)); // flows once, no recursion
    ASSERT_FALSE(model(b).received.empty());

    // A document whose connections form a cycle changes nothing.
    const QByteArray before = scene.saveToMemory();
    // The first two connections are fine and only the third, from p3 to p1, closes the circle. By
    // then nodes and connections of the document have been read, and still nothing of them may
    // remain.
    const QByteArray cyclic = R"({"nodes":[{"id":"p1","model":{"name":"TestPass"}},
        {"id":"p2","model":{"name":"TestPass"}},{"id":"p3","model":{"name":"TestPass"}}],
        "connections":[{"in_id":"p2","in_index":0,"out_id":"p1","out_index":0},
                       {"in_id":"p3","in_index":0,"out_id":"p2","out_index":0},
                       {"in_id":"p1","in_index":0,"out_id":"p3","out_index":0}]})";
    // Loading throws where createConnection just answers null, so callers of loadFromMemory have
    // to be ready for std::logic_error.
    EXPECT_THROW(scene.loadFromMemory(cyclic), std::logic_error);
    EXPECT_EQ(scene.saveToMemory(), before);
    EXPECT_EQ(scene.nodes().size(), 3u);
}

TEST(NodeScene, RestoredNodeWithAHeldIdGetsAFreshOne)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* held = add<CSourceModel>(scene);
    // The pass node of the document claims the id of the source that is already in the scene.
    const QString doc = QString(R"({"nodes":[{"id":"%1","model":{"name":"TestPass"}},
        {"id":"k","model":{"name":"TestSink"}}],
        "connections":[{"in_id":"k","out_id":"%1"}]})")
                            .arg(held->id().toString());
    scene.loadFromMemory(doc.toUtf8());
    // The held source, the pass node under a fresh id, and the sink.
    ASSERT_EQ(scene.nodes().size(), 3u);
    EXPECT_EQ(scene.nodes().at(held->id()).get(), held);
    // The document's connection starts at the document's node, not the held one.
    ASSERT_EQ(scene.connections().size(), 1u);
    // Connections of a document are resolved by the ids written in it and not by those in the
    // scene. A lookup in the scene would have found the held source instead of the pass node.
    CNodeConnection& c = *scene.connections().begin()->second;
    EXPECT_EQ(c.getNode(ENodePortType::Out)->nodeDataModel()->name(), "TestPass");
    EXPECT_NE(c.getNode(ENodePortType::Out)->id(), held->id());
}

TEST(NodeScene, RemovingANodeFromInsideItsOwnSignalsIsSafe)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);

    // From nodeCreated: the node is gone once createNode returns.
    auto onCreated = QObject::connect(&scene, &CNodeScene::nodeCreated, [&](CNodeBase& n) { scene.removeNode(n); });
    // The caller gets null instead of a pointer to a node that is already gone, so the result of
    // createNode has to be checked wherever listeners may remove nodes.
    EXPECT_EQ(add<CSinkModel>(scene), nullptr);
    QObject::disconnect(onCreated);
    EXPECT_EQ(scene.nodes().size(), 1u);

    // From nodeDeleted, asking again for the same node.
    CNodeBase* sink = add<CSinkModel>(scene);
    scene.createConnection(*sink, 0, *src, 0);
    int deleted = 0;
    QObject context;
    auto onDeleted = QObject::connect(&scene, &CNodeScene::nodeDeleted, [&](CNodeBase& n) {
        ++deleted;
        // The node is already being removed, so this request has no effect: no second nodeDeleted,
        // and no endless recursion.
        scene.removeNode(n);
    });
    scene.removeNode(*sink);
    QObject::disconnect(onDeleted);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(scene.connections().empty());

    // From a model's data flow: a receiver removes the node that feeds it,
    // and the node's further connections are served safely.
    CNodeBase* a = add<CSinkModel>(scene);
    CNodeBase* b = add<CSinkModel>(scene);
    scene.createConnection(*a, 0, *src, 0);
    scene.createConnection(*b, 0, *src, 0);
    // Empty data are passed over, because cutting the connections sends them while the source is
    // already on its way out.
    auto removeSource = [&](const CNodeDataPtr& d, int) {
        if (d)
            scene.removeNode(*src);
    };
    model(a).onInput = removeSource;
    model(b).onInput = removeSource;
    // Both receivers ask for the removal during this one push. The source must outlive the whole
    // push, since b is served after a has asked. Afterwards src points to nothing and is not used
    // again.
    model(src).push(number(1));
    // Only a and b are left; the earlier sink and the source have been removed.
    EXPECT_EQ(scene.nodes().size(), 2u);
    EXPECT_TRUE(scene.connections().empty());
    for (CNodeBase* n : {a, b}) {
        ASSERT_EQ(model(n).received.size(), 2u); // the data, then empty data
        EXPECT_EQ(valueOf(model(n).received[0].data), 1);
        EXPECT_TRUE(model(n).received[1].data.isNull());
    }
}

TEST(NodeScene, OneSidedConnectionsGoWithTheirNode)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* sink = add<CSinkModel>(scene);
    // A connection with one end counts in the scene but is not written to the document, hence 1
    // here and 0 in the saved array.
    scene.createConnection(ENodePortType::In, *sink, 1);
    EXPECT_EQ(scene.connections().size(), 1u);
    EXPECT_EQ(QJsonDocument::fromJson(scene.saveToMemory()).object().value("connections").toArray().size(), 0);
    // The connection has no other node to hold it, so removing its only end has to delete it too.
    scene.removeNode(*sink);
    EXPECT_TRUE(scene.connections().empty());
}

TEST(NodeScene, DestructionAnnouncesEverything)
{
    auto scene = std::make_unique<CNodeScene>(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(*scene);
    CNodeBase* sink = add<CSinkModel>(*scene);
    scene->createConnection(*sink, 0, *src, 0);
    int nodes = 0, connections = 0;
    QObject context;
    QObject::connect(scene.get(), &CNodeScene::nodeDeleted, &context, [&](CNodeBase&) { ++nodes; });
    QObject::connect(scene.get(), &CNodeScene::connectionDeleted, &context, [&](CNodeConnection&) { ++connections; });
    // The signals have to go out while the scene's own destructor runs: once the QObject base is
    // destroyed, its connections to the slots are gone and nothing would be counted.
    scene.reset();
    EXPECT_EQ(nodes, 2);
    EXPECT_EQ(connections, 1);
}

TEST(NodeScene, AConnectionHeldBeyondItsDeletionIsCutLoose)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);
    CNodeBase* sink = add<CSinkModel>(scene);
    // The shared pointer keeps the object alive after the scene has given it up.
    std::shared_ptr<CNodeConnection> kept = scene.createConnection(*sink, 0, *src, 0);
    scene.removeNode(*sink);
    // The receiver had its empty data at the deletion; the held object names
    // no node any more and its destruction delivers nothing.
    EXPECT_EQ(kept->getNode(ENodePortType::In), nullptr);
    EXPECT_EQ(kept->getNode(ENodePortType::Out), nullptr);
    // Drops the last reference, so the destructor of the connection runs here, with no node left
    // to deliver to.
    kept.reset();
    EXPECT_TRUE(scene.connections().empty());
}

TEST(NodeScene, AReceiverRemovingItsSourceOnItsFirstDataIsServedAfterTheCreation)
{
    CNodeScene scene(testRegistry(), nullptr);
    CNodeBase* src = add<CSourceModel>(scene);
    CNodeBase* sink = add<CSinkModel>(scene);
    // The push comes before the connection exists, so the source has a current output and
    // createConnection delivers it at once, before it has returned.
    model(src).push(number(1));
    // Asks for the removal of the source in the middle of the creation. The empty data that follow
    // the cut must not ask again, hence the check.
    model(sink).onInput = [&](const CNodeDataPtr& d, int) {
        if (d)
            scene.removeNode(*src);
    };
    QStringList events;
    QObject context;
    QObject::connect(&scene, &CNodeScene::connectionCreated, &context, [&](CNodeConnection&) { events << "created"; });
    QObject::connect(&scene, &CNodeScene::connectionDeleted, &context, [&](CNodeConnection&) { events << "deleted"; });
    QObject::connect(&scene, &CNodeScene::nodeDeleted, &context, [&](CNodeBase&) { events << "nodeDeleted"; });
    scene.createConnection(*sink, 0, *src, 0);
    // The node is announced as soon as its removal is asked for, but the deletion of the
    // connection waits until the creation is through. A listener thus hears of a connection being
    // created before it hears of its deletion.
    EXPECT_EQ(events, (QStringList{"nodeDeleted", "created", "deleted"}));
    // Only the sink is left, and the connection just made is gone by the time createConnection
    // returns.
    EXPECT_EQ(scene.nodes().size(), 1u);
    EXPECT_TRUE(scene.connections().empty());
}
