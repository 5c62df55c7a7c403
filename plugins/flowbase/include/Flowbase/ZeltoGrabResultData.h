#pragma once

#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeData.h"

#include <Zelto/GrabResult.h>

namespace Plugin {
namespace Flowbase {

// One grabbed frame of the camera SDK. Holding the handle keeps the SDK's
// image buffer alive.
class FLOWBASE_EXPORT CZeltoGrabResultData : public CNodeData
{
public:
    CZeltoGrabResultData();
    explicit CZeltoGrabResultData(const Zelto::CGrabResultPtr& grabResult);
    ~CZeltoGrabResultData() override;

    SNodeDataType type() const override;
    const Zelto::CGrabResultPtr& grabResult() const { return m_grabResult; }

private:
    Zelto::CGrabResultPtr m_grabResult;
};

} // namespace Flowbase
} // namespace Plugin
