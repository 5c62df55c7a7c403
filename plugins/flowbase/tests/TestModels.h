#pragma once

// Small node data types and models the graph tests build scenes from.

#include "Flowbase/NodeDataModel.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace FlowbaseTest {

using namespace Plugin::Flowbase;

// A number travelling through the graph.
class CNumberData : public CNodeData
{
public:
    explicit CNumberData(int number = 0) : value(number) {}
    SNodeDataType type() const override { return {QStringLiteral("test Number"), QStringLiteral("NUM")}; }
    const int value;
};

// The same number, as text: the target of a converter.
class CTextData : public CNodeData
{
public:
    explicit CTextData(QString content = QString()) : text(std::move(content)) {}
    SNodeDataType type() const override { return {QStringLiteral("test Text"), QStringLiteral("TXT")}; }
    const QString text;
};

inline CNodeDataPtr number(int value) { return CNodeDataPtr(new CNumberData(value)); }
inline int valueOf(const CNodeDataPtr& data)
{
    auto* n = dynamic_cast<CNumberData*>(data.data());
    return n ? n->value : -1;
}

// One configurable model: nIn inputs, nOut outputs. Every input it receives
// is recorded; with passThrough, input i becomes output i at once.
class CTestModel : public ANodeDataModel
{
    Q_OBJECT
public:
    CTestModel(QString name, unsigned int nIn, unsigned int nOut, ENodeKind kind, bool unique = false,
               QString uniqueName = QString())
        : m_name(std::move(name)), m_nIn(nIn), m_nOut(nOut), m_unique(unique), m_outputs(nOut)
    {
        setNodeKind(kind);
        if (!uniqueName.isEmpty())
            setUniqueName(uniqueName);
    }

    QString caption() const override { return m_name; }
    QString name() const override { return m_name; }
    unsigned int nPorts(ENodePortType side) const override
    {
        return side == ENodePortType::In ? m_nIn : side == ENodePortType::Out ? m_nOut : 0;
    }
    SNodeDataType dataType(ENodePortType, int) const override { return CNumberData().type(); }
    void setInData(CNodeDataPtr data, int index) override
    {
        received.push_back({index, data});
        if (onInput)
            onInput(data, index);
        if (passThrough && index >= 0 && static_cast<unsigned int>(index) < m_nOut)
            push(data, index);
    }
    CNodeDataPtr outData(int index) override
    {
        return index >= 0 && static_cast<size_t>(index) < m_outputs.size() ? m_outputs[static_cast<size_t>(index)]
                                                                           : CNodeDataPtr();
    }
    bool isUnique() override { return m_unique; }

    QJsonObject save() const override
    {
        QJsonObject json = ANodeDataModel::save();
        if (gain != 0)
            json.insert(QStringLiteral("gain"), gain);
        return json;
    }
    void restore(const QJsonObject& json) override { gain = json.value(QStringLiteral("gain")).toInt(0); }

    // Sets output port index and announces it.
    void push(CNodeDataPtr data, int index = 0)
    {
        m_outputs[static_cast<size_t>(index)] = std::move(data);
        emit dataUpdated(index);
    }

    struct SReceived
    {
        int port;
        CNodeDataPtr data;
    };
    std::vector<SReceived> received;
    std::function<void(const CNodeDataPtr&, int)> onInput;
    bool passThrough = false;
    int gain = 0;

private:
    QString m_name;
    unsigned int m_nIn;
    unsigned int m_nOut;
    bool m_unique;
    std::vector<CNodeDataPtr> m_outputs;
};

// Registered kinds (default-constructible, as the registry needs).
class CSourceModel : public CTestModel
{
    Q_OBJECT
public:
    CSourceModel() : CTestModel(QStringLiteral("TestSource"), 0, 2, ENodeKind::Source) {}
};

class CPassModel : public CTestModel
{
    Q_OBJECT
public:
    CPassModel() : CTestModel(QStringLiteral("TestPass"), 1, 1, ENodeKind::Processor) { passThrough = true; }
};

class CSinkModel : public CTestModel
{
    Q_OBJECT
public:
    CSinkModel() : CTestModel(QStringLiteral("TestSink"), 2, 0, ENodeKind::Sink) {}
};

// A unique source such as a camera's: one per scene.
class CCameraModel : public CTestModel
{
    Q_OBJECT
public:
    CCameraModel()
        : CTestModel(QStringLiteral("TestCamera"), 0, 2, ENodeKind::Source, true, QStringLiteral("TestCamera"))
    {}
};

// A document of the tests' data folder.
inline QByteArray readData(const QString& name)
{
    QFile file(QStringLiteral(FLOWBASE_TEST_DATA_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

} // namespace FlowbaseTest
