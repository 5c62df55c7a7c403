#pragma once

#include "Flowbase/FlowbaseConstants.h"
#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeData.h"

#include <Hubrix/IInfo.h>
#include <Hubrix/ISerializable.h>
#include <Utils/Id.h>

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace Plugin {
namespace Flowbase {

// Side of a node: inputs receive data, outputs emit it.
enum class ENodePortType : int
{
    None = 0,
    In = 1,
    Out = 2
};

// Role of a model, read by the node service.
enum class ENodeKind : int
{
    Source = 0,
    Sink = 1,
    Processor = 2
};

// How many connections an output port wants. The graph itself accepts any
// number on every port; models and editors may consult it.
enum class ENodeConnectionPolicy : int
{
    One = 0,
    Many = 1
};

// A model's own judgement of its state; the graph does not consult it.
enum class ENodeValidationState : int
{
    Valid = 0,
    Warning = 1,
    Error = 2
};

// Index of a port within its side, counted from 0.
using NodePortIndex = int;

// The behaviour of one node: its ports and their types, how it takes input
// and what it offers as output. The graph only moves data between models.
class FLOWBASE_EXPORT CNodeDataModel
    : public QObject
    , public Plugin::Hubrix::ISerializable
{
    Q_OBJECT
public:
    CNodeDataModel();
    ~CNodeDataModel() override;

    virtual QString caption() const = 0;
    virtual bool captionVisible() const;
    virtual QString portCaption(ENodePortType side, int index) const;
    virtual bool portCaptionVisible(ENodePortType side, int index) const;
    // The name under which the model kind is registered and written to documents.
    virtual QString name() const = 0;
    QJsonObject save() const override;
    virtual unsigned int nPorts(ENodePortType side) const = 0;
    virtual SNodeDataType dataType(ENodePortType side, int index) const = 0;
    virtual ENodeConnectionPolicy portOutConnectionPolicy(int index) const;
    // New data (possibly null) for input port index.
    virtual void setInData(CNodeDataPtr ptrNodeData, int index) = 0;
    // The current output of output port index; null when there is none.
    virtual CNodeDataPtr outData(int index) = 0;
    virtual ENodeValidationState validationState() const;
    virtual QString validationMessage() const;

    // Hands the scene's described object to the model; emits infoInjected
    // when it is a different pointer from the stored one.
    void setInfo(const Plugin::Hubrix::InfoPtr& info);
    Plugin::Hubrix::InfoPtr info() const { return m_info; }

Q_SIGNALS:
    void dataUpdated(NodePortIndex index);
    void dataInvalidated(NodePortIndex index);
    void computingStarted();
    void computingFinished();
    void infoInjected(const Plugin::Hubrix::InfoPtr& info);

private:
    Plugin::Hubrix::InfoPtr m_info;
};

// The base of every concrete model: adds a role, a unique name and an id.
class FLOWBASE_EXPORT ANodeDataModel : public CNodeDataModel
{
    Q_OBJECT
public:
    ANodeDataModel();
    ~ANodeDataModel() override;

    QJsonObject save() const override;
    // True for a model of which a scene may hold only one node.
    virtual bool isUnique() = 0;

    ENodeKind nodeKind() const { return static_cast<ENodeKind>(m_nodeKind); }
    // FLOWBASE_NO_UNIQUE_NAME unless the concrete model set one.
    const QString& uniqueName() const { return m_uniqueName; }
    // Made when the model is constructed; never changes.
    Core::CId id() const { return m_id; }

protected:
    void setNodeKind(ENodeKind kind) { m_nodeKind = static_cast<int>(kind); }
    void setUniqueName(const QString& uniqueName) { m_uniqueName = uniqueName; }

private:
    int m_nodeKind = static_cast<int>(ENodeKind::Processor);
    QString m_uniqueName;
    Core::CId m_id;
};

// A base for models that only produce data: the latest data is the output of
// every port. Feed it by connecting a signal to onNewDataAvailable.
class FLOWBASE_EXPORT ASourceNodeDataModel : public ANodeDataModel
{
    Q_OBJECT
public:
    CNodeDataPtr outData(int index) override;

protected Q_SLOTS:
    void onNewDataAvailable(CNodeDataPtr ptrNodeData);

protected:
    CNodeDataPtr m_ptrLatestData;
};

// A base for models that only consume data: keeps the latest data it was fed
// through onNewDataAvailable, without announcing anything.
class FLOWBASE_EXPORT ASinkNodeDataModel : public ANodeDataModel
{
    Q_OBJECT
protected Q_SLOTS:
    void onNewDataAvailable(CNodeDataPtr ptrNodeData);

protected:
    CNodeDataPtr m_ptrLatestData;
};

// Lets a model hand its input on to objects that do not know the model,
// also across threads.
class FLOWBASE_EXPORT CNodeDataFlowProxy : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void newDataAvailable(CNodeDataPtr ptrNodeData);
};

} // namespace Flowbase
} // namespace Plugin
