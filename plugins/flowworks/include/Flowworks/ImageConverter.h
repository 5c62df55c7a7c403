#pragma once

#include "Flowworks/FlowworksGlobal.h"
#include "Flowworks/Image.h"

#include <Flowbase/NodeData.h>
#include <Hubrix/IInfo.h>

#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace Zelto {
class CImageFormatConverter;
}
namespace Tunables {
class CTunables;
}
namespace Plugin {
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Flowworks {

// The node-map name of the converter's parameters in a camera's collection.
const char IMAGECONVERTER_PARAMETER_PATH[] = "@ImageFormatConverter";

// Converts images into display images (Mono8 or BGRA, rows padded to four
// bytes) on its own thread, always the newest input only.
class FLOWWORKS_EXPORT CImageConverter : public QThread
{
    Q_OBJECT
public:
    CImageConverter();
    ~CImageConverter() override;

    void injectParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service);
    void attachNodeMap();
    bool isAttached() const { return m_attached; }

public Q_SLOTS:
    void setNodeData(Plugin::Flowbase::CNodeDataPtr ptrNodeData);
    void shutDown();
    void setInfo(const Plugin::Hubrix::InfoPtr& ptrInfo);

Q_SIGNALS:
    void nodeDataAvailable(Plugin::Flowbase::CNodeDataPtr ptrNodeData);

protected:
    void run() override;

private:
    void convert(const Plugin::Flowbase::CNodeDataPtr& input);
    CImage& outputBuffer(int format, const Zelto::CZeltoImage& source);
    bool showsAsItIs(const Zelto::CZeltoImage& source) const;

    Plugin::Flowbase::CNodeDataPtr m_pending;
    std::unique_ptr<Zelto::CImageFormatConverter> m_converter;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    Plugin::Hubrix::InfoPtr m_info;
    QSharedPointer<Tunables::CTunables> m_tunables;
    QMutex m_lock;
    QWaitCondition m_wakeUp;
    bool m_stopRequested = false;
    bool m_busy = false;
    bool m_attached = false;
    // Display buffers of earlier frames; one that nobody shares any longer
    // takes the next frame (worker thread only).
    QList<CImage> m_buffers;
};

} // namespace Flowworks
} // namespace Plugin
