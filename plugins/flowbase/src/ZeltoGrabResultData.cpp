/*
 * Wraps a grab result pointer as node data, with a type id of its own that tells it from other
 * data on the ports.
 */
#include "Flowbase/ZeltoGrabResultData.h"

namespace Plugin {
namespace Flowbase {

CZeltoGrabResultData::CZeltoGrabResultData() = default;

CZeltoGrabResultData::CZeltoGrabResultData(const Zelto::CGrabResultPtr& grabResult) : m_grabResult(grabResult) {}

CZeltoGrabResultData::~CZeltoGrabResultData() = default;

SNodeDataType CZeltoGrabResultData::type() const
{
    return {QStringLiteral("zelto Grab Result"), QStringLiteral("ZGR")};
}

} // namespace Flowbase
} // namespace Plugin
