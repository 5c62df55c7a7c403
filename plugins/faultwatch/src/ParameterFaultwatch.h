#pragma once

#include <Faultguide/Problem.h>
#include <Tunables/ITunables.h>
#include <Tunables/ParameterData.h>

#include <QObject>

namespace Plugin {
namespace Faultwatch {
namespace Internal {

// The relation between the parameter's value (left) and the threshold under
// which the problem is present.
enum class EEvaluationType : qint32
{
    NotEqual = 0,
    Equal = 1,
    Greater = 2,
    Less = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5
};

// Watches one parameter of an opened camera and tells after every
// comparison whether its problem is present (problemDetected) or not
// (problemSolved). It keeps no memory of the last result.
class AAutomatedParameterFaultwatch : public QObject
{
    Q_OBJECT
public:
    AAutomatedParameterFaultwatch(QSharedPointer<Tunables::IParameter> parameter, EEvaluationType evaluationType,
                                  const Plugin::Faultguide::Problem& problem, QObject* parent);

    // Evaluates the current value at once; nothing for a parameter the
    // camera lacks.
    virtual void initialEvaluation();

    // The problem this detector reports (for tests and diagnostics).
    const Plugin::Faultguide::Problem& problem() const { return m_problem; }

Q_SIGNALS:
    void problemDetected(const Plugin::Faultguide::Problem& problem);
    void problemSolved(const Plugin::Faultguide::Problem& problem);

protected Q_SLOTS:
    virtual void evaluateParameter(QSharedPointer<const Tunables::ParameterData> data) = 0;

protected:
    QSharedPointer<Tunables::IParameter> m_parameter;
    EEvaluationType m_evaluationType;
    Plugin::Faultguide::Problem m_problem;
};

class CAutomatedIntegerParameterFaultwatch : public AAutomatedParameterFaultwatch
{
    Q_OBJECT
public:
    CAutomatedIntegerParameterFaultwatch(QSharedPointer<Tunables::IIntegerParameter> parameter, qint64 threshold,
                                         EEvaluationType evaluationType, const Plugin::Faultguide::Problem& problem,
                                         QObject* parent);

public Q_SLOTS:
    void evaluateParameter(QSharedPointer<const Tunables::ParameterData> data) override;

private:
    qint64 m_threshold;
};

} // namespace Internal
} // namespace Faultwatch
} // namespace Plugin
