#pragma once

#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeDataModel.h"

#include <Hubrix/ISerializable.h>
#include <Utils/Id.h>

#include <QObject>

namespace Plugin {
namespace Flowbase {

class CNodeBase;

// Joins one output port of a node to one input port of another, optionally
// through a type converter. Held by its scene; on destruction the receiving
// port gets empty data.
class FLOWBASE_EXPORT CNodeConnection
    : public QObject
    , public Plugin::Hubrix::ISerializable
{
    Q_OBJECT
public:
    // A connection with only the given side set.
    CNodeConnection(ENodePortType side, CNodeBase& node, int portIndex);
    // A full connection.
    CNodeConnection(CNodeBase& nodeIn, int portIndexIn, CNodeBase& nodeOut, int portIndexOut,
                    TypeConverter converter = TypeConverter());
    ~CNodeConnection() override;

    QJsonObject save() const override;

    Core::CId id() const { return m_id; }

    CNodeBase* getNode(ENodePortType side) const;
    CNodeBase*& getNode(ENodePortType side);
    int getPortIndex(ENodePortType side) const;

    void setNodeToPort(CNodeBase& node, ENodePortType side, int portIndex);
    void clearNode(ENodePortType side);

    SNodeDataType dataType(ENodePortType side) const;
    QJsonObject getTypeJson(ENodePortType side) const;

    void setTypeConverter(TypeConverter converter);
    bool hasTypeConverter() const { return static_cast<bool>(m_converter); }

    void propagateData(CNodeDataPtr ptrNodeData) const;
    void propagateEmptyData() const;
    // Takes the connection out of the port tables of both nodes.
    void removeFromNodes() const;

Q_SIGNALS:
    void updated(CNodeConnection& conn);

private:
    Core::CId m_id;
    CNodeBase* m_outNode = nullptr;
    CNodeBase* m_inNode = nullptr;
    int m_outPortIndex = -1;
    int m_inPortIndex = -1;
    TypeConverter m_converter;
};

} // namespace Flowbase
} // namespace Plugin
