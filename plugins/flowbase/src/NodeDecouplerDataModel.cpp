/*
 * Passes data from one input to one output at a limited frame rate. Incoming data goes by signal
 * to a decoupler object, which a repeating timer ticks; what the decoupler releases is stored and
 * announced on port 0. The rate is saved with the model, and each change of it also resets the
 * timer interval.
 */
#include "Flowbase/NodeDecouplerDataModel.h"

#include "WorkGuard.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Plugin {
namespace Flowbase {

namespace {
// The fraction is cut off: 25 frames per second give 40 ms, 30 give 33 ms, and 2000 would give 0
// but are raised to 1 ms. The rate must be above zero and must have passed the range check in
// setFramesPerSecond, or the cast to int could overflow.
int intervalFor(double framesPerSecond)
{
    // At least 1 ms: a zero interval would make the timer fire continuously.
    return std::max(1, static_cast<int>(1000.0 / framesPerSecond));
}
} // namespace

CNodeDecouplerDataModelBase::CNodeDecouplerDataModelBase()
{
    Internal::registerMetaTypes();
    m_decoupler = new CDecoupler();
    m_tickTimer = new QTimer(this);
    // The rate is a promise to the consumer; a coarse timer drifts by up to 5 %.
    m_tickTimer->setTimerType(Qt::PreciseTimer);
    setNodeKind(ENodeKind::Processor);
    m_decoupler->enableThrottle(true);
    m_framesPerSecond = 25.0;
    m_tickTimer->setInterval(intervalFor(m_framesPerSecond));
    m_tickTimer->start();
    connect(m_tickTimer, &QTimer::timeout, m_decoupler, &CDecoupler::throttleTimerTick);
    connect(this, &CNodeDecouplerDataModelBase::inDataUpdated, m_decoupler, &CDecoupler::setNodeData);
    connect(m_decoupler, &CDecoupler::nodeDataAvailable, this, &CNodeDecouplerDataModelBase::onNodeDataAvailable);
}

CNodeDecouplerDataModelBase::~CNodeDecouplerDataModelBase()
{
    m_tickTimer->stop();
    // The decoupler is created without a parent, so it is deleted by hand; the timer is a child of
    // this object and goes with it.
    delete m_decoupler;
    m_decoupler = nullptr;
    m_ptrLatestData.reset();
}

QString CNodeDecouplerDataModelBase::caption() const { return QStringLiteral("Decoupler for ") + nameDataType(); }

QString CNodeDecouplerDataModelBase::portCaption(ENodePortType, int) const { return nameDataType(); }

QString CNodeDecouplerDataModelBase::name() const { return QStringLiteral("Decoupler") + nameDataType(); }

QJsonObject CNodeDecouplerDataModelBase::save() const
{
    // The base class writes the name and uniqueness; the rate goes into a nested object, where
    // restore looks for it.
    QJsonObject json = ANodeDataModel::save();
    QJsonObject property;
    property.insert(QStringLiteral("frames_per_second"), m_framesPerSecond);
    json.insert(QStringLiteral("property"), property);
    return json;
}

unsigned int CNodeDecouplerDataModelBase::nPorts(ENodePortType side) const
{
    return (side == ENodePortType::In || side == ENodePortType::Out) ? 1u : 0u;
}

void CNodeDecouplerDataModelBase::setInData(CNodeDataPtr ptrNodeData, int index)
{
    // Data for another index is dropped without a signal.
    if (index == 0)
        emit inDataUpdated(std::move(ptrNodeData));
}

CNodeDataPtr CNodeDecouplerDataModelBase::outData(int index) { return index == 0 ? m_ptrLatestData : CNodeDataPtr(); }

bool CNodeDecouplerDataModelBase::isUnique() { return false; }

void CNodeDecouplerDataModelBase::restore(const QJsonObject& json)
{
    const QJsonObject property = json.value(QStringLiteral("property")).toObject();
    // Without a stored rate the current one stays. A stored value that is no number becomes 0.0,
    // which setFramesPerSecond refuses, so the current rate stays then too.
    if (json.contains(QStringLiteral("property")) && property.contains(QStringLiteral("frames_per_second")))
        setFramesPerSecond(property.value(QStringLiteral("frames_per_second")).toDouble(0.0));
}

// A refused rate leaves both the stored value and the timer as they were, and an unchanged rate
// emits no signal.
void CNodeDecouplerDataModelBase::setFramesPerSecond(double framesPerSecond)
{
    // The tick interval is whole milliseconds in an int: a slower rate
    // cannot be timed.
    if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0.0
        || 1000.0 / framesPerSecond > static_cast<double>(std::numeric_limits<int>::max())) {
        qWarning("Decoupler: refusing a rate of %g frames per second; keeping %g", framesPerSecond, m_framesPerSecond);
        return;
    }
    if (framesPerSecond == m_framesPerSecond)
        return;
    m_framesPerSecond = framesPerSecond;
    m_tickTimer->setInterval(intervalFor(framesPerSecond));
    emit framesPerSecondChanged(framesPerSecond);
}

int CNodeDecouplerDataModelBase::tickInterval() const { return m_tickTimer->interval(); }

void CNodeDecouplerDataModelBase::stopTickTimer() { m_tickTimer->stop(); }

// Does by hand what a timeout does, so data can be stepped through after stopTickTimer.
void CNodeDecouplerDataModelBase::stepTick() { m_decoupler->throttleTimerTick(); }

void CNodeDecouplerDataModelBase::onNodeDataAvailable(CNodeDataPtr ptrNodeData)
{
    // The data must be in place before dataUpdated, since outData hands out this pointer.
    m_ptrLatestData = std::move(ptrNodeData);
    emit dataUpdated(0);
}

} // namespace Flowbase
} // namespace Plugin
