#pragma once

#include <Flowbase/NodeDataModel.h>

#include <QPointer>

namespace Plugin {
namespace Sharpness {

class SharpnessExtractor;

// The node "SharpnessExtractor": images in, the raw sharpness of each as
// JSON out. The measure runs on the extractor's own thread; results are
// stored and passed on in the model's thread.
class CSharpnessExtractorDataModel : public Plugin::Flowbase::ANodeDataModel
{
    Q_OBJECT
public:
    CSharpnessExtractorDataModel();
    ~CSharpnessExtractorDataModel() override;

    QString caption() const override;
    QString portCaption(Plugin::Flowbase::ENodePortType type, int index) const override;
    QString name() const override;
    unsigned int nPorts(Plugin::Flowbase::ENodePortType type) const override;
    Plugin::Flowbase::SNodeDataType dataType(Plugin::Flowbase::ENodePortType type, int index) const override;
    void setInData(Plugin::Flowbase::CNodeDataPtr data, int index) override;
    Plugin::Flowbase::CNodeDataPtr outData(int index) override;
    bool isUnique() override;

    SharpnessExtractor* extractor() const { return m_extractor.data(); }

Q_SIGNALS:
    void inDataUpdated(Plugin::Flowbase::CNodeDataPtr ptrNodeData);

private Q_SLOTS:
    void onNodeDataAvailable(Plugin::Flowbase::CNodeDataPtr ptrNodeData);

private:
    QPointer<SharpnessExtractor> m_extractor;
    Plugin::Flowbase::CNodeDataPtr m_latest;
};

} // namespace Sharpness
} // namespace Plugin
