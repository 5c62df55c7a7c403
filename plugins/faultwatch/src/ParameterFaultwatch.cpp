/*
 * Compares a camera parameter with a fixed threshold and emits the verdict as a signal. The base
 * class holds the parameter, the relation and the problem; the integer class adds the threshold
 * and the comparison. Evaluation starts either from initialEvaluation or from the parameter's
 * change signal, and both end in evaluateParameter.
 */
#include "ParameterFaultwatch.h"

namespace Plugin {
namespace Faultwatch {
namespace Internal {

AAutomatedParameterFaultwatch::AAutomatedParameterFaultwatch(QSharedPointer<Tunables::IParameter> parameter,
                                                             EEvaluationType evaluationType,
                                                             const Plugin::Faultguide::Problem& problem,
                                                             QObject* parent)
    : QObject(parent), m_parameter(std::move(parameter)), m_evaluationType(evaluationType), m_problem(problem)
{}

void AAutomatedParameterFaultwatch::initialEvaluation()
{
    if (!m_parameter || m_parameter->isEmpty())
        return;
    evaluateParameter(m_parameter->getParameterData());
}

CAutomatedIntegerParameterFaultwatch::CAutomatedIntegerParameterFaultwatch(
    QSharedPointer<Tunables::IIntegerParameter> parameter, qint64 threshold, EEvaluationType evaluationType,
    const Plugin::Faultguide::Problem& problem, QObject* parent)
    : AAutomatedParameterFaultwatch(parameter, evaluationType, problem, parent), m_threshold(threshold)
{
    // A null parameter leaves the detector idle: nothing is connected, and initialEvaluation
    // returns early.
    if (parameter)
        connect(parameter.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                &CAutomatedIntegerParameterFaultwatch::evaluateParameter);
}

void CAutomatedIntegerParameterFaultwatch::evaluateParameter(QSharedPointer<const Tunables::ParameterData> data)
{
    // Counters are 64-bit: a value read as 32 bits would count as 0 above
    // 2^31 and make a present problem look solved.
    bool ok = false;
    qint64 value = data ? data->valueText.toLongLong(&ok, 10) : 0;
    // Missing data or text that is no decimal integer counts as 0, which for a counter tested with
    // NotEqual 0 means no problem.
    if (!ok)
        value = 0;
    bool present = false;
    switch (m_evaluationType) {
    case EEvaluationType::NotEqual:
        present = value != m_threshold;
        break;
    case EEvaluationType::Equal:
        present = value == m_threshold;
        break;
    case EEvaluationType::Greater:
        present = value > m_threshold;
        break;
    case EEvaluationType::Less:
        present = value < m_threshold;
        break;
    case EEvaluationType::GreaterOrEqual:
        present = value >= m_threshold;
        break;
    case EEvaluationType::LessOrEqual:
        present = value <= m_threshold;
        break;
    }
    // One of the two signals goes out on each evaluation, even if the verdict is unchanged, so
    // receivers must cope with repeats and with a solved signal for a problem never detected.
    if (present)
        emit problemDetected(m_problem);
    else
        emit problemSolved(m_problem);
}

} // namespace Internal
} // namespace Faultwatch
} // namespace Plugin
