// The node service: scenes, nodes, connections and graph templates.

#include "TestModels.h"

#include "Flowbase/NodeScene.h"
#include "NodeService.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace FlowbaseTest;

namespace {

// A null scene gives the text "null", so a handler can trace a signal that carries no scene
// without dereferencing it.
QString sceneName(CNodeScene* scene) { return scene ? scene->objectName() : QStringLiteral("null"); }

// A service with the test models registered and its signals traced.
struct NodeService : ::testing::Test
{
    CNodeService service;
    QStringList events;
    // Receiver of the connections made below. Members are destroyed in reverse order, so this
    // object goes first and takes its connections with it; signals sent while the service is being
    // destroyed then can't reach the event list, which is already gone by that time.
    QObject context;

    NodeService()
    {
        service.registry().registerModel<CSourceModel>("Sources");
        service.registry().registerModel<CPassModel>("Tools");
        service.registry().registerModel<CSinkModel>("Sinks");
        service.registry().registerModel<CCameraModel>("Cameras");
        QObject::connect(&service, &INodeService::sceneAdded, &context, [this](CNodeScene* s) {
            // The name comes from the number of scenes at this moment, with the new one already
            // counted, so the first is "scene1". A name can come back after a removal: with three
            // scenes, removing one and adding another gives "scene3" again.
            s->setObjectName(QString("scene%1").arg(service.scenes().size()));
            events << "sceneAdded " + sceneName(s);
            // The node signals are connected while sceneAdded is being handled. The first node of
            // a scene is traced only because the service announces the scene before it creates the
            // node in it.
            QObject::connect(s, &CNodeScene::nodeCreated, &context,
                             [this](CNodeBase& n) { events << "nodeCreated " + n.nodeDataModel()->name(); });
            QObject::connect(s, &CNodeScene::nodeDeleted, &context,
                             [this](CNodeBase& n) { events << "nodeDeleted " + n.nodeDataModel()->name(); });
        });
        QObject::connect(&service, &INodeService::activeSceneChanged, &context,
                         [this](CNodeScene* s) { events << "activeSceneChanged " + sceneName(s); });
        QObject::connect(&service, &INodeService::sceneRemoving, &context,
                         [this](CNodeScene* s) { events << "sceneRemoving " + sceneName(s); });
        QObject::connect(&service, &INodeService::sceneRemoved, &context, [this] { events << "sceneRemoved"; });
    }

    // A camera's source node in a scene of its own.
    Core::CId addCamera(CCameraModel** model = nullptr)
    {
        auto camera = std::make_unique<CCameraModel>();
        // The raw pointer has to be read before the move below, which leaves the local pointer
        // null. The caller only borrows the model: it may be used as long as the service keeps the
        // node.
        if (model)
            *model = camera.get();
        return service.createNode(std::move(camera), nullptr);
    }
};

// The document with every id replaced by a readable name.
QJsonObject withNames(QJsonObject document, const QMap<QString, QString>& names)
{
    // Works on a copy and returns it, since elements read from a QJsonArray are values and
    // changing them would not change the array. An id missing from the map becomes "<unknown
    // ...>", so a comparison fails with the stray id in its message.
    auto rename = [&](QJsonObject object, const char* key) {
        const QString id = object.value(key).toString();
        object.insert(key, names.value(id, "<unknown " + id + ">"));
        return object;
    };
    QJsonArray nodes, connections;
    for (const auto& n : document.value("nodes").toArray())
        nodes.append(rename(n.toObject(), "id"));
    // A connection carries two ids, one for each end, so it is renamed twice: the inner call
    // handles the receiver, the outer one the sender.
    for (const auto& c : document.value("connections").toArray())
        connections.append(rename(rename(c.toObject(), "in_id"), "out_id"));
    // Inserting under an existing key replaces its value; other keys of the document stay as they
    // were and take part in the comparison.
    document.insert("nodes", nodes);
    document.insert("connections", connections);
    return document;
}

// The worked template: A (M1) fed by the unique source S, feeding B (M2).
const char* kWorkedTemplate = R"([
    {"name": "A", "model": {"name": "TestPass", "is_unique": true},
     "unique_sources": [["TestCamera"]], "connection": [["B"]]},
    {"name": "B", "model": {"name": "TestSink"}}
])";

} // namespace

TEST_F(NodeService, UniqueSourceGetsASceneOfItsOwnWhichBecomesActive)
{
    const Core::CId first = addCamera();
    EXPECT_FALSE(first.isEmpty());
    // The order matters to listeners: the scene is announced, then made active, and only then
    // receives its node.
    EXPECT_EQ(events, (QStringList{"sceneAdded scene1", "activeSceneChanged scene1", "nodeCreated TestCamera"}));
    ASSERT_EQ(service.scenes().size(), 1);
    EXPECT_EQ(service.getActiveScene().data(), service.scenes()[0]);

    const Core::CId second = addCamera();
    EXPECT_NE(second, first);
    EXPECT_EQ(service.scenes().size(), 2);
    EXPECT_EQ(service.getActiveScene().data(), service.scenes()[1]);
    EXPECT_EQ(service.scenes()[0]->nodes().size(), 1u);
    EXPECT_EQ(service.findNode(first)->id(), first);
}

TEST_F(NodeService, OtherModelsGoIntoTheActiveSceneOrStayWithTheCaller)
{
    // (A pointer of the interface's own type: a converted one would be a
    // temporary that deletes the model whatever the service does.)
    std::unique_ptr<ANodeDataModel> pass = std::make_unique<CPassModel>();
    EXPECT_TRUE(service.createNode(std::move(pass), nullptr).isEmpty());
    EXPECT_NE(pass, nullptr); // still the caller's

    // A unique model that is no source has no scene to go to.
    std::unique_ptr<ANodeDataModel> uniqueSink = std::make_unique<CTestModel>("U", 1, 0, ENodeKind::Sink, true);
    EXPECT_TRUE(service.createNode(std::move(uniqueSink), nullptr).isEmpty());
    EXPECT_NE(uniqueSink, nullptr);
    EXPECT_TRUE(service.scenes().isEmpty());

    CCameraModel* camera = nullptr;
    addCamera(&camera);
    // Taken before the call because a successful createNode empties the caller's pointer. The
    // model's address stays the same, so the node can be looked up by it afterwards.
    ANodeDataModel* raw = pass.get();
    const Core::CId id = service.createNode(std::move(pass), nullptr);
    EXPECT_FALSE(id.isEmpty());
    // A node made by createNode can be found through its model as well as through its id.
    EXPECT_EQ(service.findNode(*raw)->id(), id);
    EXPECT_EQ(service.getActiveScene()->nodes().size(), 2u);

    // Asking again for a unique model already held answers its node; the
    // caller's pointer to it must not own it afterwards.
    std::unique_ptr<ANodeDataModel> again(camera);
    events.clear();
    // The two arguments may be evaluated in either order. The lookup therefore goes through the
    // raw camera pointer and not through the one being handed over.
    EXPECT_EQ(service.createNode(std::move(again), nullptr), service.findNode(*camera)->id());
    EXPECT_EQ(again, nullptr);
    // No nodeCreated appears, so no second node was made. The scene is announced as active again
    // although it already was.
    EXPECT_EQ(events, (QStringList{"activeSceneChanged scene1"}));
}

TEST_F(NodeService, ActiveSceneFollowsSetActiveSceneAndRemoval)
{
    addCamera();
    addCamera();
    addCamera();
    // A copy of the list, so the indices below keep meaning the same scenes while the service's
    // own list shrinks. An entry must not be dereferenced once its scene has been removed.
    QList<CNodeScene*> scenes = service.scenes();
    events.clear();
    service.setActiveScene(scenes[2]);
    service.setActiveScene(nullptr);
    CNodeScene foreign(nullptr);
    service.setActiveScene(&foreign);
    // One event for three calls: scene3 was already active after the third addCamera and is still
    // announced, while null and a scene the service doesn't hold are ignored.
    EXPECT_EQ(events, (QStringList{"activeSceneChanged scene3"}));

    events.clear();
    // Removes a scene through the id of a node in it; nodes() is keyed by id, and this scene holds
    // just its camera. The later calls pass the scene itself.
    service.removeScene(scenes[1]->nodes().begin()->first);
    // sceneRemoving comes while the scene still has its node. Afterwards the first remaining scene
    // becomes active, even though scene3 was active and is still there.
    EXPECT_EQ(
        events,
        (QStringList{"sceneRemoving scene2", "nodeDeleted TestCamera", "sceneRemoved", "activeSceneChanged scene1"}));
    service.removeScene(scenes[0]);
    events.clear();
    service.removeScene(scenes[2]);
    // With no scene left to activate, activeSceneChanged isn't sent; a listener learns of the end
    // from sceneRemoved, and getActiveScene is null from then on.
    EXPECT_EQ(events, (QStringList{"sceneRemoving scene3", "nodeDeleted TestCamera", "sceneRemoved"}));
    EXPECT_TRUE(service.getActiveScene().isNull());
}

TEST_F(NodeService, RemovingASourceWithCleanTakesALoneSinkAndTheSceneAlong)
{
    const Core::CId camera = addCamera();
    auto sink = std::make_unique<CSinkModel>();
    service.createNode(std::move(sink), nullptr);
    events.clear();
    // The second argument asks for the clean-up. Both nodes go before sceneRemoving is sent, the
    // reverse of removeScene, where the scene is announced first and its node deleted after.
    service.removeNode(camera, true);
    EXPECT_EQ(events,
              (QStringList{"nodeDeleted TestCamera", "nodeDeleted TestSink", "sceneRemoving scene1", "sceneRemoved"}));
    EXPECT_TRUE(service.scenes().isEmpty());

    // Two nodes left, or a lone node that is no sink: the scene stays.
    const Core::CId other = addCamera();
    service.createNode(std::make_unique<CSinkModel>(), nullptr);
    service.createNode(std::make_unique<CSinkModel>(), nullptr);
    service.removeNode(other, true);
    // Two sinks remain after the camera is gone, so neither they nor their scene are cleaned up.
    EXPECT_EQ(service.scenes().size(), 1);
    const Core::CId third = addCamera();
    service.createNode(std::make_unique<CPassModel>(), nullptr);
    service.removeNode(third, true);
    // The scene with the two sinks from above plus the one in which the pass model is left alone.
    EXPECT_EQ(service.scenes().size(), 2);
}

TEST_F(NodeService, ConnectionsJoinModelsOfOneScene)
{
    CCameraModel* camera = nullptr;
    addCamera(&camera);
    auto sink = std::make_unique<CSinkModel>();
    CSinkModel* rawSink = sink.get();
    service.createNode(std::move(sink), nullptr);
    // The receiver and its input port come first, then the sender and its output port: the
    // camera's output 0 feeds the sink's input 1.
    const Core::CId id = service.createConnection(*rawSink, 1, *camera, 0);
    EXPECT_FALSE(id.isEmpty());
    camera->push(number(8));
    ASSERT_EQ(rawSink->received.size(), 1u);
    EXPECT_EQ(rawSink->received[0].port, 1);

    EXPECT_TRUE(service.createConnection(*rawSink, 2, *camera, 0).isEmpty()); // no such port
    // This model was never given to the service, so it has no node to connect.
    CPassModel loose;
    EXPECT_TRUE(service.createConnection(loose, 0, *camera, 0).isEmpty());

    // The second camera opens a second scene, while the sink stays in the first one.
    CCameraModel* otherCamera = nullptr;
    addCamera(&otherCamera);
    EXPECT_TRUE(service.createConnection(*rawSink, 0, *otherCamera, 0).isEmpty()); // another scene
}

TEST_F(NodeService, ModelsByNameAndConverters)
{
    auto model = service.createNodeDataModel("TestPass");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "TestPass");
    EXPECT_EQ(service.createNodeDataModel("Unknown"), nullptr);

    const TypeConverterId pair{CNumberData().type(), CTextData().type()};
    // Both converters are registered for the same ordered pair of types and the later one replaces
    // the earlier, hence the 2 below. They ignore their input, which is why the lookup can be
    // called with null.
    service.registerTypeConverter(pair, [](CNodeDataPtr) { return number(1); });
    service.registerTypeConverter(pair, [](CNodeDataPtr) { return number(2); });
    EXPECT_EQ(valueOf(service.registry().getTypeConverter(pair.first, pair.second)(nullptr)), 2);
}

TEST_F(NodeService, WorkedTemplateGivesTheDocumentedRestoreDocument)
{
    const Core::CId s = addCamera();
    const QJsonObject document = service.generateRestoreJson({kWorkedTemplate});
    // The nodes are listed as A, the camera, B: a unique source follows the element that names it.
    // The camera keeps the id it has in the scene, while A and B have ids the test can't know
    // beforehand and so reads from the document.
    const QJsonArray nodes = document.value("nodes").toArray();
    ASSERT_EQ(nodes.size(), 3);
    const QString a = nodes[0].toObject().value("id").toString();
    const QString b = nodes[2].toObject().value("id").toString();
    EXPECT_NE(a, b);
    EXPECT_EQ(nodes[1].toObject().value("id").toString(), s.toString());
    const QMap<QString, QString> names{{a, "a"}, {b, "b"}, {s.toString(), "s"}};
    // Compares parsed JSON, so key order and spacing in the file don't matter, but the order of
    // the array elements does.
    EXPECT_EQ(withNames(document, names), QJsonDocument::fromJson(readData("restore-worked-example.json")).object());

    // Loading it keeps s and joins s -> A -> B.
    ASSERT_TRUE(service.autoConnect(kWorkedTemplate));
    CNodeScene* scene = service.getActiveScene();
    EXPECT_EQ(scene->nodes().size(), 3u);
    EXPECT_EQ(scene->connections().size(), 2u);
    auto* camera = static_cast<CTestModel*>(service.findNode(s)->nodeDataModel());
    camera->push(number(5));
    CTestModel* sink = nullptr;
    // The sink was made by the service from the template, so the test has no pointer to it and
    // looks for it by model name.
    scene->iterateOverNodeData([&](CNodeDataModel* m) {
        if (m->name() == "TestSink")
            sink = static_cast<CTestModel*>(m);
    });
    ASSERT_NE(sink, nullptr);
    // The number 5 travels camera -> A -> B and arrives once, which shows that both connections
    // carry data.
    ASSERT_EQ(sink->received.size(), 1u);
    EXPECT_EQ(valueOf(sink->received[0].data), 5);
}

TEST_F(NodeService, TemplatesShareNamesAndSkipWhatNamesNothing)
{
    const Core::CId s = addCamera();
    const QString display = R"([
        {"name": "Dec", "model": {"name": "TestPass"}, "unique_sources": [["TestCamera"]], "connection": [["Show"]]},
        {"name": "Show", "model": {"name": "TestSink"}, "unique_sources": [[], ["TestCamera"]]}
    ])";
    const QString extra = R"([
        {"name": "More", "model": {"name": "TestSink"}, "unique_sources": [["Dec"], ["Ghost"]],
         "connection": [[{"name": "Nobody"}]]},
        {"name": "Out", "model": {"name": "TestSource"},
         "connection": [[{"name": "More", "index_in": 1, "index _out": 1}], ["More"]]},
        "not an object"
    ])";
    // Both templates go into one document, so "More" in the second can name "Dec" from the first
    // as its source.
    const QJsonObject doc = service.generateRestoreJson({display, extra});
    const QJsonArray nodes = doc.value("nodes").toArray();
    // Dec, camera, Show, More, Out, and the empty entry the text element reads as.
    ASSERT_EQ(nodes.size(), 6);
    QMap<QString, QString> names;
    for (const auto& n : nodes) {
        const QJsonObject o = n.toObject();
        const QString id = o.value("id").toString();
        // Show and More both read as "TestSink" here. Of the two equal joins
        // "TestPass.0->TestSink.0" expected below, the first leads into Show and the second into
        // More.
        names[id] = id == s.toString() ? "cam" : o.value("model").toObject().value("name").toString();
        EXPECT_FALSE(o.value("model").toObject().value("is_unique").toBool() && id != s.toString());
    }
    QStringList joins;
    // For plain names the position in the outer list gives the port at both ends: "TestCamera" in
    // the second list of Show becomes "cam.1->TestSink.1", and "Dec" in the first list of More
    // joins port 0 to port 0.
    for (const auto& c : doc.value("connections").toArray()) {
        const QJsonObject o = c.toObject();
        joins << QString("%1.%2->%3.%4")
                     .arg(names[o.value("out_id").toString()])
                     .arg(o.value("out_index").toInt())
                     .arg(names[o.value("in_id").toString()])
                     .arg(o.value("in_index").toInt());
    }
    // The camera appears once in "nodes" although named twice; the source
    // named "Dec" is the earlier template's entry; "Ghost" and "Nobody" name
    // nothing and give no connection; object receivers default to port 0.
    EXPECT_EQ(joins,
              (QStringList{"cam.0->TestPass.0", "TestPass.0->TestSink.0", "cam.1->TestSink.1", "TestPass.0->TestSink.0",
                           "TestSource.1->TestSink.1", "TestSource.1->TestSink.1"}));
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(),
                            [&](const QJsonValue& n) { return n.toObject().value("id").toString() == s.toString(); }),
              1);
}

TEST_F(NodeService, AutoConnectAppliesRegisteredTemplatesEachTimeAnew)
{
    // Without an active scene there is nothing to connect to, and the answer is false.
    EXPECT_FALSE(service.autoConnect());
    const Core::CId s = addCamera();
    EXPECT_FALSE(service.autoConnect()); // nothing registered
    EXPECT_EQ(service.getActiveScene()->nodes().size(), 1u);
    // Text that is no JSON array counts as a template without elements: the call succeeds and adds
    // nothing.
    EXPECT_TRUE(service.autoConnect("not a JSON array"));
    EXPECT_EQ(service.getActiveScene()->nodes().size(), 1u);

    service.registerAutoConnectTemplate(kWorkedTemplate);
    EXPECT_TRUE(service.autoConnect());
    EXPECT_TRUE(service.autoConnect());
    CNodeScene* scene = service.getActiveScene();
    // Each run adds a new A and B and reuses the camera: 1 + 2 * 2 = 5 nodes, and 2 * 2 = 4
    // connections.
    EXPECT_EQ(scene->nodes().size(), 5u);
    EXPECT_EQ(scene->connections().size(), 4u);
    int fromCamera = 0;
    for (const auto& c : scene->connections())
        fromCamera += c.second->getNode(ENodePortType::Out)->id() == s;
    EXPECT_EQ(fromCamera, 2);
}

TEST_F(NodeService, TemplateNamingAnUnknownModelChangesNothing)
{
    addCamera();
    const QString bad = R"([{"name": "A", "model": {"name": "TestPass"}, "unique_sources": [["TestCamera"]]},
                            {"name": "B", "model": {"name": "NoSuchModel"}}])";
    // "A" is valid and stands before the unknown model, yet it must not remain in the scene
    // either: a template is applied whole or not at all.
    EXPECT_THROW(service.autoConnect(bad), std::logic_error);
    EXPECT_EQ(service.getActiveScene()->nodes().size(), 1u);
    EXPECT_TRUE(service.getActiveScene()->connections().empty());
}

TEST_F(NodeService, ARestoredNodeIsFoundByIdOnly)
{
    addCamera();
    ASSERT_TRUE(service.autoConnect(R"([{"name": "A", "model": {"name": "TestPass"}}])"));
    CNodeBase* restored = nullptr;
    service.getActiveScene()->iterateOverNodes([&](CNodeBase* n) {
        if (n->nodeDataModel()->name() == "TestPass")
            restored = n;
    });
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(service.findNode(restored->id()), restored);
    // Unlike a node made by createNode, a restored one isn't found through its model. The cast
    // picks the overload that takes a model.
    EXPECT_EQ(service.findNode(*static_cast<ANodeDataModel*>(restored->nodeDataModel())), nullptr);
}

TEST_F(NodeService, ANodeRemovedFromItsOwnDataFlowGoesSafely)
{
    CCameraModel* camera = nullptr;
    const Core::CId cameraId = addCamera(&camera);
    auto sink = std::make_unique<CSinkModel>();
    CSinkModel* rawSink = sink.get();
    service.createNode(std::move(sink), nullptr);
    service.createConnection(*rawSink, 0, *camera, 0);
    // The sink reacts to data by closing the camera's scene.
    rawSink->onInput = [&](const CNodeDataPtr& d, int) {
        // Null input is ignored, so only a real value starts the removal.
        if (d)
            service.removeNode(cameraId, true);
    };
    camera->push(number(1));
    EXPECT_TRUE(service.scenes().isEmpty());
    // Carries out pending deleteLater() deletions now, since the test runs no event loop that
    // would do so. A deletion that goes wrong then shows up in this test and not in a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
