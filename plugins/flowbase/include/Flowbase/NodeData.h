#pragma once

#include "Flowbase/FlowbaseGlobal.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <utility>

namespace Plugin {
namespace Flowbase {

// Names a kind of node data. Two types are the same exactly when their ids
// are equal; the short name only labels models, captions and documents.
struct SNodeDataType
{
    QString id;
    QString name;
};

inline bool operator==(const SNodeDataType& a, const SNodeDataType& b) { return a.id == b.id; }
inline bool operator!=(const SNodeDataType& a, const SNodeDataType& b) { return a.id != b.id; }
inline bool operator<(const SNodeDataType& a, const SNodeDataType& b) { return a.id < b.id; }

// One immutable value travelling along an edge of the graph. Producers make
// a new object per update and never change it after handing it out, so any
// thread may read it without locking.
class FLOWBASE_EXPORT CNodeData
{
public:
    virtual ~CNodeData();
    virtual bool sameType(const CNodeData& other) const;
    virtual SNodeDataType type() const = 0;
};

// Node data always travel in a shared pointer; a null pointer is "no data".
using CNodeDataPtr = QSharedPointer<CNodeData>;

// Turns data of one type into data of another; may answer null.
using TypeConverter = std::function<CNodeDataPtr(CNodeDataPtr)>;
// (from, to), ordered by the ids.
using TypeConverterId = std::pair<SNodeDataType, SNodeDataType>;

} // namespace Flowbase
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Flowbase::CNodeDataPtr)
