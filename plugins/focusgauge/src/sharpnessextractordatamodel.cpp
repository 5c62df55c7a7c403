/*
 * Graph node that hands incoming data to a SharpnessExtractor and publishes what comes back.
 * setInData just emits a signal and returns no result; the answer arrives through
 * onNodeDataAvailable, which stores it and announces port 0, and outData serves the stored value
 * until the next one replaces it.
 */
#include "sharpnessextractordatamodel.h"

#include "SharpnessExtractor.h"

#include <DeviceRoster/JsonData.h>
#include <Flowworks/Image.h>

namespace Plugin {
namespace Sharpness {

using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;

CSharpnessExtractorDataModel::CSharpnessExtractorDataModel()
{
    setNodeKind(Plugin::Flowbase::ENodeKind::Processor);
    qRegisterMetaType<CNodeDataPtr>("CNodeDataPtr");
    qRegisterMetaType<CNodeDataPtr>("Flowbase::CNodeDataPtr");
    m_extractor = new SharpnessExtractor(nullptr);
    connect(this, &CSharpnessExtractorDataModel::inDataUpdated, m_extractor.data(), &SharpnessExtractor::setNodeData);
    connect(m_extractor.data(), &SharpnessExtractor::nodeDataAvailable, this,
            &CSharpnessExtractorDataModel::onNodeDataAvailable);
    // Camera info given to the node goes on to the extractor, which tags its results with the
    // serial number.
    connect(this, &CSharpnessExtractorDataModel::infoInjected, m_extractor.data(),
            &SharpnessExtractor::injectCameraInfo);
}

CSharpnessExtractorDataModel::~CSharpnessExtractorDataModel()
{
    // The extractor has no parent, so the node deletes it. shutDown comes first so that its worker
    // is not running when the object goes.
    if (m_extractor) {
        m_extractor->shutDown();
        delete m_extractor.data();
    }
}

QString CSharpnessExtractorDataModel::caption() const { return QStringLiteral("Sharpness Extractor"); }

QString CSharpnessExtractorDataModel::portCaption(ENodePortType type, int) const
{
    return type == ENodePortType::In ? QStringLiteral("Image") : QStringLiteral("Json");
}

QString CSharpnessExtractorDataModel::name() const { return QStringLiteral("SharpnessExtractor"); }

unsigned int CSharpnessExtractorDataModel::nPorts(ENodePortType) const { return 1; }

Plugin::Flowbase::SNodeDataType CSharpnessExtractorDataModel::dataType(ENodePortType type, int) const
{
    if (type == ENodePortType::In)
        return Plugin::Flowworks::CImageData().type();
    return Plugin::Flowworks::CJsonData().type();
}

void CSharpnessExtractorDataModel::setInData(CNodeDataPtr data, int) { emit inDataUpdated(data); }

CNodeDataPtr CSharpnessExtractorDataModel::outData(int index) { return index == 0 ? m_latest : CNodeDataPtr(); }

bool CSharpnessExtractorDataModel::isUnique() { return false; }

void CSharpnessExtractorDataModel::onNodeDataAvailable(CNodeDataPtr ptrNodeData)
{
    // Stored before the signal, because a receiver of dataUpdated may call outData at once.
    m_latest = ptrNodeData;
    emit dataUpdated(0);
}

} // namespace Sharpness
} // namespace Plugin
