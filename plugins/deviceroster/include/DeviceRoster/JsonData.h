#pragma once

#include "DeviceRoster/DeviceRosterGlobal.h"

#include <Flowbase/NodeData.h>

#include <QJsonObject>

namespace Plugin {
namespace Flowworks {

// Node data carrying a JSON object, never changed after construction.
class DEVICEROSTER_EXPORT CJsonData : public Plugin::Flowbase::CNodeData
{
public:
    CJsonData() = default;
    explicit CJsonData(const QJsonObject& object) : m_object(object) {}
    ~CJsonData() override;

    Plugin::Flowbase::SNodeDataType type() const override;
    const QJsonObject& jsonObject() const { return m_object; }

private:
    QJsonObject m_object;
};

} // namespace Flowworks
} // namespace Plugin
