/*
 * Connects a node of the flow graph to the converter thread it owns. Input on port 0 goes by
 * signal to the converter, which works on its own thread and signals each finished image back. Qt
 * queues that signal to the model's thread, so the last output is written there without a lock and
 * then announced with dataUpdated.
 */
#include "Flowworks/ImageConverterDataModel.h"

#include "Flowworks/Image.h"
#include "Flowworks/ImageConverter.h"

#include <DeviceRoster/Services.h>

namespace Plugin {
namespace Flowworks {

using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;

CImageConverterDataModel::CImageConverterDataModel() : m_converter(new CImageConverter)
{
    setNodeKind(Plugin::Flowbase::ENodeKind::Processor);
    // Arguments of queued signals need a registered metatype, and the type is spelled in two ways.
    qRegisterMetaType<CNodeDataPtr>("CNodeDataPtr");
    qRegisterMetaType<CNodeDataPtr>("Flowbase::CNodeDataPtr");
    connect(this, &CImageConverterDataModel::inDataUpdated, m_converter, &CImageConverter::setNodeData);
    connect(m_converter, &CImageConverter::nodeDataAvailable, this, &CImageConverterDataModel::onNodeDataAvailable);
    // setInfo only stores the info, so it has to arrive before injectParameterService for the
    // converter's parameters to be attached.
    connect(this, &CImageConverterDataModel::infoInjected, m_converter, &CImageConverter::setInfo);
}

CImageConverterDataModel::~CImageConverterDataModel()
{
    // Ends the conversion thread before its object is deleted.
    m_converter->shutDown();
    delete m_converter;
}

QString CImageConverterDataModel::caption() const { return QStringLiteral("Image Converter"); }

QString CImageConverterDataModel::portCaption(ENodePortType, int) const { return QStringLiteral("Image"); }

QString CImageConverterDataModel::name() const { return QStringLiteral("ImageConverter"); }

unsigned int CImageConverterDataModel::nPorts(ENodePortType side) const
{
    return side == ENodePortType::In || side == ENodePortType::Out ? 1 : 0;
}

Plugin::Flowbase::SNodeDataType CImageConverterDataModel::dataType(ENodePortType, int) const
{
    return CImageData().type();
}

bool CImageConverterDataModel::isUnique() { return false; }

void CImageConverterDataModel::setInData(CNodeDataPtr ptrNodeData, int index)
{
    if (index == 0)
        emit inDataUpdated(ptrNodeData);
}

CNodeDataPtr CImageConverterDataModel::outData(int index) { return index == 0 ? m_lastOutput : CNodeDataPtr(); }

void CImageConverterDataModel::injectParameterService(
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service)
{
    m_converter->injectParameterService(service);
}

void CImageConverterDataModel::onNodeDataAvailable(CNodeDataPtr ptrNodeData)
{
    // Stored before the signal, so that a receiver calling outData(0) gets the new image.
    m_lastOutput = ptrNodeData;
    emit dataUpdated(0);
}

} // namespace Flowworks
} // namespace Plugin
