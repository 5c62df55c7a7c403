#pragma once

#include "Faultguide/ISolution.h"
#include "Faultguide/Problem.h"

#include <Bureaux/IService.h>

#include <QSharedPointer>
#include <QVector>

namespace Plugin {
namespace Faultguide {

// The registry of camera problems: the catalogue of problems that can occur
// (announced once by id), the problems present per device (reported and
// resolved), the ids the user muted, and the remedies offered per id. It may
// be called from any thread; its signals are emitted after its lock is
// released, on the calling thread, and tell that the matching list may have
// changed.
class FAULTGUIDE_EXPORT IFaultguideService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IFaultguideService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual void announceProblem(const Problem& problem) = 0;
    virtual QVector<Problem> getAnnouncedProblems() const = 0;
    virtual void reportProblem(const Problem& problem) = 0;
    virtual void resolveProblem(const Problem& problem) = 0;
    // The problem ended with its device's session (the camera closed or was
    // lost) without being resolved: it is no longer reported, and it is not
    // told as resolved (problemWithdrawn comes before reportedProblemsChanged).
    virtual void withdrawProblem(const Problem& problem) = 0;
    virtual QVector<Problem> getReportedProblems() = 0;
    virtual QVector<Problem> getReportedProblems(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device) = 0;
    virtual void provideSolution(QSharedPointer<ISolution> solution) = 0;
    virtual QVector<QSharedPointer<ISolution>> getSolutions(const Problem& problem) = 0;
    virtual void muteProblem(const Problem& problem) = 0;
    virtual void unmuteProblem(const Problem& problem) = 0;
    virtual void unmuteAllProblems() = 0;
    virtual QVector<Problem> getMutedProblems() const = 0;

Q_SIGNALS:
    void announcedProblemsChanged();
    void reportedProblemsChanged();
    void problemWithdrawn(const Plugin::Faultguide::Problem& problem);
    void mutedProblemsChanged();
};

} // namespace Faultguide
} // namespace Plugin
