/*
 * Gives node models their default answers, such as visible captions, many connections per output
 * and a valid state, and saves their identity as JSON. Models with an id of their own build on
 * these defaults. Sources and sinks also keep the latest data handed to them, but only a source
 * announces it.
 */
#include "Flowbase/NodeDataModel.h"

namespace Plugin {
namespace Flowbase {

CNodeDataModel::CNodeDataModel() = default;
CNodeDataModel::~CNodeDataModel() = default;

bool CNodeDataModel::captionVisible() const { return true; }
QString CNodeDataModel::portCaption(ENodePortType, int) const { return QString(); }
bool CNodeDataModel::portCaptionVisible(ENodePortType, int) const { return false; }

QJsonObject CNodeDataModel::save() const
{
    QJsonObject json;
    json.insert(QStringLiteral("name"), name());
    return json;
}

ENodeConnectionPolicy CNodeDataModel::portOutConnectionPolicy(int) const { return ENodeConnectionPolicy::Many; }
ENodeValidationState CNodeDataModel::validationState() const { return ENodeValidationState::Valid; }
QString CNodeDataModel::validationMessage() const { return QString(); }

// Setting the pointer already held emits nothing, so infoInjected marks a real change.
void CNodeDataModel::setInfo(const Plugin::Hubrix::InfoPtr& info)
{
    if (info == m_info)
        return;
    m_info = info;
    emit infoInjected(m_info);
}

ANodeDataModel::ANodeDataModel()
    : m_uniqueName(QString::fromLatin1(Constants::FLOWBASE_NO_UNIQUE_NAME)), m_id(Core::CId::createId())
{}

ANodeDataModel::~ANodeDataModel() = default;

QJsonObject ANodeDataModel::save() const
{
    QJsonObject json;
    json.insert(QStringLiteral("name"), name());
    // isUnique() is not const in the model interface; saving does not change the model.
    json.insert(QStringLiteral("is_unique"), const_cast<ANodeDataModel*>(this)->isUnique());
    // The placeholder means that no unique name was set, so the key is left out.
    if (m_uniqueName != QLatin1String(Constants::FLOWBASE_NO_UNIQUE_NAME))
        json.insert(QStringLiteral("unique_name"), m_uniqueName);
    return json;
}

// The port index is ignored: each output port yields the same data.
CNodeDataPtr ASourceNodeDataModel::outData(int) { return m_ptrLatestData; }

void ASourceNodeDataModel::onNewDataAvailable(CNodeDataPtr ptrNodeData)
{
    // Stored before the signal, so that a slot calling outData gets the new data.
    m_ptrLatestData = std::move(ptrNodeData);
    emit dataUpdated(0);
}

void ASinkNodeDataModel::onNewDataAvailable(CNodeDataPtr ptrNodeData) { m_ptrLatestData = std::move(ptrNodeData); }

} // namespace Flowbase
} // namespace Plugin
