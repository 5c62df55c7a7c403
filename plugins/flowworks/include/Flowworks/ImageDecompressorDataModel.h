#pragma once

#include "Flowworks/FlowworksGlobal.h"

#include <Flowbase/NodeDataModel.h>
#include <Zelto/ZeltoImage.h>

#include <QMutex>
#include <QSharedPointer>
#include <QWaitCondition>

#include <memory>
#include <thread>
#include <vector>

namespace Tunables {
class CTunables;
}
namespace Zelto {
class CImageDecompressor;
}
namespace Plugin {
namespace DeviceRoster {
class IDeviceParameterService;
class IImageDecompressorService;
} // namespace DeviceRoster
namespace Flowworks {

class CImage;
namespace Internal {
class CRepeatedNotice;
}

// The node "ImageDecompressor": grab results in, images out. Compressed
// frames are decompressed, others pass without copying, failed grabs are
// dropped or (with "showFailedBuffers") shown with what their buffer holds.
class FLOWWORKS_EXPORT CImageDecompressorDataModel : public Plugin::Flowbase::ANodeDataModel
{
    Q_OBJECT
    Q_PROPERTY(
        bool showFailedBuffers READ getShowFailedBuffers WRITE setShowFailedBuffers NOTIFY showFailedBuffersChanged)
public:
    CImageDecompressorDataModel();
    ~CImageDecompressorDataModel() override;

    QString caption() const override;
    QString portCaption(Plugin::Flowbase::ENodePortType side, int index) const override;
    QString name() const override;
    unsigned int nPorts(Plugin::Flowbase::ENodePortType side) const override;
    Plugin::Flowbase::SNodeDataType dataType(Plugin::Flowbase::ENodePortType side, int index) const override;
    bool isUnique() override;
    void setInData(Plugin::Flowbase::CNodeDataPtr ptrNodeData, int index) override;
    Plugin::Flowbase::CNodeDataPtr outData(int index) override;

    void injectImageDecompressorService(QSharedPointer<Plugin::DeviceRoster::IImageDecompressorService> service);
    void injectParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service);
    bool getShowFailedBuffers() const;

public Q_SLOTS:
    void initTunables();
    void setShowFailedBuffers(bool allowCorruptImages);

Q_SIGNALS:
    void showFailedBuffersChanged(bool showFailedBuffers);

private:
    enum EState
    {
        NotStarted = 0,
        Running = 1,
        StopRequested = 2
    };
    struct SWork;
    void decompressionThread();
    bool process(const Plugin::Flowbase::CNodeDataPtr& frame, const SWork& work, CImage& result);
    Zelto::CZeltoImage& reusableImage();

    Plugin::Flowbase::CNodeDataPtr m_pending;
    Plugin::Flowbase::CNodeDataPtr m_lastOutput;
    mutable QMutex m_lock;
    QWaitCondition m_wakeUp;
    std::shared_ptr<std::thread> m_worker;
    int m_state = NotStarted;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Plugin::DeviceRoster::IImageDecompressorService> m_decompressorService;
    bool m_showFailedBuffers = true;
    QSharedPointer<Tunables::CTunables> m_tunables;
    QMetaObject::Connection m_infoConnection;
    // Images that compressed frames are decompressed into (worker thread
    // only); one that nobody holds takes the next frame.
    std::vector<Zelto::CZeltoImage> m_decompressed;
    // Frames a camera sent without an image because it could not compress
    // them within its ratio (worker thread only).
    std::unique_ptr<Internal::CRepeatedNotice> m_overflows;
};

} // namespace Flowworks
} // namespace Plugin
