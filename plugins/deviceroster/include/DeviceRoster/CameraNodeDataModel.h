#pragma once

#include "DeviceRoster/Device.h"
#include "DeviceRoster/JsonData.h"

#include <Flowbase/NodeDataModel.h>
#include <Flowbase/ZeltoGrabResultData.h>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// The source node of a camera's scene: output 0 carries its grab results,
// output 1 its grab statistics as JSON. Only updates of the camera described
// by the node's injected info are taken.
class DEVICEROSTER_EXPORT CCameraNodeDataModel : public Plugin::Flowbase::ANodeDataModel
{
    Q_OBJECT
public:
    CCameraNodeDataModel();
    ~CCameraNodeDataModel() override;

    void setCaption(const QString& caption);

    QString caption() const override;
    QString portCaption(Plugin::Flowbase::ENodePortType side, int index) const override;
    QString name() const override;
    unsigned int nPorts(Plugin::Flowbase::ENodePortType side) const override;
    Plugin::Flowbase::SNodeDataType dataType(Plugin::Flowbase::ENodePortType side, int index) const override;
    void setInData(Plugin::Flowbase::CNodeDataPtr ptrNodeData, int index) override;
    Plugin::Flowbase::CNodeDataPtr outData(int index) override;
    bool isUnique() override;

public Q_SLOTS:
    void onCameraImageGrabbed(Plugin::DeviceRoster::CameraInfoPtr cameraInfo, const Zelto::CGrabResultPtr& grabResult);
    void onCameraStatisticUpdated(Plugin::DeviceRoster::CameraInfoPtr cameraInfo, qint64 imagesGrabbedCount,
                                  qint64 imagesFailedCount, double fps, uint64_t bps,
                                  CCompressionStatistic compressionStatistic);

private:
    bool isOwnCamera(const CameraInfoPtr& cameraInfo) const;

    QString m_caption;
    QSharedPointer<Plugin::Flowbase::CZeltoGrabResultData> m_ptrGrabResult;
    QSharedPointer<Plugin::Flowworks::CJsonData> m_ptrStatistics;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
