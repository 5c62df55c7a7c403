/*
 * Graph sink that takes JSON data on its one input and re-emits it through a proxy object, so
 * listeners connect to the proxy and not to the node. setInData drops null data and data of
 * another type with a debug message, so the proxy passes on nothing but JSON.
 */
#include "sharpnessdatamodel.h"

#include <DeviceRoster/JsonData.h>
#include <Diarist/Logging.h>

namespace Plugin {
namespace Sharpness {

using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowbase::ENodePortType;

CSharpnessDataModel::CSharpnessDataModel()
{
    setNodeKind(Plugin::Flowbase::ENodeKind::Sink);
    // Qt finds argument types by name for string-based queued calls, so the type is registered
    // under two spellings.
    qRegisterMetaType<CNodeDataPtr>("CNodeDataPtr");
    qRegisterMetaType<CNodeDataPtr>("Flowbase::CNodeDataPtr");
    m_proxy = new Plugin::Flowbase::CNodeDataFlowProxy(this);
}

CSharpnessDataModel::~CSharpnessDataModel() = default;

QString CSharpnessDataModel::caption() const { return QStringLiteral("Sharpness"); }

QString CSharpnessDataModel::portCaption(ENodePortType, int) const { return QStringLiteral("Json"); }

QString CSharpnessDataModel::name() const { return QStringLiteral("Sharpness"); }

unsigned int CSharpnessDataModel::nPorts(ENodePortType type) const { return type == ENodePortType::In ? 1 : 0; }

Plugin::Flowbase::SNodeDataType CSharpnessDataModel::dataType(ENodePortType, int) const
{
    return Plugin::Flowworks::CJsonData().type();
}

void CSharpnessDataModel::setInData(CNodeDataPtr data, int)
{
    if (!data) {
        Core::Logging::logDebug(QStringLiteral("InData was null."), QStringLiteral("default"));
        return;
    }
    if (!data.dynamicCast<Plugin::Flowworks::CJsonData>()) {
        Core::Logging::logDebug(QStringLiteral("InData was no CJsonData."));
        return;
    }
    // The QPointer reads as null once the proxy has been destroyed; data arriving then is dropped.
    if (m_proxy)
        emit m_proxy->newDataAvailable(data);
}

CNodeDataPtr CSharpnessDataModel::outData(int) { return CNodeDataPtr(); }

bool CSharpnessDataModel::isUnique() { return false; }

} // namespace Sharpness
} // namespace Plugin
