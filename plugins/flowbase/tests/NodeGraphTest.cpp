// Node data, models, nodes, connections and the model registry.

#include "TestModels.h"

#include "Flowbase/NodeBase.h"
#include "Flowbase/NodeConnection.h"
#include "Flowbase/NodeDataModelRegistry.h"

#include <gtest/gtest.h>

using namespace FlowbaseTest;

namespace {

// Node data with a freely chosen type, so that id and name can be varied one at a time.
class CTypedData : public CNodeData
{
public:
    CTypedData(QString id, QString name) : m_type{std::move(id), std::move(name)} {}
    SNodeDataType type() const override { return m_type; }

private:
    SNodeDataType m_type;
};

// Needs no content, as the tests only compare pointers to it.
class CInfo : public Plugin::Hubrix::IInfo
{};

// Collects the debug lines the graph writes.
QStringList g_messages;
// A plain function writing to a global list, because qInstallMessageHandler takes a function
// pointer and a lambda with captures does not convert to one.
void collect(QtMsgType, const QMessageLogContext&, const QString& message) { g_messages << message; }

} // namespace

TEST(NodeData, TypesAreTheSameExactlyWhenTheirIdsAreEqual)
{
    EXPECT_TRUE(CTypedData("a Type", "A").sameType(CTypedData("a Type", "other name")));
    // Ids are compared with regard to case, so "a Type" and "a type" are two types.
    EXPECT_FALSE(CTypedData("a Type", "A").sameType(CTypedData("a type", "A")));
    EXPECT_TRUE((SNodeDataType{"x", "1"} == SNodeDataType{"x", "2"}));
    // The id decides the order: "a" comes before "b" although the names "z" and "a" would sort the
    // other way.
    EXPECT_TRUE((SNodeDataType{"a", "z"} < SNodeDataType{"b", "a"}));
}

TEST(NodeModel, SavesUniqueNameOnlyWhenSet)
{
    CPassModel plain;
    CCameraModel camera;
    EXPECT_EQ(plain.save(), (QJsonObject{{"name", "TestPass"}, {"is_unique", false}}));
    EXPECT_EQ(camera.save(), (QJsonObject{{"name", "TestCamera"}, {"is_unique", true}, {"unique_name", "TestCamera"}}));
    // Two models get different ids without any being set.
    EXPECT_NE(plain.id(), camera.id());
    EXPECT_FALSE(plain.id().isEmpty());
}

TEST(NodeModel, SetInfoAnnouncesOnlyADifferentPointer)
{
    CPassModel model;
    int injected = 0;
    QObject::connect(&model, &CNodeDataModel::infoInjected, [&](const Plugin::Hubrix::InfoPtr&) { ++injected; });
    Plugin::Hubrix::InfoPtr info(new CInfo);
    model.setInfo(info);
    model.setInfo(info);
    EXPECT_EQ(injected, 1);
    // Null differs from the pointer held, so taking the info away is announced too and the count
    // goes from 1 to 2.
    model.setInfo(Plugin::Hubrix::InfoPtr());
    EXPECT_EQ(injected, 2);
    EXPECT_TRUE(model.info().isNull());
}

namespace {
// A source with two outputs whose feed stands in for the arrival of new data. Classes with
// Q_OBJECT in a source file need the include of the generated .moc at the end of that file.
class CSourceBase : public ASourceNodeDataModel
{
    Q_OBJECT
public:
    QString caption() const override { return "S"; }
    QString name() const override { return "S"; }
    unsigned int nPorts(ENodePortType side) const override { return side == ENodePortType::Out ? 2 : 0; }
    SNodeDataType dataType(ENodePortType, int) const override { return CNumberData().type(); }
    void setInData(CNodeDataPtr, int) override {}
    bool isUnique() override { return false; }
    void feed(CNodeDataPtr data) { onNewDataAvailable(std::move(data)); }
};
class CSinkBase : public ASinkNodeDataModel
{
    Q_OBJECT
public:
    QString caption() const override { return "K"; }
    QString name() const override { return "K"; }
    unsigned int nPorts(ENodePortType side) const override { return side == ENodePortType::In ? 1 : 0; }
    SNodeDataType dataType(ENodePortType, int) const override { return CNumberData().type(); }
    // Hands its input to the base, which keeps it as the latest data; latest reads it back from
    // there.
    void setInData(CNodeDataPtr data, int) override { onNewDataAvailable(data); }
    CNodeDataPtr outData(int) override { return nullptr; }
    bool isUnique() override { return false; }
    CNodeDataPtr latest() const { return m_ptrLatestData; }
};
} // namespace

TEST(NodeModel, SourceBaseAnswersLatestForEveryPortAndSinkBaseStaysQuiet)
{
    CSourceBase source;
    std::vector<int> updated;
    QObject::connect(&source, &CNodeDataModel::dataUpdated, [&](int port) { updated.push_back(port); });
    auto data = number(7);
    source.feed(data);
    // One feed gives one update, for port 0, although the source has two outputs. Both ports still
    // answer the same object.
    EXPECT_EQ(updated, std::vector<int>{0});
    EXPECT_EQ(source.outData(0), data);
    EXPECT_EQ(source.outData(1), data);

    CSinkBase sink;
    int sinkUpdated = 0;
    QObject::connect(&sink, &CNodeDataModel::dataUpdated, [&](int) { ++sinkUpdated; });
    sink.setInData(data, 0);
    EXPECT_EQ(sink.latest(), data);
    EXPECT_EQ(sinkUpdated, 0);
}

TEST(FlowNode, SavesAndRestoresIdAndModel)
{
    auto model = std::make_unique<CPassModel>();
    model->gain = 3;
    CNodeBase node(std::move(model));
    const QJsonObject json = node.save();
    EXPECT_EQ(json.value("id").toString(), node.id().toString());

    CNodeBase copy(std::make_unique<CPassModel>());
    // Restoring overwrites the fresh id the copy was built with, so both nodes now have the same
    // id. Such a pair must not be put into one id-keyed container.
    copy.restore(json);
    EXPECT_EQ(copy.id(), node.id());
    EXPECT_EQ(static_cast<CPassModel*>(copy.nodeDataModel())->gain, 3);
}

TEST(FlowNode, AskingForAMissingPortWritesADebugLine)
{
    CNodeBase node(std::make_unique<CPassModel>());
    g_messages.clear();
    // The previous handler is put back before the first ASSERT, since a failing ASSERT leaves the
    // test at once and would otherwise keep the collector installed.
    QtMessageHandler old = qInstallMessageHandler(collect);
    // An index past the end, a negative index and the side None all answer an empty set of
    // connections and write one line each.
    EXPECT_TRUE(node.nodeState().connections(ENodePortType::Out, 5).empty());
    EXPECT_TRUE(node.nodeState().connections(ENodePortType::Out, -1).empty());
    EXPECT_TRUE(node.nodeState().connections(ENodePortType::None, 0).empty());
    qInstallMessageHandler(old);
    ASSERT_EQ(g_messages.size(), 3);
    // The number at the end is the port side, 2 for Out. The text for the side None is only
    // counted and not compared.
    EXPECT_EQ(g_messages[0], "connections : Could not find port  5  of type  2");
    EXPECT_EQ(g_messages[1], "connections : Could not find port  -1  of type  2");
}

// Nodes joined by hand, the way a scene does.
struct Wiring
{
    CNodeBase source{std::make_unique<CSourceModel>()};
    CNodeBase a{std::make_unique<CSinkModel>()};
    CNodeBase b{std::make_unique<CSinkModel>()};
    CNodeBase c{std::make_unique<CSinkModel>()};
    std::vector<std::unique_ptr<CNodeConnection>> connections;

    // Building a connection does not enter it at its nodes, so both ends are told here. The
    // returned reference stays valid when the vector grows, because the connection itself lives on
    // the heap.
    CNodeConnection& join(CNodeBase& in, int inPort, CNodeBase& out, int outPort, TypeConverter conv = {})
    {
        connections.push_back(std::make_unique<CNodeConnection>(in, inPort, out, outPort, std::move(conv)));
        CNodeConnection& joined = *connections.back();
        in.nodeState().setConnection(ENodePortType::In, inPort, joined);
        out.nodeState().setConnection(ENodePortType::Out, outPort, joined);
        return joined;
    }
    // The cast is unchecked, so it fits only nodes that were built with a model derived from
    // CTestModel.
    static CTestModel& model(CNodeBase& n) { return *static_cast<CTestModel*>(n.nodeDataModel()); }
    ~Wiring()
    {
        // All connections are first taken out of the nodes' ports and then destroyed. Both happen
        // in the destructor body, while the four nodes still live, because members go only after
        // it.
        for (auto& connection : connections)
            connection->removeFromNodes();
        connections.clear();
    }
};

TEST(NodeConnection, OutputReachesEveryReceiverAsTheSameObject)
{
    Wiring w;
    w.join(w.a, 0, w.source, 0);
    w.join(w.b, 1, w.source, 0);
    w.join(w.c, 0, w.source, 1); // another port: not served
    auto data = number(5);
    Wiring::model(w.source).push(data, 0);
    ASSERT_EQ(Wiring::model(w.a).received.size(), 1u);
    ASSERT_EQ(Wiring::model(w.b).received.size(), 1u);
    // Compares pointers: receivers share one object and get no copies, so a receiver that changed
    // it would change it for the others.
    EXPECT_EQ(Wiring::model(w.a).received[0].data, data);
    EXPECT_EQ(Wiring::model(w.b).received[0].data, data);
    EXPECT_EQ(Wiring::model(w.b).received[0].port, 1);
    EXPECT_TRUE(Wiring::model(w.c).received.empty());

    // A null output is no delivery at all, not even of empty data.
    Wiring::model(w.source).push(nullptr, 0);
    EXPECT_EQ(Wiring::model(w.a).received.size(), 1u);
}

TEST(NodeConnection, ConverterTurnsDataAndMayAnswerEmpty)
{
    Wiring w;
    std::vector<CNodeDataPtr> seen;
    // Turns 4 into the text "4" and answers null for -4. It holds seen by reference and records
    // each call, also those with null data.
    auto converter = [&seen](CNodeDataPtr in) -> CNodeDataPtr {
        seen.push_back(in);
        if (valueOf(in) < 0)
            return nullptr;
        return CNodeDataPtr(new CTextData(QString::number(valueOf(in))));
    };
    w.join(w.a, 0, w.source, 0, converter);
    Wiring::model(w.source).push(number(4));
    Wiring::model(w.source).push(number(-4));
    auto& received = Wiring::model(w.a).received;
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(dynamic_cast<CTextData*>(received[0].data.data())->text, "4");
    // An empty answer of the converter is delivered as empty data, unlike a null output of the
    // source, which is not delivered at all.
    EXPECT_TRUE(received[1].data.isNull());

    // Destroying the connection runs the converter once more, with null data,
    // and the receiver gets empty data.
    seen.clear();
    w.connections.back()->removeFromNodes();
    // The connection has to go here and not in the destructor of w: seen is declared after w and
    // so is destroyed before it, while the converter still refers to seen.
    w.connections.clear();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].isNull());
    ASSERT_EQ(received.size(), 3u);
    EXPECT_TRUE(received[2].data.isNull());
}

TEST(NodeConnection, SavesFullConnectionsWithTheirConverterTypes)
{
    Wiring w;
    // A connection with only its Out end set. It saves to an empty object, and the index of the
    // end that is missing reads as -1.
    CNodeConnection oneSided(ENodePortType::Out, w.source, 0);
    EXPECT_TRUE(oneSided.save().isEmpty());
    EXPECT_EQ(oneSided.getPortIndex(ENodePortType::In), -1);
    EXPECT_EQ(oneSided.getNode(ENodePortType::Out), &w.source);

    CNodeConnection& plain = w.join(w.a, 1, w.source, 0);
    const QJsonObject json = plain.save();
    EXPECT_EQ(
        json,
        (QJsonObject{
            {"in_id", w.a.id().toString()}, {"in_index", 1}, {"out_id", w.source.id().toString()}, {"out_index", 0}}));

    // The "converter" key appears only once a converter is set. Its types are those of the two
    // joined ports, here both the number type, and not something the function itself tells.
    plain.setTypeConverter([](CNodeDataPtr d) { return d; });
    const QJsonObject type{{"id", "test Number"}, {"name", "NUM"}};
    EXPECT_EQ(plain.save().value("converter").toObject(), (QJsonObject{{"in", type}, {"out", type}}));
}

TEST(ModelRegistry, FirstRegistrationOfANameWins)
{
    CNodeDataModelRegistry registry;
    registry.registerModel<CPassModel>("Tools");
    // The name is already taken, so this call changes nothing: "Other" does not even become a
    // category.
    registry.registerModel<CPassModel>("Other");
    registry.registerModel<CSinkModel>("Display");
    EXPECT_EQ(registry.categories(), (std::set<QString>{"Display", "Tools"}));
    EXPECT_EQ(registry.registeredModelsCategoryAssociation().at("TestPass"), "Tools");

    auto first = registry.create("TestPass");
    auto second = registry.create("TestPass");
    ASSERT_TRUE(first && second);
    // Each call builds a new model, so two nodes of the same name share no state.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(registry.create("Nothing"), nullptr);
}

TEST(ModelRegistry, ConvertersAreFoundByTheIdsInOrder)
{
    CNodeDataModelRegistry registry;
    registry.registerTypeConverter({{"A", "a"}, {"B", "b"}}, [](CNodeDataPtr) { return number(1); });
    // Only the ids of the two types count in the lookup; the names "other" and "names" were not
    // registered.
    EXPECT_TRUE(registry.getTypeConverter({"A", "other"}, {"B", "names"}));
    // A converter works in one direction: A to B does not serve B to A.
    EXPECT_FALSE(registry.getTypeConverter({"B", "b"}, {"A", "a"}));
    // Here the later registration replaces the earlier one, the reverse of the rule for models, so
    // the lookup below yields 2 and not 1.
    registry.registerTypeConverter({{"A", ""}, {"B", ""}}, [](CNodeDataPtr) { return number(2); });
    EXPECT_EQ(valueOf(registry.getTypeConverter({"A", ""}, {"B", ""})(nullptr)), 2);
}

#include "NodeGraphTest.moc"
