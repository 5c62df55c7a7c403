#pragma once

#include "Flowbase/Decoupler.h"
#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeDataModel.h"

#include <QTimer>

namespace Plugin {
namespace Flowbase {

// A node that passes data of one type on unchanged, at most framesPerSecond
// times per second and always the newest, through a CDecoupler thread.
class FLOWBASE_EXPORT CNodeDecouplerDataModelBase : public ANodeDataModel
{
    Q_OBJECT
    Q_PROPERTY(double framesPerSecond READ framesPerSecond WRITE setFramesPerSecond NOTIFY framesPerSecondChanged)
public:
    CNodeDecouplerDataModelBase();
    ~CNodeDecouplerDataModelBase() override;

    QString caption() const override;
    QString portCaption(ENodePortType side, int index) const override;
    QString name() const override;
    QJsonObject save() const override;
    unsigned int nPorts(ENodePortType side) const override;
    void setInData(CNodeDataPtr ptrNodeData, int index) override;
    CNodeDataPtr outData(int index) override;
    bool isUnique() override;
    void restore(const QJsonObject& json) override;
    // The short name of the data type passed on.
    virtual QString nameDataType() const = 0;

    double framesPerSecond() const { return m_framesPerSecond; }
    // Rates that are not finite and positive, or slower than one frame in
    // 2^31-1 ms, are refused (the rate stays).
    void setFramesPerSecond(double framesPerSecond);
    // The tick interval in milliseconds.
    int tickInterval() const;

    // Test seam: stops the tick timer for good, so that a test steps the
    // ticks itself with stepTick() and no wall clock decides what passes.
    void stopTickTimer();
    void stepTick();

Q_SIGNALS:
    void inDataUpdated(CNodeDataPtr ptrNodeData);
    void framesPerSecondChanged(double framesPerSecond);

private Q_SLOTS:
    void onNodeDataAvailable(CNodeDataPtr ptrNodeData);

private:
    CDecoupler* m_decoupler = nullptr;
    QTimer* m_tickTimer = nullptr;
    double m_framesPerSecond = 25.0;
    CNodeDataPtr m_ptrLatestData;
};

// The decoupler for node data class T (default-constructible).
template <typename T>
class CGenericNodeDecouplerDataModel : public CNodeDecouplerDataModelBase
{
public:
    SNodeDataType dataType(ENodePortType, int) const override { return T().type(); }
    QString nameDataType() const override { return T().type().name; }
};

} // namespace Flowbase
} // namespace Plugin
