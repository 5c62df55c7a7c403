/*
 * Exercises the service directly, without the log or the plugin, and checks both its lists and the
 * signals it sends. SignalLog notes the name of each signal as it is emitted, so a test can
 * compare order and number as well as silence. The tests pin down that muting hides a problem
 * while keeping its report, that reports are kept per device and id, that refused calls change
 * nothing, and that solutions are found by id.
 */
#include "FakeInfo.h"
#include "FaultguideService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Plugin::Faultguide;
using Internal::FaultguideService;

namespace {

// Records the service's signals in the order they come.
struct SignalLog
{
    // The lambdas have no receiver object, so they run directly at emission, and the service and
    // log need no event loop here.
    explicit SignalLog(FaultguideService& service)
    {
        QObject::connect(&service, &IFaultguideService::announcedProblemsChanged, [this] { names << "announced"; });
        QObject::connect(&service, &IFaultguideService::reportedProblemsChanged, [this] { names << "reported"; });
        QObject::connect(&service, &IFaultguideService::mutedProblemsChanged, [this] { names << "muted"; });
    }
    // Emptying the list on each call makes every check cover just the signals since the previous
    // one.
    QStringList take()
    {
        QStringList out = names;
        names.clear();
        return out;
    }
    QStringList names;
};

// Keeps the order of the input, so comparisons also check the order in which the service lists
// problems.
QStringList idsOf(const QVector<Problem>& problems)
{
    QStringList ids;
    for (const Problem& p : problems)
        ids << p.getProperty<QString>("ID");
    return ids;
}

class Solution : public ISolution
{
public:
    explicit Solution(QSet<QString> ids) : m_ids(std::move(ids)) {}
    QSet<QString> getIds() const override { return m_ids; }
    QString getDescription() const override { return QString(); }
    void executeSolution(const Problem&, const QString&) override {}

private:
    QSet<QString> m_ids;
};

} // namespace

TEST(FaultguideService, MuteBeforeAnnounceReportWhileMutedAndUnmuteAll)
{
    FaultguideService service;
    SignalLog log(service);
    auto device = QSharedPointer<CFakeCameraInfo>::create();

    // Muting an unannounced id is remembered but neither listed nor signalled. The announcement
    // makes it visible, which is why "muted" follows "announced" below.
    service.muteProblem(Problem("3001"));
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_TRUE(service.getMutedProblems().isEmpty());
    service.announceProblem(Problem("3001", "T", "D", Info));
    EXPECT_EQ(log.take(), (QStringList{"announced", "muted"}));
    EXPECT_EQ(idsOf(service.getMutedProblems()), QStringList{"3001"});

    // The report is accepted while muted but changes nothing visible, hence no signal; unmuting
    // later brings it out without a second report.
    service.reportProblem(Problem("3001", "T", "D", Info, device));
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_TRUE(service.getReportedProblems().isEmpty());
    EXPECT_TRUE(service.getReportedProblems(device).isEmpty());

    service.muteProblem(Problem("7777")); // never announced
    service.unmuteAllProblems();
    // One signal of each kind, although two ids were muted: the service signals per call, not per
    // id.
    EXPECT_EQ(log.take(), (QStringList{"reported", "muted"}));
    EXPECT_EQ(idsOf(service.getReportedProblems(device)), QStringList{"3001"});
    service.unmuteAllProblems();
    EXPECT_TRUE(log.take().isEmpty());

    service.muteProblem(Problem("3001"));
    // Hiding a reported problem changes the reported list as well, so both signals come,
    // "reported" first.
    EXPECT_EQ(log.take(), (QStringList{"reported", "muted"}));
    service.unmuteProblem(Problem("3001"));
    EXPECT_EQ(log.take(), (QStringList{"reported", "muted"}));
    service.muteProblem(Problem("4242"));
    service.unmuteProblem(Problem("4242")); // not announced: silent
    EXPECT_TRUE(log.take().isEmpty());
}

TEST(FaultguideService, ReportsArePerDeviceAndIdAndResolveRemovesTheDevice)
{
    FaultguideService service;
    SignalLog log(service);
    auto a = QSharedPointer<CFakeCameraInfo>::create("a");
    auto b = QSharedPointer<CFakeCameraInfo>::create("b");
    service.announceProblem(Problem("2000", "T", "D", Warning));
    service.announceProblem(Problem("300", "T", "D", Info));
    log.take();

    // Four reports leave three entries: the second replaces the first, having the same device and
    // id, but still sends a signal.
    service.reportProblem(Problem("2000", "T", "first", Warning, a));
    service.reportProblem(Problem("2000", "T", "second", Warning, a));
    service.reportProblem(Problem("300", "T", "D", Info, a));
    service.reportProblem(Problem("2000", "T", "D", Warning, b));
    EXPECT_EQ(log.take().count("reported"), 4);
    // Ordered by text, "2000" comes before "300" because '2' sorts before '3', although the number
    // is larger.
    const QVector<Problem> ofA = service.getReportedProblems(a);
    EXPECT_EQ(idsOf(ofA), (QStringList{"2000", "300"})); // ids compare as text
    EXPECT_EQ(ofA.first().getProperty<QString>("Description"), "second");
    EXPECT_EQ(service.getReportedProblems().size(), 3);

    // A newly built problem is enough to resolve the reported one, as only id and source are
    // matched; the same id on the other camera stays.
    service.resolveProblem(Problem("2000", "T", "D", Warning, b));
    EXPECT_TRUE(service.getReportedProblems(b).isEmpty());
    EXPECT_EQ(service.getReportedProblems(a).size(), 2);
    service.resolveProblem(Problem("2000", "T", "D", Warning, b)); // nothing left: silent
    service.resolveProblem(Problem("9999", "T", "D", Warning, a));
    // Three calls to resolve, one signal: only the first of them removed something.
    EXPECT_EQ(log.take(), QStringList{"reported"});
}

TEST(FaultguideService, RefusalsLeaveTheStateAsItWas)
{
    FaultguideService service;
    auto device = QSharedPointer<CFakeCameraInfo>::create();
    // An empty result means the call was accepted; exceptions of another type are not caught and
    // fail the test.
    auto refusal = [](const std::function<void()>& call) -> QString {
        try {
            call();
        } catch (const Core::Exception::InvalidArgumentException& e) {
            return e.message();
        }
        return QString();
    };
    service.announceProblem(Problem("1000", "first", "D", Error));
    EXPECT_EQ(refusal([&] { service.announceProblem(Problem("1000", "second", "D", Error)); }),
              "A problem with the ID \"1000\" has already been announced.");
    // The refused duplicate must not overwrite the announced one, so the title is still "first".
    EXPECT_EQ(service.getAnnouncedProblems().first().getProperty<QString>("Title"), "first");
    EXPECT_EQ(refusal([&] { service.reportProblem(Problem("1001", "T", "D", Error, device)); }),
              "Cannot add a problem with the ID \"1001\" because it has not been announced yet.");
    // The id is announced, so this refusal comes from the missing device alone.
    EXPECT_EQ(refusal([&] { service.reportProblem(Problem("1000", "T", "D", Error)); }),
              "No property with the name \"Source\" was found in this problem instance.");
    EXPECT_EQ(refusal([&] { service.muteProblem(Problem()); }),
              "No property with the name \"ID\" was found in this problem instance.");
    EXPECT_EQ(refusal([&] { service.provideSolution({}); }), "No solution passed.");
    // Solutions are looked up by problem id, so one without ids could not be found again.
    EXPECT_EQ(refusal([&] { service.provideSolution(QSharedPointer<Solution>::create(QSet<QString>())); }),
              "The passed solution has no IDs.");
    EXPECT_TRUE(service.getReportedProblems().isEmpty());
}

TEST(FaultguideService, SolutionsAreListedPerIdInProvisionOrder)
{
    FaultguideService service;
    auto both = QSharedPointer<Solution>::create(QSet<QString>{"2000", "3001"});
    auto one = QSharedPointer<Solution>::create(QSet<QString>{"2000"});
    service.provideSolution(both);
    service.provideSolution(one);
    // Muting has no effect on the solutions, and none of these ids needs to be announced for the
    // lookup.
    service.muteProblem(Problem("2000"));
    const auto for2000 = service.getSolutions(Problem("2000"));
    ASSERT_EQ(for2000.size(), 2);
    // These compare pointers: the service returns the very objects it was given, in the order
    // provided.
    EXPECT_EQ(for2000[0], both);
    EXPECT_EQ(for2000[1], one);
    EXPECT_EQ(service.getSolutions(Problem("3001")).size(), 1);
    // An id without solutions gives an empty list and no exception.
    EXPECT_TRUE(service.getSolutions(Problem("1000")).isEmpty());
}
