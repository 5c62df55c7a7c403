/*
 * Declares a graph node built around a CImageConverter, which runs on a thread of its own. The
 * signal inDataUpdated takes the same argument as the converter's slot setNodeData, and the slot
 * onNodeDataAvailable the same as its signal nodeDataAvailable, so frames can pass both ways by
 * signal and slot. One node data pointer, m_lastOutput, is held between calls.
 */
#pragma once

#include "Flowworks/FlowworksGlobal.h"

#include <Flowbase/NodeDataModel.h>

#include <QSharedPointer>

namespace Plugin {
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Flowworks {

class CImageConverter;

// The node "ImageConverter": every image in, its display image out.
class FLOWWORKS_EXPORT CImageConverterDataModel : public Plugin::Flowbase::ANodeDataModel
{
    Q_OBJECT
public:
    CImageConverterDataModel();
    ~CImageConverterDataModel() override;

    QString caption() const override;
    QString portCaption(Plugin::Flowbase::ENodePortType side, int index) const override;
    QString name() const override;
    unsigned int nPorts(Plugin::Flowbase::ENodePortType side) const override;
    Plugin::Flowbase::SNodeDataType dataType(Plugin::Flowbase::ENodePortType side, int index) const override;
    bool isUnique() override;
    void setInData(Plugin::Flowbase::CNodeDataPtr ptrNodeData, int index) override;
    Plugin::Flowbase::CNodeDataPtr outData(int index) override;

    void injectParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service);
    // Gives out the bare pointer, which starts as null; the caller must not use it beyond the
    // converter's life.
    CImageConverter* converter() const { return m_converter; }

Q_SIGNALS:
    void inDataUpdated(Plugin::Flowbase::CNodeDataPtr ptrNodeData);

public Q_SLOTS:
    void onNodeDataAvailable(Plugin::Flowbase::CNodeDataPtr ptrNodeData);

private:
    CImageConverter* m_converter = nullptr;
    Plugin::Flowbase::CNodeDataPtr m_lastOutput;
};

} // namespace Flowworks
} // namespace Plugin
