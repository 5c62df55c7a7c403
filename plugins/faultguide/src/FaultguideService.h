#pragma once

#include "Faultguide/IFaultguideService.h"

#include <QMap>
#include <QMutex>
#include <QSet>

namespace Plugin {
namespace Faultguide {
namespace Internal {

class FAULTGUIDE_EXPORT FaultguideService : public IFaultguideService
{
    Q_OBJECT
public:
    explicit FaultguideService(QObject* parent = nullptr);

    void announceProblem(const Problem& problem) override;
    QVector<Problem> getAnnouncedProblems() const override;
    void reportProblem(const Problem& problem) override;
    void resolveProblem(const Problem& problem) override;
    void withdrawProblem(const Problem& problem) override;
    QVector<Problem> getReportedProblems() override;
    QVector<Problem> getReportedProblems(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device) override;
    void provideSolution(QSharedPointer<ISolution> solution) override;
    QVector<QSharedPointer<ISolution>> getSolutions(const Problem& problem) override;
    void muteProblem(const Problem& problem) override;
    void unmuteProblem(const Problem& problem) override;
    void unmuteAllProblems() override;
    QVector<Problem> getMutedProblems() const override;

private:
    using Device = QSharedPointer<Plugin::DeviceRoster::IBaseInfo>;
    // Devices are keys by the identity of their description object.
    using DeviceKey = const Plugin::DeviceRoster::IBaseInfo*;
    struct SDeviceProblems
    {
        Device device;
        QMap<QString, Problem> problems;
    };
    bool anyDeviceHoldsLocked(const QString& id) const;
    // Takes the problem out of the reported ones; false when it was not
    // reported. `muted` tells whether the user muted its id.
    bool takeReported(const Problem& problem, bool& muted);

    mutable QMutex m_mutex;
    QMap<QString, Problem> m_announced;
    QMap<DeviceKey, SDeviceProblems> m_reported;
    QMap<QString, QVector<QSharedPointer<ISolution>>> m_solutions;
    QSet<QString> m_muted;
};

} // namespace Internal
} // namespace Faultguide
} // namespace Plugin
