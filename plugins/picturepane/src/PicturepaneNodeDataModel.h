#pragma once

#include "Picturepane/OverlayData.h"

#include <DeviceRoster/JsonData.h>
#include <Flowbase/NodeDataModel.h>
#include <Flowworks/Image.h>

namespace Plugin {
namespace Picturepane {
namespace Internal {

// The display node "PicturepaneWindow2D": the sink of a camera's graph. Each
// input becomes a signal carrying a copy of its value, which the image
// window of the node receives.
class CPicturepaneNodeDataModel : public Plugin::Flowbase::ANodeDataModel
{
    Q_OBJECT
public:
    CPicturepaneNodeDataModel();
    ~CPicturepaneNodeDataModel() override;

    QString caption() const override;
    QString name() const override;
    unsigned int nPorts(Plugin::Flowbase::ENodePortType side) const override;
    Plugin::Flowbase::SNodeDataType dataType(Plugin::Flowbase::ENodePortType side, int index) const override;
    void setInData(Plugin::Flowbase::CNodeDataPtr ptrNodeData, int index) override;
    Plugin::Flowbase::CNodeDataPtr outData(int index) override;
    bool isUnique() override;

Q_SIGNALS:
    void imageUpdated(Plugin::Flowworks::CImage image);
    void overlayUpdated(Plugin::Flowworks::COverlayData overlay);
    void statisticUpdated(Plugin::Flowworks::CJsonData statistic);

private:
    Plugin::Flowbase::CNodeDataPtr m_image;
    Plugin::Flowbase::CNodeDataPtr m_overlay;
    Plugin::Flowbase::CNodeDataPtr m_statistic;
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
