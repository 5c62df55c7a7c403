#pragma once

#include <Flowbase/NodeDataModel.h>

#include <QPointer>

namespace Plugin {
namespace Sharpness {

// The node "Sharpness" at the end of a camera's sharpness chain: hands
// every JSON result to its proxy, which the indicator's window listens to.
class CSharpnessDataModel : public Plugin::Flowbase::ANodeDataModel
{
    Q_OBJECT
public:
    CSharpnessDataModel();
    ~CSharpnessDataModel() override;

    QString caption() const override;
    QString portCaption(Plugin::Flowbase::ENodePortType type, int index) const override;
    QString name() const override;
    unsigned int nPorts(Plugin::Flowbase::ENodePortType type) const override;
    Plugin::Flowbase::SNodeDataType dataType(Plugin::Flowbase::ENodePortType type, int index) const override;
    void setInData(Plugin::Flowbase::CNodeDataPtr data, int index) override;
    Plugin::Flowbase::CNodeDataPtr outData(int index) override;
    bool isUnique() override;

    Plugin::Flowbase::CNodeDataFlowProxy* proxy() const { return m_proxy.data(); }

private:
    QPointer<Plugin::Flowbase::CNodeDataFlowProxy> m_proxy;
};

} // namespace Sharpness
} // namespace Plugin
