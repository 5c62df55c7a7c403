/*
 * Two data objects count as the same type when their type ids are equal.
 */
#include "Flowbase/NodeData.h"

namespace Plugin {
namespace Flowbase {

CNodeData::~CNodeData() = default;

bool CNodeData::sameType(const CNodeData& other) const { return type().id == other.type().id; }

} // namespace Flowbase
} // namespace Plugin
