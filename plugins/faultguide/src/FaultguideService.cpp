/*
 * Keeps the problem registry in memory: announced problems by id, reported ones by device and then
 * id, a set of muted ids, and solutions by id. One mutex guards all four. A method that changes a
 * list notes under the lock what changed and emits its signals after releasing it, so a receiver
 * may call back into the service. An id has to be announced before it can be reported, while
 * muting and solutions accept ids not yet announced. Muting only hides reported problems; they
 * stay stored and reappear when unmuted.
 */
#include "FaultguideService.h"

#include <QMutexLocker>

namespace Plugin {
namespace Faultguide {
namespace Internal {

namespace {
// Throws when the problem has no id. Callers run it before taking the lock, so a bad argument
// changes nothing.
QString idOf(const Problem& problem) { return problem.getProperty<QString>(Constants::PROPERTY_ID); }
// Throws when the property is absent or of another type. A null pointer held in the property is
// passed on and serves as a key like any other.
QSharedPointer<Plugin::DeviceRoster::IBaseInfo> sourceOf(const Problem& problem)
{
    return problem.getProperty<QSharedPointer<Plugin::DeviceRoster::IBaseInfo>>(Constants::PROPERTY_SOURCE);
}
} // namespace

FaultguideService::FaultguideService(QObject* parent) : IFaultguideService(parent) {}

// Takes no lock itself: the caller must already hold m_mutex.
bool FaultguideService::anyDeviceHoldsLocked(const QString& id) const
{
    for (const SDeviceProblems& entry : m_reported)
        if (entry.problems.contains(id))
            return true;
    return false;
}

void FaultguideService::announceProblem(const Problem& problem)
{
    const QString id = idOf(problem);
    bool muted = false;
    {
        QMutexLocker lock(&m_mutex);
        // A second announcement is refused instead of replacing the first. The exception releases
        // the lock on its way out, and no signal is sent.
        if (m_announced.contains(id))
            throw Core::Exception::InvalidArgumentException(
                tr("A problem with the ID \"%1\" has already been announced.").arg(id));
        m_announced.insert(id, problem);
        // An id can be muted before it is announced, for instance when restored from the settings.
        // getMutedProblems lists it only from now on, which is why the muted list counts as
        // changed too.
        muted = m_muted.contains(id);
    }
    emit announcedProblemsChanged();
    if (muted)
        emit mutedProblemsChanged();
}

QVector<Problem> FaultguideService::getAnnouncedProblems() const
{
    QMutexLocker lock(&m_mutex);
    QVector<Problem> result;
    for (const Problem& problem : m_announced)
        result.append(problem);
    return result;
}

void FaultguideService::reportProblem(const Problem& problem)
{
    const QString id = idOf(problem);
    const auto device = sourceOf(problem);
    bool muted = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_announced.contains(id))
            throw Core::Exception::InvalidArgumentException(
                tr("Cannot add a problem with the ID \"%1\" because it has not been announced yet.").arg(id));
        // Reached only after the announcement check, so a refused report leaves no empty device
        // entry behind. Devices are told apart by object address, not by content.
        SDeviceProblems& entry = m_reported[device.data()];
        entry.device = device;
        // Reporting the same id again for a device replaces the earlier problem, so each device
        // holds an id at most once.
        entry.problems.insert(id, problem);
        muted = m_muted.contains(id);
    }
    // A muted problem is stored but not listed, so the visible list has not changed.
    if (!muted)
        emit reportedProblemsChanged();
}

// Shared by resolving and withdrawing. It returns false when the device does not hold the id, and
// then leaves the caller's flag untouched.
bool FaultguideService::takeReported(const Problem& problem, bool& muted)
{
    const QString id = idOf(problem);
    const auto device = sourceOf(problem);
    QMutexLocker lock(&m_mutex);
    auto entry = m_reported.find(device.data());
    if (entry == m_reported.end() || !entry->problems.contains(id))
        return false;
    entry->problems.remove(id);
    // Devices without problems are not kept, so no entry lingers under the address of an object
    // that may be gone.
    if (entry->problems.isEmpty())
        m_reported.erase(entry);
    muted = m_muted.contains(id);
    return true;
}

void FaultguideService::resolveProblem(const Problem& problem)
{
    bool muted = false;
    // The order matters: takeReported fills in muted, which is tested only after it succeeded.
    if (takeReported(problem, muted) && !muted)
        emit reportedProblemsChanged();
}

void FaultguideService::withdrawProblem(const Problem& problem)
{
    bool muted = false;
    if (!takeReported(problem, muted))
        return;
    // Sent even for a muted problem, unlike the list signal after it. It carries the caller's
    // problem, not the stored copy.
    emit problemWithdrawn(problem);
    if (!muted)
        emit reportedProblemsChanged();
}

QVector<Problem> FaultguideService::getReportedProblems()
{
    QMutexLocker lock(&m_mutex);
    QVector<Problem> result;
    // Iterating over a const view keeps Qt's implicitly shared container from detaching, which
    // could copy it.
    for (const SDeviceProblems& entry : qAsConst(m_reported))
        for (auto it = entry.problems.constBegin(); it != entry.problems.constEnd(); ++it)
            if (!m_muted.contains(it.key()))
                result.append(it.value());
    return result;
}

QVector<Problem> FaultguideService::getReportedProblems(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device)
{
    QMutexLocker lock(&m_mutex);
    QVector<Problem> result;
    // A null device is looked up like any other key: it finds problems reported with a null
    // source, not those of all devices.
    const auto entry = m_reported.constFind(device.data());
    if (entry == m_reported.constEnd())
        return result;
    for (auto it = entry->problems.constBegin(); it != entry->problems.constEnd(); ++it)
        if (!m_muted.contains(it.key()))
            result.append(it.value());
    return result;
}

void FaultguideService::provideSolution(QSharedPointer<ISolution> solution)
{
    if (!solution)
        throw Core::Exception::InvalidArgumentException(tr("No solution passed."));
    // Asked before locking, as getIds is virtual and its code is not under this class's control.
    const QSet<QString> ids = solution->getIds();
    if (ids.isEmpty())
        throw Core::Exception::InvalidArgumentException(tr("The passed solution has no IDs."));
    QMutexLocker lock(&m_mutex);
    // The solution is filed under each of its ids, announced or not. Providing it twice lists it
    // twice.
    for (const QString& id : ids)
        m_solutions[id].append(solution);
}

QVector<QSharedPointer<ISolution>> FaultguideService::getSolutions(const Problem& problem)
{
    const QString id = idOf(problem);
    QMutexLocker lock(&m_mutex);
    // An unknown id gives an empty vector, and the lookup adds no entry.
    return m_solutions.value(id);
}

void FaultguideService::muteProblem(const Problem& problem)
{
    const QString id = idOf(problem);
    bool announced = false;
    bool reported = false;
    {
        QMutexLocker lock(&m_mutex);
        if (m_muted.contains(id))
            return;
        m_muted.insert(id);
        announced = m_announced.contains(id);
        // Both flags are read under the same lock as the insertion, so they describe one
        // consistent state. For an announced id held by two devices, each signal still goes out
        // just once.
        reported = anyDeviceHoldsLocked(id);
    }
    if (reported)
        emit reportedProblemsChanged();
    if (announced)
        emit mutedProblemsChanged();
}

void FaultguideService::unmuteProblem(const Problem& problem)
{
    const QString id = idOf(problem);
    bool reported = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_muted.remove(id))
            return;
        // The id is already unmuted here. Since reportProblem refuses unannounced ids, neither
        // visible list can have changed, so no signal is due.
        if (!m_announced.contains(id))
            return;
        reported = anyDeviceHoldsLocked(id);
    }
    if (reported)
        emit reportedProblemsChanged();
    emit mutedProblemsChanged();
}

void FaultguideService::unmuteAllProblems()
{
    bool announced = false;
    bool reported = false;
    {
        QMutexLocker lock(&m_mutex);
        // The flags have to be gathered before the set is cleared. They combine over all ids, so
        // many unmuted problems cause at most one signal of each kind.
        for (const QString& id : qAsConst(m_muted)) {
            announced = announced || m_announced.contains(id);
            reported = reported || anyDeviceHoldsLocked(id);
        }
        m_muted.clear();
    }
    if (reported)
        emit reportedProblemsChanged();
    if (announced)
        emit mutedProblemsChanged();
}

QVector<Problem> FaultguideService::getMutedProblems() const
{
    QMutexLocker lock(&m_mutex);
    QVector<Problem> result;
    for (const QString& id : m_muted) {
        // The set holds only ids, so the full problem comes from its announcement. A muted id
        // without one is left out.
        const auto it = m_announced.constFind(id);
        if (it != m_announced.constEnd())
            result.append(it.value());
    }
    return result;
}

} // namespace Internal
} // namespace Faultguide
} // namespace Plugin
