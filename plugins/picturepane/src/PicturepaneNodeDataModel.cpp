/*
 * Passes data that reaches a display node on to its image window. The graph delivers each value
 * through setInData() with a port index: 0 for the image, 1 for the JSON statistics, 2 for the
 * overlays. The value is stored first, then sent out as a signal if it has the port's type.
 */
#include "PicturepaneNodeDataModel.h"

#include "Picturepane/PicturepaneConstants.h"

namespace Plugin {
namespace Picturepane {
namespace Internal {

using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;
using Plugin::Flowworks::CImageData;
using Plugin::Flowworks::CJsonData;
using Plugin::Flowworks::COverlayData;

CPicturepaneNodeDataModel::CPicturepaneNodeDataModel() { setNodeKind(Plugin::Flowbase::ENodeKind::Sink); }

CPicturepaneNodeDataModel::~CPicturepaneNodeDataModel() = default;

QString CPicturepaneNodeDataModel::caption() const
{
    return QString::fromLatin1(Constants::CPICTUREPANE_NODEDATAMODEL_CAPTION);
}

QString CPicturepaneNodeDataModel::name() const
{
    return QString::fromLatin1(Constants::CPICTUREPANE_NODEDATAMODEL_NAME);
}

unsigned int CPicturepaneNodeDataModel::nPorts(ENodePortType side) const { return side == ENodePortType::In ? 3 : 0; }

// The side is ignored; a temporary object of the port's class supplies its type.
Plugin::Flowbase::SNodeDataType CPicturepaneNodeDataModel::dataType(ENodePortType, int index) const
{
    switch (index) {
    case 0:
        return CImageData().type();
    case 1:
        return CJsonData().type();
    case 2:
        return COverlayData().type();
    default:
        return {};
    }
}

void CPicturepaneNodeDataModel::setInData(CNodeDataPtr ptrNodeData, int index)
{
    if (index == 0) {
        m_image = ptrNodeData;
        // Null or data of another type casts to null: it replaces the stored value but emits
        // nothing.
        if (const auto image = ptrNodeData.dynamicCast<CImageData>())
            emit imageUpdated(image->image());
    } else if (index == 1) {
        m_statistic = ptrNodeData;
        if (const auto statistic = ptrNodeData.dynamicCast<CJsonData>())
            emit statisticUpdated(*statistic);
    } else {
        m_overlay = ptrNodeData;
        // A null overlay is sent on as an empty list, so rectangles drawn earlier can be cleared.
        if (!ptrNodeData)
            emit overlayUpdated(COverlayData());
        else if (const auto overlay = ptrNodeData.dynamicCast<COverlayData>())
            emit overlayUpdated(*overlay);
    }
}

// Hands back the last image input, though nPorts() reports no output port.
CNodeDataPtr CPicturepaneNodeDataModel::outData(int) { return m_image; }

bool CPicturepaneNodeDataModel::isUnique() { return false; }

} // namespace Internal

} // namespace Picturepane

namespace Flowworks {

COverlayData::~COverlayData() = default;

Plugin::Flowbase::SNodeDataType COverlayData::type() const { return {QStringLiteral("Overlays"), QStringLiteral("O")}; }

} // namespace Flowworks
} // namespace Plugin
